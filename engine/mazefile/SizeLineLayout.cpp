// A first line of numbers, as data-structure courses write: "rows cols" (or "W H") over the
// grid; the same followed by the start's and the exit's points on two lines; or the two points
// on one line of four numbers. Such a line is a size line only where reading it as a row of
// digits does not explain the file.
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

std::int32_t ColumnOf(const TLine& Line, std::string_view Within) {
    return ColumnAt(Line.Text, static_cast<std::size_t>(Within.data() - Line.Text.data()));
}

std::int32_t SideOf(std::string_view Digits, const TLine& Line) {
    std::int64_t Value = 0;
    for (const char C : Digits.substr(0, 10)) {
        Value = Value * 10 + (C - '0');
    }
    if (Digits.size() > 9 || Value < 1 || Value > MaxFileSide) {
        Fail(Line.Number, ColumnOf(Line, Digits), TMazeFault::OutOfRange,
             TMazeWords::Verbatim(Clipped(Digits)),
             {{"размер от 1 до {1}", "a size from 1 to {1}"}, {TMazeWords::Number(MaxFileSide)}});
    }
    return static_cast<std::int32_t>(Value);
}

// A point as the file writes it: two numbers, row and column or, after a "W H" size line, x
// and y; Line and Column where its first number stands.
struct TPoint {
    std::int32_t Line = 0;
    std::int32_t Column = 1;
    std::int64_t First = 0;
    std::int64_t Second = 0;
};

// Where the file names its start and exit apart from the grid.
struct TPoints {
    std::vector<TPoint> Both; // the start, then the exit; empty when the file names neither
    bool XFirst = false;      // "x y": the column first
    bool ExitOnly = false;    // Both holds the exit alone; the start goes where none is named
};

// Point lines' numbers, two to a point; nothing unless every number fits in nine digits.
std::optional<std::vector<TPoint>> PointsOn(const std::vector<TLine>& Lines) {
    std::vector<TPoint> Out;
    for (const TLine& Line : Lines) {
        const std::vector<std::string_view> Numbers = NumbersOf(Trim(Line.Text));
        for (std::size_t I = 0; I + 1 < Numbers.size(); I += 2) {
            if (Numbers[I].size() > 9 || Numbers[I + 1].size() > 9) {
                return std::nullopt;
            }
            Out.push_back({Line.Number, ColumnOf(Line, Numbers[I]),
                           std::stoll(std::string(Numbers[I])),
                           std::stoll(std::string(Numbers[I + 1]))});
        }
    }
    if (Out.size() != 2) {
        return std::nullopt;
    }
    return Out;
}

// The size a size line states, row count first.
struct TSizeLine {
    TLine Line;
    bool WidthFirst = false; // "W H", as some courses write width before height
};

// "старт и выход, которые (не) стоят на свободных клетках", or the exit alone.
TMazeWords PointsStand(const TPoints& Points, bool OnFree) {
    if (Points.ExitOnly) {
        return {OnFree
                    ? TWords{"выход, который стоит на свободной клетке", "the exit on a free cell"}
                    : TWords{"выход, который не стоит на свободной клетке",
                             "the exit on no free cell"}};
    }
    return {OnFree ? TWords{"старт и выход, которые стоят на свободных клетках",
                            "the start and the exit on free cells"}
                   : TWords{"старт и выход, которые не стоят на свободных клетках",
                            "the start and the exit on no free cells"}};
}

