// The readers of the four layouts, told apart by content, and the writer of the native one.
#include "MazeFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace {

// Reads a maze from bytes and writes one back in the native form. ReadMaze has SplitLines decode
// the whole text, picks a reader by the first line left, and lets it fill a TBuilt through Mark
// and AddRow; the corners then stand in for marks that a non-native file lacks. The readers stop
// at the first fault by throwing TFault, which ReadMaze turns into the error of its result.
// ReadMazeFile puts the file checks before that, SideFault tests a finished result against a
// smaller side, and WriteMaze needs a square maze, which ToSquare makes.
constexpr std::int32_t Free = 0;
constexpr std::int32_t Wall = 1;

// One line of the file: its number (1-based) and its code points, line ending and trailing
// blanks taken off.
struct TLine {
    // Kept with the line because blank lines are dropped from the front, after which the index no
    // longer tells the number.
    std::int32_t Number = 0;
    // One element a character, so index + 1 is the column in messages.
    std::u32string Text;
};

// Thrown inside the readers only; ReadMaze turns it into a TMazeError.
struct TFault {
    TMazeError Error;
};

[[noreturn]] void Fail(std::int32_t Line, std::int32_t Column, std::string Text) {
    throw TFault{{Line, Column, std::move(Text)}};
}

std::string Utf8(char32_t C) {
    std::string Out;
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
    return Out;
}

std::string Utf8(std::u32string_view Text) {
    std::string Out;
    for (const char32_t C : Text) {
        Out += Utf8(C);
    }
    return Out;
}

// How a found character reads in a message: quoted, and spelled out where it would not show.
std::string Shown(char32_t C) {
    if (C == U' ') {
        return "пробел";
    }
    if (C == U'\t') {
        return "табуляция";
    }
    // The tab is below 0x20 too and has been named above by now.
    if (C < 0x20 || C == 0x7F) {
        char Code[8];
        std::snprintf(Code, sizeof Code, "0x%02X", static_cast<unsigned>(C));
        return std::string("управляющий символ ") + Code;
    }
    return "'" + Utf8(C) + "'";
}

// A number with its noun in the right Russian form: 1 клетка, 2 клетки, 5 клеток.
std::string Count(std::int64_t N, const char* One, const char* Few, const char* Many) {
    // The teens break the rule of the last digit: 12 and 112 take Many although they end in 2,
    // while 22 takes Few.
    const std::int64_t Tens = N % 100;
    const std::int64_t Units = N % 10;
    const char* Word = Tens >= 11 && Tens <= 14   ? Many
                       : Units == 1               ? One
                       : Units >= 2 && Units <= 4 ? Few
                                                  : Many;
    return std::to_string(N) + " " + Word;
}

// "a row of N cells": after "из" the noun is genitive, singular only for one.
std::string RowOf(std::int64_t N) {
    return "строка из " + std::to_string(N) +
           (N % 10 == 1 && N % 100 != 11 ? " клетки" : " клеток");
}

std::string Said(const std::string& Found, const std::string& Expected) {
    return "найдено: " + Found + "; ожидалось: " + Expected;
}

bool IsDigit(char32_t C) {
    // ASCII digits only, since the callers subtract U'0' to get the value.
    return C >= U'0' && C <= U'9';
}

// A whole number, its column (1-based) and how many digits spell it.
struct TNumber {
    std::int64_t Value;
    std::int32_t Column;
    // The value alone forgets leading zeros: "01" has the value 1 but two digits, and AddDigitCell
    // refuses it for that.
    std::int32_t Digits;
};

// The run of digits from T[I] on, I left past it; saturates rather than overflowing.
TNumber ReadNumberAt(const std::u32string& T, std::size_t& I) {
    TNumber N{0, static_cast<std::int32_t>(I + 1), 0};
    for (; I < T.size() && IsDigit(T[I]); ++I) {
        // The cap of 2^40 times ten still fits 64 bits, so a number of any length stays huge and
        // fails the range checks instead of wrapping round into range.
        N.Value = std::min<std::int64_t>(N.Value * 10 + (T[I] - U'0'), 1LL << 40);
        ++N.Digits;
    }
    return N;
}

const char* const DigitExpected = "цифра 0 (свободно), 1 (стена), 2 (старт) или 3 (финиш)";

