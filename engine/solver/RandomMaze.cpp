// The random maze: one draw below 2 a cell, then two different points made free.
#include "RandomMaze.h"

TRandomMaze MakeRandomMaze(std::int32_t N, std::mt19937& Random) {
    auto Below = [&Random](std::int32_t Bound) {
        return std::uniform_int_distribution<std::int32_t>(0, Bound - 1)(Random);
    };
    TRandomMaze Maze;
    Maze.Map.assign(At(N), std::vector<std::int32_t>(At(N), 0));
    for (auto& Row : Maze.Map) {
        for (auto& Cell : Row) {
            Cell = Below(2);
        }
    }
    Maze.Start.Row = Below(N);
    Maze.Start.Col = Below(N);
    Maze.Map[At(Maze.Start.Row)][At(Maze.Start.Col)] = 0;
    // One cell has room for the start alone: no finish is placed.
    if (N > 1) {
        do {
            Maze.Finish.Row = Below(N);
            Maze.Finish.Col = Below(N);
        } while (Maze.Finish == Maze.Start);
        Maze.Map[At(Maze.Finish.Row)][At(Maze.Finish.Col)] = 0;
    }
    return Maze;
}