// The points placed on the grid, counted from 0 or from 1 as the file decides: the count under
// which both stand on free cells inside. Where both counts do, only the user can say.
void PlacePoints(TMazeBuilder& Builder, const TPoints& Points, std::int32_t Rows, std::int32_t Cols,
                 const TCharMapping& Mapping) {
    const auto CellOf = [&](const TPoint& P, std::int64_t Base) {
        return std::pair{(Points.XFirst ? P.Second : P.First) - Base,
                         (Points.XFirst ? P.First : P.Second) - Base};
    };
    const auto Fits = [&](std::int64_t Base) {
        return std::all_of(Points.Both.begin(), Points.Both.end(), [&](const TPoint& P) {
            const auto [R, C] = CellOf(P, Base);
            return R >= 0 && R < Rows && C >= 0 && C < Cols &&
                   !Builder.IsWall({static_cast<std::int32_t>(R), static_cast<std::int32_t>(C)});
        });
    };
    const TPoint& First = Points.Both.front();
    // Found once the whole grid was read: this reading explained every row.
    // Both counts fitting is open to the user (--points-from); any other fault is the file's.
    const auto Refuse = [&](TMazeWords Found, TMazeWords Expected, bool Missed,
                            std::vector<TCharMapping> Settles = {}) {
        TMazeError Error = TMazeError::Of(First.Line, First.Column,
                                          Missed ? TMazeFault::PointsOff : TMazeFault::Ambiguous,
                                          std::move(Found), std::move(Expected));
        Error.Settles = std::move(Settles);
        throw TFault{std::move(Error), true, Missed};
    };
    const TMazeWords FreeCell{
        {"строка и столбец свободной клетки", "the row and column of a free cell"}};
    std::int64_t Base = Mapping.PointsFrom;
    if (Base >= 0) {
        if (!Fits(Base)) {
            Refuse({{"{1} при счёте от {2}", "{1} when counted from {2}"},
                    {PointsStand(Points, false), TMazeWords::Number(Base)}},
                   FreeCell, true);
        }
    } else if (Fits(0) && Fits(1)) {
        TCharMapping From0 = Mapping, From1 = Mapping;
        From0.PointsFrom = 0;
        From1.PointsFrom = 1;
        Refuse({{"{1} и при счёте от 0, и от 1", "{1} whether counted from 0 or from 1"},
                {PointsStand(Points, true)}},
               {{"счёт точек, названный явно: --points-from 0 или --points-from 1",
                 "the count said outright: --points-from 0 or --points-from 1"}},
               false, {From0, From1});
    } else if (Fits(0) || Fits(1)) {
        Base = Fits(0) ? 0 : 1;
    } else {
        Refuse({{"{1} ни при счёте от 0, ни от 1", "{1} whether counted from 0 or from 1"},
                {PointsStand(Points, false)}},
               FreeCell, true);
    }
    for (std::size_t I = 0; I < Points.Both.size(); ++I) {
        const TPoint& P = Points.Both[I];
        const auto [R, C] = CellOf(P, Base);
        try {
            Builder.Place(I == 0 && !Points.ExitOnly,
                          {static_cast<std::int32_t>(R), static_cast<std::int32_t>(C)}, P.Line,
                          P.Column);
        } catch (TFault& Fault) {
            Fault.AfterRows = true;
            throw;
        }
    }
}

// The grid after the size line or the point lines; its rows and columns as stated, where a
// size line states them.
TLayoutRead ReadBody(TLines Lines, const TCharMapping& Mapping,
                     const std::optional<TSizeLine>& Size, const TPoints& Points) {
    std::optional<TStatedSize> Stated;
    if (Size) {
        const std::vector<std::string_view> Numbers = NumbersOf(Trim(Size->Line.Text));
        std::int32_t Rows = SideOf(Numbers[0], Size->Line);
        std::int32_t Cols = Numbers.size() > 1 ? SideOf(Numbers[1], Size->Line) : Rows;
        if (Size->WidthFirst) {
            std::swap(Rows, Cols);
        }
        Stated = TStatedSize{
            Rows,
            Cols,
            {{"как сказано в строке размера (строка {1})", "as the size line says (line {1})"},
             {TMazeWords::Number(Size->Line.Number)}}};
    }
    TLines Peek = Lines;
    TLine First;
    if (!NextFilled(Peek, First)) {
        Fail(Peek.NextNumber(), 1, TMazeFault::EndOfFile, {{"конец файла", "the end of the file"}},
             {Size ? TWords{"строки лабиринта после строки размера",
                            "the rows of the maze after the size line"}
                   : TWords{"строки лабиринта после строки старта и выхода",
                            "the rows of the maze after the line of the start and the exit"}});
    }
    TMazeBuilder Builder(Stated);
    const std::string_view Front = Trim(First.Text);
    const bool Digits = IsDigit(static_cast<unsigned char>(Front.front()));
    TMazeFormat Format =
        Digits ? ReadDigits(Lines, Mapping, Builder) : ReadCharGrid(Lines, Mapping, Builder);
    if (!Digits && Format == TMazeFormat::CharGrid) {
        Format = TMazeFormat::SizedCharGrid;
    }
    // Rows missing are the fault to report before any point on them.
    const std::int32_t Rows = Stated ? Stated->Rows : Builder.Rows();
    if (!Points.Both.empty() && Builder.Rows() == Rows) {
        PlacePoints(Builder, Points, Rows, Stated ? Stated->Cols : Builder.Width(), Mapping);
    }
    return {Builder.Finish(true), Format};
}

// How far a reading got before its fault: past every row, or to the fault's line.
std::int32_t Progress(const TFault& Fault) {
    return Fault.AfterRows ? std::numeric_limits<std::int32_t>::max() : Fault.Error.Line;
}

// Of readings that all fail, the one that got furthest says what is wrong; the earlier reading
// on a tie.
struct TAttempts {
    std::optional<TFault> Furthest;

    void Note(const TFault& Fault) {
        if (!Furthest || Progress(Fault) > Progress(*Furthest)) {
            Furthest = Fault;
        }
    }
    template <class TRead> std::optional<TLayoutRead> Try(TRead Read) {
        try {
            return Read();
        } catch (const TFault& Fault) {
            Note(Fault);
            return std::nullopt;
        }
    }
};

