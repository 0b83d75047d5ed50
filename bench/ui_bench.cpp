// Times what a user waits for on a 50 x 50 maze, against a frame budget of 16 ms, beside a bare
// Qt window doing the least a program could.
#include "Application.h"
#include "FrameBench.h"
#include "MazeFile.h"
#include "MazeFrame.h"
#include "ProgramIcon.h"
#include "RadioGroup.h"
#include "SearchObserver.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WavePlayback.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TForm1* Window = nullptr;

struct TSilent final : TMessageOut {
    void ShowMessage(const std::string&) override {}
};

// A press and a release sent to the window as the platform sends them, then the event loop run
// until the widget has painted and its pixels have gone to the screen.
void ClickThroughTheLoop(QWidget* Target, QPoint At, TPaintCounter& Counter) {
    QWindow* Handle = Target->window()->windowHandle();
    const QPoint InWindow = Handle->mapFromGlobal(Target->mapToGlobal(At));
    Counter.Paints = 0;
    QTest::mousePress(Handle, Qt::LeftButton, Qt::NoModifier, InWindow);
    QTest::mouseRelease(Handle, Qt::LeftButton, Qt::NoModifier, InWindow);
    while (Counter.Paints == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents); // the flush after the paint
}

void RandomMaze() {
    Window->rg_inputtype->SetItemIndex(itAtRandom);
    Window->rg_inputtypeClick();
}

// What a plain Qt program would write: a grid of cells, a click toggles one and repaints.
class TBareGrid : public QWidget {
public:
    TBareGrid() : FWalls(50 * 50, false) { resize(322, 433); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter P(this);
        P.fillRect(rect(), QColor(192, 192, 192));
        for (int R = 0; R * 11 < height() && R < 50; ++R) {
            for (int C = 0; C * 11 < width() && C < 50; ++C) {
                P.fillRect(C * 11, R * 11, 10, 10,
                           FWalls[static_cast<std::size_t>(R * 50 + C)] ? Qt::black : Qt::white);
            }
        }
    }
    void mousePressEvent(QMouseEvent* Event) override {
        const QPoint Pos = Event->position().toPoint();
        const auto Index = static_cast<std::size_t>(Pos.y() / 11 * 50 + Pos.x() / 11);
        FWalls[Index] = !FWalls[Index];
        update();
    }

private:
    std::vector<bool> FWalls;
};

void BM_FullRepaint(benchmark::State& State) {
    RandomMaze();
    for (auto _ : State) {
        Window->SG_Map->MazeChanged();
        Window->SG_Map->Repaint();
    }
}

void BM_ClickEditToPaintedPixels(benchmark::State& State) {
    RandomMaze();
    Window->rg_components->SetItemIndex(cmWall);
    TPaintCounter Counter;
    Window->SG_Map->viewport()->installEventFilter(&Counter);
    const QPoint Cell = Window->SG_Map->VisibleCellRect(3, 3).center();
    for (auto _ : State) {
        ClickThroughTheLoop(Window->SG_Map->viewport(), Cell, Counter);
    }
    Window->SG_Map->viewport()->removeEventFilter(&Counter);
}

void BM_BareWindowToggleToPaintedPixels(benchmark::State& State) {
    TBareGrid Bare;
    Bare.move(Window->SG_Map->mapToGlobal(QPoint(0, 0)));
    Bare.show();
    if (!QTest::qWaitForWindowExposed(&Bare)) {
        State.SkipWithError("the bare window was never shown");
        return;
    }
    TPaintCounter Counter;
    Bare.installEventFilter(&Counter);
    for (auto _ : State) {
        ClickThroughTheLoop(&Bare, QPoint(38, 38), Counter);
    }
}

void BM_RandomMaze(benchmark::State& State) {
    for (auto _ : State) {
        Window->rg_inputtype->SetItemIndex(itNone);
        RandomMaze();
    }
}

