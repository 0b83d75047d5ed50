// The command-line solver: reads any maze file, runs the same search as the window, prints the
// same answer line (in the user's language) and the way as text.
#include "SolveCommand.h"

#include "CommandIo.h"
#include "CommandLine.h"
#include "WayRecorder.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The maze's walls, one bit a cell (cell I is bit I % 64 of word I / 64): all its picture needs
// of the maze, held through the search at an eighth of a character a cell, so the search may
// release the maze.
struct TWallBits {
    std::vector<std::uint64_t> Words;

    [[nodiscard]] bool operator[](std::size_t I) const {
        return ((Words[I / 64] >> (I % 64)) & 1U) != 0;
    }
};

// Rows x Cols is the maze as read; the solver may run on a larger square around it.
TWallBits WallBits(const TMazeData& Maze, std::int32_t Rows, std::int32_t Cols) {
    TWallBits Walls{std::vector<std::uint64_t>((At(Rows) * At(Cols) + 63) / 64)};
    std::size_t I = 0;
    for (std::int32_t R = 0; R < Rows; ++R) {
        const auto& Cells = Maze.Cells[At(R)];
        for (std::int32_t C = 0; C < Cols; ++C, ++I) {
            Walls.Words[I / 64] |= std::uint64_t{Cells[At(C)] == 1} << (I % 64);
        }
    }
    return Walls;
}

// Prints the maze (# and .) with the way over it ('o' free, 'x' blown) and the letters s and f,
// a row at a time. Called after the search, whose matrices are gone by then: the picture one
// character a cell costs nothing at the peak.
void PrintPicture(const TWallBits& Walls, std::int32_t Rows, std::int32_t Cols, TCellPos Start,
                  TCellPos Finish, const std::vector<TWayMark>& Way) {
    std::vector<char> Picture(At(Rows) * At(Cols));
    for (std::size_t I = 0; I < Picture.size(); ++I) {
        Picture[I] = Walls[I] ? '#' : '.';
    }
    for (const TWayMark& Mark : Way) {
        // The square's added walls never lie on the way: no way through them can be cheaper.
        if (Mark.Cell.Row < Rows && Mark.Cell.Col < Cols) {
            Picture[At(Mark.Cell.Row) * At(Cols) + At(Mark.Cell.Col)] = Mark.Blown ? 'x' : 'o';
        }
    }
    std::string Row(At(Cols) + 1, '\n');
    for (std::int32_t R = 0; R < Rows; ++R) {
        const auto First = Picture.begin() + static_cast<std::ptrdiff_t>(At(R) * At(Cols));
        std::copy(First, First + Cols, Row.begin());
        if (R == Start.Row) {
            Row[At(Start.Col)] = 's';
        }
        if (R == Finish.Row) {
            Row[At(Finish.Col)] = 'f';
        }
        Out(Row);
    }
}

// Writes the solved maze with the way Way recorded to Name, "-" standard output, as a
// native file; false, the fault told, when it is not written.
bool WriteSolved(TMazeData& Maze, const TWayRecorder& Way, const std::string& Name) {
    if (const std::string Fault = NativeRangeFault(Maze, CommandLanguage()); !Fault.empty()) {
        NamedError(Name, Tell({"{1}; файл не записан", "{1}; the file is not written"}, {Fault}));
        return false;
    }
    NoteWindowSide(Name, Maze.Rows);
    // The file counts the way from the start; the search painted it from the finish.
    Maze.Way = Way.WayFromStart();
    const std::string Bytes = WriteMaze(Maze);
    if (Name == "-") {
        Out(Bytes);
    } else if (const std::string Failure = WriteWholeFile(Name, Bytes); !Failure.empty()) {
        NamedError(Name, Failure);
        return false;
    }
    return true;
}

