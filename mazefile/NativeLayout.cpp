// The native format: "size N", "grenades K", N rows of # . s f, then maybe the marked way.
#include "Layouts.h"

using namespace FileText;

namespace {

struct TNativeLines {
    TLines& Lines;
    TLine Line;
    // The next line, or a fault at the end of the file saying what was wanted there.
    const TLine& Next(const std::string& Wanted) {
        if (!Lines.Next(Line)) {
            Fail(Lines.NextNumber(), 1, Said("конец файла", Wanted));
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
    const std::string Wanted = "«" + std::string(Key) + " N», где N от " + std::to_string(Low) +
                               " до " + std::to_string(High);
    const std::string_view Text = TrimRight(Line.Text);
    if (Text.empty()) {
        Fail(Line.Number, 1, Said("пустая строка", Wanted));
    }
    if (Text.size() <= Key.size() + 1 || Text.substr(0, Key.size()) != Key ||
        Text[Key.size()] != ' ') {
        Fail(Line.Number, 1, Said(InGuillemets(Text), Wanted));
    }
    const std::string_view Value = Text.substr(Key.size() + 1);
    const std::string_view Digits = DigitsAt(Value);
    const auto ValueColumn = static_cast<std::int32_t>(Key.size() + 2);
    if (Digits.size() < Value.size()) {
        const std::int32_t Column = ValueColumn + static_cast<std::int32_t>(Digits.size());
        Fail(Line.Number, Column,
             Said(Shown(Decode(Value.substr(Digits.size())).Value) + " в " + InGuillemets(Text),
                  Wanted));
    }
    const auto Read = ValueOf(Digits, Low, High);
    if (!Read) {
        Fail(Line.Number, ValueColumn, Said(Clipped(Digits), Wanted));
    }
    return static_cast<std::int32_t>(*Read);
}

// One cell of the way: "row column", both counted from 1.
TCellPos ReadWayCell(const TLine& Line, std::int32_t N) {
    const std::string Wanted = "«строка столбец» клетки пути, числа от 1 до " + std::to_string(N);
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
        Fail(Line.Number, 1, Said(Text.empty() ? "пустая строка" : InGuillemets(Text), Wanted));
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

} // namespace

TBuilt ReadNative(TLines Lines) {
    TNativeLines In{Lines, {}};
    const std::int32_t N = ReadKey(In.Next("«size N»"), "size", 1, MaxFileSide);
    const std::int32_t Grenades = ReadKey(In.Next("«grenades K»"), "grenades", 0, MaxFileGrenades);
    const std::string Stated = "как сказано в «size " + std::to_string(N) + "»";
    TMazeBuilder Builder(TStatedSize{N, N, Stated});
    TAlphabet Alphabet;
    Alphabet.Set(U'#', TRole::Wall);
    Alphabet.Set(U'.', TRole::Free);
    Alphabet.Set(U's', TRole::Start);
    Alphabet.Set(U'f', TRole::Finish);
    Alphabet.Expected = "# (стена), . (свободно), s (старт) или f (финиш)";
    for (std::int32_t Row = 0; Row < N; ++Row) {
        if (!Lines.Next(In.Line)) {
            Fail(
                Lines.NextNumber(), 1,
                Said(Counted(Row, "строка", "строки", "строк"), std::to_string(N) + ", " + Stated));
        }
        if (IsBlank(In.Line.Text)) {
            Fail(In.Line.Number, 1,
                 Said("пустая строка",
                      "строка лабиринта " + std::to_string(Row + 1) + " из " + std::to_string(N)));
        }
        ReadCellRow(Builder, Alphabet, In.Line);
    }
    TBuilt Built = Builder.Finish(false);
    Built.Maze.Grenades = Grenades;
    // What follows the rows: nothing but blank lines, the way, or a guessing score.
    bool Quiz = false;
    while (Lines.Next(In.Line)) {
        const std::string_view Text = TrimRight(In.Line.Text);
        if (Text.empty()) {
            continue;
        }
        // A guessing score ("quiz R A" and its option lines) is the window's to read, not the
        // maze's: it is passed over, once, wherever it stands after the rows.
        if (!Quiz && Text.substr(0, 5) == "quiz ") {
            Quiz = true;
            for (TLines Ahead = Lines;
                 Ahead.Next(In.Line) && IsQuizOption(TrimRight(In.Line.Text));) {
                Lines = Ahead;
            }
            continue;
        }
        if (!Built.Maze.Way.empty() || Text.substr(0, 4) != "way ") {
            Fail(In.Line.Number, 1,
                 Said(Built.Maze.Way.empty()
                          ? "строка сверх размера (" + Counted(N, "строка", "строки", "строк") + ")"
                          : "строка после пути",
                      Built.Maze.Way.empty() ? "конец файла или «way K»" : "конец файла"));
        }
        const std::int32_t Cells = ReadKey(In.Line, "way", 1, N * N);
        Built.Maze.Way.reserve(At(Cells));
        for (std::int32_t I = 0; I < Cells; ++I) {
            Built.Maze.Way.push_back(ReadWayCell(
                In.Next("клетка пути " + std::to_string(I + 1) + " из " + std::to_string(Cells)),
                N));
        }
    }
    return Built;
}
