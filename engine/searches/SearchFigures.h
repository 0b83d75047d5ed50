// What each search of the compare table reports, and the flat bordered maze the others run on.
#pragma once

#include "CellPos.h"
#include "FrontierObserver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

struct TSearchFigures {
    bool Found = false;
    std::int32_t Grenades = 0;  // walls blown on the way found; 0 when none is found
    std::int32_t Length = 0;    // cells on that way, start and finish included; 0 when none
    std::int64_t Examined = 0;  // cells taken from the queue to look at their neighbours
    std::int64_t PeakQueue = 0; // most entries waiting in the queue at once

    friend bool operator==(const TSearchFigures&, const TSearchFigures&) = default;
};

// The maze framed by a border in one array, row after row, (N + 2) cells a row. Kind: 0 free,
// 1 wall, -1 the border and any other value of the maze (a cell no search enters).
struct TFlatMaze {
    std::int32_t Width = 0;
    std::vector<std::int8_t> Kind;
    std::int32_t From = 0; // the start's index
    std::int32_t To = 0;   // the finish's index
    // Index steps to the neighbours left, right, up, down: the wave's order.
    std::array<std::int32_t, 4> Steps{};

    // Index is a cell of the maze (not of its border); its maze coordinates.
    [[nodiscard]] TCellPos Pos(std::int32_t Index) const {
        return {Index / Width - 1, Index % Width - 1};
    }
};

// Empty when the input breaks what FindExit needs (Map at least N x N, N >= 1, Start and
// Finish two different cells of the maze, maze coordinates): then a search finds nothing.
[[nodiscard]] std::optional<TFlatMaze> FlattenMaze(const TMatr& Map, std::int32_t N, TCellPos Start,
                                                   TCellPos Finish);

// Parent[i] is the index the search came to i from (-1 for none). Follows it from the finish to
// the start and fills in Found, Length and Grenades (the walls on that way), telling Observer
// (when given) each cell of the way, the finish first.
void TraceWay(const TFlatMaze& Maze, const std::vector<std::int32_t>& Parent,
              TSearchFigures& Figures, TFrontierObserver* Observer = nullptr);

// The end of a run: tells Observer (when given) the finish Reached at Cost, or that there is no
// way, then follows the way back as TraceWay does.
void EndRun(const TFlatMaze& Maze, const std::vector<std::int32_t>& Parent, bool Reached,
            std::int32_t Cost, TSearchFigures& Figures, TFrontierObserver* Observer);

// The search of SearchFewestWalls, built twice: watched, telling Observer every move, and not,
// so a run nobody watches pays nothing for the watcher.
template <bool Watched, typename TFrontier>
[[nodiscard]] TSearchFigures FewestWallsRun(const TFlatMaze& Maze, TCellPos Start, TCellPos Finish,
                                            std::int32_t Limit, TFrontier& Frontier,
                                            TFrontierObserver* Observer) {
    TSearchFigures Figures;
    constexpr std::int32_t None = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> Cost(Maze.Kind.size(), None);
    std::vector<std::int32_t> Parent(Maze.Kind.size(), -1);
    std::vector<bool> Settled(Maze.Kind.size(), false);
    Frontier.Push(Maze.From, 0, 0);
    Cost[At(Maze.From)] = 0;
    Figures.PeakQueue = 1;
    if constexpr (Watched) {
        Observer->SearchStarted(Start, Finish, Limit);
    }
    while (!Frontier.Empty()) {
        const std::int32_t Cell = Frontier.Pop();
        if (Settled[At(Cell)]) {
            if constexpr (Watched) {
                Observer->EntrySkipped(Maze.Pos(Cell));
            }
            continue;
        }
        Settled[At(Cell)] = true;
        ++Figures.Examined;
        if constexpr (Watched) {
            Observer->CellTaken(Maze.Pos(Cell), Cost[At(Cell)]);
        }
        if (Cell == Maze.To) {
            break;
        }
        for (std::size_t D = 0; D < Maze.Steps.size(); ++D) {
            const std::int32_t Next = Cell + Maze.Steps[D];
            const std::int8_t Kind = Maze.Kind[At(Next)];
            const std::int32_t Through = Kind < 0 ? -1 : Cost[At(Cell)] + Kind;
            const TProbe Outcome = Kind < 0                    ? TProbe::Outside
                                   : Through > Limit           ? TProbe::OverLimit
                                   : Through >= Cost[At(Next)] ? TProbe::NotCheaper
                                                               : TProbe::Joined;
            if constexpr (Watched) {
                const std::int32_t Known = Kind < 0 || Cost[At(Next)] == None ? -1 : Cost[At(Next)];
                const bool Done = Outcome == TProbe::NotCheaper && Settled[At(Next)];
                Observer->NeighbourLooked(Maze.Pos(Next), static_cast<std::int32_t>(D) + 1,
                                          Done ? TProbe::Settled : Outcome, Through, Known,
                                          Outcome == TProbe::Joined ? TFrontier::PlaceOf(Kind)
                                                                    : TPlace::None);
            }
            if (Outcome != TProbe::Joined) {
                continue;
            }
            Cost[At(Next)] = Through;
            Parent[At(Next)] = Cell;
            Frontier.Push(Next, Through, Kind);
            Figures.PeakQueue =
                std::max(Figures.PeakQueue, static_cast<std::int64_t>(Frontier.Size()));
        }
    }
    EndRun(Maze, Parent, Settled[At(Maze.To)], Cost[At(Maze.To)], Figures, Observer);
    return Figures;
}

// The fewest walls from Start to Finish within Limit, a wall costing 1 and a free cell 0, with
// cells handed out by Frontier cheapest first: Push(Cell, Grenades, Kind) with Kind 0 or 1, Pop()
// the next cell, Empty(), Size() the entries waiting, PlaceOf(Kind) where Push puts it. A cell is
// settled, and counted in Examined, the first time it leaves; an entry overtaken by a cheaper one
// is skipped. Stops when the finish leaves. The 0-1 search and Dijkstra differ only in their
// frontier. Observer, when given, hears every move.
template <typename TFrontier>
[[nodiscard]] TSearchFigures
SearchFewestWalls(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                  std::int32_t Limit, TFrontier Frontier, TFrontierObserver* Observer = nullptr) {
    const std::optional<TFlatMaze> Flat = FlattenMaze(Map, N, Start, Finish);
    if (!Flat) {
        return {};
    }
    return Observer != nullptr
               ? FewestWallsRun<true>(*Flat, Start, Finish, Limit, Frontier, Observer)
               : FewestWallsRun<false>(*Flat, Start, Finish, Limit, Frontier, Observer);
}
