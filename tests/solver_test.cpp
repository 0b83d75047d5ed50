// Tests of the queue, the bordered matrices and the layered wave search with its painting.
#include "MazeText.h"
#include "RandomMaze.h"
#include "RecordingGrid.h"
#include "RussianCount.h"
#include "ULabirint.h"
#include "Uqueue.h"
#include "WaveTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {

// Empties the queue as it reads it, front to back, so a caller may also use it just to hand the
// nodes back. It ends only if IsEmpty turns true after the last Pop.
std::vector<TCellPos> Drain(Tqueue& Q) {
    std::vector<TCellPos> Out;
    while (!Q.IsEmpty()) {
        TCellPos P;
        Q.Pop(P);
        Out.push_back(P);
    }
    return Out;
}

TEST(Tqueue, GivesPositionsBackInOrderAcrossRefills) {
    // Refilling after either way of emptying shows that no stale head or tail is left: a Push
    // linked to an old tail would lose {7, 8} or bring an old position back.
    for (const bool EmptyByClear : {false, true}) {
        SCOPED_TRACE(EmptyByClear ? "emptied by Clear" : "emptied by Pop");
        Tqueue Q;
        EXPECT_TRUE(Q.IsEmpty());
        Q.Push({1, 2});
        // The negative row shows that the queue keeps positions as they are given and checks
        // nothing about a maze.
        Q.Push({-3, 4});
        Q.Push({5, 6});
        if (EmptyByClear) {
            Q.Clear();
        } else {
            EXPECT_EQ(Drain(Q), (std::vector<TCellPos>{{1, 2}, {-3, 4}, {5, 6}}));
        }
        EXPECT_TRUE(Q.IsEmpty());
        Q.Push({7, 8});
        EXPECT_FALSE(Q.IsEmpty());
        Q.Push({9, 10});
        EXPECT_EQ(Drain(Q), (std::vector<TCellPos>{{7, 8}, {9, 10}}));
    }
}

TEST(Tqueue, PopOnEmptyLeavesTargetAndClearOnEmptyIsHarmless) {
    Tqueue Q;
    TCellPos Target{42, 43};
    // Pop has no return value to report an empty queue, so a caller learns of it from IsEmpty or
    // from a target that kept its value, here {42, 43}.
    Q.Pop(Target);
    EXPECT_EQ(Target, (TCellPos{42, 43}));
    Q.Clear();
    Q.Clear();
    EXPECT_TRUE(Q.IsEmpty());
    Q.Push({1, 1});
    Q.Pop(Target);
    Q.Pop(Target); // now empty again: the last value stays
    EXPECT_EQ(Target, (TCellPos{1, 1}));
}

TEST(Tqueue, DestructionReleasesWhatIsLeft) {
    // The leak shows under the sanitizer build; here it must simply not crash.
    Tqueue Q;
    // The positions are never popped, so the destructor meets a queue with 1000 nodes still in it.
    for (std::int32_t I = 0; I < 1000; ++I) {
        Q.Push({I, I});
    }
}

// Two queues of one thread share the slots their nodes live in: random pushes and pops on both,
// checked against two plain deques, so a slot handed out twice or lost shows as a wrong position.
TEST(Tqueue, TwoQueuesSharingSlotsKeepTheirOwnOrder) {
    std::mt19937 Random(2024);
    std::uniform_int_distribution<int> Action(0, 9);
    Tqueue Queues[2];
    std::deque<TCellPos> Models[2];
    for (std::int32_t I = 0; I < 60000; ++I) {
        // Ten equally likely actions: 0 to 5 push, 6 to 8 pop, 9 clears. The parity picks the
        // queue, so 0, 2 and 4 push to the first and 1, 3 and 5 to the second, while 9 is odd and
        // clears the second alone. The first, with three pushes to two pops, tends to grow long
        // while the second keeps starting over.
        const int A = Action(Random);
        const std::size_t Which = A % 2 == 0 ? 0U : 1U;
        if (A < 6) {
            // The step number makes each pushed position unique, so a wrong one in a failure tells
            // at which step it was pushed.
            Queues[Which].Push({I, -I});
            Models[Which].push_back({I, -I});
        } else if (A < 9) {
            // No push gives a negative row, so {-7, -7} still there after Pop means that the queue
            // was empty and left the target alone.
            TCellPos Got{-7, -7};
            Queues[Which].Pop(Got);
            // The expected value is copied before pop_front destroys it, and the check for empty
            // comes first because front() on an empty deque is undefined.
            const TCellPos Want = Models[Which].empty() ? TCellPos{-7, -7} : Models[Which].front();
            if (!Models[Which].empty()) {
                Models[Which].pop_front();
            }
            ASSERT_EQ(Got, Want) << "step " << I;
        } else {
            Queues[Which].Clear();
            Models[Which].clear();
        }
        ASSERT_EQ(Queues[Which].IsEmpty(), Models[Which].empty()) << "step " << I;
    }
    // What the random steps left behind is compared as well, so a node lost deep in a long queue
    // still shows.
    for (std::size_t Q = 0; Q < 2; ++Q) {
        EXPECT_EQ(Drain(Queues[Q]), std::vector<TCellPos>(Models[Q].begin(), Models[Q].end()));
    }
}

