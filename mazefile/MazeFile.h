// Reading and writing maze files: the native format and the layouts teachers already have.
#pragma once

#include "CellPos.h"
#include "ULabirint.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A maze as a file holds it: Rows x Cols cells, [row][col], 0 free and 1 wall; Start and Finish
// on free cells inside it. Grenades only where the file names a limit (the native format).
struct TMazeData {
    std::int32_t Rows = 0;
    std::int32_t Cols = 0;
    TMatr Cells;
    TCellPos Start;
    TCellPos Finish;
    std::optional<std::int32_t> Grenades;

    friend bool operator==(const TMazeData&, const TMazeData&) = default;
};

enum class TMazeFormat { Native, CharGrid, DigitMatrix, BracketedArray };

// Where and what went wrong: Line and Column are 1-based, 0 where the fault has no one place
// (an empty file). Text says what was found and what was expected.
struct TMazeError {
    std::int32_t Line = 0;
    std::int32_t Column = 0;
    std::string Text;

    // "line 3, column 7: found ..., expected ..." (or the text alone without a place).
    [[nodiscard]] std::string Describe() const;
};

struct TReadResult {
    std::optional<TMazeData> Maze; // set exactly when Error is not
    TMazeFormat Format = TMazeFormat::Native;
    TMazeError Error;
    // With a maze: the line of each row, and the column of each cell of the first row.
    std::vector<std::int32_t> RowLines;
    std::vector<std::int32_t> FirstRowColumns;
};

inline constexpr std::int32_t MaxFileSide = 2000;
// Far above a 2000 x 2000 maze in any format with separators, and small enough to hold in memory.
inline constexpr std::uintmax_t MaxFileBytes = 64U * 1024U * 1024U;
inline constexpr std::string_view NativeHeader = "PROKHODCHIK-MAZE 1";
inline constexpr std::string_view NativeExtension = ".maze";

// Reads any of the formats, told apart by content. A file that names no start (or no finish)
// gets it at the top-left (bottom-right) cell, which must then be free.
[[nodiscard]] TReadResult ReadMaze(std::string_view Bytes);

// Reads a file, refusing one over MaxFileBytes before reading it whole.
[[nodiscard]] TReadResult ReadMazeFile(const std::filesystem::path& Path);

// The native format: the header line, "size N", "grenades K", then N rows of # . s f. The maze
// must be square; Grenades absent writes 0.
[[nodiscard]] std::string WriteMaze(const TMazeData& Maze);

// A maze read whole that is larger than a reader can hold: where it first runs over MaxSide
// cells a side, and by how much; nothing when it fits. Where names the reader ("в окне").
[[nodiscard]] std::optional<TMazeError> SideFault(const TReadResult& Read, std::int32_t MaxSide,
                                                  const std::string& Where);

// A rectangular maze placed at the top left of a square of side max(Rows, Cols) whose added
// cells are walls; a square one as it is.
[[nodiscard]] TMazeData ToSquare(const TMazeData& Maze);
