// Tests of the wave explained: the looks the search reports, the replay's steps by cell and by
// neighbour with its two queues and the way back, the highlighted line and the sentences.
#include "MazeText.h"
#include "RandomMazes.h"
#include "RecordedRun.h"
#include "RecordingGrid.h"
#include "ULabirint.h"
#include "WaveExplain.h"
#include "WaveTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Cells in failure messages as (row, column), 0-based as the solver keeps them.
void PrintTo(const TCellPos& P, std::ostream* Out) {
    *Out << "{" << P.Row << ", " << P.Col << "}";
}

namespace {

// Cells are named by CellName, which counts from 1, with the stored wave glued on: position {0, 1}
// waiting with wave -2 reads "(1, 2)-2". An empty queue gives an empty string, which is why the
// expected texts below have two spaces after "walls:" or "wave:".
std::string Items(const std::deque<TQueueItem>& Queue) {
    std::string Out;
    for (const TQueueItem& Item : Queue) {
        Out +=
            (Out.empty() ? "" : " ") + WaveExplain::CellName(Item.Cell) + std::to_string(Item.Wave);
    }
    return Out;
}

// The two queues as "wave: ... | walls: ... | peaks W/S".
std::string Queues(const TWaveReplay& R) {
    // The peaks are part of the text, so every comparison made through this function checks them
    // too. After a jump back they must be the peaks as of the step landed on, not the largest ones
    // the replay has met so far.
    return "wave: " + Items(R.WaveQueue()) + " | walls: " + Items(R.WallQueue()) + " | peaks " +
           std::to_string(R.WavePeak()) + "/" + std::to_string(R.WallPeak());
}

// The lines of a step as "main+also,also".
std::string LinesOf(const WaveExplain::TExplanation& E) {
    // The result is compared as text, so the order in which Explain lists the other lines counts:
    // "10+9" and "9+10" differ.
    std::string Out = std::to_string(E.Main);
    // A plus sets the main line apart and commas divide the rest: Main 3 with Also {2, 4, 5} gives
    // "3+2,4,5". A step with no other lines is the bare number, as "1" for the start.
    for (std::size_t I = 0; I < E.Also.size(); ++I) {
        Out += (I == 0 ? "+" : ",") + std::to_string(E.Also[I]);
    }
    return Out;
}

// The lines of every step, from 0 to the end, space-separated.
std::string LinesOfEveryStep(TWaveReplay& R) {
    // Steps() is the number of the last step, not how many there are, so the loop includes it:
    // with Steps() equal to 6 the text has seven groups.
    std::string Out;
    for (std::int32_t K = 0; K <= R.Steps(); ++K) {
        R.GoTo(K);
        // CurrentLine gives the main line without the whole explanation, and the two must not
        // drift apart. The check is not fatal, so the text is still built to the end and compared.
        EXPECT_EQ(WaveExplain::CurrentLine(R), WaveExplain::Explain(R).Main);
        Out += (K == 0 ? "" : " ") + LinesOf(WaveExplain::Explain(R));
    }
    return Out;
}

// The observer writes its calls into one list, so comparing that list checks the order as well as
// the outcomes: a cell is taken before its looks, and a look is reported before the mark it leads
// to.
TEST(SearchObserverLooks, EveryNeighbourIsReportedWithItsOutcomeBeforeItsMark) {
    // 2 x 2: the start at the top left; the wall to its right is touched, the cell below joins.
    struct TLog final : TSearchObserver {
        void CellTaken(TCellPos C) override { Lines.push_back("take " + WaveExplain::CellName(C)); }
        void NeighbourLooked(TCellPos C, std::int32_t D, TLook Outcome) override {
            // Indexed by the numeric value of TLook, so the names must stand in the order of its
            // enumerators. A new outcome needs a name here, or the index runs past the array.
            const char* Names[] = {"wave", "wall", "marked", "outside"};
            Lines.push_back("look " + std::to_string(D) + " " + WaveExplain::CellName(C) + " " +
                            Names[static_cast<int>(Outcome)]);
        }
        // Walls and free cells are written alike, since the look just before the mark tells which
        // it was. The start is the exception: it is marked with no look before it.
        void CellMarked(TCellPos C, bool, std::int32_t, std::int32_t) override {
            Lines.push_back("mark " + WaveExplain::CellName(C));
        }
        void SearchStarted(TCellPos S, TCellPos F, std::int32_t Limit) override {
            Lines.push_back("start " + WaveExplain::CellName(S) + " " + WaveExplain::CellName(F) +
                            " " + std::to_string(Limit));
        }
        std::vector<std::string> Lines;
    };
    const TMazeText Maze = ParseMaze("s#\n.f");
    TRecordingGrid Grid(Maze);
    TLog Log;
    // The log is handed over by address as the last argument and is filled while the search runs,
    // so Lines is complete once FindExit returns.
    FindExit(Grid, Maze.Map, 3, Maze.N, Maze.Start, Maze.Finish, Grid, &Log);
    // Looks are numbered in the search's order: 1 left, 2 right, 3 up, 4 down. The finish (2, 2)
    // is marked at look 2 of (2, 1), yet looks 3 and 4 still follow: the search ends after the
    // whole cell, and the finish itself is not taken.
    const std::vector<std::string> Expected{
        "start (1, 1) (2, 2) 3", "mark (1, 1)",           "take (1, 1)",
        "look 1 (1, 0) outside", "look 2 (1, 2) wall",    "mark (1, 2)",
        "look 3 (0, 1) outside", "look 4 (2, 1) wave",    "mark (2, 1)",
        "take (2, 1)",           "look 1 (2, 0) outside", "look 2 (2, 2) wave",
        "mark (2, 2)",           "look 3 (1, 1) marked",  "look 4 (3, 1) outside",
    };
    EXPECT_EQ(Log.Lines, Expected);
}

// The 3 x 3 maze most tests below walk: the start closed in by two walls, the finish behind.
constexpr const char* Closed = "s#.\n#..\n..f";

// The strings pin how the two kinds divide the same search. By cell, a cell taken is one step; by
// neighbour it is five, the taking and four looks. The layer's end, the marked finish and the way
// back take the same steps in both. So the 2 x 2 maze has 7 steps by cell and 15 by neighbour.
TEST(WaveReplaySteps, LinesEveryStepExecutesByCellAndByNeighbour) {
    struct TCase {
        const char* Maze;
        std::int32_t Limit;
        TStepKind Kind;
        const char* Lines; // of steps 0, 1, ... to the end: the main line, then the others
    };
    const TCase Cases[] = {
        // A whole cell runs the loop's test, the neighbours' loop and each kind of look it made;
        // the finish marked leaves the loop and sets P; each cell of the way is painted (13) by
        // the rule that picks the next one.
        {"s#\n.f", 1, TStepKind::ByCell, "1 3+2,4,5,6,7 3+2,4,5,6 8+12 13+15 13+15 16"},
        {"s#\n.f", 1, TStepKind::ByLook,
         "1 3+2 5+4 7+4 5+4 6+4 3+2 5+4 6+4 5+4 5+4 8+12 13+15 13+15 16"},
        // Layer 1 used up after one cell, a grenade, then layer 2 to the finish; the way back
        // leaves the blown wall (2, 1) for the layer before.
        {Closed, 2, TStepKind::ByCell,
         "1 3+2,4,5,7 11+9 3+2,4,5,6 3+2,4,5,6 3+2,4,5,6 3+2,4,5,6 3+2,4,5 3+2,4,5,6 8+12 13+15 "
         "13+15 13+15 13+14 16"},
        {Closed, 2, TStepKind::ByLook,
         "1 3+2 5+4 7+4 5+4 7+4 11+9 3+2 5+4 6+4 5+4 6+4 3+2 5+4 5+4 5+4 6+4 3+2 5+4 5+4 5+4 6+4 "
         "3+2 5+4 5+4 5+4 6+4 3+2 5+4 5+4 5+4 5+4 3+2 5+4 5+4 5+4 6+4 8+12 13+15 13+15 13+15 "
         "13+14 16"},
        // No grenade allowed: the layer's end is hopeless.
        {"s#\n#f", 0, TStepKind::ByCell, "1 3+2,4,5,7 10+9"},
        {"s#\n#f", 0, TStepKind::ByLook, "1 3+2 5+4 7+4 5+4 7+4 10+9"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Maze) +
                     (Case.Kind == TStepKind::ByCell ? " by cell" : " by neighbour"));
        // Each case gets a run of its own, so no position or peak carries over from the case
        // before.
        TRun Run(Case.Maze, Case.Limit, Case.Kind);
        EXPECT_EQ(LinesOfEveryStep(*Run.Replay), Case.Lines);
    }
}

