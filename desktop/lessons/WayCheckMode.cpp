// The way-checking mode: marks kept apart from the maze, the grid's input taken while it runs.
#include "WayCheckMode.h"

#include "GridClicks.h"

#include "Accessible.h"
#include "Application.h"

#include "StringGrid.h"
#include "UGeneral.h"
#include "WayRecorder.h"
#include "WholeFile.h"
#include "Words.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// Lets a student mark a way over the grid and have it judged, while the maze stays as it is. Start
// snapshots the maze, lays the overlay on the grid and filters its events until Stop undoes this.
// Clicks and keys build a changed copy of the way and hand it to SetWay, which pushes an undo
// step; pushing runs that step at once, and it alters the overlay and calls Changed to repaint.
// Check, ToggleAnswer and Guess read the form's current maze and leave the history alone, so the
// clean state of FSteps tells whether marks are unsaved.
TWayCheckMode::TWayCheckMode(TForm1& Form, QWidget* Parent)
    : QWidget(Parent), FForm(Form), FGrid(*Form.SG_Map), FGridAlive(Form.SG_Map) {
    SuggestedPath = [this] { return FForm.FileName(); };
    // The window puts its save dialog here; unset, nothing is written.
    AskSavePath = [](QWidget*, const QString&) { return QString(); };
    lblHelp = new QLabel(tr("Путь начинается на старте: отметьте клетки за ним до финиша щелчками "
                            "или стрелками; щелчок по последней клетке (или Backspace) снимает её, "
                            "Ctrl+Z отменяет шаг."),
                         this);
    lblHelp->setWordWrap(true);
    btnCheck = new QPushButton(tr("Проверить"), this);
    lblVerdict = new QLabel(this);
    lblVerdict->setObjectName("lblVerdict");
    lblVerdict->setWordWrap(true);
    lblVerdict->setMinimumWidth(220);
    lblVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnAnswer = new QPushButton(tr("Показать ответ"), this);
    auto* GuessLabel = new QLabel(tr("Сколько гранат нужно?"), this);
    seGuess = new QSpinBox(this);
    seGuess->setRange(0, MaxSize * MaxSize);
    GuessLabel->setBuddy(seGuess);
    seGuess->setAccessibleName(GuessLabel->text());
    btnGuess = new QPushButton(tr("Ответить"), this);
    lblGuess = new QLabel(this);
    lblGuess->setWordWrap(true);
    btnClearWay = new QPushButton(tr("Стереть путь"), this);
    btnSave = new QPushButton(tr("Сохранить с путём…"), this);
    btnClose = new QPushButton(tr("Закончить проверку"), this);
    // Every widget must exist by now: both calls use the member pointers, which have no value
    // until the lines above set them.
    LayOut(GuessLabel);
    ConnectControls();
}

void TWayCheckMode::LayOut(QLabel* GuessLabel) {
    // The buttons come first and keep their places: a longer sentence never moves one out from
    // under the pointer. The texts scroll beneath them, so a short panel still shows them all.
    auto* Buttons = new QGridLayout;
    Buttons->addWidget(btnCheck, 0, 0);
    Buttons->addWidget(btnAnswer, 0, 1);
    Buttons->addWidget(btnClearWay, 1, 0);
    Buttons->addWidget(btnSave, 1, 1);
    auto* GuessRow = new QHBoxLayout;
    GuessRow->addWidget(seGuess);
    GuessRow->addWidget(btnGuess);
    GuessRow->addStretch(1);
    // Made without a parent because setWidget below hands it to the scroll area. Adding the labels
    // to its layout moves them from the panel into it, so they scroll together.
    auto* Texts = new QWidget;
    auto* TextLines = new QVBoxLayout(Texts);
    TextLines->setContentsMargins(0, 0, 0, 0);
    TextLines->addWidget(lblVerdict);
    TextLines->addWidget(lblGuess);
    TextLines->addWidget(lblHelp);
    TextLines->addStretch(1);
    auto* TextArea = new QScrollArea(this);
    TextArea->setObjectName("CheckTexts");
    TextArea->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the panel, so the wrapped labels break their lines to fit.
    // With the horizontal bar off, text wider than the view could not be reached.
    TextArea->setWidgetResizable(true);
    TextArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea->setFocusPolicy(Qt::NoFocus);
    TextArea->setWidget(Texts);
    TextArea->setMinimumHeight(3 * fontMetrics().lineSpacing());
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Buttons);
    Layout->addWidget(GuessLabel);
    Layout->addLayout(GuessRow);
    Layout->addWidget(btnClose, 0, Qt::AlignRight);
    Layout->addWidget(TextArea, 1);
}

