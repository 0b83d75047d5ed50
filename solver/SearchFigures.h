// What each search of the compare table reports, and the flat bordered maze the others run on.
#pragma once

#include "CellPos.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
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
};

// Empty when the input breaks what FindExit needs (Map at least N x N, N >= 1, Start and
// Finish two different cells of the maze, maze coordinates): then a search finds nothing.
[[nodiscard]] std::optional<TFlatMaze> FlattenMaze(const TMatr& Map, std::int32_t N, TCellPos Start,
                                                   TCellPos Finish);

// Parent[i] is the index the search came to i from (-1 for none). Follows it from the finish to
// the start and fills in Found, Length and Grenades (the walls on that way).
void TraceWay(const TFlatMaze& Maze, const std::vector<std::int32_t>& Parent,
              TSearchFigures& Figures);

// The fewest walls from Start to Finish within Limit, a wall costing 1 and a free cell 0, with
// cells handed out by Frontier cheapest first: Push(Cell, Grenades, Kind) with Kind 0 or 1, Pop()
// the next cell, Empty(), Size() the entries waiting. A cell is settled, and counted in Examined,
// the first time it leaves; an entry overtaken by a cheaper one is skipped. Stops when the
// finish leaves. The 0-1 search and Dijkstra differ only in their frontier.
template <typename TFrontier>
[[nodiscard]] TSearchFigures SearchFewestWalls(const TMatr& Map, std::int32_t N, TCellPos Start,
                                               TCellPos Finish, std::int32_t Limit,
                                               TFrontier Frontier) {
    TSearchFigures Figures;
    const std::optional<TFlatMaze> Flat = FlattenMaze(Map, N, Start, Finish);
    if (!Flat) {
        return Figures;
    }
    const TFlatMaze& Maze = *Flat;
    std::vector<std::int32_t> Cost(Maze.Kind.size(), std::numeric_limits<std::int32_t>::max());
    std::vector<std::int32_t> Parent(Maze.Kind.size(), -1);
    std::vector<bool> Settled(Maze.Kind.size(), false);
    Frontier.Push(Maze.From, 0, 0);
    Cost[At(Maze.From)] = 0;
    Figures.PeakQueue = 1;
    while (!Frontier.Empty()) {
        const std::int32_t Cell = Frontier.Pop();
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
            Frontier.Push(Next, Through, Kind);
            Figures.PeakQueue =
                std::max(Figures.PeakQueue, static_cast<std::int64_t>(Frontier.Size()));
        }
    }
    TraceWay(Maze, Parent, Figures);
    return Figures;
}
