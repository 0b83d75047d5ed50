// Times the layered wave search against three searches on flat arrays over the same mazes: the
// wave's own order (a layered FIFO BFS that takes the same cells), a 0-1 BFS and Boost's
// Dijkstra, each with the cells it takes counted.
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

// The cells a search takes from its queue, and the way it paints: counted on a run of its own,
// outside the timed ones.
struct TTakenCount final : TSearchObserver {
    void CellTaken(TCellPos) override { ++Taken; }
    void WayPainted(TCellPos, bool) override { ++Way; }
    std::int64_t Taken = 0;
    std::int64_t Way = 0;
};

void SetTaken(benchmark::State& State, std::int64_t Taken) {
    State.counters["taken"] = static_cast<double>(Taken);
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
    TTakenCount Count;
    FindExit(Grid, Map, std::numeric_limits<std::int32_t>::max(), N, {0, 0}, {N - 1, N - 1}, Grid,
             &Count);
    SetTaken(State, Count.Taken);
    State.counters["way"] = static_cast<double>(Count.Way);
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

// Counts the vertices Dijkstra settles and stops as soon as the finish is one, as the other
// searches stop at the finish.
struct TStopAt : boost::default_dijkstra_visitor {
    boost::graph_traits<boost::grid_graph<2>>::vertex_descriptor Finish;
    std::int64_t* Examined;
    template <class V, class G> void examine_vertex(V Vertex, const G&) const {
        ++*Examined;
        if (Vertex == Finish) {
            throw TFound{};
        }
    }
};

// The maze's walls as edge weights, read from one flat array built per run (as the other searches
// build theirs): an edge costs 1 into a wall, 0 into a free cell.
void BM_BoostDijkstra(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = MazeOfSide(N);
    using TGraph = boost::grid_graph<2>;
    const auto Side = static_cast<std::size_t>(N);
    const TGraph Graph(boost::array<std::size_t, 2>{{Side, Side}});
    using TEdge = boost::graph_traits<TGraph>::edge_descriptor;
    std::vector<std::int8_t> Cost;
    auto Weight = boost::make_function_property_map<TEdge, int>([&](const TEdge& E) {
        const auto V = target(E, Graph);
        return static_cast<int>(Cost[V[1] * Side + V[0]]);
    });
    std::vector<int> Distance(num_vertices(Graph));
    const auto Index = get(boost::vertex_index, Graph);
    std::int64_t Examined = 0;
    for (auto _ : State) {
        Cost.assign(Side * Side, 0);
        for (std::size_t R = 0; R < Side; ++R) {
            std::copy(Map[R].begin(), Map[R].end(),
                      Cost.begin() + static_cast<std::ptrdiff_t>(R * Side));
        }
        Examined = 0;
        TStopAt Stop;
        Stop.Finish = {{Side - 1, Side - 1}};
        Stop.Examined = &Examined;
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
    SetTaken(State, Examined);
}

template <TMazeOfSide Maze> void BM_FlatZeroOneBfs(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = Maze(N);
    std::int64_t Taken = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Yardsticks::ZeroOneBfs(Map, N, &Taken));
    }
    SetCounters(State, N);
    SetTaken(State, Taken);
}

template <TMazeOfSide Maze> void BM_FlatLayeredFifoBfs(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = Maze(N);
    std::int64_t Taken = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Yardsticks::LayeredFifoBfs(Map, N, &Taken));
    }
    SetCounters(State, N);
    SetTaken(State, Taken);
}

// The same search that also keeps where each cell was reached from and lists the way back.
template <TMazeOfSide Maze> void BM_FlatLayeredFifoBfsWithWay(benchmark::State& State) {
    const auto N = static_cast<std::int32_t>(State.range(0));
    const TMatr& Map = Maze(N);
    std::int64_t Taken = 0;
    std::vector<std::int32_t> Way;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Yardsticks::LayeredFifoBfsWithWay(Map, N, Way, &Taken));
    }
    SetCounters(State, N);
    SetTaken(State, Taken);
    State.counters["way"] = static_cast<double>(Way.size());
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
        {"BM_FlatLayeredFifoBfsWithWay", BM_FlatLayeredFifoBfsWithWay<RandomOfSide>},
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
        {"BM_FlatLayeredFifoBfsWithWayCorridor", BM_FlatLayeredFifoBfsWithWay<CorridorOfSide>},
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

