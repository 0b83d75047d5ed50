// The command line: one table declares every option, one parser reads them with messages in the
// user's language, one dispatch runs the command asked for.
#include "CommandLine.h"

#include "CommandIo.h"
#include "LessonCommands.h"
#include "MazeLimits.h"
#include "SolveCommand.h"
#include "TraceCommand.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

QString Text(const TWords& Words, std::initializer_list<std::string_view> Args = {}) {
    return QString::fromStdString(Tell(Words, Args));
}

// The value names the help shows; an empty name is refused for the two that name a path.
QString FileWord() {
    return Text({"ФАЙЛ", "FILE"});
}
QString FolderWord() {
    return Text({"ПАПКА", "FOLDER"});
}
QString CharsWord() {
    return Text({"ЗНАКИ", "CHARS"});
}

// Headings of the help, in the order it shows them.
enum class TGroup { General, Mapping };

struct TOptionRow {
    QStringList Names; // the long name last: messages and the help use it
    QString ValueName; // empty for a switch
    QString Description;
    TGroup Group = TGroup::General;
};

// The lesson commands declare their options themselves; they join the table here.
std::vector<TOptionRow> WithLessons(std::vector<TOptionRow> Rows) {
    for (const TLessonOption& Lesson : LessonOptions()) {
        Rows.push_back({Lesson.Names, Lesson.ValueName, Lesson.Description});
    }
    return Rows;
}

const std::vector<TOptionRow>& OptionRows() {
    static const std::vector<TOptionRow> Own{
        {{"h", "?", "help"}, {}, Text({"Показать эту справку.", "Show this help."})},
        {{"v", "version"}, {}, Text({"Показать версию программы.", "Show the program's version."})},
        {{"solve"},
         FileWord(),
         Text({"Решить лабиринт из ФАЙЛА без окна и напечатать путь; «-» — стандартный ввод.",
               "Solve the maze in FILE with no window and print the way; “-” is standard "
               "input."})},
        {{"grenades"},
         "K",
         Text({"Не больше K гранат, K от 0 до {1}, как в окне и в файле .maze. Без него предел "
               "берётся из файла, а где его нет, предела нет.",
               "At most K grenades, K from 0 to {1}, as in the window and in a .maze file. "
               "Without it the limit is the file's, and where the file has none, there is none."},
              {std::to_string(MaxFileGrenades)})},
        {{"output"},
         FileWord(),
         Text({"Записать лабиринт (с найденным путём) в ФАЙЛ в формате .maze; «-» — стандартный "
               "вывод вместо картинки. Тот же файл, что «--solve», другой раскладки заменяется "
               "только с «--force».",
               "Write the maze (with the way found) to FILE as .maze; “-” is standard output "
               "instead of the picture. The file of “--solve”, of another layout, is replaced "
               "only with “--force”."})},
        {{"trace"},
         FileWord(),
         Text({"Пройти волну по лабиринту из ФАЙЛА шаг за шагом и напечатать таблицу, столбцы "
               "через табуляцию: step, line (строка псевдокода, после «+» — другие строки шага), "
               "row, col, wave, layer, grenades, wave_queue, wall_queue (клетки «строка,столбец» "
               "от начала очереди), text; строки и столбцы от 1; сторона до {1}; «-» — "
               "стандартный ввод.",
               "Run the wave over the maze in FILE step by step and print a table, columns "
               "separated by tabs: step, line (the pseudocode line; after “+” the step's other "
               "lines), row, col, wave, layer, grenades, wave_queue, wall_queue (cells "
               "“row,column” from the front of the queue), text; rows and columns from 1; a side "
               "of at most {1}; “-” is standard input."},
              {std::to_string(MaxSize)})},
        {{"pseudocode"},
         {},
         Text({"Напечатать псевдокод волны с номерами строк.",
               "Print the wave's pseudocode with its line numbers."})},
        {{"wall"}, CharsWord(), Text({"Знаки стены.", "Wall characters."}), TGroup::Mapping},
        {{"free"},
         CharsWord(),
         Text({"Знаки свободной клетки.", "Free cell characters."}),
         TGroup::Mapping},
        {{"start"}, CharsWord(), Text({"Знаки старта.", "Start characters."}), TGroup::Mapping},
        {{"finish"}, CharsWord(), Text({"Знаки финиша.", "Finish characters."}), TGroup::Mapping},
        {{"invert"},
         {},
         Text({"В раскладках из цифр 1 — свободно, 0 — стена.",
               "In digit layouts 1 is free, 0 is a wall."}),
         TGroup::Mapping},
        {{"points-from"},
         "0|1",
         Text({"Старт и выход, названные в файле числами, считаются от 0 или от 1.",
               "The start and the finish a file names by numbers count from 0 or from 1."}),
         TGroup::Mapping},
    };
    static const std::vector<TOptionRow> Rows = WithLessons(Own);
    return Rows;
}

