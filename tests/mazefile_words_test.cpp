// Tests of the maze reader's refusals as values: each kind with its place, told in Russian and
// in English from the same reading, the plural of each count in its language.
#include "MazeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// No Russian letter: an English text that holds one has a fragment left untranslated.
bool HasCyrillic(const std::string& Text) {
    // Cyrillic is U+0400..U+04FF: UTF-8 lead bytes 0xD0..0xD3.
    for (const char C : Text) {
        // Plain char may be signed, and 0xD0 would then read as a negative number and fail the
        // comparison below, so the byte is made unsigned first.
        const auto Byte = static_cast<unsigned char>(C);
        // Only a lead byte can fall in this range, as UTF-8 continuation bytes stop at 0xBF. The
        // signs the English texts do use stay clear of it: the curly quotes begin with 0xE2 and
        // the sign × with 0xC3.
        if (Byte >= 0xD0 && Byte <= 0xD3) {
            return true;
        }
    }
    return false;
}

std::string Lines(int N, const std::string& Row) {
    std::string Out;
    for (int I = 0; I < N; ++I) {
        Out += Row + "\n";
    }
    return Out;
}

// Sets one field and leaves the others at their defaults, so a case that uses it differs from a {}
// case only in how the file's start and exit coordinates are counted.
TCharMapping PointsFrom(std::int32_t Base) {
    TCharMapping Mapping;
    Mapping.PointsFrom = Base;
    return Mapping;
}

