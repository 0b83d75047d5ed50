// The program's command line: its options, their parsing with messages in the user's language
// (CommandLanguage), and the commands that run with no display.
#pragma once

#include "MazeFile.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

class QCommandLineParser;

// Declares every option the program takes on Parser, long options read with one dash too
// ("-help" is --help, never -h -e -l -p).
void DescribeOptions(QCommandLineParser& Parser);

// Parses Arguments (the program's name first): empty when they are sound, else what is wrong,
// in the user's language (an unknown option, a missing value, a repeated option).
[[nodiscard]] std::string ParseArguments(QCommandLineParser& Parser, const QStringList& Arguments);

// True when the arguments name any of the command-line options (a command, help, the version,
// or an option that only goes with a command): then no GUI object may be created.
[[nodiscard]] bool WantsCommandLine(int argc, char** argv);

// True when the arguments name --generate or ask for a PDF: those commands run the window's
// lessons (and a PDF the toolkit's fonts), so they run in the program that links the window.
[[nodiscard]] bool WantsWindowCode(int argc, char** argv);

// The toolkit's own diagnostics kept from a command-line user: only a fatal one is told.
void QuietToolkit();

// The command line with no toolkit application, for the commands WantsWindowCode leaves: the
// options an application would have taken out of the arguments taken out, then RunCommandLine.
int RunCommands(int argc, char** argv);

// Runs on the arguments a toolkit application, when one is made, left (argv as the program got
// them, file names byte for byte). Exit status: 0 done (a way found), 1 no way out, 2 bad input,
// usage or output that could not be written, with the reason on standard error.
int RunCommandLine(int argc, char** argv);

// For the commands: the character mapping that --wall, --free, --start, --finish and --invert
// give.
[[nodiscard]] TCharMapping MappingOptions(const QCommandLineParser& Parser);

// For the commands: the maze Name names ("-" standard input), read with those characters. On a
// file of our own format, which needs none, a note on standard error says they were not used.
[[nodiscard]] TReadResult ReadMazeOption(const QCommandLineParser& Parser, const std::string& Name);

// For the commands: the value of a count option, a whole number Min..Max, or the usage error
// that says why it is not one (with the range the command really takes) in Error.
[[nodiscard]] std::optional<std::int32_t> CountOption(const QCommandLineParser& Parser,
                                                      const QString& Name, std::int32_t Min,
                                                      std::int32_t Max, std::string& Error);

// The limit «--grenades» gives, left empty when the option is not set; false, with the usage
// error in Error, when its value is not a limit a native file can hold (0..MaxFileGrenades).
[[nodiscard]] bool GrenadeLimitOption(const QCommandLineParser& Parser,
                                      std::optional<std::int32_t>& Limit, std::string& Error);
