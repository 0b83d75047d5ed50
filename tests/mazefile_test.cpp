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
    {"Empty", "", "found an empty file, expected a maze"},
    {"OnlyBlankLines", "\n  \r\n\n", "found an empty file, expected a maze"},
    {"RaggedDotRow", "s.#\n.#\n..f",
     "line 2, column 3: found a row of 2 cells, expected 3 like the first row (line 1)"},
    {"LongDotRow", "s.\n.#.\n.f",
     "line 2, column 3: found a row of 3 cells, expected 2 like the first row (line 1)"},
    {"UnknownCharacter", "s.#\n.x.\n..f",
     "line 2, column 2: found 'x', expected # (wall), . (free), s, S or A (start), f, F, E, B or G "
     "(finish)"},
    {"SpaceInADotGrid", "s.#\n. .\n..f",
     "line 2, column 2: found a space, expected # (wall), . (free), s, S or A (start), f, F, E, B "
     "or G (finish)"},
    {"TwoStarts", "s.#\n.#s\n..f",
     "line 2, column 3: found a second start, expected one (the first is at line 1, column 1)"},
    {"TwoFinishesInDigits", "2 3\n3 0",
     "line 2, column 1: found a second finish, expected one (the first is at line 1, column 3)"},
    {"DefaultStartOnAWall", "11\n00",
     "line 1, column 1: found a wall on the top-left cell, where the start goes when the file "
     "names none; expected it free, or the start marked"},
    {"DefaultFinishOnAWall", "[[0,0],[0,1]]",
     "line 1, column 11: found a wall on the bottom-right cell, where the finish goes when the "
     "file names none; expected it free, or the finish marked"},
    {"OneCellHasNoRoomForBoth", "0",
     "line 1, column 1: found the start on the bottom-right cell, where the finish goes when the "
     "file names none; expected the finish marked"},
    {"NotText", std::string("s.#\n.\0.\n..f", 11),
     "line 2, column 2: found the byte 0x00, expected text (UTF-8)"},
    {"BrokenUtf8", "s.\xC3\n..f", "line 1, column 3: found the byte 0xC3, expected text (UTF-8)"},
    {"BadDigit", "0 1 4\n0 0 0",
     "line 1, column 5: found '4', expected a digit 0 (free), 1 (wall), 2 (start) or 3 (finish)"},
    {"LetterAmongDigits", "010\n0x0",
     "line 2, column 2: found 'x', expected a digit 0 (free), 1 (wall), 2 (start) or 3 (finish)"},
    {"SizeLineDisagrees", "4 3\n000\n000",
     "line 1, column 1: found 2 rows after the size line, expected 4 as it gives"},
    {"SizeLikeARowIsARow", "3 3\n000\n000",
     "line 1, column 3: found a second finish, expected one (the first is at line 1, column 1)"},
    {"BracketUnclosed", "[[0,1],[1,0]",
     "line 1, column 13: found the end of the file, expected ',' or ']' closing the list"},
    {"BracketRagged", "[[0,1],[1]]",
     "line 1, column 10: found a row of 1 cell, expected 2 like the first row (line 1)"},
    {"NativeNewerVersion", "PROKHODCHIK-MAZE 2\nsize 2\ngrenades 0\n..\n..",
     "line 1, column 1: found 'PROKHODCHIK-MAZE 2', expected 'PROKHODCHIK-MAZE 1' (a newer "
     "version of the program wrote this file)"},
    {"NativeBadSize", "PROKHODCHIK-MAZE 1\nsize 0\ngrenades 0\n",
     "line 2, column 6: found 0, expected 'size N' with N from 1 to 2000"},
    {"NativeGrenadesOutOfRange", "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 11\n.",
     "line 3, column 10: found 11, expected 'grenades N' with N from 0 to 10"},
    {"NativeTooFewRows", "PROKHODCHIK-MAZE 1\nsize 3\ngrenades 0\n...\n...",
     "line 6, column 1: found 2 rows, expected 3 as 'size 3' gives"},
    {"NativeTooManyRows", "PROKHODCHIK-MAZE 1\nsize 1\ngrenades 0\n.\n.",
     "line 5, column 1: found a row past the 1 row the size gives, expected the end of the file"},
    {"NativeLettersOfImportsAreNotNative", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\nS.\n.f",
     "line 4, column 1: found 'S', expected # (wall), . (free), s (start) or f (finish)"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BadFile, testing::ValuesIn(BadCases),
                         [](const testing::TestParamInfo<TBadCase>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST(MazeFile, SidesPastTheLimitAreRefused) {
    const std::string Wide(MaxFileSide + 1, '.');
    EXPECT_EQ(ReadMaze("s" + Wide.substr(1) + "\n" + Wide).Error.Describe(),
              "line 1, column 2001: found a row of 2001 cells, expected at most 2000");
    std::string Tall;
    for (int I = 0; I <= MaxFileSide; ++I) {
        Tall += "0\n";
    }
    EXPECT_EQ(ReadMaze(Tall).Error.Describe(),
              "line 2001, column 1: found more than 2000 rows, expected at most 2000");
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
              "found a file of 67108865 bytes, expected at most 67108864 (64 MiB)");
    EXPECT_FALSE(ReadMazeFile(Dir / "missing.maze").Maze);
    std::filesystem::remove_all(Dir);
}

} // namespace