TEST(WaveReplaySteps, EveryLineOfThePseudocodeIsExecutedBySomeStep) {
    // Mazes that between them find a way through walls, find one without any, and run out.
    const char* Mazes[] = {"s#.\n#..\n..f", "s.\n.f", "s#\n#f", "s.#..\n..#..\n..#..\n..#..\n..#.f",
                           "f.#.\n##.#\n...#\n#s##"};
    std::vector<std::string> Missing;
    for (const TStepKind Kind : {TStepKind::ByCell, TStepKind::ByLook}) {
        // Line numbers start at 1, so one slot more lets a number serve as the index; slot 0 stays
        // unused. The vector is made anew for each step kind, because each kind must cover the
        // whole pseudocode by itself.
        std::vector<bool> Seen(WaveExplain::LineCount + 1, false);
        for (const char* Maze : Mazes) {
            // The limits steer the same maze to different ends: "s#\n#f" is hopeless with 0, while
            // with 1 a wall is blown and the finish behind it is reached.
            for (const std::int32_t Limit : {0, 1, 3}) {
                TRun Run(Maze, Limit, Kind);
                for (std::int32_t K = 0; K <= Run.Replay->Steps(); ++K) {
                    Run.Replay->GoTo(K);
                    const WaveExplain::TExplanation E = WaveExplain::Explain(*Run.Replay);
                    Seen[At(E.Main)] = true;
                    for (const WaveExplain::TLine Line : E.Also) {
                        Seen[At(Line)] = true;
                    }
                }
            }
        }
        for (int Line = 1; Line <= WaveExplain::LineCount; ++Line) {
            if (!Seen[At(Line)]) {
                Missing.push_back(std::to_string(Line) +
                                  (Kind == TStepKind::ByCell ? " by cell" : " by neighbour"));
            }
        }
    }
    // Comparing the collected names with an empty list, instead of stopping at the first gap,
    // makes one failure print all the missing lines of both kinds.
    EXPECT_EQ(Missing, std::vector<std::string>{});
}

// The strings fix the content, order and peaks of both queues after every step, the way back
// included, where nothing may change any more.
TEST(WaveReplaySteps, QueuesAtEveryStepMatchAModelOfTheSearchsTwoQueues) {
    struct TCase {
        const char* Maze;
        std::int32_t Limit;
        TStepKind Kind;
        std::vector<std::string> Queues; // step 0, 1, ...
    };
    // A cell leaves the queue before its neighbours join. At step 3 of the first case the queue of
    // two loses (1, 2) and gains (1, 3) and (2, 2), so the wave peak becomes 2 - 1 + 2 = 3. The
    // wall peak stays 2 after step 2 has emptied that queue. By neighbour, the finish joins at
    // step 8, and the looks of steps 9 and 10 still come before the step that reports it.
    const TCase Cases[] = {
        {Closed,
         2,
         TStepKind::ByCell,
         {
             "wave: (1, 1)1 | walls:  | peaks 1/0",
             "wave:  | walls: (1, 2)-2 (2, 1)-2 | peaks 1/2",
             // The walls leave their queue for the wave's, in the order they were touched, their
             // waves made positive.
             "wave: (1, 2)2 (2, 1)2 | walls:  | peaks 2/2",
             "wave: (2, 1)2 (1, 3)3 (2, 2)3 | walls:  | peaks 3/2",
             "wave: (1, 3)3 (2, 2)3 (3, 1)3 | walls:  | peaks 3/2",
             "wave: (2, 2)3 (3, 1)3 (2, 3)4 | walls:  | peaks 3/2",
             "wave: (3, 1)3 (2, 3)4 (3, 2)4 | walls:  | peaks 3/2",
             "wave: (2, 3)4 (3, 2)4 | walls:  | peaks 3/2",
             "wave: (3, 2)4 (3, 3)5 | walls:  | peaks 3/2",
             // The rest of the wave queue stays as the search leaves it, through the way back.
             "wave: (3, 2)4 (3, 3)5 | walls:  | peaks 3/2",
             "wave: (3, 2)4 (3, 3)5 | walls:  | peaks 3/2",
             "wave: (3, 2)4 (3, 3)5 | walls:  | peaks 3/2",
             "wave: (3, 2)4 (3, 3)5 | walls:  | peaks 3/2",
             "wave: (3, 2)4 (3, 3)5 | walls:  | peaks 3/2",
             "wave: (3, 2)4 (3, 3)5 | walls:  | peaks 3/2",
         }},
        {"s#\n.f",
         1,
         TStepKind::ByLook,
         {
             "wave: (1, 1)1 | walls:  | peaks 1/0",
             "wave:  | walls:  | peaks 1/0", // taken
             "wave:  | walls:  | peaks 1/0", // left: the edge
             "wave:  | walls: (1, 2)-2 | peaks 1/1",
             "wave:  | walls: (1, 2)-2 | peaks 1/1",
             "wave: (2, 1)2 | walls: (1, 2)-2 | peaks 1/1",
             "wave:  | walls: (1, 2)-2 | peaks 1/1",
             "wave:  | walls: (1, 2)-2 | peaks 1/1",
             "wave: (2, 2)3 | walls: (1, 2)-2 | peaks 1/1",
             "wave: (2, 2)3 | walls: (1, 2)-2 | peaks 1/1",
             "wave: (2, 2)3 | walls: (1, 2)-2 | peaks 1/1",
             "wave: (2, 2)3 | walls: (1, 2)-2 | peaks 1/1",
             "wave: (2, 2)3 | walls: (1, 2)-2 | peaks 1/1",
             "wave: (2, 2)3 | walls: (1, 2)-2 | peaks 1/1",
             "wave: (2, 2)3 | walls: (1, 2)-2 | peaks 1/1",
         }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Maze);
        TRun Run(Case.Maze, Case.Limit, Case.Kind);
        TWaveReplay& R = *Run.Replay;
        // Fatal, because the loop below indexes the expected strings by step. Steps count from 0,
        // hence the + 1.
        ASSERT_EQ(R.Steps() + 1, static_cast<std::int32_t>(Case.Queues.size()));
        for (std::int32_t K = 0; K <= R.Steps(); ++K) {
            R.GoTo(K);
            EXPECT_EQ(Queues(R), Case.Queues[At(K)]) << "step " << K;
        }
    }
}

