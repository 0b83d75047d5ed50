// A 0-1 breadth-first search: free cells to the front of the deque, walls to its back.
#include "ZeroOneBfs.h"

#include <deque>
#include <utility>

namespace {

// Gives SearchFewestWalls its queue: Pop takes from the end where Push puts kind 0, so such
// entries leave before those already waiting.
class TDequeFrontier {
public:
    using TEntry = std::pair<std::int32_t, std::int32_t>; // cell, grenades
    void Push(std::int32_t Cell, std::int32_t Grenades, std::int8_t Kind) {
        if (Kind == 0) {
            FQueue.emplace_front(Cell, Grenades);
        } else {
            FQueue.emplace_back(Cell, Grenades);
        }
    }
    // The entry is copied before pop_front destroys it; the deque must not be empty, since front
    // would then be undefined.
    TEntry Pop() {
        const TEntry Entry = FQueue.front();
        FQueue.pop_front();
        return Entry;
    }
    // Must name the same end Push uses for this Kind.
    static TPlace PlaceOf(std::int8_t Kind) { return Kind == 0 ? TPlace::Front : TPlace::Back; }
    [[nodiscard]] bool Empty() const { return FQueue.empty(); }
    [[nodiscard]] std::size_t Size() const { return FQueue.size(); }

private:
    std::deque<TEntry> FQueue;
};

} // namespace

TSearchFigures SearchZeroOneBfs(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                                std::int32_t Limit, TFrontierObserver* Observer) {
    return SearchFewestWalls(Map, N, Start, Finish, Limit, TDequeFrontier{}, Observer);
}
