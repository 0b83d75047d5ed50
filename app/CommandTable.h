// The command line's two tables, every option and every command, which its parser, its help and
// its dispatch read. Inside app/ only.
#pragma once

#include "Words.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

// Headings of the help, in the order it shows them.
enum class TGroup { General, Mapping };

struct TOptionRow {
    QStringList Names; // the long name last: messages and the help use it
    QString ValueName; // empty for a switch
    QString Description;
    TGroup Group = TGroup::General;
};

[[nodiscard]] const std::vector<TOptionRow>& OptionRows();

// The row of the option Name (any of its names); nothing for a name no option has.
[[nodiscard]] const TOptionRow* RowNamed(const QString& Name);

// The value names the help shows; an empty name is refused for the two that name a path.
[[nodiscard]] QString FileWord();
[[nodiscard]] QString FolderWord();

// The options whose characters have a meaning in a layout, in the order the help shows them.
inline constexpr const char* MappingNames[] = {"wall", "free", "start", "finish"};

// The commands, each named by its option; exactly one runs. A new command is a row of Commands,
// its options rows of OptionRows (a heading of its own in TGroup if it needs one), and a Run
// function that reads the parser and returns the exit status: output failures are checked for it.
struct TCommand {
    const char* Option;
    TWords Usage; // how the help and the messages show it
    int (*Run)(const QCommandLineParser& Parser);
    QStringList Takes; // the other options it reads; any other is refused
};

[[nodiscard]] const std::vector<TCommand>& Commands();

// What --help prints, folded to 80 columns.
[[nodiscard]] QString HelpText();