// With no third argument the run is stepped by cell. The minus in the sentences is the typographic
// one, "−2", while Queues writes the plain "-2", so a text search for one does not find the other.
TEST(WaveExplainSentences, EveryStepOfA3x3MazeByCell) {
    TRun Run(Closed, 2);
    // Waves go on across layers instead of starting over: the walls open layer 2 with 2, and the
    // finish gets 5. (3, 1) finds nothing new because (3, 2) was marked from (2, 2) a step
    // earlier. On the way back (3, 2) and (2, 3) both have wave 4; left is tried before up, so the
    // way goes through (3, 2).
    const std::vector<std::string> Expected{
        "Старт (1, 1): волна 1, в очередь волны. Слой 1, гранат потрачено: 0 из 2.",
        // A touched wall's wave as the search stores it: negative until it is blown.
        "Берём (1, 1) из очереди волны: волна 1. Справа (1, 2) — стена: волна −2, в очередь "
        "стен. Снизу (2, 1) — стена: волна −2, в очередь стен.",
        // Two walls, yet one grenade: each of them is a way that costs one more.
        "Очередь волны пуста, слой 1 исчерпан. Каждая из задетых в нём стен (2 стены) — проход "
        "ценой ещё одной гранаты: путь слоя 2 идёт лишь через одну из них. Гранат потрачено: 1 "
        "из 2. Волна каждой стены стала положительной, и стены по порядку начинают слой 2; "
        "достигнуто на 2 клетки больше — это сами стены.",
        "Берём (1, 2) из очереди волны: волна 2. Справа (1, 3) свободна — волна 3, в очередь "
        "волны. Снизу (2, 2) свободна — волна 3, в очередь волны.",
        "Берём (2, 1) из очереди волны: волна 2. Снизу (3, 1) свободна — волна 3, в очередь "
        "волны.",
        "Берём (1, 3) из очереди волны: волна 3. Снизу (2, 3) свободна — волна 4, в очередь "
        "волны.",
        "Берём (2, 2) из очереди волны: волна 3. Снизу (3, 2) свободна — волна 4, в очередь "
        "волны.",
        "Берём (3, 1) из очереди волны: волна 3. Новых соседок нет: все отмечены или за краем.",
        "Берём (2, 3) из очереди волны: волна 4. Снизу (3, 3) свободна — волна 5, в очередь "
        "волны.",
        "Финиш (3, 3) отмечен: волна 5. Поиск окончен, восстанавливаем путь от финиша к старту.",
        "(3, 3) на пути, волна 5, зелёная. Дальше первая соседка (слева, справа, сверху, снизу) "
        "с волной 4 в том же слое: слева (3, 2), волна 4.",
        "(3, 2) на пути, волна 4, зелёная. Дальше первая соседка (слева, справа, сверху, снизу) "
        "с волной 3 в том же слое: слева (3, 1), волна 3.",
        "(3, 1) на пути, волна 3, зелёная. Дальше первая соседка (слева, справа, сверху, снизу) "
        "с волной 2 в том же слое: сверху (2, 1), волна 2.",
        "(2, 1) — взорванная стена слоя 2, красная. Дальше первая соседка (слева, справа, "
        "сверху, снизу) из предыдущего слоя, какой бы ни была её волна: сверху (1, 1), волна 1.",
        "Старт (1, 1) — путь закрашен. Гранат потрачено: 1.",
    };
    TWaveReplay& R = *Run.Replay;
    ASSERT_EQ(R.Steps() + 1, static_cast<std::int32_t>(Expected.size()));
    for (std::int32_t K = 0; K <= R.Steps(); ++K) {
        R.GoTo(K);
        // Called without a language, Sentence must give the Russian text.
        EXPECT_EQ(WaveExplain::Sentence(R), Expected[At(K)]) << "step " << K;
    }
}

// A value the search does not enter closes the start in with no wall to blow.
TMazeText FencedStart() {
    // With both neighbours of the start overwritten after parsing, layer 1 is the start alone: by
    // cell, step 1 takes it and step 2 finds both queues empty. This hopeless end does not come
    // from the limit, so the cases can give it 5 grenades.
    TMazeText Maze = ParseMaze("s.\n.f");
    Maze.Map[0][1] = 2;
    Maze.Map[1][0] = 2;
    return Maze;
}

// The same kind of fence leaves one wall alone between the start and the finish.
TMazeText OneWallBetween() {
    // The row is replaced after parsing, so the maze keeps its side of 3 and the new row needs
    // three values. The start is left with one neighbour to touch, the wall (1, 2), which brings
    // out the wording for a single wall.
    TMazeText Maze = ParseMaze("s#f\n...\n...");
    Maze.Map[1] = {2, 2, 2};
    return Maze;
}

// Cases jump straight to a step. By neighbour, the cell number k of layer 1, counted from 0, is
// taken at step 1 + 5k, and its looks are the next four. Step 19 is thus the third look, up, of
// the fourth cell, (3, 2), taken at 16. The wall (2, 2) above it got −3 from (2, 1), whose wave is
// 2. Changing a maze shifts these numbers.
TEST(WaveExplainSentences, LooksOneByOneLayerEndsWaysBackAndTheTwoWaysToHopelessness) {
    struct TCase {
        TMazeText Maze;
        std::int32_t Limit;
        TStepKind Kind;
        std::int32_t Step;
        const char* Sentence;
    };
    const TMazeText Fenced = FencedStart();
    const TMazeText OneWall = OneWallBetween();
    // Step 14 of the 4 x 4 maze, traced: (2, 2) was touched from (3, 2), wave 2, and has wave 3
    // after the blow. Step 6 ends layer 1, step 11 reports the finish, steps 12 and 13 paint (1,
    // 1) and (1, 2), and step 14 the wall. To its left (2, 1) is of layer 2 as well, so the first
    // neighbour from layer 1 is (2, 3), whose wave 4 is larger than the wall's 3.
    const TCase Cases[] = {
        {ParseMaze(Closed), 2, TStepKind::ByLook, 1, "Берём (1, 1) из очереди волны: волна 1."},
        {ParseMaze(Closed), 2, TStepKind::ByLook, 2, "Слева — край лабиринта, пропускаем."},
        {ParseMaze(Closed), 2, TStepKind::ByLook, 3,
         "Справа (1, 2) — стена: волна −2, в очередь стен."},
        {ParseMaze(Closed), 2, TStepKind::ByLook, 8,
         "Слева (1, 1) уже отмечена, волна 1 — пропускаем."},
        {ParseMaze(Closed), 2, TStepKind::ByLook, 9,
         "Справа (1, 3) свободна — волна 3, в очередь волны."},
        // A wall touched before is not marked again: it waits for its layer.
        {ParseMaze("s#.\n.#.\n..f"), 1, TStepKind::ByLook, 19,
         "Сверху (2, 2) — стена, уже в очереди стен, волна −3 — пропускаем."},
        {OneWall, 1, TStepKind::ByCell, 2,
         "Очередь волны пуста, слой 1 исчерпан. Задетая в нём стена (1, 2) становится проходом "
         "ценой ещё одной гранаты. Гранат потрачено: 1 из 1. Её волна стала положительной, "
         "2, и она начинает слой 2; достигнуто на 1 клетку больше — это сами стены."},
        // From a blown wall the way goes on to a larger wave, and the sentence says why.
        {ParseMaze("f.#.\n##.#\n...#\n#s##"), 3, TStepKind::ByCell, 14,
         "(2, 2) — взорванная стена слоя 2, красная. Дальше первая соседка (слева, справа, "
         "сверху, снизу) из предыдущего слоя, какой бы ни была её волна: справа (2, 3), волна 4. "
         "Волна не убывает, и это верно: у стены сравнивают только слой — из любой клетки "
         "предыдущего слоя до неё одна граната."},
        {ParseMaze("s#\n#f"), 0, TStepKind::ByCell, 2,
         "Очередь волны пуста, слой 1 исчерпан. Гранат потрачено: 0 из 0, больше нельзя — "
         "«Безысходность»."},
        {Fenced, 5, TStepKind::ByCell, 2,
         "Очередь волны пуста, слой 1 исчерпан, а очередь стен пуста: взрывать нечего — "
         "«Безысходность»."},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Sentence);
        TRun Run(Case.Maze, Case.Limit, Case.Kind);
        // One jump from a new replay is enough here; that any other road to a step shows the same
        // is checked by the property tests below.
        Run.Replay->GoTo(Case.Step);
        EXPECT_EQ(WaveExplain::Sentence(*Run.Replay), Case.Sentence);
    }
}