// The commands, each named by its option; exactly one runs. A new command is a row here, its
// options rows of OptionRows (a heading of its own in TGroup if it needs one), and a Run function
// that reads the parser and returns the exit status: output failures are checked for it.
struct TCommand {
    const char* Option;
    TWords Usage; // how the help and the messages show it
    int (*Run)(const QCommandLineParser& Parser);
    QStringList Takes; // the other options it reads; any other is refused
};

const std::vector<TCommand>& Commands() {
    static const std::vector<TCommand> Rows{
        {"solve",
         {"--solve ФАЙЛ", "--solve FILE"},
         RunSolve,
         {"grenades", "output", "force", "wall", "free", "start", "finish", "invert",
          "points-from"}},
        {"generate",
         {"--generate ВИД", "--generate KIND"},
         RunGenerate,
         {"size", "grenades-needed", "min-length", "seed", "ends", "wall-share", "output",
          "variants", "output-dir", "pdf", "per-page", "force"}},
        {"check",
         {"--check ФАЙЛ", "--check FILE"},
         RunCheck,
         {"grenades", "wall", "free", "start", "finish", "invert", "points-from"}},
        {"trace",
         {"--trace ФАЙЛ", "--trace FILE"},
         RunTrace,
         {"grenades", "wall", "free", "start", "finish", "invert", "points-from"}},
        {"pseudocode", {"--pseudocode", "--pseudocode"}, RunPseudocode, {}},
    };
    return Rows;
}

// The options whose characters have a meaning in a layout, in the order the help shows them.
constexpr const char* MappingNames[] = {"wall", "free", "start", "finish"};

const TOptionRow* RowNamed(const QString& Name) {
    for (const TOptionRow& Row : OptionRows()) {
        if (Row.Names.contains(Name)) {
            return &Row;
        }
    }
    return nullptr;
}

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

qsizetype Width(const QString& Text) {
    return Text.toUcs4().size();
}

// Left, padded to the description's column, then Description folded into lines of at most 80
// characters under that column.
QString HelpLine(const QString& Left, const QString& Description) {
    constexpr qsizetype Column = 26;
    constexpr qsizetype Most = 80;
    QString Text = Left;
    qsizetype At = Width(Left);
    if (At + 2 > Column) {
        Text += "\n";
        At = 0;
    }
    Text += QString(Column - At, ' ');
    At = Column;
    bool First = true;
    for (const QString& Word : Description.split(' ', Qt::SkipEmptyParts)) {
        if (!First && At + 1 + Width(Word) > Most) {
            Text += "\n" + QString(Column, ' ');
            At = Column;
            First = true;
        }
        if (!First) {
            Text += ' ';
            ++At;
        }
        Text += Word;
        At += Width(Word);
        First = false;
    }
    return Text + "\n";
}

