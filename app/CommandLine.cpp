// The command line: one table declares every option, one parser reads them with Russian
// messages, one dispatch runs the command asked for.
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
        {{"h", "?", "help"}, {}, "Показать эту справку."},
        {{"v", "version"}, {}, "Показать версию программы."},
        {{"solve"},
         "ФАЙЛ",
         "Решить лабиринт из ФАЙЛА без окна и напечатать путь; «-» — стандартный ввод."},
        {{"grenades"},
         "K",
         "Не больше K гранат, K от 0 до " + QString::number(MaxFileGrenades) +
             ", как в окне и в файле .maze. Без него предел берётся из файла, а где его нет, "
             "предела нет."},
        {{"output"},
         "ФАЙЛ",
         "Записать лабиринт (с найденным путём) в ФАЙЛ в формате .maze; «-» — стандартный "
         "вывод вместо картинки. Тот же файл, что «--solve», другой раскладки заменяется только "
         "с «--force»."},
        {{"trace"},
         "ФАЙЛ",
         "Пройти волну по лабиринту из ФАЙЛА шаг за шагом и напечатать таблицу, столбцы через "
         "табуляцию: step, line (строка псевдокода, после «+» — другие строки шага), row, col, "
         "wave, layer, grenades, wave_queue, wall_queue (клетки «строка,столбец» от начала "
         "очереди), text; строки и столбцы от 1; сторона до " +
             QString::number(MaxSize) + "; «-» — стандартный ввод."},
        {{"pseudocode"}, {}, "Напечатать псевдокод волны с номерами строк."},
        {{"wall"}, "ЗНАКИ", "Знаки стены.", TGroup::Mapping},
        {{"free"}, "ЗНАКИ", "Знаки свободной клетки.", TGroup::Mapping},
        {{"start"}, "ЗНАКИ", "Знаки старта.", TGroup::Mapping},
        {{"finish"}, "ЗНАКИ", "Знаки финиша.", TGroup::Mapping},
        {{"invert"}, {}, "В раскладках из цифр 1 — свободно, 0 — стена.", TGroup::Mapping},
        {{"points-from"},
         "0|1",
         "Старт и выход, названные в файле числами, считаются от 0 или от 1.",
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
    const char* Usage; // how the help and the messages show it
    int (*Run)(const QCommandLineParser& Parser);
    QStringList Takes; // the other options it reads; any other is refused
};

const std::vector<TCommand>& Commands() {
    static const std::vector<TCommand> Rows{
        {"solve",
         "--solve ФАЙЛ",
         RunSolve,
         {"grenades", "output", "force", "wall", "free", "start", "finish", "invert",
          "points-from"}},
        {"generate",
         "--generate ВИД",
         RunGenerate,
         {"size", "grenades-needed", "min-length", "seed", "ends", "wall-share", "output",
          "variants", "output-dir", "pdf", "per-page", "force"}},
        {"check",
         "--check ФАЙЛ",
         RunCheck,
         {"grenades", "wall", "free", "start", "finish", "invert", "points-from"}},
        {"trace",
         "--trace ФАЙЛ",
         RunTrace,
         {"grenades", "wall", "free", "start", "finish", "invert", "points-from"}},
        {"pseudocode", "--pseudocode", RunPseudocode, {}},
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
            return "неизвестный параметр «" + Written(Argument) + "»";
        }
        const bool HasValue = Argument.contains('=');
        if (Row->ValueName.isEmpty() && HasValue) {
            return "«" + Written(Argument) + "» не принимает значения";
        }
        if (!Row->ValueName.isEmpty() && !HasValue) {
            if (I + 1 == Arguments.size()) {
                return "после «" + Written(Argument) +
                       "» нужно значение: " + Row->ValueName.toStdString();
            }
            ++I; // the value, whatever it looks like
        }
    }
    return "неверная командная строка";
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
    QString Text = "Проходчик: волновой алгоритм в лабиринте, путь с наименьшим числом "
                   "взорванных стен.\n\n"
                   "Использование:\n" +
                   HelpLine("  prokhodchik [ФАЙЛ]", "открыть окно (с лабиринтом из ФАЙЛА)");
    for (const TCommand& Command : Commands()) {
        Text += HelpLine(QString("  prokhodchik ") + Command.Usage, "без окна, с параметрами ниже");
    }
    const std::pair<TGroup, const char*> Headings[] = {
        {TGroup::General, "\nПараметры:\n"},
        {TGroup::Mapping, "\nКакие знаки что значат, для раскладок, которые не узнаются сами\n"
                          "(каждый знак строки ЗНАКИ значит одно и то же, у знака одно значение;\n"
                          "файлу .maze они не нужны и не учитываются):\n"},
    };
    for (const auto& [Group, Heading] : Headings) {
        Text += Heading;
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
            Text += HelpLine(Left, Row.Description);
        }
    }
    Text += "\nРаскладки файлов узнаются по содержимому:\n"
            "  свой формат .maze: PROKHODCHIK-MAZE 1, size N (N от 1 до " +
            QString::number(MaxFileSide) + "; окно\n    открывает до " + QString::number(MaxSize) +
            "), grenades K (K от 0 до " + QString::number(MaxFileGrenades) +
            "), строки из # . s f;\n"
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
            "  у --check: 0 — путь верный и наименьший в пределах гранат, 1 — нет\n"
            "\nТексты «--trace» и «--pseudocode» — на языке окружения (LANGUAGE, LC_ALL,\n"
            "LC_MESSAGES, LANG): русском для ru, иначе на английском.\n";
    return Text;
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
        if ((Kind == "ФАЙЛ" || Kind == "ПАПКА") && Parser.value(Name).isEmpty()) {
            return "«--" + Name.toStdString() + "»: пустое имя " +
                   (Kind == "ФАЙЛ" ? "файла" : "папки");
        }
    }
    return {};
}

