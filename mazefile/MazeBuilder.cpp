// The builder of every layout: rows as they arrive, each limit checked at the cell that breaks it.
#include "MazeBuilder.h"

#include <algorithm>

using namespace FileText;

namespace {

// Collects a maze row by row and keeps the table that gives characters their roles. A reader calls
// BeginRow, Add for every cell and EndRow, then Finish once, which pads the rows, places missing
// marks and moves the result out. Rows are held to a stated size if there is one, else to the
// first row's width; when short rows are completed, the widest row sets the width instead. Faults
// are thrown where they are met, so a builder that threw holds a half-read maze.
constexpr std::int32_t FreeCell = 0;
constexpr std::int32_t WallCell = 1;

const char* RoleName(TRole Role) {
    switch (Role) {
    case TRole::Wall:
        return "стена";
    case TRole::Free:
        return "свободно";
    case TRole::Start:
        return "старт";
    case TRole::Finish:
        return "финиш";
    default:
        return "";
    }
}

std::string Listed(const std::vector<std::string>& Items) {
    std::string Out;
    for (std::size_t I = 0; I < Items.size(); ++I) {
        // The last item is joined by "или", the others by commas: "s, S или A".
        Out += I == 0 ? "" : I + 1 == Items.size() ? " или " : ", ";
        Out += Items[I];
    }
    return Out;
}

// "строка длиннее N клеток": after "длиннее" the noun is genitive.
std::string LongerThan(std::int32_t Cells) {
    return "строка длиннее " + Counted(Cells, "клетки", "клеток", "клеток");
}

std::string ShownInList(char32_t C) {
    const std::string S = Shown(C);
    // A quoted printable character reads bare in a list: # . s.
    return S.size() > 2 && S.front() == '\'' ? S.substr(1, S.size() - 2) : S;
}

} // namespace

// A character has one role, and the last Set wins. ASCII indexes a table; other characters are
// searched for first, so FOther holds no character twice.
void TAlphabet::Set(char32_t C, TRole Role) {
    if (C < 128) {
        FAscii[C] = Role;
        return;
    }
    for (auto& [Char, Has] : FOther) {
        if (Char == C) {
            Has = Role;
            return;
        }
    }
    FOther.emplace_back(C, Role);
}

void TAlphabet::SetAll(std::string_view Utf8Text, TRole Role) {
    while (!Utf8Text.empty()) {
        // Decode does not check its input, so the text must be whole UTF-8 characters.
        const TCodePoint P = Decode(Utf8Text);
        Set(P.Value, Role);
        Utf8Text.remove_prefix(P.Bytes);
    }
}

// Characters outside ASCII keep their entry with the role Unknown, and a later Set reuses it.
// ApplyMapping clears the roles it replaces before it sets the new characters; in the other order
// it would wipe those too.
void TAlphabet::Clear(TRole Role) {
    for (auto& Has : FAscii) {
        if (Has == Role) {
            Has = TRole::Unknown;
        }
    }
    for (auto& [Char, Has] : FOther) {
        if (Has == Role) {
            Has = TRole::Unknown;
        }
    }
}

void TAlphabet::Doubt(char32_t C, TMazeError Fault) {
    // The role has to become Unknown, since ReadCellRow looks at a doubt just for characters
    // without a role. A later Set therefore silences the doubt without removing it.
    Set(C, TRole::Unknown);
    FDoubts.emplace_back(C, std::move(Fault));
}

const TMazeError* TAlphabet::DoubtOf(char32_t C) const {
    for (const auto& [Char, Fault] : FDoubts) {
        // The first fault stored for a character wins. The pointer leads into FDoubts and is good
        // no longer than the entry there.
        if (Char == C) {
            return &Fault;
        }
    }
    return nullptr;
}

TRole TAlphabet::RoleOf(char32_t C) const {
    if (C < 128) {
        return FAscii[C];
    }
    for (const auto& [Char, Role] : FOther) {
        if (Char == C) {
            return Role;
        }
    }
    return TRole::Unknown;
}

bool TAlphabet::Has(TRole Role) const {
    return std::find(FAscii.begin(), FAscii.end(), Role) != FAscii.end() ||
           std::any_of(FOther.begin(), FOther.end(),
                       [Role](const auto& Entry) { return Entry.second == Role; });
}

std::string TAlphabet::Describe() const {
    std::vector<std::string> Groups;
    // Groups come in this fixed order, and roles without characters are left out: '#' as wall and
    // '.' as free give "# (стена), . (свободно)".
    for (const TRole Role : {TRole::Wall, TRole::Free, TRole::Start, TRole::Finish}) {
        std::vector<std::string> Chars;
        for (char32_t C = 0; C < 128; ++C) {
            if (FAscii[C] == Role) {
                Chars.push_back(ShownInList(C));
            }
        }
        for (const auto& [C, Has] : FOther) {
            if (Has == Role) {
                Chars.push_back(ShownInList(C));
            }
        }
        if (!Chars.empty()) {
            Groups.push_back(Listed(Chars) + " (" + RoleName(Role) + ")");
        }
    }
    std::string Out;
    for (const std::string& Group : Groups) {
        Out += (Out.empty() ? "" : ", ") + Group;
    }
    return Out;
}

