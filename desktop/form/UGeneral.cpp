// The form's handlers: the maze state, its drawing, the hand and random input, the search.
#include "UGeneral.h"

#include "Application.h"
#include "Fonts.h"
#include "MessageBox.h"
#include "RadioGroup.h"
#include "RandomMaze.h"
#include "SearchObserver.h"
#include "SpinEdit.h"
#include "StringGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

TMatr Map;
TCellPos StartPos{-1, -1};
TCellPos FinishPos{-1, -1};
TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* Parent)
    : QWidget(Parent), FHistory(new TMazeHistory(*this, this)),
      FScale(DesktopFontScale(QApplication::font())) {
    setWindowTitle(ProgramTitle());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The face first: controls made after it are measured in it alone, never first in the
    // desktop's and again when the form's face reaches them.
    ApplyFace();
    CreateControls();
    ApplyScale();
    PlaceForm();
    SetTabOrder();
    ConnectHandlers();

    FormCreate();
    bool Done = true;
    aplctnvnts1Idle(Done);
    // The start has nothing to lose: coming back to it is not an unsaved change.
    FHistory->MarkClean();
}

void TForm1::ChooseComponent(int Component) {
    rg_components->SetItemIndex(Component);
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

int TForm1::SizeN() const {
    return std::clamp(se_size->Value(), MinSize, MaxSize);
}

void TForm1::FormCreate() {
    StartPos = {-1, -1};
    FinishPos = {-1, -1};
    init_map(Map);
}

void TForm1::init_map(TMatr& M) {
    const int N = SizeN();
    M.assign(At(N), std::vector<std::int32_t>(At(N), 0));
}

void TForm1::clearinfo() {
    for (int C = 0; C < SG_Map->ColCount(); ++C) {
        SG_Map->ClearColumn(C);
    }
    SG_Map->MazeChanged();
    StartPos = {-1, -1};
    FinishPos = {-1, -1};
}

void TForm1::SG_MapDrawCell(int ACol, int ARow, const QRect& Rect, TGridCanvas& Canvas) {
    // The grid may be larger than the maze for a moment while the size changes.
    const bool Wall = ARow < static_cast<int>(Map.size()) &&
                      ACol < static_cast<int>(Map[At(ARow)].size()) && Map[At(ARow)][At(ACol)] == 1;
    Canvas.SetBrushColor(Wall ? QColor(Qt::black) : QColor(Qt::white));
    Canvas.FillRect(Rect);
    const QPoint At = Canvas.TextOrigin(Rect);
    Canvas.TextOut(At.x(), At.y(), SG_Map->Cells(ACol, ARow));
}

QString TForm1::CellWords(int ACol, int ARow, const TKeptCell* Painted) const {
    if (ARow >= static_cast<int>(Map.size()) || ACol >= static_cast<int>(Map[At(ARow)].size())) {
        return {};
    }
    QStringList Words{Map[At(ARow)][At(ACol)] == 1 ? tr("стена") : tr("пусто")};
    if (StartPos.Row == ARow && StartPos.Col == ACol) {
        Words << tr("старт");
    }
    if (FinishPos.Row == ARow && FinishPos.Col == ACol) {
        Words << tr("финиш");
    }
    if (Painted != nullptr) {
        Words << tr("путь");
        if (Painted->Fill == ToQColor(clPathWall)) {
            Words << tr("взорвана");
        }
    }
    return Words.join(", ");
}

void TForm1::btn_exitClick() {
    // The whole window closes, also when the form sits inside a frame with a menu bar.
    window()->close();
}

void TForm1::se_sizeChange() {
    if (FPutting) {
        return;
    }
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "смену размера"),
                       TStepMerge::SizeTyping);
    if (se_size->Text().isEmpty()) {
        // Shows 1, which runs this handler again at once for size 1.
        se_size->SetValue(0);
    }
    const int N = SizeN();
    SG_Map->SetColCount(N);
    SG_Map->SetRowCount(N);
    init_map(Map);
    clearinfo();
    ShowInputType(itNone);
    FSizeText = se_size->Text();
}

void TForm1::se_countGrenadeChange() {
    if (FPutting) {
        return;
    }
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "смену числа гранат"),
                       TStepMerge::LimitTyping);
    if (se_countGrenade->Text().isEmpty()) {
        se_countGrenade->SetValue(0);
    }
    FGrenadesText = se_countGrenade->Text();
    // A way found under another limit would be printed beside this one as its answer.
    SG_Map->DropPaintedLayer();
}

void TForm1::rg_inputtypeClick() {
    // The group has already moved to the new item: the step must find the one it left.
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "случайный лабиринт"));
    FInputType = rg_inputtype->ItemIndex();
    if (rg_inputtype->ItemIndex() == itByHand) {
        rg_components->show();
    } else {
        RandomMaze();
    }
}