void BM_FindExitWithPainting(benchmark::State& State) {
    RandomMaze();
    TSilent Silent;
    for (auto _ : State) {
        Window->SG_Map->DropPaintedLayer();
        FindExit(*Window->SG_Map, Map, 10, MaxSize, StartPos, FinishPos, Silent);
        Window->SG_Map->viewport()->repaint(); // the frame that shows the way
    }
}

// The same search as «Задача» runs it: watched, so that the box can say its outcome as a value.
void BM_FindExitWatchedWithPainting(benchmark::State& State) {
    RandomMaze();
    TSilent Silent;
    struct TOutcome final : TSearchObserver {
        std::optional<std::int32_t> Spent;
        void FinishReached(std::int32_t Grenades) override { Spent = Grenades; }
    } Outcome;
    for (auto _ : State) {
        Window->SG_Map->DropPaintedLayer();
        FindExit(*Window->SG_Map, Map, 10, MaxSize, StartPos, FinishPos, Silent, &Outcome);
        Window->SG_Map->viewport()->repaint();
    }
}

// The step-by-step wave on a 50 x 50 maze at 40-pixel cells: a step repaints only the cells it
// changed; beside it, a full repaint of the same view.
struct TPlaybackScene {
    TPlaybackScene() : Playback(*Window->SG_Map) {
        Window->LoadMaze(SparseMaze(), {});
        Window->SG_Map->SetCellSize(40);
        Playback.Start(Window->CurrentMaze());
    }
    ~TPlaybackScene() {
        Playback.Stop();
        Window->SG_Map->SetCellSize(TStringGrid::DesignedCellSize);
    }
    TWavePlayback Playback;
};

void BM_PlaybackStepAt40Px(benchmark::State& State) {
    TPlaybackScene Scene;
    TPaintCounter Counter;
    Window->SG_Map->viewport()->installEventFilter(&Counter);
    for (auto _ : State) {
        if (Scene.Playback.Replay()->Step() >= 40) {
            State.PauseTiming();
            Scene.Playback.Start(Window->CurrentMaze());
            QCoreApplication::processEvents();
            State.ResumeTiming();
        }
        Scene.Playback.StepForward();
        QCoreApplication::processEvents(QEventLoop::AllEvents); // the paint of the changed cells
    }
    State.counters["paints_per_step"] =
        benchmark::Counter(Counter.Paints, benchmark::Counter::kAvgIterations);
    Window->SG_Map->viewport()->removeEventFilter(&Counter);
}

void BM_FullRepaintAt40Px(benchmark::State& State) {
    TPlaybackScene Scene;
    Scene.Playback.NextLayer();
    for (auto _ : State) {
        Window->SG_Map->Repaint();
    }
}

// The program's frame around a form of its own, made by main beside the benchmarks' form.
TMazeFrame* Framed = nullptr;
TMazeFrame& Frame() {
    return *Framed;
}

