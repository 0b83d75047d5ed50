// Reading and writing maze files: the native format and the layouts teachers already have.
#pragma once

#include "CellPos.h"
#include "MazeWords.h"
#include "Words.h"

#include <array>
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
    // A student's marked way, maze coordinates, in order from the start; empty when the file
    // has none. Only the native format holds one.
    std::vector<TCellPos> Way;

    friend bool operator==(const TMazeData&, const TMazeData&) = default;
};

// Anything but Native is "not our own file": saving it in place would change its layout.
enum class TMazeFormat {
    Native,
    CharGrid,       // # walls, . or spaces free, letters for the start and the finish
    DigitMatrix,    // 0 free, 1 wall, 2 start, 3 finish; with or without separators
    BracketedArray, // [[0,1],[1,0]]
    PercentGrid,    // % walls, spaces free, P the start, one . the goal (.lay files)
    SizedCharGrid,  // a "rows cols" line (and maybe start and exit lines) over a character grid
    MappedGrid,     // characters whose meaning the user gave (TCharMapping)
};

// The layout's name as a user reads it.
[[nodiscard]] std::string_view FormatName(TMazeFormat Format,
                                          TLanguage Language = TLanguage::Russian);

// Which characters mean what, for layouts the reader cannot tell by itself. UTF-8; every code
// point of a string is one character with that meaning; an empty string keeps the layout's own.
struct TCharMapping {
    std::string Wall, Free, Start, Finish;
    bool Invert = false; // digit layouts: 1 free, 0 wall
    // Where a file names its start and exit by numbers: counted from 0 or from 1; -1 as the
    // file decides (the count under which both stand on free cells).
    std::int32_t PointsFrom = -1;

    friend bool operator==(const TCharMapping&, const TCharMapping&) = default;
};

// What the user calls each of Mapping's four fields (wall, free, start, finish), for a sentence:
// the caller's own words, in the language it shows them in.
using TMappingNames = std::array<std::string_view, 4>;

// Why a file is refused, for the faces to decide by; the words of each are in Describe.
enum class TMazeFault : std::uint8_t {
    None,             // nothing refused
    Path,             // the path names nothing readable: its reason is the system's
    NotFile,          // a device where a path named a file
    FileTooBig,       // more bytes than MaxFileBytes
    NotText,          // bytes that are not text (not UTF-8, a NUL, broken UTF-16)
    Empty,            // no maze in it: nothing but blanks, or no cell
    NotMazeFile,      // a header like the native one that is not, or from a later version
    BadLine,          // a line of the native format that is not what stands there
    OutOfRange,       // a number the format holds, but past its range
    EndOfFile,        // the file ends where more was due
    BlankLine,        // a blank line inside the maze
    UnknownCharacter, // a character the layout gives no meaning
    Syntax,           // a bracket, a separator or a token out of place
    RowTooLong,       // more cells than the first row or the stated size has
    RowTooShort,      // fewer cells (none at all included)
    TooManyRows,      // more rows than stated
    TooFewRows,       // fewer rows than stated
    TooLarge,         // more rows or cells in a row than a reader holds
    SecondPoint,      // a second start or finish
    PointsClash,      // the start and the finish in one cell
    Corner,           // the corner a start or finish goes to, when none is named, is taken
    PointsOff,        // the start and the exit named by numbers stand on no free cells
    Ambiguous,        // a reading the file leaves open: Settles has the choices
    MappingClash,     // the user gave one character two meanings
};

// Where and what went wrong: Line and Column are 1-based, 0 where the fault has no one place
// (an empty file, a path that cannot be opened). Found and Expected say what was found and what
// was expected; a fault with nothing expected (the system's reason) is Found alone.
struct TMazeError {
    std::int32_t Line = 0;
    std::int32_t Column = 0;
    // {Line, Column, "a sentence"} stays a refusal the caller has worded itself.
    TMazeWords Found{};
    TMazeWords Expected{};
    TMazeFault Kind = TMazeFault::None;
    // A character the layout does not know, or a reading the file leaves open (a letter in
    // several cells, the count of its points): saying what it means (TCharMapping) may help.
    bool UnknownCharacter = false;
    // More rows or cells in a row than any reader holds (MaxFileSide).
    bool TooLarge = false;
    // Where the file leaves a reading open: the choices, each a whole mapping, that settle it.
    std::vector<TCharMapping> Settles{};
    // Where TooLarge: the most rows, and cells a row, of the reader Expected names.
    std::int32_t Limit = 0;

    // Kind with its words; the flags follow from the kind.
    [[nodiscard]] static TMazeError Of(std::int32_t Line, std::int32_t Column, TMazeFault Kind,
                                       TMazeWords Found, TMazeWords Expected = {});

