// The commands --trace and --pseudocode: the layered wave's run step by step as a table, and the
// lines of its pseudocode, both in the user's language.
#pragma once

class QCommandLineParser;

// Reads the maze --trace names as --solve reads it, runs the search once with the limit
// (--grenades, else the file's, else none) and prints every step of its replay as a row of a
// tab-separated table with a header. Returns 0 a way, 1 no way, 2 bad input.
int RunTrace(const QCommandLineParser& Parser);

// Prints the numbered lines of the pseudocode; returns 0.
int RunPseudocode(const QCommandLineParser& Parser);