QString HelpText() {
    QString Help =
        Text({"Проходчик: волновой алгоритм в лабиринте, путь с наименьшим числом взорванных "
              "стен.\n\nИспользование:\n",
              "Prokhodchik: the wave algorithm in a maze, the way that blows the fewest walls.\n\n"
              "Usage:\n"}) +
        HelpLine(Text({"  prokhodchik [ФАЙЛ]", "  prokhodchik [FILE]"}),
                 Text({"открыть окно (с лабиринтом из ФАЙЛА)", "open the window (with the maze "
                                                               "in FILE)"}));
    for (const TCommand& Command : Commands()) {
        Help += HelpLine("  prokhodchik " + Text(Command.Usage),
                         Text({"без окна, с параметрами ниже", "no window, with the options "
                                                               "below"}));
    }
    const std::pair<TGroup, QString> Headings[] = {
        {TGroup::General, Text({"\nПараметры:\n", "\nOptions:\n"})},
        {TGroup::Mapping,
         Text({"\nКакие знаки что значат, для раскладок, которые не узнаются сами\n"
               "(каждый знак строки ЗНАКИ значит одно и то же, у знака одно значение;\n"
               "файлу .maze они не нужны и не учитываются):\n",
               "\nWhat the characters mean, for layouts that are not recognised by themselves\n"
               "(every character of CHARS means the same, a character has one meaning;\n"
               "a .maze file needs none and they are not used on it):\n"})},
    };
    for (const auto& [Group, Heading] : Headings) {
        Help += Heading;
        for (const TOptionRow& Row : OptionRows()) {
            if (Row.Group != Group) {
                continue;
            }
            QStringList Names;
            for (const QString& Name : Row.Names) {
                Names << (Name.size() == 1 ? "-" : "--") + Name;
            }
            QString Left = "  " + Names.join(", ");
            if (!Row.ValueName.isEmpty()) {
                Left += " " + Row.ValueName;
            }
            Help += HelpLine(Left, Row.Description);
        }
    }
    const std::string Side = std::to_string(MaxFileSide);
    const std::string Window = std::to_string(MaxSize);
    const std::string Grenades = std::to_string(MaxFileGrenades);
    Help += Text(
        {"\nРаскладки файлов узнаются по содержимому:\n"
         "  свой формат .maze: PROKHODCHIK-MAZE 1, size N (N от 1 до {1}; окно\n"
         "    открывает до {2}), grenades K (K от 0 до {3}), строки из # . s f;\n"
         "    файл .maze, который программа не прочтёт, не записывается;\n"
         "  сетки знаков: стены # % X, свободно . или пробел, старт s S A P, финиш f F E B G\n"
         "    (в сетке с P и одной точкой эта точка — финиш);\n"
         "  матрицы цифр 0 и 1 (2 — старт, 3 — финиш) с разделителями или без;\n"
         "  массивы в скобках, например [[0,1,1],[1,1,0]];\n"
         "  над сеткой или матрицей может стоять строка размера «строк столбцов».\n"
         "Старт, которого файл не называет, — левая верхняя клетка, финиш — правая нижняя.\n"
         "\nКоды выхода:\n"
         "  0  путь найден (или показаны справка, версия)\n"
         "  1  «Безысходность»: в пределах гранат пути нет\n"
         "  2  ошибка в файле, в командной строке или при записи вывода, или файл .maze\n"
         "     не записан, потому что его не прочтёт программа\n"
         "  у --check: 0 — путь верный и наименьший в пределах гранат, 1 — нет\n",
         "\nFile layouts are recognised by their content:\n"
         "  the program's .maze format: PROKHODCHIK-MAZE 1, size N (N from 1 to {1}; the\n"
         "    window opens up to {2}), grenades K (K from 0 to {3}), rows of # . s f;\n"
         "    a .maze file the program would not read is not written;\n"
         "  character grids: walls # % X, free . or a blank, start s S A P, finish f F E B G\n"
         "    (in a grid with P and one dot that dot is the finish);\n"
         "  matrices of digits 0 and 1 (2 the start, 3 the finish), with separators or not;\n"
         "  arrays in brackets, such as [[0,1,1],[1,1,0]];\n"
         "  a grid or a matrix may have a size line \"rows columns\" above it.\n"
         "A start the file does not name is the top left cell, a finish the bottom right.\n"
         "\nExit status:\n"
         "  0  a way found (or the help, the version shown)\n"
         "  1  “No way out”: no way within the grenades\n"
         "  2  a fault in the file, in the command line or in writing the output, or a .maze\n"
         "     file not written because the program would not read it\n"
         "  for --check: 0 the way is right and the fewest within the grenades, 1 it is not\n"},
        {Side, Window, Grenades});
    return Help;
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

} // namespace