// Row 0 free, row 1 all walls: layer 1 touches 21 walls at once, a count whose Russian noun is
// in the form of 1 while the English one is plural.
TMazeText TwentyOneWalls() {
    // The text has to come out square, 21 by 21: the free row, the wall row, the 18 rows of the
    // loop and the last row, which ends with the finish. Changing the width means changing the
    // loop's bound too.
    std::string Text = "s" + std::string(20, '.') + "\n" + std::string(21, '#') + "\n";
    for (int Row = 2; Row < 20; ++Row) {
        Text += std::string(21, '.') + "\n";
    }
    return ParseMaze(Text + std::string(20, '.') + "f");
}

// Both texts are made for the same step, so a case checks that the two languages give the same
// cells, waves and counts, each with its own plural forms.
TEST(WaveExplainSentences, EachKindOfStepInBothLanguages) {
    struct TCase {
        TMazeText Maze;
        std::int32_t Limit;
        TStepKind Kind;
        std::int32_t Step; // -1: the end of the first layer
        const char* Russian;
        const char* English;
    };
    const TMazeText Fenced = FencedStart();
    const TMazeText OneWall = OneWallBetween();
    // Layer 1 is the ten free cells left of the column, and it touches the column's five walls. By
    // cell its end is therefore step 11: the start's step, ten cells, then the end.
    const TMazeText Column = ParseMaze("s.#..\n..#..\n..#..\n..#..\n..#.f");
    // The steps of the closed maze by cell: 0 the start, 1 the first cell, 2 the layer's end, 7 a
    // cell with nothing new, 9 the finish marked, 10 and 13 the way back from a free cell and from
    // a blown wall, 14 the start painted. The cases with -1 have longer first layers, whose ends
    // would otherwise be counted by hand: 11 for the column, 22 for the 21 walls.
    const TCase Cases[] = {
        {ParseMaze(Closed), 2, TStepKind::ByCell, 0,
         "Старт (1, 1): волна 1, в очередь волны. Слой 1, гранат потрачено: 0 из 2.",
         "Start (1, 1): wave 1, into the wave queue. Layer 1, grenades spent: 0 of 2."},
        {ParseMaze(Closed), 2, TStepKind::ByCell, 1,
         "Берём (1, 1) из очереди волны: волна 1. Справа (1, 2) — стена: волна −2, в очередь "
         "стен. Снизу (2, 1) — стена: волна −2, в очередь стен.",
         "Take (1, 1) from the wave queue: wave 1. Right: (1, 2) is a wall — wave −2, into the "
         "wall queue. Down: (2, 1) is a wall — wave −2, into the wall queue."},
        {ParseMaze(Closed), 2, TStepKind::ByCell, 7,
         "Берём (3, 1) из очереди волны: волна 3. Новых соседок нет: все отмечены или за краем.",
         "Take (3, 1) from the wave queue: wave 3. No new neighbours: all are marked or beyond "
         "the edge."},
        {ParseMaze(Closed), 2, TStepKind::ByLook, 1, "Берём (1, 1) из очереди волны: волна 1.",
         "Take (1, 1) from the wave queue: wave 1."},
        {ParseMaze(Closed), 2, TStepKind::ByLook, 2, "Слева — край лабиринта, пропускаем.",
         "Left: the edge of the maze — skipped."},
        {ParseMaze(Closed), 2, TStepKind::ByLook, 8,
         "Слева (1, 1) уже отмечена, волна 1 — пропускаем.",
         "Left: (1, 1) is marked already, wave 1 — skipped."},
        {ParseMaze(Closed), 2, TStepKind::ByLook, 9,
         "Справа (1, 3) свободна — волна 3, в очередь волны.",
         "Right: (1, 3) is free — wave 3, into the wave queue."},
        {ParseMaze("s#.\n.#.\n..f"), 1, TStepKind::ByLook, 19,
         "Сверху (2, 2) — стена, уже в очереди стен, волна −3 — пропускаем.",
         "Up: (2, 2) is a wall already in the wall queue, wave −3 — skipped."},
        // The layer's end names its walls and cells with each language's plural: 1, 2, 5, 21.
        {OneWall, 1, TStepKind::ByCell, 2,
         "Очередь волны пуста, слой 1 исчерпан. Задетая в нём стена (1, 2) становится проходом "
         "ценой ещё одной гранаты. Гранат потрачено: 1 из 1. Её волна стала положительной, "
         "2, и она начинает слой 2; достигнуто на 1 клетку больше — это сами стены.",
         "The wave queue is empty: layer 1 is used up. The wall it touched, (1, 2), becomes a "
         "passage for one more grenade. Grenades spent: 1 of 1. Its wave turns positive, 2, and "
         "it starts layer 2; 1 more cell reached: the wall itself."},
        {ParseMaze(Closed), 2, TStepKind::ByCell, 2,
         "Очередь волны пуста, слой 1 исчерпан. Каждая из задетых в нём стен (2 стены) — проход "
         "ценой ещё одной гранаты: путь слоя 2 идёт лишь через одну из них. Гранат потрачено: 1 "
         "из 2. Волна каждой стены стала положительной, и стены по порядку начинают слой 2; "
         "достигнуто на 2 клетки больше — это сами стены.",
         "The wave queue is empty: layer 1 is used up. Each wall it touched (2 walls) is a "
         "passage for one more grenade: a way of layer 2 goes through only one of them. Grenades "
         "spent: 1 of 2. Each wall's wave turns positive, and the walls, in order, start layer "
         "2; 2 more cells reached: the walls themselves."},
        {Column, 3, TStepKind::ByCell, -1,
         "Очередь волны пуста, слой 1 исчерпан. Каждая из задетых в нём стен (5 стен) — проход "
         "ценой ещё одной гранаты: путь слоя 2 идёт лишь через одну из них. Гранат потрачено: 1 "
         "из 3. Волна каждой стены стала положительной, и стены по порядку начинают слой 2; "
         "достигнуто на 5 клеток больше — это сами стены.",
         "The wave queue is empty: layer 1 is used up. Each wall it touched (5 walls) is a "
         "passage for one more grenade: a way of layer 2 goes through only one of them. Grenades "
         "spent: 1 of 3. Each wall's wave turns positive, and the walls, in order, start layer "
         "2; 5 more cells reached: the walls themselves."},
        {TwentyOneWalls(), 1, TStepKind::ByCell, -1,
         "Очередь волны пуста, слой 1 исчерпан. Каждая из задетых в нём стен (21 стена) — проход "
         "ценой ещё одной гранаты: путь слоя 2 идёт лишь через одну из них. Гранат потрачено: 1 "
         "из 1. Волна каждой стены стала положительной, и стены по порядку начинают слой 2; "
         "достигнуто на 21 клетку больше — это сами стены.",
         "The wave queue is empty: layer 1 is used up. Each wall it touched (21 walls) is a "
         "passage for one more grenade: a way of layer 2 goes through only one of them. Grenades "
         "spent: 1 of 1. Each wall's wave turns positive, and the walls, in order, start layer "
         "2; 21 more cells reached: the walls themselves."},
        // With no limit the grenades spent are said alone.
        {ParseMaze(Closed), WaveExplain::NoLimit, TStepKind::ByCell, 0,
         "Старт (1, 1): волна 1, в очередь волны. Слой 1, гранат потрачено: 0.",
         "Start (1, 1): wave 1, into the wave queue. Layer 1, grenades spent: 0."},
        {OneWall, WaveExplain::NoLimit, TStepKind::ByCell, 2,
         "Очередь волны пуста, слой 1 исчерпан. Задетая в нём стена (1, 2) становится проходом "
         "ценой ещё одной гранаты. Гранат потрачено: 1. Её волна стала положительной, "
         "2, и она начинает слой 2; достигнуто на 1 клетку больше — это сами стены.",
         "The wave queue is empty: layer 1 is used up. The wall it touched, (1, 2), becomes a "
         "passage for one more grenade. Grenades spent: 1. Its wave turns positive, 2, and "
         "it starts layer 2; 1 more cell reached: the wall itself."},
        {ParseMaze(Closed), WaveExplain::NoLimit, TStepKind::ByCell, 2,
         "Очередь волны пуста, слой 1 исчерпан. Каждая из задетых в нём стен (2 стены) — проход "
         "ценой ещё одной гранаты: путь слоя 2 идёт лишь через одну из них. Гранат потрачено: 1. "
         "Волна каждой стены стала положительной, и стены по порядку начинают слой 2; "
         "достигнуто на 2 клетки больше — это сами стены.",
         "The wave queue is empty: layer 1 is used up. Each wall it touched (2 walls) is a "
         "passage for one more grenade: a way of layer 2 goes through only one of them. Grenades "
         "spent: 1. Each wall's wave turns positive, and the walls, in order, start layer "
         "2; 2 more cells reached: the walls themselves."},
        {ParseMaze("s#\n#f"), 0, TStepKind::ByCell, 2,
         "Очередь волны пуста, слой 1 исчерпан. Гранат потрачено: 0 из 0, больше нельзя — "
         "«Безысходность».",
         "The wave queue is empty: layer 1 is used up. Grenades spent: 0 of 0, no more allowed "
         "— “No way out”."},
        {Fenced, 5, TStepKind::ByCell, 2,
         "Очередь волны пуста, слой 1 исчерпан, а очередь стен пуста: взрывать нечего — "
         "«Безысходность».",
         "The wave queue is empty: layer 1 is used up, and the wall queue is empty too: no wall "
         "to blow — “No way out”."},
        {ParseMaze(Closed), 2, TStepKind::ByCell, 9,
         "Финиш (3, 3) отмечен: волна 5. Поиск окончен, восстанавливаем путь от финиша к старту.",
         "Finish (3, 3) marked: wave 5. The search is over; now the way back from the finish to "
         "the start."},
        {ParseMaze(Closed), 2, TStepKind::ByCell, 10,
         "(3, 3) на пути, волна 5, зелёная. Дальше первая соседка (слева, справа, сверху, снизу) "
         "с волной 4 в том же слое: слева (3, 2), волна 4.",
         "(3, 3) is on the way, wave 5, green. Next: the first neighbour (left, right, up, down) "
         "with wave 4 in the same layer: (3, 2) to the left, wave 4."},
        {ParseMaze(Closed), 2, TStepKind::ByCell, 13,
         "(2, 1) — взорванная стена слоя 2, красная. Дальше первая соседка (слева, справа, "
         "сверху, снизу) из предыдущего слоя, какой бы ни была её волна: сверху (1, 1), волна 1.",
         "(2, 1) is a blown wall of layer 2, red. Next: the first neighbour (left, right, up, "
         "down) from the layer before, whatever its wave: (1, 1) above, wave 1."},
        {ParseMaze("f.#.\n##.#\n...#\n#s##"), 3, TStepKind::ByCell, 14,
         "(2, 2) — взорванная стена слоя 2, красная. Дальше первая соседка (слева, справа, "
         "сверху, снизу) из предыдущего слоя, какой бы ни была её волна: справа (2, 3), волна 4. "
         "Волна не убывает, и это верно: у стены сравнивают только слой — из любой клетки "
         "предыдущего слоя до неё одна граната.",
         "(2, 2) is a blown wall of layer 2, red. Next: the first neighbour (left, right, up, "
         "down) from the layer before, whatever its wave: (2, 3) to the right, wave 4. The wave "
         "does not go down, and that is right: for a blown wall only the layer counts — from any "
         "cell of the layer before it is one grenade away."},
        {ParseMaze(Closed), 2, TStepKind::ByCell, 14,
         "Старт (1, 1) — путь закрашен. Гранат потрачено: 1.",
         "Start (1, 1): the way is painted. Grenades spent: 1."},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.English);
        TRun Run(Case.Maze, Case.Limit, Case.Kind);
        // NextLayerStep is asked before any GoTo on this replay, so it names the end of layer 1,
        // the one the expected sentences speak of.
        Run.Replay->GoTo(Case.Step < 0 ? Run.Replay->NextLayerStep() : Case.Step);
        // The explanation carries no language: it is made once and put into words twice.
        const WaveExplain::TExplanation Step = WaveExplain::Explain(*Run.Replay);
        EXPECT_EQ(WaveExplain::Sentence(Step, TLanguage::Russian), Case.Russian);
        EXPECT_EQ(WaveExplain::Sentence(Step, TLanguage::English), Case.English);
        // The short form that takes the replay must agree with calling Explain and then Sentence.
        EXPECT_EQ(WaveExplain::Sentence(*Run.Replay, TLanguage::English), Case.English);
    }
}

