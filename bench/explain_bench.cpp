// Times the explained wave: one playback step in the frame with the panel «Алгоритм» shown, at
// 50 x 50 and 40-pixel cells, a queue strip of 2,500 items, and a step back through the replay.
#include "AlgorithmPanel.h"
#include "Application.h"
#include "FrameBench.h"
#include "MazeFrame.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WaveBar.h"
#include "WavePlayback.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

TMazeFrame* Frame = nullptr;

// A step, then the event loop until the grid has painted the cells it changed (and the panel,
// when shown, what it says), as the timer's step does between two frames.
void PlaybackSteps(benchmark::State& State, bool WithPanel, TStepKind Kind) {
    Frame->Form()->LoadMaze(SparseMaze(), {});
    TStringGrid& Grid = *Frame->Form()->SG_Map;
    Grid.SetCellSize(40);
    Frame->Algorithm->setVisible(WithPanel);
    TWavePlayback& Play = *Frame->Playback;
    Play.SetStepKind(Kind);
    if (!Play.Start(Frame->Form()->CurrentMaze())) {
        State.SkipWithError("the playback did not start");
        return;
    }
    QCoreApplication::processEvents();
    // The grid's cells, or, for a look that changes none of them, the panel's sentence.
    TPaintCounter Counter;
    Grid.viewport()->installEventFilter(&Counter);
    if (WithPanel) {
        Frame->Algorithm->lblSentence->installEventFilter(&Counter);
    }
    for (auto _ : State) {
        // Back to the start before the wave leaves the cells in view.
        if (Play.Replay()->Step() >= (Kind == TStepKind::ByCell ? 24 : 96)) {
            State.PauseTiming();
            Play.Start(Frame->Form()->CurrentMaze());
            QCoreApplication::processEvents();
            State.ResumeTiming();
        }
        Counter.Paints = 0;
        Play.StepForward();
        // Without the panel, a look at a cell already marked paints nothing at all.
        for (int Spin = 0; Spin < 1000 && Counter.Paints == 0; ++Spin) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    Grid.viewport()->removeEventFilter(&Counter);
    Frame->Algorithm->lblSentence->removeEventFilter(&Counter);
    Play.Stop();
    Grid.SetCellSize(TStringGrid::DesignedCellSize);
}

void BM_PlaybackStepWithPanelAt40Px(benchmark::State& State) {
    PlaybackSteps(State, true, TStepKind::ByCell);
}
void BM_PlaybackStepWithoutPanelAt40Px(benchmark::State& State) {
    PlaybackSteps(State, false, TStepKind::ByCell);
}
void BM_PlaybackLookStepWithPanelAt40Px(benchmark::State& State) {
    PlaybackSteps(State, true, TStepKind::ByLook);
}

// 2,500 items, the most a 50 x 50 maze can queue: filled, painted, scrolled to the middle and
// painted again.
void BM_QueueStripOf2500(benchmark::State& State) {
    std::deque<TQueueItem> Items;
    for (std::int32_t I = 0; I < 2500; ++I) {
        Items.push_back({{I / 50, I % 50}, I + 1});
    }
    TQueueStrip Strip;
    Strip.resize(320, Strip.sizeHint().height());
    Strip.show();
    if (!QTest::qWaitForWindowExposed(&Strip)) {
        State.SkipWithError("the strip was never shown");
        return;
    }
    TPaintCounter Counter;
    Strip.viewport()->installEventFilter(&Counter);
    int Turn = 0;
    for (auto _ : State) {
        Counter.Paints = 0;
        Strip.SetItems(&Items);
        Strip.horizontalScrollBar()->setValue(
            Turn++ % 2 == 0 ? 0 : Strip.horizontalScrollBar()->maximum() / 2);
        while (Counter.Paints == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    State.counters["items"] = static_cast<double>(Strip.Count());
}

// The dearest move of the replay: one step back near the end of the longest window run, which
// replays every event from the start.
void BM_ReplayStepBackAtTheEndOf50x50(benchmark::State& State) {
    const TMatr Open(50, std::vector<std::int32_t>(50, 0));
    TNullSurface Quiet;
    TWaveTrace Trace;
    FindExit(Quiet, Open, 10, 50, {0, 0}, {49, 49}, Quiet, &Trace);
    TWaveReplay Replay(Trace, 50, TStepKind::ByLook);
    for (auto _ : State) {
        Replay.GoTo(Replay.Steps());
        benchmark::DoNotOptimize(Replay.GoTo(Replay.Steps() - 1));
    }
    State.counters["steps"] = Replay.Steps();
    State.counters["events"] = static_cast<double>(Trace.Events().size());
}

BENCHMARK(BM_PlaybackStepWithPanelAt40Px)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackStepWithoutPanelAt40Px)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackLookStepWithPanelAt40Px)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueueStripOf2500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayStepBackAtTheEndOf50x50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareLocale();
    QApplication App(argc, argv);
    SetUpApplication();
    benchmark::Initialize(&argc, argv);
    auto Main = std::make_unique<TMazeFrame>();
    Frame = Main.get();
    Form1 = Main->Form();
    Main->show();
    if (!QTest::qWaitForWindowExposed(Main.get())) {
        std::fprintf(stderr, "the frame was never shown\n");
        return 1;
    }
    // The goal of each step is a tenth of the frame.
    TFrameReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    Form1 = nullptr;
    return 0;
}