TEST(Tqueue, PoppedNodesAreReusedAndEverythingGoesBackWhenTheLastNodeLeaves) {
    // NodeBytes is asked of the class, not of one queue, so this test needs every earlier queue to
    // have given its nodes back. It stops here if one has not, as the later figures would mean
    // nothing.
    ASSERT_EQ(Tqueue::NodeBytes(), 0U);
    {
        Tqueue Q;
        Tqueue Keep;
        // With this one node alive the count never falls to zero while Q is drained, so the slots
        // stay held and the rounds below measure reuse.
        Keep.Push({0, 0}); // holds the slots while Q is emptied and refilled
        for (std::int32_t I = 0; I < 5000; ++I) {
            Q.Push({I, I});
        }
        const std::size_t Held = Tqueue::NodeBytes();
        // 5000 nodes in Q and one in Keep, each with at least a row and a column of four bytes:
        // 5001 * 2 * 4 = 40008 bytes as the lower bound. Links and unused slots may add to it.
        EXPECT_GE(Held, 5001 * 2 * sizeof(std::int32_t));
        for (int Round = 0; Round < 3; ++Round) {
            Drain(Q);
            for (std::int32_t I = 0; I < 5000; ++I) {
                Q.Push({I, I});
            }
            // An equal figure after each round means that the 5000 new nodes went into the slots
            // just popped. Without reuse it would grow from round to round.
            EXPECT_EQ(Tqueue::NodeBytes(), Held) << "round " << Round;
        }
        Q.Clear();
        // Clear frees the slots for reuse but returns no memory yet, because Keep still has its
        // node.
        EXPECT_EQ(Tqueue::NodeBytes(), Held);
        TCellPos Last;
        Keep.Pop(Last);
        // Keep's node was the last one of both queues, so its Pop gives everything back at once,
        // though both queues are still alive.
        EXPECT_EQ(Tqueue::NodeBytes(), 0U);
        Q.Push({1, 2}); // a fresh start after everything went back
        Q.Push({3, 4});
        EXPECT_EQ(Drain(Q), (std::vector<TCellPos>{{1, 2}, {3, 4}}));
    }
    EXPECT_EQ(Tqueue::NodeBytes(), 0U);
    // A whole search, on either outcome, leaves nothing behind.
    for (const char* Text : {"s.#\n##.\n..f", "s#.\n###\n#.f"}) {
        const TMazeText Maze = ParseMaze(Text);
        TRecordingGrid Grid(Maze);
        // With one grenade the first maze has a way, along the top, through the wall at (0,2) and
        // down. The second needs two, so its search ends without one, perhaps with positions still
        // queued; both must return their nodes.
        FindExit(Grid, Maze.Map, 1, Maze.N, Maze.Start, Maze.Finish, Grid);
        EXPECT_EQ(Tqueue::NodeBytes(), 0U) << Text;
    }
}

TEST(MakeMatrices, SizeOneIsTheOnlyInteriorCellFramedByBorder) {
    // A free cell and a wall are both tried: the value must reach Lab unchanged, while Marks comes
    // out the same for either.
    for (const std::int32_t Value : {0, 1}) {
        TMatr Lab;
        TMatrMap Marks;
        MakeMatrices({{Value}}, 1, Lab, Marks);
        const TMatr ExpectedLab{{-1, -1, -1}, {-1, Value, -1}, {-1, -1, -1}};
        EXPECT_EQ(Lab, ExpectedLab);
        ASSERT_EQ(Marks.size(), 3U);
        for (std::size_t R = 0; R < 3; ++R) {
            ASSERT_EQ(Marks[R].size(), 3U);
            for (std::size_t C = 0; C < 3; ++C) {
                const bool Interior = R == 1 && C == 1;
                // An inner cell starts as {0, -1} and a border cell as {-1, -1}, so the first
                // number alone tells a cell not reached yet from the edge.
                EXPECT_EQ(Marks[R][C], Interior ? (TWaveCell{0, -1}) : (TWaveCell{-1, -1}));
            }
        }
    }
}

TEST(MakeMatrices, LargerMazeIsShiftedByOneAndNeighboursStayInside) {
    const TMazeText Maze = ParseMaze("..#.\n#...\n.##.\n...#");
    TMatr Lab;
    TMatrMap Marks;
    MakeMatrices(Maze.Map, Maze.N, Lab, Marks);
    // A border row and column on each side: 4 + 2 = 6, which is also the 6 in the neighbour check
    // below. A maze of another size needs that number changed.
    const auto Side = static_cast<std::size_t>(Maze.N + 2);
    ASSERT_EQ(Lab.size(), Side);
    for (std::size_t R = 0; R < Side; ++R) {
        for (std::size_t C = 0; C < Side; ++C) {
            const bool Border = R == 0 || C == 0 || R == Side - 1 || C == Side - 1;
            if (Border) {
                EXPECT_EQ(Lab[R][C], -1) << R << "," << C;
                EXPECT_EQ(Marks[R][C], (TWaveCell{-1, -1})) << R << "," << C;
            } else {
                // Indices move by one between the two matrices: Map[0][0] is found at Lab[1][1],
                // and Map[3][3] at Lab[4][4].
                EXPECT_EQ(Lab[R][C], Maze.Map[R - 1][C - 1]) << R << "," << C;
                EXPECT_EQ(Marks[R][C], (TWaveCell{0, -1})) << R << "," << C;
                // From an inner cell one step in any direction lands inside the matrix, at worst
                // on the border: (1,1) to the left gives (1,0). That lets a search read a
                // neighbour without checking its indices first.
                for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
                    const TCellPos B =
                        NextCell({static_cast<std::int32_t>(R), static_cast<std::int32_t>(C)}, D);
                    EXPECT_TRUE(B.Row >= 0 && B.Col >= 0 && B.Row < 6 && B.Col < 6);
                }
            }
        }
    }
    // Directions are numbered left, right, up, down. The order matters beyond this test: it
    // settles which of several equal ways is painted, as the cases named after it further down
    // show.
    EXPECT_EQ(NextCell({3, 3}, 1), (TCellPos{3, 2}));
    EXPECT_EQ(NextCell({3, 3}, 2), (TCellPos{3, 4}));
    EXPECT_EQ(NextCell({3, 3}, 3), (TCellPos{2, 3}));
    EXPECT_EQ(NextCell({3, 3}, 4), (TCellPos{4, 3}));
}

