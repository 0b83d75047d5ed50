// The step-by-step wave: one real run of the search recorded, then played on the grid's overlay
// layer by layer, forwards and backwards, at a speed the user sets.
#pragma once

#include "MazeFile.h"
#include "SearchPlayer.h"
#include "StringGrid.h"
#include "WaveTrace.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The colours of the playback, told apart without red against green: a blue for each layer,
// light to dark, orange for a wall touched, yellow for the seeds of the layer, purple for the
// cell being looked at, black for a cell pointed at in a queue.
namespace WaveColours {
// The tint of layer Grenades (0 to Limit, Limit 0 to 10) in a run with that grenade limit: the
// run's layers spread evenly in lightness, from a clearly tinted light blue to a dark one, so
// that neighbours differ as much as the run allows, in greyscale too.
QColor Layer(int Grenades, int Limit);
// Black or white, whichever contrasts more with Fill: a number or a letter written on it.
QColor InkOn(const QColor& Fill);
// The lightness L* (0 black to 100 white) of a colour as a greyscale shows it.
double Lightness(const QColor& Colour);
inline const QColor Touched{0xE6, 0x9F, 0x00};
inline const QColor Seed{0xF0, 0xE4, 0x42};
inline const QColor Current{0xCC, 0x79, 0xA7};
// The frame of a cell pointed at in the panel's queues.
inline const QColor Pointed{0x00, 0x00, 0x00};
// The frame around a blown wall, inside its layer's tint.
inline const QColor BlownFrame{0x20, 0x20, 0x20};
// The set of marks' colours and of the layers' lightness (L*, first layer and last) in use: the
// ordinary one above unless a setting chooses another, such as the projector's.
struct TWaveTints {
    QColor Touched = WaveColours::Touched;
    QColor Seed = WaveColours::Seed;
    QColor Current = WaveColours::Current;
    QColor Pointed = WaveColours::Pointed;
    QColor BlownFrame = WaveColours::BlownFrame;
    // The layers' lightness runs from this (clearly darker than the white of a free cell) to the
    // darkest, light enough for the black frame of a blown wall and the corner marks to show.
    double Lightest = 84;
    double Darkest = 20;
    // The numbers on the cells, as a share of their ordinary size.
    double NumberScale = 1;
};
const TWaveTints& Tints();
// The playback's tints become Set; the caller repaints what shows them.
void UseTints(const TWaveTints& Set);
// The colours with what each means, in the order a legend shows them, for a run with this
// grenade limit: the two ends of its layers, then the marks over them.
std::vector<std::pair<QColor, QString>> Legend(int Limit);
} // namespace WaveColours

// Draws a replay's moment over the cells: the marks, the cell of the step and the neighbour it
// looks at, a corner mark on every cell waiting in a queue, and the cell pointed at elsewhere.
class TWaveOverlay final : public TGridOverlay {
public:
    // Limit is the run's grenade limit, which sets its layers' tints.
    void SetReplay(const TWaveReplay* Replay, int Limit = 0) {
        FReplay = Replay;
        FPlayer = nullptr;
        FLimit = Limit;
    }
    // Another search than the wave, in the same tints: its cost (grenades, or the plain search's
    // distance) in place of the wave.
    void SetPlayer(const TSearchPlayer* Player, int Limit, TCellPos Start) {
        FReplay = nullptr;
        FPlayer = Player;
        FLimit = Limit;
        FStart = Start;
    }
    // A cell framed because the user points at it outside the grid; (-1, -1) for none.
    void SetPointed(TCellPos Cell) { FPointed = Cell; }
    TCellPos Pointed() const { return FPointed; }
    void PaintCell(QPainter& P, const QRect& Rect, int ACol, int ARow, const QFont& Font,
                   const QString& Text) const override;
    QString CellWords(int ACol, int ARow) const override;
    // Wave numbers are written into cells at least this large.
    static constexpr int NumbersFrom = 16;
    // The side of the corner mark (a triangle in the lower right) of a queued cell, at least 3
    // pixels at every zoom.
    static int QueueMarkSize(int CellSize) { return std::max(3, CellSize / 4); }

private:
    void PaintPlayerCell(QPainter& P, const QRect& Rect, TCellPos Pos, const QFont& Font,
                         const QString& Text) const;

    const TWaveReplay* FReplay = nullptr;
    const TSearchPlayer* FPlayer = nullptr;
    TCellPos FStart; // where another search's way begins, painted with it once found
    int FLimit = 0;
    TCellPos FPointed;
};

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
    // The grenade limit of the run being played: its deepest possible layer. 0 when stopped.
    std::int32_t Limit() const { return FLimit; }
    // "Слой 2 · шаг 7 из 30 · клеток достигнуто: 9 · гранат потрачено: 1", empty when stopped;
    // layers are counted from 1, as the panel «Алгоритм» counts them.
    QString StatusText() const;

signals:
    void Changed();
    // The run was played past its last step; the playback has already stopped.
    void Ended();

private:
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
};