// The start's and the exit's points on the one head line, the grid's size its own. Their faults
// count only past every row: before, they would hide those of the rows of digits.
TLayoutRead ReadPointsHead(const TLines& After, const TCharMapping& Mapping, const TLine& Head,
                           TAttempts& Attempts) {
    const std::optional<std::vector<TPoint>> Both = PointsOn({Head});
    if (!Both) {
        throw *Attempts.Furthest;
    }
    // "rows cols row col": the size and the exit, where the grid is as large as it says; then its
    // fault is the file's.
    try {
        return ReadBody(After, Mapping, TSizeLine{Head}, {{Both->back()}, false, true});
    } catch (const TFault& Fault) {
        if (Fault.AfterRows) {
            throw;
        }
    }
    for (const bool XFirst : {false, true}) {
        try {
            return ReadBody(After, Mapping, {}, {*Both, XFirst});
        } catch (const TFault& Fault) {
            // Past every row, the points are what is wrong with the file.
            if (Fault.AfterRows) {
                Attempts.Note(Fault);
            }
            if (!Fault.PointsMissCells) {
                break;
            }
        }
    }
    throw *Attempts.Furthest;
}

// The start's and the exit's lines between the size line and the grid.
std::optional<TLayoutRead> ReadPointLines(const TLines& After, const TCharMapping& Mapping,
                                          const TLine& Head, std::size_t Count,
                                          TAttempts& Attempts) {
    std::vector<TLine> PointLines(2);
    TLines Body = After;
    bool HasPoints = true;
    for (TLine& Line : PointLines) {
        HasPoints = HasPoints && NextFilled(Body, Line) && IsNumbersLine(Trim(Line.Text), 2) &&
                    NumbersOf(Trim(Line.Text)).size() == 2;
    }
    const std::optional<std::vector<TPoint>> Both = HasPoints ? PointsOn(PointLines) : std::nullopt;
    if (!Both) {
        return std::nullopt;
    }
    if (auto Read = Attempts.Try([&] {
            return ReadBody(Body, Mapping, TSizeLine{Head}, {*Both, false});
        })) {
        return Read;
    }
    // "W H" then "x y": the points in the size line's order. Where the sides are equal the grid
    // cannot tell, so rows and columns are taken first and x y only where they fail.
    const std::vector<std::string_view> Sides = NumbersOf(Trim(Head.Text));
    if (Count == 2 && (Sides[0] != Sides[1] || Attempts.Furthest->PointsMissCells)) {
        return Attempts.Try([&] {
            return ReadBody(Body, Mapping, TSizeLine{Head, true}, {*Both, true});
        });
    }
    return std::nullopt;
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

bool IsSizeOrPointsLine(std::string_view Trimmed) {
    return IsNumbersLine(Trimmed, 2) ||
           (IsNumbersLine(Trimmed, 4) && NumbersOf(Trimmed).size() == 4);
}

TLayoutRead ReadSized(TLines Lines, const TCharMapping& Mapping) {
    TAttempts Attempts;
    // The first line as the first row of digits.
    if (auto Read = Attempts.Try([&] {
            TMazeBuilder Builder;
            const TMazeFormat Format = ReadDigits(Lines, Mapping, Builder);
            return TLayoutRead{Builder.Finish(true), Format};
        })) {
        return std::move(*Read);
    }
    TLines After = Lines;
    TLine Head;
    NextFilled(After, Head);
    const std::size_t Count = NumbersOf(Trim(Head.Text)).size();
    if (Count == 4) {
        return ReadPointsHead(After, Mapping, Head, Attempts);
    }
    try {
        return ReadBody(After, Mapping, TSizeLine{Head}, {});
    } catch (const TFault& Fault) {
        // A side of several digits out of range is what is wrong with a size line, more than
        // that number not being one digit of a row.
        const std::vector<std::string_view> Sides = NumbersOf(Trim(Head.Text));
        const bool LongSide = std::any_of(Sides.begin(), Sides.end(), [&](std::string_view N) {
            return N.size() > 1 && ColumnOf(Head, N) == Fault.Error.Column;
        });
        if (Progress(Fault) > Progress(*Attempts.Furthest) ||
            (Fault.Error.Line == Head.Number && LongSide)) {
            Attempts.Furthest = Fault;
        }
    }
    // Width first only where it explains the whole file: its faults would only mislead.
    if (Count == 2) {
        try {
            return ReadBody(After, Mapping, TSizeLine{Head, true}, {});
        } catch (const TFault&) {
        }
    }
    if (auto Read = ReadPointLines(After, Mapping, Head, Count, Attempts)) {
        return std::move(*Read);
    }
    throw *Attempts.Furthest;
}