// One refused file with all that is expected of its refusal. The rows of the table are filled by
// position, so a field added or moved here has to be added or moved in each of them.
struct TRefusalCase {
    const char* Name;
    // A std::string and not a C string, because a file may hold zero bytes: BrokenUtf16 passes its
    // length of 4 outright, or the text would end at the 0x00 in its third place.
    std::string Bytes;
    // The same bytes can be refused in other words under another mapping. In "2 2\n0 0\n1
    // 1\n#.\n.#" the points 0 0 and 1 1, counted from 0, are both walls. Counted from 1, the first
    // lies outside the maze and the second is the wall at the top left. With {} the refusal speaks
    // of both counts, with PointsFrom(0) of that one only.
    TCharMapping Mapping;
    TMazeFault Kind;
    // Counted from 1. Line and Column are both 0 when the fault belongs to the file as a whole, as
    // in EmptyFile, and the sentence then starts without a place.
    std::int32_t Line;
    // Counted from 1 as well. Where something is missing, it is the place just past what was read:
    // a row of 21 cells that needs 22 is refused at column 22, and the unclosed list
    // "[[0,1],[1,0]", 12 characters long, at column 13.
    std::int32_t Column;
    const char* Russian; // Describe(TLanguage::Russian)
    const char* English;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TRefusalCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TRefusalCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const std::string Native = "PROKHODCHIK-MAZE 1\n";

const TRefusalCase RefusalCases[] = {
    {"NotUtf8",
     "s.\xFF",
     {},
     TMazeFault::NotText,
     1,
     3,
     "строка 1, столбец 3: найдено: байт 0xFF; ожидалось: текст (UTF-8)",
     "line 1, column 3: found: byte 0xFF; expected: text (UTF-8)"},
    {"BrokenUtf16",
     std::string("\xFF\xFE\x00\xD8", 4),
     {},
     TMazeFault::NotText,
     0,
     0,
     "найдено: испорченный текст UTF-16; ожидалось: текст; сохраните файл в UTF-8",
     "found: broken UTF-16 text; expected: text; save the file as UTF-8"},
    {"EmptyFile",
     "\n  \n",
     {},
     TMazeFault::Empty,
     0,
     0,
     "найдено: пустой файл; ожидалось: лабиринт",
     "found: an empty file; expected: a maze"},
    {"EmptyList",
     "[]",
     {},
     TMazeFault::Empty,
     1,
     2,
     "строка 1, столбец 2: найдено: пустой список; ожидалось: строки вида [0,1,0]",
     "line 1, column 2: found: an empty list; expected: rows such as [0,1,0]"},
    {"NewerVersion",
     "PROKHODCHIK-MAZE 2\n",
     {},
     TMazeFault::NotMazeFile,
     1,
     1,
     "строка 1, столбец 1: найдено: «PROKHODCHIK-MAZE 2»; ожидалось: «PROKHODCHIK-MAZE 1» (файл "
     "записан более новой версией программы)",
     "line 1, column 1: found: “PROKHODCHIK-MAZE 2”; expected: “PROKHODCHIK-MAZE 1” (the file was "
     "written by a newer version of the program)"},
    {"OnlyLikeOurHeader",
     "PROKHODCHIK-MAZE x\n",
     {},
     TMazeFault::NotMazeFile,
     1,
     1,
     "строка 1, столбец 1: найдено: «PROKHODCHIK-MAZE x» — не файл лабиринта; ожидалось: "
     "«PROKHODCHIK-MAZE 1»",
     "line 1, column 1: found: “PROKHODCHIK-MAZE x”, which is not a maze file; expected: "
     "“PROKHODCHIK-MAZE 1”"},
    {"LetterInTheSize",
     Native + "size x",
     {},
     TMazeFault::BadLine,
     2,
     6,
     "строка 2, столбец 6: найдено: 'x' в «size x»; ожидалось: «size N», где N от 1 до 2000",
     "line 2, column 6: found: 'x' in “size x”; expected: “size N”, N from 1 to 2000"},
    {"WayCellOutside",
     Native + "size 2\ngrenades 1\ns.\n.f\nway 1\n1 9\n",
     {},
     TMazeFault::BadLine,
     7,
     1,
     "строка 7, столбец 1: найдено: «1 9»; ожидалось: «строка столбец» клетки пути, числа от 1 "
     "до 2",
     "line 7, column 1: found: “1 9”; expected: a way cell as “row column”, numbers from 1 to 2"},
    {"SizePastTheRange",
     Native + "size 3000",
     {},
     TMazeFault::OutOfRange,
     2,
     6,
     "строка 2, столбец 6: найдено: 3000; ожидалось: «size N», где N от 1 до 2000",
     "line 2, column 6: found: 3000; expected: “size N”, N from 1 to 2000"},
    {"GrenadesPastTheRange",
     Native + "size 2\ngrenades 11\ns.\n.f\n",
     {},
     TMazeFault::OutOfRange,
     3,
     10,
     "строка 3, столбец 10: найдено: 11; ожидалось: «grenades N», где N от 0 до 10",
     "line 3, column 10: found: 11; expected: “grenades N”, N from 0 to 10"},
    {"WayCut",
     Native + "size 2\ngrenades 1\ns.\n.f\nway 2\n1 1\n",
     {},
     TMazeFault::EndOfFile,
     8,
     1,
     "строка 8, столбец 1: найдено: конец файла; ожидалось: клетка пути 2 из 2",
     "line 8, column 1: found: the end of the file; expected: way cell 2 of 2"},
    {"ListNotClosed",
     "[[0,1],[1,0]",
     {},
     TMazeFault::EndOfFile,
     1,
     13,
     "строка 1, столбец 13: найдено: конец файла; ожидалось: ',' или ']', закрывающая список",
     "line 1, column 13: found: the end of the file; expected: ',' or ']' closing the list"},
    {"BlankLineInsideTheMaze",
     "s.#\n\n..f",
     {},
     TMazeFault::BlankLine,
     2,
     1,
     "строка 2, столбец 1: найдено: пустая строка внутри лабиринта; ожидалось: строка клеток",
     "line 2, column 1: found: a blank line inside the maze; expected: a row of cells"},
    {"BlankNativeRow",
     Native + "size 2\ngrenades 1\ns.\n\n.f\n",
     {},
     TMazeFault::BlankLine,
     5,
     1,
     "строка 5, столбец 1: найдено: пустая строка; ожидалось: строка лабиринта 2 из 2",
     "line 5, column 1: found: a blank line; expected: maze row 2 of 2"},
    {"UnknownCharacter",
     "s.#\n.x.\n..f",
     {},
     TMazeFault::UnknownCharacter,
     2,
     2,
     "строка 2, столбец 2: найдено: 'x'; ожидалось: # (стена), . (свободно), s, S или A (старт), "
     "f, F, E, B или G (финиш)",
     "line 2, column 2: found: 'x'; expected: # (wall), . (free), s, S or A (start), f, F, E, B or "
     "G (finish)"},
    // Characters that would not show are named, in the language of the sentence.
    {"InvisibleCharacter",
     "s.\xC2\xA0\n..f",
     {},
     TMazeFault::UnknownCharacter,
     1,
     3,
     "строка 1, столбец 3: найдено: неразрывный пробел (U+00A0); ожидалось: # (стена), . "
     "(свободно), s, S или A (старт), f, F, E, B или G (финиш)",
     "line 1, column 3: found: no-break space (U+00A0); expected: # (wall), . (free), s, S or A "
     "(start), f, F, E, B or G (finish)"},
    {"UnknownDigit",
     "0 1\n7 0",
     {},
     TMazeFault::UnknownCharacter,
     2,
     1,
     "строка 2, столбец 1: найдено: '7'; ожидалось: цифра 0 (свободно), 1 (стена), 2 (старт) или 3 "
     "(финиш)",
     "line 2, column 1: found: '7'; expected: digit 0 (free), 1 (wall), 2 (start) or 3 (finish)"},
    // The user's characters listed by role, each role's name in the sentence's language.
    {"UnknownToTheMapping",
     "s.@\n.?f",
     {"@", "", "", "", false, -1},
     TMazeFault::UnknownCharacter,
     2,
     2,
     "строка 2, столбец 2: найдено: '?'; ожидалось: @ (стена), . (свободно), A, S или s (старт), "
     "B, E, F, G или f (финиш)",
     "line 2, column 2: found: '?'; expected: @ (wall), . (free), A, S or s (start), B, E, F, G or "
     "f (finish)"},
    {"NumberAmongDigits",
     "0 10\n0 0",
     {},
     TMazeFault::Syntax,
     1,
     3,
     "строка 1, столбец 3: найдено: '10'; ожидалось: цифра 0 (свободно), 1 (стена), 2 (старт) или "
     "3 (финиш)",
     "line 1, column 3: found: '10'; expected: digit 0 (free), 1 (wall), 2 (start) or 3 (finish)"},
    {"AfterTheList",
     "[[0,1],[1,0]]x",
     {},
     TMazeFault::Syntax,
     1,
     14,
     "строка 1, столбец 14: найдено: 'x' после списка; ожидалось: конец файла",
     "line 1, column 14: found: 'x' after the list; expected: the end of the file"},
    {"LongerThanOneCell",
     "0\n00",
     {},
     TMazeFault::RowTooLong,
     2,
     2,
     "строка 2, столбец 2: найдено: строка длиннее 1 клетки; ожидалось: 1, как в первой строке "
     "(строка 1)",
     "line 2, column 2: found: a row longer than 1 cell; expected: 1, as in the first row (line "
     "1)"},
    {"LongerThanTwoCells",
     "s.\n.#.\n.f",
     {},
     TMazeFault::RowTooLong,
     2,
     3,
     "строка 2, столбец 3: найдено: строка длиннее 2 клеток; ожидалось: 2, как в первой строке "
     "(строка 1)",
     "line 2, column 3: found: a row longer than 2 cells; expected: 2, as in the first row (line "
     "1)"},
    {"LongerThanTheStatedSize",
     "2 5\n00000\n000000",
     {},
     TMazeFault::RowTooLong,
     3,
     6,
     "строка 3, столбец 6: найдено: строка длиннее 5 клеток; ожидалось: как сказано в строке "
     "размера (строка 1)",
     "line 3, column 6: found: a row longer than 5 cells; expected: as the size line says (line "
     "1)"},
    {"RowOfOneCell",
     "00\n0",
     {},
     TMazeFault::RowTooShort,
     2,
     2,
     "строка 2, столбец 2: найдено: строка из 1 клетки; ожидалось: 2, как в первой строке (строка "
     "1)",
     "line 2, column 2: found: a row of 1 cell; expected: 2, as in the first row (line 1)"},
    // 21: one form in Russian, the other in English.
    {"RowOfTwentyOneCells",
     std::string(22, '0') + "\n" + std::string(21, '0'),
     {},
     TMazeFault::RowTooShort,
     2,
     22,
     "строка 2, столбец 22: найдено: строка из 21 клетки; ожидалось: 22, как в первой строке "
     "(строка 1)",
     "line 2, column 22: found: a row of 21 cells; expected: 22, as in the first row (line 1)"},
    {"RowWithoutCells",
     "[[]]",
     {},
     TMazeFault::RowTooShort,
     1,
     3,
     "строка 1, столбец 3: найдено: строка без клеток; ожидалось: хотя бы одна клетка",
     "line 1, column 3: found: a row without cells; expected: at least one cell"},
    {"RowPastTheNativeSize",
     Native + "size 2\ngrenades 1\ns.\n.f\n..\n",
     {},
     TMazeFault::TooManyRows,
     6,
     1,
     "строка 6, столбец 1: найдено: строка сверх размера (2 строки); ожидалось: конец файла или "
     "«way K»",
     "line 6, column 1: found: a row past the size (2 rows); expected: the end of the file or “way "
     "K”"},
    {"RowPastTheSizeLine",
     "2 2\n0 0\n0 0\n000\n000",
     {},
     TMazeFault::TooManyRows,
     4,
     1,
     "строка 4, столбец 1: найдено: строка сверх размера (2 строки); ожидалось: конец лабиринта, "
     "как сказано в строке размера (строка 1)",
     "line 4, column 1: found: a row past the size (2 rows); expected: the end of the maze, as the "
     "size line says (line 1)"},
    {"OneRowOfTwo",
     Native + "size 2\ngrenades 1\ns.\n",
     {},
     TMazeFault::TooFewRows,
     5,
     1,
     "строка 5, столбец 1: найдено: 1 строка; ожидалось: 2, как сказано в «size 2»",
     "line 5, column 1: found: 1 row; expected: 2, as “size 2” says"},
    {"FiveRowsOfSix",
     "6 1\n" + Lines(5, "0"),
     {},
     TMazeFault::TooFewRows,
     7,
     1,
     "строка 7, столбец 1: найдено: 5 строк; ожидалось: 6, как сказано в строке размера (строка 1)",
     "line 7, column 1: found: 5 rows; expected: 6, as the size line says (line 1)"},
    {"MoreRowsThanAnyReaderHolds",
     Lines(2001, "0"),
     {},
     TMazeFault::TooLarge,
     2001,
     1,
     "строка 2001, столбец 1: найдено: больше 2000 строк; ожидалось: не больше 2000",
     "line 2001, column 1: found: more than 2000 rows; expected: at most 2000"},
    {"SecondStart",
     "s.#\n.#s\n..f",
     {},
     TMazeFault::SecondPoint,
     2,
     3,
     "строка 2, столбец 3: найдено: второй старт; ожидалось: один (первый: строка 1, столбец 1)",
     "line 2, column 3: found: a second start; expected: one (the first: line 1, column 1)"},
    {"ExitOnTheStart", "2 2\n1 1\n1 1\n..\n..", PointsFrom(1), TMazeFault::PointsClash, 3, 1,
     "строка 3, столбец 1: найдено: выход в клетке старта; ожидалось: другая клетка",
     "line 3, column 1: found: the exit in the start's cell; expected: another cell"},
    {"DefaultStartOnAWall",
     "11\n00",
     {},
     TMazeFault::Corner,
     1,
     1,
     "строка 1, столбец 1: найдено: стена в левой верхней клетке, куда ставится старт, если файл "
     "его не называет; ожидалось: свободная клетка или отмеченный старт",
     "line 1, column 1: found: a wall in the top-left cell, where the start goes when the file "
     "names none; expected: a free cell or a marked start"},
    {"PointsOnWallsEitherWay",
     "2 2\n0 0\n1 1\n#.\n.#",
     {},
     TMazeFault::PointsOff,
     2,
     1,
     "строка 2, столбец 1: найдено: старт и выход, которые не стоят на свободных клетках ни при "
     "счёте от 0, ни от 1; ожидалось: строка и столбец свободной клетки",
     "line 2, column 1: found: the start and the exit on no free cells whether counted from 0 or "
     "from 1; expected: the row and column of a free cell"},
    {"PointsOnWallsCountedFromZero", "2 2\n0 0\n1 1\n#.\n.#", PointsFrom(0), TMazeFault::PointsOff,
     2, 1,
     "строка 2, столбец 1: найдено: старт и выход, которые не стоят на свободных клетках при счёте "
     "от 0; ожидалось: строка и столбец свободной клетки",
     "line 2, column 1: found: the start and the exit on no free cells when counted from 0; "
     "expected: the row and column of a free cell"},
    {"PointsFitEitherCount",
     "3 3\n1 1\n1 2\n000\n000\n000",
     {},
     TMazeFault::Ambiguous,
     2,
     1,
     "строка 2, столбец 1: найдено: старт и выход, которые стоят на свободных клетках и при счёте "
     "от 0, и от 1; ожидалось: счёт точек, названный явно: --points-from 0 или --points-from 1",
     "line 2, column 1: found: the start and the exit on free cells whether counted from 0 or from "
     "1; expected: the count said outright: --points-from 0 or --points-from 1"},
    {"FinishLetterInTwoCells",
     "#G#\nSGE",
     {},
     TMazeFault::Ambiguous,
     1,
     2,
     "строка 1, столбец 2: найдено: 'G' в 2 клетках, а финиш один; ожидалось: один финиш; если G — "
     "не финиш: --free ' G' или --wall '#G'",
     "line 1, column 2: found: 'G' in 2 cells, but a maze has one finish; expected: one finish; if "
     "G is not the finish: --free ' G' or --wall '#G'"},
    {"ThreeFinishLetters",
     "#E#\nSGF",
     {},
     TMazeFault::Ambiguous,
     1,
     2,
     "строка 1, столбец 2: найдено: 3 знака финиша: E, F и G, а финиш один; ожидалось: один финиш, "
     "прочие — свободные клетки: --free ' FG' (финиш E) или --free ' EG' (финиш F) или --free ' "
     "EF' (финиш G)",
     "line 1, column 2: found: 3 finish letters: E, F and G, but a maze has one finish; expected: "
     "one finish, the others free cells: --free ' FG' (finish E) or --free ' EG' (finish F) or "
     "--free ' EF' (finish G)"},
    // The layouts' own alphabets, each in both languages.
    {"UnknownInAPercentGrid",
     "%%%%\n%S@%\n%.G%\n%%%%",
     {},
     TMazeFault::UnknownCharacter,
     2,
     3,
     "строка 2, столбец 3: найдено: '@'; ожидалось: % (стена), пробел или - (свободно), s, S или "
     "A (старт), f, F, E, B, G, X или . (финиш)",
     "line 2, column 3: found: '@'; expected: % (wall), space or - (free), s, S or A (start), f, "
     "F, E, B, G, X or . (finish)"},
    {"UnknownOnABoard",
     "%%%%\n%P@%\n%.G%\n%%%%",
     {},
     TMazeFault::UnknownCharacter,
     2,
     3,
     "строка 2, столбец 3: найдено: '@'; ожидалось: % (стена), пробел, -, G или o (свободно), P "
     "(старт), . или X (финиш)",
     "line 2, column 3: found: '@'; expected: % (wall), space, -, G or o (free), P (start), . or X "
     "(finish)"},
    {"TabInADotGrid",
     "s..\n.\t.\n..f",
     {},
     TMazeFault::UnknownCharacter,
     2,
     2,
     "строка 2, столбец 2: найдено: табуляция; ожидалось: # (стена), . (свободно), s, S или A "
     "(старт), f, F, E, B или G (финиш)",
     "line 2, column 2: found: tab; expected: # (wall), . (free), s, S or A (start), f, F, E, B or "
     "G (finish)"},
    {"NoRowsAfterTheSizeLine",
     "2 2\n",
     {},
     TMazeFault::EndOfFile,
     2,
     1,
     "строка 2, столбец 1: найдено: конец файла; ожидалось: строки лабиринта после строки размера",
     "line 2, column 1: found: the end of the file; expected: the rows of the maze after the size "
     "line"},
    {"HeaderAlone",
     Native,
     {},
     TMazeFault::EndOfFile,
     2,
     1,
     "строка 2, столбец 1: найдено: конец файла; ожидалось: «size N»",
     "line 2, column 1: found: the end of the file; expected: “size N”"},
    {"BlankSizeLine",
     Native + "\n",
     {},
     TMazeFault::BadLine,
     2,
     1,
     "строка 2, столбец 1: найдено: пустая строка; ожидалось: «size N», где N от 1 до 2000",
     "line 2, column 1: found: a blank line; expected: “size N”, N from 1 to 2000"},
    {"MisspeltSize",
     Native + "sise 3\n",
     {},
     TMazeFault::BadLine,
     2,
     1,
     "строка 2, столбец 1: найдено: «sise 3»; ожидалось: «size N», где N от 1 до 2000",
     "line 2, column 1: found: “sise 3”; expected: “size N”, N from 1 to 2000"},
    {"LineAfterTheWay",
     Native + "size 2\ngrenades 1\ns.\n.f\nway 1\n1 1\nx\n",
     {},
     TMazeFault::BadLine,
     8,
     1,
     "строка 8, столбец 1: найдено: строка после пути; ожидалось: конец файла",
     "line 8, column 1: found: a line after the way; expected: the end of the file"},
    {"RowNotOpened",
     "[x",
     {},
     TMazeFault::Syntax,
     1,
     2,
     "строка 1, столбец 2: найдено: 'x'; ожидалось: '[', открывающая строку",
     "line 1, column 2: found: 'x'; expected: '[' opening a row"},
    {"ShortOfTheStatedWidth",
     "4 4\n0 0\n3 3\n0000\n0000\n0000\n000",
     {},
     TMazeFault::RowTooShort,
     7,
     4,
     "строка 7, столбец 4: найдено: строка из 3 клеток; ожидалось: 4, как сказано в строке размера "
     "(строка 1)",
     "line 7, column 4: found: a row of 3 cells; expected: 4, as the size line says (line 1)"},
    {"FinishWhereTheStartGoes",
     "f.\n..",
     {},
     TMazeFault::Corner,
     1,
     1,
     "строка 1, столбец 1: найдено: финиш в левой верхней клетке, куда ставится старт, если файл "
     "его не называет; ожидалось: отмеченный старт",
     "line 1, column 1: found: the finish in the top-left cell, where the start goes when the file "
     "names none; expected: a marked start"},
    {"StartLetterInTwoCells",
     "#A#\nA.f",
     {},
     TMazeFault::Ambiguous,
     1,
     2,
     "строка 1, столбец 2: найдено: 'A' в 2 клетках, а старт один; ожидалось: один старт; если A — "
     "не старт: --free '.A' или --wall '#A'",
     "line 1, column 2: found: 'A' in 2 cells, but a maze has one start; expected: one start; if A "
     "is not the start: --free '.A' or --wall '#A'"},
    {"ExitFitsEitherCount",
     "2 2 1 1\n00\n00",
     {},
     TMazeFault::Ambiguous,
     1,
     5,
     "строка 1, столбец 5: найдено: выход, который стоит на свободной клетке и при счёте от 0, и "
     "от "
     "1; ожидалось: счёт точек, названный явно: --points-from 0 или --points-from 1",
     "line 1, column 5: found: the exit on a free cell whether counted from 0 or from 1; expected: "
     "the count said outright: --points-from 0 or --points-from 1"},
};

// Serves only the TEST_P below, which needs GetParam. The plain TEST(Refusal, ...) cases share the
// name but do not derive from this class. The table's cases run under the suite name
// Kinds/Refusal, so the filter Refusal.* leaves them out and *Refusal.* takes both.
class Refusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(Refusal, IsAKindWithItsPlaceToldInBothLanguages) {
    const TRefusalCase& Case = GetParam();
    // The file is read once and both sentences are drawn from that one error, so the languages are
    // shown to differ in words only and not in the fault or its place.
    const TReadResult Read = ReadMaze(Case.Bytes, Case.Mapping);
    // Stops the case here: if a maze was read there is no refusal, and each comparison below would
    // fail without adding anything.
    ASSERT_FALSE(Read.Maze);
    EXPECT_EQ(Read.Error.Kind, Case.Kind);
    EXPECT_EQ(Read.Error.Line, Case.Line);
    EXPECT_EQ(Read.Error.Column, Case.Column);
    EXPECT_EQ(Read.Error.Describe(TLanguage::Russian), Case.Russian);
    EXPECT_EQ(Read.Error.Describe(TLanguage::English), Case.English);
    // The form every caller knows stays Russian.
    EXPECT_EQ(Read.Error.Describe(), Case.Russian);
    // This guards the table itself. A Russian fragment that had slipped into both the reader's
    // English and Case.English would pass the comparison above, but not this one.
    EXPECT_FALSE(HasCyrillic(Read.Error.Describe(TLanguage::English)));
}

// The lambda turns Name into the last part of the test's name, as in
// Kinds/Refusal.IsAKindWithItsPlaceToldInBothLanguages/EmptyFile. GoogleTest therefore needs the
// names to be unique and made of letters and digits, and it stops the program on a duplicate or an
// invalid one.
INSTANTIATE_TEST_SUITE_P(Kinds, Refusal, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<TRefusalCase>& Info) {
                             return std::string(Info.param.Name);
                         });

