// What the layered wave search can tell a watcher, event by event, as it runs.
#pragma once

#include "CellPos.h"

#include <cstdint>
#include <vector>

template <class T> class TRowBlock;
struct TWaveCell;
using TMatrMap = TRowBlock<TWaveCell>;

// What became of one neighbour the wave looked at.
enum class TLook : std::uint8_t {
    Wave,   // free and unmarked: marked, and it joins the wave queue
    Wall,   // a wall, unmarked: marked, and it joins the wall queue
    Marked, // already marked: passed over
    Outside // beyond the maze's edge (or not a cell the search enters): passed over
};

// Every call comes in the order the search does it; cells are in maze coordinates (0-based).
// Wave and Spent are the mark the cell gets (for a wall touched, Wave is its future wave number
// negated). The default of every call does nothing.
class TSearchObserver {
public:
    virtual ~TSearchObserver() = default;
    // False for a watcher of the outcome alone (SearchStarted, FinishReached, LimitRunOut,
    // WayPainted, SearchEnded): the steps (LayerStarted, CellTaken, NeighbourLooked, CellMarked)
    // are then not told, and the search runs at the speed of one nobody watches.
    [[nodiscard]] virtual bool WatchesSteps() const { return true; }
    // Before anything else: the two points and the grenade limit of this run.
    virtual void SearchStarted(TCellPos Start, TCellPos Finish, std::int32_t Limit);
    // A layer begins: Grenades spent so far, and its seeds in the order the wave takes them
    // (layer 0: the start alone; later layers: the walls touched, now blown).
    virtual void LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds);
    // A cell leaves the wave queue to look at its four neighbours.
    virtual void CellTaken(TCellPos Cell);
    // The taken cell looks at its neighbour in Direction (1 to 4: left, right, up, down); Cell
    // may lie one beyond the maze. A look that marks the cell comes before its CellMarked.
    virtual void NeighbourLooked(TCellPos Cell, std::int32_t Direction, TLook Outcome);
    // A cell gets its mark: the start, a free cell joining the wave, or a wall touched.
    virtual void CellMarked(TCellPos Cell, bool IsWall, std::int32_t Wave, std::int32_t Spent);
    virtual void FinishReached(std::int32_t Grenades);
    virtual void LimitRunOut(std::int32_t Grenades);
    // One cell of the way as it is painted, the finish first; Blown for a wall on the way.
    virtual void WayPainted(TCellPos Cell, bool Blown);
    // The marks as the search leaves them, bordered (maze + 1), on either outcome.
    virtual void SearchEnded(const TMatrMap& Marks);
};
