// Times what a user waits for on a 50 x 50 maze, against a frame budget of 16 ms.
#include "Application.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "UGeneral.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

TForm1* Window = nullptr;

struct TSilent final : TMessageOut {
    void ShowMessage(const std::string&) override {}
};

void RandomMaze() {
    Window->rg_inputtype->SetItemIndex(itAtRandom);
    Window->rg_inputtypeClick();
}

void BM_FullRepaint(benchmark::State& State) {
    RandomMaze();
    for (auto _ : State) {
        Window->SG_Map->MazeChanged();
        Window->SG_Map->Repaint();
    }
}

void BM_ClickEditToRepaintedGrid(benchmark::State& State) {
    RandomMaze();
    Window->rg_components->SetItemIndex(cmWall);
    const QPoint Cell = Window->SG_Map->VisibleCellRect(3, 3).center();
    for (auto _ : State) {
        QTest::mouseClick(Window->SG_Map->viewport(), Qt::LeftButton, Qt::NoModifier, Cell);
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
        FindExit(*Window->SG_Map, Map, 10, MaxSize, StartPos, FinishPos, Silent);
        Window->SG_Map->viewport()->repaint(); // the frame that shows the way
    }
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickEditToRepaintedGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomMaze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindExitWithPainting)->Unit(benchmark::kMillisecond);

// The usual table, then each benchmark as a share of one 16 ms frame.
class TBudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            const double Ms =
                R.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(R.time_unit);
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

private:
    std::vector<std::string> FLines;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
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
    TBudgetReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    Form1 = nullptr;
    return 0;
}