// Decodes UTF-8 into lines, refusing anything that is not text.
std::vector<TLine> SplitLines(std::string_view Bytes) {
    // Taken off before decoding, so that the first character has column 1 and the header
    // comparison sees the text itself.
    if (Bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        Bytes.remove_prefix(3);
    }
    // Starting with one line keeps Lines.back() valid throughout the loop, even before the first
    // character.
    std::vector<TLine> Lines(1);
    Lines.back().Number = 1;
    std::size_t I = 0;
    while (I < Bytes.size()) {
        const auto B0 = static_cast<unsigned char>(Bytes[I]);
        // Counted from the characters already decoded on this line, so a letter of two bytes moves
        // the column by one.
        const auto Column = static_cast<std::int32_t>(Lines.back().Text.size() + 1);
        // Names the lead byte even when a later byte is the bad one, because the column is that of
        // the lead byte. It ends in a throw, so the code after its calls can count on a valid
        // sequence.
        auto NotText = [&] {
            char Code[8];
            std::snprintf(Code, sizeof Code, "0x%02X", B0);
            Fail(Lines.back().Number, Column, Said(std::string("байт ") + Code, "текст (UTF-8)"));
        };
        if (B0 == '\n') {
            Lines.push_back({Lines.back().Number + 1, {}});
            ++I;
            continue;
        }
        if (B0 == 0) {
            NotText();
        }
        std::size_t Length = B0 < 0x80           ? 1
                             : (B0 >> 5) == 0x6  ? 2
                             : (B0 >> 4) == 0xE  ? 3
                             : (B0 >> 3) == 0x1E ? 4
                                                 : 0;
        // Both an impossible lead byte and a sequence cut by the end of the input stop here,
        // before the following bytes are read.
        if (Length == 0 || I + Length > Bytes.size()) {
            NotText();
        }
        char32_t C = Length == 1   ? B0
                     : Length == 2 ? (B0 & 0x1F)
                     : Length == 3 ? (B0 & 0x0F)
                                   : (B0 & 0x07);
        for (std::size_t K = 1; K < Length; ++K) {
            const auto Bk = static_cast<unsigned char>(Bytes[I + K]);
            if ((Bk >> 6) != 0x2) {
                NotText();
            }
            // D1 8F: the lead gives 0x11, the next byte 0x0F, together 0x44F.
            C = (C << 6) | (Bk & 0x3F);
        }
        const bool Overlong =
            (Length == 2 && C < 0x80) || (Length == 3 && C < 0x800) || (Length == 4 && C < 0x10000);
        // Refuses values that have a shorter spelling, lie past the end of Unicode, or are halves
        // of UTF-16 pairs.
        if (Overlong || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) {
            NotText();
        }
        Lines.back().Text += C;
        I += Length;
    }
    for (TLine& Line : Lines) {
        // The '\r' has to go before the blanks: in "## \r" it hides the space from the loop below.
        if (!Line.Text.empty() && Line.Text.back() == U'\r') {
            Line.Text.pop_back();
        }
        while (!Line.Text.empty() && (Line.Text.back() == U' ' || Line.Text.back() == U'\t')) {
            Line.Text.pop_back();
        }
    }
    // Blank lines before and after the maze are not part of it.
    while (!Lines.empty() && Lines.back().Text.empty()) {
        Lines.pop_back();
    }
    const auto First =
        std::find_if(Lines.begin(), Lines.end(), [](const TLine& L) { return !L.Text.empty(); });
    // Blank lines inside the maze stay. In a grid that writes free cells as spaces they are rows
    // of free cells; other readers fault them or pass over them between tokens.
    Lines.erase(Lines.begin(), First);
    return Lines;
}

// What the readers build, with the place of every row for the checks after them.
struct TBuilt {
    TMazeData Maze;
    // One entry a row of the maze, so a fault about a row can name its line even when other lines
    // stand before or between the rows.
    std::vector<std::int32_t> RowLines;
    std::vector<std::int32_t> FirstRowColumns; // the column of each cell of the first row
    // Taken from the cells the file really has, before any completion.
    std::vector<std::int32_t> LastCellColumns; // the column of each row's last cell
    TCellPos StartAt{-1, -1};                  // line and column where the start was found
    TCellPos FinishAt{-1, -1};
    bool OneCharPerCell = false; // cell c of a row stands in column c + 1
};

// Records a start or finish at (Row, Col) of the maze, found at Line, Column of the file.
void Mark(TBuilt& Built, bool IsStart, std::int32_t Row, std::int32_t Col, std::int32_t Line,
          std::int32_t Column) {
    TCellPos& Pos = IsStart ? Built.Maze.Start : Built.Maze.Finish;
    TCellPos& At = IsStart ? Built.StartAt : Built.FinishAt;
    // Row stays -1 until the first mark. The second one fails at its own place and cites the place
    // of the first, which is why At holds the file position and not the cell.
    if (Pos.Row != -1) {
        Fail(Line, Column,
             Said(IsStart ? "второй старт" : "второй финиш",
                  std::string("один (первый: строка ") + std::to_string(At.Row) + ", столбец " +
                      std::to_string(At.Col) + ")"));
    }
    Pos = {Row, Col};
    At = {Line, Column};
}