// Files of ASCII only, drawn from what the layouts are made of: every refusal among them has a
// kind and an English with no Russian word left in it.
TEST(Refusal, NoRefusalOfAnAsciiFileKeepsARussianWordInItsEnglish) {
    // The newline is listed three times among 26 characters, so about one draw in nine ends a line
    // and a short file still gets several rows. The space is there twice for the same kind of
    // weight. A string_view leaves out the literal's closing zero, so no zero byte is ever drawn.
    constexpr std::string_view Alphabet = "#. sfSAGEBP%01 23[],;x\n\n\n\t";
    // Beginnings that carry a random tail past the first checks of a layout. Chance alone could
    // not supply them all: the alphabet has no R, O or K, so the native header can never be drawn
    // from it. The empty head leaves the whole file to chance.
    const std::string Heads[] = {"",
                                 "PROKHODCHIK-MAZE 1\n",
                                 "PROKHODCHIK-MAZE 1\nsize 2\n",
                                 "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 1\n",
                                 "2 2\n",
                                 "3\n1 1\n",
                                 "[["};
    // The second mapping makes x, which the alphabet contains, the wall character, so refusals
    // that list the user's own characters come up too. The last two settle how points are counted,
    // where the default may find both counts possible.
    const TCharMapping Mappings[] = {
        {}, {"x", "", "", "", false, -1}, PointsFrom(0), PointsFrom(1)};
    // A fixed seed gives the same files on each run, so a failure can be repeated. The standard
    // fixes the numbers mt19937 yields but not those of its distributions, hence the plain
    // remainders below. Each statement draws once, which keeps the sequence free of the order in
    // which arguments are evaluated.
    std::mt19937 Random(20261225);
    for (int I = 0; I < 20000; ++I) {
        std::string Bytes = Heads[Random() % std::size(Heads)];
        // From 0 to 23 characters. Length 0 leaves the head alone, and with the empty head that
        // makes an empty file.
        const auto Length = Random() % 24;
        for (std::uint32_t K = 0; K < Length; ++K) {
            Bytes += Alphabet[Random() % Alphabet.size()];
        }
        const TReadResult Read = ReadMaze(Bytes, Mappings[Random() % std::size(Mappings)]);
        // Some draws happen to be mazes the reader accepts. They have no refusal to describe and
        // are passed over.
        if (Read.Maze) {
            continue;
        }
        // None is the kind of an error built from a ready sentence, as
        // ACallersOwnSentenceIsToldAsItStands shows, so the reader's own refusals must not carry
        // it. The checks are ASSERT here so that the first bad file ends the test, printed with
        // its bytes, and a common fault does not fill the log thousands of times.
        ASSERT_NE(Read.Error.Kind, TMazeFault::None) << Bytes;
        const std::string English = Read.Error.Describe(TLanguage::English);
        // A refusal may quote the file, and the file is ASCII, so any Cyrillic found here comes
        // from the program's own words and not from the input.
        ASSERT_FALSE(HasCyrillic(English)) << Bytes << "\n" << English;
        // The opposite check: without it, a Describe that ignored its argument and always answered
        // in English would pass.
        ASSERT_TRUE(HasCyrillic(Read.Error.Describe(TLanguage::Russian))) << Bytes;
    }
}

