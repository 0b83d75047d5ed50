// The one builder every layout's reader feeds, cell by cell: it checks the limits as each line
// arrives, so no file costs more than the maze it can hold.
#pragma once

#include "FileText.h"
#include "MazeFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class TRole : std::uint8_t { Unknown, Wall, Free, Start, Finish, Separator };

// What each character of a layout means; Expected says it in a fault's words.
class TAlphabet {
public:
    void Set(char32_t C, TRole Role);
    // Every code point of the UTF-8 text gets the role.
    void SetAll(std::string_view Utf8Text, TRole Role);
    // Takes the role away from the characters that have it.
    void Clear(TRole Role);
    [[nodiscard]] TRole RoleOf(char32_t C) const;
    [[nodiscard]] bool Has(TRole Role) const;
    // The characters of each role, as a fault lists them: "# (стена), . (свободно), ...".
    [[nodiscard]] TMazeWords Describe() const;

    TMazeWords Expected;
    // A character whose role the file leaves open (a start letter in several cells, say) has no
    // role, and this fault (its text and the mappings that settle it) is told where it stands;
    // nothing for any other character.
    void Doubt(char32_t C, TMazeError Fault);
    [[nodiscard]] const TMazeError* DoubtOf(char32_t C) const;

private:
    std::vector<std::pair<char32_t, TMazeError>> FDoubts;
    std::array<TRole, 128> FAscii{};
    std::vector<std::pair<char32_t, TRole>> FOther;
};

// The size a file states before its rows (a size line, the native "size N").
struct TStatedSize {
    std::int32_t Rows;
    std::int32_t Cols;
    TMazeWords Said; // how the fault names where it was stated: "как сказано в «size 3»"
};

struct TBuilt {
    TMazeData Maze;
    std::vector<std::int32_t> RowLines;
    std::vector<std::int32_t> FirstRowColumns;
};

class TMazeBuilder {
public:
    // Where spaces are free cells, editors trim them off row ends, so short rows are completed
    // with free cells; otherwise every row must be as long as the first.
    explicit TMazeBuilder(std::optional<TStatedSize> Stated = {}) : FStated(std::move(Stated)) {}
    // Set by the layout before its first row.
    void CompleteShortRows(bool Complete) { FComplete = Complete; }

    // Fails past MaxFileSide rows, or past the stated number.
    void BeginRow(std::int32_t Line);
    // A cell of the row begun last, found at Column; Role is Wall, Free, Start or Finish. Fails
    // past MaxFileSide cells, or past the first row's width where rows must agree.
    void Add(TRole Role, std::int32_t Column);
    // EndColumn: just past the row's last character, where a short row is blamed.
    void EndRow(std::int32_t EndColumn);
    // A start or finish given apart from the rows (a size line's point lines).
    void Place(bool IsStart, TCellPos Cell, std::int32_t Line, std::int32_t Column);

    [[nodiscard]] std::int32_t Rows() const { return static_cast<std::int32_t>(FCells.size()); }
    [[nodiscard]] bool Empty() const { return FCells.empty(); }
    // The widest row so far; where rows must agree, the first row's width.
    [[nodiscard]] std::int32_t Width() const { return FWidth; }
    [[nodiscard]] std::int32_t LastLine() const { return FRowLines.empty() ? 0 : FRowLines.back(); }
    // 0 <= Cell.Row, 0 <= Cell.Col; a row not read yet holds no walls.
    [[nodiscard]] bool IsWall(TCellPos Cell) const;

    // The maze: rows completed, the stated size checked; with PlaceCorners a start (finish) not
    // named goes to the top-left (bottom-right) cell.
    [[nodiscard]] TBuilt Finish(bool PlaceCorners);

private:
    void Mark(bool IsStart, std::int32_t Row, std::int32_t Col, std::int32_t Line,
              std::int32_t Column);
    [[nodiscard]] std::int32_t ColumnOf(std::int32_t Row, std::int32_t Col) const;
    void PlaceCorners();
    [[nodiscard]] TBuilt Built(bool PlaceDefaults);

    bool FComplete = false;
    std::optional<TStatedSize> FStated;
    TMatr FCells;
    std::vector<std::int32_t> FRowLines;
    std::vector<std::int32_t> FFirstRowColumns;
    std::vector<std::int32_t> FLastColumns; // the column of each row's last cell
    std::int32_t FWidth = 0;                // the widest row so far
    TCellPos FStart, FFinish;
    TCellPos FStartAt{-1, -1}; // line and column where each was found
    TCellPos FFinishAt{-1, -1};
};
