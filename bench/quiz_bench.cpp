// Times «Угадай шаг» on a 50 x 50 maze: a whole quiz answered, and the first question after a
// start, each question read from the quiz's own replay as the face would wait for it.
#include "Quiz.h"
#include "RandomMaze.h"
#include "ULabirint.h"
#include "WaveTrace.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// One real run of a random 50 x 50 maze with grenades to spare, and its replay.
struct TRun {
    explicit TRun(TStepKind Kind) {
        std::mt19937 Random(2026);
        const TRandomMaze Maze = MakeRandomMaze(50, Random);
        TNullSurface Screen;
        FindExit(Screen, Maze.Map, 10, 50, Maze.Start, Maze.Finish, Screen, &Trace);
        Replay = std::make_unique<TWaveReplay>(Trace, 50, Kind);
    }
    TWaveTrace Trace;
    std::unique_ptr<TWaveReplay> Replay;
};

void WholeQuiz(benchmark::State& State, TStepKind Kind) {
    const TRun Run(Kind);
    std::int64_t Questions = 0;
    for (auto _ : State) {
        TQuiz Quiz;
        Quiz.Start(*Run.Replay, {});
        while (Quiz.Question() != nullptr) {
            benchmark::DoNotOptimize(Quiz.Answer(TAnswer::OfNumber(0)));
        }
        Questions = Quiz.Score().Asked;
    }
    State.counters["questions"] = static_cast<double>(Questions);
    State.counters["steps"] = Run.Replay->Steps();
}

void BM_WholeQuizByCell50(benchmark::State& State) {
    WholeQuiz(State, TStepKind::ByCell);
}
void BM_WholeQuizByLook50(benchmark::State& State) {
    WholeQuiz(State, TStepKind::ByLook);
}

// What a face waits for when the mode starts: the quiz's replay built and its first question.
void BM_QuizStart50(benchmark::State& State) {
    const TRun Run(TStepKind::ByCell);
    for (auto _ : State) {
        TQuiz Quiz;
        benchmark::DoNotOptimize(Quiz.Start(*Run.Replay, {}));
    }
}

} // namespace

BENCHMARK(BM_WholeQuizByCell50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeQuizByLook50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuizStart50)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
