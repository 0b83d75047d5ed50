// Times each maze generator at 50 and 2000 a side, and 50 a side with a grenade target.
#include "Generate.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr TGenKind Kinds[] = {TGenKind::RandomWalls, TGenKind::Perfect, TGenKind::Prim,
                              TGenKind::Division};

// Arguments: the kind's number, the side, the grenades needed (-1 for none), 1 for the farthest
// ends. A new seed each
// run, so no one lucky maze is timed.
void BM_Generate(benchmark::State& State) {
    TGenerateOptions Options;
    Options.Kind = Kinds[State.range(0)];
    Options.Size = static_cast<std::int32_t>(State.range(1));
    if (State.range(2) >= 0) {
        Options.GrenadesNeeded = static_cast<std::int32_t>(State.range(2));
    }
    Options.FarthestEnds = State.range(3) != 0;
    State.SetLabel(std::string(GenKindName(Options.Kind)));
    for (auto _ : State) {
        ++Options.Seed;
        const TGenerated Maze = GenerateMaze(Options);
        if (!Maze.Error.empty()) {
            State.SkipWithError(Maze.Error.c_str());
            break;
        }
        benchmark::DoNotOptimize(Maze.Map.data());
    }
}

void Arguments(benchmark::internal::Benchmark* B) {
    for (std::int64_t Kind = 0; Kind < 4; ++Kind) {
        B->Args({Kind, 50, -1, 0});
        B->Args({Kind, 50, 10, 0});
        B->Args({Kind, 50, 5, 1});
        B->Args({Kind, 2000, -1, 0});
    }
}

} // namespace

BENCHMARK(BM_Generate)->Apply(Arguments)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
