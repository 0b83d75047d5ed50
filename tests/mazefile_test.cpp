// Tests of the maze files: every layout read by content, errors that name the place, round trips.
#include "MazeFile.h"
#include "RandomMazeData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The maze as rows of # . s f, joined by '\n'; "R x C" first.
std::string Picture(const TMazeData& Maze) {
    // The size comes first so that mazes of different shape differ even where their rows look
    // alike. The line break goes before a row, not after it, so the picture ends on the last cell:
    // a 2x2 maze gives "2x2\ns#\n#f".
    std::string Out = std::to_string(Maze.Rows) + "x" + std::to_string(Maze.Cols);
    for (std::int32_t R = 0; R < Maze.Rows; ++R) {
        Out += '\n';
        for (std::int32_t C = 0; C < Maze.Cols; ++C) {
            const TCellPos P{R, C};
            // The points are tested before the cell, so a start or finish shows as its letter
            // whatever the cell beneath holds, and the start wins if both stand on one cell. An
            // unplaced point equals no cell of the maze and so leaves no letter. A cell value
            // other than 1 prints as free.
            Out += P == Maze.Start                 ? 's'
                   : P == Maze.Finish              ? 'f'
                   : Maze.Cells[At(R)][At(C)] == 1 ? '#'
                                                   : '.';
        }
    }
    return Out;
}

