// Times the layered wave search against Boost's Dijkstra and a flat-array 0-1 BFS on the same
// mazes.
#include "ULabirint.h"
#include "WaveTrace.h"
#include "Yardsticks.h"

#include <benchmark/benchmark.h>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/grid_graph.hpp>
#include <boost/property_map/function_property_map.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Paints nothing; keeps the message so the search cannot be optimised away.
struct TNullGrid final : TNullSurface {
    void ShowMessage(const std::string& Text) override { Last = Text; }
    std::string Last;
};

// Walls with probability Percent / 100 (one half unless told); the corners are start and finish,
// both free.
const TMatr& MazeOfSide(std::int32_t N, std::int32_t Percent = 50) {
    static std::map<std::pair<std::int32_t, std::int32_t>, TMatr> Cache;
    auto [It, Fresh] = Cache.try_emplace({N, Percent});
    if (Fresh) {
        std::mt19937 Random(static_cast<std::uint32_t>(N) * 7919U +
                            static_cast<std::uint32_t>(Percent == 50 ? 0 : Percent));
        std::bernoulli_distribution Wall(Percent / 100.0);
        It->second.assign(static_cast<std::size_t>(N),
                          std::vector<std::int32_t>(static_cast<std::size_t>(N)));
        for (auto& Row : It->second) {
            for (auto& Cell : Row) {
                Cell = Wall(Random) ? 1 : 0;
            }
        }
        It->second.front().front() = 0;
        It->second.back().back() = 0;
    }
    return It->second;
}

// One corridor winding from the top-left to the bottom-right corner: every second row a wall
// with a gap at alternate ends. The wave is one cell wide, so each step waits on the last.
const TMatr& CorridorOfSide(std::int32_t N) {
    static std::map<std::int32_t, TMatr> Cache;
    auto [It, Fresh] = Cache.try_emplace(N);
    if (Fresh) {
        TMatr& Map = It->second;
        Map.assign(At(N), std::vector<std::int32_t>(At(N), 0));
        for (std::int32_t R = 1; R < N; R += 2) {
            std::fill(Map[At(R)].begin(), Map[At(R)].end(), 1);
            Map[At(R)][R % 4 == 1 ? At(N - 1) : 0] = 0;
        }
        Map.back().back() = 0;
    }
    return It->second;
}

using TMazeOfSide = const TMatr& (*)(std::int32_t);
const TMatr& RandomOfSide(std::int32_t N) {
    return MazeOfSide(N);
}

