// The way-checking mode: marks kept apart from the maze, the grid's input taken while it runs.
#include "WayCheckMode.h"

#include "Accessible.h"

#include "MazeFrame.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace {

// The search's way for the maze at its limit, start first, and its message.
class TWayRecorder final : public TNullSurface {
public:
    // Unit rectangles let FillRect read the cell back: column 2, row 3 gives {2, 3, 3, 4}, whose
    // Top and Left are row 3 and column 2.
    TRect CellRect(std::int32_t ACol, std::int32_t ARow) const override {
        return {ACol, ARow, ACol + 1, ARow + 1};
    }
    // Each cell goes in front of the earlier ones, so a way filled from the finish backwards ends
    // up start first.
    void FillRect(const TRect& Rect) override { Way.insert(Way.begin(), {Rect.Top, Rect.Left}); }
    void ShowMessage(const std::string& Text) override { Message = Text; }

    std::vector<TCellPos> Way;
    std::string Message;
};

// The grenade limit and the marked way are left out of the comparison, so changing the limit alone
// does not count as another maze.
bool SameMaze(const TMazeData& A, const TMazeData& B) {
    return A.Rows == B.Rows && A.Cells == B.Cells && A.Start == B.Start && A.Finish == B.Finish;
}

} // namespace

void TWayOverlay::PaintCell(QPainter& P, const QRect& Rect, int ACol, int ARow, const QFont& Font,
                            const QString& Text) const {
    const TCellPos Cell{ARow, ACol};
    // The answer is painted first because its fill covers the whole cell; that also hides the
    // letter, so the text is drawn again on top.
    if (std::find(Answer.begin(), Answer.end(), Cell) != Answer.end()) {
        const bool Blown = Cells[At(ARow)][At(ACol)] != 0;
        P.fillRect(Rect, Blown ? QColor(255, 150, 150) : QColor(150, 220, 150));
        P.setFont(Font);
        P.setPen(Qt::black);
        P.drawText(Rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, Text);
    }
    if (std::find(Way.begin(), Way.end(), Cell) != Way.end()) {
        // In a cell 20 pixels wide the dot is 10 wide with 5 pixels free on either side; in one 6
        // wide the lower bound of 4 applies.
        const int D = std::max(4, Rect.width() / 2);
        const QRect Dot(Rect.center().x() - D / 2 + 1, Rect.center().y() - D / 2 + 1, D, D);
        P.setRenderHint(QPainter::Antialiasing);
        // A ring over a letter keeps the letter readable; a dot everywhere else.
        if (Text.isEmpty()) {
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(0, 70, 200));
        } else {
            P.setPen(QPen(QColor(0, 70, 200), 2));
            P.setBrush(Qt::NoBrush);
        }
        P.drawEllipse(Dot);
        P.setRenderHint(QPainter::Antialiasing, false);
    }
    // Drawn last to lie over fill and dot. The inset keeps the two-pixel pen inside the cell, so
    // repainting that cell alone is enough to remove the frame.
    if (Wrong && *Wrong == Cell) {
        P.setPen(QPen(QColor(255, 140, 0), 2));
        P.setBrush(Qt::NoBrush);
        P.drawRect(Rect.adjusted(1, 1, -1, -1));
    }
}

