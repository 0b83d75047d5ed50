// Times the maze files: reading and writing a 50 x 50 maze, hostile files read in a child process
// (time and the peak memory the reading added), and the command-line solver on a random
// 2000 x 2000 maze as a whole process (time and peak memory) beside a flat 0-1 BFS floor.
#include "MazeFile.h"
#include "RandomMazeData.h"
#include "Yardsticks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The shared random maze with its points moved to the corners the yardstick searches between.
TMazeData RandomMaze(std::int32_t N, std::uint32_t Seed) {
    TMazeData Maze = RandomMazeData(N, Seed);
    Maze.Start = {0, 0};
    Maze.Finish = {N - 1, N - 1};
    Maze.Cells.front().front() = 0;
    Maze.Cells.back().back() = 0;
    return Maze;
}

std::filesystem::path Written(const TMazeData& Maze, const char* Name) {
    const auto Path = std::filesystem::temp_directory_path() / Name;
    std::ofstream(Path, std::ios::binary) << WriteMaze(Maze);
    return Path;
}

void BM_WriteMaze50(benchmark::State& State) {
    const TMazeData Maze = RandomMaze(50, 1);
    for (auto _ : State) {
        std::string Text = WriteMaze(Maze);
        benchmark::DoNotOptimize(Text.data());
    }
}

void BM_ReadMaze50(benchmark::State& State) {
    const std::string Text = WriteMaze(RandomMaze(50, 1));
    for (auto _ : State) {
        TReadResult Read = ReadMaze(Text);
        benchmark::DoNotOptimize(Read.Maze);
    }
}

void BM_SaveAndOpenFile50(benchmark::State& State) {
    const TMazeData Maze = RandomMaze(50, 1);
    const auto Path = std::filesystem::temp_directory_path() / "prokh_bench_50.maze";
    for (auto _ : State) {
        std::ofstream(Path, std::ios::binary) << WriteMaze(Maze);
        TReadResult Read = ReadMazeFile(Path);
        benchmark::DoNotOptimize(Read.Maze);
    }
    std::filesystem::remove(Path);
}

void BM_ReadMazeFile2000(benchmark::State& State) {
    const auto Path = Written(RandomMaze(2000, 7), "prokh_bench_2000.maze");
    for (auto _ : State) {
        TReadResult Read = ReadMazeFile(Path);
        benchmark::DoNotOptimize(Read.Maze);
    }
}

// Files meant to cost: narrow rows then one of a million cells, 64 MiB of line breaks, one line
// of 60 MiB. Each is written once and read in a child process, so its peak is its own.
std::filesystem::path HostileFile(const std::string& Name) {
    const auto Path = std::filesystem::temp_directory_path() / ("prokh_bench_" + Name + ".txt");
    if (std::filesystem::exists(Path)) {
        return Path;
    }
    std::ofstream Out(Path, std::ios::binary);
    if (Name == "wide_last_row") {
        for (int I = 0; I < MaxFileSide - 1; ++I) {
            Out << "#\n";
        }
        Out << std::string(1000000, '#') << "\n";
    } else if (Name == "newlines_64MiB") {
        Out << std::string(MaxFileBytes, '\n');
    } else if (Name == "one_line_60MiB") {
        Out << std::string(60U << 20, '#');
    } else if (Name == "native_2000") {
        Out << WriteMaze(RandomMaze(2000, 7));
    }
    return Path;
}

// What a child reports of its one reading.
struct TChildRead {
    double Seconds = 0;
    long AddedKb = 0;
};

TChildRead ReadInChild(const std::filesystem::path& Path) {
    int Pipe[2];
    if (::pipe(Pipe) != 0) {
        return {};
    }
    const pid_t Child = ::fork();
    if (Child == 0) {
        ::close(Pipe[0]);
        rusage Before{};
        getrusage(RUSAGE_SELF, &Before);
        const auto Start = std::chrono::steady_clock::now();
        const TReadResult Read = ReadMazeFile(Path);
        benchmark::DoNotOptimize(Read.Maze);
        TChildRead Report;
        Report.Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        rusage After{};
        getrusage(RUSAGE_SELF, &After);
        Report.AddedKb = After.ru_maxrss - Before.ru_maxrss;
        const bool Sent = ::write(Pipe[1], &Report, sizeof Report) == sizeof Report;
        ::_exit(Sent ? 0 : 1);
    }
    ::close(Pipe[1]);
    TChildRead Report;
    const bool Got = ::read(Pipe[0], &Report, sizeof Report) == sizeof Report;
    ::close(Pipe[0]);
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    return Got ? Report : TChildRead{};
}

void BM_ReadHostileFile(benchmark::State& State, const std::string& Name) {
    const auto Path = HostileFile(Name);
    long PeakKb = 0;
    for (auto _ : State) {
        const TChildRead Report = ReadInChild(Path);
        State.SetIterationTime(Report.Seconds);
        PeakKb = std::max(PeakKb, Report.AddedKb);
    }
    State.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(Path)) / 1024.0 / 1024.0;
    State.counters["added_peak_MB"] = static_cast<double>(PeakKb) / 1024.0;
}

// The whole program, started afresh for every run; its peak memory as a counter.
void BM_SolveCommand2000(benchmark::State& State) {
    // The rows alone: a native file's limit (10) would end the search after ten layers, and
    // --grenades takes no more than 10.
    const std::string Native = WriteMaze(RandomMaze(2000, 7));
    std::string Rows = Native;
    for (int Header = 0; Header < 3; ++Header) {
        Rows.erase(0, Rows.find('\n') + 1);
    }
    const auto Path = std::filesystem::temp_directory_path() / "prokh_bench_2000_rows.txt";
    std::ofstream(Path, std::ios::binary) << Rows;
    const std::string Program = PROKH_PROGRAM;
    const std::string File = Path.string();
    long PeakKb = 0;
    for (auto _ : State) {
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<char*> Args{const_cast<char*>(Program.c_str()), const_cast<char*>("--solve"),
                                const_cast<char*>(File.c_str()), nullptr};
        pid_t Child = 0;
        if (posix_spawn(&Child, Program.c_str(), &Actions, nullptr, Args.data(), environ) != 0) {
            State.SkipWithError("the program did not start");
            return;
        }
        posix_spawn_file_actions_destroy(&Actions);
        int Status = 0;
        rusage Usage{};
        wait4(Child, &Status, 0, &Usage);
        if (!WIFEXITED(Status) || WEXITSTATUS(Status) > 1) {
            State.SkipWithError("the program failed");
            return;
        }
        PeakKb = std::max(PeakKb, Usage.ru_maxrss);
    }
    State.counters["peak_MB"] = static_cast<double>(PeakKb) / 1024.0;
}

// The floor: a 0-1 BFS on flat arrays over the same maze, already in memory.
void BM_ZeroOneBfsFloor2000(benchmark::State& State) {
    const TMazeData Maze = RandomMaze(2000, 7);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Yardsticks::ZeroOneBfs(Maze.Cells, Maze.Rows));
    }
}

BENCHMARK(BM_WriteMaze50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMaze50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAndOpenFile50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMazeFile2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadHostileFile, wide_last_row, std::string("wide_last_row"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadHostileFile, newlines_64MiB, std::string("newlines_64MiB"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadHostileFile, one_line_60MiB, std::string("one_line_60MiB"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadHostileFile, native_2000, std::string("native_2000"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_SolveCommand2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ZeroOneBfsFloor2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
