// The command --solve: a maze file solved by the window's own search, the way printed as text.
#pragma once

class QCommandLineParser;

// Reads the maze --solve names, runs FindExit with the limit (--grenades, else the file's own,
// else none), prints its message and, with a way, the maze with the way over it; --output
// writes the solved maze as a native file. Returns 0 a way, 1 "Безысходность", 2 bad input.
int RunSolve(const QCommandLineParser& Parser);