// The two flags are not one to one with the kinds. In "#G#\nSGE" the letter G stands in two cells,
// which is Ambiguous, yet UnknownCharacter is set just as for the stray '@' in the first case.
// PointsOff and RowTooShort set neither flag. The fourth case is one row of 2001 cells, one past
// the limit of 2000, and sets TooLarge.
TEST(Refusal, TheFlagsTheFacesDecideByFollowTheKind) {
    struct TCase {
        std::string Bytes;
        TMazeFault Kind;
        bool UnknownCharacter;
        bool TooLarge;
    } Cases[] = {
        {"s.@\n..f", TMazeFault::UnknownCharacter, true, false},
        {"#G#\nSGE", TMazeFault::Ambiguous, true, false},
        {"2 2\n0 0\n1 1\n#.\n.#", TMazeFault::PointsOff, false, false},
        {std::string(2001, '.'), TMazeFault::TooLarge, false, true},
        {"s.#\n..", TMazeFault::RowTooShort, false, false},
    };
    for (const TCase& Case : Cases) {
        // The error is taken by value because the result it belongs to is a temporary that is gone
        // at the end of this statement.
        const TMazeError Error = ReadMaze(Case.Bytes).Error;
        // The label is cut to 20 characters for the sake of the row of 2001 dots. Shorter files
        // are shown whole, since substr stops at the end of the string.
        EXPECT_EQ(Error.Kind, Case.Kind) << Case.Bytes.substr(0, 20);
        EXPECT_EQ(Error.UnknownCharacter, Case.UnknownCharacter) << Case.Bytes.substr(0, 20);
        EXPECT_EQ(Error.TooLarge, Case.TooLarge) << Case.Bytes.substr(0, 20);
    }
}

