// The native format: "size N", "grenades K", N rows of # . s f, then maybe the marked way.
#include "Layouts.h"

using namespace FileText;

namespace {

struct TNativeLines {
    TLines& Lines;
    TLine Line;
    // The next line, or a fault at the end of the file saying what was wanted there.
    const TLine& Next(TMazeWords Wanted) {
        if (!Lines.Next(Line)) {
            Fail(Lines.NextNumber(), 1, TMazeFault::EndOfFile,
                 {{"конец файла", "the end of the file"}}, std::move(Wanted));
        }
        return Line;
    }
};

// The digits at the front of Text.
std::string_view DigitsAt(std::string_view Text) {
    std::size_t N = 0;
    while (N < Text.size() && IsDigit(static_cast<unsigned char>(Text[N]))) {
        ++N;
    }
    return Text.substr(0, N);
}

// A whole number of at most nine digits within [Low, High], or nothing.
std::optional<std::int64_t> ValueOf(std::string_view Digits, std::int64_t Low, std::int64_t High) {
    if (Digits.empty() || Digits.size() > 9) {
        return std::nullopt;
    }
    std::int64_t Value = 0;
    for (const char C : Digits) {
        Value = Value * 10 + (C - '0');
    }
    return Value >= Low && Value <= High ? std::optional(Value) : std::nullopt;
}

// "key value" on a line of its own, value a whole number within [Low, High].
std::int32_t ReadKey(const TLine& Line, std::string_view Key, std::int32_t Low, std::int32_t High) {
    const TMazeWords Wanted(
        {"{1}, где N от {2} до {3}", "{1}, N from {2} to {3}"},
        {AsLine(std::string(Key) + " N"), TMazeWords::Number(Low), TMazeWords::Number(High)});
    const std::string_view Text = TrimRight(Line.Text);
    if (Text.empty()) {
        Fail(Line.Number, 1, TMazeFault::BadLine, {{"пустая строка", "a blank line"}}, Wanted);
    }
    if (Text.size() <= Key.size() + 1 || Text.substr(0, Key.size()) != Key ||
        Text[Key.size()] != ' ') {
        Fail(Line.Number, 1, TMazeFault::BadLine, AsLine(Text), Wanted);
    }
    const std::string_view Value = Text.substr(Key.size() + 1);
    const std::string_view Digits = DigitsAt(Value);
    const auto ValueColumn = static_cast<std::int32_t>(Key.size() + 2);
    if (Digits.size() < Value.size()) {
        const std::int32_t Column = ValueColumn + static_cast<std::int32_t>(Digits.size());
        Fail(Line.Number, Column, TMazeFault::BadLine,
             {{"{1} в {2}", "{1} in {2}"},
              {Shown(Decode(Value.substr(Digits.size())).Value), AsLine(Text)}},
             Wanted);
    }
    const auto Read = ValueOf(Digits, Low, High);
    if (!Read) {
        Fail(Line.Number, ValueColumn, TMazeFault::OutOfRange,
             TMazeWords::Verbatim(Clipped(Digits)), Wanted);
    }
    return static_cast<std::int32_t>(*Read);
}

// One cell of the way: "row column", both counted from 1.
TCellPos ReadWayCell(const TLine& Line, std::int32_t N) {
    const TMazeWords Wanted({"«строка столбец» клетки пути, числа от 1 до {1}",
                             "a way cell as “row column”, numbers from 1 to {1}"},
                            {TMazeWords::Number(N)});
    const std::string_view Text = TrimRight(Line.Text);
    const std::string_view Row = DigitsAt(Text);
    std::string_view Rest = Text.substr(Row.size());
    std::size_t Blanks = 0;
    while (Blanks < Rest.size() && Rest[Blanks] == ' ') {
        ++Blanks;
    }
    const std::string_view Col = DigitsAt(Rest.substr(Blanks));
    const auto R = ValueOf(Row, 1, N);
    const auto C = ValueOf(Col, 1, N);
    if (!R || !C || Blanks == 0 || Row.size() + Blanks + Col.size() != Text.size()) {
        Fail(Line.Number, 1, TMazeFault::BadLine,
             Text.empty() ? TMazeWords({"пустая строка", "a blank line"}) : AsLine(Text), Wanted);
    }
    return {static_cast<std::int32_t>(*R - 1), static_cast<std::int32_t>(*C - 1)};
}

// An option line of a guessing score: what it asked, how often, the order of the walls.
bool IsQuizOption(std::string_view Text) {
    for (const std::string_view Key : {"ask ", "every ", "walls "}) {
        if (Text.substr(0, Key.size()) == Key) {
            return true;
        }
    }
    return false;
}

// What follows the rows: nothing but blank lines, the way, or a guessing score.
void ReadAfterRows(TNativeLines& In, std::int32_t N, std::vector<TCellPos>& Way) {
    bool Quiz = false;
    while (In.Lines.Next(In.Line)) {
        const std::string_view Text = TrimRight(In.Line.Text);
        if (Text.empty()) {
            continue;
        }
        // A guessing score ("quiz R A" and its option lines) is the window's to read, not the
        // maze's: it is passed over, once, wherever it stands after the rows.
        if (!Quiz && Text.substr(0, 5) == "quiz ") {
            Quiz = true;
            for (TLines Ahead = In.Lines;
                 Ahead.Next(In.Line) && IsQuizOption(TrimRight(In.Line.Text));) {
                In.Lines = Ahead;
            }
            continue;
        }
        if (!Way.empty() || Text.substr(0, 4) != "way ") {
            if (Way.empty()) {
                Fail(In.Line.Number, 1, TMazeFault::TooManyRows,
                     {{"строка сверх размера ({1})", "a row past the size ({1})"}, {RowsCount(N)}},
                     {{"конец файла или {1}", "the end of the file or {1}"}, {AsLine("way K")}});
            }
            Fail(In.Line.Number, 1, TMazeFault::BadLine,
                 {{"строка после пути", "a line after the way"}},
                 {{"конец файла", "the end of the file"}});
        }
        const std::int32_t Cells = ReadKey(In.Line, "way", 1, N * N);
        Way.reserve(At(Cells));
        for (std::int32_t I = 0; I < Cells; ++I) {
            Way.push_back(
                ReadWayCell(In.Next({{"клетка пути {1} из {2}", "way cell {1} of {2}"},
                                     {TMazeWords::Number(I + 1), TMazeWords::Number(Cells)}}),
                            N));
        }
    }
}

} // namespace

