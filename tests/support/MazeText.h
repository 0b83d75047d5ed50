// ASCII mazes for tests: '.' free, '#' wall, 's' start, 'f' finish, one line a row.
#pragma once

#include "ULabirint.h"

#include <string>
#include <string_view>

struct TMazeText {
    TMatr Map;
    std::int32_t N = 0;
    TCellPos Start; // (-1, -1) when the text has no 's'
    TCellPos Finish;
};

// The text must be square; anything else is a fault of the test itself.
TMazeText ParseMaze(std::string_view Text);

// The maze back as text, rows joined by '\n'.
std::string MazeToText(const TMazeText& Maze);
