// Dijkstra's search over the maze's cells with a binary heap; entering a wall costs one grenade.
#include "WallDijkstra.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

// Finds the way that blows the fewest walls, never spending more than Limit grenades. The heap
// hands out the cheapest entry, its cell is settled, and cheaper costs found for neighbours are
// pushed as new entries. Parent records the improving step for TraceWay.
TSearchFigures SearchWallDijkstra(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                                  std::int32_t Limit) {
    TSearchFigures Figures;
    const std::optional<TFlatMaze> Flat = FlattenMaze(Map, N, Start, Finish);
    if (!Flat) {
        return Figures;
    }
    const TFlatMaze& Maze = *Flat;
    std::vector<std::int32_t> Cost(Maze.Kind.size(), std::numeric_limits<std::int32_t>::max());
    std::vector<std::int32_t> Parent(Maze.Kind.size(), -1);
    std::vector<bool> Settled(Maze.Kind.size(), false);
    using TEntry = std::pair<std::int32_t, std::int32_t>; // grenades, cell
    // Pairs compare by grenades, then by cell index: {1, 40} leaves before {2, 7}, and {1, 12}
    // before {1, 40}.
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> Heap;
    Heap.push({0, Maze.From});
    Cost[At(Maze.From)] = 0;
    Figures.PeakQueue = 1;
    while (!Heap.empty()) {
        const std::int32_t Cell = Heap.top().second;
        Heap.pop();
        // An improved cell is pushed again rather than updated in the heap, so its older, dearer
        // entries surface later and are dropped uncounted.
        if (Settled[At(Cell)]) {
            continue;
        }
        Settled[At(Cell)] = true;
        ++Figures.Examined;
        if (Cell == Maze.To) {
            break;
        }
        for (const std::int32_t Step : Maze.Steps) {
            const std::int32_t Next = Cell + Step;
            const std::int8_t Kind = Maze.Kind[At(Next)];
            if (Kind < 0) {
                continue;
            }
            const std::int32_t Through = Cost[At(Cell)] + Kind;
            // An equal cost is refused too, so the first parent found at that cost stays.
            if (Through > Limit || Through >= Cost[At(Next)]) {
                continue;
            }
            Cost[At(Next)] = Through;
            Parent[At(Next)] = Cell;
            Heap.push({Through, Next});
            Figures.PeakQueue = std::max(Figures.PeakQueue, static_cast<std::int64_t>(Heap.size()));
        }
    }
    TraceWay(Maze, Parent, Figures);
    return Figures;
}