// One search from start to end: the maze as text, the grenades allowed, the single message
// expected and the picture left on the grid. When there is no way, the picture equals the maze.
struct TSearchCase {
    const char* Name;
    const char* Maze;
    std::int32_t Limit;
    const char* Message;
    const char* Picture; // what the grid shows afterwards
};

// googletest finds this by the type's namespace and calls it to print a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TSearchCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class FindExitCase : public testing::TestWithParam<TSearchCase> {};

TEST_P(FindExitCase, ReportsAndPaintsTheWay) {
    const TSearchCase& Case = GetParam();
    const TMazeText Maze = ParseMaze(Case.Maze);
    TRecordingGrid Grid(Maze);
    // The grid is passed twice, once as the surface painted on and once as the receiver of the
    // message, so one object records both.
    FindExit(Grid, Maze.Map, Case.Limit, Maze.N, Maze.Start, Maze.Finish, Grid);
    EXPECT_EQ(Grid.Messages, std::vector<std::string>{Case.Message});
    // The leading line breaks put both pictures at the left edge of the failure text, where their
    // rows can be compared one under the other.
    EXPECT_EQ("\n" + Grid.Picture(), "\n" + std::string(Case.Picture));
}

// Pictures: 'o' green free cell, 'x' red blown wall, 'S' and 'F' the painted start and finish.
const TSearchCase SearchCases[] = {
    {"LimitZeroAndNoFreeWay", "s#f\n###\n...", 0, "Безысходность", "s#f\n###\n..."},
    {"NeedsExactlyTheLimit", "s#.#f\n#####\n#####\n#####\n#####", 2, "Гранат потрачено: 2",
     "SxoxF\n#####\n#####\n#####\n#####"},
    {"NeedsOneMoreThanTheLimit", "s#.#f\n#####\n#####\n#####\n#####", 1, "Безысходность",
     "s#.#f\n#####\n#####\n#####\n#####"},
    {"NoWallsSpendsNothing", "s..\n...\n..f", 0, "Гранат потрачено: 0", "S..\no..\nooF"},
    {"FinishNextToStart", "sf\n..", 0, "Гранат потрачено: 0", "SF\n.."},
    {"StartClosedInFailsInLayerZero", "s#.\n#..\n..f", 0, "Безысходность", "s#.\n#..\n..f"},
    {"StartClosedInSeedsLayerOne", "s#.\n#..\n..f", 1, "Гранат потрачено: 1", "S#.\nx..\nooF"},
    {"WayBackTakesLeftBeforeUp", "s.#\n.#f\n###", 1, "Гранат потрачено: 1", "S.#\noxF\n###"},
    {"RightBeforeUp", ".s.\nf..\n...", 0, "Гранат потрачено: 0", ".S.\nFo.\n..."},
    {"UpBeforeDown", "...\nf#s\n...", 0, "Гранат потрачено: 0", "ooo\nF#S\n..."},
    {"LimitAboveNeedSpendsOnlyTheNeed", "s#f\n###\n###", 10, "Гранат потрачено: 1",
     "SxF\n###\n###"},
    // Finishing the layer after the finish is marked would mark (3,1) first and lead back there.
    {"FinishMarkedMidLayerStopsTheWaveAtOnce", ".s#..\n.#..#\n#.#.#\nf.#..\n###.#", 1,
     "Гранат потрачено: 1", "oS#..\no#..#\nx.#.#\nF.#..\n###.#"},
    // Seeds taken in the reverse order of touching would reach the finish another way.
    {"SeedsKeepTheOrderInWhichWallsWereTouched", "...#\n..#f\ns##.\n###.", 1, "Гранат потрачено: 1",
     "...#\nooxF\nS##.\n###."},
};

INSTANTIATE_TEST_SUITE_P(Mazes, FindExitCase, testing::ValuesIn(SearchCases),
                         [](const testing::TestParamInfo<TSearchCase>& Info) {
                             // The name becomes part of the test's own name, so each must be
                             // unique and hold just letters, digits and underscores.
                             return std::string(Info.param.Name);
                         });

TEST(FindExit, PaintsFinishFirstAndStartLastWithTheirLetters) {
    const TMazeText Maze = ParseMaze("s#f\n###\n###");
    TRecordingGrid Grid(Maze);
    FindExit(Grid, Maze.Map, 1, Maze.N, Maze.Start, Maze.Finish, Grid);
    // Cells lie 11 pixels apart and are filled 10 wide, with the text 2 pixels in. The finish in
    // column 2 therefore starts at 2 * 11 = 22, is filled up to 32 and has its letter at 24.
    const std::vector<std::string> Expected{
        "brush 0,128,0", "fill 22,0,32,10", "text 24,2 'f'", // finish, green
        "brush 255,0,0", "fill 11,0,21,10", "text 13,2 ''",  // the blown wall
        "brush 0,128,0", "fill 0,0,10,10",  "text 2,2 's'",  // start, last
    };
    EXPECT_EQ(Grid.Log, Expected);
    EXPECT_EQ(Grid.Messages, std::vector<std::string>{"Гранат потрачено: 1"});
}

TEST(FindExit, SecondRunPaintsTheSameWayAgain) {
    const TMazeText Maze = ParseMaze("s.#.\n.#..\n..#.\n##.f");
    TRecordingGrid Grid(Maze);
    FindExit(Grid, Maze.Map, 3, Maze.N, Maze.Start, Maze.Finish, Grid);
    const std::vector<std::string> First = Grid.Log;
    // Two empty logs would be equal too, so the check at the end proves something only if the
    // first run painted a way.
    ASSERT_FALSE(First.empty());
    FindExit(Grid, Maze.Map, 3, Maze.N, Maze.Start, Maze.Finish, Grid);
    std::vector<std::string> Twice = First;
    // The log gathers both runs, so it must hold the first run's calls twice in a row. Marks or
    // queued cells carried over from the first search would change the second half.
    Twice.insert(Twice.end(), First.begin(), First.end());
    EXPECT_EQ(Grid.Log, Twice);
    ASSERT_EQ(Grid.Messages.size(), 2U);
    EXPECT_EQ(Grid.Messages[0], Grid.Messages[1]);
}

