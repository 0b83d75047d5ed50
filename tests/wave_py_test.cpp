// The Python program shown in the panel «Алгоритм» against the engine: on each maze it must give
// the same wave numbers, the same answer and the same way as FindExit.
#include "MazeText.h"
#include "RandomMazes.h"
#include "RecordingGrid.h"
#include "ULabirint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// The marks the search leaves, as the program prints them: one line a row, each wave in 3
// places after a blank between them.
class TMarksRecorder final : public TSearchObserver {
public:
    void SearchEnded(const TMatrMap& Marks) override {
        Text.clear();
        for (std::size_t Row = 1; Row + 1 < Marks.size(); ++Row) {
            for (std::size_t Col = 1; Col + 1 < Marks[Row].size(); ++Col) {
                char Number[16];
                std::snprintf(Number, sizeof Number, "%s%3d", Col > 1 ? " " : "",
                              Marks[Row][Col].Wave);
                Text += Number;
            }
            Text += '\n';
        }
    }
    std::string Text;
};

// What the engine makes of the maze, in the program's words: marks, answer line, the way.
std::string EngineOutput(const TMazeText& Maze, int Limit) {
    TRecordingGrid Grid(Maze);
    TMarksRecorder Marks;
    FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Grid, &Marks);
    std::string Out = Marks.Text;
    for (const std::string& Message : Grid.Messages) {
        Out += Message + "\n";
    }
    if (Grid.Messages.size() == 1 && Grid.Messages[0] != MsgHopeless) {
        std::string Picture = Grid.Picture();
        for (char& Ch : Picture) {
            Ch = Ch == 'S' ? 's' : Ch == 'F' ? 'f' : Ch;
        }
        Out += Picture + "\n";
    }
    return Out;
}

struct TRun {
    std::string Out;
    int Status = -1;
};

// python3 wave.py on the maze with the limit argument, in Russian as the engine's two lines are;
// Errors joins what it says on standard error to its output.
TRun RunProgram(const std::string& MazeText, const std::string& Limit, bool Errors = false) {
    const std::filesystem::path File =
        std::filesystem::temp_directory_path() / ("wave-py-" + std::to_string(getpid()) + ".txt");
    std::ofstream(File) << MazeText;
    const std::string Command = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 " PYTHON3
                                " '" WAVE_PY "' '" +
                                File.string() + "' " + Limit + (Errors ? " 2>&1" : "");
    TRun Run;
    FILE* Pipe = popen(Command.c_str(), "r");
    if (Pipe == nullptr) {
        return Run;
    }
    char Buffer[4096];
    while (const std::size_t Got = std::fread(Buffer, 1, sizeof Buffer, Pipe)) {
        Run.Out.append(Buffer, Got);
    }
    const int Status = pclose(Pipe);
    Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    std::filesystem::remove(File);
    return Run;
}

void Agree(const std::string& Text, int Limit) {
    SCOPED_TRACE(Text + "\nlimit " + std::to_string(Limit));
    const TMazeText Maze = ParseMaze(Text);
    const std::string Engine = EngineOutput(Maze, Limit);
    const TRun Program = RunProgram(Text + "\n", std::to_string(Limit));
    EXPECT_EQ(Program.Out, Engine);
    const bool Found = Engine.find(MsgHopeless) == std::string::npos;
    EXPECT_EQ(Program.Status, Found ? 0 : 1);
}

TEST(WaveProgram, GivesTheEnginesWavesAnswerAndWayOnHandDrawnMazes) {
    const struct {
        const char* Maze;
        int Limit;
    } Cases[] = {
        {"s.#\n.#f\n##.", 2}, // the wall on the way or the long way round
        {"s#.\n###\n.#f", 2}, // two walls, blown in their layers
        {"s#.\n###\n.#f", 1}, // one short: «Безысходность» with the touched walls
        {"sf\n..", 0},        // the finish next door
        {".s.\n.#.\n.f.", 0}, // two ways back of one length: the left one is taken
        {"s#f\n###\n###", 0}, // no way without a grenade
        {"s#f\n###\n###", 1}, // the wall between them
        {"s....\n####.\n...#.\n.#.#.\n.#..f", 0}, // a winding way, no walls blown
        {"s.#..\n.#.#.\n#.#.#\n.#.#.\n..#.f", 3}, // ties: left, right, up, down decide
        {"s###\n####\n####\n###f", 10},           // all walls: the way through the fewest
        {"f..s\n.##.\n.##.\n....", 0},            // the finish up and to the left
    };
    for (const auto& Case : Cases) {
        Agree(Case.Maze, Case.Limit);
    }
}

TEST(WaveProgram, GivesTheEnginesWavesAnswerAndWayOnRandomMazes) {
    for (std::uint32_t Seed = 1; Seed <= 60; ++Seed) {
        const std::int32_t N = 2 + static_cast<std::int32_t>(Seed % 12);
        const double Density = 0.15 + 0.1 * static_cast<double>(Seed % 6);
        const TMazeText Maze = RandomTestMaze(Seed, N, Density);
        Agree(MazeToText(Maze), static_cast<int>(Seed % 5));
    }
}

// A maze or a limit the program cannot take is said in one line, with status 2, never a traceback.
TEST(WaveProgram, RefusesBadInputInOneLine) {
    const struct {
        const char* Maze;
        const char* Limit;
        const char* Said;
    } Cases[] = {
        {"", "0", "the maze must be rows of one length"},
        {"s.#\n.f", "0", "the maze must be rows of one length"},
        {"s.\n.x", "0", "the maze must be rows of one length"},
        {"s.\n..", "0", "the maze needs one s and one f"},
        {"ss\n.f", "0", "the maze needs one s and one f"},
        {"s.\n.f", "two", "the grenade limit must be a whole number"},
        {"s.\n.f", "-1", "the grenade limit must be a whole number"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Maze) + " / " + Case.Limit);
        const TRun Run = RunProgram(Case.Maze, Case.Limit, true);
        EXPECT_EQ(Run.Status, 2);
        EXPECT_EQ(Run.Out.rfind(std::string("wave.py: ") + Case.Said, 0), 0U) << Run.Out;
        EXPECT_EQ(Run.Out.find("Traceback"), std::string::npos);
        EXPECT_EQ(std::count(Run.Out.begin(), Run.Out.end(), '\n'), 1);
    }
}

} // namespace