void AddRow(TBuilt& Built, std::vector<std::int32_t> Cells, std::int32_t Line,
            std::vector<std::int32_t> Columns, bool PadWithFree) {
    // Cells and Columns run in parallel, one entry a cell. PadWithFree chooses between evening out
    // the widths and refusing a row that differs from the first.
    TMazeData& Maze = Built.Maze;
    const auto Width = static_cast<std::int32_t>(Cells.size());
    if (Width == 0 && !PadWithFree) {
        Fail(Line, 1, Said("строка без клеток", "хотя бы одна клетка"));
    }
    // The first row sets the width that later rows are measured by.
    if (Maze.Rows == 0) {
        Maze.Cols = Width;
        Built.FirstRowColumns = Columns;
    } else if (Width != Maze.Cols) {
        if (!PadWithFree) {
            // A short row is faulted just past its last cell, a long one at its first extra cell:
            // with 5 columns set, a row of 7 single-character cells fails at column 6.
            const std::int32_t Column = Width < Maze.Cols
                                            ? (Columns.empty() ? 1 : Columns.back() + 1)
                                            : Columns[At(Maze.Cols)];
            Fail(Line, Column,
                 Said(RowOf(Width), std::to_string(Maze.Cols) + ", как в первой строке (строка " +
                                        std::to_string(Built.RowLines.front()) + ")"));
        }
        // Editors trim trailing blanks: rows written with spaces are completed with free cells.
        if (Width < Maze.Cols) {
            // Only the cells are extended; Columns keeps to what the file holds.
            Cells.resize(At(Maze.Cols), Free);
        } else {
            // A wider row widens the maze, and the rows stored so far grow with it: after a row of
            // 3, a row of 5 gives the first one two free cells.
            Maze.Cols = Width;
            for (auto& Row : Maze.Cells) {
                Row.resize(At(Width), Free);
            }
        }
    }
    Built.LastCellColumns.push_back(Columns.empty() ? 1 : Columns.back());
    Maze.Cells.push_back(std::move(Cells));
    Built.RowLines.push_back(Line);
    ++Maze.Rows;
    // Tested once the row is counted, so the fault falls on the first row past the limit.
    if (Maze.Rows > MaxFileSide) {
        Fail(Line, 1,
             Said("больше " + std::to_string(MaxFileSide) + " строк",
                  "не больше " + std::to_string(MaxFileSide)));
    }
    if (Width > MaxFileSide) {
        // The index is the first cell past the limit, and Width > MaxFileSide makes sure it
        // exists.
        Fail(Line, Columns[At(MaxFileSide)],
             Said(RowOf(Width), "не больше " + std::to_string(MaxFileSide)));
    }
}

// The column of the file where cell (Row, Col) stands.
std::int32_t ColumnOf(const TBuilt& Built, std::int32_t Row, std::int32_t Col) {
    // In a character grid Col + 1 also holds for completed cells, which have no recorded column.
    // In the other layouts separators shift the cells, so the columns are looked up; the callers
    // ask just for the first row and the bottom-right cell, which are the ones recorded.
    if (!Built.OneCharPerCell) {
        if (Row == 0 && At(Col) < Built.FirstRowColumns.size()) {
            return Built.FirstRowColumns[At(Col)];
        }
        if (Col == Built.Maze.Cols - 1) {
            return Built.LastCellColumns[At(Row)];
        }
    }
    return Col + 1;
}

bool IsStartChar(char32_t C) {
    return C == U's' || C == U'S' || C == U'A';
}
bool IsFinishChar(char32_t C) {
    return C == U'f' || C == U'F' || C == U'E' || C == U'B' || C == U'G';
}

