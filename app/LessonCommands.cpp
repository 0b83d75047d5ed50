// The lesson commands' options, for the command line's one table; the commands themselves are
// GenerateCommand (--generate), VariantsCommand (--variants) and CheckCommand (--check).
#include "LessonCommands.h"

#include "CommandIo.h"
#include "CommandTable.h"
#include "Generate.h"
#include "MazeLimits.h"
#include "VariantsDialog.h"

#include <cstring>

// A table of one row an option, long as the options are many; built at first use because its
// texts are in the command line's language, read at run time.
const std::vector<TOptionRow>& LessonOptions() {
    // Ranges in the texts come from the constants: for --size, {1}, {2} and {3} are MinGenSide,
    // MaxGenSide and MaxSize, the first two also being the bounds the generate command checks. The
    // defaults 15 and 0.3 are typed into both languages by hand, so a changed default has to be
    // changed here as well. Only "force" is a switch; the other rows name a value. A new row is
    // not enough for a new option: the command that reads it must also list it in its Takes.
    static const std::vector<TOptionRow> Options{
        {{"generate"},
         TellText({"ВИД", "KIND"}),
         TellText(
             {"Сделать лабиринт: random (случайные стены), perfect (идеальный), prim (алгоритм "
              "Прима) или division (рекурсивное деление); файл .maze — в «--output» или на "
              "стандартный вывод.",
              "Make a maze: random (random walls), perfect (a perfect maze), prim (Prim's "
              "algorithm) or division (recursive division); the .maze file goes to “--output” "
              "or to standard output."})},
        {{"size"},
         "N",
         TellText(
             {"Сторона лабиринта, от {1} до {2} клеток (по умолчанию 15); окно открывает до {3}, "
              "файлы больше читают «--solve» и «--check».",
              "The maze's side, {1} to {2} cells (15 unless given); the window opens up to {3}, "
              "larger files are read by “--solve” and “--check”."},
             {std::to_string(MinGenSide), std::to_string(MaxGenSide), std::to_string(MaxSize)})},
        {{"grenades-needed"},
         "K",
         TellText({"Лабиринту нужно ровно K гранат, как скажет поиск; K от 0 до {1}, как предел в "
                   "файле .maze. Лабиринт, которому нужно больше {1}, не записывается.",
                   "The maze needs exactly K grenades, as the search will say; K from 0 to {1}, as "
                   "the limit in a .maze file. A maze that needs more than {1} is not written."},
                  {std::to_string(MaxFileGrenades)})},
        {{"min-length"},
         "L",
         TellText({"Путь поиска не короче L клеток, старт и финиш в их числе.",
                   "The search's way is at least L cells long, the start and the finish among "
                   "them."})},
        {{"seed"},
         "S",
         TellText({"Зерно: с тем же зерном и параметрами — тот же файл. Без него берётся новое и "
                   "печатается на стандартный вывод ошибок.",
                   "The seed: the same seed and options make the same file. Without it a new one "
                   "is taken and printed on standard error."})},
        {{"ends"},
         TellText({"ГДЕ", "WHERE"}),
         TellText(
             {"corners — старт и финиш в углах (так и без него), far — в самых далёких друг от "
              "друга клетках.",
              "corners puts the start and the finish in the corners (as without it), far in "
              "the two cells farthest apart."})},
        {{"wall-share"},
         TellText({"ДОЛЯ", "SHARE"}),
         TellText({"Доля стен для random, от 0 до 1 (по умолчанию 0.3).",
                   "The share of walls for random, from 0 to 1 (0.3 unless given)."})},
        {{"variants"},
         "N",
         TellText({"С «--generate»: N вариантов (от 1 до {1}) из зёрен S, S+1, … в папку "
                   "«--output-dir».",
                   "With “--generate”: N variants (1 to {1}) from the seeds S, S+1, … into the "
                   "folder “--output-dir”."},
                  {std::to_string(MaxVariants)})},
        {{"output-dir"},
         FolderWord(),
         TellText({"Куда записать варианты: variant-01.maze, …",
                   "Where the variants are written: variant-01.maze, …"})},
        {{"pdf"},
         FileWord(),
         TellText({"Записать варианты листами с заданиями и ответами в PDF.",
                   "Write the variants as sheets of tasks and answers to a PDF."})},
        {{"per-page"},
         "1|2|4",
         TellText({"Лабиринтов на листе с заданиями (по умолчанию 1).",
                   "Mazes on a sheet of tasks (1 unless given)."})},
        {{"force"},
         {},
         TellText(
             {"С «--variants»: заменить файлы вариантов, которые уже есть в папке; без него "
              "такая папка не трогается. С «--solve»: записать «--output» поверх файла, который "
              "читается, другой раскладки.",
              "With “--variants”: replace the variant files already in the folder; without it "
              "such a folder is left alone. With “--solve”: write “--output” over the file "
              "being read, of another layout."})},
        {{"check"},
         FileWord(),
         TellText({"Проверить путь ученика, записанный в ФАЙЛЕ .maze, и сказать, верен ли он; код "
                   "выхода 0, когда путь наименьший в пределах гранат, иначе 1.",
                   "Check the student's way written in the .maze FILE and say whether it is right; "
                   "exit status 0 when the way is the fewest within the grenades, else 1."})},
    };
    // A reference to the static table, not a copy: the caller takes begin() and end() from two
    // separate calls, and they must belong to the same vector.
    return Options;
}

// Works on the raw arguments, with no parser, since its answer decides which kind of application
// the program runs under. It judges spelling only: a bare "--pdf" with its value missing also
// gives true, and the complaint about that is left to the parsing.
bool WantsPainting(int argc, char** argv) {
    // Starts at 1 because argv[0] is the program's name; with no arguments the loop does not run
    // and the answer is false.
    for (int I = 1; I < argc; ++I) {
        // A lone "--" ends the options, and what follows is plain words: "-- --pdf" gives false,
        // while "--pdf x --" has already given true.
        if (std::strcmp(argv[I], "--") == 0) {
            return false;
        }
        // Both spellings, because the command line reads long options with one dash too. Neither
        // is a prefix of the other: they differ at the second character.
        for (const char* Word : {"--pdf", "-pdf"}) {
            const std::size_t Length = std::strlen(Word);
            // The character after the word decides: for "--pdf=a.pdf" Length is 5 and argv[I][5]
            // is '=', a match, while "--pdfs" has 's' there and is passed over. The comparison has
            // to come first: once Length characters agree, index Length is at worst the
            // terminating zero, whereas for a short argument such as "-v" it would lie past the
            // end.
            if (std::strncmp(argv[I], Word, Length) == 0 &&
                (argv[I][Length] == '\0' || argv[I][Length] == '=')) {
                // One hit settles it; a repeated option is for ParseArguments to report.
                return true;
            }
        }
    }
    return false;
}
