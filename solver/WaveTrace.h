// One real run of the search recorded event by event, and its replay step by step: the layered
// wave as a student watches it, exact forwards and backwards.
#pragma once

#include "CellPos.h"
#include "SearchObserver.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The events of one run in order; Seeds of a layer event are Seeds[SeedsBegin, SeedsEnd).
class TWaveTrace final : public TSearchObserver {
public:
    enum class TKind : std::uint8_t { Layer, Taken, Marked, Finish, Hopeless, Way };
    struct TEvent {
        TKind Kind;
        bool Wall;          // Marked: a wall touched; Way: a blown wall
        TCellPos Cell;      // Taken, Marked, Way
        std::int32_t Wave;  // Marked
        std::int32_t Value; // Marked: Spent; Layer, Finish, Hopeless: grenades spent
        std::uint32_t SeedsBegin;
        std::uint32_t SeedsEnd;
    };

    void LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds) override;
    void CellTaken(TCellPos Cell) override;
    void CellMarked(TCellPos Cell, bool IsWall, std::int32_t Wave, std::int32_t Spent) override;
    void FinishReached(std::int32_t Grenades) override;
    void LimitRunOut(std::int32_t Grenades) override;
    void WayPainted(TCellPos Cell, bool Blown) override;

    const std::vector<TEvent>& Events() const { return FEvents; }
    const std::vector<TCellPos>& Seeds() const { return FSeeds; }
    // The bytes the recording holds on the heap.
    std::size_t MemoryBytes() const;

private:
    std::vector<TEvent> FEvents;
    std::vector<TCellPos> FSeeds;
};

// The look of one cell at a moment of the replay. Wave > 0: reached, in layer Spent; Wave < 0:
// a wall touched and waiting for the next layer; 0: not reached yet.
struct TReplayCell {
    std::int32_t Wave = 0;
    std::int32_t Spent = -1;
    bool Wall = false; // a wall of the maze (touched, or blown and reached)

    friend bool operator==(const TReplayCell&, const TReplayCell&) = default;
};

// Step k of a replay is the moment after k cells were taken from the wave queue, with all they
// marked (and, after the last of a layer, the next layer's start). Step 0 shows the start alone;
// the last step holds the end of the run.
class TWaveReplay {
public:
    // Trace must outlive the replay; N is the maze's side.
    TWaveReplay(const TWaveTrace& Trace, std::int32_t N);

    std::int32_t Steps() const { return static_cast<std::int32_t>(FTaken.size()); }
    std::int32_t Step() const { return FStep; }
    // Moves to step K (brought within 0 to Steps()); returns the cells whose look changed.
    std::vector<TCellPos> GoTo(std::int32_t K);
    // The first step after this one whose layer is a later one, or the last step.
    std::int32_t NextLayerStep() const;

    const TReplayCell& Cell(TCellPos P) const { return FCells[Index(P)]; }
    std::int32_t Layer() const { return FLayer; }
    const std::vector<TCellPos>& LayerSeeds() const { return FLayerSeeds; }
    // Whether P is one of LayerSeeds(), at the cost of one look-up: painting asks for every cell.
    bool IsLayerSeed(TCellPos P) const { return FIsSeed[Index(P)] != 0; }
    // The cell whose neighbours the last step looked at; (-1, -1) at step 0.
    TCellPos Current() const { return FCurrent; }
    // Free cells and blown walls reached so far.
    std::int32_t Reached() const { return FReached; }
    bool Found() const { return FFound; }
    bool Hopeless() const { return FHopeless; }
    std::int32_t Side() const { return FSide; }

private:
    std::size_t Index(TCellPos P) const { return At(P.Row) * At(FSide) + At(P.Col); }
    // The events of step K end here.
    std::size_t Boundary(std::int32_t K) const;
    void Reset();
    void Apply(const TWaveTrace::TEvent& Event);

    const TWaveTrace& FTrace;
    std::int32_t FSide;
    std::vector<std::size_t> FTaken; // where each Taken event stands
    std::vector<TReplayCell> FCells;
    std::vector<TCellPos> FLayerSeeds;
    std::vector<std::uint8_t> FIsSeed; // a cell a flag, set for FLayerSeeds
    std::size_t FApplied = 0;          // events applied
    std::int32_t FStep = 0;
    std::int32_t FLayer = -1;
    TCellPos FCurrent;
    std::int32_t FReached = 0;
    bool FFound = false;
    bool FHopeless = false;
};
