// The builder of every layout: rows as they arrive, each limit checked at the cell that breaks it.
#include "MazeBuilder.h"

#include <algorithm>

using namespace FileText;

namespace {

// The two values a cell of the grid can hold. Starts and finishes are stored as free cells, and
// their positions live apart in FStart and FFinish.
constexpr std::int32_t FreeCell = 0;
constexpr std::int32_t WallCell = 1;

// Unknown and Separator get empty words; Describe, the one caller here, asks only for the four
// roles a cell can have.
TWords RoleName(TRole Role) {
    switch (Role) {
    case TRole::Wall:
        return {"стена", "wall"};
    case TRole::Free:
        return {"свободно", "free"};
    case TRole::Start:
        return {"старт", "start"};
    case TRole::Finish:
        return {"финиш", "finish"};
    default:
        return {};
    }
}

// Names the limit and not the row's length: Add fails at the first cell too many, so the full
// length is not known then.
TMazeWords LongerThan(std::int32_t Cells) {
    return {{"строка длиннее {1}", "a row longer than {1}"},
            {TMazeWords::Counted(Cells, CellsGenitive)}};
}

TMazeWords AsInFirstRow(std::int32_t Width, std::int32_t Line) {
    return {{"{1}, как в первой строке (строка {2})", "{1}, as in the first row (line {2})"},
            {TMazeWords::Number(Width), TMazeWords::Number(Line)}};
}

TMazeWords AtMost(std::int32_t Most) {
    return {{"не больше {1}", "at most {1}"}, {TMazeWords::Number(Most)}};
}

} // namespace

// ASCII goes to a table indexed by the code itself, the rest to a short list searched in order. An
// entry already in the list is overwritten, so a character has one role, the last one set.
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

// The text must be valid UTF-8, as Decode asks. An empty text changes nothing, and a character
// repeated in it is just set again.
void TAlphabet::SetAll(std::string_view Utf8Text, TRole Role) {
    while (!Utf8Text.empty()) {
        const TCodePoint P = Decode(Utf8Text);
        Set(P.Value, Role);
        Utf8Text.remove_prefix(P.Bytes);
    }
}

// Entries of FOther stay in the list as Unknown, which RoleOf answers for characters it has never
// seen as well.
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

// The role is dropped so that RoleOf gives Unknown for the character, which leads a reader to its
// fault path, where DoubtOf has the fuller fault.
void TAlphabet::Doubt(char32_t C, TMazeError Fault) {
    Set(C, TRole::Unknown);
    FDoubts.emplace_back(C, std::move(Fault));
}