TWayCheckMode::TWayCheckMode(TForm1& Form, QWidget* Parent)
    : QWidget(Parent), FForm(Form), FGrid(*Form.SG_Map), FGridAlive(Form.SG_Map) {
    // Save gets its suggestion and its target through these two function members. An empty string
    // from AskSavePath, as after a cancelled dialog, makes Save do nothing.
    SuggestedPath = [this] { return FForm.FileName(); };
    AskSavePath = [](QWidget* Owner, const QString& Suggested) {
        const std::unique_ptr<QFileDialog> Dialog =
            MazeSaveDialog(Owner, "Сохранить лабиринт с путём", Suggested);
        return Dialog->exec() == QDialog::Accepted ? Dialog->selectedFiles().value(0) : QString();
    };
    lblHelp = new QLabel("Путь начинается на старте: отметьте клетки за ним до финиша щелчками "
                         "или стрелками; щелчок по последней клетке (или Backspace) снимает её.",
                         this);
    lblHelp->setWordWrap(true);
    btnCheck = new QPushButton("Проверить", this);
    lblVerdict = new QLabel(this);
    lblVerdict->setWordWrap(true);
    lblVerdict->setMinimumWidth(220);
    btnAnswer = new QPushButton("Показать ответ", this);
    seGuess = new QSpinBox(this);
    // No way needs more grenades than the largest maze has cells.
    seGuess->setRange(0, MaxSize * MaxSize);
    btnGuess = new QPushButton("Ответить", this);
    lblGuess = new QLabel(this);
    lblGuess->setWordWrap(true);
    btnClearWay = new QPushButton("Стереть путь", this);
    btnSave = new QPushButton("Сохранить с путём…", this);
    btnClose = new QPushButton("Закончить проверку", this);

    auto* GuessRow = new QHBoxLayout;
    GuessRow->addWidget(seGuess);
    GuessRow->addWidget(btnGuess);
    GuessRow->addStretch(1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lblHelp);
    Layout->addWidget(new QLabel("Сколько гранат нужно?", this));
    Layout->addLayout(GuessRow);
    Layout->addWidget(lblGuess);
    Layout->addWidget(btnCheck);
    Layout->addWidget(lblVerdict);
    Layout->addWidget(btnAnswer);
    Layout->addWidget(btnClearWay);
    Layout->addWidget(btnSave);
    Layout->addStretch(1);
    Layout->addWidget(btnClose);

    connect(btnCheck, &QPushButton::clicked, this, &TWayCheckMode::Check);
    connect(btnAnswer, &QPushButton::clicked, this, &TWayCheckMode::ToggleAnswer);
    connect(btnGuess, &QPushButton::clicked, this, &TWayCheckMode::Guess);
    connect(btnClearWay, &QPushButton::clicked, this, [this] {
        std::vector<TCellPos> Gone;
        // The way is emptied before Changed repaints, while Gone still knows which cells have to
        // lose their dots.
        Gone.swap(FOverlay.Way);
        Changed(Gone);
    });
    connect(btnSave, &QPushButton::clicked, this, &TWayCheckMode::Save);
    connect(btnClose, &QPushButton::clicked, this, [this] {
        Stop();
        emit Finished();
    });
    // Any change to the maze itself ends the mode: the marks belong to the maze they were made on.
    auto Watch = [this] {
        // The form's history is cleared as the form is taken down: it is a form no longer then.
        if (qobject_cast<TForm1*>(&FForm) == nullptr) {
            // Once TForm1's own destructor is done, the object's meta-object is that of a base
            // class and the cast gives null. CurrentMaze must not be called then, and Finished is
            // not sent.
            Stop();
            return;
        }
        if (FActive && !SameMaze(FForm.CurrentMaze(), FMaze)) {
            Stop();
            emit Finished();
        }
    };
    // Watch compares with the copy taken in Start, so a signal that leaves the cells and both
    // points as they were does not end the mode.
    connect(&FForm, &TForm1::ActionDone, this, Watch);
    connect(FForm.Undo(), &QUndoStack::indexChanged, this, Watch);
}

// The grid points to FOverlay, a member of this object, and must let go of it before it is
// destroyed.
TWayCheckMode::~TWayCheckMode() {
    Stop();
}

void TWayCheckMode::Start() {
    if (FActive) {
        return;
    }
    FActive = true;
    // This copy stays fixed while the mode runs: Watch compares against it, and Mark and Move take
    // the start and the size from it.
    FMaze = FForm.CurrentMaze();
    FOverlay = {};
    FTakenOff.clear();
    FOverlay.Cells = FMaze.Cells;
    // A file handed in with its way: the way comes back as it was marked.
    if (!FForm.FileName().isEmpty()) {
        const TReadResult Read =
            ReadMazeFile(std::filesystem::path(QFile::encodeName(FForm.FileName()).toStdString()));
        // The file's way is taken only if the file still holds this very maze. After unsaved
        // edits, or when the read gives no maze, the marks begin empty.
        if (Read.Maze && SameMaze(*Read.Maze, FMaze)) {
            FOverlay.Way = Read.Maze->Way;
        }
    }
    lblVerdict->clear();
    lblGuess->clear();
    btnAnswer->setText("Показать ответ");
    FGrid.DropPaintedLayer();
    FGrid.SetOverlay(&FOverlay);
    // Mouse events arrive at the viewport and keys at the grid itself, so the filter is needed on
    // both.
    FGrid.viewport()->installEventFilter(this);
    FGrid.installEventFilter(this);
    FGrid.viewport()->update();
    FGrid.setFocus();
}

void TWayCheckMode::Stop() {
    if (!FActive) {
        return;
    }
    FActive = false;
    // FGrid is a plain reference and cannot tell whether its widget still exists; the guarded
    // pointer can. With the grid gone, only this object's own state is reset.
    if (FGridAlive.isNull()) {
        FOverlay = {};
        return;
    }
    FGrid.viewport()->removeEventFilter(this);
    FGrid.removeEventFilter(this);
    // Takes off this mode's overlay only; one that something else has set since stays.
    if (FGrid.Overlay() == &FOverlay) {
        FGrid.SetOverlay(nullptr);
    }
    FOverlay = {};
    FGrid.viewport()->update();
}

