// What the undo history costs: the memory 2,500 one-cell edits of a 50 x 50 maze keep, and
// whether every one of them still comes back exactly.
#include "Application.h"
#include "MazeFrame.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "UGeneral.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Side = 50;

// The resident set of this process, in bytes.
double ResidentBytes() {
    std::ifstream Statm("/proc/self/statm");
    long Pages = 0;
    long Resident = 0;
    Statm >> Pages >> Resident;
    return static_cast<double>(Resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// One number for the whole document as the user sees it: the size field, the maze, its points
// and the grenade limit.
std::size_t DocumentHash(const TForm1& Form) {
    std::string Text = Form.se_size->Text().toStdString() + "|" +
                       Form.se_countGrenade->Text().toStdString() + "|" +
                       std::to_string(StartPos.Row) + "," + std::to_string(StartPos.Col) + "|" +
                       std::to_string(FinishPos.Row) + "," + std::to_string(FinishPos.Col) + "|";
    for (const auto& Row : Map) {
        for (const std::int32_t Cell : Row) {
            Text += static_cast<char>('0' + Cell);
        }
        Text += '\n';
    }
    return std::hash<std::string>{}(Text);
}

// The grid walked cell by cell with the arrow keys, row by row turning at each end, «Стена»
// chosen: an arrow only moves, so the space after it makes the cell a wall, one step of the
// history a cell.
void WalkTheGrid(TForm1& Form, std::vector<std::size_t>* Hashes) {
    TStringGrid& Grid = *Form.SG_Map;
    Grid.setFocus();
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      Grid.VisibleCellRect(0, 0).center());
    if (Hashes != nullptr) {
        Hashes->push_back(DocumentHash(Form));
    }
    const auto Step = [&](Qt::Key Key) {
        QTest::keyClick(&Grid, Key);
        QTest::keyClick(&Grid, Qt::Key_Space);
        if (Hashes != nullptr) {
            Hashes->push_back(DocumentHash(Form));
        }
    };
    for (int R = 0; R < Side; ++R) {
        if (R > 0) {
            Step(Qt::Key_Down);
        }
        for (int C = 1; C < Side; ++C) {
            Step(R % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
        }
    }
}

// A fresh 50 x 50 maze drawn by hand with walls.
void Prepare(TForm1& Form) {
    Form.se_size->SetText(QString::number(Side));
    Form.rg_inputtype->SetItemIndex(itByHand);
    Form.rg_inputtypeClick();
    Form.rg_components->SetItemIndex(cmWall);
    Form.Undo()->clear();
}

// Walks the whole history back and forth, comparing every state with the one recorded.
bool EveryStepComesBack(TForm1& Form, const std::vector<std::size_t>& Hashes) {
    QUndoStack& Undo = *Form.Undo();
    for (auto I = Hashes.size(); I-- > 1;) {
        Undo.undo();
        if (DocumentHash(Form) != Hashes[I - 1]) {
            std::fprintf(stderr, "undo to step %zu differs\n", I - 1);
            return false;
        }
    }
    for (std::size_t I = 1; I < Hashes.size(); ++I) {
        Undo.redo();
        if (DocumentHash(Form) != Hashes[I]) {
            std::fprintf(stderr, "redo to step %zu differs\n", I);
            return false;
        }
    }
    return true;
}

// A size change and an opened file put everything back on undo and again on redo.
bool BulkStepsComeBack(TForm1& Form) {
    QUndoStack& Undo = *Form.Undo();
    const std::size_t Drawn = DocumentHash(Form);
    Form.se_size->SetText("7");
    const std::size_t Resized = DocumentHash(Form);
    Undo.undo();
    const bool SizeBack = DocumentHash(Form) == Drawn;
    Undo.redo();
    const bool SizeAgain = DocumentHash(Form) == Resized;
    Undo.undo();
    TMazeData File;
    File.Rows = File.Cols = 3;
    File.Cells = {{0, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    File.Start = {0, 0};
    File.Finish = {0, 2};
    File.Grenades = 4;
    Form.LoadMaze(File, "/nowhere/three.maze");
    const std::size_t Opened = DocumentHash(Form);
    Undo.undo();
    const bool OpenBack = DocumentHash(Form) == Drawn;
    Undo.redo();
    const bool OpenAgain = DocumentHash(Form) == Opened;
    return SizeBack && SizeAgain && OpenBack && OpenAgain;
}

void Measure(benchmark::State& State, TForm1& Form) {
    for (auto _ : State) {
        State.PauseTiming();
        Prepare(Form);
        // Once over first, so that what the walk costs the first time (fonts, the paint
        // engine's caches) is not taken for the history.
        WalkTheGrid(Form, nullptr);
        Form.se_size->SetText("1");
        Prepare(Form);
        QCoreApplication::processEvents();
        // What that walk's history held goes back to the system, or the walk measured would
        // reuse it unseen.
        malloc_trim(0);
        const double Before = ResidentBytes();
        State.ResumeTiming();
        WalkTheGrid(Form, nullptr);
        QCoreApplication::processEvents();
        State.PauseTiming();
        const double After = ResidentBytes();
        State.counters["history_MB"] = (After - Before) / (1024.0 * 1024.0);
        State.counters["steps"] = Form.Undo()->count();
        // The exactness check records every state, so it runs on a walk of its own.
        Form.se_size->SetText("1");
        Prepare(Form);
        std::vector<std::size_t> Hashes{DocumentHash(Form)};
        WalkTheGrid(Form, &Hashes);
        if (!EveryStepComesBack(Form, Hashes)) {
            State.SkipWithError("an undo or redo did not give back the state it should");
            return;
        }
        if (!BulkStepsComeBack(Form)) {
            State.SkipWithError("a size change or an opened file did not come back whole");
            return;
        }
        State.ResumeTiming();
    }
}

void BM_OneCellEditsFormAlone(benchmark::State& State) {
    auto Form = std::make_unique<TForm1>();
    Form1 = Form.get();
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get())) {
        State.SkipWithError("the window was never shown");
        return;
    }
    Measure(State, *Form);
    Form1 = nullptr;
}

void BM_OneCellEditsInTheProgramWindow(benchmark::State& State) {
    auto Window = std::make_unique<TMazeFrame>();
    Form1 = Window->Form();
    Window->show();
    if (!QTest::qWaitForWindowExposed(Window.get())) {
        State.SkipWithError("the window was never shown");
        return;
    }
    Measure(State, *Window->Form());
    Form1 = nullptr;
}

BENCHMARK(BM_OneCellEditsFormAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneCellEditsInTheProgramWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program window remembers files and the zoom: never in the user's own settings.
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
    PrepareLocale();
    QApplication App(argc, argv);
    SetUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
