// The web page's engine calls, natively: the yardstick its WebAssembly build is timed against
// (web/bench/speed.mjs runs both on the same mazes).
#include "Engine.h"
#include "Generate.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

struct TMaze {
    std::string Cells;
    std::int32_t N = 0;
    TCellPos Start;
    TCellPos Finish;
};

// The maze the speed script asks the engine for: random walls, a share of 0.3, seed 1.
const TMaze& Maze1000() {
    static const TMaze Maze = [] {
        TGenerateOptions Options;
        Options.Kind = TGenKind::RandomWalls;
        Options.Size = 1000;
        Options.Seed = 1;
        Options.WallShare = 0.3;
        const TGenerated Made = GenerateMaze(Options);
        TMaze M{{}, Options.Size, Made.Start, Made.Finish};
        for (const auto& Row : Made.Map) {
            for (const std::int32_t Cell : Row) {
                M.Cells += Cell == 1 ? '1' : '0';
            }
        }
        return M;
    }();
    return Maze;
}

// Arg: the grenade limit, -1 for none.
void BM_WebSolve(benchmark::State& State) {
    const TMaze& M = Maze1000();
    const auto Limit = static_cast<std::int32_t>(State.range(0));
    for (auto _ : State) {
        benchmark::DoNotOptimize(web::Solve(M.Cells, M.N, M.Start.Row, M.Start.Col, M.Finish.Row,
                                            M.Finish.Col, Limit, "en"));
    }
}
BENCHMARK(BM_WebSolve)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
