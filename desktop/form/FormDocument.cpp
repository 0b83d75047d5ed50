// The form's maze as a document: the state the undo history takes and puts back, the maze as a
// file holds it, an opened or a new maze as one step.
#include "UGeneral.h"

#include "RadioGroup.h"
#include "SpinEdit.h"
#include "StringGrid.h"

#include <QScopedValueRollback>
#include <QUndoStack>

QUndoStack* TForm1::Undo() const {
    return FHistory->Stack();
}

void TForm1::MarkClean() {
    FHistory->MarkClean();
}

TMazeState TForm1::TakeState() const {
    TMazeState State;
    State.Document = {FSizeText, Map, StartPos, FinishPos, FGrenadesText, FFileName};
    State.Look = {FInputType, !rg_components->isHidden()};
    return State;
}

void TForm1::PutState(const TMazeState& State) {
    // The fields set here raise their handlers, which must not take it for the user's typing.
    const QScopedValueRollback Putting(FPutting, true);
    const TMazeDocument& Document = State.Document;
    if (se_size->Text() != Document.SizeText) {
        se_size->SetText(Document.SizeText);
    }
    FSizeText = Document.SizeText;
    const int N = SizeN();
    SG_Map->SetColCount(N);
    SG_Map->SetRowCount(N);
    clearinfo();
    Map = Document.Map;
    StartPos = Document.Start;
    FinishPos = Document.Finish;
    LetterPoints();
    ShowInputType(State.Look.InputType);
    rg_components->setVisible(State.Look.ComponentsShown);
    if (se_countGrenade->Text() != Document.GrenadesText) {
        se_countGrenade->SetText(Document.GrenadesText);
    }
    FGrenadesText = Document.GrenadesText;
    SetFileName(Document.FileName);
}

void TForm1::ShowInputType(int Type) {
    rg_inputtype->SetItemIndex(Type);
    FInputType = Type;
}

void TForm1::SetFileName(const QString& Name) {
    if (Name != FFileName) {
        FFileName = Name;
        emit FileNameChanged();
    }
}

TMazeData TForm1::CurrentMaze() const {
    TMazeData Maze;
    Maze.Rows = SizeN();
    Maze.Cols = Maze.Rows;
    Maze.Cells = Map;
    Maze.Start = StartPos;
    Maze.Finish = FinishPos;
    Maze.Grenades = se_countGrenade->Value();
    return Maze;
}

void TForm1::LoadMaze(const TMazeData& Maze, const QString& Name) {
    // A maze made in the window (generated, say) comes with no file.
    TUserAction Action(*FHistory,
                       Name.isEmpty() ? QT_TRANSLATE_NOOP("TMazeHistory", "новый лабиринт")
                                      : QT_TRANSLATE_NOOP("TMazeHistory", "открытие файла"),
                       TStepMerge::Never, TRecording::Always);
    TMazeState State = TakeState();
    TMazeDocument& Document = State.Document;
    Document.SizeText = QString::number(Maze.Rows);
    Document.Map = Maze.Cells;
    Document.Start = Maze.Start;
    Document.Finish = Maze.Finish;
    Document.FileName = Name;
    // A layout with no limit of its own keeps the one set.
    if (Maze.Grenades) {
        Document.GrenadesText = QString::number(*Maze.Grenades);
    }
    State.Look.InputType = itNone;
    FHistory->Restore(State);
}

void TForm1::NewMaze() {
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "новый лабиринт"));
    TMazeState State = TakeState();
    const int N = SizeN();
    TMazeDocument& Document = State.Document;
    Document.SizeText = QString::number(N);
    Document.Map.assign(At(N), std::vector<std::int32_t>(At(N), 0));
    Document.Start = {-1, -1};
    Document.Finish = {-1, -1};
    Document.FileName.clear();
    State.Look = {itNone, false};
    rg_components->SetItemIndex(cmEmpty);
    FHistory->Restore(State);
}