// A scratch folder of the test's own, removed with what it holds.
struct TScratch {
    // The process id keeps two runs at the same time from sharing a folder, where the first to
    // finish would delete the files of the other.
    std::filesystem::path Dir = std::filesystem::temp_directory_path() /
                                ("prokh_mazefile_words_test_" + std::to_string(::getpid()));
    // create_directories accepts a folder that already exists, so one left by an earlier process
    // with the same id does not fail the test.
    TScratch() { std::filesystem::create_directories(Dir); }
    // The overload with an error code is needed here: the other one throws on failure, and an
    // exception leaving a destructor ends the whole program. A folder that can't be removed is
    // left behind and the test's result stands.
    ~TScratch() {
        std::error_code Ignored;
        std::filesystem::remove_all(Dir, Ignored);
    }
};

// Most of these refusals come from the path and not from the content, so there is no line to name.
// The Path and NotFile cases give a bare reason, while FileTooBig has the found and expected form
// with both sizes in bytes.
TEST(Refusal, PathsAreRefusedWithTheSystemsReasonInBothLanguages) {
    const TScratch Scratch;
    const auto Big = Scratch.Dir / "big.txt";
    // Creates the empty file, which has to exist before resize_file can change its size. The
    // stream is a temporary, so it is closed again by the end of this statement.
    std::ofstream(Big, std::ios::binary).flush();
    // Sparse: nothing is written, and the file is refused by its size unread.
    std::filesystem::resize_file(Big, MaxFileBytes + 1);
    // The cases lean on the system they run on. /dev/null has to be a device, and a name of 300
    // characters is refused because file systems commonly stop at 255 bytes. The Folder case
    // passes the scratch folder itself, so Scratch has to live until the loop is done.
    struct TCase {
        const char* Name;
        std::filesystem::path Path;
        TMazeFault Kind;
        const char* Russian;
        const char* English;
    } Cases[] = {
        {"Missing", Scratch.Dir / "missing.maze", TMazeFault::Path, "нет такого файла",
         "no such file"},
        {"Folder", Scratch.Dir, TMazeFault::Path, "это папка", "it is a folder"},
        {"NameTooLong", Scratch.Dir / std::string(300, 'x'), TMazeFault::Path,
         "слишком длинное имя", "the name is too long"},
        {"Device", "/dev/null", TMazeFault::NotFile, "это устройство, а не файл",
         "it is a device, not a file"},
        {"TooBig", Big, TMazeFault::FileTooBig,
         "найдено: файл в 67108865 байт; ожидалось: не больше 67108864 байт (64 МиБ)",
         "found: a file of 67108865 bytes; expected: at most 67108864 bytes (64 MiB)"},
    };
    for (const TCase& Case : Cases) {
        const TMazeError Error = ReadMazeFile(Case.Path).Error;
        EXPECT_EQ(Error.Kind, Case.Kind) << Case.Name;
        // With Line at 0 the sentence has no place in front, which is why the expected texts start
        // straight with the reason.
        EXPECT_EQ(Error.Line, 0) << Case.Name;
        EXPECT_EQ(Error.Describe(TLanguage::Russian), Case.Russian) << Case.Name;
        EXPECT_EQ(Error.Describe(TLanguage::English), Case.English) << Case.Name;
    }
}

