// The three compared searches run plain, recorded event by event, and their recording replayed
// to the end and back, on one random maze a size.
#include "FrontierTrace.h"
#include "PlainBfs.h"
#include "WallDijkstra.h"
#include "ZeroOneBfs.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <map>
#include <random>
#include <string>

namespace {

// Walls with probability 3 / 10, low enough for the plain search to cross the maze most times;
// the corners are start and finish, both free.
const TMatr& MazeOfSide(std::int32_t N) {
    // Lives as long as the process, so the plain, traced and replay runs of one side share a
    // single maze. A std::map keeps its elements in place when others are added, so a reference
    // handed out earlier stays valid.
    static std::map<std::int32_t, TMatr> Cache;
    auto [It, Fresh] = Cache.try_emplace(N);
    if (Fresh) {
        // The seed depends on the side alone, which makes a side's maze repeatable from run to
        // run; unsigned arithmetic wraps instead of overflowing. Side 200 gives 200 * 7919 + 3 =
        // 1583803.
        std::mt19937 Random(static_cast<std::uint32_t>(N) * 7919U + 3U);
        std::bernoulli_distribution Wall(0.3);
        It->second.assign(At(N), std::vector<std::int32_t>(At(N)));
        for (auto& Row : It->second) {
            for (auto& Cell : Row) {
                Cell = Wall(Random) ? 1 : 0;
            }
        }
        // Done after the fill, which may have put a wall on either corner.
        It->second.front().front() = 0;
        It->second.back().back() = 0;
    }
    return It->second;
}

constexpr std::int32_t NoLimit = std::numeric_limits<std::int32_t>::max();

// The plain search takes no limit, so NoLimit reaches only the other two; any kind without a case
// of its own also lands in the plain search.
TSearchFigures RunPlain(TSearchKind Search, const TMatr& Map, std::int32_t N) {
    switch (Search) {
    case TSearchKind::ZeroOneBfs:
        return SearchZeroOneBfs(Map, N, {0, 0}, {N - 1, N - 1}, NoLimit);
    case TSearchKind::WallDijkstra:
        return SearchWallDijkstra(Map, N, {0, 0}, {N - 1, N - 1}, NoLimit);
    default:
        return SearchPlainBfs(Map, N, {0, 0}, {N - 1, N - 1});
    }
}

void SetCounters(benchmark::State& State, std::int32_t N) {
    // The rate is cells * 1e-9 * iterations / seconds, and kInvert turns it over into nanoseconds
    // per cell. At side 200 a run of 1 ms gives 0.001 / (40000 * 1e-9) = 25.
    State.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(N) * N * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Untraced(benchmark::State& State, TSearchKind Search) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    // Fetched ahead of the loop, so building the maze is never timed.
    const TMatr& Map = MazeOfSide(N);
    for (auto _ : State) {
        benchmark::DoNotOptimize(RunPlain(Search, Map, N));
    }
    SetCounters(State, N);
}

void Traced(benchmark::State& State, TSearchKind Search) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = MazeOfSide(N);
    // Kept outside the loop because each trace dies with its iteration, inside the timed part; the
    // counters report the last one.
    std::size_t Events = 0;
    std::size_t Bytes = 0;
    for (auto _ : State) {
        const TFrontierTrace Trace =
            TraceFrontierSearch(Search, Map, N, {0, 0}, {N - 1, N - 1}, NoLimit);
        Events = Trace.Events().size();
        Bytes = Trace.MemoryBytes();
        benchmark::DoNotOptimize(Trace.Events().data());
    }
    SetCounters(State, N);
    State.counters["events"] = static_cast<double>(Events);
    State.counters["trace_MB"] = static_cast<double>(Bytes) / 1e6;
}

// From step 0 to the end and back again, one look a step: what a player pays to scrub through.
void ReplayThereAndBack(benchmark::State& State, TSearchKind Search) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    // Recorded once, untimed, and declared before the replay built on it, so it is destroyed after
    // it.
    const TFrontierTrace Trace =
        TraceFrontierSearch(Search, MazeOfSide(N), N, {0, 0}, {N - 1, N - 1}, NoLimit);
    TFrontierReplay Replay(Trace, N, TStepKind::ByLook);
    for (auto _ : State) {
        Replay.GoTo(Replay.Steps());
        // Going back to 0 also leaves the next iteration the same starting point. The time per
        // cell therefore covers both directions.
        Replay.GoTo(0);
        benchmark::DoNotOptimize(Replay.QueueSize());
    }
    SetCounters(State, N);
    State.counters["steps"] = static_cast<double>(Replay.Steps());
}

void Register() {
    const std::pair<const char*, TSearchKind> Searches[] = {
        {"ZeroOneBfs", TSearchKind::ZeroOneBfs},
        {"WallDijkstra", TSearchKind::WallDijkstra},
        {"PlainBfs", TSearchKind::PlainBfs}};
    for (const std::int64_t Side : {200, 2000}) {
        for (const auto& [Name, Search] : Searches) {
            // A plain copy for the lambdas to capture by value: they run after Register has
            // returned and its array is gone.
            const TSearchKind S = Search;
            benchmark::RegisterBenchmark((std::string("BM_") + Name + "Untraced").c_str(),
                                         [S](benchmark::State& St) { Untraced(St, S); })
                ->Arg(Side)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("BM_") + Name + "Traced").c_str(),
                                         [S](benchmark::State& St) { Traced(St, S); })
                ->Arg(Side)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("BM_") + Name + "ReplayThereAndBack").c_str(),
                                         [S](benchmark::State& St) { ReplayThereAndBack(St, S); })
                ->Arg(Side)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace

int main(int Argc, char** Argv) {
    // Must come before the run, which sees only what is registered by then.
    Register();
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