// One winding corridor, Side x Side (Side odd), from the top-left corner to the bottom-right
// one, with the gap at Blocked walled up: the way is longer than a batch of painted cells and
// blows one wall.
std::string WindingCorridor(std::int32_t Side, std::int32_t Blocked) {
    // For Side 5 and Blocked 3 the rows are "s....", "####.", ".....", "#####" and "....f".
    // Blocked has to be an odd row to matter, since even rows have no gap to close.
    std::string Text;
    for (std::int32_t R = 0; R < Side; ++R) {
        std::string Row(At(Side), R % 2 == 0 ? '.' : '#');
        if (R % 2 == 1 && R != Blocked) {
            // Rows 1, 5, 9 open at the right end and rows 3, 7, 11 at the left, so the corridor
            // runs the full width between two gaps.
            Row[R % 4 == 1 ? At(Side - 1) : 0] = '.';
        }
        // No line break follows the last row; otherwise the finish below would be written over it
        // and not over the last cell.
        Text += Row + (R + 1 < Side ? "\n" : "");
    }
    Text[0] = 's';
    Text[Text.size() - 1] = 'f';
    return Text;
}

// A surface that is its own watcher: the way's cells land in the log among the paint calls.
struct TWatchingGrid final : TRecordingGrid, TSearchObserver {
    using TRecordingGrid::TRecordingGrid;
    // It asks for no steps of the search, just the outcome, and the way is part of that.
    [[nodiscard]] bool WatchesSteps() const override { return false; }
    void WayPainted(TCellPos Cell, bool Blown) override {
        // Log is the one the paint calls are written to, so the order of painting and telling can
        // be read from a single list.
        Log.push_back("way " + std::to_string(Cell.Row) + "," + std::to_string(Cell.Col) +
                      (Blown ? " blown" : ""));
        Way.push_back(Cell);
    }
    std::vector<TCellPos> Way;
};

TEST(FindExit, ALongWayIsPaintedCellByCellAndAWatcherHearsEachCellRightAfterIt) {
    const TMazeText Maze = ParseMaze(WindingCorridor(41, 19));
    TWatchingGrid Watched(Maze);
    // One object takes all three parts here: surface, message receiver and observer.
    FindExit(Watched, Maze.Map, 1, Maze.N, Maze.Start, Maze.Finish, Watched, &Watched);
    ASSERT_EQ(Watched.Messages, std::vector<std::string>{"Гранат потрачено: 1"});
    // Row 19 is closed, so rows 0 to 16 and 22 to 40 must still be crossed from end to end: 19
    // even rows of 41 cells, or 779 cells, already more than three batches of 256.
    ASSERT_GT(Watched.Way.size(), 600U); // the solver paints in batches of 256 cells
    // Each cell: its fill, its text, then the watcher's line, the finish first.
    const auto Text = [&](TCellPos C) {
        return C == Maze.Start ? "s" : C == Maze.Finish ? "f" : "";
    };
    std::vector<std::string> Expected;
    std::vector<std::string> PaintOnly;
    for (std::size_t I = 0; I < Watched.Way.size(); ++I) {
        const TCellPos C = Watched.Way[I];
        // Taken from the maze and not from the flag the watcher was given, so a wrong flag shows
        // as a missing or extra "blown" in the log.
        const bool Blown = Maze.Map[At(C.Row)][At(C.Col)] == 1;
        // Columns give x and rows give y; swapping them would go unnoticed on the diagonal alone.
        const std::int32_t X = C.Col * TRecordingGrid::Pitch;
        const std::int32_t Y = C.Row * TRecordingGrid::Pitch;
        const std::vector<std::string> Cell{
            Blown ? "brush 255,0,0" : "brush 0,128,0",
            "fill " + std::to_string(X) + "," + std::to_string(Y) + "," + std::to_string(X + 10) +
                "," + std::to_string(Y + 10),
            "text " + std::to_string(X + 2) + "," + std::to_string(Y + 2) + " '" + Text(C) + "'"};
        // The same paint calls go to both lists, and the "way" lines to Expected alone, which
        // makes PaintOnly the log of a run that nobody watches.
        Expected.insert(Expected.end(), Cell.begin(), Cell.end());
        PaintOnly.insert(PaintOnly.end(), Cell.begin(), Cell.end());
        Expected.push_back("way " + std::to_string(C.Row) + "," + std::to_string(C.Col) +
                           (Blown ? " blown" : ""));
    }
    EXPECT_EQ(Watched.Log, Expected);
    // The way is followed back from the finish, so the watcher hears it in that order, with the
    // start last.
    EXPECT_EQ(Watched.Way.front(), Maze.Finish);
    EXPECT_EQ(Watched.Way.back(), Maze.Start);
    // Nobody watching, the same cells come out with the same calls in the same order.
    TRecordingGrid Plain(Maze);
    FindExit(Plain, Maze.Map, 1, Maze.N, Maze.Start, Maze.Finish, Plain);
    EXPECT_EQ(Plain.Log, PaintOnly);
    EXPECT_EQ(Plain.Messages, Watched.Messages);
}

TEST(FindExit, InputOutsideItsContractShowsNothing) {
    const TMazeText Maze = ParseMaze("s.\n.f");
    struct TBad {
        const char* Why;
        std::int32_t N;
        TCellPos Start;
        TCellPos Finish;
    };
    // The contract these break: N at least 1 and no larger than the maze, start and finish apart,
    // both with indices from 0 to N - 1. For N = 2 the finish {2, 1} is one row too far.
    const TBad Cases[] = {
        {"start on the finish", 2, {0, 0}, {0, 0}},
        {"start outside", 2, {-1, -1}, {1, 1}},
        {"finish outside", 2, {0, 0}, {2, 1}},
        {"size larger than the maze", 3, {0, 0}, {1, 1}},
        {"size zero", 0, {0, 0}, {1, 1}},
    };
    for (const TBad& Bad : Cases) {
        SCOPED_TRACE(Bad.Why);
        TRecordingGrid Grid(Maze);
        FindExit(Grid, Maze.Map, 1, Bad.N, Bad.Start, Bad.Finish, Grid);
        // Neither a paint call nor a message, not even the one for a maze without a way, so a
        // caller can tell refused input from a search that failed.
        EXPECT_TRUE(Grid.Log.empty());
        EXPECT_TRUE(Grid.Messages.empty());
    }
}

