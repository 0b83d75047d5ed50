// The command --check: the student's way a file holds, judged against the fewest grenades.
#include "LessonCommands.h"

#include "CheckWay.h"
#include "CommandIo.h"
#include "CommandLine.h"
#include "MazeFile.h"

#include <QCommandLineParser>

#include <limits>

// Reads the maze and the way its file holds, squares the cells and has CheckWay judge that way.
// The option is checked before the file is read, so a bad limit is reported first; it also
// outranks the file's own limit.
int RunCheck(const QCommandLineParser& Parser) {
    std::optional<std::int32_t> Limit;
    if (std::string Error; !GrenadeLimitOption(Parser, Limit, Error)) {
        return UsageError(Error);
    }
    const std::string Name = ArgumentBytes(Parser.value("check"));
    const TReadResult Read = ReadMazeOption(Parser, Name);
    if (!Read.Maze) {
        return FileError(Name, Read.Error);
    }
    const TMazeData& Maze = *Read.Maze;
    if (!Limit) {
        Limit = Maze.Grenades;
    }
    const TMazeData Square = ToSquare(Maze);
    const TWayVerdict Verdict =
        CheckWay(Square.Cells, Square.Rows, Maze.Start, Maze.Finish,
                 Limit.value_or(std::numeric_limits<std::int32_t>::max()), Maze.Way);
    Out(VerdictSentence(Verdict, CommandLanguage()) + "\n");
    return Verdict.Right ? 0 : Verdict.Fault == TWayFault::NoMaze ? 2 : 1;
}
