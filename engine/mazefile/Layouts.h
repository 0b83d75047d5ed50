// The readers of the layouts, one a file named after its layout, all feeding TMazeBuilder.
#pragma once

#include "FileText.h"
#include "MazeBuilder.h"
#include "MazeFile.h"

#include <optional>

// A layout's reading: the maze as built, and which layout it was.
struct TLayoutRead {
    TBuilt Built;
    TMazeFormat Format;
};

// Whether the mapping names any character (Invert alone keeps every layout's characters).
[[nodiscard]] bool NamesCharacters(const TCharMapping& Mapping);
// The mapping's characters over a layout's own: a role it names loses the layout's characters.
void ApplyMapping(TAlphabet& Alphabet, const TCharMapping& Mapping);

// The digit layouts' characters: 0 free and 1 wall (swapped on Invert), 2 the start, 3 the
// finish, with the mapping's characters over them; Separators adds blanks, ',' and ';' between
// cells.
[[nodiscard]] TAlphabet DigitAlphabet(const TCharMapping& Mapping, bool Separators);

// A row of one character a cell; a character with no role, or a separator, is a fault at its
// column.
void ReadCellRow(TMazeBuilder& Builder, const TAlphabet& Alphabet, const FileText::TLine& Line);

// Feeds every line from Lines on as a row, through ReadRow. Where spaces are free cells a line
// of blanks is a row and only empty lines around the maze are dropped; elsewhere blank lines
// around it are dropped and one inside it is a fault of its own line.
template <typename TReadRow>
void ReadRows(FileText::TLines& Lines, TMazeBuilder& Builder, bool SpacesFree, TReadRow ReadRow);

// The native format, Lines just past its header line.
[[nodiscard]] TBuilt ReadNative(FileText::TLines Lines);

// '#' (or '%' or 'X') walls: the characters told by what the file holds.
[[nodiscard]] TMazeFormat ReadCharGrid(FileText::TLines Lines, const TCharMapping& Mapping,
                                       TMazeBuilder& Builder);

// Rows of digits 0 1 2 3, with or without separators.
[[nodiscard]] TMazeFormat ReadDigits(FileText::TLines Lines, const TCharMapping& Mapping,
                                     TMazeBuilder& Builder);

// [[0,1],[1,0]] over any number of lines.
[[nodiscard]] TMazeFormat ReadBracketed(FileText::TLines Lines, const TCharMapping& Mapping,
                                        TMazeBuilder& Builder);

// A first line of one, two or four numbers: a size line (maybe followed by start and exit
// lines) over a grid, the start and the exit on one line, or the first row of digits, whichever
// explains the file.
[[nodiscard]] TLayoutRead ReadSized(FileText::TLines Lines, const TCharMapping& Mapping);

// Whether a trimmed line is one to Most whole numbers (a size line, if anything explains it so).
[[nodiscard]] bool IsNumbersLine(std::string_view Trimmed, std::size_t Most);
// Whether a trimmed first line is what ReadSized may explain: one, two or four numbers.
[[nodiscard]] bool IsSizeOrPointsLine(std::string_view Trimmed);

template <typename TReadRow>
void ReadRows(FileText::TLines& Lines, TMazeBuilder& Builder, bool SpacesFree, TReadRow ReadRow) {
    FileText::TLine Line;
    std::int32_t Pending = 0; // lines held back until a row after them shows they are inside
    std::int32_t FirstPending = 0;
    while (Lines.Next(Line)) {
        const bool Skippable = SpacesFree ? Line.Text.empty() : FileText::IsBlank(Line.Text);
        if (Skippable) {
            if (!Builder.Empty()) {
                FirstPending = Pending == 0 ? Line.Number : FirstPending;
                ++Pending;
            }
            continue;
        }
        for (; Pending > 0; --Pending, ++FirstPending) {
            if (!SpacesFree) {
                FileText::Fail(FirstPending, 1, TMazeFault::BlankLine,
                               {{"пустая строка внутри лабиринта", "a blank line inside the maze"}},
                               {{"строка клеток", "a row of cells"}});
            }
            Builder.BeginRow(FirstPending);
            Builder.EndRow(1);
        }
        ReadRow(Line);
    }
}