// Over every step of mazes that end each way, the English is whole: no placeholder left unfilled,
// no Russian letter, nothing empty.
TEST(WaveExplainSentences, EnglishOfEveryStepIsWholeAndHasNoRussian) {
    // Among them are a maze that needs no grenade, mazes that need one, and with limit 0 ones that
    // end hopeless. Five mazes, three limits and two kinds make 30 runs, each read from the first
    // step to the last.
    const char* Mazes[] = {Closed, "s.\n.f", "s#\n#f", "s#.\n.#.\n..f", "f.#.\n##.#\n...#\n#s##"};
    for (const TStepKind Kind : {TStepKind::ByCell, TStepKind::ByLook}) {
        for (const char* Maze : Mazes) {
            for (const std::int32_t Limit : {0, 1, 3}) {
                TRun Run(Maze, Limit, Kind);
                for (std::int32_t K = 0; K <= Run.Replay->Steps(); ++K) {
                    Run.Replay->GoTo(K);
                    const std::string Text = WaveExplain::Sentence(*Run.Replay, TLanguage::English);
                    SCOPED_TRACE(std::string(Maze) + " step " + std::to_string(K) + ": " + Text);
                    EXPECT_FALSE(Text.empty());
                    // An opening brace stands for a placeholder that was not filled in, so the
                    // English wording must not use braces of its own. Nor is that wording plain
                    // ASCII: its dashes, minus and quotes begin with the byte 0xE2 in UTF-8, which
                    // is why the check after this one looks for the two Cyrillic lead bytes and
                    // not for any byte above 0x7F.
                    EXPECT_EQ(Text.find('{'), std::string::npos);
                    // Cyrillic letters are 0xD0 or 0xD1 and one more byte in UTF-8.
                    EXPECT_EQ(Text.find_first_of("\xD0\xD1"), std::string::npos);
                }
            }
        }
    }
}