void TMazeBuilder::BeginRow(std::int32_t Line) {
    const std::int32_t Most = FStated ? FStated->Rows : MaxFileSide;
    // Checked before the row is added, so a refused row leaves no trace. The closing true in the
    // fault below is given for the MaxFileSide limits, here and in Add, but not for a stated size.
    if (Rows() >= Most) {
        if (FStated) {
            Fail(Line, 1,
                 Said("строка сверх размера (" + Counted(Most, "строка", "строки", "строк") + ")",
                      "конец лабиринта, " + FStated->Said));
        }
        throw TFault{{Line, 1,
                      Said("больше " + std::to_string(MaxFileSide) + " строк",
                           "не больше " + std::to_string(MaxFileSide)),
                      false, true}};
    }
    // FCells and FRowLines grow together, so one index serves both.
    FCells.emplace_back().reserve(At(FWidth));
    FRowLines.push_back(Line);
}

void TMazeBuilder::Add(TRole Role, std::int32_t Column) {
    std::vector<std::int32_t>& Row = FCells.back();
    const auto Col = static_cast<std::int32_t>(Row.size());
    const std::int32_t Line = FRowLines.back();
    // Rows must agree with the first (or with the stated width): the first cell too many fails.
    const std::int32_t Most = FStated                           ? FStated->Cols
                              : FComplete || FCells.size() == 1 ? MaxFileSide
                                                                : FWidth;
    // Col is the number of cells already in the row, so equality means one too many: after a first
    // row of 5, the sixth cell arrives with Col 5 and fails.
    if (Col >= Most) {
        if (FStated) {
            Fail(Line, Column, Said(LongerThan(Most), FStated->Said));
        }
        // Also taken when the first row is itself MaxFileSide wide; the general limit is then the
        // one named.
        if (Most == MaxFileSide) {
            throw TFault{{Line, Column,
                          Said("больше " + std::to_string(MaxFileSide) + " клеток в строке",
                               "не больше " + std::to_string(MaxFileSide)),
                          false, true}};
        }
        Fail(Line, Column,
             Said(LongerThan(Most), std::to_string(Most) + ", как в первой строке (строка " +
                                        std::to_string(FRowLines.front()) + ")"));
    }
    // Marked before the cell is pushed, while Col is still the index it will get. The cell itself
    // is stored as free.
    if (Role == TRole::Start || Role == TRole::Finish) {
        Mark(Role == TRole::Start, Rows() - 1, Col, Line, Column);
    }
    Row.push_back(Role == TRole::Wall ? WallCell : FreeCell);
    if (FCells.size() == 1) {
        FFirstRowColumns.push_back(Column);
    }
    // One entry a row: the first cell adds it, later cells overwrite it.
    if (FLastColumns.size() < FCells.size()) {
        FLastColumns.push_back(Column);
    } else {
        FLastColumns.back() = Column;
    }
}

void TMazeBuilder::EndRow(std::int32_t EndColumn) {
    // A row without cells still needs its entry, or FLastColumns would fall out of step with
    // FCells.
    if (FLastColumns.size() < FCells.size()) {
        FLastColumns.push_back(EndColumn - 1);
    }
    const auto Width = static_cast<std::int32_t>(FCells.back().size());
    const std::int32_t Line = FRowLines.back();
    // Rows of differing widths are allowed here; Built pads them once the widest is known.
    if (FComplete) {
        FWidth = std::max(FWidth, Width);
        return;
    }
    if (Width == 0) {
        Fail(Line, 1, Said("строка без клеток", "хотя бы одна клетка"));
    }
    // Add has already stopped rows that are too long, so a mismatch here and below means a short
    // row, and EndColumn is where the next cell was missed.
    if (FStated && Width != FStated->Cols) {
        Fail(Line, EndColumn,
             Said(RowOf(Width), std::to_string(FStated->Cols) + ", " + FStated->Said));
    }
    if (FCells.size() == 1) {
        FWidth = Width;
    } else if (Width != FWidth) {
        Fail(Line, EndColumn,
             Said(RowOf(Width), std::to_string(FWidth) + ", как в первой строке (строка " +
                                    std::to_string(FRowLines.front()) + ")"));
    }
}

void TMazeBuilder::Mark(bool IsStart, std::int32_t Row, std::int32_t Col, std::int32_t Line,
                        std::int32_t Column) {
    TCellPos& Pos = IsStart ? FStart : FFinish;
    TCellPos& Where = IsStart ? FStartAt : FFinishAt;
    // Row -1 stands for a mark not yet set. Where keeps the line and column in the file, not a
    // cell, so that a second mark can point to the first.
    if (Pos.Row != -1) {
        Fail(Line, Column,
             Said(IsStart ? "второй старт" : "второй финиш",
                  std::string("один (первый: строка ") + std::to_string(Where.Row) + ", столбец " +
                      std::to_string(Where.Col) + ")"));
    }
    Pos = {Row, Col};
    Where = {Line, Column};
}

