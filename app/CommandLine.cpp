// The command line: one table declares every option, one parser reads them with messages in the
// user's language, one dispatch runs the command asked for.
#include "CommandLine.h"

#include "CommandIo.h"
#include "CommandTable.h"
#include "LessonCommands.h"
#include "MazeLimits.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The option an argument names, read as the parser reads it: one or two dashes, then the
// name up to any "="; empty for a plain argument or a lone "-".
QString NameIn(const QString& Argument) {
    if (Argument.size() < 2 || !Argument.startsWith('-')) {
        return {};
    }
    const qsizetype From = Argument.startsWith("--") ? 2 : 1;
    const qsizetype Equals = Argument.indexOf('=');
    return Argument.mid(From, Equals < 0 ? -1 : Equals - From);
}

// The argument as the user wrote it, up to any "=".
std::string Written(const QString& Argument) {
    const qsizetype Equals = Argument.indexOf('=');
    return Quoted(Argument.left(Equals < 0 ? Argument.size() : Equals).toStdString());
}

// Walks the arguments in order, as the parser does, and words the first fault it finds.
std::string FirstFault(const QStringList& Arguments) {
    for (qsizetype I = 1; I < Arguments.size(); ++I) {
        const QString& Argument = Arguments[I];
        if (Argument == "--") {
            break;
        }
        const QString Name = NameIn(Argument);
        if (Name.isEmpty()) {
            continue;
        }
        const TOptionRow* Row = RowNamed(Name);
        if (Row == nullptr) {
            return Tell({"неизвестный параметр «{1}»", "unknown option “{1}”"},
                        {Written(Argument)});
        }
        const bool HasValue = Argument.contains('=');
        if (Row->ValueName.isEmpty() && HasValue) {
            return Tell({"«{1}» не принимает значения", "“{1}” takes no value"},
                        {Written(Argument)});
        }
        if (!Row->ValueName.isEmpty() && !HasValue) {
            if (I + 1 == Arguments.size()) {
                return Tell({"после «{1}» нужно значение: {2}", "“{1}” needs a value: {2}"},
                            {Written(Argument), Row->ValueName.toStdString()});
            }
            ++I; // the value, whatever it looks like
        }
    }
    return Tell({"неверная командная строка", "a command line that cannot be read"});
}

// The long names of the options given, each once, in the order first given.
QStringList GivenOptions(const QCommandLineParser& Parser) {
    QStringList Given;
    for (const QString& Name : Parser.optionNames()) {
        const QString Long = RowNamed(Name)->Names.back();
        if (!Given.contains(Long)) {
            Given << Long;
        }
    }
    return Given;
}

// A file or folder named by nothing would be read or written as the current folder.
std::string EmptyNameFault(const QCommandLineParser& Parser, const QStringList& Given) {
    for (const QString& Name : Given) {
        const QString Kind = RowNamed(Name)->ValueName;
        if ((Kind == FileWord() || Kind == FolderWord()) && Parser.value(Name).isEmpty()) {
            return Kind == FileWord()
                       ? Tell({"«--{1}»: пустое имя файла", "“--{1}”: an empty file name"},
                              {Name.toStdString()})
                       : Tell({"«--{1}»: пустое имя папки", "“--{1}”: an empty folder name"},
                              {Name.toStdString()});
        }
    }
    return {};
}

std::string ExtraArgument(const QCommandLineParser& Parser) {
    return Tell({"лишний аргумент: «{1}»", "an argument too many: “{1}”"},
                {Quoted(Parser.positionalArguments().front().toStdString())});
}

// The count of a file's numbered points is 0 or 1, nothing else.
std::string PointsFromFault(const QCommandLineParser& Parser) {
    const QString Value = Parser.value("points-from");
    if (!Parser.isSet("points-from") || Value == "0" || Value == "1") {
        return {};
    }
    return Tell(
        {"«--points-from» ждёт 0 или 1, а не «{1}»", "“--points-from” takes 0 or 1, not “{1}”"},
        {Quoted(Value.toStdString())});
}

// --help and --version go alone.
std::string AloneFault(const QCommandLineParser& Parser, const QStringList& Given,
                       const QString& Own) {
    for (const QString& Name : Given) {
        if (Name != Own) {
            return Tell({"«--{1}» не идёт с «--{2}»", "“--{1}” does not go with “--{2}”"},
                        {Name.toStdString(), Own.toStdString()});
        }
    }
    if (!Parser.positionalArguments().isEmpty()) {
        return ExtraArgument(Parser);
    }
    return {};
}