// A line number from Explain serves both languages, so the two texts must have the same number of
// lines and the same nesting; otherwise the highlight would fall on a different rule in one of
// them.
TEST(WaveExplainLines, ThePseudocodeInBothLanguages) {
    for (const TLanguage Language : {TLanguage::Russian, TLanguage::English}) {
        EXPECT_EQ(WaveExplain::Lines(Language).size(),
                  static_cast<std::size_t>(WaveExplain::LineCount));
    }
    // Without a language Lines gives the Russian text, which the test of the rules below depends
    // on.
    EXPECT_EQ(WaveExplain::Lines(TLanguage::Russian), WaveExplain::Lines());
    struct TCase {
        WaveExplain::TLine Line;
        TLanguage Language;
        const char* Text;
    };
    const TCase Cases[] = {
        {WaveExplain::LineStart, TLanguage::Russian,
         "Старт: волна 1, потрачено := 0; старт — в очередь волны."},
        {WaveExplain::LineStart, TLanguage::English,
         "Start: wave 1, spent := 0; the start into the wave queue."},
        {WaveExplain::LineWall, TLanguage::English,
         "    B a wall: wave B := −(wave C + 1), next layer; B into the wall queue (orange on the "
         "grid, the number without the minus);"},
        {WaveExplain::LineHopeless, TLanguage::English,
         "    spent = limit: “No way out”, the end;"},
        {WaveExplain::LineWayFree, TLanguage::English,
         "  else P := the first neighbour in the same order with a wave 1 less, in the same "
         "layer."},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(WaveExplain::Lines(Case.Language)[At(Case.Line - 1)], Case.Text);
    }
    // The nesting the indent shows is the same in both languages.
    for (std::size_t I = 0; I < WaveExplain::Lines().size(); ++I) {
        // The indent is measured as the position of the first character that is not a space. A
        // space is one byte in UTF-8, so the position means the same before Cyrillic and Latin
        // letters. The failure message prints I + 1, the line's number in the pseudocode.
        const std::string& Russian = WaveExplain::Lines(TLanguage::Russian)[I];
        const std::string& English = WaveExplain::Lines(TLanguage::English)[I];
        EXPECT_EQ(Russian.find_first_not_of(' '), English.find_first_not_of(' ')) << I + 1;
    }
}

// What a reader who follows the lines word for word must be told, and what would mislead them.
TEST(WaveExplainLines, StateEveryRuleTheSearchFollows) {
    const auto& Lines = WaveExplain::Lines();
    // Fatal, because the cases below index the lines by number.
    ASSERT_EQ(Lines.size(), static_cast<std::size_t>(WaveExplain::LineCount));
    struct TCase {
        WaveExplain::TLine Line;
        // Says and Never are searched for as exact pieces of text, upper and lower case included,
        // so rewording a line means looking at both lists.
        std::vector<const char*> Says;
        std::vector<const char*> Never;
    };
    // The pieces are the details a reader could get wrong. The skipping line, for example, must
    // say that a touched wall counts as marked: its wave is less than 0, and whoever tested for a
    // wave above 0 would touch the same wall twice and put it into the queue again.
    const TCase Cases[] = {
        {WaveExplain::LineStart, {"волна 1", "потрачено := 0"}, {"гранат"}},
        {WaveExplain::LineTake, {"очереди волны"}, {}},
        {WaveExplain::LineNeighbours, {"по порядку: слева, справа, сверху, снизу"}, {}},
        // A touched wall is marked: its negative wave is not 0.
        {WaveExplain::LineSkip, {"уже отмечена", "волна не 0", "задетой стены", "меньше 0"}, {}},
        {WaveExplain::LineWall, {"−(волна C + 1)", "очередь стен", "без минуса"}, {}},
        {WaveExplain::LineHopeless, {"«Безысходность»", "потрачено = предел"}, {"очередь стен"}},
        // Blown, a wall's wave turns positive before the walls join the wave queue.
        {WaveExplain::LineBlow,
         {"потрачено := потрачено + 1", "волна := −волна", "по порядку — в очередь волны"},
         {"гранат :="}},
        {WaveExplain::LineWayFrom, {"путь от финиша к старту", "P := финиш"}, {"назад"}},
        {WaveExplain::LineWayBlown,
         {"взорванная стена", "первая по порядку (слева, справа, сверху, снизу)",
          "из предыдущего слоя", "какой бы ни была"},
         {"прошлого"}},
        {WaveExplain::LineWayFree, {"первая в том же порядке", "на 1 меньше", "в том же слое"}, {}},
    };
    for (const TCase& Case : Cases) {
        const std::string& Text = Lines[At(Case.Line - 1)];
        SCOPED_TRACE(Text);
        for (const char* Part : Case.Says) {
            EXPECT_NE(Text.find(Part), std::string::npos) << Part;
        }
        for (const char* Part : Case.Never) {
            EXPECT_EQ(Text.find(Part), std::string::npos) << Part;
        }
    }
}

// One grenade opens the wall column: the walls come out of their queue with positive waves and
// the wave goes on from them, so the finish gets 9, the cells behind the wall 4, 5, 6.
TEST(WaveExplainLines, TheWallsOfAColumnStartTheNextLayerWithPositiveWaves) {
    // The walls are touched from the second column, whose waves run from 2 to 6 downwards. So (1,
    // 3) waits with −3 and (5, 3) with −7, and they turn into 3 and 7. The finish is two cells to
    // the right of (5, 3): 7 + 1 + 1 = 9.
    TRun Run("s.#..\n..#..\n..#..\n..#..\n..#.f", 1);
    TWaveReplay& R = *Run.Replay;
    R.GoTo(R.NextLayerStep());
    const WaveExplain::TExplanation End = WaveExplain::Explain(R);
    // Fatal, because the walls and the grenades spent are read below as those of a layer's end.
    ASSERT_EQ(End.Event, WaveExplain::TEvent::LayerEnd);
    std::string Walls;
    for (const TQueueItem& Wall : End.Walls) {
        Walls += WaveExplain::CellName(Wall.Cell) + std::to_string(Wall.Wave) + " ";
    }
    // At the step of the layer's end the waves are positive already. The order is that of
    // touching: the upper walls border on smaller waves and were reached first.
    EXPECT_EQ(Walls, "(1, 3)3 (2, 3)4 (3, 3)5 (4, 3)6 (5, 3)7 ");
    EXPECT_EQ(End.Spent, 1);
    R.GoTo(R.Steps());
    // Cell takes positions from 0, so {4, 4} is the finish (5, 5), and the three below are (1, 4),
    // (1, 5) and (2, 5), all behind the column.
    EXPECT_EQ(R.Cell({4, 4}).Wave, 9);
    EXPECT_EQ(R.Cell({0, 3}).Wave, 4);
    EXPECT_EQ(R.Cell({0, 4}).Wave, 5);
    EXPECT_EQ(R.Cell({1, 4}).Wave, 6);
}

