// The command-line solver: reads any maze file, runs the same search as the window, prints the
// same message and the way as text.
#include "SolveCommand.h"

#include "CommandIo.h"
#include "CommandLine.h"
#include "ULabirint.h"

#include <QCommandLineParser>

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A surface of one character a cell: the solver paints the way on it, 'o' free and 'x' blown.
class TTextWay final : public TPaintGrid, public TPaintCanvas, public TMessageOut {
public:
    // Rows x Cols is the maze as read; the solver may run on a larger square around it.
    TTextWay(std::int32_t Rows, std::int32_t Cols, bool KeepOrder)
        : FRows(Rows), FCols(Cols), FKeepOrder(KeepOrder), FWay(At(Rows) * At(Cols)) {}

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
    void ShowMessage(const std::string& Text) override { Message = Text; }

    // Prints the maze's cells, # . s f, with the way over them, a row at a time.
    void PrintPicture(const TMazeData& Maze) const {
        std::string Row(At(FCols) + 1, '\n');
        for (std::int32_t R = 0; R < FRows; ++R) {
            const auto& Cells = Maze.Cells[At(R)];
            const char* Way = FWay.data() + At(R) * At(FCols);
            for (std::int32_t C = 0; C < FCols; ++C) {
                Row[At(C)] = Way[C] != 0 ? Way[C] : Cells[At(C)] == 1 ? '#' : '.';
            }
            if (R == Maze.Start.Row) {
                Row[At(Maze.Start.Col)] = 's';
            }
            if (R == Maze.Finish.Row) {
                Row[At(Maze.Finish.Col)] = 'f';
            }
            Out(Row);
        }
    }

    std::string Message;
    // The painted cells in the order painted (the finish first), when asked to keep it.
    std::vector<TCellPos> Order;

private:
    std::int32_t FRows;
    std::int32_t FCols;
    bool FKeepOrder;
    std::vector<char> FWay;
    TColor FBrush;
};

// The grenades the message names, "Гранат потрачено: N"; nothing for another message.
std::optional<std::int32_t> SpentIn(std::string_view Message) {
    const std::string_view Prefix = MsgGrenadesSpent;
    std::int32_t Spent = 0;
    if (!Message.starts_with(Prefix) ||
        std::from_chars(Message.data() + Prefix.size(), Message.data() + Message.size(), Spent)
                .ec != std::errc()) {
        return std::nullopt;
    }
    return Spent;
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
    for (const auto& [Pos, Point] : {std::pair{Maze.Start, "старт"}, {Maze.Finish, "финиш"}}) {
        if (Pos.Row == -1) {
            FileError(Name, {0, 0, "в лабиринте нет точки «" + std::string(Point) + "»"});
            return std::nullopt;
        }
    }
    if (Maze.Start == Maze.Finish) {
        FileError(Name, {0, 0, "старт и финиш в одной клетке"});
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
        return FileError(OutputName, {0, 0,
                                      "«--output» — тот же файл, что «--solve», другой "
                                      "раскладки, «" +
                                          std::string(FormatName(Read->Format)) +
                                          "»: файл .maze заменил бы его; чтобы заменить, "
                                          "добавьте «--force», или выберите другое имя"});
    }

    const std::int32_t Rows = Maze.Rows;
    const std::int32_t Cols = Maze.Cols;
    Maze = ToSquare(std::move(Maze));
    TTextWay Way(Rows, Cols, ToFile);
    FindExit(Way, Maze.Cells, Limit.value_or(std::numeric_limits<std::int32_t>::max()), Maze.Rows,
             Maze.Start, Maze.Finish, Way);
    const bool Found = Way.Message != MsgHopeless;

    if (!MazeToStdout) {
        Out(Way.Message + "\n");
        if (Found) {
            Way.PrintPicture(Maze);
        }
    }
    if (ToFile) {
        // The file keeps the limit it was solved with; with none, the fewest that suffice.
        Maze.Grenades = Limit ? Limit : SpentIn(Way.Message);
        if (const std::string Fault = NativeRangeFault(Maze); !Fault.empty()) {
            return FileError(OutputName, {0, 0, Fault + "; файл не записан"});
        }
        NoteWindowSide(OutputName, Maze.Rows);
        Maze.Way.assign(Way.Order.rbegin(), Way.Order.rend());
        const std::string Bytes = WriteMaze(Maze);
        if (MazeToStdout) {
            Out(Bytes);
        } else if (const std::string Failure = WriteWholeFile(OutputName, Bytes);
                   !Failure.empty()) {
            return FileError(OutputName, {0, 0, Failure});
        }
    }
    return Found ? 0 : 1;
}