// A caller may hold smaller mazes than the reader does. SideFault takes the result of a reading,
// be it a maze or a refusal, together with the caller's own limit, and answers with a TooLarge
// error in the same form as the reader's.
TEST(Refusal, AReadersOwnSideLimitIsToldWithItsName) {
    // The words for the limit's owner, Russian first and then English. They are put after the
    // number as they stand, so each has to fit there: "at most 50" and "in the window".
    const TMazeWords Window({"в окне", "in the window"});
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::int32_t Line;
        std::int32_t Column;
        const char* Russian;
        const char* English;
    } Cases[] = {
        {"TooWide", "s" + std::string(59, '.') + "\n" + std::string(59, '.') + "f", 1, 51,
         "строка 1, столбец 51: найдено: строка из 60 клеток; ожидалось: не больше 50 в окне",
         "line 1, column 51: found: a row of 60 cells; expected: at most 50 in the window"},
        {"TooTall", "s\n" + Lines(51, "."), 51, 1,
         "строка 51, столбец 1: найдено: 52 строки лабиринта; ожидалось: не больше 50 в окне",
         "line 51, column 1: found: 52 rows of the maze; expected: at most 50 in the window"},
        // Past every reader: what was found stays, what was expected is this reader's limit.
        {"PastEveryReader", std::string(2001, '.'), 1, 2001,
         "строка 1, столбец 2001: найдено: больше 2000 клеток в строке; ожидалось: не больше 50 в "
         "окне",
         "line 1, column 2001: found: more than 2000 cells in a row; expected: at most 50 in the "
         "window"},
    };
    for (const TCase& Case : Cases) {
        const std::optional<TMazeError> Fault = SideFault(ReadMaze(Case.Bytes), 50, Window);
        // An empty optional must not be dereferenced, so this has to be an ASSERT that leaves the
        // test before the lines below.
        ASSERT_TRUE(Fault) << Case.Name;
        EXPECT_EQ(Fault->Kind, TMazeFault::TooLarge) << Case.Name;
        // The caller's limit and not the reader's, also in the last case, where the refusal began
        // with the limit of 2000.
        EXPECT_EQ(Fault->Limit, 50) << Case.Name;
        EXPECT_EQ(Fault->Line, Case.Line) << Case.Name;
        EXPECT_EQ(Fault->Column, Case.Column) << Case.Name;
        EXPECT_EQ(Fault->Describe(TLanguage::Russian), Case.Russian) << Case.Name;
        EXPECT_EQ(Fault->Describe(TLanguage::English), Case.English) << Case.Name;
    }
}