void TForm1::RandomMaze() {
    rg_components->hide();
    FRandom.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    clearinfo();
    TRandomMaze Maze = MakeRandomMaze(SizeN(), FRandom);
    Map = std::move(Maze.Map);
    StartPos = Maze.Start;
    FinishPos = Maze.Finish;
    LetterPoints();
    SG_Map->ShowTopLeft(); // a new maze is first seen from its start, not where the last one was
    SG_Map->Repaint();
}

void TForm1::LetterPoints() {
    for (const auto& [Pos, Letter] : {std::pair{StartPos, "s"}, std::pair{FinishPos, "f"}}) {
        if (Pos.Row != -1) {
            SG_Map->SetCells(Pos.Col, Pos.Row, Letter);
        }
    }
}

void TForm1::SG_MapSelectCell(int ACol, int ARow, bool& CanSelect) {
    CanSelect = true;
    if (FPutting) {
        return;
    }
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "правку клетки"));
    if (ARow < 0 || ACol < 0 || ARow >= static_cast<int>(Map.size()) ||
        ACol >= static_cast<int>(Map[At(ARow)].size())) {
        return;
    }
    const int Component = rg_components->ItemIndex();
    Map[At(ARow)][At(ACol)] = Component == cmWall ? 1 : 0;
    SG_Map->SetCells(ACol, ARow, QString());
    CheckPoint(StartPos, ACol, ARow);
    CheckPoint(FinishPos, ACol, ARow);
    SG_Map->MazeChangedAt({{ACol, ARow}});
    if (Component == cmStart) {
        ChangeCell(StartPos, ACol, ARow, "s");
    } else if (Component == cmFinish) {
        ChangeCell(FinishPos, ACol, ARow, "f");
    }
}

void TForm1::HintHiddenComponent() {
    // A click with no way of input chosen still sets the cell, with the hidden component: said
    // with what to choose for drawing. Not for the size field shrinking the grid past its
    // current cell (the maze still has its old size then).
    if (rg_components->isHidden() && static_cast<int>(Map.size()) == SG_Map->ColCount()) {
        const QString Component =
            rg_components->Item(std::max(0, rg_components->ItemIndex()))->text();
        // The way of input by the group's own name for it, so that the two always agree.
        const QString ByHand = rg_inputtype->Item(itByHand)->text();
        emit Hint(tr("Клик ставит «%1». Чтобы рисовать стены, старт и финиш, выберите способ "
                     "ввода «%2».")
                      .arg(Component, ByHand));
    }
}

void TForm1::CheckPoint(TCellPos& P, int ACol, int ARow) {
    if (P.Col == ACol && P.Row == ARow) {
        P = {-1, -1};
    }
}

void TForm1::ChangeCell(TCellPos& P, int ACol, int ARow, const QString& Letter) {
    if (P.Row != -1) {
        SG_Map->SetCells(P.Col, P.Row, QString());
    }
    P = {ARow, ACol};
    SG_Map->SetCells(ACol, ARow, Letter);
}

void TForm1::btn_clearClick() {
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "очистку"));
    clearinfo();
    init_map(Map);
    ShowInputType(itNone);
}

void TForm1::aplctnvnts1Idle(bool& Done) {
    Done = true;
    btn_Task->setEnabled(!FTaskLocked && StartPos.Row != -1 && FinishPos.Row != -1);
}

void TForm1::SetTaskLocked(bool Locked) {
    FTaskLocked = Locked;
    bool Done = true;
    aplctnvnts1Idle(Done);
}

void TForm1::btn_TaskClick() {
    emit SearchStarting();
    Solve();
}

void TForm1::Solve() {
    FHistory->EndTyping();
    // Every search starts from the maze as drawn: an earlier way must not outlive a failure.
    SG_Map->DropPaintedLayer();
    // The search tells its outcome as a value; the box says it in the window's language, and the
    // message is kept as the user read it, for the printed answer.
    struct TOutcome final : TSearchObserver {
        std::optional<std::int32_t> Spent;
        void FinishReached(std::int32_t Grenades) override { Spent = Grenades; }
    } Outcome;
    struct TAnswerBox final : TMessageOut {
        TMessageBoxOut Box;
        const TOutcome& Told;
        QString& Kept;
        TAnswerBox(QWidget* Parent, const TOutcome& Outcome, QString& Into)
            : Box(Parent), Told(Outcome), Kept(Into) {}
        void ShowMessage(const std::string&) override {
            const std::string Line = AnswerLine(AppLanguage(), Told.Spent);
            Kept = QString::fromStdString(Line);
            Box.ShowMessage(Line);
        }
    } Messages(this, Outcome, FLastAnswer);
    FindExit(*SG_Map, Map, se_countGrenade->Value(), SizeN(), StartPos, FinishPos, Messages,
             &Outcome);
}

QString TForm1::LastAnswer() const {
    return SG_Map->HasPaintedLayer() ? FLastAnswer : QString();
}