TBuilt ReadNative(TLines Lines) {
    TNativeLines In{Lines, {}};
    const std::int32_t N = ReadKey(In.Next(AsLine("size N")), "size", 1, MaxFileSide);
    const std::int32_t Grenades =
        ReadKey(In.Next(AsLine("grenades K")), "grenades", 0, MaxFileGrenades);
    const TMazeWords Stated({"как сказано в {1}", "as {1} says"},
                            {AsLine("size " + std::to_string(N))});
    TMazeBuilder Builder(TStatedSize{N, N, Stated});
    TAlphabet Alphabet;
    Alphabet.Set(U'#', TRole::Wall);
    Alphabet.Set(U'.', TRole::Free);
    Alphabet.Set(U's', TRole::Start);
    Alphabet.Set(U'f', TRole::Finish);
    Alphabet.Expected = {{"# (стена), . (свободно), s (старт) или f (финиш)",
                          "# (wall), . (free), s (start) or f (finish)"}};
    for (std::int32_t Row = 0; Row < N; ++Row) {
        if (!Lines.Next(In.Line)) {
            Fail(Lines.NextNumber(), 1, TMazeFault::TooFewRows, RowsCount(Row),
                 {{"{1}, {2}", "{1}, {2}"}, {TMazeWords::Number(N), Stated}});
        }
        if (IsBlank(In.Line.Text)) {
            Fail(In.Line.Number, 1, TMazeFault::BlankLine, {{"пустая строка", "a blank line"}},
                 {{"строка лабиринта {1} из {2}", "maze row {1} of {2}"},
                  {TMazeWords::Number(Row + 1), TMazeWords::Number(N)}});
        }
        ReadCellRow(Builder, Alphabet, In.Line);
    }
    TBuilt Built = Builder.Finish(false);
    Built.Maze.Grenades = Grenades;
    ReadAfterRows(In, N, Built.Maze.Way);
    return Built;
}