// '#' walls, '.' (or, in a file with no '.', spaces) free, the start and finish letters.
void ReadCharRows(TBuilt& Built, const std::vector<TLine>& Lines, std::size_t From, bool Native) {
    Built.OneCharPerCell = true;
    bool Dots = Native;
    for (std::size_t I = From; I < Lines.size() && !Dots; ++I) {
        // A single '.' anywhere settles it for the whole grid: dots are then the free cells and a
        // space is a fault. That is why all lines are searched before the first is read.
        Dots = Lines[I].Text.find(U'.') != std::u32string::npos;
    }
    const std::string Expected = Native ? "# (стена), . (свободно), s (старт) или f (финиш)"
                                        : std::string("# (стена), ") +
                                              (Dots ? ". (свободно)" : "пробел (свободно)") +
                                              ", s, S или A (старт), f, F, E, B или G (финиш)";
    for (std::size_t I = From; I < Lines.size(); ++I) {
        const TLine& Line = Lines[I];
        std::vector<std::int32_t> Cells;
        std::vector<std::int32_t> Columns;
        Cells.reserve(Line.Text.size());
        Columns.reserve(Line.Text.size());
        // AddRow raises Rows after the cells are in, so until then it is the index of the row
        // being read, which Mark needs.
        const auto Row = Built.Maze.Rows;
        for (std::size_t J = 0; J < Line.Text.size(); ++J) {
            const char32_t C = Line.Text[J];
            const auto Column = static_cast<std::int32_t>(J + 1);
            const auto Col = static_cast<std::int32_t>(Cells.size());
            if (C == U'#') {
                Cells.push_back(Wall);
            } else if (C == (Dots ? U'.' : U' ')) {
                Cells.push_back(Free);
            } else if (Native ? C == U's' : IsStartChar(C)) {
                // Marked before the push, while Col is the index this cell will take. In the maze
                // itself a start or finish cell is free.
                Mark(Built, true, Row, Col, Line.Number, Column);
                Cells.push_back(Free);
            } else if (Native ? C == U'f' : IsFinishChar(C)) {
                Mark(Built, false, Row, Col, Line.Number, Column);
                Cells.push_back(Free);
            } else {
                Fail(Line.Number, Column, Said(Shown(C), Expected));
            }
            Columns.push_back(Column);
        }
        // Just a grid of spaces has its rows completed; where dots spell the free cells, a short
        // row is a real mismatch.
        AddRow(Built, std::move(Cells), Line.Number, std::move(Columns), !Dots);
    }
}

// "key value" on a line of its own, value a whole number within [Low, High].
std::int32_t ReadKey(const TLine& Line, std::u32string_view Key, std::int32_t Low,
                     std::int32_t High) {
    const std::u32string& T = Line.Text;
    const std::string Wanted =
        "'" + Utf8(Key) + " N', где N от " + std::to_string(Low) + " до " + std::to_string(High);
    const std::string Found = Utf8(T);
    // Asks for the key, one space and at least one more character. The size is tested first, so
    // that T[Key.size()] exists.
    if (T.size() <= Key.size() + 1 || T.compare(0, Key.size(), Key) != 0 || T[Key.size()] != U' ') {
        Fail(Line.Number, 1, Said("'" + Found + "'", Wanted));
    }
    std::size_t I = Key.size() + 1;
    const std::int64_t Value = ReadNumberAt(T, I).Value;
    // Whatever the digits did not use up is a fault: "size 12x" fails at column 8. "size x" fails
    // here too, at column 6, so a value without digits never reaches the range check.
    if (I < T.size()) {
        Fail(Line.Number, static_cast<std::int32_t>(I + 1),
             Said(Shown(T[I]) + " в '" + Found + "'", Wanted));
    }
    if (Value < Low || Value > High) {
        // Key.size() + 2 is the column where the number begins, 6 for "size".
        Fail(Line.Number, static_cast<std::int32_t>(Key.size() + 2),
             Said(std::to_string(Value), Wanted));
    }
    return static_cast<std::int32_t>(Value);
}

void ReadNative(TBuilt& Built, const std::vector<TLine>& Lines) {
    // The first line is the header, the second the size, the third the grenades, and the rest are
    // rows. If the header stands alone, the fault points to the line after it.
    const std::int32_t End = Lines.front().Number + 1;
    if (Lines.size() < 2) {
        Fail(End, 1, Said("конец файла", "'size N'"));
    }
    const std::int32_t N = ReadKey(Lines[1], U"size", 1, MaxFileSide);
    if (Lines.size() < 3) {
        Fail(Lines[1].Number + 1, 1, Said("конец файла", "'grenades K'"));
    }
    Built.Maze.Grenades = ReadKey(Lines[2], U"grenades", 0, 10);
    const auto Rows = static_cast<std::int64_t>(Lines.size()) - 3;
    // Surplus rows are reported before any cell is read, missing ones after, so a bad character in
    // the rows present is named first. With size 5 the first surplus row is Lines[8].
    if (Rows > N) {
        Fail(Lines[3 + At(N)].Number, 1,
             Said("строка сверх размера (" + std::to_string(N) + ")", "конец файла"));
    }
    ReadCharRows(Built, Lines, 3, true);
    if (Rows < N) {
        Fail(Lines.back().Number + 1, 1,
             Said(Count(Rows, "строка", "строки", "строк"),
                  std::to_string(N) + ", как сказано в 'size " + std::to_string(N) + "'"));
    }
    // AddRow has made the rows equal in width, so one comparison covers them. N is at least 1 and
    // the row count has been matched, so a first row exists.
    if (Built.Maze.Cols != N) {
        Fail(Built.RowLines.front(), 1,
             Said(RowOf(Built.Maze.Cols),
                  std::to_string(N) + ", как сказано в 'size " + std::to_string(N) + "'"));
    }
}

