// libFuzzer target: any bytes become a maze, a limit, a start and a finish; the answer must be
// right.
#include "MazeText.h"
#include "PlainBfs.h"
#include "RecordingGrid.h"
#include "ULabirint.h"
#include "WallDijkstra.h"
#include "WayCheck.h"
#include "ZeroOneBfs.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 6) {
        return 0;
    }
    TMazeText Maze;
    Maze.N = 2 + Data[0] % 49; // two cells at least: start and finish differ
    const int Limit = Data[1] % 11;
    const auto N = static_cast<std::size_t>(Maze.N);
    Maze.Start = {Data[2] % Maze.N, Data[3] % Maze.N};
    Maze.Finish = {Data[4] % Maze.N, Data[5] % Maze.N};
    if (Maze.Finish == Maze.Start) {
        Maze.Finish.Col = (Maze.Finish.Col + 1) % Maze.N;
    }
    // One bit a cell, row by row; cells past the data are free.
    Maze.Map.assign(N, std::vector<std::int32_t>(N, 0));
    for (std::size_t I = 0; I < N * N && 6 + I / 8 < Size; ++I) {
        Maze.Map[I / N][I % N] = (Data[6 + I / 8] >> (I % 8)) & 1;
    }
    Maze.Map[static_cast<std::size_t>(Maze.Start.Row)][static_cast<std::size_t>(Maze.Start.Col)] =
        0;
    Maze.Map[static_cast<std::size_t>(Maze.Finish.Row)][static_cast<std::size_t>(Maze.Finish.Col)] =
        0;

    TRecordingGrid Grid(Maze);
    FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Grid);
    const int Least = LeastWalls(Maze);
    const std::string Fault = CheckSearch(Maze, Limit, Grid, Least);
    if (!Fault.empty()) {
        std::fprintf(stderr, "%s\nlimit %d\n%s\npainted:\n%s\n", Fault.c_str(), Limit,
                     MazeToText(Maze).c_str(), Grid.Picture().c_str());
        std::abort();
    }
    // The compare table's other searches: a way within the limit exactly when there is one, with
    // the fewest walls; the plain search only where none must be blown.
    const bool Within = Least <= Limit;
    for (const TSearchFigures& Other :
         {SearchZeroOneBfs(Maze.Map, Maze.N, Maze.Start, Maze.Finish, Limit),
          SearchWallDijkstra(Maze.Map, Maze.N, Maze.Start, Maze.Finish, Limit)}) {
        if (Other.Found != Within || (Within && Other.Grenades != Least)) {
            std::fprintf(stderr, "a compared search says %d grenades, least %d, limit %d\n%s\n",
                         Other.Found ? Other.Grenades : -1, Least, Limit, MazeToText(Maze).c_str());
            std::abort();
        }
    }
    if (SearchPlainBfs(Maze.Map, Maze.N, Maze.Start, Maze.Finish).Found != (Least == 0)) {
        std::fprintf(stderr, "the plain search disagrees, least %d\n%s\n", Least,
                     MazeToText(Maze).c_str());
        std::abort();
    }
    return 0;
}
