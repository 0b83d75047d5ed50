// Playing a recorded run: the timer and keys that move it over the grid's overlay.
#include "WavePlayback.h"
#include "Application.h"
#include "ULabirint.h"
#include "WaveExplain.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>

TWavePlayback::TWavePlayback(TStringGrid& Grid, QObject* Parent) : QObject(Parent), FGrid(Grid) {
    connect(&FTimer, &QTimer::timeout, this, &TWavePlayback::Tick);
}

TWavePlayback::~TWavePlayback() {
    if (FGrid.Overlay() == &FOverlay) {
        FGrid.SetOverlay(nullptr);
    }
}

bool TWavePlayback::CanStart(const TMazeData& Maze) const {
    auto Inside = [&Maze](TCellPos P) {
        return P.Row >= 0 && P.Row < Maze.Rows && P.Col >= 0 && P.Col < Maze.Cols;
    };
    return Maze.Rows == Maze.Cols && Maze.Rows == FGrid.ColCount() &&
           Maze.Rows == FGrid.RowCount() && Inside(Maze.Start) && Inside(Maze.Finish);
}

bool TWavePlayback::Start(const TMazeData& Maze) {
    Stop();
    if (!CanStart(Maze)) {
        return false;
    }
    // No painting and no message: the run is only recorded here.
    TNullSurface Quiet;
    FLimit = std::max(0, Maze.Grenades.value_or(0));
    if (FSearch == TSearchKind::LayeredWave) {
        FTrace = std::make_unique<TWaveTrace>();
        FindExit(Quiet, Maze.Cells, Maze.Grenades.value_or(0), Maze.Rows, Maze.Start, Maze.Finish,
                 Quiet, FTrace.get());
        FReplay = std::make_unique<TWaveReplay>(*FTrace, Maze.Rows, FKind);
        FOverlay.SetReplay(FReplay.get(), FLimit);
    } else {
        FPlayer =
            PlaySearch(FSearch, Maze.Cells, Maze.Rows, Maze.Start, Maze.Finish, FLimit, FKind);
        if (!FPlayer) {
            FLimit = 0;
            return false;
        }
        FOverlay.SetPlayer(FPlayer.get(), FLimit, Maze.Start);
    }
    FMaze = Maze;
    FAtEnd = false;
    FLineIndex = 0;
    FGrid.DropPaintedLayer();
    FGrid.SetOverlay(&FOverlay);
    FState = TPlayState::Paused;
    emit Changed();
    return true;
}

void TWavePlayback::PlayPause() {
    if (FState == TPlayState::Playing) {
        FTimer.stop();
        FState = TPlayState::Paused;
        emit Changed();
        return;
    }
    if (FState == TPlayState::Stopped) {
        return;
    }
    if (FAtEnd) {
        // Played again from the start, over the wave kept at the end.
        FAtEnd = false;
        Show(GoTo(0));
    }
    FState = TPlayState::Playing;
    FCredit = 0;
    SetSpeed(FSpeed);
    emit Changed();
}

void TWavePlayback::SetSpeed(int StepsPerSecond) {
    FSpeed = std::clamp(StepsPerSecond, MinSpeed, MaxSpeed);
    // Fast speeds take several steps a frame; slow ones one step a tick.
    const int Interval = std::max(16, 1000 / FSpeed);
    if (FState == TPlayState::Playing) {
        FTimer.start(Interval);
    } else {
        FTimer.setInterval(Interval);
    }
    emit Changed();
}

void TWavePlayback::Tick() {
    if (FState != TPlayState::Playing || (!FReplay && !FPlayer)) {
        return;
    }
    FCredit += FSpeed * FTimer.interval() / 1000.0;
    const auto Steps = static_cast<int>(FCredit);
    FCredit -= Steps;
    if (FByLine) {
        MoveLines(std::max(1, Steps));
    } else {
        Advance(Step() + std::max(1, Steps));
    }
}

void TWavePlayback::StepForward() {
    if (FState == TPlayState::Stopped || FAtEnd) {
        return;
    }
    if (FByLine) {
        MoveLines(1);
    } else {
        Advance(Step() + 1);
    }
}

void TWavePlayback::MoveLines(int Count) {
    // Through the lines of the step shown, then on to the first line of the next step; past the
    // last line of the last step comes the end, as with a step.
    std::vector<TCellPos> Cells;
    bool Moved = false;
    for (int I = 0; I < Count; ++I) {
        if (FLineIndex + 1 < StepLines().size()) {
            ++FLineIndex;
        } else if (Step() < Steps()) {
            const std::vector<TCellPos> More = GoTo(Step() + 1);
            Cells.insert(Cells.end(), More.begin(), More.end());
        } else {
            break;
        }
        Moved = true;
    }
    if (Moved) {
        Show(Cells);
    } else {
        Finish();
    }
}