// Prints the usual table, then each search's time per maze cell and per cell it took from its
// queue, side by side with FindExit's ratio to each.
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
            if (R.run_name.args.empty()) {
                continue; // not one of the sides
            }
            const auto Side = static_cast<std::int32_t>(std::stol(R.run_name.args));
            TFigures& Row = FTable[Side][R.run_name.function_name];
            for (const auto& [Counter, Into] :
                 {std::pair{"ns_per_cell", &Row.NsPerCell}, std::pair{"taken", &Row.Taken},
                  std::pair{"way", &Row.Way}}) {
                if (const auto It = R.counters.find(Counter); It != R.counters.end()) {
                    *Into = It->second.value;
                }
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        Compare("random, half the cells walls", "BM_FindExit",
                {{"FIFO", "BM_FlatLayeredFifoBfs"},
                 {"FIFO+way", "BM_FlatLayeredFifoBfsWithWay"},
                 {"0-1 BFS", "BM_FlatZeroOneBfs"},
                 {"Boost", "BM_BoostDijkstra"}});
        Compare("one winding corridor", "BM_FindExitCorridor",
                {{"FIFO", "BM_FlatLayeredFifoBfsCorridor"},
                 {"FIFO+way", "BM_FlatLayeredFifoBfsWithWayCorridor"},
                 {"0-1 BFS", "BM_FlatZeroOneBfsCorridor"}});
        std::printf("\nthe search recorded for playback over the search alone\n");
        for (const auto& [Side, Row] : FTable) {
            const auto Plain = Row.find("BM_FindExit");
            const auto Traced = Row.find("BM_FindExitTraced");
            if (Plain != Row.end() && Traced != Row.end() && Plain->second.NsPerCell > 0) {
                std::printf("%5d %7.2f ns/c traced, %7.2f alone: %6.2fx\n", Side,
                            Traced->second.NsPerCell, Plain->second.NsPerCell,
                            Traced->second.NsPerCell / Plain->second.NsPerCell);
            }
        }
    }

private:
    struct TFigures {
        double NsPerCell = 0;
        double Taken = 0;
        double Way = 0;
    };
    using TOthers = std::vector<std::pair<const char*, const char*>>;

    // One line a side: FindExit, then each other search's ns per maze cell, the cells it took
    // and FindExit's time over its time (per run, and per cell taken).
    void Compare(const char* Title, const char* Ours, const TOthers& Others) const {
        std::printf("\n%s: ns per maze cell, cells taken from the queue, FindExit's time over "
                    "each (per run / per cell taken)\n",
                    Title);
        for (const auto& [Side, Row] : FTable) {
            const auto Mine = Row.find(Ours);
            if (Mine == Row.end() || Mine->second.NsPerCell == 0) {
                continue;
            }
            const TFigures& F = Mine->second;
            std::printf("%5d FindExit %7.2f ns/c %9.0f taken %9.0f way\n", Side, F.NsPerCell,
                        F.Taken, F.Way);
            for (const auto& [Label, Name] : Others) {
                const auto It = Row.find(Name);
                if (It == Row.end() || It->second.NsPerCell == 0) {
                    continue; // a filtered run: nothing to compare
                }
                const TFigures& O = It->second;
                const double PerTaken = O.Taken > 0 && F.Taken > 0
                                            ? (F.NsPerCell / F.Taken) / (O.NsPerCell / O.Taken)
                                            : 0;
                std::printf("%5s %-8s %7.2f ns/c %9.0f taken   %6.2fx / %6.2fx\n", "", Label,
                            O.NsPerCell, O.Taken, F.NsPerCell / O.NsPerCell, PerTaken);
            }
        }
    }

    std::map<std::int32_t, std::map<std::string, TFigures>> FTable;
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