// One row of the import table: the bytes go in, and the format, the picture and the grenade count
// must come out. A new layout is tested by adding a row, with no new test body.
struct TImportCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* Name;
    // A std::string rather than a plain pointer, because the UTF-16 rows hold zero bytes; those
    // rows pass the length as well, since a bare literal would be cut at its first zero.
    std::string Bytes;
    TMazeFormat Format;
    const char* Expected; // Picture()
    // The value -1 cannot be mixed up with a real count, because the native format takes 0 to 10:
    // a native file that says "grenades 0" must give 0, while an imported grid must give -1.
    int Grenades;         // -1: the file names none
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the type. It
// makes a failure show the row's name instead of a dump of the struct.
void PrintTo(const TImportCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Adds nothing to the base: it ties the parameter type to a suite name, which TEST_P and the
// instantiation below must both use.
class ImportCase : public testing::TestWithParam<TImportCase> {};

TEST_P(ImportCase, ReadsTheMaze) {
    const TImportCase& Case = GetParam();
    // The reader is given bytes alone, with no file name and no hint, so the format checked below
    // has to be told from the content.
    const TReadResult Read = ReadMaze(Case.Bytes);
    // An assertion that ends the test, because the lines below look inside the optional maze. On
    // failure the reader's own error is printed.
    ASSERT_TRUE(Read.Maze) << Read.Error.Describe();
    EXPECT_EQ(Read.Format, Case.Format);
    // The break put before both strings starts the two pictures on lines of their own, so their
    // rows stand under each other in a failure message.
    EXPECT_EQ("\n" + Picture(*Read.Maze), "\n" + std::string(Case.Expected));
    EXPECT_EQ(Read.Maze->Grenades.value_or(-1), Case.Grenades);
}

// Rows differ in one trait at a time, so a failing name points at the rule broken. Take "5 3", "0
// 1", "3 2" over three rows of five digits: the size is width then height, so the points are x
// then y. The start is at row 1, column 0 and the exit at row 2, column 3, counted from 0. The
// twin row counted from one writes the same points as "1 2" and "4 3" and must give the same
// picture.
const TImportCase ImportCases[] = {
    {"Native", "PROKHODCHIK-MAZE 1\nsize 3\ngrenades 2\ns.#\n.#.\n#.f\n", TMazeFormat::Native,
     "3x3\ns.#\n.#.\n#.f", 2},
    {"NativeWithoutPointsKeepsThemUnplaced", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\n.#\n..",
     TMazeFormat::Native, "2x2\n.#\n..", 0},
    {"NativeWithCrlfBomAndTrailingBlanks",
     "\xEF\xBB\xBFPROKHODCHIK-MAZE 1  \r\nsize 2\r\ngrenades 10\r\nsf \r\n##\r\n\r\n",
     TMazeFormat::Native, "2x2\nsf\n##", 10},
    {"HashDotGridWithLetters", "S.#\n.#.\n..G", TMazeFormat::CharGrid, "3x3\ns.#\n.#.\n..f", -1},
    {"HashDotGridOtherLetters", "A#\n#B\n", TMazeFormat::CharGrid, "2x2\ns#\n#f", -1},
    {"HashDotGridWithoutPointsTakesCorners", "..#\n#..\n#.#\n#..", TMazeFormat::CharGrid,
     "4x3\ns.#\n#..\n#.#\n#.f", -1},
    {"HashSpaceGridShortRowsCompleted", "#####\n#s  #\n# # \n#  f#\n####", TMazeFormat::CharGrid,
     "5x5\n#####\n#s..#\n#.#..\n#..f#\n####.", -1},
    {"HashSpaceGridBlankRowIsFree", "s #\n\n# f", TMazeFormat::CharGrid, "3x3\ns.#\n...\n#.f", -1},
    {"DigitsPlain", "0110\n1001\n0000", TMazeFormat::DigitMatrix, "3x4\ns##.\n#..#\n...f", -1},
    {"DigitsWithStartAndFinish", "2 1 0\n0 1 0\n0 0 3\n", TMazeFormat::DigitMatrix,
     "3x3\ns#.\n.#.\n..f", -1},
    {"DigitsWithCommas", "0,1\r\n1,0\r\n", TMazeFormat::DigitMatrix, "2x2\ns#\n#f", -1},
    {"DigitsWithSizeLine", "2 3\n0 1 0\n0 0 0", TMazeFormat::DigitMatrix, "2x3\ns#.\n..f", -1},
    {"DigitsWithSquareSizeLine",
     "12\n" + std::string(12, '0') + "\n" +
         [] {
             // A lambda called on the spot lets a loop build part of the input inside the table's
             // initializer.
             std::string Rows;
             // Eleven rows, because the first row of twelve zeros is already written above: 1 + 11
             // = 12, which is what the size line "12" promises. One row fewer or more would
             // contradict that line.
             for (int I = 0; I < 11; ++I) {
                 Rows += std::string(12, '0') + "\n";
             }
             return Rows;
         }(),
     TMazeFormat::DigitMatrix,
     "12x12\ns...........\n............\n............\n............\n............\n............\n"
     "............\n............\n............\n............\n............\n...........f",
     -1},
    {"FirstRowLikeASizeLineButNot", "01\n10", TMazeFormat::DigitMatrix, "2x2\ns#\n#f", -1},
    {"Bracketed", "[[0,1,1],[1,1,0],[1,1,0]]", TMazeFormat::BracketedArray, "3x3\ns##\n##.\n##f",
     -1},
    {"BracketedOverLinesWithPoints", "[\n  [2, 0],\n  [1, 3]\n]\n", TMazeFormat::BracketedArray,
     "2x2\ns.\n#f", -1},
    {"RectangleWide", "s..#....\n.##..#.f", TMazeFormat::CharGrid, "2x8\ns..#....\n.##..#.f", -1},
    // Every start and finish letter of the character layout, away from the corners so a letter
    // read as anything else moves the point.
    {"StartLetter_s", "..#\n.s.\n#..", TMazeFormat::CharGrid, "3x3\n..#\n.s.\n#.f", -1},
    {"StartLetter_S", "..#\n.S.\n#..", TMazeFormat::CharGrid, "3x3\n..#\n.s.\n#.f", -1},
    {"StartLetter_A", "..#\n.A.\n#..", TMazeFormat::CharGrid, "3x3\n..#\n.s.\n#.f", -1},
    {"FinishLetter_f", "..#\n.f.\n#..", TMazeFormat::CharGrid, "3x3\ns.#\n.f.\n#..", -1},
    {"FinishLetter_F", "..#\n.F.\n#..", TMazeFormat::CharGrid, "3x3\ns.#\n.f.\n#..", -1},
    {"FinishLetter_E", "..#\n.E.\n#..", TMazeFormat::CharGrid, "3x3\ns.#\n.f.\n#..", -1},
    {"FinishLetter_B", "..#\n.B.\n#..", TMazeFormat::CharGrid, "3x3\ns.#\n.f.\n#..", -1},
    {"FinishLetter_G", "..#\n.G.\n#..", TMazeFormat::CharGrid, "3x3\ns.#\n.f.\n#..", -1},
    {"SpaceRowsAtTheEdgesAreRows", "     \nA# #B\n     ", TMazeFormat::CharGrid,
     "3x5\n.....\ns#.#f\n.....", -1},
    {"EmptyLinesAroundASpaceGridAreDropped", "\n\n# #\nS E\n\n", TMazeFormat::CharGrid,
     "2x3\n#.#\ns.f", -1},
    {"XWalls", "XXXX\nS..X\nXX.E", TMazeFormat::CharGrid, "3x4\n####\ns..#\n##.f", -1},
    {"XWallsWithSpaces", "X X\nS E", TMazeFormat::CharGrid, "2x3\n#.#\ns.f", -1},
    {"PercentLayout", "%%%%%\n%  P%\n% %%%\n%. %%\n%%%%%", TMazeFormat::PercentGrid,
     "5x5\n#####\n#..s#\n#.###\n#f.##\n#####", -1},
    {"PercentLayoutWithAnXGoal", "%%%%\n%PX%\n%%%%", TMazeFormat::PercentGrid,
     "3x4\n####\n#sf#\n####", -1},
    {"SizeLineWidthFirst", "4 2\n#S##\n.E..", TMazeFormat::SizedCharGrid, "2x4\n#s##\n.f..", -1},
    // Each character's role told from the whole file: the border, the counts, the letters.
    {"CommaSizeLineOverPercentDashGrid", "5,7\n%%%%%%%\n%S----%\n%-%%%-%\n%----G%\n%%%%%%%",
     TMazeFormat::PercentGrid, "5x7\n#######\n#s....#\n#.###.#\n#....f#\n#######", -1},
    {"PercentGridWithSAndG", "%%%%\n%S %\n% G%\n%%%%", TMazeFormat::PercentGrid,
     "4x4\n####\n#s.#\n#.f#\n####", -1},
    {"PercentGridWithoutAPlayerHasDotsFree", "%%%%%\n%S..%\n%..G%\n%%%%%", TMazeFormat::PercentGrid,
     "4x5\n#####\n#s..#\n#..f#\n#####", -1},
    {"GameBoardGhostsAndCapsulesAreFree", "%%%%%%%\n%P  G.%\n% %%%o%\n%G    %\n%%%%%%%",
     TMazeFormat::PercentGrid, "5x7\n#######\n#s...f#\n#.###.#\n#.....#\n#######", -1},
    {"StarGridUnderSizeAndPointLines", "3 5\n1 1\n1 3\n*****\n* * *\n*****",
     TMazeFormat::SizedCharGrid, "3x5\n#####\n#s#f#\n#####", -1},
    {"StarWallsWithoutABorder", "S*.\n..*\n*.E", TMazeFormat::CharGrid, "3x3\ns#.\n..#\n#.f", -1},
    {"TheBorderTellsTheWall", "WWWWW\nWS..W\nWWW.W\nW..EW\nWWWWW", TMazeFormat::CharGrid,
     "5x5\n#####\n#s..#\n###.#\n#..f#\n#####", -1},
    {"PercentLayoutCrlfShortRows", "%%%%\r\n%P\r\n% .%\r\n%%%%\r\n", TMazeFormat::PercentGrid,
     "4x4\n####\n#s..\n#.f#\n####", -1},
    {"DigitsAfterLeadingSpaces", "  0 1\n  1 0", TMazeFormat::DigitMatrix, "2x2\ns#\n#f", -1},
    {"BracketsAfterLeadingSpaces", "   [[0,1],[1,0]]", TMazeFormat::BracketedArray, "2x2\ns#\n#f",
     -1},
    {"OneTwoOverZeroThreeIsTwoRows", "1 2\n0 3", TMazeFormat::DigitMatrix, "2x2\n#s\n.f", -1},
    {"SizeLineOverACharGrid", "2 3\n#S#\n.E.", TMazeFormat::SizedCharGrid, "2x3\n#s#\n.f.", -1},
    {"SizeLineOverASpaceGrid", "3 3\n###\nS E\n \n", TMazeFormat::SizedCharGrid,
     "3x3\n###\ns.f\n...", -1},
    {"SizeAndPointLinesFromZero", "3 4\n0 0\n2 3\n....\n.##.\n....", TMazeFormat::SizedCharGrid,
     "3x4\ns...\n.##.\n...f", -1},
    {"SizeAndPointLinesFromOne", "3 4\n1 4\n3 1\n....\n.##.\n....", TMazeFormat::SizedCharGrid,
     "3x4\n...s\n.##.\nf...", -1},
    {"SizeAndPointLinesOverDigits", "3 3\n0 0\n2 2\n0 1 0\n0 1 0\n0 0 0", TMazeFormat::DigitMatrix,
     "3x3\ns#.\n.#.\n..f", -1},
    // "W H", then the start's and the exit's "x y": the points in the size line's order.
    {"WidthHeightThenXYFromZero", "5 3\n0 1\n3 2\n1 1 1 1 1\n0 0 0 0 0\n1 1 1 0 1",
     TMazeFormat::DigitMatrix, "3x5\n#####\ns....\n###f#", -1},
    {"WidthHeightThenXYFromOne", "5 3\n1 2\n4 3\n1 1 1 1 1\n0 0 0 0 0\n1 1 1 0 1",
     TMazeFormat::DigitMatrix, "3x5\n#####\ns....\n###f#", -1},
    {"WidthHeightThenXYOverChars", "4 2\n2 0\n0 1\n##.#\n...#", TMazeFormat::SizedCharGrid,
     "2x4\n##s#\nf..#", -1},
    // A square size line cannot tell "x y" from "row col": the points' cells do.
    {"SquareSizeXYWhereOnlyThatFits", "3 3\n0 2\n1 0\n0 0 1\n1 0 1\n0 0 1",
     TMazeFormat::DigitMatrix, "3x3\n.f#\n#.#\ns.#", -1},
    {"FourNumbersAreTheStartAndTheExit", "0 0 2 2\n0 1 0\n0 1 0\n0 0 0", TMazeFormat::DigitMatrix,
     "3x3\ns#.\n.#.\n..f", -1},
    // Where the points stand on walls read row first, they are read x first.
    {"FourNumbersXFirstWhereOnlyThatFits", "2 0 0 1\n0 1 0\n0 1 0\n0 0 0", TMazeFormat::DigitMatrix,
     "3x3\n.#s\nf#.\n...", -1},
    {"FourNumbersFromOneOverChars", "1 3 3 1\n...\n.##\n...", TMazeFormat::SizedCharGrid,
     "3x3\n..s\n.##\nf..", -1},
    {"FourNumbersAreTheSizeAndTheExit", "3 4 2 4\n0 0 0 0\n1 1 1 0\n0 0 0 0",
     TMazeFormat::DigitMatrix, "3x4\ns...\n###f\n....", -1},
    {"FourDigitsStayARowWhereTheyAreOne", "0 1 0 0\n0 0 0 0", TMazeFormat::DigitMatrix,
     "2x4\ns#..\n...f", -1},
    {"Utf16LittleEndian", std::string("\xFF\xFEs\0.\0\n\0#\0f\0", 12), TMazeFormat::CharGrid,
     "2x2\ns.\n#f", -1},
    {"Utf16BigEndian", std::string("\xFE\xFF\0s\0#\0\n\0.\0f", 12), TMazeFormat::CharGrid,
     "2x2\ns#\n.f", -1},
    {"NativeWithAWay", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 1\ns#\n.f\nway 3\n1 1\n2 1\n2 2\n",
     TMazeFormat::Native, "2x2\ns#\n.f", 1},
    // A guessing score after the way, or before it, is passed over.
    {"NativeWithAWayAndAScore",
     "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 1\ns#\n.f\nway 3\n1 1\n2 1\n2 2\nquiz 7 10\nask cell "
     "wave walls grenades\nevery 3\nwalls any\n",
     TMazeFormat::Native, "2x2\ns#\n.f", 1},
    {"NativeWithAScoreBeforeTheWay",
     "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 1\ns#\n.f\n\nquiz 0 0\nask none\n\nway 1\n1 1\n",
     TMazeFormat::Native, "2x2\ns#\n.f", 1},
};

// Runs the TEST_P body once for each row of the table; the full name reads like
// Layouts/ImportCase.ReadsTheMaze/Native, which can be given to the test filter.
INSTANTIATE_TEST_SUITE_P(Layouts, ImportCase, testing::ValuesIn(ImportCases),
                         [](const testing::TestParamInfo<TImportCase>& Info) {
                             // Replaces the default numbering of the rows by their names, so
                             // inserting a row does not rename the tests after it. The generator
                             // has to return a std::string, hence the conversion.
                             return std::string(Info.param.Name);
                         });

// One row of the refusals: the bytes and the complete text of the error, place included.
struct TBadCase {
    const char* Name;
    // Holds zero bytes and computed runs such as 21 or 60 digits, which a plain literal could not
    // carry.
    std::string Bytes;
    // Compared in full, so a change of a message's wording, of its line or of its column needs a
    // change here as well.
    std::string Error; // Describe()
};

// The overload for this table's rows; the argument type picks it over the one for the import rows.
void PrintTo(const TBadCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// A suite of its own, since a fixture carries one parameter type and these rows expect an error
// rather than a maze.
class BadFile : public testing::TestWithParam<TBadCase> {};

TEST_P(BadFile, SaysWhereAndWhat) {
    const TReadResult Read = ReadMaze(GetParam().Bytes);
    // This does not end the test: nothing below needs the maze, so a file wrongly accepted also
    // shows what its error text holds.
    EXPECT_FALSE(Read.Maze);
    EXPECT_EQ(Read.Error.Describe(), GetParam().Error);
}

const TBadCase BadCases[] = {
    {"Empty", "", "найдено: пустой файл; ожидалось: лабиринт"},
    {"OnlyBlankLines", "\n  \r\n\n", "найдено: пустой файл; ожидалось: лабиринт"},
    {"RaggedDotRow", "s.#\n.#\n..f",
     "строка 2, столбец 3: найдено: строка из 2 клеток; ожидалось: 3, как в первой строке (строка "
     "1)"},
    {"LongDotRow", "s.\n.#.\n.f",
     "строка 2, столбец 3: найдено: строка длиннее 2 клеток; ожидалось: 2, как в первой строке "
     "(строка 1)"},
    // A count's noun takes its form from the count: 1 and 21 клетки, 5 and 11 клеток.
    {"LongerThanOneCell", "0\n00",
     "строка 2, столбец 2: найдено: строка длиннее 1 клетки; ожидалось: 1, как в первой строке "
     "(строка 1)"},
    {"LongerThanTwentyOneCells", std::string(21, '0') + "\n" + std::string(22, '0'),
     "строка 2, столбец 22: найдено: строка длиннее 21 клетки; ожидалось: 21, как в первой строке "
     "(строка 1)"},
    {"LongerThanElevenCells", std::string(11, '0') + "\n" + std::string(12, '0'),
     "строка 2, столбец 12: найдено: строка длиннее 11 клеток; ожидалось: 11, как в первой строке "
     "(строка 1)"},
    {"LongerThanTheStatedFiveCells", "2 5\n00000\n000000",
     "строка 3, столбец 6: найдено: строка длиннее 5 клеток; ожидалось: как сказано в строке "
     "размера (строка 1)"},
    {"ShortRowOfTwentyOneCells", std::string(22, '0') + "\n" + std::string(21, '0'),
     "строка 2, столбец 22: найдено: строка из 21 клетки; ожидалось: 22, как в первой строке "
     "(строка 1)"},
    {"ShortRowOfElevenCells", std::string(12, '0') + "\n" + std::string(11, '0'),
     "строка 2, столбец 12: найдено: строка из 11 клеток; ожидалось: 12, как в первой строке "
     "(строка 1)"},
    {"UnknownCharacter", "s.#\n.x.\n..f",
     "строка 2, столбец 2: найдено: 'x'; ожидалось: # (стена), . (свободно), s, S или A (старт), "
     "f, F, E, B или G (финиш)"},
    {"SpaceInADotGrid", "s.#\n. .\n..f",
     "строка 2, столбец 2: найдено: пробел; ожидалось: # (стена), . (свободно), s, S или A "
     "(старт), f, F, E, B или G (финиш)"},
    {"TwoStarts", "s.#\n.#s\n..f",
     "строка 2, столбец 3: найдено: второй старт; ожидалось: один (первый: строка 1, столбец 1)"},
    {"TwoFinishesInDigits", "2 3\n3 0",
     "строка 2, столбец 1: найдено: второй финиш; ожидалось: один (первый: строка 1, столбец 3)"},
    {"DefaultStartOnAWall", "11\n00",
     "строка 1, столбец 1: найдено: стена в левой верхней клетке, куда ставится старт, если файл "
     "его не называет; ожидалось: свободная клетка или отмеченный старт"},
    {"DefaultFinishOnAWall", "[[0,0],[0,1]]",
     "строка 1, столбец 11: найдено: стена в правой нижней клетке, куда ставится финиш, если файл "
     "его не называет; ожидалось: свободная клетка или отмеченный финиш"},
    {"OneCellHasNoRoomForBoth", "0",
     "строка 1, столбец 1: найдено: старт в правой нижней клетке, куда ставится финиш, если файл "
     "его не называет; ожидалось: отмеченный финиш"},
    {"NotText", std::string("s.#\n.\0.\n..f", 11),
     "строка 2, столбец 2: найдено: байт 0x00; ожидалось: текст (UTF-8)"},
    {"BrokenUtf8", "s.\xC3\n..f",
     "строка 1, столбец 3: найдено: байт 0xC3; ожидалось: текст (UTF-8)"},
    {"BadDigit", "0 1 4\n0 0 0",
     "строка 1, столбец 5: найдено: '4'; ожидалось: цифра 0 (свободно), 1 (стена), 2 (старт) или 3 "
     "(финиш)"},
    {"LetterAmongDigits", "010\n0x0",
     "строка 2, столбец 2: найдено: 'x'; ожидалось: цифра 0 (свободно), 1 (стена), 2 (старт) или 3 "
     "(финиш)"},
    {"SizeLineDisagrees", "4 3\n000\n000",
     "строка 4, столбец 1: найдено: 2 строки; ожидалось: 4, как сказано в строке размера (строка "
     "1)"},
    {"SizeLineShortOfRowsOverRowsThatCannotBeOne", "3 3\n000\n000",
     "строка 4, столбец 1: найдено: 2 строки; ожидалось: 3, как сказано в строке размера (строка "
     "1)"},
    {"ANumberIsShownAsWritten", "\n1,00000000000000\n,\n",
     "строка 2, столбец 3: найдено: '00000000000000'; ожидалось: цифра 0 (свободно), 1 (стена), 2 "
     "(старт) или 3 (финиш)"},
    {"BracketUnclosed", "[[0,1],[1,0]",
     "строка 1, столбец 13: найдено: конец файла; ожидалось: ',' или ']', закрывающая список"},
    {"BracketRagged", "[[0,1],[1]]",
     "строка 1, столбец 10: найдено: строка из 1 клетки; ожидалось: 2, как в первой строке (строка "
     "1)"},
    {"NativeNewerVersion", "PROKHODCHIK-MAZE 2\nsize 2\ngrenades 0\n..\n..",
     "строка 1, столбец 1: найдено: «PROKHODCHIK-MAZE 2»; ожидалось: «PROKHODCHIK-MAZE 1» (файл "
     "записан более новой версией программы)"},
    {"NativeBadSize", "PROKHODCHIK-MAZE 1\nsize 0\ngrenades 0\n",
     "строка 2, столбец 6: найдено: 0; ожидалось: «size N», где N от 1 до 2000"},
    {"NativeGrenadesOutOfRange", "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 11\n.",
     "строка 3, столбец 10: найдено: 11; ожидалось: «grenades N», где N от 0 до 10"},
    {"NativeTooFewRows", "PROKHODCHIK-MAZE 1\nsize 3\ngrenades 0\n...\n...",
     "строка 6, столбец 1: найдено: 2 строки; ожидалось: 3, как сказано в «size 3»"},
    {"NativeTooManyRows", "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 0\n.\n.",
     "строка 5, столбец 1: найдено: строка сверх размера (1 строка); ожидалось: конец файла или "
     "«way K»"},
    {"NativeLettersOfImportsAreNotNative", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\nS.\n.f",
     "строка 4, столбец 1: найдено: 'S'; ожидалось: # (стена), . (свободно), s (старт) или f "
     "(финиш)"},
    // The key lines of the native format, one row a way each can be wrong.
    {"NativeSizeLineMissing", "PROKHODCHIK-MAZE 1\n",
     "строка 2, столбец 1: найдено: конец файла; ожидалось: «size N»"},
    {"NativeSizeLineBlank", "PROKHODCHIK-MAZE 1\n\nsize 2",
     "строка 2, столбец 1: найдено: пустая строка; ожидалось: «size N», где N от 1 до 2000"},
    {"NativeSizeKeyMisspelt", "PROKHODCHIK-MAZE 1\nsise 2\ngrenades 0\n..\n..",
     "строка 2, столбец 1: найдено: «sise 2»; ожидалось: «size N», где N от 1 до 2000"},
    {"NativeSizeWithoutValue", "PROKHODCHIK-MAZE 1\nsize\ngrenades 0\n",
     "строка 2, столбец 1: найдено: «size»; ожидалось: «size N», где N от 1 до 2000"},
    {"NativeSizeJunkAfterValue", "PROKHODCHIK-MAZE 1\nsize 2x\ngrenades 0\n",
     "строка 2, столбец 7: найдено: 'x' в «size 2x»; ожидалось: «size N», где N от 1 до 2000"},
    {"NativeSizeNegative", "PROKHODCHIK-MAZE 1\nsize -2\ngrenades 0\n",
     "строка 2, столбец 6: найдено: '-' в «size -2»; ожидалось: «size N», где N от 1 до 2000"},
    {"NativeSizeZeroZeroAsWritten", "PROKHODCHIK-MAZE 1\nsize 00\ngrenades 0\n",
     "строка 2, столбец 6: найдено: 00; ожидалось: «size N», где N от 1 до 2000"},
    {"NativeSizeHugeAsWrittenAndCut",
     "PROKHODCHIK-MAZE 1\nsize " + std::string(30, '9') + std::string(30, '8') + "\ngrenades 0\n",
     "строка 2, столбец 6: найдено: " + std::string(30, '9') + std::string(10, '8') +
         "…; ожидалось: «size N», где N от 1 до 2000"},
    {"NativeGrenadesLineMissing", "PROKHODCHIK-MAZE 1\nsize 1",
     "строка 3, столбец 1: найдено: конец файла; ожидалось: «grenades K»"},
    {"NativeGrenadesKeyWrong", "PROKHODCHIK-MAZE 1\nsize 1\nlimit 3\n.",
     "строка 3, столбец 1: найдено: «limit 3»; ожидалось: «grenades N», где N от 0 до 10"},
    {"NativeBlankRowBlamedOnItsLine", "PROKHODCHIK-MAZE 1\nsize 3\ngrenades 0\n...\n\n...\n...",
     "строка 5, столбец 1: найдено: пустая строка; ожидалось: строка лабиринта 2 из 3"},
    {"NativeHeaderVersionZeroIsNotOurs", "PROKHODCHIK-MAZE 0\nsize 1\ngrenades 0\n.",
     "строка 1, столбец 1: найдено: «PROKHODCHIK-MAZE 0» — не файл лабиринта; ожидалось: "
     "«PROKHODCHIK-MAZE 1»"},
    {"NativeHeaderGluedIsNotOurs", "PROKHODCHIK-MAZEX\n",
     "строка 1, столбец 1: найдено: «PROKHODCHIK-MAZEX» — не файл лабиринта; ожидалось: "
     "«PROKHODCHIK-MAZE 1»"},
    {"NativeHeaderVersionWithALeadingZeroIsNotOurs", "PROKHODCHIK-MAZE 02\n",
     "строка 1, столбец 1: найдено: «PROKHODCHIK-MAZE 02» — не файл лабиринта; ожидалось: "
     "«PROKHODCHIK-MAZE 1»"},
    {"NativeHeaderVersionTenIsNewer", "PROKHODCHIK-MAZE 10\n",
     "строка 1, столбец 1: найдено: «PROKHODCHIK-MAZE 10»; ожидалось: «PROKHODCHIK-MAZE 1» (файл "
     "записан более новой версией программы)"},
    {"NativeWayCellOutside", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns.\n.f\nway 2\n1 1\n1 3\n",
     "строка 8, столбец 1: найдено: «1 3»; ожидалось: «строка столбец» клетки пути, числа от 1 до "
     "2"},
    {"NativeWayShort", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns.\n.f\nway 3\n1 1\n1 2\n",
     "строка 9, столбец 1: найдено: конец файла; ожидалось: клетка пути 3 из 3"},
    {"NativeScoreGivenTwice", "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 0\n.\nquiz 1 1\nquiz 1 1\n",
     "строка 6, столбец 1: найдено: строка сверх размера (1 строка); ожидалось: конец файла или "
     "«way K»"},
    {"NativeWayTooLong", "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 0\n.\nway 2\n",
     "строка 5, столбец 5: найдено: 2; ожидалось: «way N», где N от 1 до 1"},
    {"NativeLineAfterTheWay", "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 0\n.\nway 1\n1 1\n.\n",
     "строка 7, столбец 1: найдено: строка после пути; ожидалось: конец файла"},
    // Characters that do not show are named.
    {"NoBreakSpaceNamed", "s.\xC2\xA0\n..f",
     "строка 1, столбец 3: найдено: неразрывный пробел (U+00A0); ожидалось: # (стена), . "
     "(свободно), s, S или A (старт), f, F, E, B или G (финиш)"},
    {"ZeroWidthSpaceNamed",
     "0\xE2\x80\x8B"
     "1\n10",
     "строка 1, столбец 2: найдено: пробел нулевой ширины (U+200B); ожидалось: цифра 0 "
     "(свободно), 1 (стена), 2 (старт) или 3 (финиш)"},
    {"ColumnsCountCharactersNotBytes", "s.#\n\xD0\xB6..\n..f",
     "строка 2, столбец 1: найдено: 'ж'; ожидалось: # (стена), . (свободно), s, S или A (старт), "
     "f, F, E, B или G (финиш)"},
    {"ColumnAfterAWideCharacter", "s.\xC2\xA0x\n...",
     "строка 1, столбец 3: найдено: неразрывный пробел (U+00A0); ожидалось: # (стена), . "
     "(свободно), s, S или A (старт), f, F, E, B или G (финиш)"},
    {"LongNumberQuotedShort", "0 " + std::string(100, '1') + "\n0 0",
     "строка 1, столбец 3: найдено: '" + std::string(40, '1') +
         "…'; ожидалось: цифра 0 (свободно), 1 (стена), 2 (старт) или 3 (финиш)"},
    {"ZeroZeroIsNotZero", "0 00\n0 0",
     "строка 1, столбец 3: найдено: '00'; ожидалось: цифра 0 (свободно), 1 (стена), 2 (старт) или "
     "3 (финиш)"},
    {"BlankLineInsideDigits", "01\n\n10",
     "строка 2, столбец 1: найдено: пустая строка внутри лабиринта; ожидалось: строка клеток"},
    {"PercentLayoutWithFood", "%%%%\n%P.%\n%..%\n%%%%",
     "строка 3, столбец 2: найдено: второй финиш; ожидалось: один (первый: строка 2, столбец 3)"},
    {"SizeLineOverAGridOfAnotherSize", "2 3\n#S#\n.E.\n...",
     "строка 4, столбец 1: найдено: строка сверх размера (2 строки); ожидалось: конец лабиринта, "
     "как сказано в строке размера (строка 1)"},
    {"PointLinesOnWalls", "2 2\n0 0\n1 1\n#.\n.#",
     "строка 2, столбец 1: найдено: старт и выход, которые не стоят на свободных клетках ни при "
     "счёте от 0, ни от 1; ожидалось: строка и столбец свободной клетки"},
    {"PointLinesOverTooFewRows", "3 3\n1 0\n3 3\n1 1 3\n\n",
     "строка 5, столбец 1: найдено: 1 строка; ожидалось: 3, как сказано в строке размера (строка "
     "1)"},
    {"PointsOnFreeCellsCountedEitherWay", "3 3\n1 1\n1 2\n000\n000\n000",
     "строка 2, столбец 1: найдено: старт и выход, которые стоят на свободных клетках и при счёте "
     "от 0, и от 1; ожидалось: счёт точек, названный явно: --points-from 0 или --points-from 1"},
    {"TheSizeAndAnExitFittingEitherCount", "2 2 1 1\n0 0\n0 0",
     "строка 1, столбец 5: найдено: выход, который стоит на свободной клетке и при счёте от 0, и "
     "от 1; ожидалось: счёт точек, названный явно: --points-from 0 или --points-from 1"},
    {"FourNumbersOnWalls", "0 0 1 1\n10\n01",
     "строка 1, столбец 1: найдено: старт и выход, которые не стоят на свободных клетках ни при "
     "счёте от 0, ни от 1; ожидалось: строка и столбец свободной клетки"},
    {"TextAfterABracketedArray", "[[0,1],[1,0]] ok",
     "строка 1, столбец 15: найдено: 'o' после списка; ожидалось: конец файла"},
    {"TextOnALineAfterABracketedArray", "[[0,1],\n [1,0]]\n\n#",
     "строка 4, столбец 1: найдено: '#' после списка; ожидалось: конец файла"},
    {"ARepeatedFinishLetterIsLeftToTheUser", "#####\n#S G#\n# # #\n#G E#\n#####",
     "строка 2, столбец 4: найдено: 'G' в 2 клетках, а финиш один; ожидалось: один финиш; если "
     "G — не финиш: --free ' G' или --wall '#G'"},
    {"ARepeatedStartLetterAmongDots", "A.A\n...\n..E",
     "строка 1, столбец 1: найдено: 'A' в 2 клетках, а старт один; ожидалось: один старт; если "
     "A — не старт: --free '.A' или --wall '#A'"},
    {"TwoFinishLettersEachInOneCell", "S.G\n...\n..E",
     "строка 1, столбец 3: найдено: 2 знака финиша: E и G, а финиш один; ожидалось: один финиш, "
     "прочие — свободные клетки: --free '.G' (финиш E) или --free '.E' (финиш G)"},
    {"UnknownCharacterInAPercentGridWithoutAPlayer", "%%%%\n%S@%\n%.G%\n%%%%",
     "строка 2, столбец 3: найдено: '@'; ожидалось: % (стена), пробел или - (свободно), s, S или "
     "A (старт), f, F, E, B, G, X или . (финиш)"},
    {"UnknownCharacterOnABoard", "%%%%\n%P@%\n%.G%\n%%%%",
     "строка 2, столбец 3: найдено: '@'; ожидалось: % (стена), пробел, -, G или o (свободно), P "
     "(старт), . или X (финиш)"},
    {"ABoardWithAPlayerAndNoGoal", "%%%%\n%PG%\n%%%%",
     "строка 3, столбец 4: найдено: стена в правой нижней клетке, куда ставится финиш, если файл "
     "его не называет; ожидалось: свободная клетка или отмеченный финиш"},
    {"PointLinesOnOneCell", "3 4\n3 2\n3 2\n....\n.##.\n....",
     "строка 3, столбец 1: найдено: выход в клетке старта; ожидалось: другая клетка"},
    {"Utf16Broken", std::string("\xFF\xFEs\0.", 5),
     "найдено: испорченный текст UTF-16; ожидалось: текст; сохраните файл в UTF-8"},
};

// Gives the refusals the prefix Faults, so they can be run apart from the layouts that read well.
INSTANTIATE_TEST_SUITE_P(Faults, BadFile, testing::ValuesIn(BadCases),
                         [](const testing::TestParamInfo<TBadCase>& Info) {
                             // The same naming rule as for the import rows: the name must be
                             // unique within this table and fit a test name.
                             return std::string(Info.param.Name);
                         });

// One step past the limit in each direction. The expected texts spell out 2000 and 2001, so a
// change of MaxFileSide must be carried into them by hand.
TEST(MazeFile, SidesPastTheLimitAreRefused) {
    // A row of 2001 free cells, the shortest one that is too wide.
    const std::string Wide(MaxFileSide + 1, '.');
    // Dropping one dot makes room for the start, so the first row stays at 2001 characters. The
    // fault is placed on its first cell past the limit, and the second row, just as wide, is not
    // the one named.
    EXPECT_EQ(ReadMaze("s" + Wide.substr(1) + "\n" + Wide).Error.Describe(),
              "строка 1, столбец 2001: найдено: больше 2000 клеток в строке; ожидалось: не больше "
              "2000");
    std::string Tall;
    // The loop runs from 0 up to and including MaxFileSide, which makes 2001 rows of one cell:
    // narrow enough that the count of rows is the sole limit broken.
    for (int I = 0; I <= MaxFileSide; ++I) {
        Tall += "0\n";
    }
    EXPECT_EQ(ReadMaze(Tall).Error.Describe(),
              "строка 2001, столбец 1: найдено: больше 2000 строк; ожидалось: не больше 2000");
}

// A size line may say as much as any reader holds, and no more.
TEST(MazeFile, SizeLinesUpToTheLimitAreRead) {
    // Builds a grid of free cells alone, so the default start and finish corners, or points named
    // in the file, cannot land on a wall and spoil the check of the size.
    const auto Grid = [](int Rows, int Cols) {
        std::string Out;
        for (int R = 0; R < Rows; ++R) {
            // The cast turns the signed count into the size type that the string's constructor
            // takes, without an implicit change of sign.
            Out += std::string(static_cast<std::size_t>(Cols), '0') + "\n";
        }
        return Out;
    };
    // Local rows with the sides expected back. They take the limit as height, as width, as a lone
    // number that stands for a square, and with point lines below. There the points 0 0 and 1999
    // 1999 fit a count from 0 only, since a count from 1 has no row 0, so the reading is not left
    // open.
    const struct {
        std::string Bytes;
        std::int32_t Rows, Cols;
    } Cases[] = {
        {"2000 3\n" + Grid(2000, 3), 2000, 3},
        {"3 2000\n" + Grid(3, 2000), 3, 2000},
        {"2000\n" + Grid(2000, 2000), 2000, 2000},
        {"2000 2000\n0 0\n1999 1999\n" + Grid(2000, 2000), 2000, 2000},
    };
    for (const auto& Case : Cases) {
        const TReadResult Read = ReadMaze(Case.Bytes);
        // Labels the failure with the size instead of the input, which runs to some four million
        // characters for the largest rows.
        ASSERT_TRUE(Read.Maze) << Case.Rows << "x" << Case.Cols << ": " << Read.Error.Describe();
        EXPECT_EQ(Read.Maze->Rows, Case.Rows);
        EXPECT_EQ(Read.Maze->Cols, Case.Cols);
    }
    EXPECT_EQ(ReadMaze("2001 3\n" + Grid(2001, 3)).Error.Describe(),
              "строка 1, столбец 1: найдено: 2001; ожидалось: размер от 1 до 2000");
}

// Writes a maze, reads it back and asks for an equal one, over 300 rounds that vary the size, the
// points and the way.
TEST(MazeFile, SavedMazesReadBackTheSame) {
    // A fixed seed, so a failing round comes back on the next run. The generator's sequence is set
    // by the C++ standard; the distribution used below may map it differently from one standard
    // library to another.
    std::mt19937 Random(2026);
    for (int I = 0; I < 300; ++I) {
        // Sides run from 1 to 50 and start over: I = 0 gives 1, I = 49 gives 50, I = 50 gives 1
        // again. The 300 rounds thus meet each side six times, the one-cell maze included.
        const std::int32_t N = 1 + I % 50;
        // The round number goes in as an argument, so mazes of the same side need not repeat.
        // Random() % 11 gives 0 to 10, the span that the native grenades line accepts; a wider one
        // would make files the reader refuses.
        TMazeData Maze = RandomMazeData(N, static_cast<std::uint32_t>(I),
                                        static_cast<std::int32_t>(Random() % 11));
        // Now and then a point is left unplaced, as the window allows.
        if (I % 7 == 0) {
            // Sets the start back to its default, unplaced position. Seven and five share no
            // factor, so the rounds cover a start missing alone, a finish missing alone and, at I
            // = 0, 35, 70 and so on, both missing.
            Maze.Start = {};
        }
        if (I % 5 == 0) {
            Maze.Finish = {};
        }
        // And now and then a student's way of any cells, in any order.
        std::uniform_int_distribution<std::int32_t> Pick(0, N - 1);
        // Each third round gets a way; the others start at 0 and skip the loop. The length is
        // capped by N * N because the reader refuses a way longer than the maze has cells. For I =
        // 51, N is 2, min(9, 4) is 4, and 1 + 51 % 4 gives 4 cells, just the maximum. For N = 1
        // the remainder is 0 and the way has one cell.
        for (int K = I % 3 == 0 ? 1 + I % std::min(9, N * N) : 0; K > 0; --K) {
            // Cells are counted from 0 here, and the writer counts them from one. A cell may come
            // twice and neighbours need not touch: the round trip must keep the way as given, not
            // judge it.
            Maze.Way.push_back({Pick(Random), Pick(Random)});
        }
        const TReadResult Read = ReadMaze(WriteMaze(Maze));
        // Ends the test at the first round that fails, with the written file beside the error, so
        // the case can be replayed by hand.
        ASSERT_TRUE(Read.Maze) << Read.Error.Describe() << "\n" << WriteMaze(Maze);
        EXPECT_EQ(*Read.Maze, Maze) << WriteMaze(Maze);
        // A file that the writer makes must be known by its header, not pass as one of the
        // imported grids.
        EXPECT_EQ(Read.Format, TMazeFormat::Native);
    }
}

// What the writer lets through is exactly what the reader opens, at the edges of the format's
// ranges: a file NativeRangeFault passes reads back, one it stops would be refused.
TEST(MazeFile, TheWritersRangesAreTheReaders) {
    // The maze's sides and grenades, and whether the native format can hold them. Grenades are
    // optional because a maze from an imported grid has none, which must still be writable.
    struct TRangeCase {
        std::int32_t Rows, Cols;
        std::optional<std::int32_t> Grenades;
        bool Writable;
    };
    // The rows stand on both sides of each edge: grenades at the maximum, one past it and below
    // zero; sides at the maximum and one past it. The 2 by 3 row fails for another reason: the
    // format has one "size N" for both sides, so it can hold squares alone.
    const TRangeCase Cases[] = {
        {1, 1, 0, true},
        {2, 2, std::nullopt, true},
        {2, 2, MaxFileGrenades, true},
        {2, 2, MaxFileGrenades + 1, false},
        {2, 2, -1, false},
        {2, 3, 0, false},
        {MaxFileSide, MaxFileSide, MaxFileGrenades, true},
        {MaxFileSide + 1, MaxFileSide + 1, 0, false},
    };
    for (const TRangeCase& Case : Cases) {
        TMazeData Maze;
        Maze.Rows = Case.Rows;
        Maze.Cols = Case.Cols;
        // The cells are filled to the stated sides even where the size is out of range, so the
        // writer gets a full grid of free cells and the range is all that can be at fault.
        Maze.Cells.assign(At(Case.Rows), std::vector<std::int32_t>(At(Case.Cols), 0));
        Maze.Grenades = Case.Grenades;
        // The label prints absent grenades as 0; the rows can still be told apart by their sides.
        const std::string Where = std::to_string(Case.Rows) + "x" + std::to_string(Case.Cols) +
                                  ", grenades " + std::to_string(Case.Grenades.value_or(0));
        // An empty text means no fault. The language matters to the wording alone, and the wording
        // is not compared here.
        EXPECT_EQ(NativeRangeFault(Maze, TLanguage::English).empty(), Case.Writable) << Where;
        // The writer is called for the mazes out of range too, so its output goes to the reader,
        // which has to refuse it by itself. The two checks against one flag keep the ranges of
        // both sides equal: if one is moved without the other, a row here fails.
        EXPECT_EQ(ReadMaze(WriteMaze(Maze)).Maze.has_value(), Case.Writable) << Where;
    }
}

// Fixes the exact bytes of a native file, while the round trips above would also pass if the
// writer and the reader changed together.
TEST(MazeFile, TheWayIsWrittenAfterTheRowsCountedFromOne) {
    // Starts from an imported grid, which names no grenades; the file written below must then say
    // "grenades 0".
    TMazeData Maze = *ReadMaze("s.\n#f").Maze;
    // Counted from 0, row then column: {0, 1} is the free cell right of the start and has to come
    // out as "1 2".
    Maze.Way = {{0, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(WriteMaze(Maze),
              "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns.\n#f\nway 3\n1 1\n1 2\n2 2\n");
}

// A row for files read with the user's own meanings of characters. Success and refusal share a
// table, since the same mapping may lead to either.
struct TMappedCase {
    const char* Name;
    std::string Bytes;
    // Filled by position: the walls, the free cells, the start and the finish, then whether the
    // digits 0 and 1 swap, then, where given, the number that points are counted from. An empty
    // string leaves that meaning unsaid.
    TCharMapping Mapping;
    // Checked when a maze was read; in the rows that expect an error it is not compared.
    TMazeFormat Format;
    const char* Expected; // Picture(), or the error's Describe()
};

void PrintTo(const TMappedCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// The third suite, kept apart from the import rows because its parameter carries a mapping too.
class MappedFile : public testing::TestWithParam<TMappedCase> {};

TEST_P(MappedFile, ReadsWhatTheUserSaid) {
    const TMappedCase& Case = GetParam();
    const TReadResult Read = ReadMaze(Case.Bytes, Case.Mapping);
    // Folds both outcomes into one string. If a file is read where an error was due, or the other
    // way round, the failure then shows the picture or the message that came instead of a bare
    // mismatch.
    const std::string Got = Read.Maze ? Picture(*Read.Maze) : Read.Error.Describe();
    EXPECT_EQ("\n" + Got, "\n" + std::string(Case.Expected));
    // A refusal has no layout worth comparing, so the format is checked for mazes alone.
    if (Read.Maze) {
        EXPECT_EQ(Read.Format, Case.Format);
    }
}

// Shows how given meanings mix with the usual ones. With walls "@*" the dots of ".@*" stay free,
// giving "s##". With S given as the finish, S is no longer a start and E, no longer a finish, is
// refused. Points "1 1" and "1 2" counted from 1 are the first two cells of the top row; counted
// from 0 they are the middle and right cells of the second row. A native file ignores the mapping
// altogether.
const TMappedCase MappedCases[] = {
    {"WallsAndFree",
     "@-@\n-S-\n@-E",
     {"@", "-", "", "", false},
     TMazeFormat::MappedGrid,
     "3x3\n#.#\n.s.\n#.f"},
    {"SeveralCharactersOneMeaning",
     ".@*\n*..",
     {"@*", "", "", "", false},
     TMazeFormat::MappedGrid,
     "2x3\ns##\n#.f"},
    {"UnicodeWallsAndColumnsAfterThem",
     "\xE2\x96\x88 \xE2\x96\x88\nS x",
     {"\xE2\x96\x88", "", "", "", false},
     TMazeFormat::MappedGrid,
     "строка 2, столбец 3: найдено: 'x'; ожидалось: █ (стена), пробел (свободно), A, S или s "
     "(старт), B, E, F, G или f (финиш)"},
    {"StartAndFinishLetters",
     "#o#\n.x.",
     {"", "", "o", "x", false},
     TMazeFormat::MappedGrid,
     "2x3\n#s#\n.f."},
    {"AGivenLetterTakesOverTheLayoutsOwn",
     "#S#\n.E.",
     {"", "", "", "S", false},
     TMazeFormat::MappedGrid,
     "строка 2, столбец 2: найдено: 'E'; ожидалось: # (стена), . (свободно), A или s (старт), S "
     "(финиш)"},
    {"InvertedDigits", "1 0\n1 1", {"", "", "", "", true}, TMazeFormat::DigitMatrix, "2x2\ns#\n.f"},
    {"InvertedBrackets",
     "[[1,1],[0,1]]",
     {"", "", "", "", true},
     TMazeFormat::BracketedArray,
     "2x2\ns.\n#f"},
    {"AFinishDigitGiven",
     "0 1 5\n0 0 0",
     {"", "", "", "5", false},
     TMazeFormat::MappedGrid,
     "2x3\ns#f\n..."},
    {"ARepeatedLetterSaidToBeFree",
     "#####\n#S G#\n# # #\n#G E#\n#####",
     {"", " G", "", "", false},
     TMazeFormat::MappedGrid,
     "5x5\n#####\n#s..#\n#.#.#\n#..f#\n#####"},
    {"OfTwoFinishLettersOneSaidToBeFree",
     "S.G\n...\n..E",
     {"", ".G", "", "", false},
     TMazeFormat::MappedGrid,
     "3x3\ns..\n...\n..f"},
    {"ALetterTheUserNamesIsTakenAtTheirWord",
     "A.A\n...\n..E",
     {"", "", "A", "", false},
     TMazeFormat::MappedGrid,
     "строка 1, столбец 3: найдено: второй старт; ожидалось: один (первый: строка 1, столбец 1)"},
    {"PointsCountedFromOneAsTold",
     "3 3\n1 1\n1 2\n000\n000\n000",
     {"", "", "", "", false, 1},
     TMazeFormat::DigitMatrix,
     "3x3\nsf.\n...\n..."},
    {"PointsCountedFromZeroAsTold",
     "3 3\n1 1\n1 2\n000\n000\n000",
     {"", "", "", "", false, 0},
     TMazeFormat::DigitMatrix,
     "3x3\n...\n.sf\n..."},
    {"PointsToldFromOneOffTheMaze",
     "3 3\n0 0\n1 2\n000\n000\n000",
     {"", "", "", "", false, 1},
     TMazeFormat::DigitMatrix,
     "строка 2, столбец 1: найдено: старт и выход, которые не стоят на свободных клетках при счёте "
     "от 1; ожидалось: строка и столбец свободной клетки"},
    {"TheNativeFormatKeepsItsOwn",
     "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 0\n.",
     {"", ".", "", "", true},
     TMazeFormat::Native,
     "1x1\n."},
};

// The prefix Mapping keeps these names apart from the other two suites.
INSTANTIATE_TEST_SUITE_P(Mapping, MappedFile, testing::ValuesIn(MappedCases),
                         [](const testing::TestParamInfo<TMappedCase>& Info) {
                             return std::string(Info.param.Name);
                         });

// A character may repeat within one meaning, never across two; the first clash is the one said.
TEST(MazeFile, OneCharacterHasOneMeaning) {
    // The labels that the message quotes for wall, free, start and finish, in that order. They are
    // passed in, so the texts expected below contain these letters and no others.
    const TMappingNames Names = {"W", "F", "S", "E"};
    // An empty text means no clash. In the row "ab", "c", "b", "a" there are two: b is both wall
    // and start, a is both wall and finish. The one said is b, although a stands first among the
    // walls, so the order of the meanings counts before the order of the characters.
    const struct {
        TCharMapping Mapping;
        std::string Said;
    } Cases[] = {
        {{}, ""},
        {{"##", ".", "s", "f"}, ""},
        {{"жы", "", "", ""}, ""},
        {{"*o", "o", "", ""}, "знак «o» указан и в «W», и в «F»: у знака одно значение"},
        {{"", "", "ж", "ёж"}, "знак «ж» указан и в «S», и в «E»: у знака одно значение"},
        {{"ab", "c", "b", "a"}, "знак «b» указан и в «W», и в «S»: у знака одно значение"},
        {{"x", "", "", "\xD0"}, ""}, // a cut character names nothing
    };
    for (const auto& [Mapping, Said] : Cases) {
        // The rows have no names, so the four strings of the mapping are attached to a failure
        // instead.
        SCOPED_TRACE(Mapping.Wall + "|" + Mapping.Free + "|" + Mapping.Start + "|" +
                     Mapping.Finish);
        EXPECT_EQ(MappingClash(Mapping, Names), Said);
    }
}

// The flag is wider than its name: it is also set for a finish letter in several cells and for
// points that fit either count, because there too a word from the user settles the reading. It
// stays unset where no mapping would help.
TEST(MazeFile, AnUnknownCharacterSaysAMappingMayHelp) {
    EXPECT_TRUE(ReadMaze("s.@\n..f").Error.UnknownCharacter);
    EXPECT_TRUE(ReadMaze("0 1\n7 0").Error.UnknownCharacter);
    // G stands in two cells and E in one, all of them finish letters, so nothing is unknown here;
    // saying what G means would still settle the file.
    EXPECT_TRUE(ReadMaze("#G#\nSGE").Error.UnknownCharacter);
    EXPECT_TRUE(ReadMaze("3 3\n1 1\n1 2\n000\n000\n000").Error.UnknownCharacter);
    // The counterpart of the line above: these points fit under neither count, so choosing a count
    // cannot help and the flag must stay unset.
    EXPECT_FALSE(ReadMaze("2 2\n0 0\n1 1\n#.\n.#").Error.UnknownCharacter);
    EXPECT_FALSE(ReadMaze("s.#\n..").Error.UnknownCharacter);
    // The native format keeps its own characters whatever the mapping says, so its faults must not
    // send the user to one.
    EXPECT_FALSE(ReadMaze("PROKHODCHIK-MAZE 1\nsize x").Error.UnknownCharacter);
}

// Where the file leaves its reading open, the refusal carries the choices that settle it, and
// each of them does read the file.
TEST(MazeFile, OpenReadingsCarryTheChoicesThatSettleThem) {
    // The expected choices, in the order the error must list them. A choice names the layout's
    // usual character next to the disputed letter: " G" means that spaces and G are free, "#G"
    // that # and G are walls. For the point lines the choices differ in the last field alone,
    // counting from 0 or from 1. The last row has a plain unknown character, for which no choice
    // is offered.
    const struct {
        const char* Bytes;
        std::vector<TCharMapping> Settles;
    } Cases[] = {
        {"#####\n#S G#\n# # #\n#G E#\n#####",
         {{"", " G", "", "", false}, {"#G", "", "", "", false}}},
        {"S.G\n...\n..E", {{"", ".G", "", "", false}, {"", ".E", "", "", false}}},
        {"3 3\n1 1\n1 2\n000\n000\n000", {{"", "", "", "", false, 0}, {"", "", "", "", false, 1}}},
        {"s.#\n.x.\n..f", {}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Bytes);
        const TReadResult Read = ReadMaze(Case.Bytes);
        ASSERT_FALSE(Read.Maze);
        // Compares whole lists, so an extra choice, a missing one or another order fails.
        EXPECT_EQ(Read.Error.Settles, Case.Settles);
        // Feeds each choice back with the same bytes, which proves that the advice works and is
        // not just worded well. For the row with no choices the loop does nothing.
        for (const TCharMapping& Settle : Read.Error.Settles) {
            const TReadResult Settled = ReadMaze(Case.Bytes, Settle);
            EXPECT_TRUE(Settled.Maze) << Settled.Error.Describe();
        }
    }
}

// The limits fire at the line that breaks them: whatever follows is never looked at, so a byte
// that is not text after it cannot be what the error names.
TEST(MazeFile, LimitsFireBeforeTheRestIsRead) {
    // The byte 0xFF cannot occur in UTF-8. It sits at the end of the input, so an error that names
    // it would show that the reader went past the limit. At the start of a file the same byte
    // could be taken for a UTF-16 mark.
    const std::string NotText = "\n\xFF\xFF";
    std::string Rows;
    for (int I = 0; I < MaxFileSide - 1; ++I) {
        Rows += "#\n";
    }
    // Far wider than the limit, so the input runs on long after the point where the reader must
    // stop.
    const std::string Million(1000000, '#');
    struct TCase {
        const char* Name;
        std::string Bytes;
        const char* Error;
    } Cases[] = {
        {"AMillionWallsAfterNarrowRows", Rows + Million + NotText,
         "строка 2000, столбец 2001: найдено: больше 2000 клеток в строке; ожидалось: не больше "
         "2000"},
        {"AMillionDotsWhereSpacesWouldWiden", Rows + std::string(1000000, ' ') + "#" + NotText,
         "строка 2000, столбец 2001: найдено: больше 2000 клеток в строке; ожидалось: не больше "
         "2000"},
        {"ALongRowOfDigits", "0\n" + std::string(1000000, '0') + NotText,
         "строка 2, столбец 2: найдено: строка длиннее 1 клетки; ожидалось: 1, как в первой строке "
         "(строка 1)"},
        {"AMillionRows", Rows + "#\n#\n" + std::string(1000000, '\n') + "#" + NotText,
         "строка 2001, столбец 1: найдено: больше 2000 строк; ожидалось: не больше 2000"},
        {"AMillionEmptyLinesInsideASpaceGrid", "# #\n" + std::string(1000000, '\n') + "#" + NotText,
         "строка 2001, столбец 1: найдено: больше 2000 строк; ожидалось: не больше 2000"},
    };
    // The check does not stop at a failure, so one run shows each limit that no longer fires in
    // time, by name.
    for (const TCase& Case : Cases) {
        EXPECT_EQ(ReadMaze(Case.Bytes).Error.Describe(), Case.Error) << Case.Name;
    }
    // 64 MiB of line breaks hold no maze, and cost no more than their count.
    EXPECT_EQ(ReadMaze(std::string(MaxFileBytes, '\n')).Error.Describe(),
              "найдено: пустой файл; ожидалось: лабиринт");
}

// The maze stays in the upper left corner and the shorter side is filled with walls, so the points
// keep their positions. Two rows of four get two rows below; three rows of two get one column on
// the right.
TEST(MazeFile, RectanglesSquareWithWallsBelowAndRight) {
    const TReadResult Read = ReadMaze("s..#\n.#.f");
    ASSERT_TRUE(Read.Maze);
    EXPECT_EQ(Picture(ToSquare(*Read.Maze)), "4x4\ns..#\n.#.f\n####\n####");
    const TReadResult Tall = ReadMaze("s.\n.#\nf.");
    ASSERT_TRUE(Tall.Maze);
    EXPECT_EQ(Picture(ToSquare(*Tall.Maze)), "3x3\ns.#\n.##\nf.#");
}

// A scratch folder of the test's own, removed with what it holds.
struct TScratch {
    // The process number keeps test programs that run at the same time out of each other's files.
    // Within one process the path is the same for each object, so a test should hold one at a
    // time. The initializer runs before the constructor's body, which needs the path.
    std::filesystem::path Dir = std::filesystem::temp_directory_path() /
                                ("prokh_mazefile_test_" + std::to_string(::getpid()));
    // Does not fail if the folder is already there, for instance left by an ended process with the
    // same number.
    TScratch() { std::filesystem::create_directories(Dir); }
    // Opens the "closed" folder first: one test takes all permissions from it, and an ordinary
    // user could then not list it to delete what it holds. Files without permissions need no such
    // care, because deleting depends on the folder they are in.
    ~TScratch() {
        // The overloads that take an error code do not throw for a file system error, which
        // matters in a destructor. In the tests that make no "closed" folder the first call simply
        // reports an error that is dropped.
        std::error_code Ignored;
        std::filesystem::permissions(Dir / "closed", std::filesystem::perms::owner_all, Ignored);
        std::filesystem::remove_all(Dir, Ignored);
    }
    // Creates the file or replaces its content, and returns the full path for the reader under
    // test. The name may contain a folder, which must exist already.
    std::filesystem::path Write(const std::string& Name, std::string_view Bytes) const {
        const auto Path = Dir / Name;
        // Binary mode writes the bytes as given. The stream is a temporary, destroyed at the end
        // of this statement, so the file is flushed and closed before the path is returned.
        std::ofstream(Path, std::ios::binary) << Bytes;
        return Path;
    }
};

// ReadMazeFile's error text, read as an unprivileged user when the test runs as root (who may
// read anything), in a child process that cannot hang the test.
std::string ReadAsUser(const std::filesystem::path& Path) {
    // An ordinary user is already subject to the permissions being tested, so the call is made
    // directly, with no child process.
    if (::geteuid() != 0) {
        return ReadMazeFile(Path).Error.Describe();
    }
    // Carries the text from the child to the parent: index 0 is the reading end, index 1 the
    // writing end.
    int Pipe[2];
    if (::pipe(Pipe) != 0) {
        // Returns a text that matches no expected error, so the test fails and shows this instead
        // of passing by accident.
        return "pipe failed";
    }
    // The child gives up root for itself alone, and the test program keeps its rights for cleaning
    // up. An alarm ends the child after ten seconds if reading hangs, and it leaves by _exit, so
    // it does not run the exit handlers or the remaining tests of the copied program.
    const pid_t Child = ::fork();
    if (Child == 0) {
        ::close(Pipe[0]);
        ::alarm(10);
        // The group has to change first: once the user is no longer root, the process may not
        // change its group. If either step fails the child leaves without writing, and the parent
        // gets an empty text.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(1);
        }
        // Made after the rights are dropped, so the system checks this reading as it would for an
        // ordinary user.
        const std::string Text = ReadMazeFile(Path).Error.Describe();
        const ssize_t Wrote = ::write(Pipe[1], Text.data(), Text.size());
        ::_exit(Wrote == static_cast<ssize_t>(Text.size()) ? 0 : 1);
    }
    ::close(Pipe[1]);
    std::string Text;
    char Buffer[256];
    // Reads until the pipe reports its end, which comes only when no process holds the writing end
    // any more. That is why the parent closes its own copy first; with it open this loop would
    // wait forever. A Cyrillic letter split between two blocks is whole again once they are
    // appended.
    for (ssize_t Got; (Got = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;) {
        Text.append(Buffer, static_cast<std::size_t>(Got));
    }
    ::close(Pipe[0]);
    // Waiting removes the finished child from the process table. The result is judged by the text
    // received.
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    return Text;
}

// Each path fails in a way of its own, and the expected error is the bare reason without a line or
// column, since no text was read.
TEST(MazeFile, PathFaultsGiveTheSystemsReason) {
    const TScratch Scratch;
    const auto File = Scratch.Write("maze.txt", "s#\n#f\n");
    const auto Closed = Scratch.Dir / "closed";
    // The order matters: the file inside is written while the folder is open, and the permissions
    // go afterwards. The other way round an ordinary user could not create it.
    std::filesystem::create_directories(Closed);
    Scratch.Write("closed/inside.txt", "s.\n.f\n");
    std::filesystem::permissions(Closed, std::filesystem::perms::none);
    const auto Unreadable = Scratch.Write("unreadable.txt", "s.\n.f\n");
    // Takes the rights from the file itself, in a folder that can be searched, so opening fails
    // rather than finding the path.
    std::filesystem::permissions(Unreadable, std::filesystem::perms::none);
    // A link may be made before its target exists, so two links can point at each other. The
    // targets are relative and are looked up in the folder that holds the links.
    std::filesystem::create_symlink("loop_b", Scratch.Dir / "loop_a");
    std::filesystem::create_symlink("loop_a", Scratch.Dir / "loop_b");
    // The 300 letters go past the 255 bytes that common Linux file systems allow for one name. The
    // path inside maze.txt treats an ordinary file as a folder, which the system reports
    // differently from a missing file.
    struct TCase {
        const char* Name;
        std::filesystem::path Path;
        const char* Error;
    } Cases[] = {
        {"Missing", Scratch.Dir / "missing.maze", "нет такого файла"},
        {"Folder", Scratch.Dir, "это папка"},
        {"InAFolderNotToBeSearched", Closed / "inside.txt", "нет доступа"},
        {"Unreadable", Unreadable, "нет доступа"},
        {"NameTooLong", Scratch.Dir / std::string(300, 'x'), "слишком длинное имя"},
        {"LinkLoop", Scratch.Dir / "loop_a", "петля ссылок"},
        {"AFileTakenForAFolder", File / "inside.txt", "часть пути — не папка"},
        {"Device", "/dev/null", "это устройство, а не файл"},
    };
    for (const TCase& Case : Cases) {
        // Goes through the helper because root passes permission checks, and the two rows about
        // access would then not be refused.
        EXPECT_EQ(ReadAsUser(Case.Path), Case.Error) << Case.Name;
    }
}

TEST(MazeFile, FilesOfUnknownSizeAreReadByReading) {
    // /proc reports a size of 0 yet has bytes: they are read, and what they hold refused.
    const TReadResult Proc = ReadMazeFile("/proc/self/status");
    // A fault with a line number can only come from text that was looked at. Had the reported size
    // of 0 been believed, the error would be that of an empty file, which names no line.
    EXPECT_EQ(Proc.Error.Line, 1) << Proc.Error.Describe();

    const TScratch Scratch;
    const auto Fifo = Scratch.Dir / "fifo";
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    // A thread is needed because opening a named pipe for writing waits for a reader, and opening
    // it for reading waits for a writer; in one thread the first of the two would block for good.
    // The stream is a temporary, so the pipe is closed once the rows are written and the reader
    // sees the end.
    std::thread Writer([&] { std::ofstream(Fifo, std::ios::binary) << "s.#\n#.f\n"; });
    const TReadResult Read = ReadMazeFile(Fifo);
    // Joined before the assertion, which may leave the test: destroying a thread that was not
    // joined ends the whole program.
    Writer.join();
    ASSERT_TRUE(Read.Maze) << Read.Error.Describe();
    EXPECT_EQ(Picture(*Read.Maze), "2x3\ns.#\n#.f");
}

TEST(MazeFile, DescriptorsAreReadToTheirEndUpToTheCap) {
    int Pipe[2];
    ASSERT_EQ(::pipe(Pipe), 0);
    // Writes from a thread and then closes its end; without that close the reader would go on
    // waiting for more bytes.
    std::thread Writer([&] {
        const std::string Bytes = "0 1\n1 0\n";
        // Two lines of three characters and a line break make 8 bytes, and they must go out in one
        // write.
        EXPECT_EQ(::write(Pipe[1], Bytes.data(), Bytes.size()), 8);
        ::close(Pipe[1]);
    });
    const TReadResult Read = ReadMazeDescriptor(Pipe[0]);
    // The writer is done with the descriptors after this, so the same array can take a new pipe
    // further down.
    Writer.join();
    ::close(Pipe[0]);
    ASSERT_TRUE(Read.Maze) << Read.Error.Describe();
    EXPECT_EQ(Picture(*Read.Maze), "2x2\ns#\n#f");

    // A pipe says nothing of its size: one byte past the cap is refused while reading. The
    // writer then finds the pipe closed, which must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    ASSERT_EQ(::pipe(Pipe), 0);
    std::thread Flood([&] {
        // One mebibyte of walls without a line break; the text is of no matter, as the size has to
        // stop the reader first.
        const std::string Chunk(1U << 20, '#');
        std::size_t Sent = 0;
        // The comparison includes equality on purpose: 64 full chunks are exactly the cap of
        // 67108864 bytes, which is still allowed, and the next chunk goes past it.
        while (Sent <= MaxFileBytes) {
            const ssize_t Wrote = ::write(Pipe[1], Chunk.data(), Chunk.size());
            if (Wrote <= 0) {
                break; // the reader stopped reading
            }
            // Adds what was really written, because a write to a pipe may take fewer bytes than it
            // was given.
            Sent += static_cast<std::size_t>(Wrote);
        }
        ::close(Pipe[1]);
    });
    const TReadResult Flooded = ReadMazeDescriptor(Pipe[0]);
    ::close(Pipe[0]);
    // Joined after the reading end is closed. The writer may be blocked on a full pipe that nobody
    // reads any more, and the close is what wakes it; joining first could wait forever.
    Flood.join();
    // The message says "more than" the cap, since the full length of a pipe is not known when the
    // reading stops. For a regular file the exact size is named instead.
    EXPECT_EQ(Flooded.Error.Describe(),
              "найдено: больше 67108864 байт; ожидалось: не больше 67108864 байт (64 МиБ)");
}

// Reads a small file, then checks both sides of the cap on regular files, whose size is known
// before reading.
TEST(MazeFile, ReadsFilesAndRefusesOversizedOnesUnread) {
    const TScratch Scratch;
    const TReadResult Read = ReadMazeFile(Scratch.Write("small.txt", "s#\n#f\n"));
    ASSERT_TRUE(Read.Maze) << Read.Error.Describe();
    EXPECT_EQ(Picture(*Read.Maze), "2x2\ns#\n#f");

    // Sparse files: nothing is written. One at exactly the cap is read (and is not text); one
    // byte more is refused unread.
    const auto AtCap = Scratch.Write("at_cap.txt", "");
    // Growing a file this way fills it with zero bytes, without 64 MiB being written by the test.
    std::filesystem::resize_file(AtCap, MaxFileBytes);
    // The complaint about the first byte shows that a file of exactly the cap is opened and read,
    // not turned away for its size.
    EXPECT_EQ(ReadMazeFile(AtCap).Error.Describe(),
              "строка 1, столбец 1: найдено: байт 0x00; ожидалось: текст (UTF-8)");
    const auto Big = Scratch.Write("big.txt", "");
    std::filesystem::resize_file(Big, MaxFileBytes + 1);
    EXPECT_EQ(ReadMazeFile(Big).Error.Describe(),
              "найдено: файл в 67108865 байт; ожидалось: не больше 67108864 байт (64 МиБ)");
}

// A file saved whole: what was there stays until the new bytes are all written, a link is written
// through, and a fault is the system's number with nothing left behind.
TEST(MazeFile, FilesAreSavedWholeOrNotAtAll) {
    const TScratch Scratch;
    // Reads a file back byte for byte. The empty braces stand for a default iterator, which marks
    // the end of the stream.
    const auto Read = [](const std::filesystem::path& Path) {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    };
    const auto Old = Scratch.Write("old.maze", "old");
    // Sets the mode by hand to reading and writing for the owner alone, so that the check at the
    // end does not depend on the rights new files get by default.
    std::filesystem::permissions(Old, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::owner_write);
    // The link names its target relative to its own folder, so it leads to the file made above.
    std::filesystem::create_symlink("old.maze", Scratch.Dir / "link.maze");
    std::filesystem::create_directories(Scratch.Dir / "folder");
    // The expected result is the system's error number, with 0 for success. The last two rows must
    // fail without leaving anything in the folder, which the list of names at the end checks.
    struct TCase {
        const char* Name;
        std::filesystem::path Path;
        int Errno;
    } Cases[] = {
        {"New", Scratch.Dir / "new.maze", 0},
        {"Replaced", Old, 0},
        {"ThroughALink", Scratch.Dir / "link.maze", 0},
        {"IntoAMissingFolder", Scratch.Dir / "none" / "x.maze", ENOENT},
        {"OntoAFolder", Scratch.Dir / "folder", EISDIR},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(SaveWholeFile(Case.Path.string(), "bytes"), Case.Errno) << Case.Name;
        // After a fault there is no saved file at the path to read back, so the content is
        // compared for the successes alone.
        if (Case.Errno == 0) {
            EXPECT_EQ(Read(Case.Path), "bytes") << Case.Name;
        }
    }
    // A pipe (as a device) is written into, never renamed over: its reader gets the bytes. Opened
    // for reading first without waiting, so that the write finds a reader and nothing blocks.
    const auto Fifo = Scratch.Dir / "fifo";
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer, and the writer is the call below in
    // the same thread.
    const int Reader = ::open(Fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(Reader, 0);
    // The five bytes fit into the pipe's buffer, so the save returns before anything has been
    // read.
    EXPECT_EQ(SaveWholeFile(Fifo.string(), "bytes"), 0);
    // Filled with zeros, so after five bytes are read the rest ends the text and it can be turned
    // into a string below.
    char Got[16] = {};
    EXPECT_EQ(::read(Reader, Got, sizeof Got), 5);
    ::close(Reader);
    EXPECT_EQ(std::string(Got), "bytes");
    // Still a pipe after the save; a rename over it would have left an ordinary file with the same
    // five bytes.
    EXPECT_TRUE(std::filesystem::is_fifo(Fifo));
    EXPECT_TRUE(std::filesystem::is_symlink(Scratch.Dir / "link.maze"));
    // The replaced file keeps its mode; no temporary file stays beside the others.
    EXPECT_EQ(std::filesystem::status(Old).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Lists the top level of the folder alone. A temporary file left by any of the saves, or a
    // folder "none" made for the failed one, would show up as an extra name.
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Scratch.Dir)) {
        Names.push_back(Entry.path().filename().string());
    }
    // The order in which a folder is listed is not specified, so the names are sorted before they
    // are compared. A case that saves under a new name must be added to the expected list in its
    // sorted place.
    std::sort(Names.begin(), Names.end());
    EXPECT_EQ(Names,
              (std::vector<std::string>{"fifo", "folder", "link.maze", "new.maze", "old.maze"}));
}

} // namespace
