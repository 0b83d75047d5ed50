// The program's command line: its options, and the solver that runs with no display.
#pragma once

class QCommandLineParser;

// The options both the window and the solver understand, so that --help lists them all.
void DescribeOptions(QCommandLineParser& Parser);

// True when the arguments ask for the command-line solver, help or the version: then no GUI
// object may be created.
bool WantsCommandLine(int argc, char** argv);

// Runs under a QCoreApplication. Exit status: 0 a way found, 1 "Безысходность", 2 bad input or
// usage, with the error on standard error.
int RunCommandLine();