// One character given two meanings is refused before any file is read. The message names the two
// fields by the words the caller passes in, here command-line flags.
TEST(Refusal, AMappingClashNamesBothFieldsAsTheCallerCallsThem) {
    TCharMapping Mapping;
    // The shared letter takes two bytes in UTF-8, 0xD0 0xB6, so fields compared or quoted byte by
    // byte would put half a letter into the message. The '#' here and the 'f' below occur in one
    // field each and must not be reported.
    Mapping.Wall = "#ж";
    Mapping.Finish = "fж";
    // In the order wall, free, start, finish. The clash lies between the first and the last, so
    // names matched to the wrong fields would show in the sentences below.
    const TMappingNames Names = {"--wall", "--free", "--start", "--finish"};
    const std::optional<TMazeError> Clash = MappingClashFault(Mapping, Names);
    ASSERT_TRUE(Clash);
    EXPECT_EQ(Clash->Kind, TMazeFault::MappingClash);
    EXPECT_EQ(Clash->Describe(TLanguage::Russian),
              "знак «ж» указан и в «--wall», и в «--finish»: у знака одно значение");
    // HasCyrillic can't be used on this English sentence, because it rightly quotes the user's own
    // Russian letter.
    EXPECT_EQ(Clash->Describe(TLanguage::English),
              "the character “ж” is given both in “--wall” and in “--finish”: a character has one "
              "meaning");
    // MappingClash gives the same sentence straight away as a string, so it is held against the
    // fault's Text and not against a second copy of the wording. The next line shows that Russian
    // is used when no language is given.
    EXPECT_EQ(MappingClash(Mapping, Names, TLanguage::English), Clash->Text(TLanguage::English));
    EXPECT_EQ(MappingClash(Mapping, Names), Clash->Text(TLanguage::Russian));
    // With no character in two fields there is no fault, and the optional comes back empty.
    EXPECT_FALSE(MappingClashFault({"#", ".", "s", "f", false, -1}, Names));
}

