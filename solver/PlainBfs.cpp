// A first-in, first-out search over free cells only.
#include "PlainBfs.h"

#include <algorithm>
#include <queue>

// Searches breadth-first from start to finish through cells of kind 0, so walls and the border
// both stop it. Cells are marked as they join the queue, and their parents form the chain that
// TraceWay turns into the reported way. The loop ends once the finish is marked or the queue runs
// dry. An observer, if given, hears of each cell taken and each neighbour looked at; input that
// FlattenMaze rejects returns empty figures before any such call.
TSearchFigures SearchPlainBfs(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                              TFrontierObserver* Observer) {
    TSearchFigures Figures;
    const std::optional<TFlatMaze> Flat = FlattenMaze(Map, N, Start, Finish);
    if (!Flat) {
        return Figures;
    }
    const TFlatMaze& Maze = *Flat;
    std::vector<std::int32_t> Parent(Maze.Kind.size(), -1);
    std::vector<bool> Marked(Maze.Kind.size(), false);
    // Distances only for a watcher: the search itself needs none.
    std::vector<std::int32_t> Distance(Observer != nullptr ? Maze.Kind.size() : 0, -1);
    std::queue<std::int32_t> Queue;
    Queue.push(Maze.From);
    Marked[At(Maze.From)] = true;
    Figures.PeakQueue = 1;
    if (Observer != nullptr) {
        Distance[At(Maze.From)] = 0;
        Observer->SearchStarted(Start, Finish, 0);
    }
    // The finish counts as reached when marked, not when taken, so it is never in Examined: a
    // finish beside the start gives Examined 1.
    while (!Queue.empty() && !Marked[At(Maze.To)]) {
        const std::int32_t Cell = Queue.front();
        Queue.pop();
        ++Figures.Examined;
        if (Observer != nullptr) {
            Observer->CellTaken(Maze.Pos(Cell), Distance[At(Cell)]);
        }
        for (std::size_t D = 0; D < Maze.Steps.size(); ++D) {
            // No bounds check is needed, because the border is never queued. With N = 3 a row has
            // 5 cells, and going up from index 6 lands on border index 1.
            const std::int32_t Next = Cell + Maze.Steps[D];
            const std::int8_t Kind = Maze.Kind[At(Next)];
            if (Marked[At(Next)] || Kind != 0) {
                if (Observer != nullptr) {
                    // Walls are never marked, so an inner cell that is not marked here must be a
                    // wall.
                    const TProbe Outcome = Kind < 0           ? TProbe::Outside
                                           : Marked[At(Next)] ? TProbe::Marked
                                                              : TProbe::Wall;
                    Observer->NeighbourLooked(Maze.Pos(Next), static_cast<std::int32_t>(D) + 1,
                                              Outcome, Kind < 0 ? -1 : Distance[At(Cell)] + 1,
                                              Kind < 0 ? -1 : Distance[At(Next)], TPlace::None);
                }
                continue;
            }
            Marked[At(Next)] = true;
            Parent[At(Next)] = Cell;
            Queue.push(Next);
            if (Observer != nullptr) {
                Distance[At(Next)] = Distance[At(Cell)] + 1;
                Observer->NeighbourLooked(Maze.Pos(Next), static_cast<std::int32_t>(D) + 1,
                                          TProbe::Joined, Distance[At(Next)], -1, TPlace::Back);
            }
            Figures.PeakQueue =
                std::max(Figures.PeakQueue, static_cast<std::int64_t>(Queue.size()));
        }
    }
    if (Observer != nullptr) {
        if (Marked[At(Maze.To)]) {
            Observer->FinishReached(Distance[At(Maze.To)]);
        } else {
            Observer->NoWayFound();
        }
    }
    TraceWay(Maze, Parent, Figures, Observer);
    return Figures;
}