void SetCounters(benchmark::State& State, std::int32_t N) {
    State.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(N) * N * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <TMazeOfSide Maze> void BM_FindExit(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = Maze(N);
    TNullGrid Grid;
    for (auto _ : State) {
        FindExit(Grid, Map, std::numeric_limits<std::int32_t>::max(), N, {0, 0}, {N - 1, N - 1},
                 Grid);
        benchmark::DoNotOptimize(Grid.Last);
    }
    SetCounters(State, N);
}

// The same search with a watcher recording every event, as the step-by-step wave does.
void BM_FindExitTraced(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = MazeOfSide(N);
    TNullGrid Grid;
    std::size_t Bytes = 0;
    for (auto _ : State) {
        TWaveTrace Trace(N); // as the window records its maze: room for every cell up front
        FindExit(Grid, Map, std::numeric_limits<std::int32_t>::max(), N, {0, 0}, {N - 1, N - 1},
                 Grid, &Trace);
        Bytes = Trace.MemoryBytes();
        benchmark::DoNotOptimize(Bytes);
    }
    SetCounters(State, N);
    State.counters["trace_MB"] = static_cast<double>(Bytes) / (1024.0 * 1024.0);
    State.counters["trace_B_per_cell"] = static_cast<double>(Bytes) / (static_cast<double>(N) * N);
}

// The longest trace a window's maze can give: 50 x 50 with no walls, the finish in the far
// corner, limit 10.
void BM_TraceOfOpenMaze50(benchmark::State& State) {
    const TMatr Open(50, std::vector<std::int32_t>(50, 0));
    TNullGrid Grid;
    std::size_t Bytes = 0;
    std::size_t Events = 0;
    for (auto _ : State) {
        TWaveTrace Trace;
        FindExit(Grid, Open, 10, 50, {0, 0}, {49, 49}, Grid, &Trace);
        Bytes = Trace.MemoryBytes();
        Events = Trace.EventCount();
        benchmark::DoNotOptimize(Events);
    }
    State.counters["trace_KB"] = static_cast<double>(Bytes) / 1024.0;
    State.counters["events"] = static_cast<double>(Events);
}

// The most memory the queues' nodes hold at once during one search, sampled as each cell is taken.
struct TNodePeak final : TSearchObserver {
    void CellTaken(TCellPos) override { Peak = std::max(Peak, Tqueue::NodeBytes()); }
    std::size_t Peak = 0;
};

// Side, then the share of walls in percent: a thin share floods most of the maze in one layer,
// and every wall that layer touches waits in the wall queue.
void BM_QueueNodesPeak(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = MazeOfSide(N, static_cast<std::int32_t>(State.range(1)));
    TNullGrid Grid;
    std::size_t Peak = 0;
    for (auto _ : State) {
        TNodePeak Watch;
        FindExit(Grid, Map, std::numeric_limits<std::int32_t>::max(), N, {0, 0}, {N - 1, N - 1},
                 Grid, &Watch);
        Peak = Watch.Peak;
    }
    State.counters["nodes_peak_MB"] = static_cast<double>(Peak) / (1024.0 * 1024.0);
    State.counters["nodes_left_B"] = static_cast<double>(Tqueue::NodeBytes());
}

struct TFound {};

// Stops Dijkstra as soon as the finish is settled, as the other two stop at the finish.
struct TStopAt : boost::default_dijkstra_visitor {
    boost::graph_traits<boost::grid_graph<2>>::vertex_descriptor Finish;
    template <class V, class G> void examine_vertex(V Vertex, const G&) const {
        if (Vertex == Finish) {
            throw TFound{};
        }
    }
};

void BM_BoostDijkstra(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = MazeOfSide(N);
    using TGraph = boost::grid_graph<2>;
    const auto Side = static_cast<std::size_t>(N);
    const TGraph Graph(boost::array<std::size_t, 2>{{Side, Side}});
    using TEdge = boost::graph_traits<TGraph>::edge_descriptor;
    auto Weight = boost::make_function_property_map<TEdge, int>([&](const TEdge& E) {
        const auto V = target(E, Graph);
        return Map[V[1]][V[0]];
    });
    std::vector<int> Distance(num_vertices(Graph));
    const auto Index = get(boost::vertex_index, Graph);
    for (auto _ : State) {
        TStopAt Stop;
        Stop.Finish = {{Side - 1, Side - 1}};
        try {
            boost::dijkstra_shortest_paths(
                Graph, vertex(0, Graph),
                boost::weight_map(Weight)
                    .distance_map(boost::make_iterator_property_map(Distance.begin(), Index))
                    .visitor(Stop));
        } catch (const TFound&) {
        }
        benchmark::DoNotOptimize(Distance.data());
    }
    SetCounters(State, N);
}

template <TMazeOfSide Maze> void BM_FlatZeroOneBfs(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = Maze(N);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Yardsticks::ZeroOneBfs(Map, N));
    }
    SetCounters(State, N);
}

template <TMazeOfSide Maze> void BM_FlatLayeredFifoBfs(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = Maze(N);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Yardsticks::LayeredFifoBfs(Map, N));
    }
    SetCounters(State, N);
}

