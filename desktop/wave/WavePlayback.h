// The step-by-step wave: one real run of the search recorded, then played on the grid's overlay
// layer by layer, forwards and backwards, at a speed the user sets.
#pragma once

#include "MazeFile.h"
#include "SearchPlayer.h"
#include "StringGrid.h"
#include "WaveOverlay.h"
#include "WaveTrace.h"

#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

enum class TPlayState { Stopped, Paused, Playing };

// Plays a run on the grid's overlay. It knows the grid and the maze it was started on, nothing
// of the form: its end is a signal, and the frame decides what follows.
class TWavePlayback : public QObject {
    Q_OBJECT

public:
    static constexpr int MinSpeed = 1; // steps a second
    static constexpr int MaxSpeed = 500;

    explicit TWavePlayback(TStringGrid& Grid, QObject* Parent = nullptr);
    ~TWavePlayback() override;

    TPlayState State() const { return FState; }
    // Whether Maze can be played: both points placed on a square maze that the grid shows.
    bool CanStart(const TMazeData& Maze) const;
    // «Пошагово»: records a run on Maze (with its limit, none meaning 0) and shows its first
    // step, paused. Stays stopped and returns false unless CanStart(Maze).
    bool Start(const TMazeData& Maze);
    // While stopped these do nothing: the caller starts first.
    // Plays from wherever it is (from the start again when the end is kept); pauses while
    // playing.
    void PlayPause();
    // One step (a cell taken, or a neighbour looked at, as StepKind() says); past the last one,
    // the end: Ended(), and then stopped, or, with the wave kept, paused on the last step.
    void StepForward();
    void StepBack();
    // To the first step of the next layer, or the last step of the run; never past it.
    void NextLayer();
    // Whether NextLayer() would move (or, stopped, a start may come first).
    bool CanGoToNextLayer() const;
    // Back to the plain maze: no overlay, nothing kept.
    void Stop();
    void SetSpeed(int StepsPerSecond);
    int Speed() const { return FSpeed; }
    // How finely the steps go; a change while playing keeps the moment shown.
    void SetStepKind(TStepKind Kind);
    TStepKind StepKind() const { return FKind; }
    // Line by line: a step forward or back, and each tick, moves one line of the pseudocode that
    // the run executed, and the replay's step when its lines are used up.
    void SetByLine(bool ByLine);
    bool ByLine() const { return FByLine; }
    // Line by line, the line shown (from 1); 0 otherwise or when stopped.
    int Line() const;
    // Plays on at once to the step where Stop holds, or to the last step; pauses first. Returns
    // whether the stop point was met. While stopped, does nothing.
    bool RunTo(const TStopPoint& Stop);
    // The next left click on a cell of the grid, or Enter on its current cell, picks the cell
    // RunTo then aims at; Escape gives up. Emits PickingChanged.
    void PickStopCell();
    void CancelPicking();
    bool Picking() const { return FPicking; }
    // While picking, the cell the keys have moved to (framed on the grid).
    TCellPos PickAt() const { return FPickAt; }
    // The pseudocode's variables as the step shown leaves them; empty when stopped.
    std::vector<TStepVariable> Variables() const;
    // Whether the final wave stays under the painted way at the end, to step back into.
    void SetKeepWave(bool Keep);
    bool KeepWave() const { return FKeepWave; }
    // The run was played to its end and its wave is kept: only stepping back or stopping moves.
    bool AtEnd() const { return FAtEnd; }
    // Frames Cell on the grid (a queue's item pointed at); (-1, -1) for none.
    void PointAt(TCellPos Cell);

    // The wave's replay; null while another search plays.
    const TWaveReplay* Replay() const { return FReplay.get(); }
    // Another search's replay; null while the wave plays or nothing does.
    const TSearchPlayer* Player() const { return FPlayer.get(); }
    // Which search the next start records; a change while playing restarts on the same maze.
    void SetSearch(TSearchKind Search);
    TSearchKind Search() const { return FSearch; }
    // The step shown, and the last one, of whichever search plays; 0 when stopped.
    std::int32_t Step() const;
    std::int32_t Steps() const;
    // The maze the run was recorded on, and the grid it plays on, for its pictures and table.
    const TMazeData& Maze() const { return FMaze; }
    TStringGrid& Grid() const { return FGrid; }
    // The grenade limit of the run being played: its deepest possible layer. 0 when stopped.
    std::int32_t Limit() const { return FLimit; }
    // "Слой 2 · шаг 7 из 30 · клеток достигнуто: 9 · гранат потрачено: 1", empty when stopped;
    // layers are counted from 1, as the panel «Алгоритм» counts them.
    QString StatusText() const;

signals:
    void Changed();
    // A cell is being picked for RunTo, or no longer.
    void PickingChanged(bool Picking);
    // A run forward ended on the last step without meeting its stop point.
    void StopMissed(const TStopPoint& Stop);
    // The run was played past its last step; the playback has already stopped.
    void Ended();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The lines the step shown executed, in order.
    std::vector<int> StepLines() const;
    // Line by line: the step's main line, after a move that lands on a step as a whole.
    void LandOnMainLine();
    void MoveLines(int Count);
    void PickCell(TCellPos Cell);
    bool PickKey(QKeyEvent& Key);
    void MovePick(TCellPos To);
    // To step Target, or to the end when the last step is already shown.
    void Advance(std::int32_t Target);
    void Show(const std::vector<TCellPos>& Cells);
    void Finish();
    void Tick();
    std::vector<TCellPos> GoTo(std::int32_t K);

    TStringGrid& FGrid;
    std::unique_ptr<TWaveTrace> FTrace;
    std::unique_ptr<TWaveReplay> FReplay;
    std::unique_ptr<TSearchPlayer> FPlayer;
    TSearchKind FSearch = TSearchKind::LayeredWave;
    TMazeData FMaze; // what the run was recorded on, for a change of search
    TWaveOverlay FOverlay;
    QTimer FTimer;
    TPlayState FState = TPlayState::Stopped;
    int FSpeed = 10;
    std::int32_t FLimit = 0;
    double FCredit = 0; // steps owed to the timer between ticks
    TStepKind FKind = TStepKind::ByCell;
    bool FKeepWave = false;
    bool FAtEnd = false;
    bool FByLine = false;
    std::size_t FLineIndex = 0; // into StepLines()
    bool FPicking = false;
    TCellPos FPickAt;
};
