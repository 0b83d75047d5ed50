// The three compared searches (0-1 BFS, Dijkstra, plain BFS) recorded event by event, and their
// replay step by step, exact forwards and backwards, in one shape for all three.
#pragma once

#include "CellPos.h"
#include "Compare.h"
#include "FrontierObserver.h"
#include "WaveTrace.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <utility>
#include <vector>

// The events of one run in order.
class TFrontierTrace final : public TFrontierObserver {
public:
    enum class TKind : std::uint8_t { Start, Taken, Skipped, Look, Finish, NoWay, Way };
    // Twenty bytes: a large maze's run holds millions.
    struct TEvent {
        TKind Kind;
        TProbe Probe;          // Look
        TPlace Place;          // Look
        std::int8_t Direction; // Look: 1 to 4, left, right, up, down
        TCellPos Cell;         // all but Finish and NoWay (Start: the start)
        // Taken, Finish: the cost; Look: the cost through the taken cell; Way: 1 for a blown
        // wall, else 0.
        std::int32_t Value;
        std::int32_t Known; // Look: the cost before the look, -1 for none

        [[nodiscard]] bool Blown() const { return Kind == TKind::Way && Value != 0; }
    };

    explicit TFrontierTrace(TSearchKind Search) : FSearch(Search) {}

    void SearchStarted(TCellPos Start, TCellPos Finish, std::int32_t Limit) override;
    void CellTaken(TCellPos Cell, std::int32_t Cost) override;
    void EntrySkipped(TCellPos Cell) override;
    void NeighbourLooked(TCellPos Cell, std::int32_t Direction, TProbe Outcome, std::int32_t Cost,
                         std::int32_t Known, TPlace Place) override;
    void FinishReached(std::int32_t Cost) override;
    void NoWayFound() override;
    void WayPainted(TCellPos Cell, bool Blown) override;

    TSearchKind Search() const { return FSearch; }
    const std::vector<TEvent>& Events() const { return FEvents; }
    // The run's points (maze coordinates) and limit; (-1, -1) and 0 before it starts.
    TCellPos Start() const { return FStart; }
    TCellPos Finish() const { return FFinish; }
    std::int32_t Limit() const { return FLimit; }
    std::size_t MemoryBytes() const { return FEvents.capacity() * sizeof(TEvent); }

private:
    TSearchKind FSearch;
    std::vector<TEvent> FEvents;
    TCellPos FStart;
    TCellPos FFinish;
    std::int32_t FLimit = 0;
};

// Runs Search (not the layered wave, which FindExit traces) on the maze, recording it. The
// rules and the answer are those of SearchZeroOneBfs, SearchWallDijkstra, SearchPlainBfs.
[[nodiscard]] TFrontierTrace TraceFrontierSearch(TSearchKind Search, const TMatr& Map,
                                                 std::int32_t N, TCellPos Start, TCellPos Finish,
                                                 std::int32_t Limit);

// One entry waiting in the queue: its cell and the cost it was put in with.
struct TFrontierEntry {
    TCellPos Cell;
    std::int32_t Key = 0;

    friend bool operator==(const TFrontierEntry&, const TFrontierEntry&) = default;
};

// The look of one cell at a moment of the replay.
struct TFrontierCell {
    std::int32_t Cost = -1;  // the lowest cost found so far; -1 while not reached
    std::int32_t Queued = 0; // its entries waiting (the 0-1 deque may hold a cell twice)
    bool Taken = false;      // taken for good
    bool Way = false;        // painted as part of the way
    bool Blown = false;      // on the way and a wall: blown

    friend bool operator==(const TFrontierCell&, const TFrontierCell&) = default;
};

// Step 0 shows the start alone in the queue; step k the moment after the k-th step's events;
// the last step (Steps()) the end of the run. A step is a taking with its looks (ByCell), or the
// taking and each look apart (ByLook); a dropped entry, the finish, the end with no way and each
// cell of the way are steps too. Moving either way applies or undoes only the events between.
class TFrontierReplay {
public:
    // Trace must outlive the replay; N is the maze's side.
    TFrontierReplay(const TFrontierTrace& Trace, std::int32_t N,
                    TStepKind Kind = TStepKind::ByCell);

