// What the window's benchmarks share: a paint counter, the sparse 50 x 50 maze of the playback
// and a report of each time as a share of one 16 ms frame.
#pragma once

#include "MazeFile.h"
#include "UGeneral.h"

#include <QEvent>
#include <QObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

// Counts the paints a widget receives, so a benchmark can wait for the pixels.
struct TPaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* Event) override {
        Paints += Event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int Paints = 0;
};

// Walls on every third cell of every third row, the start at the top left: the first steps of
// the wave stay in view, and its queues grow to a few dozen cells.
inline TMazeData SparseMaze() {
    TMazeData Maze;
    Maze.Rows = Maze.Cols = MaxSize;
    Maze.Cells.assign(MaxSize, std::vector<std::int32_t>(MaxSize, 0));
    for (int R = 2; R < MaxSize; R += 3) {
        for (int C = 2; C < MaxSize; C += 3) {
            Maze.Cells[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)] = 1;
        }
    }
    Maze.Start = {0, 0};
    Maze.Finish = {MaxSize - 1, MaxSize - 1};
    Maze.Grenades = 10;
    return Maze;
}

// The usual table, then each time as a share of one 16 ms frame, printed after it.
class TFrameReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            if (R.run_type == Run::RT_Aggregate && R.aggregate_unit == benchmark::kPercentage) {
                Spread(R);
                continue;
            }
            const double Ms =
                R.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(R.time_unit);
            Timed(R, Ms);
            FLines.push_back(R.benchmark_name() + ": " + std::to_string(Ms) + " ms, " +
                             std::to_string(100.0 * Ms / 16.0) + " % of a 16 ms frame");
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const std::string& Line : FLines) {
            std::printf("%s\n", Line.c_str());
        }
    }

protected:
    // A coefficient of variation, a ratio rather than a time: left out unless a report wants it.
    virtual void Spread(const Run&) {}
    // Each run with a time, before its line is added.
    virtual void Timed(const Run&, double) {}

    std::vector<std::string> FLines;
};
