// Turns ASCII mazes into the solver's matrices and back.
#include "MazeText.h"

#include <stdexcept>

// Lines are collected first because the side is the number of lines, and each line is then held to
// that length. A '\n' after the last row counts as one more, empty row, so "s.\n.f\n" is three
// lines and throws.
TMazeText ParseMaze(std::string_view Text) {
    TMazeText Maze;
    std::vector<std::string> Rows;
    std::string Row;
    for (const char C : Text) {
        if (C == '\n') {
            Rows.push_back(Row);
            Row.clear();
        } else {
            Row += C;
        }
    }
    Rows.push_back(Row);
    Maze.N = static_cast<std::int32_t>(Rows.size());
    for (std::int32_t R = 0; R < Maze.N; ++R) {
        const std::string& Line = Rows[static_cast<std::size_t>(R)];
        if (Line.size() != Rows.size()) {
            throw std::invalid_argument("maze text is not square");
        }
        std::vector<std::int32_t> Cells;
        for (std::int32_t C = 0; C < Maze.N; ++C) {
            const char Ch = Line[static_cast<std::size_t>(C)];
            // A wall is 1 and any other character a free 0, the letters of start and finish
            // included.
            Cells.push_back(Ch == '#' ? 1 : 0);
            if (Ch == 's') {
                // With a repeated letter the last one read wins.
                Maze.Start = {R, C};
            } else if (Ch == 'f') {
                Maze.Finish = {R, C};
            }
        }
        Maze.Map.push_back(Cells);
    }
    return Maze;
}

std::string MazeToText(const TMazeText& Maze) {
    std::string Text;
    for (std::int32_t R = 0; R < Maze.N; ++R) {
        if (R > 0) {
            Text += '\n';
        }
        for (std::int32_t C = 0; C < Maze.N; ++C) {
            const TCellPos P{R, C};
            char Ch =
                Maze.Map[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)] == 1 ? '#' : '.';
            // The start is tested first, so where both lie on one cell, as in a maze of one cell,
            // the text shows 's'.
            if (P == Maze.Start) {
                Ch = 's';
            } else if (P == Maze.Finish) {
                Ch = 'f';
            }
            Text += Ch;
        }
    }
    return Text;
}
