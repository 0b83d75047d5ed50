// The command-line solver: reads any maze file, runs the same search as the window, prints the
// same message and the way as text.
#include "CommandLine.h"

#include "MazeFile.h"
#include "ULabirint.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

// A surface of one character a cell: the solver paints the way on it, 'o' free and 'x' blown.
class TTextWay final : public TPaintGrid, public TPaintCanvas, public TMessageOut {
public:
    explicit TTextWay(const TMazeData& Maze) : FMaze(Maze), FWay(At(Maze.Rows) * At(Maze.Cols)) {}

    TRect CellRect(std::int32_t ACol, std::int32_t ARow) const override {
        return {ACol, ARow, ACol + 1, ARow + 1};
    }
    std::string CellText(std::int32_t, std::int32_t) const override { return {}; }
    TPaintCanvas& Canvas() override { return *this; }
    void SetBrushColor(TColor Color) override { FBrush = Color; }
    void FillRect(const TRect& Rect) override {
        // The square's added walls never lie on the way: no way through them can be cheaper.
        if (Rect.Top < FMaze.Rows && Rect.Left < FMaze.Cols) {
            FWay[At(Rect.Top) * At(FMaze.Cols) + At(Rect.Left)] = FBrush == clPathWall ? 'x' : 'o';
        }
    }
    void TextOut(std::int32_t, std::int32_t, const std::string&) override {}
    void ShowMessage(const std::string& Text) override { Message = Text; }

    // The file's R x C cells, # . s f, with the way over them.
    std::string Picture() const {
        std::string Out;
        Out.reserve(At(FMaze.Rows) * At(FMaze.Cols + 1));
        for (std::int32_t R = 0; R < FMaze.Rows; ++R) {
            for (std::int32_t C = 0; C < FMaze.Cols; ++C) {
                const TCellPos P{R, C};
                const char Way = FWay[At(R) * At(FMaze.Cols) + At(C)];
                Out += P == FMaze.Start                 ? 's'
                       : P == FMaze.Finish              ? 'f'
                       : Way != 0                       ? Way
                       : FMaze.Cells[At(R)][At(C)] == 1 ? '#'
                                                        : '.';
            }
            Out += '\n';
        }
        return Out;
    }

    std::string Message;

private:
    const TMazeData& FMaze;
    std::vector<char> FWay;
    TColor FBrush;
};

void Print(std::FILE* To, const std::string& Text) {
    std::fwrite(Text.data(), 1, Text.size(), To);
}

int Usage(const std::string& Text) {
    Print(stderr, "prokhodchik: " + Text + "\n" + "Справка: prokhodchik --help\n");
    return 2;
}

} // namespace

void DescribeOptions(QCommandLineParser& Parser) {
    Parser.setApplicationDescription(
        "Проходчик: волновой алгоритм в лабиринте, путь с наименьшим числом взорванных стен.");
    Parser.addHelpOption();
    Parser.addVersionOption();
    Parser.addOption({"solve", "Решить лабиринт из ФАЙЛА без окна и напечатать путь.", "ФАЙЛ"});
    Parser.addOption(
        {"grenades", "Не больше K гранат (по умолчанию без предела; с --solve).", "K"});
    Parser.addPositionalArgument("файл", "Лабиринт, который окно откроет.", "[файл]");
}

bool WantsCommandLine(int argc, char** argv) {
    for (int I = 1; I < argc; ++I) {
        const char* A = argv[I];
        for (const char* Word : {"--solve", "-solve", "--grenades", "-grenades"}) {
            const std::size_t Length = std::strlen(Word);
            if (std::strncmp(A, Word, Length) == 0 && (A[Length] == '\0' || A[Length] == '=')) {
                return true;
            }
        }
        for (const char* Word :
             {"-h", "--help", "-help", "--help-all", "-v", "--version", "-version", "-?"}) {
            if (std::strcmp(A, Word) == 0) {
                return true;
            }
        }
    }
    return false;
}

int RunCommandLine() {
    QCommandLineParser Parser;
    DescribeOptions(Parser);
    if (!Parser.parse(QCoreApplication::arguments())) {
        return Usage(Parser.errorText().toStdString());
    }
    if (Parser.isSet("help") || Parser.isSet("help-all")) {
        Print(stdout, Parser.helpText().toStdString());
        return 0;
    }
    if (Parser.isSet("version")) {
        Print(stdout, "prokhodchik " + QCoreApplication::applicationVersion().toStdString() + "\n");
        return 0;
    }
    if (!Parser.isSet("solve")) {
        return Usage("--grenades идёт только вместе с --solve ФАЙЛ");
    }
    if (!Parser.positionalArguments().isEmpty()) {
        return Usage("лишний аргумент: " + Parser.positionalArguments().front().toStdString());
    }
    std::int32_t Limit = std::numeric_limits<std::int32_t>::max();
    if (Parser.isSet("grenades")) {
        bool Ok = false;
        const int K = Parser.value("grenades").toInt(&Ok);
        if (!Ok || K < 0) {
            return Usage("--grenades ждёт целое число от 0, а не «" +
                         Parser.value("grenades").toStdString() + "»");
        }
        Limit = K;
    }
    const std::string File = Parser.value("solve").toStdString();
    const TReadResult Read =
        ReadMazeFile(std::filesystem::path(QFile::encodeName(Parser.value("solve")).toStdString()));
    if (!Read.Maze) {
        Print(stderr, File + ": " + Read.Error.Describe() + "\n");
        return 2;
    }
    const TMazeData& Maze = *Read.Maze;
    for (const auto& [Pos, Name] : {std::pair{Maze.Start, "старт"}, {Maze.Finish, "финиш"}}) {
        if (Pos.Row == -1) {
            Print(stderr, File + ": в лабиринте нет точки «" + std::string(Name) + "»\n");
            return 2;
        }
    }
    const TMazeData Square = ToSquare(Maze);
    TTextWay Way(Maze);
    FindExit(Way, Square.Cells, Limit, Square.Rows, Maze.Start, Maze.Finish, Way);
    Print(stdout, Way.Message + "\n");
    if (Way.Message == MsgHopeless) {
        return 1;
    }
    Print(stdout, Way.Picture());
    return 0;
}
