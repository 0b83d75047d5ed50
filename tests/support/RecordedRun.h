// One real run of the search over an ASCII maze, recorded, with the replay a face would show:
// what the tests of the explanation and of the quiz read their steps from.
#pragma once

#include "MazeText.h"
#include "RecordingGrid.h"
#include "ULabirint.h"
#include "WaveTrace.h"

#include <cstdint>
#include <memory>
#include <utility>

struct TRun {
    TRun(const char* Text, std::int32_t Limit, TStepKind Kind = TStepKind::ByCell)
        : TRun(ParseMaze(Text), Limit, Kind) {}
    TRun(TMazeText M, std::int32_t Limit, TStepKind Kind = TStepKind::ByCell)
        : Maze(std::move(M)), Grid(Maze) {
        FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Grid, &Trace);
        Replay = std::make_unique<TWaveReplay>(Trace, Maze.N, Kind);
    }
    TMazeText Maze;
    TRecordingGrid Grid;
    TWaveTrace Trace;
    std::unique_ptr<TWaveReplay> Replay;
};