bool IsSeparator(char32_t C) {
    return C == U' ' || C == U'\t' || C == U',' || C == U';';
}
// The whole numbers of a line of digits and separators, with the column of each.
std::vector<TNumber> Numbers(const TLine& Line) {
    std::vector<TNumber> Out;
    const std::u32string& T = Line.Text;
    for (std::size_t I = 0; I < T.size();) {
        // Separators are skipped one by one, so a run of them counts as one: "0, 1" and "0,,1"
        // both give two numbers.
        if (IsSeparator(T[I])) {
            ++I;
            continue;
        }
        if (!IsDigit(T[I])) {
            Fail(Line.Number, static_cast<std::int32_t>(I + 1), Said(Shown(T[I]), DigitExpected));
        }
        Out.push_back(ReadNumberAt(T, I));
    }
    return Out;
}

bool HasSeparator(const TLine& Line) {
    // Decides how digits are read: "0 1 1" is three numbers and "011" three cells. Trailing blanks
    // are already gone and cannot tip the choice.
    return std::any_of(Line.Text.begin(), Line.Text.end(), IsSeparator);
}

// A cell spelt by a number at Line: 0 free, 1 wall, 2 the start, 3 the finish.
void AddDigitCell(TBuilt& Built, std::vector<std::int32_t>& Cells,
                  std::vector<std::int32_t>& Columns, const TNumber& N, std::int32_t Line) {
    // "01" is refused by its digits, "7" by its value.
    if (N.Digits != 1 || N.Value > 3) {
        Fail(Line, N.Column, Said("'" + std::to_string(N.Value) + "'", DigitExpected));
    }
    if (N.Value == 2 || N.Value == 3) {
        // The row is not added yet and the cell not pushed, so Rows and Cells.size() are this
        // cell's own indices.
        Mark(Built, N.Value == 2, Built.Maze.Rows, static_cast<std::int32_t>(Cells.size()), Line,
             N.Column);
    }
    Cells.push_back(N.Value == 1 ? Wall : Free);
    Columns.push_back(N.Column);
}

// A row of cell values from one line: with separators one number a cell, without one digit a cell.
void ReadDigitRow(TBuilt& Built, const TLine& Line) {
    std::vector<std::int32_t> Cells;
    std::vector<std::int32_t> Columns;
    if (HasSeparator(Line)) {
        for (const TNumber& N : Numbers(Line)) {
            AddDigitCell(Built, Cells, Columns, N, Line.Number);
        }
    } else {
        for (std::size_t J = 0; J < Line.Text.size(); ++J) {
            const char32_t C = Line.Text[J];
            if (!IsDigit(C)) {
                Fail(Line.Number, static_cast<std::int32_t>(J + 1), Said(Shown(C), DigitExpected));
            }
            // Without separators "10" is two cells, so each digit is passed as a number of its own
            // with its own column.
            AddDigitCell(Built, Cells, Columns, {C - U'0', static_cast<std::int32_t>(J + 1), 1},
                         Line.Number);
        }
    }
    // Digits spell free cells too, so a short row is a fault and is never completed.
    AddRow(Built, std::move(Cells), Line.Number, std::move(Columns), false);
}

// The number of cells a line of digits holds: one a number with separators, one a digit without.
std::size_t CellsOnLine(const TLine& Line) {
    return HasSeparator(Line) ? Numbers(Line).size() : Line.Text.size();
}

