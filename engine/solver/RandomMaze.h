// A random maze of walls and free cells with a start and a finish, from a generator passed in.
#pragma once

#include "CellPos.h"
#include "ULabirint.h"

#include <random>

struct TRandomMaze {
    TMatr Map;       // N x N, each cell a wall with probability one half
    TCellPos Start;  // always placed, on a free cell
    TCellPos Finish; // on another free cell; (-1, -1) when N is 1 and there is no other cell
};

// 1 <= N. Draws the cells row by row, then the start's row and column, then the finish's until
// it differs from the start; both end up free whatever was drawn there.
[[nodiscard]] TRandomMaze MakeRandomMaze(std::int32_t N, std::mt19937& Random);