// Registered side by side, so that each size's four runs follow one another in time and share the
// machine's state; --benchmark_enable_random_interleaving mixes repetitions too.
void RegisterBySide() {
    using TRun = void (*)(benchmark::State&);
    const std::pair<const char*, TRun> Runs[] = {
        {"BM_FindExit", BM_FindExit<RandomOfSide>},
        {"BM_BoostDijkstra", BM_BoostDijkstra},
        {"BM_FlatZeroOneBfs", BM_FlatZeroOneBfs<RandomOfSide>},
        {"BM_FlatLayeredFifoBfs", BM_FlatLayeredFifoBfs<RandomOfSide>},
        {"BM_FindExitTraced", BM_FindExitTraced},
    };
    for (const std::int64_t Side : {50, 200, 1000, 2000}) {
        for (const auto& [Name, Run] : Runs) {
            benchmark::RegisterBenchmark(Name, Run)->Arg(Side)->Unit(benchmark::kMillisecond);
        }
    }
    const std::pair<const char*, TRun> Corridor[] = {
        {"BM_FindExitCorridor", BM_FindExit<CorridorOfSide>},
        {"BM_FlatZeroOneBfsCorridor", BM_FlatZeroOneBfs<CorridorOfSide>},
        {"BM_FlatLayeredFifoBfsCorridor", BM_FlatLayeredFifoBfs<CorridorOfSide>},
    };
    for (const auto& [Name, Run] : Corridor) {
        benchmark::RegisterBenchmark(Name, Run)->Arg(2000)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_QueueNodesPeak", BM_QueueNodesPeak)
        ->Args({2000, 50})
        ->Args({2000, 30})
        ->Args({2000, 10})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_TraceOfOpenMaze50", BM_TraceOfOpenMaze50)
        ->Unit(benchmark::kMicrosecond);
}

// Prints the usual table, then ns per cell side by side with the ratios to the other two.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            // With repetitions only the median stands for a size; without, the one run does.
            const bool Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
            if (!(Median || (R.run_type == Run::RT_Iteration && R.repetitions <= 1))) {
                continue;
            }
            const std::string Name = R.run_name.function_name;
            if (R.run_name.args.empty()) {
                continue; // not one of the sides
            }
            const auto Side = static_cast<std::int32_t>(std::stol(R.run_name.args));
            const auto It = R.counters.find("ns_per_cell");
            if (It != R.counters.end()) {
                FTable[Side][Name] = It->second.value;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%6s %13s %13s %13s %13s %10s %10s %10s\n", "side", "FindExit ns/c",
                    "Boost ns/c", "0-1 BFS ns/c", "FIFO BFS ns/c", "vs 0-1", "vs FIFO", "vs Boost");
        for (const auto& [Side, Row] : FTable) {
            if (!Row.contains("BM_FindExit") || !Row.contains("BM_BoostDijkstra") ||
                !Row.contains("BM_FlatZeroOneBfs") || !Row.contains("BM_FlatLayeredFifoBfs")) {
                continue; // a filtered run: nothing to compare
            }
            const double Ours = Row.at("BM_FindExit");
            const double Lib = Row.at("BM_BoostDijkstra");
            const double Floor = Row.at("BM_FlatZeroOneBfs");
            const double Fifo = Row.at("BM_FlatLayeredFifoBfs");
            std::printf("%6d %13.2f %13.2f %13.2f %13.2f %9.2fx %9.2fx %9.2fx\n", Side, Ours, Lib,
                        Floor, Fifo, Ours / Floor, Ours / Fifo, Ours / Lib);
        }
        std::printf("\n%6s %13s %13s %13s %10s %10s  corridor\n", "side", "FindExit ns/c",
                    "0-1 BFS ns/c", "FIFO BFS ns/c", "vs 0-1", "vs FIFO");
        for (const auto& [Side, Row] : FTable) {
            if (Row.contains("BM_FindExitCorridor") && Row.contains("BM_FlatZeroOneBfsCorridor") &&
                Row.contains("BM_FlatLayeredFifoBfsCorridor")) {
                const double Ours = Row.at("BM_FindExitCorridor");
                const double Floor = Row.at("BM_FlatZeroOneBfsCorridor");
                const double Fifo = Row.at("BM_FlatLayeredFifoBfsCorridor");
                std::printf("%6d %13.2f %13.2f %13.2f %9.2fx %9.2fx\n", Side, Ours, Floor, Fifo,
                            Ours / Floor, Ours / Fifo);
            }
        }
        std::printf("\n%6s %13s %13s %10s\n", "side", "FindExit ns/c", "traced ns/c", "traced");
        for (const auto& [Side, Row] : FTable) {
            if (Row.contains("BM_FindExit") && Row.contains("BM_FindExitTraced")) {
                std::printf("%6d %13.2f %13.2f %9.2fx\n", Side, Row.at("BM_FindExit"),
                            Row.at("BM_FindExitTraced"),
                            Row.at("BM_FindExitTraced") / Row.at("BM_FindExit"));
            }
        }
    }

private:
    std::map<std::int32_t, std::map<std::string, double>> FTable;
};

} // namespace

int main(int argc, char** argv) {
    RegisterBySide();
    benchmark::Initialize(&argc, argv);
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