// Runs the event loop until Target has painted and its pixels have gone out.
void UntilPainted(TPaintCounter& Counter) {
    Counter.Paints = 0;
    while (Counter.Paints == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// One zoom change, 10 to 40 pixels or back, to the painted pixels.
void ZoomToggling(benchmark::State& State, TStringGrid& Grid) {
    TPaintCounter Counter;
    Grid.viewport()->installEventFilter(&Counter);
    int Size = 10;
    for (auto _ : State) {
        Size = Size == 10 ? 40 : 10;
        Grid.SetCellSize(Size);
        UntilPainted(Counter);
    }
    Grid.viewport()->removeEventFilter(&Counter);
    Grid.SetCellSize(TStringGrid::DesignedCellSize);
}

void BM_ZoomInTheFrame(benchmark::State& State) {
    ZoomToggling(State, *Frame().Form()->SG_Map);
}

// The same grid with nobody listening to its zoom: what the zoom must cost at least.
void BM_BareGridZoom(benchmark::State& State) {
    TStringGrid Grid;
    Grid.SetColCount(MaxSize);
    Grid.SetRowCount(MaxSize);
    Grid.resize(Frame().Form()->SG_Map->size());
    Grid.show();
    if (!QTest::qWaitForWindowExposed(&Grid)) {
        State.SkipWithError("the bare grid was never shown");
        return;
    }
    ZoomToggling(State, Grid);
}

// A 50 x 50 maze file in a folder of the benchmark's own.
QString MazeFile(const QTemporaryDir& Dir) {
    TMazeData Maze;
    Maze.Rows = Maze.Cols = MaxSize;
    Maze.Cells.assign(MaxSize, std::vector<std::int32_t>(MaxSize, 0));
    for (std::size_t R = 0; R < MaxSize; ++R) {
        for (std::size_t C = 0; C < MaxSize; ++C) {
            Maze.Cells[R][C] = (R * 7 + C * 3) % 5 == 0 ? 1 : 0;
        }
    }
    Maze.Start = {0, 1};
    Maze.Finish = {MaxSize - 1, MaxSize - 2};
    Maze.Grenades = 3;
    const std::string Text = WriteMaze(Maze);
    const QString Path = Dir.filePath("bench.maze");
    QSaveFile File(Path);
    File.open(QIODevice::WriteOnly);
    File.write(Text.data(), static_cast<qint64>(Text.size()));
    File.commit();
    return Path;
}

// Opening a file as the frame does it (the recent files, the title), to the painted pixels.
void BM_OpenFileInTheFrame(benchmark::State& State) {
    const QTemporaryDir Dir;
    const QString Path = MazeFile(Dir);
    TMazeFrame& Main = Frame();
    TPaintCounter Counter;
    Main.Form()->SG_Map->viewport()->installEventFilter(&Counter);
    for (auto _ : State) {
        if (!Main.OpenFile(Path)) {
            State.SkipWithError("the file was not opened");
            break;
        }
        UntilPainted(Counter);
        State.PauseTiming();
        Main.Form()->Undo()->clear();
        State.ResumeTiming();
    }
    Main.Form()->SG_Map->viewport()->removeEventFilter(&Counter);
}

// The least an open can cost: the file read and the maze painted in the form.
void BM_BareReadAndPaint(benchmark::State& State) {
    const QTemporaryDir Dir;
    const std::filesystem::path Path = MazeFile(Dir).toStdString();
    TForm1& Form = *Frame().Form();
    TPaintCounter Counter;
    Form.SG_Map->viewport()->installEventFilter(&Counter);
    for (auto _ : State) {
        const TReadResult Read = ReadMazeFile(Path);
        Form.LoadMaze(*Read.Maze, {});
        UntilPainted(Counter);
        State.PauseTiming();
        Form.Undo()->clear();
        State.ResumeTiming();
    }
    Form.SG_Map->viewport()->removeEventFilter(&Counter);
}

// Nanoseconds on the machine's steady clock, which a child and its parent read alike.
std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A child process of this benchmark that starts the application, shows one window, waits for its
// first painted frame and exits: the program's own window or a bare one.
int RunChild(int argc, char** argv, bool Bare) {
    // The moments it passes, printed at the end for the paired benchmark to split its time by.
    std::vector<std::pair<const char*, std::int64_t>> Moments;
    auto Mark = [&Moments](const char* Name) { Moments.emplace_back(Name, SteadyNs()); };
    Mark("entered");
    PrepareLocale();
    QApplication App(argc, argv);
    Mark("application");
    SetUpApplication();
    Mark("set-up");
    std::unique_ptr<QWidget> Shown;
    if (Bare) {
        // One line of text, as any window has: the font set-up it needs is not ours to save.
        Shown = std::make_unique<QWidget>();
        Shown->resize(536, 453);
        new QLabel("Проходчик", Shown.get());
    } else {
        QApplication::setWindowIcon(ProgramIcon());
        Shown = std::make_unique<TMazeFrame>();
    }
    Mark("built");
    TPaintCounter Counter;
    Shown->installEventFilter(&Counter);
    Shown->show();
    Mark("shown");
    while (Counter.Paints == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    Mark("painted");
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Mark("flushed");
    // The pixels are out: that is the moment measured, so the child ends here, before any
    // tearing down, which a user never waits for.
    for (const auto& [Name, At] : Moments) {
        std::printf("%s %lld\n", Name, static_cast<long long>(At));
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

// A whole process, from its start to its first painted frame and its exit.
void StartUp(benchmark::State& State, const char* Mode) {
    const QString Self = QCoreApplication::applicationFilePath();
    for (auto _ : State) {
        QProcess Child;
        Child.start(Self, {QString::fromLatin1(Mode)});
        if (!Child.waitForFinished(30000) || Child.exitCode() != 0) {
            State.SkipWithError("the child did not start and stop");
            return;
        }
    }
}

void BM_StartUpToPaintedWindow(benchmark::State& State) {
    StartUp(State, "--child-window");
}

void BM_BareWindowStartUpToPaint(benchmark::State& State) {
    StartUp(State, "--child-bare");
}

// One start-up child's time split at the moments it printed: from the process's start to main's
// first line, each step to its first picture, and the exit until the parent has reaped it.
using TStartUpPhases = std::map<std::string, double>;

std::optional<TStartUpPhases> TimedStartUp(const QString& Self, const char* Mode) {
    const std::int64_t Started = SteadyNs();
    QProcess Child;
    Child.start(Self, {QString::fromLatin1(Mode)});
    if (!Child.waitForFinished(30000) || Child.exitCode() != 0) {
        return std::nullopt;
    }
    const std::int64_t Ended = SteadyNs();
    // Each moment the child names starts the step after it.
    static const std::map<QByteArray, const char*> Next = {
        {"entered", "application"}, {"application", "setup"}, {"set-up", "build"},
        {"built", "show"},          {"shown", "paint"},       {"painted", "flush"},
        {"flushed", "exit"}};
    TStartUpPhases Phases;
    std::int64_t Before = Started;
    const char* Step = "process"; // what ends at the next moment: the process's own start first
    for (const QByteArray& Line : Child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> Words = Line.split(' ');
        if (Words.size() != 2) {
            continue;
        }
        const std::int64_t At = Words[1].toLongLong();
        Phases[Step] = static_cast<double>(At - Before) / 1e6;
        Before = At;
        const auto Found = Next.find(Words[0]);
        Step = Found != Next.end() ? Found->second : "other";
    }
    Phases[Step] = static_cast<double>(Ended - Before) / 1e6;
    Phases["total"] = static_cast<double>(Ended - Started) / 1e6;
    return Phases;
}

double Median(std::vector<double> Values) {
    const auto Middle = Values.begin() + static_cast<std::ptrdiff_t>(Values.size() / 2);
    std::nth_element(Values.begin(), Middle, Values.end());
    return *Middle;
}

// The program and the bare window started in turn, so that a change in the machine's speed falls
// on both alike: the median of the pairs' ratios, beside each one's median time and the median of
// each of its phases (window_build_ms, bare_show_ms, ...), so that a gap can be traced to a step.
// Timed blocks of one after the other drift apart on a shared machine.
void BM_StartUpPairedWithBareWindow(benchmark::State& State) {
    const QString Self = QCoreApplication::applicationFilePath();
    std::map<std::string, std::vector<double>> Ours, Bare;
    std::vector<double> Ratios;
    for (auto _ : State) {
        const std::optional<TStartUpPhases> A = TimedStartUp(Self, "--child-window");
        const std::optional<TStartUpPhases> B = TimedStartUp(Self, "--child-bare");
        if (!A || !B) {
            State.SkipWithError("the child did not start and stop");
            return;
        }
        for (const auto& [Phase, Ms] : *A) {
            Ours[Phase].push_back(Ms);
        }
        for (const auto& [Phase, Ms] : *B) {
            Bare[Phase].push_back(Ms);
        }
        Ratios.push_back(A->at("total") / B->at("total"));
    }
    State.counters["window_ms"] = Median(Ours["total"]);
    State.counters["bare_ms"] = Median(Bare["total"]);
    State.counters["ratio"] = Median(Ratios);
    for (const auto& [Phase, Values] : Ours) {
        if (Phase != "total") {
            State.counters["window_" + Phase + "_ms"] = Median(Values);
        }
    }
    for (const auto& [Phase, Values] : Bare) {
        if (Phase != "total") {
            State.counters["bare_" + Phase + "_ms"] = Median(Values);
        }
    }
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickEditToPaintedPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowToggleToPaintedPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomMaze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindExitWithPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindExitWatchedWithPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackStepAt40Px)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaintAt40Px)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomInTheFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGridZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFileInTheFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReadAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();
BENCHMARK(BM_BareWindowStartUpToPaint)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->UseRealTime();
BENCHMARK(BM_StartUpPairedWithBareWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(41)
    ->UseRealTime();

// The frame's table, the spread of repeated runs as a ratio, and how much slower each of ours
// is than its bare yardstick.
class TBudgetReporter : public TFrameReporter {
public:
    void Finalize() override {
        TFrameReporter::Finalize();
        Ratio("click edit against the bare window's toggle", "BM_ClickEditToPaintedPixels",
              "BM_BareWindowToggleToPaintedPixels");
        Ratio("zoom in the frame against a bare grid's", "BM_ZoomInTheFrame", "BM_BareGridZoom");
        Ratio("open in the frame against a bare read and paint", "BM_OpenFileInTheFrame",
              "BM_BareReadAndPaint");
        Ratio("start-up against the bare window's", "BM_StartUpToPaintedWindow",
              "BM_BareWindowStartUpToPaint");
    }

private:
    void Spread(const Run& R) override {
        FLines.push_back(R.benchmark_name() + ": " +
                         std::to_string(R.real_accumulated_time * 100.0) + " % spread");
    }
    void Timed(const Run& R, double Ms) override {
        // The function's name alone, so the ratios below find it whatever the run's options.
        std::string Name = R.run_name.function_name;
        if (R.run_type == Run::RT_Aggregate) {
            Name += "_" + R.aggregate_name;
        }
        FMs[Name] = Ms;
    }
    void Ratio(const char* What, const std::string& Ours, const std::string& Bare) {
        // With repetitions the medians speak for the runs; without, the one run does.
        const bool Medians = FMs.contains(Ours + "_median") && FMs.contains(Bare + "_median");
        const std::string Suffix = Medians ? "_median" : "";
        const auto A = FMs.find(Ours + Suffix);
        const auto B = FMs.find(Bare + Suffix);
        if (A != FMs.end() && B != FMs.end() && B->second > 0) {
            std::printf("%s%s: %.2fx\n", What, Medians ? " (medians)" : "", A->second / B->second);
        }
    }

    std::map<std::string, double> FMs;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 2 && (std::strcmp(argv[1], "--child-window") == 0 ||
                      std::strcmp(argv[1], "--child-bare") == 0)) {
        return RunChild(argc, argv, std::strcmp(argv[1], "--child-bare") == 0);
    }
    // Settings of the run's own, never the user's (the opens would fill the recent files): the
    // windows, and the start-up children after them, begin as on a fresh install.
    const QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
    PrepareLocale();
    QApplication App(argc, argv);
    SetUpApplication();
    benchmark::Initialize(&argc, argv);
    auto Form = std::make_unique<TForm1>();
    Window = Form.get();
    Form1 = Window;
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get())) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    Form->se_size->SetText("50");
    auto Main = std::make_unique<TMazeFrame>();
    Framed = Main.get();
    Main->Form()->se_size->SetText("50");
    Main->show();
    if (!QTest::qWaitForWindowExposed(Main.get())) {
        std::fprintf(stderr, "the frame was never shown\n");
        return 1;
    }
    TBudgetReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    Form1 = nullptr;
    return 0;
}