    // "найдено: ...; ожидалось: ..." / "found: ...; expected: ...", or the found alone.
    [[nodiscard]] std::string Text(TLanguage Language = TLanguage::Russian) const;
    // "строка 3, столбец 7: найдено: ...; ожидалось: ..." (or the text alone without a place);
    // "line 3, column 7: found: ...; expected: ..." in English.
    [[nodiscard]] std::string Describe(TLanguage Language = TLanguage::Russian) const;
};

// The first character Mapping gives two meanings, refused with both fields named as Names calls
// them; nothing when every character has one meaning. A reader would take such a character as
// whichever meaning it looks at first.
[[nodiscard]] std::optional<TMazeError> MappingClashFault(const TCharMapping& Mapping,
                                                          const TMappingNames& Names);
// The same refusal as a sentence in Language; empty when there is none.
[[nodiscard]] std::string MappingClash(const TCharMapping& Mapping, const TMappingNames& Names,
                                       TLanguage Language = TLanguage::Russian);

struct TReadResult {
    std::optional<TMazeData> Maze; // set exactly when Error is not
    TMazeFormat Format = TMazeFormat::Native;
    TMazeError Error;
    // With a maze: the line of each row, and the column of each cell of the first row.
    std::vector<std::int32_t> RowLines;
    std::vector<std::int32_t> FirstRowColumns;
};

// The native format's ranges: a side of 1..MaxFileSide (the window opens up to 50 of it, the
// command line all of it) and a limit of 0..MaxFileGrenades, as the window's limit field allows,
// so that no reader of the program meets a limit it cannot hold. NativeRangeFault applies them.
inline constexpr std::int32_t MaxFileSide = 2000;
inline constexpr std::int32_t MaxFileGrenades = 10;
// Far above a 2000 x 2000 maze in any format with separators, and small enough to hold in memory.
inline constexpr std::uintmax_t MaxFileBytes = 64U * 1024U * 1024U;
inline constexpr std::string_view NativeHeader = "PROKHODCHIK-MAZE 1";
inline constexpr std::string_view NativeExtension = ".maze";

// Reads any of the layouts, told apart by content; Mapping names characters the file uses in
// place of a layout's own. A file that names no start (or no finish) gets it at the top-left
// (bottom-right) cell, which must then be free. Never throws.
[[nodiscard]] TReadResult ReadMaze(std::string_view Bytes, const TCharMapping& Mapping = {});

// Reads a file: one over MaxFileBytes is refused before it is read, one whose size the system
// does not know (a pipe, /proc) is read up to the cap. Never throws: a path that cannot be read
// gives an error with the system's reason.
[[nodiscard]] TReadResult ReadMazeFile(const std::filesystem::path& Path,
                                       const TCharMapping& Mapping = {});

// Reads what an open descriptor holds up to its end (standard input, a pipe); leaves it open.
[[nodiscard]] TReadResult ReadMazeDescriptor(int Fd, const TCharMapping& Mapping = {});

// Writes Bytes to Path through a temporary file beside it that is renamed over Path only once
// it is whole, so a failed write never leaves half a file; a device or a pipe is written into as
// it is, a link written through. 0 on success, else the system's error number, for the face to
// tell in its words.
[[nodiscard]] int SaveWholeFile(const std::string& Path, std::string_view Bytes);

// The native format: the header line, "size N", "grenades K", N rows of # . s f, then the way
// when there is one. The maze must be square; Grenades absent writes 0.
[[nodiscard]] std::string WriteMaze(const TMazeData& Maze);

// Why the reader would refuse what WriteMaze makes of Maze (its side or its limit past the
// format's ranges): "в файле .maze предел гранат от 0 до 10, а этому лабиринту нужно 24"; empty
// when it opens the file. No default language: each caller tells it in its user's.
[[nodiscard]] std::string NativeRangeFault(const TMazeData& Maze, TLanguage Language);

// A maze read whole that is larger than a reader can hold: where it first runs over MaxSide
// cells a side, and by how much; nothing when it fits. Where names the reader ("в окне", "in
// the window"). A file refused as larger than MaxFileSide gets its fault said with this
// reader's limit.
[[nodiscard]] std::optional<TMazeError> SideFault(const TReadResult& Read, std::int32_t MaxSide,
                                                  const TMazeWords& Where);
// Where in Russian alone.
[[nodiscard]] std::optional<TMazeError> SideFault(const TReadResult& Read, std::int32_t MaxSide,
                                                  const std::string& Where);

// A rectangular maze placed at the top left of a square of side max(Rows, Cols) whose added
// cells are walls; a square one as it is (moved in, it is not copied).
[[nodiscard]] TMazeData ToSquare(const TMazeData& Maze);
[[nodiscard]] TMazeData ToSquare(TMazeData&& Maze);
