// Tests of the maze files: every layout read by content, errors that name the place, round trips.
#include "MazeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

// The maze as rows of # . s f, joined by '\n'; "R x C" first.
std::string Picture(const TMazeData& Maze) {
    std::string Out = std::to_string(Maze.Rows) + "x" + std::to_string(Maze.Cols);
    for (std::int32_t R = 0; R < Maze.Rows; ++R) {
        Out += '\n';
        for (std::int32_t C = 0; C < Maze.Cols; ++C) {
            const TCellPos P{R, C};
            Out += P == Maze.Start                 ? 's'
                   : P == Maze.Finish              ? 'f'
                   : Maze.Cells[At(R)][At(C)] == 1 ? '#'
                                                   : '.';
        }
    }
    return Out;
}

struct TImportCase {
    const char* Name;
    std::string Bytes;
    TMazeFormat Format;
    const char* Expected; // Picture()
    int Grenades;         // -1: the file names none
};

void PrintTo(const TImportCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ImportCase : public testing::TestWithParam<TImportCase> {};

TEST_P(ImportCase, ReadsTheMaze) {
    const TImportCase& Case = GetParam();
    const TReadResult Read = ReadMaze(Case.Bytes);
    ASSERT_TRUE(Read.Maze) << Read.Error.Describe();
    EXPECT_EQ(Read.Format, Case.Format);
    EXPECT_EQ("\n" + Picture(*Read.Maze), "\n" + std::string(Case.Expected));
    EXPECT_EQ(Read.Maze->Grenades.value_or(-1), Case.Grenades);
}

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
             std::string Rows;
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
};

INSTANTIATE_TEST_SUITE_P(Layouts, ImportCase, testing::ValuesIn(ImportCases),
                         [](const testing::TestParamInfo<TImportCase>& Info) {
                             return std::string(Info.param.Name);
                         });

struct TBadCase {
    const char* Name;
    std::string Bytes;
    const char* Error; // Describe()
};

void PrintTo(const TBadCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class BadFile : public testing::TestWithParam<TBadCase> {};

TEST_P(BadFile, SaysWhereAndWhat) {
    const TReadResult Read = ReadMaze(GetParam().Bytes);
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
     "строка 1, столбец 1: найдено: 'PROKHODCHIK-MAZE 2'; ожидалось: 'PROKHODCHIK-MAZE 1' (файл "
     "записан более новой версией программы)"},
    {"NativeBadSize", "PROKHODCHIK-MAZE 1\nsize 0\ngrenades 0\n",
     "строка 2, столбец 6: найдено: 0; ожидалось: 'size N', где N от 1 до 2000"},
    {"NativeGrenadesOutOfRange", "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 11\n.",
     "строка 3, столбец 10: найдено: 11; ожидалось: 'grenades N', где N от 0 до 10"},
    {"NativeTooFewRows", "PROKHODCHIK-MAZE 1\nsize 3\ngrenades 0\n...\n...",
     "строка 6, столбец 1: найдено: 2 строки; ожидалось: 3, как сказано в 'size 3'"},
    {"NativeTooManyRows", "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 0\n.\n.",
     "строка 5, столбец 1: найдено: строка сверх размера (1); ожидалось: конец файла или 'way K'"},
    {"NativeLettersOfImportsAreNotNative", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\nS.\n.f",
     "строка 4, столбец 1: найдено: 'S'; ожидалось: # (стена), . (свободно), s (старт) или f "
     "(финиш)"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BadFile, testing::ValuesIn(BadCases),
                         [](const testing::TestParamInfo<TBadCase>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST(MazeFile, SidesPastTheLimitAreRefused) {
    const std::string Wide(MaxFileSide + 1, '.');
    EXPECT_EQ(ReadMaze("s" + Wide.substr(1) + "\n" + Wide).Error.Describe(),
              "строка 1, столбец 2001: найдено: больше 2000 клеток в строке; ожидалось: не больше "
              "2000");
    std::string Tall;
    for (int I = 0; I <= MaxFileSide; ++I) {
        Tall += "0\n";
    }
    EXPECT_EQ(ReadMaze(Tall).Error.Describe(),
              "строка 2001, столбец 1: найдено: больше 2000 строк; ожидалось: не больше 2000");
}

TEST(MazeFile, SavedMazesReadBackTheSame) {
    std::mt19937 Random(2026);
    for (int I = 0; I < 300; ++I) {
        const std::int32_t N = 1 + I % 50;
        TMazeData Maze;
        Maze.Rows = N;
        Maze.Cols = N;
        Maze.Cells.assign(At(N), std::vector<std::int32_t>(At(N)));
        for (auto& Row : Maze.Cells) {
            for (auto& Cell : Row) {
                Cell = static_cast<std::int32_t>(Random() % 2);
            }
        }
        std::uniform_int_distribution<std::int32_t> Pick(0, N - 1);
        // Now and then a point is left unplaced, as the window allows.
        if (I % 7 != 0) {
            Maze.Start = {Pick(Random), Pick(Random)};
            Maze.Cells[At(Maze.Start.Row)][At(Maze.Start.Col)] = 0;
        }
        const TCellPos F{Pick(Random), Pick(Random)};
        if (I % 5 != 0 && !(F == Maze.Start)) {
            Maze.Finish = F;
            Maze.Cells[At(F.Row)][At(F.Col)] = 0;
        }
        Maze.Grenades = static_cast<std::int32_t>(Random() % 11);
        const TReadResult Read = ReadMaze(WriteMaze(Maze));
        ASSERT_TRUE(Read.Maze) << Read.Error.Describe() << "\n" << WriteMaze(Maze);
        EXPECT_EQ(*Read.Maze, Maze) << WriteMaze(Maze);
        EXPECT_EQ(Read.Format, TMazeFormat::Native);
    }
}

TEST(MazeFile, RectanglesSquareWithWallsBelowAndRight) {
    const TReadResult Read = ReadMaze("s..#\n.#.f");
    ASSERT_TRUE(Read.Maze);
    EXPECT_EQ(Picture(ToSquare(*Read.Maze)), "4x4\ns..#\n.#.f\n####\n####");
    const TReadResult Tall = ReadMaze("s.\n.#\nf.");
    ASSERT_TRUE(Tall.Maze);
    EXPECT_EQ(Picture(ToSquare(*Tall.Maze)), "3x3\ns.#\n.##\nf.#");
}

TEST(MazeFile, ReadsFilesAndRefusesOversizedOnesUnread) {
    const auto Dir = std::filesystem::temp_directory_path() / "prokh_mazefile_test";
    std::filesystem::create_directories(Dir);
    const auto Small = Dir / "small.txt";
    std::ofstream(Small) << "s#\n#f\n";
    const TReadResult Read = ReadMazeFile(Small);
    ASSERT_TRUE(Read.Maze) << Read.Error.Describe();
    EXPECT_EQ(Picture(*Read.Maze), "2x2\ns#\n#f");

    const auto Big = Dir / "big.txt";
    std::filesystem::resize_file(Small, 0);
    { std::ofstream(Big) << ""; }
    std::filesystem::resize_file(Big, MaxFileBytes + 1); // sparse: nothing is written
    EXPECT_EQ(ReadMazeFile(Big).Error.Describe(),
              "найдено: файл в 67108865 байт; ожидалось: не больше 67108864 байт (64 МиБ)");
    EXPECT_FALSE(ReadMazeFile(Dir / "missing.maze").Maze);
    std::filesystem::remove_all(Dir);
}

} // namespace