TMazeData TWayCheckMode::MazeWithWay() const {
    // Built from the form's maze and not from FMaze, so the grenade limit is the one that holds
    // now.
    TMazeData Maze = FForm.CurrentMaze();
    Maze.Way = FOverlay.Way;
    return Maze;
}

// Returning true keeps the event from the grid, false lets it through.
bool TWayCheckMode::eventFilter(QObject* Watched, QEvent* Event) {
    if (!FActive) {
        return false;
    }
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (Watched != FGrid.viewport()) {
            return false;
        }
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        FGrid.setFocus(Qt::MouseFocusReason);
        // A double click arrives as a press followed by MouseButtonDblClick. Marking on the second
        // too would take off the cell that the first has just marked.
        if (Mouse->button() != Qt::LeftButton || Event->type() != QEvent::MouseButtonPress) {
            return true;
        }
        for (int R = 0; R < FGrid.RowCount(); ++R) {
            for (int C = 0; C < FGrid.ColCount(); ++C) {
                if (FGrid.VisibleCellRect(C, R).contains(Mouse->position().toPoint())) {
                    Mark({R, C});
                    return true;
                }
            }
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // No selection is dragged and nothing is edited; the wheel still scrolls with Ctrl off.
        return Event->type() != QEvent::Wheel ? Watched == FGrid.viewport() : false;
    case QEvent::KeyPress: {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        // Tab and the Ctrl and Alt combinations go through, so focus can leave the grid and
        // shortcuts keep working.
        if (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab ||
            (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
            return false;
        }
        switch (Key->key()) {
        case Qt::Key_Left:
            // The numbers are the directions NextCell expects: 1 left, 2 right, 3 up, 4 down.
            Move(1);
            break;
        case Qt::Key_Right:
            Move(2);
            break;
        case Qt::Key_Up:
            Move(3);
            break;
        case Qt::Key_Down:
            Move(4);
            break;
        case Qt::Key_Backspace:
            UndoMark();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Check();
            break;
        default:
            break;
        }
        // Keys without an action here are taken too, so the grid's own key handling does not see
        // them.
        return true;
    }
    default:
        return false;
    }
}

void TWayCheckMode::UndoMark() {
    if (!FActive || FOverlay.Way.empty()) {
        return;
    }
    const TCellPos Last = FOverlay.Way.back();
    FOverlay.Way.pop_back();
    // Changed empties FTakenOff, so the list is put aside before the call and restored after it.
    const std::vector<TCellPos> Undone = std::move(FTakenOff);
    Changed({Last});
    FTakenOff = Undone;
    // The latest cell taken off goes on top: undoing C and then B from A B C leaves {C, B}, and
    // RedoMark puts B back first.
    FTakenOff.push_back(Last);
}

void TWayCheckMode::RedoMark() {
    if (!FActive || FTakenOff.empty()) {
        return;
    }
    const TCellPos Again = FTakenOff.back();
    // Popped before the list is put aside, or the restored list would offer the same cell again.
    FTakenOff.pop_back();
    FOverlay.Way.push_back(Again);
    const std::vector<TCellPos> Undone = std::move(FTakenOff);
    Changed({Again});
    FTakenOff = Undone;
}

void TWayCheckMode::Mark(TCellPos Cell) {
    auto& Way = FOverlay.Way;
    // Move can lead the way over a cell twice; a click there finds the first visit and cuts the
    // way back to it.
    const auto Found = std::find(Way.begin(), Way.end(), Cell);
    if (Found == Way.end()) {
        // Every way begins at the start: the first cell marked comes after it.
        std::vector<TCellPos> Cells{Cell};
        // Without a start in the maze, the way simply begins at the clicked cell.
        if (Way.empty() && FMaze.Start.Row >= 0) {
            Way.push_back(FMaze.Start);
            Cells.push_back(FMaze.Start);
        }
        Way.push_back(Cell);
        Changed(Cells);
        return;
    }
    // The last cell is taken off; an earlier one becomes the last again.
    const auto From = Found + 1 == Way.end() ? Found : Found + 1;
    // With A B C D marked, a click on D removes D alone, while a click on B removes C and D. The
    // cells are copied before the erase because they must still be repainted.
    const std::vector<TCellPos> Gone(From, Way.end());
    Way.erase(From, Way.end());
    Changed(Gone);
}

void TWayCheckMode::Move(int Direction) {
    auto& Way = FOverlay.Way;
    if (Way.empty()) {
        if (FMaze.Start.Row < 0) {
            return;
        }
        Way.push_back(FMaze.Start);
    }
    const TCellPos Next = NextCell(Way.back(), Direction);
    // A step off the edge is refused, but the last cell is still repainted: it may be the start,
    // added just above. The maze is square, so Rows bounds the columns too.
    if (Next.Row < 0 || Next.Col < 0 || Next.Row >= FMaze.Rows || Next.Col >= FMaze.Rows) {
        Changed({Way.back()});
        return;
    }
    // Back onto the cell before: that step is taken back.
    if (Way.size() >= 2 && Way[Way.size() - 2] == Next) {
        const TCellPos Last = Way.back();
        Way.pop_back();
        Changed({Last});
        return;
    }
    Way.push_back(Next);
    // Both cells are repainted, since the one before may be a start that was added in this same
    // call.
    Changed({Way[Way.size() - 2], Next});
}

void TWayCheckMode::Changed(std::vector<TCellPos> Cells) {
    // A new mark starts a new line of marks: what was undone cannot be put back after it.
    FTakenOff.clear();
    // The verdict was about the way before the change. The framed cell joins the repaint list, or
    // its frame would stay on the screen.
    if (FOverlay.Wrong) {
        Cells.push_back(*FOverlay.Wrong);
        FOverlay.Wrong.reset();
    }
    lblVerdict->clear();
    Repaint(Cells);
}

void TWayCheckMode::Repaint(const std::vector<TCellPos>& Cells) {
    std::vector<TGridCell> Grid;
    for (const TCellPos P : Cells) {
        Grid.push_back({P.Col, P.Row});
    }
    FGrid.UpdateCells(Grid);
}

void TWayCheckMode::Check() {
    const TMazeData Maze = FForm.CurrentMaze();
    // The limit is read at each check, and a maze without one counts as having no grenades.
    // Changed is not called here, so undone marks can still be put back after a check.
    const TWayVerdict Verdict = CheckWay(Maze.Cells, Maze.Rows, Maze.Start, Maze.Finish,
                                         Maze.Grenades.value_or(0), FOverlay.Way);
    std::vector<TCellPos> Cells;
    if (FOverlay.Wrong) {
        Cells.push_back(*FOverlay.Wrong);
    }
    FOverlay.Wrong = Verdict.FirstWrong;
    if (FOverlay.Wrong) {
        // The old and the new wrong cell are both repainted, so the frame moves from one to the
        // other.
        Cells.push_back(*FOverlay.Wrong);
    }
    lblVerdict->setText(QString::fromStdString(Verdict.Sentence));
    AnnounceChange(lblVerdict);
    Repaint(Cells);
}

void TWayCheckMode::ToggleAnswer() {
    std::vector<TCellPos> Cells = FOverlay.Answer;
    if (!FOverlay.Answer.empty()) {
        FOverlay.Answer.clear();
        btnAnswer->setText("Показать ответ");
        Repaint(Cells);
        return;
    }
    const TMazeData Maze = FForm.CurrentMaze();
    TWayRecorder Recorder;
    // The recorder serves as both drawing surface and message receiver, so the search changes
    // nothing on the screen.
    FindExit(Recorder, Maze.Cells, Maze.Grenades.value_or(0), Maze.Rows, Maze.Start, Maze.Finish,
             Recorder);
    // An empty message is taken as the sign that the search had no start or finish to work with.
    if (Recorder.Message.empty()) {
        lblVerdict->setText("В лабиринте нет старта или финиша — ответа нет.");
        AnnounceChange(lblVerdict);
        return;
    }
    FOverlay.Answer = Recorder.Way;
    btnAnswer->setText("Скрыть ответ");
    lblVerdict->setText("Ответ поиска: " + QString::fromStdString(Recorder.Message) + ".");
    AnnounceChange(lblVerdict);
    Repaint(FOverlay.Answer);
}

void TWayCheckMode::Guess() {
    const TMazeData Maze = FForm.CurrentMaze();
    // Only Best matters here, so no grenades and an empty way are passed. A negative Best means
    // there is no number to compare the guess with, and the verdict's sentence is shown instead.
    const TWayVerdict Verdict = CheckWay(Maze.Cells, Maze.Rows, Maze.Start, Maze.Finish, 0, {});
    if (Verdict.Best < 0) {
        lblGuess->setText(QString::fromStdString(Verdict.Sentence));
        return;
    }
    lblGuess->setText(QString::fromStdString(GuessSentence(seGuess->value(), Verdict.Best)));
}

void TWayCheckMode::Save() {
    const QString Path = AskSavePath(this, SuggestedPath());
    if (Path.isEmpty()) {
        return;
    }
    const std::string Bytes = WriteMaze(MazeWithWay());
    // An empty reason means success; otherwise the reason is shown and the marks stay as they are.
    if (const QString Reason = WriteFileWhole(Path, QByteArray::fromStdString(Bytes));
        Reason.isEmpty()) {
        lblVerdict->setText("Лабиринт с путём сохранён в «" + Path + "».");
    } else {
        lblVerdict->setText("Не удалось сохранить «" + Path + "»: " + Reason + ".");
    }
}