void ReadDigits(TBuilt& Built, const std::vector<TLine>& Lines) {
    // A first line of one or two whole numbers may give the size (rows, then columns): it does
    // when the rows after it agree, or when it cannot be a row of cells at all.
    const TLine& Head = Lines.front();
    // Also faults a first line with something other than digits and separators. Without separators
    // its digits count as one number: "0110" gives 110 here.
    const std::vector<TNumber> First = Numbers(Head);
    const auto RowsAfter = static_cast<std::int64_t>(Lines.size()) - 1;
    bool IsSize = false;
    if (!First.empty() && First.size() <= 2 && First.front().Value >= 1) {
        const std::int64_t Rows = First.front().Value;
        // A single number means a square maze.
        const std::int64_t Cols = First.size() == 2 ? First[1].Value : Rows;
        // "10 10" and "5" cannot be cells; "3 3" and "12" can, so for those the following rows
        // decide.
        const bool CannotBeRow =
            HasSeparator(Head)
                ? std::any_of(First.begin(), First.end(),
                              [](const TNumber& N) { return N.Value > 3 || N.Digits > 1; })
                : std::any_of(Head.Text.begin(), Head.Text.end(),
                              [](char32_t C) { return C > U'3'; });
        // "2 3" before two lines, the first of three cells, is a size; before anything else it is
        // a row, a finish twice at worst. The modulo keeps the index in range when the first line
        // is the only one.
        const bool Agrees = RowsAfter == Rows && Cols >= 1 &&
                            static_cast<std::int64_t>(CellsOnLine(Lines[1 % Lines.size()])) == Cols;
        IsSize = Agrees || CannotBeRow;
        // Reached with a mismatch just when the line cannot be a row, so the number of rows after
        // it must be at fault.
        if (IsSize && RowsAfter != Rows) {
            Fail(Head.Number, First.front().Column,
                 Said(Count(RowsAfter, "строка", "строки", "строк") + " после строки размера",
                      std::to_string(Rows) + ", как в ней сказано"));
        }
        if (IsSize) {
            for (std::size_t I = 1; I < Lines.size(); ++I) {
                ReadDigitRow(Built, Lines[I]);
            }
            // The width has been compared on one line at most, and not at all if the head could
            // not be a row. A stated width of 0 fails here as well.
            if (Built.Maze.Cols != Cols) {
                Fail(Lines[1].Number, 1,
                     Said(RowOf(Built.Maze.Cols), std::to_string(Cols) + ", как в строке размера"));
            }
            return;
        }
    }
    // With no size line, the first line is a row like the others.
    for (const TLine& Line : Lines) {
        ReadDigitRow(Built, Line);
    }
}

// [[0,1,1],[1,1,0]]: rows of cell values, any blanks and line breaks between the tokens.
void ReadBracketed(TBuilt& Built, const std::vector<TLine>& Lines) {
    // L and J are the reading place, the line and the index in it, shared by the helpers below.
    std::size_t L = 0;
    std::size_t J = 0;
    auto SkipBlanks = [&] {
        while (L < Lines.size()) {
            const std::u32string& T = Lines[L].Text;
            while (J < T.size() && (T[J] == U' ' || T[J] == U'\t')) {
                ++J;
            }
            if (J < T.size()) {
                return;
            }
            // A line end counts as a blank: the place moves to the start of the next line, and L
            // reaches Lines.size() at the end of the text.
            ++L;
            J = 0;
        }
    };
    auto Peek = [&]() -> char32_t {
        SkipBlanks();
        // U'\0' can mean the end of the text because SplitLines lets no NUL through. Peek skips
        // blanks but does not take the character; the caller moves J.
        return L < Lines.size() ? Lines[L].Text[J] : U'\0';
    };
    // At the end of the file: just past the last character.
    auto LineNo = [&] { return L < Lines.size() ? Lines[L].Number : Lines.back().Number; };
    auto Column = [&] {
        return static_cast<std::int32_t>(L < Lines.size() ? J + 1 : Lines.back().Text.size() + 1);
    };
    auto Expect = [&](char32_t Wanted, const char* What) {
        const char32_t C = Peek();
        // On a match the character is taken; otherwise the place stays at it, so the fault points
        // there.
        if (C != Wanted) {
            Fail(LineNo(), Column(), Said(C == U'\0' ? "конец файла" : Shown(C), What));
        }
        ++J;
    };
    Expect(U'[', "'['");
    if (Peek() == U']') {
        Fail(LineNo(), Column(), Said("пустой список", "строки вида [0,1,0]"));
    }
    while (true) {
        const std::int32_t RowLine = LineNo();
        Expect(U'[', "'[', открывающая строку");
        std::vector<std::int32_t> Cells;
        std::vector<std::int32_t> Columns;
        while (true) {
            const char32_t C = Peek();
            // Runs for the first cell and again after each comma, so both "[]" as a row and "[0,]"
            // fail for want of a digit.
            if (!IsDigit(C)) {
                Fail(LineNo(), Column(),
                     Said(C == U'\0' ? "конец файла" : Shown(C), DigitExpected));
            }
            // Taken right after Peek, when the place is on the number itself.
            const std::int32_t Line0 = LineNo();
            AddDigitCell(Built, Cells, Columns, ReadNumberAt(Lines[L].Text, J), Line0);
            const char32_t After = Peek();
            if (After == U',') {
                ++J;
                continue;
            }
            Expect(U']', "',' или ']', закрывающая строку");
            break;
        }
        AddRow(Built, std::move(Cells), RowLine, std::move(Columns), false);
        const char32_t After = Peek();
        if (After == U',') {
            // The next round expects '[', so a comma before the closing bracket of the list is a
            // fault.
            ++J;
            continue;
        }
        Expect(U']', "',' или ']', закрывающая список");
        break;
    }
    // Blanks and line breaks may follow the list, anything else is refused.
    if (Peek() != U'\0') {
        Fail(LineNo(), Column(), Said(Shown(Peek()) + " после списка", "конец файла"));
    }
}

