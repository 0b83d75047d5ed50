// What each search of the compare table reports, and the flat bordered maze the others run on.
#pragma once

#include "CellPos.h"

#include <array>
#include <cstdint>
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