// The first fault recorded for a character wins. The pointer leads into FDoubts, so a later Doubt
// may leave it dangling.
const TMazeError* TAlphabet::DoubtOf(char32_t C) const {
    for (const auto& [Char, Fault] : FDoubts) {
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

// Groups come in the fixed order wall, free, start, finish, and separators are left out. Within a
// group ASCII comes first by code, then the others in the order they were set: with '#' as wall
// and '.' and '*' as free it lists # (wall), then * or . (free).
TMazeWords TAlphabet::Describe() const {
    std::vector<TMazeWords> Groups;
    for (const TRole Role : {TRole::Wall, TRole::Free, TRole::Start, TRole::Finish}) {
        std::vector<TMazeWords> Chars;
        for (char32_t C = 0; C < 128; ++C) {
            if (FAscii[C] == Role) {
                Chars.push_back(TMazeWords::Character(C, true));
            }
        }
        for (const auto& [C, Has] : FOther) {
            if (Has == Role) {
                Chars.push_back(TMazeWords::Character(C, true));
            }
        }
        // A role without characters is left out, so no group has empty brackets.
        if (!Chars.empty()) {
            Groups.push_back(TMazeWords({"{1} ({2})", "{1} ({2})"},
                                        {Listed(std::move(Chars), Or), {RoleName(Role)}}));
        }
    }
    return Listed(std::move(Groups), {"{1}, {2}", "{1}, {2}"});
}

void TMazeBuilder::BeginRow(std::int32_t Line) {
    const std::int32_t Most = FStated ? FStated->Rows : MaxFileSide;
    // Tested before anything is appended: with 3 rows stated, the fourth BeginRow fails and the
    // three rows stay as they were.
    if (Rows() >= Most) {
        if (FStated) {
            Fail(Line, 1, TMazeFault::TooManyRows,
                 {{"строка сверх размера ({1})", "a row past the size ({1})"}, {RowsCount(Most)}},
                 {{"конец лабиринта, {1}", "the end of the maze, {1}"}, {FStated->Said}});
        }
        Fail(Line, 1, TMazeFault::TooLarge,
             {{"больше {1} строк", "more than {1} rows"}, {TMazeWords::Number(MaxFileSide)}},
             AtMost(MaxFileSide));
    }
    // FWidth is still 0 for the first row, so nothing is reserved there; later rows get the room
    // of the widest row so far. FCells and FRowLines must grow together, since a row's index is
    // used for both.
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
    // Col is the index the new cell would take, so Col == Most is already one too many. After a
    // first row of 5 cells, the sixth cell of a later row fails at its own column, before it is
    // stored.
    if (Col >= Most) {
        if (FStated) {
            Fail(Line, Column, TMazeFault::RowTooLong, LongerThan(Most), FStated->Said);
        }
        // When the first row is itself MaxFileSide wide, a longer later row is also reported here,
        // as too large and not as unlike the first.
        if (Most == MaxFileSide) {
            Fail(Line, Column, TMazeFault::TooLarge,
                 {{"больше {1} клеток в строке", "more than {1} cells in a row"},
                  {TMazeWords::Number(MaxFileSide)}},
                 AtMost(MaxFileSide));
        }
        Fail(Line, Column, TMazeFault::RowTooLong, LongerThan(Most),
             AsInFirstRow(Most, FRowLines.front()));
    }
    // Mark runs before the cell is stored, so Col, the row's size until now, is this cell's index.
    // A second start or finish throws from there.
    if (Role == TRole::Start || Role == TRole::Finish) {
        Mark(Role == TRole::Start, Rows() - 1, Col, Line, Column);
    }
    Row.push_back(Role == TRole::Wall ? WallCell : FreeCell);
    if (FCells.size() == 1) {
        FFirstRowColumns.push_back(Column);
    }
    // One entry a row: the row's first cell adds it, and later cells move it along.
    if (FLastColumns.size() < FCells.size()) {
        FLastColumns.push_back(Column);
    } else {
        FLastColumns.back() = Column;
    }
}

void TMazeBuilder::EndRow(std::int32_t EndColumn) {
    // A row without cells added no entry in Add. This one keeps FLastColumns in step with FCells,
    // or the next row would find the lists out of line.
    if (FLastColumns.size() < FCells.size()) {
        FLastColumns.push_back(EndColumn - 1);
    }
    const auto Width = static_cast<std::int32_t>(FCells.back().size());
    const std::int32_t Line = FRowLines.back();
    // Short and even empty rows pass here, and Built fills them up. Rows of 4, 2 and 5 cells leave
    // FWidth at 5, so the first two later gain 1 and 3 free cells.
    if (FComplete) {
        FWidth = std::max(FWidth, Width);
        return;
    }
    if (Width == 0) {
        Fail(Line, 1, TMazeFault::RowTooShort, {{"строка без клеток", "a row without cells"}},
             {{"хотя бы одна клетка", "at least one cell"}});
    }
    // Add has already refused longer rows, so a difference here means too few cells. The same
    // holds for the comparison with the first row below.
    if (FStated && Width != FStated->Cols) {
        Fail(Line, EndColumn, TMazeFault::RowTooShort, RowOf(Width),
             {{"{1}, {2}", "{1}, {2}"}, {TMazeWords::Number(FStated->Cols), FStated->Said}});
    }
    // The first row sets the width that Add and EndRow hold later rows to.
    if (FCells.size() == 1) {
        FWidth = Width;
    } else if (Width != FWidth) {
        Fail(Line, EndColumn, TMazeFault::RowTooShort, RowOf(Width),
             AsInFirstRow(FWidth, FRowLines.front()));
    }
}

void TMazeBuilder::Mark(bool IsStart, std::int32_t Row, std::int32_t Col, std::int32_t Line,
                        std::int32_t Column) {
    // Pos is the cell in the grid, Where the place in the file: its Row holds a line and its Col a
    // column, kept for the message about a second mark.
    TCellPos& Pos = IsStart ? FStart : FFinish;
    TCellPos& Where = IsStart ? FStartAt : FFinishAt;
    // A Row of -1 means the point has not been named yet.
    if (Pos.Row != -1) {
        Fail(Line, Column, TMazeFault::SecondPoint,
             {IsStart ? TWords{"второй старт", "a second start"}
                      : TWords{"второй финиш", "a second finish"}},
             {{"один (первый: строка {1}, столбец {2})", "one (the first: line {1}, column {2})"},
              {TMazeWords::Number(Where.Row), TMazeWords::Number(Where.Col)}});
    }
    Pos = {Row, Col};
    Where = {Line, Column};
}

// Needed for points given by numbers: in a grid one cell has one role, but two pairs of numbers
// can name the same cell. Walls are not looked at here; IsWall answers that.
void TMazeBuilder::Place(bool IsStart, TCellPos Cell, std::int32_t Line, std::int32_t Column) {
    if ((IsStart ? FFinish : FStart) == Cell) {
        Fail(Line, Column, TMazeFault::PointsClash,
             {IsStart ? TWords{"старт в клетке финиша", "the start in the finish's cell"}
                      : TWords{"выход в клетке старта", "the exit in the start's cell"}},
             {{"другая клетка", "another cell"}});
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
    // The first row has a recorded column for each cell read, so separators between its cells do
    // not shift the answer.
    if (Row == 0 && At(Col) < FFirstRowColumns.size()) {
        return FFirstRowColumns[At(Col)];
    }
    // Cells completed past a short row's end stand one a column after its last character.
    const auto Width = static_cast<std::int32_t>(FCells[At(Row)].size());
    return FLastColumns[At(Row)] + (Col - (Width - 1));
}

// Needs rows of equal length, since it indexes the last cell of the last row by FWidth; Built
// completes them first.
void TMazeBuilder::PlaceCorners() {
    struct TCorner {
        bool IsStart;
        TCellPos Cell;
        TWords Taken;  // the other point stands there
        TWords Wall;   // a wall stands there
        TWords Marked; // what the file should have done instead
        TWords FreeOrMarked;
    };
    const TCorner Corners[] = {
        {true,
         {0, 0},
         {"финиш в левой верхней клетке, куда ставится старт, если файл его не называет",
          "the finish in the top-left cell, where the start goes when the file names none"},
         {"стена в левой верхней клетке, куда ставится старт, если файл его не называет",
          "a wall in the top-left cell, where the start goes when the file names none"},
         {"отмеченный старт", "a marked start"},
         {"свободная клетка или отмеченный старт", "a free cell or a marked start"}},
        {false,
         {Rows() - 1, FWidth - 1},
         {"старт в правой нижней клетке, куда ставится финиш, если файл его не называет",
          "the start in the bottom-right cell, where the finish goes when the file names none"},
         {"стена в правой нижней клетке, куда ставится финиш, если файл его не называет",
          "a wall in the bottom-right cell, where the finish goes when the file names none"},
         {"отмеченный финиш", "a marked finish"},
         {"свободная клетка или отмеченный финиш", "a free cell or a marked finish"}}};
    // The start is settled first, and the finish is checked against it. In a 1 x 1 maze that names
    // neither, the start takes {0, 0} and the finish then fails with Corner.
    for (const TCorner& Corner : Corners) {
        TCellPos& Pos = Corner.IsStart ? FStart : FFinish;
        if (Pos.Row != -1) {
            continue;
        }
        const std::int32_t Line = FRowLines[At(Corner.Cell.Row)];
        const std::int32_t Column = ColumnOf(Corner.Cell.Row, Corner.Cell.Col);
        const TCellPos& Other = Corner.IsStart ? FFinish : FStart;
        // The grid cannot show this clash, as the other point's cell is stored as free; only the
        // positions can.
        if (Other == Corner.Cell) {
            Fail(Line, Column, TMazeFault::Corner, {Corner.Taken}, {Corner.Marked});
        }
        if (FCells[At(Corner.Cell.Row)][At(Corner.Cell.Col)] == WallCell) {
            Fail(Line, Column, TMazeFault::Corner, {Corner.Wall}, {Corner.FreeOrMarked});
        }
        Pos = Corner.Cell;
    }
}

// The fault is caught by reference and rethrown with a bare throw, so the same object goes on with
// AfterRows set. Faults from BeginRow, Add and EndRow keep it false.
TBuilt TMazeBuilder::Finish(bool PlaceDefaults) {
    try {
        return Built(PlaceDefaults);
    } catch (TFault& Fault) {
        Fault.AfterRows = true;
        throw;
    }
}

// Call it once, after the last EndRow: it moves the cells and the row lines out of the builder.
TBuilt TMazeBuilder::Built(bool PlaceDefaults) {
    // With no rows at all this is passed over, so a size line with nothing under it is reported as
    // Empty and not as too few rows.
    if (FStated && !FCells.empty() && Rows() < FStated->Rows) {
        Fail(LastLine() + 1, 1, TMazeFault::TooFewRows, RowsCount(Rows()),
             {{"{1}, {2}", "{1}, {2}"}, {TMazeWords::Number(FStated->Rows), FStated->Said}});
    }
    if (FCells.empty()) {
        Fail(0, 0, TMazeFault::Empty, {{"пустой файл", "an empty file"}}, {{"лабиринт", "a maze"}});
    }
    if (FComplete) {
        // The stated width wins over the widest row: rows of 3 and 4 cells under a stated 5 all
        // become 5 wide.
        if (FStated) {
            FWidth = FStated->Cols;
        }
        // Reached only where short rows are completed, when no row had a cell; otherwise EndRow
        // has refused the first empty row.
        if (FWidth == 0) {
            Fail(FRowLines.front(), 1, TMazeFault::Empty, {{"ни одной клетки", "no cell at all"}},
                 {{"лабиринт", "a maze"}});
        }
        // Add let no row grow past this width, so resize only adds cells and never cuts any.
        for (auto& Row : FCells) {
            Row.resize(At(FWidth), FreeCell);
        }
    }
    if (PlaceDefaults) {
        PlaceCorners();
    }
    TBuilt Built;
    // Must come before FCells is moved away, because ColumnOf may read the row's size; Rows()
    // below counts FCells too.
    for (std::int32_t Col = 0; Col < FWidth; ++Col) {
        Built.FirstRowColumns.push_back(ColumnOf(0, Col));
    }
    Built.Maze.Rows = Rows();
    Built.Maze.Cols = FWidth;
    Built.Maze.Cells = std::move(FCells);
    // Without PlaceDefaults a point the file did not name is passed on unset, its Row still -1.
    Built.Maze.Start = FStart;
    Built.Maze.Finish = FFinish;
    Built.RowLines = std::move(FRowLines);
    return Built;
}
