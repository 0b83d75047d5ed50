// The wave's run told row by row: the replay of one recorded search, each step with the line it
// executes, its cell, the two queues and its sentence, for a lesson's handout or a script.
#include "TraceCommand.h"

#include "CommandIo.h"
#include "CommandLine.h"
#include "MazeLimits.h"
#include "RussianCount.h"
#include "SolveCommand.h"
#include "TraceTable.h"
#include "WaveExplain.h"
#include "Words.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TLanguage UserLanguage() {
    return LanguageFromEnvironment(
        [](const char* Name) -> const char* { return std::getenv(Name); });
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
    const TTraceTable Table = TraceTable(Maze.Cells, Maze.Rows, Maze.Start, Maze.Finish,
                                         Limit.value_or(WaveExplain::NoLimit), UserLanguage());
    Out(TraceTsv(Table));
    return Table.Found ? 0 : 1;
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
