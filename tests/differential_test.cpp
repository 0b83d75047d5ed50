// FindExit against an independent least-walls search on many seeded random mazes.
#include "MazeText.h"
#include "PlainBfs.h"
#include "RandomMazes.h"
#include "RecordingGrid.h"
#include "ULabirint.h"
#include "WallDijkstra.h"
#include "WaveTrace.h"
#include "WayCheck.h"
#include "ZeroOneBfs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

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
        const TMazeText Maze = RandomTestMaze(Seed, N, Density);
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

// Rebuilds the search's marks from the events alone, and keeps the real ones to compare.
struct TMarksRebuild final : TSearchObserver {
    explicit TMarksRebuild(std::int32_t N)
        : Marks(At(N + 2), std::vector<TWaveCell>(At(N + 2), TWaveCell{-1, -1})) {
        for (std::int32_t R = 1; R <= N; ++R) {
            for (std::int32_t C = 1; C <= N; ++C) {
                Marks[At(R)][At(C)] = {0, -1};
            }
        }
    }
    TWaveCell& Mark(TCellPos P) {
        const TCellPos B = ToBordered(P);
        return Marks[At(B.Row)][At(B.Col)];
    }
    void CellMarked(TCellPos Cell, bool, std::int32_t Wave, std::int32_t Spent) override {
        Mark(Cell) = {Wave, Spent};
    }
    void LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds) override {
        for (const TCellPos S : Seeds) {
            if (Grenades > 0) {
                Mark(S).Wave = -Mark(S).Wave;
            }
        }
    }
    void SearchEnded(const TMatrMap& Final) override { Real = Final; }
    TMatrMap Marks;
    TMatrMap Real;
};

TEST(Differential, EventsRebuildTheFinalMarksExactly) {
    for (long I = 0; I < 600; ++I) {
        const int N = 2 + static_cast<int>(I % 49);
        const double Density = 0.1 * static_cast<double>(I % 10);
        const auto Seed = static_cast<std::uint32_t>(I * 40503U + 7U);
        const TMazeText Maze = RandomTestMaze(Seed, N, Density);
        const int Limit = static_cast<int>(I % 11);
        TRecordingGrid Grid(Maze);
        TMarksRebuild Rebuild(N);
        FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Grid, &Rebuild);
        ASSERT_FALSE(Rebuild.Real.empty());
        ASSERT_EQ(Rebuild.Marks, Rebuild.Real) << "seed " << Seed << ", side " << N;
        // And the replay of the same events ends on the same reached cells.
        TWaveTrace Trace;
        TRecordingGrid Again(Maze);
        FindExit(Again, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Again, &Trace);
        TWaveReplay Replay(Trace, N);
        Replay.GoTo(Replay.Steps());
        for (std::int32_t R = 0; R < N; ++R) {
            for (std::int32_t C = 0; C < N; ++C) {
                const TWaveCell& Real = Rebuild.Real[At(R + 1)][At(C + 1)];
                ASSERT_EQ(Replay.Cell({R, C}).Wave, Real.Wave) << R << "," << C;
                ASSERT_EQ(Replay.Cell({R, C}).Spent, Real.Spent) << R << "," << C;
            }
        }
    }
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

// What FindExit itself reports of a run, read through its observer.
struct TWaveOutcome final : TSearchObserver {
    void CellTaken(TCellPos) override { ++Examined; }
    void FinishReached(std::int32_t Spent) override { Grenades = Spent; }
    void WayPainted(TCellPos, bool) override { ++Length; }
    std::optional<std::int32_t> Grenades;
    std::int64_t Examined = 0;
    std::int32_t Length = 0;
};

// The compare table's other searches against the layered wave: the two that blow walls find a
// way exactly when the wave does, with as many grenades; the plain search finds one exactly when
// the wave needs none, and then, taking cells in the wave's own order, the same figures.
TEST(Differential, OtherSearchesAgreeWithTheWaveOnGrenades) {
    const double Densities[] = {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0};
    const long Total = MazesPerRun() / 3;
    for (long I = 0; I < Total; ++I) {
        const int N = 2 + static_cast<int>(I % 49);
        const double Density = Densities[static_cast<std::size_t>(I / 49) % std::size(Densities)];
        const auto Seed = static_cast<std::uint32_t>(I * 2246822519U + 99U);
        const TMazeText Maze = RandomTestMaze(Seed, N, Density);
        for (const int Limit : {0, 1, 3, 10}) {
            TNullSurface Screen;
            TWaveOutcome Wave;
            FindExit(Screen, Maze.Map, Limit, N, Maze.Start, Maze.Finish, Screen, &Wave);
            const TSearchFigures ZeroOne =
                SearchZeroOneBfs(Maze.Map, N, Maze.Start, Maze.Finish, Limit);
            const TSearchFigures Dijkstra =
                SearchWallDijkstra(Maze.Map, N, Maze.Start, Maze.Finish, Limit);
            const TSearchFigures Plain = SearchPlainBfs(Maze.Map, N, Maze.Start, Maze.Finish);
            const std::string Where = "seed " + std::to_string(Seed) + ", side " +
                                      std::to_string(N) + ", limit " + std::to_string(Limit) +
                                      "\n" + MazeToText(Maze);
            for (const TSearchFigures* Other : {&ZeroOne, &Dijkstra}) {
                ASSERT_EQ(Other->Found, Wave.Grenades.has_value()) << Where;
                if (Other->Found) {
                    ASSERT_EQ(Other->Grenades, *Wave.Grenades) << Where;
                    // A way of G walls from one cell to another is at least as long as the
                    // cells between them.
                    ASSERT_GE(Other->Length, 1 + std::abs(Maze.Start.Row - Maze.Finish.Row) +
                                                 std::abs(Maze.Start.Col - Maze.Finish.Col))
                        << Where;
                }
            }
            ASSERT_EQ(Plain.Found, Wave.Grenades == 0) << Where;
            ASSERT_EQ(Plain.Grenades, 0) << Where;
            if (Plain.Found) {
                ASSERT_EQ(Plain.Examined, Wave.Examined) << Where;
                ASSERT_EQ(Plain.Length, Wave.Length) << Where;
            }
        }
    }
}

} // namespace
