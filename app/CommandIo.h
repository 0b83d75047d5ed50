// The command line's input and output: a maze read from a path or standard input, standard
// output and files written with every failure reported, and the messages in their one form.
#pragma once

#include "MazeFile.h"
#include "Words.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The language of every text the command line prints: the environment's, as Unix tools read it
// (Russian for Russian, English for any other and for the C locale). Read once, and first
// before PrepareLocale, which may set LC_ALL to C.UTF-8 for the character type alone.
[[nodiscard]] TLanguage CommandLanguage();

// Words in the command line's language, {1} {2} ... filled with Args.
[[nodiscard]] std::string Tell(const TWords& Words,
                               std::initializer_list<std::string_view> Args = {});

// The same as a QString, for the parser and the help.
[[nodiscard]] QString TellText(const TWords& Words,
                               std::initializer_list<std::string_view> Args = {});

inline constexpr TCountWords CellCount{"{n} клетка", "{n} клетки", "{n} клеток", "{n} cell",
                                       "{n} cells"};

// Holds each closed standard descriptor (0, 1, 2) with /dev/null opened read-only, before
// anything else opens a file: else the next file opened would take its number and the program's
// output would go into it. Writing to a held one still fails, and is reported.
void HoldClosedStandardStreams();

// What the system said ("нет доступа", "это папка"; "permission denied", "is a folder").
[[nodiscard]] std::string SystemReason(int Errno);

// At most about 40 characters of what the user or a file wrote, with "…" when cut.
[[nodiscard]] std::string Quoted(std::string_view Text);

// "prokhodchik: TEXT" and a new line on standard error, as every line the command line says
// there begins.
void Note(const std::string& Text);

// Writes to standard output, keeping its first failure for OutputFailure().
void Out(std::string_view Text);

// Flushes standard output: empty when everything written reached it, else the reason it did not.
[[nodiscard]] std::string OutputFailure();

// "prokhodchik: TEXT" and the hint to the help on standard error; returns 2, the usage status.
int UsageError(const std::string& Text);

// "prokhodchik: NAME:LINE:COLUMN: TEXT" (the place as far as it is known) on standard error, as
// editors and compilers print it; returns 2.
int FileError(const std::string& Name, const TMazeError& Error);

// "prokhodchik: NAME: TEXT" on standard error, for what the command line itself says of a file
// (TEXT already in the user's language); returns 2.
int NamedError(const std::string& Name, const std::string& Text);

// A note on standard error when a file of Side cells a side is written that the window does not
// open (it takes up to MaxSize): only the command line reads it. Name "-" is standard output.
void NoteWindowSide(const std::string& Name, std::int32_t Side);

// True when the two names are one file that exists (the same file through another path or a
// link included); "-" is never a file.
[[nodiscard]] bool SameFile(const std::string& One, const std::string& Other);

// An argument as the parser takes it: UTF-8 decoded, and each byte that is not UTF-8 kept as a
// code unit of its own (U+DC80..U+DCFF), so that a file name goes back to the bytes given.
[[nodiscard]] QString ArgumentText(std::string_view Bytes);

// The bytes an argument stood for: ArgumentText backwards.
[[nodiscard]] std::string ArgumentBytes(const QString& Text);

// True when ArgumentText kept bytes of Text that are not UTF-8.
[[nodiscard]] bool HasForeignBytes(const QString& Text);

// Reads the maze the user named: "-" is standard input, anything else a path.
[[nodiscard]] TReadResult ReadInput(const std::string& Name, const TCharMapping& Mapping);

// SaveWholeFile, the one writer of the command line's files: empty on success, else the reason
// in the user's language.
[[nodiscard]] std::string WriteWholeFile(const std::string& Path, std::string_view Bytes);