    std::int32_t Steps() const { return static_cast<std::int32_t>(FStarts.size()); }
    std::int32_t Step() const { return FStep; }
    // Moves to step K (brought within 0 to Steps()); returns the cells whose look changed,
    // sorted by row, then column.
    std::vector<TCellPos> GoTo(std::int32_t K);
    TStepKind StepKind() const { return FKind; }
    // Changes how finely the replay moves, staying on the moment shown or going on to the end of
    // the step of the new kind that holds it. Returns the cells whose look changed.
    std::vector<TCellPos> SetStepKind(TStepKind Kind);

    // P in maze coordinates, inside the maze.
    const TFrontierCell& Cell(TCellPos P) const { return FCells[Index(P)]; }
    // The queue front first: the deque, the heap as the order it hands its entries out in (cost,
    // then row by row), the plain queue. At most Most entries.
    std::vector<TFrontierEntry> Queue(std::size_t Most = static_cast<std::size_t>(-1)) const;
    std::size_t QueueSize() const;
    // The cell taken (while its neighbours are looked at), the dropped entry's, the finish once
    // reached, the cell of the way just painted; (-1, -1) at step 0 and at the end with no way.
    TCellPos Current() const;
    // The neighbour a look step looked at (it may lie one beyond the maze); (-1, -1) otherwise.
    TCellPos Looked() const;
    // Cells taken for good so far (the compare table's cells examined).
    std::int64_t TakenCount() const { return FTaken; }
    bool Found() const { return FFound; }
    bool NoWay() const { return FNoWay; }
    // At the end: the way from the start to the finish and the walls blown on it; empty and 0
    // before the way is whole.
    std::vector<TCellPos> Way() const;
    std::int32_t Grenades() const;
    std::int32_t Side() const { return FSide; }

    const TFrontierTrace& Trace() const { return FTrace; }
    // The events of the step shown are Trace().Events()[StepBegin(), StepEnd()).
    std::size_t StepBegin() const { return FStep == 0 ? 0 : Boundary(FStep - 1); }
    std::size_t StepEnd() const { return Boundary(FStep); }

private:
    using THeapKey = std::pair<std::int32_t, std::int64_t>; // cost, then row by row
    std::size_t Index(TCellPos P) const { return At(P.Row) * At(FSide) + At(P.Col); }
    THeapKey HeapKey(TFrontierEntry E) const {
        return {E.Key, static_cast<std::int64_t>(E.Cell.Row) * FSide + E.Cell.Col};
    }
    std::size_t Boundary(std::int32_t K) const;
    void FindStarts();
    std::vector<TCellPos> Move(std::int32_t K, TCellPos OldLooked, TCellPos OldCurrent);
    void PushEntry(TFrontierEntry E, TPlace Place);
    void PopFront();
    void UnpushEntry(TFrontierEntry E, TPlace Place);
    void UnpopFront(TFrontierEntry E);
    void Apply(const TFrontierTrace::TEvent& Event);
    void Undo(const TFrontierTrace::TEvent& Event);

    const TFrontierTrace& FTrace;
    std::int32_t FSide;
    TStepKind FKind;
    bool FHeap;
    std::vector<std::size_t> FStarts; // where each step after step 0 begins
    std::vector<TFrontierCell> FCells;
    std::deque<TFrontierEntry> FDeque; // the 0-1 deque, the plain queue
    // The entries dropped so far, the last on top: a dropped entry's key is no part of its event
    // (the search does not keep it), and undoing goes back in the order applying went.
    std::vector<TFrontierEntry> FDropped;
    std::set<THeapKey> FHeapEntries; // Dijkstra's heap, in the order it hands entries out
    std::size_t FApplied = 0;
    std::int32_t FStep = 0;
    std::int64_t FTaken = 0;
    std::size_t FWayCells = 0;
    bool FFound = false;
    bool FNoWay = false;
};