void TMazeBuilder::Place(bool IsStart, TCellPos Cell, std::int32_t Line, std::int32_t Column) {
    // Cells read from a grid have one role each, but a mark placed by position can fall on the
    // other one, so this is tested before Mark.
    if ((IsStart ? FFinish : FStart) == Cell) {
        Fail(Line, Column,
             Said(IsStart ? "старт в клетке финиша" : "выход в клетке старта", "другая клетка"));
    }
    Mark(IsStart, Cell.Row, Cell.Col, Line, Column);
}

bool TMazeBuilder::IsWall(TCellPos Cell) const {
    // Rows not read yet are Finish's fault to report, cells past a short row free.
    if (At(Cell.Row) >= FCells.size()) {
        return false;
    }
    const auto& Row = FCells[At(Cell.Row)];
    return At(Cell.Col) < Row.size() && Row[At(Cell.Col)] == WallCell;
}

std::int32_t TMazeBuilder::ColumnOf(std::int32_t Row, std::int32_t Col) const {
    if (Row == 0 && At(Col) < FFirstRowColumns.size()) {
        return FFirstRowColumns[At(Col)];
    }
    // Cells completed past a short row's end stand one a column after its last character.
    const auto Width = static_cast<std::int32_t>(FCells[At(Row)].size());
    return FLastColumns[At(Row)] + (Col - (Width - 1));
}

void TMazeBuilder::PlaceCorners() {
    struct TCorner {
        bool IsStart;
        TCellPos Cell;
        const char* Where;
    };
    const TCorner Corners[] = {{true, {0, 0}, "левой верхней"},
                               {false, {Rows() - 1, FWidth - 1}, "правой нижней"}};
    // The start goes first and the finish sees it: in a maze of one cell with no marks the start
    // takes it and the finish fails.
    for (const TCorner& Corner : Corners) {
        TCellPos& Pos = Corner.IsStart ? FStart : FFinish;
        if (Pos.Row != -1) {
            continue;
        }
        const std::string Name = Corner.IsStart ? "старт" : "финиш";
        const std::string Place = std::string(Corner.Where) + " клетке, куда ставится " + Name +
                                  ", если файл его не называет";
        const std::int32_t Line = FRowLines[At(Corner.Cell.Row)];
        const std::int32_t Column = ColumnOf(Corner.Cell.Row, Corner.Cell.Col);
        const TCellPos& Other = Corner.IsStart ? FFinish : FStart;
        if (Other == Corner.Cell) {
            Fail(Line, Column,
                 Said(std::string(Corner.IsStart ? "финиш" : "старт") + " в " + Place,
                      "отмеченный " + Name));
        }
        // Indexing the last column needs rows already padded to FWidth, which Built sees to.
        if (FCells[At(Corner.Cell.Row)][At(Corner.Cell.Col)] == WallCell) {
            Fail(Line, Column, Said("стена в " + Place, "свободная клетка или отмеченный " + Name));
        }
        Pos = Corner.Cell;
    }
}

TBuilt TMazeBuilder::Finish(bool PlaceDefaults) {
    try {
        return Built(PlaceDefaults);
    } catch (TFault& Fault) {
        // Tells faults found once the rows are in from those thrown by BeginRow, Add or EndRow.
        // The catch by reference and the bare throw pass on the same, changed object.
        Fault.AfterRows = true;
        throw;
    }
}

TBuilt TMazeBuilder::Built(bool PlaceDefaults) {
    // A file with no rows is left to the next check, which calls it empty rather than short.
    if (FStated && !FCells.empty() && Rows() < FStated->Rows) {
        Fail(LastLine() + 1, 1,
             Said(Counted(Rows(), "строка", "строки", "строк"),
                  std::to_string(FStated->Rows) + ", " + FStated->Said));
    }
    if (FCells.empty()) {
        Fail(0, 0, Said("пустой файл", "лабиринт"));
    }
    if (FComplete) {
        if (FStated) {
            FWidth = FStated->Cols;
        }
        // Completed rows may all be blank, which EndRow lets pass.
        if (FWidth == 0) {
            Fail(FRowLines.front(), 1, Said("ни одной клетки", "лабиринт"));
        }
        for (auto& Row : FCells) {
            Row.resize(At(FWidth), FreeCell);
        }
    }
    if (PlaceDefaults) {
        // Comes after the padding, since the bottom-right cell may exist only because of it.
        PlaceCorners();
    }
    TBuilt Built;
    for (std::int32_t Col = 0; Col < FWidth; ++Col) {
        // ColumnOf reads FCells, so this loop has to run before the cells are moved out below.
        Built.FirstRowColumns.push_back(ColumnOf(0, Col));
    }
    Built.Maze.Rows = Rows();
    Built.Maze.Cols = FWidth;
    Built.Maze.Cells = std::move(FCells);
    Built.Maze.Start = FStart;
    Built.Maze.Finish = FFinish;
    Built.RowLines = std::move(FRowLines);
    return Built;
}
