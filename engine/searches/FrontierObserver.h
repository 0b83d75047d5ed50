// What the three compared searches (0-1 BFS, Dijkstra, plain BFS) can tell a watcher, event by
// event, as they run.
#pragma once

#include "CellPos.h"

#include <cstdint>

// What became of one neighbour the taken cell looked at.
enum class TProbe : std::uint8_t {
    Joined,     // it gets a cost and an entry in the queue
    Outside,    // beyond the maze's edge, or not a cell the search enters
    Wall,       // the plain search: a wall, never entered
    Marked,     // the plain search: marked already
    Settled,    // already taken for good: its cost is final
    NotCheaper, // the cost through the taken cell is no lower than the one it has
    OverLimit   // the cost through the taken cell needs more grenades than the limit
};

// Where a joining cell's entry goes: the deque's front or back, the heap, the queue's back.
enum class TPlace : std::uint8_t { None, Front, Back, Heap };

// Every call comes in the order the search does it; cells in maze coordinates (0-based). A cost
// is the grenades spent to reach a cell (the 0-1 search, Dijkstra) or its distance in steps from
// the start (the plain search). The default of every call does nothing.
class TFrontierObserver {
public:
    virtual ~TFrontierObserver() = default;
    // Before anything else; the start has cost 0 and is the one entry in the queue.
    virtual void SearchStarted(TCellPos Start, TCellPos Finish, std::int32_t Limit);
    // The front entry leaves the queue and its cell is taken for good with Cost.
    virtual void CellTaken(TCellPos Cell, std::int32_t Cost);
    // The front entry leaves the queue, but its cell was taken before: the entry is dropped.
    virtual void EntrySkipped(TCellPos Cell);
    // The taken cell looks at its neighbour in Direction (1 to 4: left, right, up, down); Cell
    // may lie one beyond the maze. Cost: what the neighbour gets, or would get, through the taken
    // cell; Known: the cost it had before (-1 for none). Place is None unless it Joined.
    virtual void NeighbourLooked(TCellPos Cell, std::int32_t Direction, TProbe Outcome,
                                 std::int32_t Cost, std::int32_t Known, TPlace Place);
    // Cost: the finish's (grenades; the plain search: its distance).
    virtual void FinishReached(std::int32_t Cost);
    virtual void NoWayFound();
    // One cell of the way, the finish first and the start last; Blown for a wall on it.
    virtual void WayPainted(TCellPos Cell, bool Blown);
};
