// The command line's tables: every option the program takes, and every command.
#include "CommandTable.h"

#include "CommandIo.h"
#include "LessonCommands.h"
#include "MazeFile.h"
#include "MazeLimits.h"
#include "SolveCommand.h"
#include "TraceCommand.h"

#include <string>

// Keeps the options and commands as static data that parsing, help and dispatch can share. The
// value words are chosen in the command line's language and go into the option rows, next to texts
// filled with the real limits. OptionRows joins the rows written here with those of LessonOptions,
// and RowNamed looks a name up in the joined table. Commands ties an option to the function that
// runs it and to the options it reads. Those are tied by spelling alone, so a name changed in one
// table has to change in the other.
QString FileWord() {
    return TellText({"ФАЙЛ", "FILE"});
}
// Outside the unnamed namespace, as FileWord is, because the rows in LessonOptions use it too.
QString FolderWord() {
    return TellText({"ПАПКА", "FOLDER"});
}

namespace {

QString CharsWord() {
    return TellText({"ЗНАКИ", "CHARS"});
}

// The lesson commands declare their options themselves; they join the table here.
std::vector<TOptionRow> WithLessons(std::vector<TOptionRow> Rows) {
    // Rows is a by-value copy, so growing it leaves the caller's table as it was. The two calls
    // give iterators of one vector only because LessonOptions returns a reference to its static
    // table.
    Rows.insert(Rows.end(), LessonOptions().begin(), LessonOptions().end());
    return Rows;
}

} // namespace

// A table of one row an option, long as the options are many; built at first use because its
// texts are in the command line's language, read at run time.
const std::vector<TOptionRow>& OptionRows() {
    // The long name stands last in Names, an empty second field makes a switch, and a row that
    // names no group falls under General. Each {1} is filled from the constant itself, so the help
    // follows a changed limit. The texts keep the language of the first call.
    static const std::vector<TOptionRow> Own{
        {{"h", "?", "help"}, {}, TellText({"Показать эту справку.", "Show this help."})},
        {{"v", "version"},
         {},
         TellText({"Показать версию программы.", "Show the program's version."})},
        {{"solve"},
         FileWord(),
         TellText({"Решить лабиринт из ФАЙЛА без окна и напечатать путь; «-» — стандартный ввод.",
                   "Solve the maze in FILE with no window and print the way; “-” is standard "
                   "input."})},
        {{"grenades"},
         "K",
         TellText(
             {"Не больше K гранат, K от 0 до {1}, как в окне и в файле .maze. Без него предел "
              "берётся из файла, а где его нет, предела нет.",
              "At most K grenades, K from 0 to {1}, as in the window and in a .maze file. "
              "Without it the limit is the file's, and where the file has none, there is none."},
             {std::to_string(MaxFileGrenades)})},
        {{"output"},
         FileWord(),
         TellText(
             {"Записать лабиринт (с найденным путём) в ФАЙЛ в формате .maze; «-» — стандартный "
              "вывод вместо картинки. Тот же файл, что «--solve», другой раскладки заменяется "
              "только с «--force».",
              "Write the maze (with the way found) to FILE as .maze; “-” is standard output "
              "instead of the picture. The file of “--solve”, of another layout, is replaced "
              "only with “--force”."})},
        {{"trace"},
         FileWord(),
         TellText(
             {"Пройти волну по лабиринту из ФАЙЛА шаг за шагом и напечатать таблицу, столбцы "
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
         TellText({"Напечатать псевдокод волны с номерами строк.",
                   "Print the wave's pseudocode with its line numbers."})},
        {{"wall"}, CharsWord(), TellText({"Знаки стены.", "Wall characters."}), TGroup::Mapping},
        {{"free"},
         CharsWord(),
         TellText({"Знаки свободной клетки.", "Free cell characters."}),
         TGroup::Mapping},
        {{"start"}, CharsWord(), TellText({"Знаки старта.", "Start characters."}), TGroup::Mapping},
        {{"finish"},
         CharsWord(),
         TellText({"Знаки финиша.", "Finish characters."}),
         TGroup::Mapping},
        {{"invert"},
         {},
         TellText({"В раскладках из цифр 1 — свободно, 0 — стена.",
                   "In digit layouts 1 is free, 0 is a wall."}),
         TGroup::Mapping},
        {{"points-from"},
         "0|1",
         TellText({"Старт и выход, названные в файле числами, считаются от 0 или от 1.",
                   "The start and the finish a file names by numbers count from 0 or from 1."}),
         TGroup::Mapping},
    };
    // Has to come after Own, which it copies. Initialised once and not changed later, so the
    // pointers RowNamed hands out stay valid while the program runs.
    static const std::vector<TOptionRow> Rows = WithLessons(Own);
    return Rows;
}

// RunGenerate has two definitions with one signature: the program of CommandMain.cpp links one
// that only refuses with status 2, the program with the window's code links the one that makes
// mazes. The two cannot be linked together.
const std::vector<TCommand>& Commands() {
    // Takes holds long names without dashes. An option may serve several commands: "force" is one
    // row of LessonOptions, read by both solve and generate. "variants" has no row here because it
    // only alters generate, whose function passes the work on.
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

// Name comes without dashes and is compared whole and by case: "h", "?" and "help" lead to the
// same row, "Help" to none. A caller must test for null before using the result.
const TOptionRow* RowNamed(const QString& Name) {
    for (const TOptionRow& Row : OptionRows()) {
        if (Row.Names.contains(Name)) {
            return &Row;
        }
    }
    return nullptr;
}