// Every event as one line of text, in the order the search told it.
struct TEventLog final : TSearchObserver {
    // Inside this struct the name hides the index helper At used by the rest of the tests; here it
    // gives text.
    static std::string At(TCellPos P) {
        return std::to_string(P.Row) + "," + std::to_string(P.Col);
    }
    void LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds) override {
        std::string Line = "layer " + std::to_string(Grenades) + ":";
        for (const TCellPos S : Seeds) {
            Line += " " + At(S);
        }
        Lines.push_back(Line);
    }
    void CellTaken(TCellPos Cell) override { Lines.push_back("take " + At(Cell)); }
    // A wall's wave number is negative and its size goes on counting: from the start, marked 1, a
    // wall gets -2, and a free cell reached through that wall gets 3. The number after the slash
    // is the grenades spent on getting there, the wall itself included.
    void CellMarked(TCellPos Cell, bool IsWall, std::int32_t Wave, std::int32_t Spent) override {
        Lines.push_back("mark " + At(Cell) + (IsWall ? " wall " : " free ") + std::to_string(Wave) +
                        "/" + std::to_string(Spent));
    }
    void FinishReached(std::int32_t Grenades) override {
        Lines.push_back("finish " + std::to_string(Grenades));
    }
    void LimitRunOut(std::int32_t Grenades) override {
        Lines.push_back("hopeless " + std::to_string(Grenades));
    }
    void WayPainted(TCellPos Cell, bool Blown) override {
        Lines.push_back("way " + At(Cell) + (Blown ? " blown" : ""));
    }
    void SearchEnded(const TMatrMap&) override { Lines.push_back("end"); }
    // Steps has to be set before the search is run with this log.
    [[nodiscard]] bool WatchesSteps() const override { return Steps; }
    std::vector<std::string> Lines;
    bool Steps = true;
};

struct TObserverCase {
    const char* Maze;
    std::int32_t Limit;
    std::vector<std::string> Events;
};

// The observer hears Case.Events (every step, or the outcome alone), and watching changes
// nothing of what the search paints and says.
void ExpectHeardAndUnchanged(const TObserverCase& Case, bool Steps) {
    SCOPED_TRACE(Case.Maze);
    const TMazeText Maze = ParseMaze(Case.Maze);
    TRecordingGrid Grid(Maze);
    TEventLog Log;
    Log.Steps = Steps;
    FindExit(Grid, Maze.Map, Case.Limit, Maze.N, Maze.Start, Maze.Finish, Grid, &Log);
    EXPECT_EQ(Log.Lines, Case.Events);
    // The same search without an observer serves as the measure: painting and messages must match
    // it call by call.
    TRecordingGrid Plain(Maze);
    FindExit(Plain, Maze.Map, Case.Limit, Maze.N, Maze.Start, Maze.Finish, Plain);
    EXPECT_EQ(Grid.Log, Plain.Log);
    EXPECT_EQ(Grid.Messages, Plain.Messages);
}

TEST(FindExitObserver, IsToldEveryEventInOrder) {
    // In the second maze the wall at (0,1) marks the finish, yet the way goes through (1,0). Both
    // walls carry -2, and the walk back from (1,1) looks left before it looks up. So the wall that
    // is blown need not be the one from which the wave arrived.
    const TObserverCase Cases[] = {
        {"s#\n.f",
         1,
         {"mark 0,0 free 1/0", "layer 0: 0,0", "take 0,0", "mark 0,1 wall -2/1",
          "mark 1,0 free 2/0", "take 1,0", "mark 1,1 free 3/0", "finish 0", "way 1,1", "way 1,0",
          "way 0,0", "end"}},
        // Layer 0 used up: the two walls touched, in order, seed layer 1; the finish is marked
        // by the first of them and the search stops there.
        {"s#\n#f",
         1,
         {"mark 0,0 free 1/0", "layer 0: 0,0", "take 0,0", "mark 0,1 wall -2/1",
          "mark 1,0 wall -2/1", "layer 1: 0,1 1,0", "take 0,1", "mark 1,1 free 3/1", "finish 1",
          "way 1,1", "way 1,0 blown", "way 0,0", "end"}},
        {"s#\n#f",
         0,
         {"mark 0,0 free 1/0", "layer 0: 0,0", "take 0,0", "mark 0,1 wall -2/1",
          "mark 1,0 wall -2/1", "hopeless 0", "end"}},
    };
    for (const TObserverCase& Case : Cases) {
        ExpectHeardAndUnchanged(Case, true);
    }
}

TEST(FindExitObserver, OneWatchingTheOutcomeAloneHearsItAndNoStep) {
    // A way through a blown wall, the limit run out, a way with no wall.
    for (const auto& [Text, Limit] :
         {std::pair{"s#\n#f", 1}, std::pair{"s#\n#f", 0}, std::pair{"s.\n.f", 0}}) {
        SCOPED_TRACE(Text);
        const TMazeText Maze = ParseMaze(Text);
        TEventLog Full;
        TRecordingGrid Watched(Maze);
        FindExit(Watched, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Watched, &Full);
        TEventLog Outcome;
        Outcome.Steps = false;
        TRecordingGrid Grid(Maze);
        FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Grid, &Outcome);
        std::vector<std::string> Expected;
        for (const std::string& Line : Full.Lines) {
            // The first word names the event. "end" has no space, so find gives npos and substr
            // returns the whole line.
            const std::string Kind = Line.substr(0, Line.find(' '));
            if (Kind == "finish" || Kind == "hopeless" || Kind == "way" || Kind == "end") {
                Expected.push_back(Line);
            }
        }
        // The expected list is the full log with the step events filtered out, so the order of the
        // remaining ones is checked as well.
        EXPECT_EQ(Outcome.Lines, Expected);
        EXPECT_EQ(Grid.Log, Watched.Log);
    }
}

