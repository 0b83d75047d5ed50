// A first line of one or two numbers, as data-structure courses write: "rows cols" over the
// grid, or "rows cols", then the start's and the exit's "row col", then the grid. Such a line
// is a size line only where reading it as a row of digits does not explain the file.
#include "Layouts.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace FileText;

namespace {

bool IsNumberSeparator(char C) {
    return C == ' ' || C == '\t' || C == ',' || C == ';';
}

// The numbers of a numbers line, as written.
std::vector<std::string_view> NumbersOf(std::string_view Trimmed) {
    std::vector<std::string_view> Out;
    std::size_t I = 0;
    while (I < Trimmed.size()) {
        while (I < Trimmed.size() && IsNumberSeparator(Trimmed[I])) {
            ++I;
        }
        std::size_t J = I;
        while (J < Trimmed.size() && IsDigit(static_cast<unsigned char>(Trimmed[J]))) {
            ++J;
        }
        if (J == I) {
            break;
        }
        Out.push_back(Trimmed.substr(I, J - I));
        I = J;
    }
    return Out;
}

// The first line with anything on it; false at the end of the file.
bool NextFilled(TLines& Lines, TLine& Line) {
    while (Lines.Next(Line)) {
        if (!IsBlank(Line.Text)) {
            return true;
        }
    }
    return false;
}

std::int32_t SideOf(std::string_view Digits, const TLine& Line) {
    std::int64_t Value = 0;
    for (const char C : Digits.substr(0, 10)) {
        Value = Value * 10 + (C - '0');
    }
    if (Digits.size() > 9 || Value < 1 || Value > MaxFileSide) {
        Fail(Line.Number,
             ColumnAt(Line.Text, static_cast<std::size_t>(Digits.data() - Line.Text.data())),
             Said(Clipped(Digits), "размер от 1 до " + std::to_string(MaxFileSide)));
    }
    return static_cast<std::int32_t>(Value);
}

struct TPointLine {
    TLine Line;
    std::int64_t Row = 0;
    std::int64_t Col = 0;
};

// The grid after the size line (and the point lines), its rows and columns as stated.
// Swapped: the line says "cols rows", as some courses write width before height.
TLayoutRead ReadBody(TLines Lines, const TCharMapping& Mapping, const TLine& SizeLine,
                     const std::vector<TPointLine>& Points, bool Swapped = false) {
    const std::vector<std::string_view> Size = NumbersOf(Trim(SizeLine.Text));
    std::int32_t Rows = SideOf(Size[0], SizeLine);
    std::int32_t Cols = Size.size() > 1 ? SideOf(Size[1], SizeLine) : Rows;
    if (Swapped) {
        std::swap(Rows, Cols);
    }
    TLines Peek = Lines;
    TLine First;
    if (!NextFilled(Peek, First)) {
        Fail(Peek.NextNumber(), 1, Said("конец файла", "строки лабиринта после строки размера"));
    }
    TMazeBuilder Builder(TStatedSize{Rows, Cols,
                                     "как сказано в строке размера (строка " +
                                         std::to_string(SizeLine.Number) + ")"});
    const std::string_view Front = Trim(First.Text);
    const bool Digits = IsDigit(static_cast<unsigned char>(Front.front()));
    TMazeFormat Format =
        Digits ? ReadDigits(Lines, Mapping, Builder) : ReadCharGrid(Lines, Mapping, Builder);
    if (!Digits && Format == TMazeFormat::CharGrid) {
        Format = TMazeFormat::SizedCharGrid;
    }
    // Rows missing are the fault to report before any point on them.
    if (!Points.empty() && Builder.Rows() == Rows) {
        // Counted from 0 or from 1: whichever puts both points on free cells inside the maze.
        const auto Fits = [&](std::int64_t Base) {
            for (const TPointLine& P : Points) {
                const std::int64_t R = P.Row - Base;
                const std::int64_t C = P.Col - Base;
                if (R < 0 || R >= Rows || C < 0 || C >= Cols ||
                    Builder.IsWall({static_cast<std::int32_t>(R), static_cast<std::int32_t>(C)})) {
                    return false;
                }
            }
            return true;
        };
        const std::int64_t Base = Fits(0) ? 0 : Fits(1) ? 1 : -1;
        if (Base < 0) {
            // Found once the whole grid was read: this reading explained every row.
            TFault Fault{{Points[0].Line.Number, 1, {}, false}, true};
            Fault.Error.Text =
                Said("старт и выход, которые не стоят на свободных клетках ни при счёте от 0, "
                     "ни от 1",
                     "строка и столбец свободной клетки");
            throw Fault;
        }
        for (std::size_t I = 0; I < Points.size(); ++I) {
            const TPointLine& P = Points[I];
            Builder.Place(
                I == 0,
                {static_cast<std::int32_t>(P.Row - Base), static_cast<std::int32_t>(P.Col - Base)},
                P.Line.Number, 1);
        }
    }
    return {Builder.Finish(true), Format};
}

// How far a reading got before its fault: past every row, or to the fault's line.
std::int32_t Progress(const TFault& Fault) {
    return Fault.AfterRows ? std::numeric_limits<std::int32_t>::max() : Fault.Error.Line;
}

} // namespace

