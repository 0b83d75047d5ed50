// A first-in, first-out search over free cells only.
#include "PlainBfs.h"

#include <algorithm>
#include <queue>

TSearchFigures SearchPlainBfs(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish) {
    TSearchFigures Figures;
    const std::optional<TFlatMaze> Flat = FlattenMaze(Map, N, Start, Finish);
    if (!Flat) {
        return Figures;
    }
    const TFlatMaze& Maze = *Flat;
    std::vector<std::int32_t> Parent(Maze.Kind.size(), -1);
    std::vector<bool> Marked(Maze.Kind.size(), false);
    std::queue<std::int32_t> Queue;
    Queue.push(Maze.From);
    Marked[At(Maze.From)] = true;
    Figures.PeakQueue = 1;
    while (!Queue.empty() && !Marked[At(Maze.To)]) {
        const std::int32_t Cell = Queue.front();
        Queue.pop();
        ++Figures.Examined;
        for (const std::int32_t Step : Maze.Steps) {
            const std::int32_t Next = Cell + Step;
            if (Marked[At(Next)] || Maze.Kind[At(Next)] != 0) {
                continue;
            }
            Marked[At(Next)] = true;
            Parent[At(Next)] = Cell;
            Queue.push(Next);
            Figures.PeakQueue =
                std::max(Figures.PeakQueue, static_cast<std::int64_t>(Queue.size()));
        }
    }
    TraceWay(Maze, Parent, Figures);
    return Figures;
}