void TWavePlayback::Advance(std::int32_t Target) {
    // Past the last step comes the end of the run.
    if (Step() >= Steps()) {
        Finish();
        return;
    }
    Show(GoTo(Target));
}

void TWavePlayback::StepBack() {
    if (FByLine && FState != TPlayState::Stopped && FLineIndex > 0) {
        --FLineIndex;
        FAtEnd = false;
        emit Changed();
    } else if (Step() > 0) {
        // From the kept end back into the wave, one step as from any other; line by line, onto
        // the last line of the step before.
        FAtEnd = false;
        const std::vector<TCellPos> Cells = GoTo(Step() - 1);
        if (FByLine) {
            FLineIndex = StepLines().size() - 1;
        }
        Show(Cells);
    }
}

void TWavePlayback::NextLayer() {
    // As far as the last step, never past it: the end comes with a step forward or with play.
    if (FState != TPlayState::Stopped && !FAtEnd && Step() < Steps()) {
        if (FReplay) {
            const std::vector<TCellPos> Cells = GoTo(FReplay->NextLayerStep());
            LandOnMainLine();
            Show(Cells);
            return;
        }
        // Another search's layer: on until the cell taken costs more than the one shown.
        const TCellPos From = FPlayer->Current();
        const std::int32_t Cost = From.Row >= 0 ? FPlayer->Cell(From).Cost : 0;
        std::vector<TCellPos> Cells;
        while (FPlayer->Step() < FPlayer->Steps()) {
            const std::vector<TCellPos> More = FPlayer->GoTo(FPlayer->Step() + 1);
            Cells.insert(Cells.end(), More.begin(), More.end());
            const TCellPos Now = FPlayer->Current();
            if (Now.Row >= 0 && FPlayer->Cell(Now).Cost > Cost) {
                break;
            }
        }
        std::sort(Cells.begin(), Cells.end(), [](TCellPos A, TCellPos B) {
            return std::pair(A.Row, A.Col) < std::pair(B.Row, B.Col);
        });
        Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
        FLineIndex = 0;
        LandOnMainLine();
        Show(Cells);
    }
}

bool TWavePlayback::CanGoToNextLayer() const {
    return FState == TPlayState::Stopped || (!FAtEnd && Step() < Steps());
}

void TWavePlayback::Show(const std::vector<TCellPos>& Cells) {
    std::vector<TGridCell> Grid;
    Grid.reserve(Cells.size());
    for (const TCellPos P : Cells) {
        Grid.push_back({P.Col, P.Row});
    }
    FGrid.UpdateCells(Grid);
    emit Changed();
}

void TWavePlayback::Finish() {
    CancelPicking();
    if (FPlayer) {
        // Another search ends on its own way: the instant search that follows the wave would
        // paint the wave's way instead. Its end is told by the status line and the panel.
        FTimer.stop();
        FState = TPlayState::Paused;
        FAtEnd = true;
        emit Changed();
        return;
    }
    // Stopped before anyone hears of the end, so whatever follows may start a search or a new
    // playback without finding this one half-way. The run is kept aside to come back under the
    // way that the instant search paints; meanwhile, with the wave kept, it stays on the grid,
    // so the wave does not vanish while the end's message is read.
    std::unique_ptr<TWaveTrace> Trace = std::move(FTrace);
    std::unique_ptr<TWaveReplay> Replay = std::move(FReplay);
    std::unique_ptr<TSearchPlayer> Player = std::move(FPlayer);
    const std::int32_t Limit = FLimit; // the kept wave still shows every layer of its run
    const bool Keep = FKeepWave && (Replay || Player);
    if (Keep) {
        FTimer.stop();
        FState = TPlayState::Stopped;
        FAtEnd = false;
        FLimit = 0;
        emit Changed();
    } else {
        Stop();
    }
    emit Ended();
    const bool Shown = FGrid.Overlay() == &FOverlay;
    if (!Keep || FState != TPlayState::Stopped || !FKeepWave) {
        // Something else has the grid now, or the wave is not to stay.
        if (Keep && FState == TPlayState::Stopped && Shown) {
            FGrid.SetOverlay(nullptr);
            FOverlay.SetReplay(nullptr);
        }
        return;
    }
    FTrace = std::move(Trace);
    FReplay = std::move(Replay);
    FPlayer = std::move(Player);
    if (FPlayer) {
        FOverlay.SetPlayer(FPlayer.get(), Limit, FMaze.Start);
    } else {
        FOverlay.SetReplay(FReplay.get(), Limit);
    }
    FGrid.SetOverlay(&FOverlay);
    FState = TPlayState::Paused;
    FAtEnd = true;
    FLimit = Limit;
    emit Changed();
}