bool IsNumbersLine(std::string_view Trimmed, std::size_t Most) {
    const std::vector<std::string_view> Numbers = NumbersOf(Trimmed);
    // Sizes and coordinates are not written with leading zeros: "01" is a row.
    if (Numbers.empty() || Numbers.size() > Most ||
        std::any_of(Numbers.begin(), Numbers.end(),
                    [](std::string_view N) { return N.size() > 1 && N[0] == '0'; })) {
        return false;
    }
    return Numbers.back().data() + Numbers.back().size() == Trimmed.data() + Trimmed.size();
}

TLayoutRead ReadSized(TLines Lines, const TCharMapping& Mapping) {
    // Of readings that all fail, the one that got furthest says what is wrong; the earlier
    // reading on a tie.
    std::optional<TFault> Furthest;
    const auto Try = [&](auto Read) -> std::optional<TLayoutRead> {
        try {
            return Read();
        } catch (const TFault& Fault) {
            if (!Furthest || Progress(Fault) > Progress(*Furthest)) {
                Furthest = Fault;
            }
            return std::nullopt;
        }
    };
    // The first line as the first row of digits.
    if (auto Read = Try([&] {
            TMazeBuilder Builder;
            const TMazeFormat Format = ReadDigits(Lines, Mapping, Builder);
            return TLayoutRead{Builder.Finish(true), Format};
        })) {
        return std::move(*Read);
    }
    TLines After = Lines;
    TLine SizeLine;
    NextFilled(After, SizeLine);
    if (auto Read = Try([&] { return ReadBody(After, Mapping, SizeLine, {}); })) {
        return std::move(*Read);
    }
    // Width first only where it explains the whole file: its faults would only mislead.
    if (NumbersOf(Trim(SizeLine.Text)).size() == 2) {
        try {
            return ReadBody(After, Mapping, SizeLine, {}, true);
        } catch (const TFault&) {
        }
    }
    // The start's and the exit's lines between the size line and the grid.
    std::vector<TPointLine> Points(2);
    TLines Body = After;
    bool HasPoints = true;
    for (TPointLine& P : Points) {
        HasPoints = HasPoints && NextFilled(Body, P.Line) && IsNumbersLine(Trim(P.Line.Text), 2);
        if (HasPoints) {
            const std::vector<std::string_view> Numbers = NumbersOf(Trim(P.Line.Text));
            HasPoints = Numbers.size() == 2 && Numbers[0].size() <= 9 && Numbers[1].size() <= 9;
            if (HasPoints) {
                P.Row = std::stoll(std::string(Numbers[0]));
                P.Col = std::stoll(std::string(Numbers[1]));
            }
        }
    }
    if (HasPoints) {
        if (auto Read = Try([&] { return ReadBody(Body, Mapping, SizeLine, Points); })) {
            return std::move(*Read);
        }
    }
    throw *Furthest;
}