// Every event as it was told, each kept in full, to hold the packed trace against.
struct TPlainTrace final : TSearchObserver {
    using TKind = TWaveTrace::TKind;
    void LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds) override {
        // One slot serves several events: here the layer's grenades, the direction for a look, the
        // grenades spent for a mark. Slots an event has no use for get fixed values, and since
        // EventText compares those too, the trace must unpack the same ones. The seed range stays
        // 0, as the seeds are kept apart in AllSeeds.
        Events.push_back({TKind::Layer, false, TLook::Wave, {}, 0, Grenades, 0, 0});
        AllSeeds.push_back(Seeds);
    }
    void CellTaken(TCellPos Cell) override {
        Events.push_back({TKind::Taken, false, TLook::Wave, Cell, 0, 0, 0, 0});
    }
    void NeighbourLooked(TCellPos Cell, std::int32_t Direction, TLook Outcome) override {
        Events.push_back({TKind::Look, false, Outcome, Cell, 0, Direction, 0, 0});
    }
    void CellMarked(TCellPos Cell, bool IsWall, std::int32_t Wave, std::int32_t Spent) override {
        Events.push_back({TKind::Marked, IsWall, TLook::Wave, Cell, Wave, Spent, 0, 0});
    }
    void FinishReached(std::int32_t Grenades) override {
        Events.push_back({TKind::Finish, false, TLook::Wave, {}, 0, Grenades, 0, 0});
    }
    void LimitRunOut(std::int32_t Grenades) override {
        Events.push_back({TKind::Hopeless, false, TLook::Wave, {}, 0, Grenades, 0, 0});
    }
    void WayPainted(TCellPos Cell, bool Blown) override {
        // A blown cell of the way uses the same flag as a marked wall.
        Events.push_back({TKind::Way, Blown, TLook::Wave, Cell, 0, 0, 0, 0});
    }
    std::vector<TWaveTrace::TEvent> Events;
    std::vector<std::vector<TCellPos>> AllSeeds;
};

// Leaves out the seed range, which the plain trace does not fill in; ExpectSameEvents compares the
// seeds themselves. Comparing text makes a failure show both events in full.
std::string EventText(const TWaveTrace::TEvent& E) {
    return std::to_string(static_cast<int>(E.Kind)) + (E.Wall ? " wall " : " - ") +
           std::to_string(static_cast<int>(E.Look)) + " " + std::to_string(E.Cell.Row) + "," +
           std::to_string(E.Cell.Col) + " " + std::to_string(E.Wave) + " " +
           std::to_string(E.Value);
}

// The trace gives back every event as told, the seeds of each layer with its layer event.
void ExpectSameEvents(const TWaveTrace& Trace, const TPlainTrace& Plain) {
    const auto& Events = Trace.Events();
    // The sizes must match before the loop, which reads both lists with one index.
    ASSERT_EQ(Events.size(), Plain.Events.size());
    EXPECT_EQ(Trace.EventCount(), Events.size());
    std::size_t Layer = 0;
    for (std::size_t I = 0; I < Events.size(); ++I) {
        ASSERT_EQ(EventText(Events[I]), EventText(Plain.Events[I])) << "event " << I;
        if (Events[I].Kind == TWaveTrace::TKind::Layer) {
            ASSERT_LT(Layer, Plain.AllSeeds.size());
            // All layers share one list of seeds, and a layer event holds its part as a range
            // whose end is not included. Layer counts the layer events passed so far and so finds
            // the matching entry in AllSeeds.
            const std::vector<TCellPos> Seeds(Trace.Seeds().begin() + Events[I].SeedsBegin,
                                              Trace.Seeds().begin() + Events[I].SeedsEnd);
            EXPECT_EQ(Seeds, Plain.AllSeeds[Layer++]) << "event " << I;
        }
    }
}

// Fans a search's events out to two watchers at once.
struct TBoth final : TSearchObserver {
    // Keeps references, so both observers must outlive this one. Each event reaches A first, then
    // B.
    TBoth(TSearchObserver& A, TSearchObserver& B) : First(A), Second(B) {}
    void SearchStarted(TCellPos S, TCellPos F, std::int32_t L) override {
        First.SearchStarted(S, F, L);
        Second.SearchStarted(S, F, L);
    }
    void LayerStarted(std::int32_t G, const std::vector<TCellPos>& Seeds) override {
        First.LayerStarted(G, Seeds);
        Second.LayerStarted(G, Seeds);
    }
    void CellTaken(TCellPos C) override {
        First.CellTaken(C);
        Second.CellTaken(C);
    }
    void NeighbourLooked(TCellPos C, std::int32_t D, TLook O) override {
        First.NeighbourLooked(C, D, O);
        Second.NeighbourLooked(C, D, O);
    }
    void CellMarked(TCellPos C, bool W, std::int32_t Wave, std::int32_t Spent) override {
        First.CellMarked(C, W, Wave, Spent);
        Second.CellMarked(C, W, Wave, Spent);
    }
    void FinishReached(std::int32_t G) override {
        First.FinishReached(G);
        Second.FinishReached(G);
    }
    void LimitRunOut(std::int32_t G) override {
        First.LimitRunOut(G);
        Second.LimitRunOut(G);
    }
    void WayPainted(TCellPos C, bool B) override {
        First.WayPainted(C, B);
        Second.WayPainted(C, B);
    }
    TSearchObserver& First;
    TSearchObserver& Second;
};

