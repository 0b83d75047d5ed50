// The wave's run told row by row: the replay of one recorded search, each step with the line it
// executes, its cell, the two queues and its sentence, for a lesson's handout or a script.
#include "TraceCommand.h"

#include "CommandIo.h"
#include "CommandLine.h"
#include "MazeLimits.h"
#include "RussianCount.h"
#include "SolveCommand.h"
#include "ULabirint.h"
#include "WaveExplain.h"
#include "WaveTrace.h"
#include "Words.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

namespace {

TLanguage UserLanguage() {
    return LanguageFromEnvironment(
        [](const char* Name) -> const char* { return std::getenv(Name); });
}

// "3,4 5,1": each cell row,column from 1, front first.
std::string QueueText(const std::deque<TQueueItem>& Queue) {
    std::string Out;
    for (const TQueueItem& Item : Queue) {
        if (!Out.empty()) {
            Out += ' ';
        }
        Out += std::to_string(Item.Cell.Row + 1) + "," + std::to_string(Item.Cell.Col + 1);
    }
    return Out;
}

// "3+2,4,5,6": the step's main line, then the other lines it executed, so that every line the
// search runs shows in the table.
std::string LinesText(const WaveExplain::TExplanation& Step) {
    std::string Out = std::to_string(Step.Main);
    for (std::size_t I = 0; I < Step.Also.size(); ++I) {
        Out += (I == 0 ? "+" : ",") + std::to_string(Step.Also[I]);
    }
    return Out;
}

std::string Row(const TWaveReplay& Replay, TLanguage Language) {
    const WaveExplain::TExplanation Step = WaveExplain::Explain(Replay);
    const bool HasCell = Step.Cell.Row >= 0;
    const auto Field = [](std::int32_t Value) { return std::to_string(Value); };
    std::string Out = Field(Replay.Step()) + '\t' + LinesText(Step) + '\t';
    Out += HasCell ? Field(Step.Cell.Row + 1) + '\t' + Field(Step.Cell.Col + 1) + '\t' +
                         Field(Step.Wave) + '\t'
                   : std::string("\t\t\t");
    // The layer as the sentence counts it, from 1; a layer's end names the one used up.
    Out += Field(Step.Layer + 1) + '\t' + Field(Step.Spent) + '\t';
    Out += QueueText(Replay.WaveQueue()) + '\t' + QueueText(Replay.WallQueue()) + '\t';
    return Out + WaveExplain::Sentence(Step, Language) + '\n';
}

} // namespace

int RunTrace(const QCommandLineParser& Parser) {
    std::optional<std::int32_t> Limit;
    if (std::string Error; !GrenadeLimitOption(Parser, Limit, Error)) {
        return UsageError(Error);
    }
    const std::string Name = ArgumentBytes(Parser.value("trace"));
    std::optional<TReadResult> Read = ReadMazeToSolve(Parser, Name);
    if (!Read) {
        return 2;
    }
    TMazeData Maze = ToSquare(std::move(*Read->Maze));
    // A row a step holding both queues: a side past the window's would print gigabytes.
    if (Maze.Rows > MaxSize) {
        return FileError(
            Name,
            {0, 0,
             "сторона лабиринта — " + Counted(Maze.Rows, "клетка", "клетки", "клеток") +
                 ", а «--trace» проходит не больше " + std::to_string(MaxSize) + ", как окно"});
    }
    if (!Limit) {
        Limit = Maze.Grenades;
    }
    TWaveTrace Trace;
    TNullSurface Screen;
    FindExit(Screen, Maze.Cells, Limit.value_or(WaveExplain::NoLimit), Maze.Rows, Maze.Start,
             Maze.Finish, Screen, &Trace);
    TWaveReplay Replay(Trace, Maze.Rows);
    const TLanguage Language = UserLanguage();
    Out("step\tline\trow\tcol\twave\tlayer\tgrenades\twave_queue\twall_queue\ttext\n");
    for (std::int32_t K = 0; K <= Replay.Steps(); ++K) {
        Replay.GoTo(K);
        Out(Row(Replay, Language));
    }
    return Replay.Found() ? 0 : 1;
}

int RunPseudocode(const QCommandLineParser&) {
    const auto& Lines = WaveExplain::Lines(UserLanguage());
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        const std::string Number = std::to_string(I + 1);
        // Numbers right-aligned, so the lines' own indent still shows the nesting.
        Out(std::string(Number.size() < 2 ? 1 : 0, ' ') + Number + "  " + Lines[I] + "\n");
    }
    return 0;
}
