// A first-in, first-out search over free cells only.
#include "PlainBfs.h"

#include <algorithm>
#include <queue>

namespace {

// Built twice, watched and not, so a run nobody watches pays nothing for the watcher.
template <bool Watched>
TSearchFigures PlainRun(const TFlatMaze& Maze, TCellPos Start, TCellPos Finish,
                        TFrontierObserver* Observer) {
    TSearchFigures Figures;
    // -1 means no cell led here. The start keeps -1 as well, which does no harm because the way
    // back stops on reaching it.
    std::vector<std::int32_t> Parent(Maze.Kind.size(), -1);
    std::vector<bool> Marked(Maze.Kind.size(), false);
    // Distances only for a watcher: the search itself needs none.
    std::vector<std::int32_t> Distance;
    if constexpr (Watched) {
        Distance.assign(Maze.Kind.size(), -1);
    }
    std::queue<std::int32_t> Queue;
    Queue.push(Maze.From);
    Marked[At(Maze.From)] = true;
    Figures.PeakQueue = 1;
    if constexpr (Watched) {
        Distance[At(Maze.From)] = 0;
        Observer->SearchStarted(Start, Finish, 0);
    }
    // The finish ends the run when it is marked, not when it is taken, so it is not counted in
    // Examined. The cell that marked it still has its remaining neighbours looked at first.
    while (!Queue.empty() && !Marked[At(Maze.To)]) {
        const std::int32_t Cell = Queue.front();
        Queue.pop();
        ++Figures.Examined;
        if constexpr (Watched) {
            Observer->CellTaken(Maze.Pos(Cell), Distance[At(Cell)]);
        }
        std::int32_t Direction = 0;
        for (const std::int32_t Step : Maze.Steps) {
            ++Direction;
            const std::int32_t Next = Cell + Step;
            // The border's kind is -1, so this one test also keeps the search inside the maze:
            // border cells never join the queue, and an index step from a maze cell stays within
            // the arrays.
            if (Marked[At(Next)] || Maze.Kind[At(Next)] != 0) {
                if constexpr (Watched) {
                    const std::int8_t Kind = Maze.Kind[At(Next)];
                    // The order of the tests matters: the start is marked whatever its kind, so a
                    // start that is a wall is reported as Marked, not as Wall.
                    const TProbe Outcome = Kind < 0           ? TProbe::Outside
                                           : Marked[At(Next)] ? TProbe::Marked
                                                              : TProbe::Wall;
                    Observer->NeighbourLooked(Maze.Pos(Next), Direction, Outcome,
                                              Kind < 0 ? -1 : Distance[At(Cell)] + 1,
                                              Kind < 0 ? -1 : Distance[At(Next)], TPlace::None);
                }
                continue;
            }
            // Marking on joining, not on taking, keeps a cell from being queued twice and fixes
            // its parent as the first cell to reach it.
            Marked[At(Next)] = true;
            Parent[At(Next)] = Cell;
            Queue.push(Next);
            if constexpr (Watched) {
                Distance[At(Next)] = Distance[At(Cell)] + 1;
                Observer->NeighbourLooked(Maze.Pos(Next), Direction, TProbe::Joined,
                                          Distance[At(Next)], -1, TPlace::Back);
            }
            // Only a push can raise the size, so measuring here catches the peak.
            Figures.PeakQueue =
                std::max(Figures.PeakQueue, static_cast<std::int64_t>(Queue.size()));
        }
    }
    // Distance is empty unless watched.
    EndRun(Maze, Parent, Marked[At(Maze.To)], Watched ? Distance[At(Maze.To)] : 0, Figures,
           Observer);
    return Figures;
}

} // namespace

TSearchFigures SearchPlainBfs(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                              TFrontierObserver* Observer) {
    const std::optional<TFlatMaze> Flat = FlattenMaze(Map, N, Start, Finish);
    // On refused input the observer hears nothing, not even SearchStarted.
    if (!Flat) {
        return {};
    }
    return Observer != nullptr ? PlainRun<true>(*Flat, Start, Finish, Observer)
                               : PlainRun<false>(*Flat, Start, Finish, Observer);
}