TEST(WaveTrace, GivesBackEveryEventOfARealSearch) {
    const std::pair<const char*, std::int32_t> Cases[] = {
        {"s#\n.f", 1},
        {"s#\n#f", 1},
        {"s#\n#f", 0},
        {"s#.\n#..\n..f", 2},
        {"s.#\n.#.\n#.f", 0},
        {"s.#\n.#.\n#.f", 3},
        {"f...\n.##.\n.#s.\n....", 1},
    };
    for (const auto& [Text, Limit] : Cases) {
        SCOPED_TRACE(Text);
        const TMazeText Maze = ParseMaze(Text);
        // The trace is built once with side 0 and once with the maze's true side; what it gives
        // back must not depend on that.
        for (const std::int32_t Side : {0, Maze.N}) {
            TRecordingGrid Grid(Maze);
            TWaveTrace Trace(Side);
            TPlainTrace Plain;
            TBoth Both(Trace, Plain);
            FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Grid, &Both);
            ExpectSameEvents(Trace, Plain);
        }
    }
    std::mt19937 Random(7);
    for (int Run = 0; Run < 30; ++Run) {
        // Sizes run from 2 to 13 and the limit below from 0 to 3, with about a third of the cells
        // walls. The fixed seed gives the same mazes on every run.
        const std::int32_t N = 2 + Run % 12;
        TMatr Map(At(N), std::vector<std::int32_t>(At(N)));
        for (auto& Row : Map) {
            for (auto& Cell : Row) {
                Cell = Random() % 3 == 0 ? 1 : 0;
            }
        }
        // The two corners serve as start and finish, so they are made free whatever was drawn for
        // them.
        Map.front().front() = 0;
        Map.back().back() = 0;
        TNullSurface Grid;
        TWaveTrace Trace;
        TPlainTrace Plain;
        TBoth Both(Trace, Plain);
        FindExit(Grid, Map, Run % 4, N, {0, 0}, {N - 1, N - 1}, Grid, &Both);
        SCOPED_TRACE(Run);
        ExpectSameEvents(Trace, Plain);
    }
}

// Events told out of the search's order (looks without a cell taken, a mark its look does not
// give, a second mark for one look) come back as they were told.
TEST(WaveTrace, GivesBackEventsOutOfTheSearchsOrder) {
    TWaveTrace Trace;
    TPlainTrace Plain;
    TBoth Both(Trace, Plain);
    Both.NeighbourLooked({0, 0}, 2, TLook::Wave);
    // No cell has been taken yet, so there is no earlier wave from which this 5 could be worked
    // out.
    Both.CellMarked({0, 0}, false, 5, 0);
    Both.LayerStarted(0, {{1, 1}});
    Both.CellTaken({1, 1});
    Both.NeighbourLooked({1, 0}, 1, TLook::Wave);
    Both.CellMarked({1, 0}, false, 2, 0);
    Both.CellMarked({1, 0}, false, 2, 0);
    Both.NeighbourLooked({1, 2}, 2, TLook::Wall);
    Both.CellTaken({2, 2});
    Both.NeighbourLooked({2, 1}, 1, TLook::Wall);
    Both.CellMarked({2, 1}, true, -7, 1);
    Both.NeighbourLooked({2, 3}, 2, TLook::Wave);
    Both.CellMarked({2, 3}, false, 9, 0); // not the wave its neighbour's mark gives
    Both.NeighbourLooked({1, 2}, 3, TLook::Marked);
    Both.CellTaken({3, 3});
    Both.NeighbourLooked({3, 3}, 1, TLook::Outside); // not the cell to the left
    Both.CellTaken({4, 4});
    Both.NeighbourLooked({4, 5}, 2, TLook::Outside); // direction 2 before direction 1
    // In a search the finish is reported before the way; here it comes after, so the trace may not
    // rely on that order either.
    Both.WayPainted({4, 4}, true);
    Both.FinishReached(3);
    ExpectSameEvents(Trace, Plain);
    // Read again after more events: the unpacked events follow the recording.
    Both.CellTaken({5, 5});
    Both.NeighbourLooked({5, 4}, 1, TLook::Wall);
    Both.CellMarked({5, 4}, true, -8, 1);
    ExpectSameEvents(Trace, Plain);
}