void TWavePlayback::Stop() {
    FTimer.stop();
    CancelPicking();
    if (FState == TPlayState::Stopped) {
        return;
    }
    FState = TPlayState::Stopped;
    FAtEnd = false;
    if (FGrid.Overlay() == &FOverlay) {
        FGrid.SetOverlay(nullptr);
    }
    FOverlay.SetReplay(nullptr);
    FReplay.reset();
    FPlayer.reset();
    FTrace.reset();
    FLimit = 0;
    emit Changed();
}

void TWavePlayback::SetStepKind(TStepKind Kind) {
    if (Kind == FKind) {
        return;
    }
    FKind = Kind;
    FLineIndex = 0;
    if (FReplay) {
        const std::vector<TCellPos> Cells = FReplay->SetStepKind(Kind);
        LandOnMainLine();
        Show(Cells);
    } else if (FPlayer) {
        const std::vector<TCellPos> Cells = FPlayer->SetStepKind(Kind);
        LandOnMainLine();
        Show(Cells);
    } else {
        emit Changed();
    }
}

void TWavePlayback::SetKeepWave(bool Keep) {
    if (Keep != FKeepWave) {
        FKeepWave = Keep;
        emit Changed();
    }
}

void TWavePlayback::PointAt(TCellPos Cell) {
    const TCellPos Old = FOverlay.Pointed();
    if (Old == Cell) {
        return;
    }
    FOverlay.SetPointed(Cell);
    if (FGrid.Overlay() != &FOverlay) {
        return;
    }
    std::vector<TGridCell> Cells;
    for (const TCellPos P : {Old, Cell}) {
        if (P.Row >= 0 && P.Col >= 0) {
            Cells.push_back({P.Col, P.Row});
        }
    }
    FGrid.UpdateCells(Cells);
}

void TWavePlayback::SetSearch(TSearchKind Search) {
    if (Search == FSearch) {
        return;
    }
    FSearch = Search;
    if (FState == TPlayState::Stopped) {
        emit Changed();
        return;
    }
    // A new run from its first step: a moment of one search means nothing in another.
    const TMazeData Maze = FMaze;
    if (!Start(Maze)) {
        emit Changed();
    }
}

std::int32_t TWavePlayback::Step() const {
    return FReplay ? FReplay->Step() : FPlayer ? FPlayer->Step() : 0;
}

std::int32_t TWavePlayback::Steps() const {
    return FReplay ? FReplay->Steps() : FPlayer ? FPlayer->Steps() : 0;
}

std::vector<TCellPos> TWavePlayback::GoTo(std::int32_t K) {
    FLineIndex = 0;
    if (!FPlayer) {
        return FReplay ? FReplay->GoTo(K) : std::vector<TCellPos>{};
    }
    // The start is painted with the way as soon as the way is found, and plain again when a step
    // back loses it: repainted at every step, as the player does not count it changed.
    std::vector<TCellPos> Cells = FPlayer->GoTo(K);
    Cells.push_back(FMaze.Start);
    return Cells;
}

QString TWavePlayback::StatusText() const {
    if (FPlayer) {
        std::int32_t Reached = 0;
        for (std::int32_t Row = 0; Row < FPlayer->Side(); ++Row) {
            for (std::int32_t Col = 0; Col < FPlayer->Side(); ++Col) {
                Reached += FPlayer->Cell({Row, Col}).Reached ? 1 : 0;
            }
        }
        const TCellPos At = FPlayer->Current();
        const std::int32_t Cost = FPlayer->Found() ? FPlayer->Grenades()
                                  : At.Row >= 0    ? FPlayer->Cell(At).Cost
                                                   : 0;
        const QString Name = QString::fromStdString(SearchName(FPlayer->Search(), AppLanguage()));
        if (FPlayer->Search() == TSearchKind::PlainBfs) {
            return tr("%1 · шаг %2 из %3 · клеток достигнуто: %4 · расстояние: %5")
                .arg(Name)
                .arg(FPlayer->Step())
                .arg(FPlayer->Steps())
                .arg(Reached)
                .arg(Cost);
        }
        return tr("%1 · шаг %2 из %3 · клеток достигнуто: %4 · гранат потрачено: %5")
            .arg(Name)
            .arg(FPlayer->Step())
            .arg(FPlayer->Steps())
            .arg(Reached)
            .arg(Cost);
    }
    if (!FReplay) {
        return {};
    }
    return tr("Слой %1 · шаг %2 из %3 · клеток достигнуто: %4 · гранат потрачено: %5")
        .arg(std::max(0, FReplay->Layer()) + 1)
        .arg(Step())
        .arg(Steps())
        .arg(FReplay->Reached())
        .arg(std::max(0, FReplay->Layer()));
}