// The top-left and bottom-right cells take a start and a finish the file does not name.
void PlaceMissingPoints(TBuilt& Built) {
    TMazeData& Maze = Built.Maze;
    struct TCorner {
        bool IsStart;
        TCellPos Cell;
        const char* Where;
    };
    const TCorner Corners[] = {{true, {0, 0}, "левой верхней"},
                               {false, {Maze.Rows - 1, Maze.Cols - 1}, "правой нижней"}};
    // The start is placed first and then counts for the finish: a maze of one free cell without
    // marks fails on the second turn.
    for (const TCorner& Corner : Corners) {
        TCellPos& Pos = Corner.IsStart ? Maze.Start : Maze.Finish;
        if (Pos.Row != -1) {
            continue;
        }
        const std::string Name = Corner.IsStart ? "старт" : "финиш";
        const std::string Place = std::string(Corner.Where) + " клетке, куда ставится " + Name +
                                  ", если файл его не называет";
        const std::int32_t Line = Built.RowLines[At(Corner.Cell.Row)];
        const std::int32_t Column = ColumnOf(Built, Corner.Cell.Row, Corner.Cell.Col);
        const TCellPos& Other = Corner.IsStart ? Maze.Finish : Maze.Start;
        if (Other == Corner.Cell) {
            Fail(Line, Column,
                 Said(std::string(Corner.IsStart ? "финиш" : "старт") + " в " + Place,
                      "отмеченный " + Name));
        }
        // A wall in the corner is reported and not opened, so the cells stay as the file gives
        // them.
        if (Maze.Cells[At(Corner.Cell.Row)][At(Corner.Cell.Col)] == Wall) {
            Fail(Line, Column, Said("стена в " + Place, "свободная клетка или отмеченный " + Name));
        }
        Pos = Corner.Cell;
    }
}

} // namespace

std::string TMazeError::Describe() const {
    if (Line <= 0) {
        return Text;
    }
    return "строка " + std::to_string(Line) + ", столбец " + std::to_string(Column) + ": " + Text;
}

TReadResult ReadMaze(std::string_view Bytes) {
    TReadResult Result;
    try {
        const std::vector<TLine> Lines = SplitLines(Bytes);
        if (Lines.empty()) {
            Fail(0, 0, Said("пустой файл", "лабиринт"));
        }
        TBuilt Built;
        // SplitLines has dropped leading blank lines, so Head is not empty and its front() can be
        // read below.
        const std::u32string& Head = Lines.front().Text;
        static const std::u32string Native(NativeHeader.begin(), NativeHeader.end());
        static const std::u32string NativeName = U"PROKHODCHIK-MAZE";
        // The full header is tested before the bare name, which it would also match; in the other
        // order the right header would be refused.
        if (Head == Native) {
            Result.Format = TMazeFormat::Native;
            ReadNative(Built, Lines);
        } else if (Head.compare(0, NativeName.size(), NativeName) == 0) {
            const std::string Found = Utf8(Head);
            Fail(Lines.front().Number, 1,
                 Said("'" + Found + "'", "'" + std::string(NativeHeader) +
                                             "' (файл записан более новой версией программы)"));
        } else if (Head.front() == U'[') {
            // Set before the reader runs, so the format is known even if the reader then fails.
            Result.Format = TMazeFormat::BracketedArray;
            ReadBracketed(Built, Lines);
        } else if (IsDigit(Head.front())) {
            Result.Format = TMazeFormat::DigitMatrix;
            ReadDigits(Built, Lines);
        } else {
            Result.Format = TMazeFormat::CharGrid;
            ReadCharRows(Built, Lines, 0, false);
        }
        // A native maze is left as written: a mark it lacks keeps Row -1.
        if (Result.Format != TMazeFormat::Native) {
            PlaceMissingPoints(Built);
        }
        for (std::int32_t Col = 0; Col < Built.Maze.Cols; ++Col) {
            // Worked out while Built still owns the maze, since ColumnOf reads its width; the
            // moves come after.
            Result.FirstRowColumns.push_back(ColumnOf(Built, 0, Col));
        }
        Result.RowLines = std::move(Built.RowLines);
        Result.Maze = std::move(Built.Maze);
    } catch (const TFault& Fault) {
        // With a fault there is no maze at all, which is what SideFault looks at.
        Result.Maze.reset();
        Result.Error = Fault.Error;
    }
    return Result;
}

