// One random-maze maker for the file tests and the file benchmark: the solver's random maze as
// a file holds it.
#pragma once

#include "MazeFile.h"
#include "RandomMaze.h"

#include <cstdint>
#include <random>

// 1 <= N. Walls with probability one half, the start and finish on free cells, limit K given.
[[nodiscard]] inline TMazeData RandomMazeData(std::int32_t N, std::uint32_t Seed,
                                              std::int32_t Grenades = 10) {
    std::mt19937 Random(Seed);
    TRandomMaze Made = MakeRandomMaze(N, Random);
    TMazeData Maze;
    Maze.Rows = N;
    Maze.Cols = N;
    Maze.Cells = std::move(Made.Map);
    Maze.Start = Made.Start;
    Maze.Finish = Made.Finish;
    Maze.Grenades = Grenades;
    return Maze;
}
