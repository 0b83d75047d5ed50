// FindExit against an independent least-walls search on many seeded random mazes.
#include "MazeText.h"
#include "RecordingGrid.h"
#include "ULabirint.h"
#include "WayCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

// Walls with the given probability; start and finish on two different cells, both free. A maze of
// one cell has the start alone, on that cell, and the finish on it too.
TMazeText RandomMaze(std::uint32_t Seed, int N, double Density) {
    std::mt19937 Random(Seed);
    std::bernoulli_distribution Wall(Density);
    TMazeText Maze;
    Maze.N = N;
    Maze.Map.assign(static_cast<std::size_t>(N),
                    std::vector<std::int32_t>(static_cast<std::size_t>(N)));
    for (auto& Row : Maze.Map) {
        for (auto& Cell : Row) {
            Cell = Wall(Random) ? 1 : 0;
        }
    }
    std::uniform_int_distribution<int> Pick(0, N - 1);
    Maze.Start = {Pick(Random), Pick(Random)};
    Maze.Finish = Maze.Start;
    while (N > 1 && Maze.Finish == Maze.Start) {
        Maze.Finish = {Pick(Random), Pick(Random)};
    }
    Maze.Map[static_cast<std::size_t>(Maze.Start.Row)][static_cast<std::size_t>(Maze.Start.Col)] =
        0;
    Maze.Map[static_cast<std::size_t>(Maze.Finish.Row)][static_cast<std::size_t>(Maze.Finish.Col)] =
        0;
    return Maze;
}

long MazesPerRun() {
    const char* Wanted = std::getenv("PROKH_DIFF_MAZES");
    return Wanted != nullptr ? std::atol(Wanted) : 3000;
}

TEST(Differential, FindExitAgreesWithDijkstraOnRandomMazes) {
    const double Densities[] = {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0};
    const long Total = MazesPerRun();
    long Runs = 0;
    for (long I = 0; I < Total; ++I) {
        // Every side from 1 to 50 and every density.
        const int N = 1 + static_cast<int>(I % 50);
        const double Density = Densities[static_cast<std::size_t>(I / 50) % std::size(Densities)];
        const auto Seed = static_cast<std::uint32_t>(I * 2654435761U + 12345U);
        const TMazeText Maze = RandomMaze(Seed, N, Density);
        if (N == 1) {
            // No room for a finish apart from the start: the search must show nothing at all.
            TRecordingGrid Grid(Maze);
            FindExit(Grid, Maze.Map, static_cast<int>(I % 11), 1, Maze.Start, Maze.Finish, Grid);
            ++Runs;
            ASSERT_TRUE(Grid.Log.empty() && Grid.Messages.empty()) << "seed " << Seed;
            continue;
        }
        const int Least = LeastWalls(Maze);
        for (int Limit = 0; Limit <= 10; ++Limit) {
            TRecordingGrid Grid(Maze);
            FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Grid);
            const std::string Fault = CheckSearch(Maze, Limit, Grid, Least);
            ++Runs;
            ASSERT_EQ(Fault, "") << "seed " << Seed << ", side " << N << ", density " << Density
                                 << ", limit " << Limit << "\n"
                                 << MazeToText(Maze) << "\npainted:\n"
                                 << Grid.Picture();
        }
    }
    RecordProperty("mazes", std::to_string(Total));
    RecordProperty("searches", std::to_string(Runs));
    std::printf("checked %ld mazes, %ld searches\n", Total, Runs);
}

TEST(Differential, CheckerItselfCatchesAWrongAnswer) {
    // A hand-made wrong report must be caught, so a silent checker cannot pass everything.
    const TMazeText Maze = ParseMaze("s#f\n###\n###");
    TRecordingGrid Grid(Maze);
    Grid.Messages.push_back("Гранат потрачено: 0");
    EXPECT_NE(CheckSearch(Maze, 1, Grid, LeastWalls(Maze)), "");
    TRecordingGrid Painted(Maze);
    FindExit(Painted, Maze.Map, 1, Maze.N, Maze.Start, Maze.Finish, Painted);
    Painted.Fills.erase(Painted.Fills.begin() + 1); // a gap in the way
    EXPECT_NE(CheckSearch(Maze, 1, Painted, LeastWalls(Maze)), "");
}

} // namespace
