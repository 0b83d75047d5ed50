// The text of --help: the usage, the options under their headings, the layouts, the exit status.
#include "CommandTable.h"

#include "CommandIo.h"
#include "MazeFile.h"
#include "MazeLimits.h"

#include <string>
#include <utility>

namespace {

// Builds the help in three parts that HelpText joins in order: usage, options, then file layouts
// with the exit status. The first two walk the tables behind Commands() and OptionRows() and lay
// out each entry through HelpLine, so the help follows those tables. All widths are counted here
// in code points, because a character past U+FFFF takes two units of a QString and would otherwise
// push the column out of line.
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
    // At least two blanks must part the left text from the description. A left part 24 wide still
    // shares the line (24 + 2 = 26); one of 25 gets a line to itself, and the description starts
    // on the next.
    if (At + 2 > Column) {
        Text += "\n";
        At = 0;
    }
    // The count cannot go negative: the check above leaves At at 24 or less.
    Text += QString(Column - At, ' ');
    At = Column;
    bool First = true;
    for (const QString& Word : Description.split(' ', Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. At 70 a word of 9 ends exactly at 80 and stays,
        // while one of 10 is folded. The first word of a line is never folded, so one wider than
        // the 54 characters available overruns its line instead of leaving an empty one before it.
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

// The program's line and how it is called: the window, then each command.
QString HelpUsage() {
    QString Help =
        TellText(
            {"Проходчик: волновой алгоритм в лабиринте, путь с наименьшим числом взорванных "
             "стен.\n\nИспользование:\n",
             "Prokhodchik: the wave algorithm in a maze, the way that blows the fewest walls.\n\n"
             "Usage:\n"}) +
        HelpLine(TellText({"  prokhodchik [ФАЙЛ]", "  prokhodchik [FILE]"}),
                 TellText({"открыть окно (с лабиринтом из ФАЙЛА)", "open the window (with the maze "
                                                                   "in FILE)"}));
    for (const TCommand& Command : Commands()) {
        Help += HelpLine("  prokhodchik " + TellText(Command.Usage),
                         TellText({"без окна, с параметрами ниже", "no window, with the options "
                                                                   "below"}));
    }
    return Help;
}

// Every option under its heading.
QString HelpOptions() {
    QString Help;
    // The order here is the order of the sections in the help.
    const std::pair<TGroup, QString> Headings[] = {
        {TGroup::General, TellText({"\nПараметры:\n", "\nOptions:\n"})},
        {TGroup::Mapping,
         TellText({"\nКакие знаки что значат, для раскладок, которые не узнаются сами\n"
                   "(каждый знак строки ЗНАКИ значит одно и то же, у знака одно значение;\n"
                   "файлу .maze они не нужны и не учитываются):\n",
                   "\nWhat the characters mean, for layouts that are not recognised by themselves\n"
                   "(every character of CHARS means the same, a character has one meaning;\n"
                   "a .maze file needs none and they are not used on it):\n"})},
    };
    for (const auto& [Group, Heading] : Headings) {
        Help += Heading;
        for (const TOptionRow& Row : OptionRows()) {
            // The whole table is walked once per heading, so rows keep their table order within a
            // section. A row whose group has no heading above would not appear in the help at all.
            if (Row.Group != Group) {
                continue;
            }
            QStringList Names;
            for (const QString& Name : Row.Names) {
                // A name of one letter gets one dash, a longer one two, so the names h and help
                // are shown as "-h, --help".
                Names << (Name.size() == 1 ? "-" : "--") + Name;
            }
            QString Left = "  " + Names.join(", ");
            // An empty ValueName marks an option that takes no value.
            if (!Row.ValueName.isEmpty()) {
                Left += " " + Row.ValueName;
            }
            Help += HelpLine(Left, Row.Description);
        }
    }
    return Help;
}

// The layouts the reader knows and the exit status.
QString HelpFiles() {
    // The limits come from the constants, so the help stays in step when they change. They fill
    // {1}, {2} and {3} in the order of the list that ends the call, and both languages must use
    // the numbers in that same sense.
    const std::string Side = std::to_string(MaxFileSide);
    const std::string Window = std::to_string(MaxSize);
    const std::string Grenades = std::to_string(MaxFileGrenades);
    return TellText(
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
}

} // namespace

QString HelpText() {
    // The headings inside the later parts begin with a new line, which sets the blank line between
    // sections; nothing is added here.
    return HelpUsage() + HelpOptions() + HelpFiles();
}