TEST(Refusal, ACallersOwnSentenceIsToldAsItStands) {
    // Line and column of 0 keep a place from being put in front, so Describe returns the sentence
    // unchanged. No kind is given, and it stays None.
    const TMazeError Error{0, 0, "старт и финиш в одной клетке"};
    EXPECT_EQ(Error.Describe(), "старт и финиш в одной клетке");
    EXPECT_EQ(Error.Kind, TMazeFault::None);
}

// Each maze breaks one rule only, so the message can't come from the other. Wide is 2 × 3, with
// both sides between 1 and 2000, so only its shape is wrong. Armed is a square of 2 × 2, and only
// its 24 grenades go past the limit of 10. Just the numbers are set and no cells, so the answer
// has to come from the numbers.
TEST(Refusal, TheWritersRangesAreToldInBothLanguages) {
    TMazeData Wide;
    Wide.Rows = 2;
    Wide.Cols = 3;
    TMazeData Armed;
    Armed.Rows = Armed.Cols = 2;
    Armed.Grenades = 24;
    EXPECT_EQ(NativeRangeFault(Wide, TLanguage::Russian),
              "в файле .maze лабиринт квадратный, со стороной от 1 до 2000, а этот 2 × 3");
    EXPECT_EQ(NativeRangeFault(Wide, TLanguage::English),
              "a .maze file holds a square maze with a side from 1 to 2000, and this one is 2 × 3");
    EXPECT_EQ(NativeRangeFault(Armed, TLanguage::Russian),
              "в файле .maze предел гранат от 0 до 10, а этому лабиринту нужно 24");
    EXPECT_EQ(NativeRangeFault(Armed, TLanguage::English),
              "a .maze file holds a grenade limit from 0 to 10, and this maze needs 24");
}

TEST(Refusal, EveryLayoutHasANameInEachLanguage) {
    // Written out by hand, as C++ offers no way to walk through an enumeration. A layout added to
    // TMazeFormat is tested only once it is added here too.
    const TMazeFormat Formats[] = {TMazeFormat::Native,      TMazeFormat::CharGrid,
                                   TMazeFormat::DigitMatrix, TMazeFormat::BracketedArray,
                                   TMazeFormat::PercentGrid, TMazeFormat::SizedCharGrid,
                                   TMazeFormat::MappedGrid};
    // The names met so far, to catch two layouts under one name. The views are kept from one turn
    // of the loop to the next, so FormatName has to return text that outlives the call, such as a
    // string literal.
    std::vector<std::string_view> English;
    for (const TMazeFormat Format : Formats) {
        const std::string_view Name = FormatName(Format, TLanguage::English);
        EXPECT_FALSE(Name.empty());
        EXPECT_FALSE(HasCyrillic(std::string(Name))) << Name;
        EXPECT_TRUE(HasCyrillic(std::string(FormatName(Format, TLanguage::Russian))));
        // Counted before the name is added on the next line, or each name would find itself.
        EXPECT_EQ(std::count(English.begin(), English.end(), Name), 0) << Name;
        English.push_back(Name);
    }
    // Without a language the name is the Russian one, the same default as Describe has.
    EXPECT_EQ(FormatName(TMazeFormat::Native), "лабиринт «Проходчика»");
    EXPECT_EQ(FormatName(TMazeFormat::Native, TLanguage::English), "a Prokhodchik maze");
}

} // namespace