// The way as it stands at a step: 'o' a free cell painted, 'x' a blown wall painted.
std::string WayPicture(const TWaveReplay& R) {
    std::string Out;
    for (std::int32_t Row = 0; Row < R.Side(); ++Row) {
        for (std::int32_t Col = 0; Col < R.Side(); ++Col) {
            const TReplayCell& C = R.Cell({Row, Col});
            // Being on the way is asked first, so a wall that is not on it shows as '.', like a
            // free cell. Rows are divided by '/', with none after the last.
            Out += !C.Way ? '.' : C.Wall ? 'x' : 'o';
        }
        Out += Row + 1 < R.Side() ? "/" : "";
    }
    return Out;
}

// The replay paints the way cell by cell while the search paints it at once, so the test compares
// each partial picture and then the search's finished one.
TEST(WaveReplayWayBack, OneCellAStepFromTheFinishPaintedAsTheSearchPaintsIt) {
    TRun Run(Closed, 2);
    TWaveReplay& R = *Run.Replay;
    struct TStep {
        const char* Way;
        TCellPos Current;
        const char* Lines; // painted, by the rule that picks the next cell
    };
    // The current cell of a step is the one painted in it, so each picture has one mark more than
    // the picture before. The start is painted as well, in the last step.
    const TStep Expected[] = {
        {".../.../..o", {2, 2}, "13+15"}, {".../.../.oo", {2, 1}, "13+15"},
        {".../.../ooo", {2, 0}, "13+15"}, {".../x../ooo", {1, 0}, "13+14"},
        {"o../x../ooo", {0, 0}, "16"},
    };
    // Going to the end first makes the loop begin with a jump back, which has to take the paint
    // off again.
    R.GoTo(R.Steps());
    // The way back fills the last steps, one for each expected row: with Steps() equal to 14 the
    // first of five is 14 - 5 + 1 = 10.
    const std::int32_t First = R.Steps() - static_cast<std::int32_t>(std::size(Expected)) + 1;
    for (std::int32_t I = 0; I < static_cast<std::int32_t>(std::size(Expected)); ++I) {
        R.GoTo(First + I);
        SCOPED_TRACE("step " + std::to_string(First + I));
        EXPECT_EQ(WayPicture(R), Expected[At(I)].Way);
        EXPECT_EQ(R.Current(), Expected[At(I)].Current);
        EXPECT_EQ(LinesOf(WaveExplain::Explain(R)), Expected[At(I)].Lines);
    }
    // The whole way as the instant search painted it: 'o' green, 'x' red.
    EXPECT_EQ(Run.Grid.Picture(), "S#.\nx..\nooF");
    // Step 9 reports the finish as marked: the exit is found already, though nothing is painted.
    // In the search's own picture above, the start and the finish keep their letters S and F where
    // this one shows 'o'.
    R.GoTo(First - 1);
    EXPECT_EQ(WayPicture(R), ".../.../...");
    EXPECT_TRUE(R.Found());
}

// Everything one cell shows: its mark, whether it is the cell of the step, looked at, a seed,
// waiting in a queue, or on the way.
struct TCellLook {
    TReplayCell Cell;
    bool Current;
    bool Looked;
    bool Seed;
    TQueued Queued;
    // The default comparison goes through all the members, so a field added here is checked by the
    // property tests without further work, as long as its type has an == of its own.
    friend bool operator==(const TCellLook&, const TCellLook&) = default;
};

// What a replay shows at one moment, read only through its public face.
struct TSnapshot {
    // Stored row by row; CheckEveryPair relies on this when it turns an index back into a
    // position.
    std::vector<TCellLook> Cells;
    // Kept as the text from Queues, so the order, the waves and the peaks all take part in the
    // comparison.
    std::string Queues;
    std::int32_t Layer;
    std::vector<TCellPos> Seeds;
    std::int32_t Reached;
    bool Found;
    bool Hopeless;
    // The step number is not among the members; CheckEveryPair compares it separately.
    friend bool operator==(const TSnapshot&, const TSnapshot&) = default;
};

// The braces fill the members by position, so their order must follow the declaration of
// TSnapshot. Cells starts empty and is filled by the loops.
TSnapshot Snap(const TWaveReplay& R) {
    TSnapshot S{{}, Queues(R), R.Layer(), R.LayerSeeds(), R.Reached(), R.Found(), R.Hopeless()};
    for (std::int32_t Row = 0; Row < R.Side(); ++Row) {
        for (std::int32_t Col = 0; Col < R.Side(); ++Col) {
            const TCellPos P{Row, Col};
            // Looked is {-1, -1} when the step has no look of its own, and that equals no cell, so
            // the flag is false everywhere.
            S.Cells.push_back(
                {R.Cell(P), R.Current() == P, R.Looked() == P, R.IsLayerSeed(P), R.Queued(P)});
        }
    }
    return S;
}

// Checks what every moment must satisfy on its own; empty when it does.
std::string Consistent(const TWaveReplay& R) {
    // The count is made again from the cells, as a check on the one the replay keeps through its
    // jumps.
    std::int32_t Reached = 0;
    for (std::int32_t Row = 0; Row < R.Side(); ++Row) {
        for (std::int32_t Col = 0; Col < R.Side(); ++Col) {
            const TCellPos P{Row, Col};
            // A touched wall has a negative wave and is not reached until it is blown. In the
            // closed maze by cell the count is 1 at step 1, with two walls waiting, and 3 at step
            // 2, when their waves have turned positive.
            Reached += R.Cell(P).Wave > 0 ? 1 : 0;
            // Searches the queue itself from end to end, so the mark that Queued reports is
            // compared with the real content of both queues.
            auto In = [&](const std::deque<TQueueItem>& Q) {
                return std::any_of(Q.begin(), Q.end(),
                                   [&](const TQueueItem& I) { return I.Cell == P; });
            };
            const TQueued Expected = In(R.WaveQueue())   ? TQueued::Wave
                                     : In(R.WallQueue()) ? TQueued::Walls
                                                         : TQueued::None;
            // The first mismatch is returned as text, and the caller's comparison with an empty
            // string prints it as the reason for the failure.
            if (R.Queued(P) != Expected) {
                return "queue mark of " + WaveExplain::CellName(P);
            }
        }
    }
    if (Reached != R.Reached()) {
        return "reached " + std::to_string(R.Reached()) + ", cells with a wave " +
               std::to_string(Reached);
    }
    return {};
}

