// A 0-1 breadth-first search: free cells to the front of the deque, walls to its back.
#include "ZeroOneBfs.h"

#include <algorithm>
#include <deque>
#include <limits>

TSearchFigures SearchZeroOneBfs(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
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
    std::deque<std::int32_t> Queue{Maze.From};
    Cost[At(Maze.From)] = 0;
    Figures.PeakQueue = 1;
    while (!Queue.empty()) {
        const std::int32_t Cell = Queue.front();
        Queue.pop_front();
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
            if (Through > Limit || Through >= Cost[At(Next)]) {
                continue;
            }
            Cost[At(Next)] = Through;
            Parent[At(Next)] = Cell;
            if (Kind == 0) {
                Queue.push_front(Next);
            } else {
                Queue.push_back(Next);
            }
            Figures.PeakQueue =
                std::max(Figures.PeakQueue, static_cast<std::int64_t>(Queue.size()));
        }
    }
    TraceWay(Maze, Parent, Figures);
    return Figures;
}