void DescribeOptions(QCommandLineParser& Parser) {
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TOptionRow& Row : OptionRows()) {
        Parser.addOption(QCommandLineOption(Row.Names, Row.Description, Row.ValueName));
    }
    Parser.addPositionalArgument(
        FileWord(), Text({"Лабиринт, который откроет окно.", "The maze the window opens."}),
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
        for (const QString& Name : Given) {
            if (Name != Own) {
                return UsageError(
                    Tell({"«--{1}» не идёт с «--{2}»", "“--{1}” does not go with “--{2}”"},
                         {Name.toStdString(), Own.toStdString()}));
            }
        }
        if (!Parser.positionalArguments().isEmpty()) {
            return UsageError(ExtraArgument(Parser));
        }
        Out(Own == "help"
                ? HelpText().toStdString()
                : "prokhodchik " + QCoreApplication::applicationVersion().toStdString() + "\n");
    } else {
        const TCommand* Chosen = nullptr;
        for (const TCommand& Command : Commands()) {
            if (!Parser.isSet(Command.Option)) {
                continue;
            }
            if (Chosen != nullptr) {
                return UsageError(
                    Tell({"«{1}» и «{2}» вместе не идут", "“{1}” and “{2}” do not go together"},
                         {Tell(Chosen->Usage), Tell(Command.Usage)}));
            }
            Chosen = &Command;
        }
        if (Chosen == nullptr) {
            std::string Known;
            for (const TCommand& Command : Commands()) {
                Known += (Known.empty() ? "" : ", ") + Tell(Command.Usage);
            }
            if (Given.isEmpty()) {
                return UsageError(
                    Tell({"нужна команда: {1}", "a command is needed: {1}"}, {Known}));
            }
            return UsageError(Tell({"«--{1}» идёт только вместе с командой: {2}",
                                    "“--{1}” goes only with a command: {2}"},
                                   {Given.front().toStdString(), Known}));
        }
        for (const QString& Name : Given) {
            if (Name != Chosen->Option && !Chosen->Takes.contains(Name)) {
                return UsageError(
                    Tell({"«--{1}» не идёт с «{2}»", "“--{1}” does not go with “{2}”"},
                         {Name.toStdString(), Tell(Chosen->Usage)}));
            }
        }
        for (const std::string& Fault :
             {EmptyNameFault(Parser, Given), PointsFromFault(Parser),
              MappingClash(MappingOptions(Parser), {"--wall", "--free", "--start", "--finish"})}) {
            if (!Fault.empty()) {
                return UsageError(Fault);
            }
        }
        if (!Parser.positionalArguments().isEmpty()) {
            return UsageError(ExtraArgument(Parser));
        }
        Status = Chosen->Run(Parser);
    }
    if (const std::string Failure = OutputFailure(); !Failure.empty()) {
        std::fputs(("prokhodchik: " + Tell({"стандартный вывод", "standard output"}) + ": " +
                    Failure + "\n")
                       .c_str(),
                   stderr);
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
            Unused << Text({"«--{1}»", "“--{1}”"}, {Option});
        }
    }
    if (Parser.isSet("invert")) {
        Unused << Text({"«--{1}»", "“--{1}”"}, {"invert"});
    }
    if (!Unused.isEmpty()) {
        const std::string Options = Unused.join(", ").toStdString();
        std::fputs(
            ("prokhodchik: " + Name + ": " +
             (Unused.size() == 1
                  ? Tell({"файл своего формата .maze, знаки в нём известны; {1} не учтён",
                          "a file in the program's own .maze format, its characters are known; {1} "
                          "is not used"},
                         {Options})
                  : Tell({"файл своего формата .maze, знаки в нём известны; {1} не учтены",
                          "a file in the program's own .maze format, its characters are known; {1} "
                          "are not used"},
                         {Options})) +
             "\n")
                .c_str(),
            stderr);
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
