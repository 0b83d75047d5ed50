// The text side of the maze files: lines of UTF-8 as views, and the pieces faults are told in.
#pragma once

#include "MazeFile.h"
#include "MazeWords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace FileText {

// Thrown inside the readers only; ReadMaze turns it into a TMazeError.
struct TFault {
    TMazeError Error;
    // Found once every row was read (a corner, a point, a missing row): the reading explained
    // the whole grid.
    bool AfterRows = false;
    // The start and the exit named by numbers stand on no free cells as read: reading the
    // numbers the other way round may still explain the file.
    bool PointsMissCells = false;
};

[[noreturn]] void Fail(std::int32_t Line, std::int32_t Column, TMazeFault Kind, TMazeWords Found,
                       TMazeWords Expected);

// One line of the file: its number (1-based) and its bytes, the line ending taken off. The
// bytes are valid UTF-8 (TLines checks each line as it hands it out).
struct TLine {
    std::int32_t Number = 0;
    std::string_view Text;
};

// The lines of a file one at a time, without copying them: a UTF-8 byte order mark is skipped,
// CR LF and LF both end a line. Next fails at the first byte that is not UTF-8 text.
class TLines {
public:
    explicit TLines(std::string_view Bytes);
    // The next line, or false at the end of the bytes.
    bool Next(TLine& Line);
    // The number the next line would have.
    [[nodiscard]] std::int32_t NextNumber() const { return FNumber + 1; }
    // The bytes not handed out yet.
    [[nodiscard]] std::string_view Rest() const { return FRest; }

private:
    std::string_view FRest;
    std::int32_t FNumber = 0;
    bool FHasMore = true;
};

// A code point and the bytes it took; Text must be valid UTF-8 and not empty.
struct TCodePoint {
    char32_t Value;
    std::size_t Bytes;
};
[[nodiscard]] TCodePoint Decode(std::string_view Text);

// The 1-based column of the character at byte Offset of a valid UTF-8 line.
[[nodiscard]] std::int32_t ColumnAt(std::string_view Text, std::size_t Offset);

[[nodiscard]] std::string Utf8(char32_t C);

// Trailing blanks (spaces and tabs) off; leading ones too for Trim.
[[nodiscard]] std::string_view TrimRight(std::string_view Text);
[[nodiscard]] std::string_view Trim(std::string_view Text);
[[nodiscard]] bool IsBlank(std::string_view Text);

// How a found character reads in a message: quoted, and named where it would not show.
[[nodiscard]] TMazeWords Shown(char32_t C);
// Found text as written, at most about 40 characters of it, with «…» where it was cut; Quoted
// puts it in quotes.
[[nodiscard]] std::string Clipped(std::string_view Text);
[[nodiscard]] TMazeWords Quoted(std::string_view Text);
// The file's own text quoted as each language quotes a line: «size x», “size x”.
[[nodiscard]] TMazeWords AsLine(std::string_view Text);

// "строка из N клеток" / "a row of N cells".
[[nodiscard]] TMazeWords RowOf(std::int64_t N);
// "a, b или c" / "a, b or c": Last joins the last two, as {1} and {2}.
[[nodiscard]] TMazeWords Listed(std::vector<TMazeWords> Items, TWords Last);
inline constexpr TWords Or{"{1} или {2}", "{1} or {2}"};
inline constexpr TWords And{"{1} и {2}", "{1} and {2}"};
// Cells after "из", "длиннее": genitive in Russian, singular only for one.
inline constexpr TCountWords CellsGenitive{"{n} клетки", "{n} клеток", "{n} клеток", "{n} cell",
                                           "{n} cells"};
// "N строк" / "N rows".
[[nodiscard]] TMazeWords RowsCount(std::int64_t N);

[[nodiscard]] constexpr bool IsDigit(char32_t C) {
    return C >= U'0' && C <= U'9';
}

} // namespace FileText