// The one command the options name, in Chosen; else what is wrong.
std::string ChooseCommand(const QCommandLineParser& Parser, const QStringList& Given,
                          const TCommand*& Chosen) {
    for (const TCommand& Command : Commands()) {
        if (!Parser.isSet(Command.Option)) {
            continue;
        }
        if (Chosen != nullptr) {
            return Tell({"«{1}» и «{2}» вместе не идут", "“{1}” and “{2}” do not go together"},
                        {Tell(Chosen->Usage), Tell(Command.Usage)});
        }
        Chosen = &Command;
    }
    if (Chosen != nullptr) {
        return {};
    }
    std::string Known;
    for (const TCommand& Command : Commands()) {
        Known += (Known.empty() ? "" : ", ") + Tell(Command.Usage);
    }
    if (Given.isEmpty()) {
        return Tell({"нужна команда: {1}", "a command is needed: {1}"}, {Known});
    }
    return Tell(
        {"«--{1}» идёт только вместе с командой: {2}", "“--{1}” goes only with a command: {2}"},
        {Given.front().toStdString(), Known});
}

// The command to run, in Chosen, with only options it takes and sound values; else what is
// wrong.
std::string CommandFault(const QCommandLineParser& Parser, const QStringList& Given,
                         const TCommand*& Chosen) {
    if (std::string Fault = ChooseCommand(Parser, Given, Chosen); !Fault.empty()) {
        return Fault;
    }
    for (const QString& Name : Given) {
        if (Name != Chosen->Option && !Chosen->Takes.contains(Name)) {
            return Tell({"«--{1}» не идёт с «{2}»", "“--{1}” does not go with “{2}”"},
                        {Name.toStdString(), Tell(Chosen->Usage)});
        }
    }
    for (const std::string& Fault :
         {EmptyNameFault(Parser, Given), PointsFromFault(Parser),
          MappingClash(MappingOptions(Parser), {"--wall", "--free", "--start", "--finish"})}) {
        if (!Fault.empty()) {
            return Fault;
        }
    }
    if (!Parser.positionalArguments().isEmpty()) {
        return ExtraArgument(Parser);
    }
    return {};
}

// The toolkit's own diagnostics (a runtime folder it would like, a font it lacks) are in English
// and no business of a command-line user; only a fatal one, which ends the program, is told.
void TellFatal(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
    if (Type == QtFatalMsg) {
        Note(Tell({"внутренняя ошибка", "internal error"}) + ": " + Text.toStdString());
    }
}

// What a QCoreApplication would take out of the arguments, where none is made: -qmljsdebugger=X
// (one dash or two), and -qmljsdebugger X when a value follows, wherever they stand.
void DropCoreOptions(int& argc, char** argv) {
    int Kept = 1;
    for (int I = 1; I < argc; ++I) {
        const char* Name = argv[I];
        if (Name[0] == '-' && Name[1] == '-') {
            ++Name;
        }
        if (std::strncmp(Name, "-qmljsdebugger=", 15) == 0) {
            continue;
        }
        if (std::strcmp(Name, "-qmljsdebugger") == 0 && I + 1 < argc) {
            ++I;
            continue;
        }
        argv[Kept++] = argv[I];
    }
    argv[Kept] = nullptr;
    argc = Kept;
}

} // namespace

void DescribeOptions(QCommandLineParser& Parser) {
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TOptionRow& Row : OptionRows()) {
        Parser.addOption(QCommandLineOption(Row.Names, Row.Description, Row.ValueName));
    }
    Parser.addPositionalArgument(
        FileWord(), TellText({"Лабиринт, который откроет окно.", "The maze the window opens."}),
        "[" + FileWord() + "]");
}

std::string ParseArguments(QCommandLineParser& Parser, const QStringList& Arguments) {
    if (!Parser.parse(Arguments)) {
        return FirstFault(Arguments);
    }
    for (const TOptionRow& Row : OptionRows()) {
        if (!Row.ValueName.isEmpty() && Parser.values(Row.Names.back()).size() > 1) {
            return Tell({"«--{1}» можно указать только один раз", "“--{1}” may be given only once"},
                        {Row.Names.back().toStdString()});
        }
    }
    return {};
}

bool WantsCommandLine(int argc, char** argv) {
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--") == 0) {
            return false;
        }
        const QString Name = NameIn(QString::fromLocal8Bit(argv[I]));
        if (Name.isEmpty()) {
            continue;
        }
        if (RowNamed(Name) != nullptr) {
            return true;
        }
    }
    return false;
}

bool WantsWindowCode(int argc, char** argv) {
    for (int I = 1; I < argc && std::strcmp(argv[I], "--") != 0; ++I) {
        if (NameIn(QString::fromLocal8Bit(argv[I])) == "generate") {
            return true;
        }
    }
    return WantsPainting(argc, argv);
}

void QuietToolkit() {
    qInstallMessageHandler(TellFatal);
}