std::optional<TMazeError> SideFault(const TReadResult& Read, std::int32_t MaxSide,
                                    const std::string& Where) {
    if (!Read.Maze) {
        return std::nullopt;
    }
    const std::string Limit = "не больше " + std::to_string(MaxSide) + " " + Where;
    if (Read.Maze->Rows > MaxSide) {
        // Index MaxSide is the first row too many: with a limit of 50 it is the 51st. The same
        // goes for the column below.
        return TMazeError{
            Read.RowLines[At(MaxSide)], 1,
            Said(Count(Read.Maze->Rows, "строка", "строки", "строк") + " лабиринта", Limit)};
    }
    if (Read.Maze->Cols > MaxSide) {
        return TMazeError{Read.RowLines.front(), Read.FirstRowColumns[At(MaxSide)],
                          Said(RowOf(Read.Maze->Cols), Limit)};
    }
    return std::nullopt;
}

TReadResult ReadMazeFile(const std::filesystem::path& Path) {
    TReadResult Result;
    std::error_code Code;
    // The form with an error code reports a missing file through Code instead of throwing.
    const std::uintmax_t Size = std::filesystem::file_size(Path, Code);
    if (Code) {
        Result.Error = {
            0, 0, std::filesystem::exists(Path) ? "файл не удалось прочитать" : "файл не найден"};
        return Result;
    }
    // Tested before the buffer is made, so a huge file costs no memory.
    if (Size > MaxFileBytes) {
        Result.Error = {
            0, 0,
            Said("файл в " + Count(static_cast<std::int64_t>(Size), "байт", "байта", "байт"),
                 "не больше " + std::to_string(MaxFileBytes) + " байт (64 МиБ)")};
        return Result;
    }
    std::ifstream In(Path, std::ios::binary);
    std::string Bytes(Size, '\0');
    // Fewer bytes than Size also count as a failed read, so a file that shrank in between is not
    // parsed in part. An empty file passes and is reported by ReadMaze.
    if (!In || !In.read(Bytes.data(), static_cast<std::streamsize>(Size))) {
        Result.Error = {0, 0, "файл не удалось прочитать"};
        return Result;
    }
    return ReadMaze(Bytes);
}

std::string WriteMaze(const TMazeData& Maze) {
    std::string Out(NativeHeader);
    // The size line holds Rows alone, and ReadNative demands as many columns, so a maze that is
    // not square would not read back. Grenades that were never given are written as 0.
    Out += "\nsize " + std::to_string(Maze.Rows) + "\ngrenades " +
           std::to_string(Maze.Grenades.value_or(0)) + "\n";
    // One more than Cols, for the line break after each row.
    Out.reserve(Out.size() + At(Maze.Rows) * At(Maze.Cols + 1));
    for (std::int32_t R = 0; R < Maze.Rows; ++R) {
        for (std::int32_t C = 0; C < Maze.Cols; ++C) {
            const TCellPos P{R, C};
            // The marks are tested before the wall, so they show whatever the cell below them
            // holds.
            Out += P == Maze.Start                    ? 's'
                   : P == Maze.Finish                 ? 'f'
                   : Maze.Cells[At(R)][At(C)] == Wall ? '#'
                                                      : '.';
        }
        Out += '\n';
    }
    return Out;
}

TMazeData ToSquare(const TMazeData& Maze) {
    TMazeData Square = Maze;
    const std::int32_t Side = std::max(Maze.Rows, Maze.Cols);
    Square.Rows = Side;
    Square.Cols = Side;
    Square.Cells.resize(At(Side));
    for (auto& Row : Square.Cells) {
        // The maze grows to the right and downwards, so old cells, start and finish keep their
        // positions: 3 rows of 5 become 5 by 5 with two rows of wall below.
        Row.resize(At(Side), Wall);
    }
    for (std::size_t R = At(Maze.Rows); R < At(Side); ++R) {
        Square.Cells[R].assign(At(Side), Wall);
    }
    return Square;
}