void TWayCheckMode::ConnectControls() {
    connect(btnCheck, &QPushButton::clicked, this, &TWayCheckMode::Check);
    connect(btnAnswer, &QPushButton::clicked, this, &TWayCheckMode::ToggleAnswer);
    connect(btnGuess, &QPushButton::clicked, this, &TWayCheckMode::Guess);
    // Erasing goes through SetWay like any other mark, so Undo brings the whole way back; on an
    // empty way nothing is pushed.
    connect(btnClearWay, &QPushButton::clicked, this,
            [this] { SetWay({}, tr("стирание пути", "what Undo takes back")); });
    connect(btnSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(&FSteps, &QUndoStack::cleanChanged, this,
            [this](bool Clean) { emit UnsavedChanged(!Clean); });
    // Stop itself does not emit Finished, so each caller decides whether to announce the end. The
    // signal comes after Stop, when Active() is already false for those who hear it.
    connect(btnClose, &QPushButton::clicked, this, [this] {
        if (MayEnd()) {
            Stop();
            emit Finished();
        }
    });
    // Any change to the maze itself ends the mode: the marks belong to the maze they were made on.
    auto Watch = [this] {
        // The form's history is cleared as the form is taken down: it is a form no longer then.
        if (qobject_cast<TForm1*>(&FForm) == nullptr) {
            Stop();
            return;
        }
        // SameMaze leaves out the grenade limit, so changing only that keeps the marks, and the
        // next Check uses the new limit.
        if (FActive && !SameMaze(FForm.CurrentMaze(), FMaze)) {
            Stop();
            emit Finished();
        }
    };
    connect(&FForm, &TForm1::ActionDone, this, Watch);
    connect(FForm.Undo(), &QUndoStack::indexChanged, this, Watch);
}

TWayCheckMode::~TWayCheckMode() {
    // The window may be half gone by now: nobody hears the marks go.
    blockSignals(true);
    Stop();
}

// Does nothing while the mode already runs, so a second call cannot wipe the marks. Handed is put
// into the overlay directly and not through SetWay: the history stays empty and clean, and Undo
// cannot go back past the handed way.
void TWayCheckMode::Start(const std::vector<TCellPos>& Handed) {
    if (FActive) {
        return;
    }
    FActive = true;
    FMaze = FForm.CurrentMaze();
    // Old steps must go before the way is replaced: each stores only a kept length and two tails,
    // which fit no way but the one it was made on.
    FSteps.clear();
    FOverlay = {};
    FOverlay.Cells = FMaze.Cells;
    FOverlay.Way = Handed;
    FAnswerShown = false;
    lblVerdict->clear();
    lblGuess->clear();
    btnAnswer->setText(tr("Показать ответ"));
    FGrid.DropPaintedLayer();
    FGrid.SetOverlay(&FOverlay);
    // Both objects are filtered because mouse events reach the viewport, while key events go to
    // the grid that holds the focus.
    FGrid.viewport()->installEventFilter(this);
    FGrid.installEventFilter(this);
    FGrid.viewport()->update();
    FGrid.setFocus();
}

void TWayCheckMode::Stop() {
    if (!FActive) {
        return;
    }
    // Cleared first, because FSteps.clear() below may emit UnsavedChanged(false), and whoever
    // hears it should find the mode already over.
    FActive = false;
    // FGrid is a plain reference and dangles once the grid is deleted; the QPointer is what tells.
    // Only the panel's own state is reset then.
    if (FGridAlive.isNull()) {
        FOverlay = {};
        FSteps.clear();
        return;
    }
    FGrid.viewport()->removeEventFilter(this);
    FGrid.removeEventFilter(this);
    // The grid holds a pointer to a member of this panel, so it must let go before the panel dies.
    // An overlay set by someone else in the meantime is left in place.
    if (FGrid.Overlay() == &FOverlay) {
        FGrid.SetOverlay(nullptr);
    }
    FOverlay = {};
    FSteps.clear();
    FGrid.viewport()->update();
}

TMazeData TWayCheckMode::MazeWithWay() const {
    TMazeData Maze = FForm.CurrentMaze();
    Maze.Way = FOverlay.Way;
    return Maze;
}

// True consumes the event, false passes it on to the grid. When TakeGridMouse gives no value, only
// a key press is looked at further.
bool TWayCheckMode::eventFilter(QObject* Watched, QEvent* Event) {
    if (!FActive) {
        return false;
    }
    if (const auto Mouse =
            TakeGridMouse(FGrid, Watched, Event, true, [this](TCellPos Cell) { Mark(Cell); })) {
        return *Mouse;
    }
    // The wheel still scrolls (with Ctrl off); nothing else is edited.
    return Event->type() == QEvent::KeyPress && KeyPressed(*static_cast<QKeyEvent*>(Event));
}

// Tab and anything with Ctrl or Alt go on to the focus chain and the shortcuts. Every other key is
// consumed even when it does nothing here, so a typed letter cannot reach the grid and edit the
// maze.
bool TWayCheckMode::KeyPressed(const QKeyEvent& Key) {
    if (Key.key() == Qt::Key_Tab || Key.key() == Qt::Key_Backtab ||
        (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
        return false;
    }
    // The numbers are NextCell's directions: 1 left, 2 right, 3 up, 4 down.
    switch (Key.key()) {
    case Qt::Key_Left:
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
        if (!FOverlay.Way.empty()) {
            std::vector<TCellPos> Shorter = FOverlay.Way;
            Shorter.pop_back();
            SetWay(std::move(Shorter), tr("снятие клетки", "what Undo takes back"));
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Check();
        break;
    default:
        break;
    }
    return true;
}

void TWayCheckMode::UndoMark() {
    if (FActive) {
        FSteps.undo();
    }
}

void TWayCheckMode::RedoMark() {
    if (FActive) {
        FSteps.redo();
    }
}

// Undoing back to the saved point counts as saved again, since the stack compares positions and
// not mere activity.
bool TWayCheckMode::Unsaved() const {
    return FActive && !FSteps.isClean();
}

// With the way S, A, B, C, a click on C leaves S, A, B, and a click on A leaves S, A. A new cell
// is appended without asking whether it touches the last one; the way goes to CheckWay as marked.
// Arrows can bring a way over the same cell twice, and the cut is then made at its first visit.
void TWayCheckMode::Mark(TCellPos Cell) {
    std::vector<TCellPos> Way = FOverlay.Way;
    const auto Found = std::find(Way.begin(), Way.end(), Cell);
    if (Found == Way.end()) {
        // Every way begins at the start: the first cell marked comes after it.
        if (Way.empty() && FMaze.Start.Row >= 0 && !(Cell == FMaze.Start)) {
            Way.push_back(FMaze.Start);
        }
        Way.push_back(Cell);
        SetWay(std::move(Way), tr("отметку клетки", "what Undo takes back"));
        return;
    }
    // The last cell is taken off; an earlier one becomes the last again.
    Way.erase(Found + 1 == Way.end() ? Found : Found + 1, Way.end());
    SetWay(std::move(Way), tr("снятие клеток", "what Undo takes back"));
}

// From a start at row 0, column 0, Right gives (0,0), (0,1); Left then takes (0,1) off again, and
// another Left meets the edge and changes nothing. With no way and no start there is nowhere to
// step from.
void TWayCheckMode::Move(int Direction) {
    if (FOverlay.Way.empty() && FMaze.Start.Row < 0) {
        return;
    }
    std::vector<TCellPos> Way = FOverlay.Way;
    if (Way.empty()) {
        Way.push_back(FMaze.Start);
    }
    const TCellPos Next = NextCell(Way.back(), Direction);
    // The grid is square, so Rows bounds the columns too.
    if (Next.Row < 0 || Next.Col < 0 || Next.Row >= FMaze.Rows || Next.Col >= FMaze.Rows) {
        // Against the edge nothing is marked, not even the start alone.
        return;
    }
    if (Way.size() >= 2 && Way[Way.size() - 2] == Next) {
        // Back onto the cell before: that step is taken back.
        Way.pop_back();
    } else {
        Way.push_back(Next);
    }
    SetWay(std::move(Way), tr("шаг", "what Undo takes back: a step along the way"));
}

// Runs on each push, undo and redo of a step. The framed cell may lie outside the changed ones, so
// it joins the list; otherwise its old frame would stay on the screen. Cells is taken by value for
// that.
void TWayCheckMode::Changed(std::vector<TCellPos> Cells) {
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
        // Grid cells are column first, while TCellPos is row first.
        Grid.push_back({P.Col, P.Row});
    }
    FGrid.UpdateCells(Grid);
}

void TWayCheckMode::Check() {
    const TMazeData Maze = FForm.CurrentMaze();
    const TWayVerdict Verdict = CheckWay(Maze.Cells, Maze.Rows, Maze.Start, Maze.Finish,
                                         Maze.Grenades.value_or(0), FOverlay.Way);
    // Both the cell that loses the frame and the one that gets it need repainting.
    std::vector<TCellPos> Cells;
    if (FOverlay.Wrong) {
        Cells.push_back(*FOverlay.Wrong);
    }
    FOverlay.Wrong = Verdict.FirstWrong;
    if (FOverlay.Wrong) {
        Cells.push_back(*FOverlay.Wrong);
    }
    lblVerdict->setText(QString::fromStdString(VerdictSentence(Verdict, AppLanguage())));
    AnnounceChange(lblVerdict);
    Repaint(Cells);
}

void TWayCheckMode::ToggleAnswer() {
    if (FAnswerShown) {
        // The exchange empties the overlay before the repaint and keeps the old cells, which are
        // needed to know where to paint.
        const std::vector<TCellPos> Cells = std::exchange(FOverlay.Answer, {});
        FAnswerShown = false;
        btnAnswer->setText(tr("Показать ответ"));
        Repaint(Cells);
        return;
    }
    const TMazeData Maze = FForm.CurrentMaze();
    TWayRecorder Heard;
    Heard.Run(Maze.Cells, Maze.Grenades.value_or(0), Maze.Rows, Maze.Start, Maze.Finish);
    if (Heard.Spent) {
        lblVerdict->setText(
            tr("Путь поиска показан на поле. %1.")
                .arg(QString::fromStdString(AnswerLine(AppLanguage(), Heard.Spent))));
        AnnounceChange(lblVerdict);
    } else if (Maze.Start.Row >= 0 && Maze.Finish.Row >= 0) {
        lblVerdict->setText(
            tr("Ответ поиска: %1.")
                .arg(QString::fromStdString(AnswerLine(AppLanguage(), std::nullopt))));
        AnnounceChange(lblVerdict);
    } else {
        lblVerdict->setText(tr("В лабиринте нет старта или финиша — ответа нет."));
        AnnounceChange(lblVerdict);
        // Leaves before FAnswerShown is set, so the button still offers to show the answer. A
        // search that finds no way does go on and turns the button to hiding.
        return;
    }
    FAnswerShown = true;
    FOverlay.Answer = Heard.WayFromStart();
    btnAnswer->setText(tr("Скрыть ответ"));
    Repaint(FOverlay.Answer);
}

void TWayCheckMode::Guess() {
    const TMazeData Maze = FForm.CurrentMaze();
    // The empty way and zero limit are only fillers: Best is what is wanted here. When it is
    // negative there is no number to compare the guess with, and the verdict's own sentence is
    // shown instead.
    const TWayVerdict Verdict = CheckWay(Maze.Cells, Maze.Rows, Maze.Start, Maze.Finish, 0, {});
    if (Verdict.Best < 0) {
        lblGuess->setText(QString::fromStdString(VerdictSentence(Verdict, AppLanguage())));
        return;
    }
    lblGuess->setText(
        QString::fromStdString(GuessSentence(seGuess->value(), Verdict.Best, AppLanguage())));
}

// False both when no path was chosen and when writing failed; MayEnd passes this on, so the mode
// stays open and the marks are kept.
bool TWayCheckMode::Save() {
    const QString Path = AskSavePath(this, SuggestedPath());
    if (Path.isEmpty()) {
        return false;
    }
    const std::string Bytes = WriteMaze(MazeWithWay());
    if (const QString Reason = WriteFileWhole(Path, QByteArray::fromStdString(Bytes));
        !Reason.isEmpty()) {
        lblVerdict->setText(tr("Не удалось сохранить «%1»: %2.").arg(Path, Reason));
        return false;
    }
    // Only after a successful write; if the marks were unsaved, this also emits
    // UnsavedChanged(false).
    FSteps.setClean();
    lblVerdict->setText(tr("Лабиринт с путём сохранён в «%1».").arg(Path));
    return true;
}

// Only asks, and saves if told to; the caller must still call Stop. Closing the box without a
// choice counts as Cancel.
bool TWayCheckMode::MayEnd() {
    if (!Unsaved()) {
        return true;
    }
    QMessageBox Box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    tr("Сохранить отмеченный путь?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    Box.setObjectName("EndCheckQuestion");
    Box.setFont(FForm.font());
    Box.setInformativeText(tr("Когда проверка закончится, несохранённые отметки пропадут."));
    Box.button(QMessageBox::Save)->setText(tr("Сохранить"));
    Box.button(QMessageBox::Discard)->setText(tr("Не сохранять"));
    Box.button(QMessageBox::Cancel)->setText(tr("Отмена"));
    Box.setDefaultButton(QMessageBox::Save);
    switch (Box.exec()) {
    case QMessageBox::Save:
        return Save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}
