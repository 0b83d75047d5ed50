// The seeded random mazes of the differential checks.
#include "RandomMazes.h"

#include <random>

// All draws come from one generator in a fixed order, walls first, so adding or moving a draw
// changes the maze a seed gives.
TMazeText RandomTestMaze(std::uint32_t Seed, std::int32_t N, double Density) {
    std::mt19937 Random(Seed);
    std::bernoulli_distribution Wall(Density);
    TMazeText Maze;
    Maze.N = N;
    Maze.Map.assign(At(N), std::vector<std::int32_t>(At(N)));
    for (auto& Row : Maze.Map) {
        for (auto& Cell : Row) {
            Cell = Wall(Random) ? 1 : 0;
        }
    }
    std::uniform_int_distribution<std::int32_t> Pick(0, N - 1);
    Maze.Start = {Pick(Random), Pick(Random)};
    Maze.Finish = Maze.Start;
    // Drawn again until the cells differ; with N = 1 that would never end.
    while (N > 1 && Maze.Finish == Maze.Start) {
        Maze.Finish = {Pick(Random), Pick(Random)};
    }
    // Freed last, since either cell may have been drawn as a wall.
    Maze.Map[At(Maze.Start.Row)][At(Maze.Start.Col)] = 0;
    Maze.Map[At(Maze.Finish.Row)][At(Maze.Finish.Col)] = 0;
    return Maze;
}
