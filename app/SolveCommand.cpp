// The command-line solver: reads any maze file, runs the same search as the window, prints the
// same answer line (in the user's language) and the way as text.
#include "SolveCommand.h"

#include "CommandIo.h"
#include "CommandLine.h"
#include "ULabirint.h"

#include <QCommandLineParser>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The maze's picture, one character a cell (# and .), on which the solver paints the way, 'o'
// free and 'x' blown: the picture needs nothing more of the maze, which the search may release.
class TTextWay final : public TPaintGrid, public TPaintCanvas, public TMessageOut {
public:
    // Rows x Cols is the maze as read; the solver may run on a larger square around it.
    TTextWay(const TMazeData& Maze, std::int32_t Rows, std::int32_t Cols, bool KeepOrder)
        : FRows(Rows), FCols(Cols), FKeepOrder(KeepOrder), FWay(At(Rows) * At(Cols)),
          FStart(Maze.Start), FFinish(Maze.Finish) {
        for (std::int32_t R = 0; R < Rows; ++R) {
            const auto& Cells = Maze.Cells[At(R)];
            char* Row = FWay.data() + At(R) * At(Cols);
            for (std::int32_t C = 0; C < Cols; ++C) {
                Row[C] = Cells[At(C)] == 1 ? '#' : '.';
            }
        }
    }

    TRect CellRect(std::int32_t ACol, std::int32_t ARow) const override {
        return {ACol, ARow, ACol + 1, ARow + 1};
    }
    std::string CellText(std::int32_t, std::int32_t) const override { return {}; }
    TPaintCanvas& Canvas() override { return *this; }
    void SetBrushColor(TColor Color) override { FBrush = Color; }
    void FillRect(const TRect& Rect) override {
        // The square's added walls never lie on the way: no way through them can be cheaper.
        if (Rect.Top < FRows && Rect.Left < FCols) {
            FWay[At(Rect.Top) * At(FCols) + At(Rect.Left)] = FBrush == clPathWall ? 'x' : 'o';
        }
        if (FKeepOrder) {
            Order.push_back({Rect.Top, Rect.Left});
        }
    }
    void TextOut(std::int32_t, std::int32_t, const std::string&) override {}
    // The line is made from what the observer hears, in the user's language.
    void ShowMessage(const std::string&) override {}

    // Prints the maze's cells, # . s f, with the way over them, a row at a time.
    void PrintPicture() const {
        std::string Row(At(FCols) + 1, '\n');
        for (std::int32_t R = 0; R < FRows; ++R) {
            const auto First = FWay.begin() + static_cast<std::ptrdiff_t>(At(R) * At(FCols));
            std::copy(First, First + FCols, Row.begin());
            if (R == FStart.Row) {
                Row[At(FStart.Col)] = 's';
            }
            if (R == FFinish.Row) {
                Row[At(FFinish.Col)] = 'f';
            }
            Out(Row);
        }
    }

    // The painted cells in the order painted (the finish first), when asked to keep it.
    std::vector<TCellPos> Order;

private:
    std::int32_t FRows;
    std::int32_t FCols;
    bool FKeepOrder;
    std::vector<char> FWay;
    TCellPos FStart;
    TCellPos FFinish;
    TColor FBrush;
};

// The grenades spent, as the search tells its observer on reaching the finish; nothing when it
// never does.
class TSpentHeard final : public TSearchObserver {
public:
    [[nodiscard]] bool WatchesSteps() const override { return false; }
    void FinishReached(std::int32_t Grenades) override { Spent = Grenades; }
    std::optional<std::int32_t> Spent;
};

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
    // A course file of another layout written over with a square .maze would be lost to the
    // course: as the window's «Сохранить», that takes asking.
    if (ToFile && !MazeToStdout && Read->Format != TMazeFormat::Native && !Parser.isSet("force") &&
        SameFile(Name, OutputName)) {
        return NamedError(
            OutputName,
            Tell({"«--output» — тот же файл, что «--solve», другой раскладки, «{1}»: файл .maze "
                  "заменил бы его; чтобы заменить, добавьте «--force», или выберите другое имя",
                  "“--output” is the file of “--solve”, of another layout, “{1}”: a .maze file "
                  "would replace it; add “--force” to replace it, or choose another name"},
                 {FormatText(Read->Format, CommandLanguage())}));
    }

    const std::int32_t Rows = Maze.Rows;
    const std::int32_t Cols = Maze.Cols;
    Maze = ToSquare(std::move(Maze));
    TTextWay Way(Maze, Rows, Cols, ToFile);
    TSpentHeard Heard;
    const std::int32_t Most = Limit.value_or(std::numeric_limits<std::int32_t>::max());
    if (ToFile) {
        FindExit(Way, Maze.Cells, Most, Maze.Rows, Maze.Start, Maze.Finish, Way, &Heard);
    } else {
        // Nothing after the search needs the maze but its picture: it goes as soon as the search
        // has its own copy.
        FindExit(Way, std::move(Maze.Cells), Most, Maze.Rows, Maze.Start, Maze.Finish, Way, &Heard);
    }
    const bool Found = Heard.Spent.has_value();

    if (!MazeToStdout) {
        Out(AnswerLine(CommandLanguage(), Heard.Spent) + "\n");
        if (Found) {
            Way.PrintPicture();
        }
    }
    if (ToFile) {
        // The file keeps the limit it was solved with; with none, the fewest that suffice.
        Maze.Grenades = Limit ? Limit : Heard.Spent;
        if (const std::string Fault = NativeRangeFault(Maze); !Fault.empty()) {
            return NamedError(
                OutputName,
                Tell({"{1}; файл не записан", "{1}; the file is not written"}, {Fault}));
        }
        NoteWindowSide(OutputName, Maze.Rows);
        Maze.Way.assign(Way.Order.rbegin(), Way.Order.rend());
        const std::string Bytes = WriteMaze(Maze);
        if (MazeToStdout) {
            Out(Bytes);
        } else if (const std::string Failure = WriteWholeFile(OutputName, Bytes);
                   !Failure.empty()) {
            return NamedError(OutputName, Failure);
        }
    }
    return Found ? 0 : 1;
}
