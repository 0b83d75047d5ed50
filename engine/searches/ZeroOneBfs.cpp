// A 0-1 breadth-first search: free cells to the front of the deque, walls to its back.
#include "ZeroOneBfs.h"

#include <deque>

namespace {

// Keeps waiting cells in order of cost with no comparisons, as long as each cell pushed costs the
// same as the one last taken or one more.
class TDequeFrontier {
public:
    // The cost goes unread: after a cell of cost 2, a free neighbour (2) goes ahead of everything
    // waiting, a wall (3) behind.
    void Push(std::int32_t Cell, std::int32_t, std::int8_t Kind) {
        if (Kind == 0) {
            FQueue.push_front(Cell);
        } else {
            FQueue.push_back(Cell);
        }
    }
    // Needs a non-empty deque.
    std::int32_t Pop() {
        const std::int32_t Cell = FQueue.front();
        FQueue.pop_front();
        return Cell;
    }
    // Must name the same end Push uses for Kind.
    static TPlace PlaceOf(std::int8_t Kind) { return Kind == 0 ? TPlace::Front : TPlace::Back; }
    [[nodiscard]] bool Empty() const { return FQueue.empty(); }
    [[nodiscard]] std::size_t Size() const { return FQueue.size(); }

private:
    std::deque<std::int32_t> FQueue;
};

} // namespace

TSearchFigures SearchZeroOneBfs(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                                std::int32_t Limit, TFrontierObserver* Observer) {
    return SearchFewestWalls(Map, N, Start, Finish, Limit, TDequeFrontier{}, Observer);
}
