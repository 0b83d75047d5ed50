// libFuzzer target: any bytes become a maze, a limit, a start and a finish; the answer must be
// right.
#include "MazeText.h"
#include "RecordingGrid.h"
#include "ULabirint.h"
#include "WayCheck.h"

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
    const std::string Fault = CheckSearch(Maze, Limit, Grid, LeastWalls(Maze));
    if (!Fault.empty()) {
        std::fprintf(stderr, "%s\nlimit %d\n%s\npainted:\n%s\n", Fault.c_str(), Limit,
                     MazeToText(Maze).c_str(), Grid.Picture().c_str());
        std::abort();
    }
    return 0;
}