// A course file of another layout written over with a square .maze would be lost to the
// course: as the window's «Сохранить», that takes asking. True, the refusal told, when Output
// is the file Name read, of Format.
bool RefusesToReplace(const std::string& Name, const std::string& Output, TMazeFormat Format) {
    if (Format == TMazeFormat::Native || !SameFile(Name, Output)) {
        return false;
    }
    NamedError(Output,
               Tell({"«--output» — тот же файл, что «--solve», другой раскладки, «{1}»: файл .maze "
                     "заменил бы его; чтобы заменить, добавьте «--force», или выберите другое имя",
                     "“--output” is the file of “--solve”, of another layout, “{1}”: a .maze file "
                     "would replace it; add “--force” to replace it, or choose another name"},
                    {std::string(FormatName(Format, CommandLanguage()))}));
    return true;
}

// FindExit on the squared Maze with Limit (none: no limit), into Recorded. With Release (no file
// is written after it, and the picture keeps walls of its own) the maze's cells go to the
// search, which releases them once its own copy is made.
void Search(TMazeData& Maze, std::optional<std::int32_t> Limit, bool Release,
            TWayRecorder& Recorded) {
    const std::int32_t Most = Limit.value_or(std::numeric_limits<std::int32_t>::max());
    if (Release) {
        Recorded.Run(std::move(Maze.Cells), Most, Maze.Rows, Maze.Start, Maze.Finish);
    } else {
        Recorded.Run(Maze.Cells, Most, Maze.Rows, Maze.Start, Maze.Finish);
    }
}

} // namespace

std::optional<TReadResult> ReadMazeToSolve(const QCommandLineParser& Parser,
                                           const std::string& Name) {
    TReadResult Read = ReadMazeOption(Parser, Name);
    if (!Read.Maze) {
        FileError(Name, Read.Error);
        return std::nullopt;
    }
    const TMazeData& Maze = *Read.Maze;
    if (Maze.Start.Row == -1) {
        NamedError(Name, Tell({"в лабиринте нет точки «старт»", "the maze has no start"}));
        return std::nullopt;
    }
    if (Maze.Finish.Row == -1) {
        NamedError(Name, Tell({"в лабиринте нет точки «финиш»", "the maze has no finish"}));
        return std::nullopt;
    }
    if (Maze.Start == Maze.Finish) {
        NamedError(Name,
                   Tell({"старт и финиш в одной клетке", "the start and the finish are one cell"}));
        return std::nullopt;
    }
    return Read;
}

int RunSolve(const QCommandLineParser& Parser) {
    std::optional<std::int32_t> Limit;
    if (std::string Error; !GrenadeLimitOption(Parser, Limit, Error)) {
        return UsageError(Error);
    }
    const std::string Name = ArgumentBytes(Parser.value("solve"));
    const std::string OutputName = ArgumentBytes(Parser.value("output"));
    const bool ToFile = Parser.isSet("output");
    const bool MazeToStdout = ToFile && OutputName == "-";

    std::optional<TReadResult> Read = ReadMazeToSolve(Parser, Name);
    if (!Read) {
        return 2;
    }
    TMazeData& Maze = *Read->Maze;
    if (!Limit) {
        Limit = Maze.Grenades;
    }
    if (ToFile && !MazeToStdout && !Parser.isSet("force") &&
        RefusesToReplace(Name, OutputName, Read->Format)) {
        return 2;
    }

    const std::int32_t Rows = Maze.Rows;
    const std::int32_t Cols = Maze.Cols;
    Maze = ToSquare(std::move(Maze));
    const TWallBits Walls = MazeToStdout ? TWallBits() : WallBits(Maze, Rows, Cols);
    TWayRecorder Recorded;
    Search(Maze, Limit, !ToFile, Recorded);
    const bool Found = Recorded.Spent.has_value();

    if (!MazeToStdout) {
        Out(AnswerLine(CommandLanguage(), Recorded.Spent) + "\n");
        if (Found) {
            PrintPicture(Walls, Rows, Cols, Maze.Start, Maze.Finish, Recorded.Way);
        }
    }
    if (ToFile) {
        // The file keeps the limit it was solved with; with none, the fewest that suffice.
        Maze.Grenades = Limit ? Limit : Recorded.Spent;
        if (!WriteSolved(Maze, Recorded, OutputName)) {
            return 2;
        }
    }
    return Found ? 0 : 1;
}
