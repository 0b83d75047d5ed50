// The command --solve: a maze file solved by the window's own search, the way printed as text.
#pragma once

#include "MazeFile.h"

#include <optional>
#include <string>

class QCommandLineParser;

// The maze file Name (a path, or "-" for standard input) read with the layout options, as every
// command that solves reads it, holding a start and a finish in two cells; on a fault, the fault
// printed and nothing.
std::optional<TReadResult> ReadMazeToSolve(const QCommandLineParser& Parser,
                                           const std::string& Name);

// Reads the maze --solve names, runs FindExit with the limit (--grenades, else the file's own,
// else none), prints its message and, with a way, the maze with the way over it; --output
// writes the solved maze as a native file. Returns 0 a way, 1 "Безысходность", 2 bad input.
int RunSolve(const QCommandLineParser& Parser);