TEST(WaveReplay, StepsForwardAndBackExactly) {
    // 3 x 3: the start at the top left closed in by walls, the finish behind them.
    const TMazeText Maze = ParseMaze("s#.\n#..\n..f");
    TRecordingGrid Grid(Maze);
    TWaveTrace Trace;
    FindExit(Grid, Maze.Map, 2, Maze.N, Maze.Start, Maze.Finish, Grid, &Trace);
    TWaveReplay Replay(Trace, Maze.N);
    // Each step as text: a digit the wave number of a reached cell, '-' a wall waiting, '*' the
    // cell taken, then the layer.
    auto Picture = [&] {
        // The taken cell is tested first, so its '*' hides its wave number. A digit can show waves
        // up to 9, and the steps drawn here go no further than 3.
        std::string Out;
        for (std::int32_t R = 0; R < 3; ++R) {
            for (std::int32_t C = 0; C < 3; ++C) {
                const TReplayCell& Cell = Replay.Cell({R, C});
                Out += TCellPos{R, C} == Replay.Current() ? '*'
                       : Cell.Wave > 0                    ? static_cast<char>('0' + Cell.Wave)
                       : Cell.Wave < 0                    ? '-'
                                                          : '.';
            }
            Out += '/';
        }
        return Out + " layer " + std::to_string(Replay.Layer());
    };
    // Step 1 uses up layer 0; step 2, its end, lets the two walls it touched seed layer 1.
    const std::vector<std::string> Expected = {"1../.../.../ layer 0", "*-./-../.../ layer 0",
                                               "12./2../.../ layer 1", "1*3/23./.../ layer 1",
                                               "123/*3./3../ layer 1"};
    // Five pictures, for steps 0 to 4, are compared below, so the replay must reach at least step
    // 4.
    ASSERT_GE(Replay.Steps(), 4);
    for (std::int32_t K = 0; K < 5; ++K) {
        Replay.GoTo(K);
        EXPECT_EQ(Picture(), Expected[At(K)]) << "step " << K;
        for (std::int32_t R = 0; R < 3; ++R) {
            for (std::int32_t C = 0; C < 3; ++C) {
                const auto& Seeds = Replay.LayerSeeds();
                // The quick question about one cell must agree with the list of seeds, for each
                // cell at each of the five steps.
                EXPECT_EQ(Replay.IsLayerSeed({R, C}),
                          std::find(Seeds.begin(), Seeds.end(), TCellPos{R, C}) != Seeds.end())
                    << "step " << K << " cell " << R << "," << C;
            }
        }
    }
    // The picture of step 4. Running to the end and back must restore it, which fails if going
    // back leaves a later mark or layer in place.
    const std::string Before = Picture();
    Replay.GoTo(Replay.Steps());
    EXPECT_TRUE(Replay.Found());
    Replay.GoTo(4);
    EXPECT_EQ(Picture(), Before);
    // Back from step 4: the cell it took, the cell it marked, and the cell taken before.
    EXPECT_EQ(Replay.GoTo(3), (std::vector<TCellPos>{{0, 1}, {1, 0}, {2, 0}}));
    Replay.GoTo(0);
    // Layer 1 first shows at step 2 in the pictures above, so from step 0 that is the next step
    // with a new layer.
    EXPECT_EQ(Replay.NextLayerStep(), 2);
}

TEST(MakeRandomMaze, SameSeedSameMazeAndAlwaysTwoFreePointsApart) {
    int Walls = 0;
    int Cells = 0;
    for (std::uint32_t Seed = 1; Seed <= 200; ++Seed) {
        // Sizes from 2 to 50: seed 48 gives 50 and seed 49 starts again at 2. Two is the smallest
        // size tried here, as one cell has no room for two points.
        const std::int32_t N = 2 + static_cast<std::int32_t>(Seed % 49);
        std::mt19937 First(Seed);
        // A second generator in the same state must lead to the same maze, so nothing but the
        // generator passed in may influence the result.
        std::mt19937 Again(Seed);
        const TRandomMaze Maze = MakeRandomMaze(N, First);
        const TRandomMaze Same = MakeRandomMaze(N, Again);
        ASSERT_EQ(Maze.Map, Same.Map) << Seed;
        ASSERT_EQ(Maze.Start, Same.Start);
        ASSERT_EQ(Maze.Finish, Same.Finish);
        ASSERT_EQ(Maze.Map.size(), At(N));
        EXPECT_NE(Maze.Start, Maze.Finish);
        for (const TCellPos P : {Maze.Start, Maze.Finish}) {
            // An assertion that stops the test, because the next line uses the position as an
            // index.
            ASSERT_TRUE(P.Row >= 0 && P.Row < N && P.Col >= 0 && P.Col < N);
            EXPECT_EQ(Maze.Map[At(P.Row)][At(P.Col)], 0);
        }
        for (const auto& Row : Maze.Map) {
            ASSERT_EQ(Row.size(), At(N));
            for (const std::int32_t Cell : Row) {
                ASSERT_TRUE(Cell == 0 || Cell == 1);
                // The cell was just checked to be 0 or 1, so the sum counts walls.
                Walls += Cell;
                ++Cells;
            }
        }
    }
    // About half the cells are walls (the two points are always free).
    EXPECT_NEAR(static_cast<double>(Walls) / Cells, 0.5, 0.02);
    std::mt19937 Other(7);
    std::mt19937 Seven(8);
    // Seeds 7 and 8 must differ: a maze that ignored the generator's state could pass the
    // comparison of equal seeds above.
    EXPECT_NE(MakeRandomMaze(20, Other).Map, MakeRandomMaze(20, Seven).Map);
}

TEST(MakeRandomMaze, OneCellHoldsTheStartAlone) {
    for (std::uint32_t Seed = 0; Seed < 10; ++Seed) {
        std::mt19937 Random(Seed);
        const TRandomMaze Maze = MakeRandomMaze(1, Random);
        EXPECT_EQ(Maze.Map, (TMatr{{0}}));
        EXPECT_EQ(Maze.Start, (TCellPos{0, 0}));
        // With no second free cell the finish is put outside the maze, at {-1, -1}. FindExit shows
        // nothing for a point outside, so such a maze cannot be searched until a finish is placed.
        EXPECT_EQ(Maze.Finish, (TCellPos{-1, -1}));
    }
}

} // namespace

// Every message that names a count goes through one plural rule.
TEST(RussianCount, EachNumberTakesItsForm) {
    // The last two digits are looked at first: 11 to 14 take the third form, so 111 gives "клеток"
    // although it ends in 1. Otherwise a final 1 takes the first form, as in 101, a final 2 to 4
    // the second, as in 22, and the rest, 0 included, the third, as in 2000.
    const std::pair<std::int64_t, const char*> Cases[] = {
        {0, "0 клеток"},     {1, "1 клетка"},     {2, "2 клетки"},     {4, "4 клетки"},
        {5, "5 клеток"},     {11, "11 клеток"},   {12, "12 клеток"},   {14, "14 клеток"},
        {21, "21 клетка"},   {22, "22 клетки"},   {24, "24 клетки"},   {25, "25 клеток"},
        {101, "101 клетка"}, {111, "111 клеток"}, {112, "112 клеток"}, {2000, "2000 клеток"}};
    for (const auto& [N, Want] : Cases) {
        EXPECT_EQ(Counted(N, "клетка", "клетки", "клеток"), Want) << N;
    }
}