// For every pair of steps (J, K): after GoTo(J) then GoTo(K) the replay shows what a fresh
// replay shows at K, and the cells GoTo(K) names cover every cell whose look differs.
void CheckEveryPair(const TMazeText& Maze, std::int32_t Limit, TStepKind Kind) {
    // The search runs once and every replay below is built from its one trace, so a difference
    // between two of them can only come from the replaying.
    TRecordingGrid Grid(Maze);
    TWaveTrace Trace;
    FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Grid, &Trace);
    std::vector<TSnapshot> Fresh;
    {
        // This replay is used only to learn how many steps there are.
        TWaveReplay Once(Trace, Maze.N, Kind);
        for (std::int32_t K = 0; K <= Once.Steps(); ++K) {
            // A new replay for every K makes a single jump from where it begins, so nothing of
            // another step can linger in it. That makes its snapshot the measure for the jumps
            // below.
            TWaveReplay R(Trace, Maze.N, Kind);
            R.GoTo(K);
            ASSERT_EQ(Consistent(R), "") << "step " << K;
            Fresh.push_back(Snap(R));
        }
    }
    // One replay goes through all the pairs, so by the later ones it has a long history of jumps
    // behind it. Pairs with J > K test going back, and J == K a jump to the step it is already at.
    // The work grows with the square of the steps, 225 pairs for 15 of them, which is why the
    // mazes are small.
    TWaveReplay R(Trace, Maze.N, Kind);
    const auto Steps = static_cast<std::int32_t>(Fresh.size()) - 1;
    for (std::int32_t J = 0; J <= Steps; ++J) {
        for (std::int32_t K = 0; K <= Steps; ++K) {
            // The cells named by this first jump are dropped; only those of the jump from J to K
            // are judged.
            R.GoTo(J);
            const std::vector<TCellPos> Changed = R.GoTo(K);
            ASSERT_EQ(R.Step(), K);
            ASSERT_TRUE(Snap(R) == Fresh[At(K)]) << "from " << J << " to " << K;
            // The changed cells must come by row and, within a row, by column, whichever way the
            // jump went.
            ASSERT_TRUE(std::is_sorted(Changed.begin(), Changed.end(), [](TCellPos A, TCellPos B) {
                return A.Row != B.Row ? A.Row < B.Row : A.Col < B.Col;
            }));
            for (std::size_t I = 0; I < Fresh[At(K)].Cells.size(); ++I) {
                // Only cells that look different must be named. Naming one whose look stays the
                // same is allowed, so the list may be longer than the difference.
                if (Fresh[At(J)].Cells[I] == Fresh[At(K)].Cells[I]) {
                    continue;
                }
                // Undoes the row-by-row order of Snap: index 5 in a maze of side 3 is {1, 2}.
                const TCellPos P{static_cast<std::int32_t>(I) / Maze.N,
                                 static_cast<std::int32_t>(I) % Maze.N};
                ASSERT_NE(std::find(Changed.begin(), Changed.end(), P), Changed.end())
                    << WaveExplain::CellName(P) << " changed from step " << J << " to " << K
                    << " but was not named";
            }
        }
    }
}

// A fatal failure inside CheckEveryPair leaves only that function, so the remaining mazes and
// limits are still tried, each under its own trace.
TEST(WaveReplayProperty, AnyStepAfterAnyOtherEqualsAFreshReplayAndNamesEveryChange) {
    const char* Small[] = {"s#\n.f", "s#\n#f", Closed, "s.#.\n#.#f\n..#.\n##..",
                           "s####\n#.#.#\n##.##\n#.#.#\n####f"};
    for (const TStepKind Kind : {TStepKind::ByCell, TStepKind::ByLook}) {
        for (const char* Text : Small) {
            for (const std::int32_t Limit : {0, 1, 3}) {
                SCOPED_TRACE(std::string(Text) + " limit " + std::to_string(Limit));
                CheckEveryPair(ParseMaze(Text), Limit, Kind);
            }
        }
    }
}

TEST(WaveReplayProperty, HoldsOnTheDifferentialMazes) {
    const double Densities[] = {0.0, 0.25, 0.5, 0.75, 1.0};
    for (long I = 0; I < 60; ++I) {
        // The side runs from 2 to 7 and then starts over, while the density moves on after every
        // six mazes. The 30 combinations therefore come up twice in 60 rounds, the second time
        // with another limit: round 0 has limit 0 and round 30 has limit 2.
        const auto N = 2 + static_cast<std::int32_t>(I % 6);
        const double Density = Densities[static_cast<std::size_t>(I / 6) % std::size(Densities)];
        // The cast keeps the low 32 bits, so the seed is the same whether long has 32 or 64 bits:
        // round 0 gives 12345 and round 2 gives 1013916571. The trace prints it, so a failing maze
        // can be made again.
        const auto Seed = static_cast<std::uint32_t>(I * 2654435761U + 12345U);
        const auto Limit = static_cast<std::int32_t>(I % 4);
        SCOPED_TRACE("seed " + std::to_string(Seed) + ", side " + std::to_string(N));
        CheckEveryPair(RandomTestMaze(Seed, N, Density), Limit,
                       I % 2 == 0 ? TStepKind::ByCell : TStepKind::ByLook);
    }
}

// Step numbers mean different moments in the two kinds, so a change of kind has to translate the
// number. From whole cells to looks, the moment stays and only the number grows; from the middle
// of a cell back to whole cells, the replay has to move on to where that cell is done.
TEST(WaveReplayStepKind, ChangingItKeepsTheMomentOrGoesToTheEndOfItsCell) {
    TRun Run(Closed, 2);
    TWaveReplay& R = *Run.Replay;
    R.GoTo(3); // (1, 2) taken, with its four looks
    const std::string ByCell = Queues(R);
    R.SetStepKind(TStepKind::ByLook);
    EXPECT_EQ(R.StepKind(), TStepKind::ByLook);
    // The count: step 0 is the start, 1 to 5 the cell (1, 1), 6 the layer's end, 7 the taking of
    // (1, 2), and 8 to 11 its looks. The cell finished by cell is the moment of its last look, so
    // the queues, compared next, must be the same.
    EXPECT_EQ(R.Step(), 11); // 0, then five steps a cell and one for the layer's end
    EXPECT_EQ(Queues(R), ByCell);
    EXPECT_EQ(R.Looked(), (TCellPos{1, 1})); // the last look, down
    R.GoTo(9);                               // the second look of (1, 2): right
    const TCellPos Looked = R.Looked();
    EXPECT_EQ(Looked, (TCellPos{0, 2}));
    // The replay stands at step 9, with the looks up and down of (1, 2) still to come. By cell
    // there is no such moment, so it goes forward to step 3, where the cell is complete, and not
    // back to step 2.
    const std::vector<TCellPos> Changed = R.SetStepKind(TStepKind::ByCell);
    EXPECT_EQ(R.Step(), 3);
    EXPECT_EQ(Queues(R), ByCell);
    // By cell no single neighbour is being looked at, so the position is the one that stands for
    // none.
    EXPECT_EQ(R.Looked(), (TCellPos{-1, -1}));
    // The frame on (1, 3) goes, the look still to come marks (2, 2), and the cell taken, (1, 2),
    // is named as the step's cell before and after.
    EXPECT_EQ(Changed, (std::vector<TCellPos>{{0, 1}, {0, 2}, {1, 1}}));
}

} // namespace