int RunCommands(int argc, char** argv) {
    QuietToolkit();
    QCoreApplication::setApplicationName("prokhodchik");
    QCoreApplication::setApplicationVersion(PROKH_VERSION);
    DropCoreOptions(argc, argv);
    return RunCommandLine(argc, argv);
}

int RunCommandLine(int argc, char** argv) {
    QCommandLineParser Parser;
    DescribeOptions(Parser);
    // Not QCoreApplication::arguments(): it turns bytes that are not UTF-8 into U+FFFD, and a file
    // name with them into the name of another file.
    QStringList Arguments;
    for (int I = 0; I < argc; ++I) {
        Arguments << ArgumentText(argv[I]);
    }
    if (const std::string Fault = ParseArguments(Parser, Arguments); !Fault.empty()) {
        return UsageError(Fault);
    }
    const QStringList Given = GivenOptions(Parser);
    int Status = 0;
    if (Parser.isSet("help") || Parser.isSet("version")) {
        const QString Own = Parser.isSet("help") ? "help" : "version";
        if (const std::string Fault = AloneFault(Parser, Given, Own); !Fault.empty()) {
            return UsageError(Fault);
        }
        Out(Own == "help"
                ? HelpText().toStdString()
                : "prokhodchik " + QCoreApplication::applicationVersion().toStdString() + "\n");
    } else {
        const TCommand* Chosen = nullptr;
        if (const std::string Fault = CommandFault(Parser, Given, Chosen); !Fault.empty()) {
            return UsageError(Fault);
        }
        Status = Chosen->Run(Parser);
    }
    if (const std::string Failure = OutputFailure(); !Failure.empty()) {
        Note(Tell({"стандартный вывод", "standard output"}) + ": " + Failure);
        return 2;
    }
    return Status;
}

TCharMapping MappingOptions(const QCommandLineParser& Parser) {
    TCharMapping Mapping;
    Mapping.Wall = Parser.value("wall").toStdString();
    Mapping.Free = Parser.value("free").toStdString();
    Mapping.Start = Parser.value("start").toStdString();
    Mapping.Finish = Parser.value("finish").toStdString();
    Mapping.Invert = Parser.isSet("invert");
    Mapping.PointsFrom = Parser.isSet("points-from") ? Parser.value("points-from").toInt() : -1;
    return Mapping;
}

TReadResult ReadMazeOption(const QCommandLineParser& Parser, const std::string& Name) {
    TReadResult Read = ReadInput(Name, MappingOptions(Parser));
    if (!Read.Maze || Read.Format != TMazeFormat::Native) {
        return Read;
    }
    // Our own format names its cells itself: the user is told the characters given were not used.
    QStringList Unused;
    for (const char* Option : MappingNames) {
        if (Parser.isSet(Option)) {
            Unused << TellText({"«--{1}»", "“--{1}”"}, {Option});
        }
    }
    if (Parser.isSet("invert")) {
        Unused << TellText({"«--{1}»", "“--{1}”"}, {"invert"});
    }
    if (!Unused.isEmpty()) {
        const std::string Options = Unused.join(", ").toStdString();
        Note(Name + ": " +
             (Unused.size() == 1
                  ? Tell({"файл своего формата .maze, знаки в нём известны; {1} не учтён",
                          "a file in the program's own .maze format, its characters are known; {1} "
                          "is not used"},
                         {Options})
                  : Tell({"файл своего формата .maze, знаки в нём известны; {1} не учтены",
                          "a file in the program's own .maze format, its characters are known; {1} "
                          "are not used"},
                         {Options})));
    }
    return Read;
}

std::optional<std::int32_t> CountOption(const QCommandLineParser& Parser, const QString& Name,
                                        std::int32_t Min, std::int32_t Max, std::string& Error) {
    const QString Value = Parser.value(Name);
    bool Ok = false;
    const int Count = Value.toInt(&Ok);
    if (!Ok || Count < Min || Count > Max) {
        Error = Tell({"«--{1}» ждёт целое число от {2} до {3}, а не «{4}»",
                      "“--{1}” takes a whole number from {2} to {3}, not “{4}”"},
                     {Name.toStdString(), std::to_string(Min), std::to_string(Max),
                      Quoted(Value.toStdString())});
        return std::nullopt;
    }
    return Count;
}

bool GrenadeLimitOption(const QCommandLineParser& Parser, std::optional<std::int32_t>& Limit,
                        std::string& Error) {
    if (!Parser.isSet("grenades")) {
        return true;
    }
    // The same range as a file's own limit: a limit the window and the files could not hold would
    // make a file the solver reads differ from the one it writes.
    Limit = CountOption(Parser, "grenades", 0, MaxFileGrenades, Error);
    return Limit.has_value();
}
