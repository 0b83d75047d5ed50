// The playback line by line and its stop points: the lines a step ran, read from the engine, and
// the runs forward to the finish, the next wall, or a cell the user picks on the grid.
#include "WavePlayback.h"

#include "WaveExplain.h"

#include <QMouseEvent>

// Finds the pseudocode line shown within a step and runs the playback forward to a stop point. The
// line is kept as an index into the lines that the loaded replay gives for its present step, so a
// landing on another step has to set it anew. A run forward pauses the timer, moves the replay,
// settles the line, shows the cells and then reports a stop that was not met. Picking puts an
// event filter on the grid and its viewport; a chosen cell ends the picking first and then becomes
// the stop of such a run.
std::vector<int> TWavePlayback::StepLines() const {
    if (FPlayer) {
        return FPlayer->ExecutedLines();
    }
    if (!FReplay) {
        return {};
    }
    const std::vector<WaveExplain::TLine> Lines =
        WaveExplain::ExecutedLines(WaveExplain::Explain(*FReplay));
    return {Lines.begin(), Lines.end()};
}

int TWavePlayback::Line() const {
    if (!FByLine || FState == TPlayState::Stopped) {
        return 0;
    }
    const std::vector<int> Lines = StepLines();
    // An index past the end is held to the last line: with 3 lines and index 5, Lines[2] is shown.
    // The empty check comes first because size() - 1 would wrap around at zero.
    return Lines.empty() ? 0 : Lines[std::min(FLineIndex, Lines.size() - 1)];
}

void TWavePlayback::SetByLine(bool ByLine) {
    if (ByLine != FByLine) {
        FByLine = ByLine;
        // When the mode is switched off, LandOnMainLine() returns at once, so this is what leaves
        // the index at 0.
        FLineIndex = 0;
        LandOnMainLine();
        emit Changed();
    }
}

void TWavePlayback::LandOnMainLine() {
    if (!FByLine || (!FReplay && !FPlayer)) {
        return;
    }
    const int Main = FReplay ? WaveExplain::Explain(*FReplay).Main : FPlayer->Line();
    const std::vector<int> Lines = StepLines();
    const auto It = std::find(Lines.begin(), Lines.end(), Main);
    FLineIndex = It == Lines.end() ? 0 : static_cast<std::size_t>(It - Lines.begin());
}

std::vector<TStepVariable> TWavePlayback::Variables() const {
    if (FPlayer) {
        return FPlayer->Variables();
    }
    return FReplay ? WaveExplain::Explain(*FReplay).Variables : std::vector<TStepVariable>{};
}

bool TWavePlayback::RunTo(const TStopPoint& Stop) {
    if (FState == TPlayState::Stopped || FAtEnd) {
        return false;
    }
    if (FState == TPlayState::Playing) {
        // The playback stays paused after the run, whether or not the stop was met, so the timer
        // must not tick on.
        FTimer.stop();
        FState = TPlayState::Paused;
    }
    std::vector<TCellPos> Cells;
    bool Met = false;
    if (FReplay) {
        Cells = WaveExplain::RunUntil(*FReplay, Stop);
        // RunUntil() gives back cells, not whether it met the stop, so the condition is tested on
        // the step it landed on.
        Met = WaveExplain::Holds(Stop, WaveExplain::Explain(*FReplay));
    } else {
        Cells = FPlayer->RunUntil(Stop);
        Cells.push_back(FMaze.Start); // painted with the way once it is found, as GoTo says
        Met = FPlayer->Holds(Stop);
    }
    FLineIndex = 0;
    LandOnMainLine();
    Show(Cells);
    if (!Met) {
        emit StopMissed(Stop);
    }
    return Met;
}

void TWavePlayback::PickStopCell() {
    if (FState == TPlayState::Stopped || FAtEnd || FPicking) {
        return;
    }
    FPicking = true;
    // Mouse events arrive at the viewport and keys at the grid itself, so both are filtered; the
    // focus set below brings the keys here.
    FGrid.installEventFilter(this);
    FGrid.viewport()->installEventFilter(this);
    FGrid.viewport()->setCursor(Qt::CrossCursor);
    FGrid.setFocus(Qt::OtherFocusReason);
    const TCellPos Current = FReplay ? FReplay->Current() : FPlayer->Current();
    // A step without a current cell has a negative row; the picking then begins at the maze's
    // start.
    MovePick(Current.Row >= 0 ? Current : FMaze.Start);
    emit PickingChanged(true);
}

void TWavePlayback::CancelPicking() {
    if (!FPicking) {
        return;
    }
    FPicking = false;
    FGrid.removeEventFilter(this);
    FGrid.viewport()->removeEventFilter(this);
    FGrid.viewport()->unsetCursor();
    PointAt({});
    FPickAt = {};
    emit PickingChanged(false);
}

// Emits PickingChanged(true) on every move, so that a listener can read PickAt() again.
void TWavePlayback::MovePick(TCellPos To) {
    FPickAt = To;
    PointAt(To);
    emit PickingChanged(true);
}

// Cell is taken by value because CancelPicking() resets FPickAt, the very position PickKey()
// passes in.
void TWavePlayback::PickCell(TCellPos Cell) {
    CancelPicking();
    RunTo({TStopKind::Cell, Cell});
}

bool TWavePlayback::PickKey(QKeyEvent& Key) {
    // One side bounds both directions, as only a square maze can be started. With 10 rows, Right
    // in column 9 gives min(9, 10) and stays at 9.
    const int Side = FMaze.Rows;
    TCellPos To = FPickAt;
    switch (Key.key()) {
    case Qt::Key_Escape:
        CancelPicking();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        PickCell(FPickAt);
        return true;
    case Qt::Key_Left:
        To.Col = std::max(0, To.Col - 1);
        break;
    case Qt::Key_Right:
        To.Col = std::min(Side - 1, To.Col + 1);
        break;
    case Qt::Key_Up:
        To.Row = std::max(0, To.Row - 1);
        break;
    case Qt::Key_Down:
        To.Row = std::min(Side - 1, To.Row + 1);
        break;
    default:
        // Tab and the window's keys go on; nothing typed reaches the maze while picking.
        return Key.key() != Qt::Key_Tab && Key.key() != Qt::Key_Backtab &&
               (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
               !(Key.key() >= Qt::Key_F1 && Key.key() <= Qt::Key_F35);
    }
    MovePick(To);
    return true;
}

bool TWavePlayback::eventFilter(QObject* Watched, QEvent* Event) {
    if (!FPicking) {
        return false;
    }
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        if (Watched != FGrid.viewport()) {
            return false;
        }
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::LeftButton) {
            if (const auto Cell = FGrid.VisibleCellAt(Mouse->position().toPoint())) {
                PickCell({Cell->Row, Cell->Col});
            }
        }
        // A press of another button, or one outside the cells, is swallowed too and leaves the
        // picking on.
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return Watched == FGrid.viewport(); // no selection dragged, nothing edited
    case QEvent::ShortcutOverride: {
        // Escape gives up the picking rather than stopping the playback.
        auto* Key = static_cast<QKeyEvent*>(Event);
        if (Key->key() == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver Escape as an ordinary key press, which then
            // reaches PickKey().
            Key->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        return Watched == &FGrid && PickKey(*static_cast<QKeyEvent*>(Event));
    default:
        return false;
    }
}
