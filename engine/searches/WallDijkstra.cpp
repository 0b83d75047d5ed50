// Dijkstra's search over the maze's cells with a binary heap; entering a wall costs one grenade.
#include "WallDijkstra.h"

#include <functional>
#include <queue>
#include <utility>

namespace {

// Ordered by grenades spent, ties by cell (row by row).
class THeapFrontier {
public:
    void Push(std::int32_t Cell, std::int32_t Grenades, std::int8_t) {
        FHeap.push({Grenades, Cell});
    }
    std::int32_t Pop() {
        const std::int32_t Cell = FHeap.top().second;
        FHeap.pop();
        return Cell;
    }
    static TPlace PlaceOf(std::int8_t) { return TPlace::Heap; }
    [[nodiscard]] bool Empty() const { return FHeap.empty(); }
    [[nodiscard]] std::size_t Size() const { return FHeap.size(); }

private:
    using TEntry = std::pair<std::int32_t, std::int32_t>; // grenades, cell
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> FHeap;
};

} // namespace

TSearchFigures SearchWallDijkstra(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                                  std::int32_t Limit, TFrontierObserver* Observer) {
    return SearchFewestWalls(Map, N, Start, Finish, Limit, THeapFrontier{}, Observer);
}