// The count of a file's numbered points is 0 or 1, nothing else.
std::string PointsFromFault(const QCommandLineParser& Parser) {
    const QString Value = Parser.value("points-from");
    if (!Parser.isSet("points-from") || Value == "0" || Value == "1") {
        return {};
    }
    return "«--points-from» ждёт 0 или 1, а не «" + Quoted(Value.toStdString()) + "»";
}

} // namespace

void DescribeOptions(QCommandLineParser& Parser) {
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TOptionRow& Row : OptionRows()) {
        Parser.addOption(QCommandLineOption(Row.Names, Row.Description, Row.ValueName));
    }
    Parser.addPositionalArgument("ФАЙЛ", "Лабиринт, который откроет окно.", "[ФАЙЛ]");
}

std::string ParseArguments(QCommandLineParser& Parser, const QStringList& Arguments) {
    if (!Parser.parse(Arguments)) {
        return FirstFault(Arguments);
    }
    for (const TOptionRow& Row : OptionRows()) {
        if (!Row.ValueName.isEmpty() && Parser.values(Row.Names.back()).size() > 1) {
            return "«--" + Row.Names.back().toStdString() + "» можно указать только один раз";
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
                return UsageError("«--" + Name.toStdString() + "» не идёт с «--" +
                                  Own.toStdString() + "»");
            }
        }
        if (!Parser.positionalArguments().isEmpty()) {
            return UsageError("лишний аргумент: «" +
                              Quoted(Parser.positionalArguments().front().toStdString()) + "»");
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
                return UsageError("«" + std::string(Chosen->Usage) + "» и «" + Command.Usage +
                                  "» вместе не идут");
            }
            Chosen = &Command;
        }
        if (Chosen == nullptr) {
            std::string Known;
            for (const TCommand& Command : Commands()) {
                Known += (Known.empty() ? "" : ", ") + std::string(Command.Usage);
            }
            if (Given.isEmpty()) {
                return UsageError("нужна команда: " + Known);
            }
            return UsageError("«--" + Given.front().toStdString() +
                              "» идёт только вместе с командой: " + Known);
        }
        for (const QString& Name : Given) {
            if (Name != Chosen->Option && !Chosen->Takes.contains(Name)) {
                return UsageError("«--" + Name.toStdString() + "» не идёт с «" + Chosen->Usage +
                                  "»");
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
            return UsageError("лишний аргумент: «" +
                              Quoted(Parser.positionalArguments().front().toStdString()) + "»");
        }
        Status = Chosen->Run(Parser);
    }
    if (const std::string Failure = OutputFailure(); !Failure.empty()) {
        std::fputs(("prokhodchik: стандартный вывод: " + Failure + "\n").c_str(), stderr);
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
            Unused << QString("«--") + Option + "»";
        }
    }
    if (Parser.isSet("invert")) {
        Unused << "«--invert»";
    }
    if (!Unused.isEmpty()) {
        std::fputs(("prokhodchik: " + Name + ": файл своего формата .maze, знаки в нём известны; " +
                    Unused.join(", ").toStdString() +
                    (Unused.size() == 1 ? " не учтён\n" : " не учтены\n"))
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
        Error = "«--" + Name.toStdString() + "» ждёт целое число от " + std::to_string(Min) +
                " до " + std::to_string(Max) + ", а не «" + Quoted(Value.toStdString()) + "»";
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
