// The compare table's figures against counts made by hand on small mazes, and its sentence.
#include "Compare.h"
#include "MazeText.h"
#include "PlainBfs.h"
#include "ULabirint.h"
#include "WallDijkstra.h"
#include "WaveTrace.h"
#include "ZeroOneBfs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Found, grenades, way length, cells examined, largest queue.
struct TFigures {
    bool Found;
    std::int32_t Grenades;
    std::int32_t Length;
    std::int64_t Examined;
    std::int64_t PeakQueue;
    friend bool operator==(const TFigures&, const TFigures&) = default;
};

void PrintTo(const TFigures& F, std::ostream* Out) {
    *Out << "{" << F.Found << ", " << F.Grenades << ", " << F.Length << ", " << F.Examined << ", "
         << F.PeakQueue << "}";
}

struct TCompareCase {
    const char* Name;
    const char* Maze;
    std::int32_t Limit;
    TFigures Wave, ZeroOne, Dijkstra, Plain;
    const char* Conclusion;
    const char* EnglishConclusion;
};

void PrintTo(const TCompareCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Counted by hand, step by step, from what each search is said to do. The wave's queue is its two
// queues together; the 0-1 search's deque and Dijkstra's heap hold entries of both kinds.
const TCompareCase Cases[] = {
    {"OpenTwoByTwo",
     "s.\n.f",
     0,
     // The wave takes s and (0,1), which marks the finish; the way back prefers (1,0), to the left.
     {true, 0, 3, 2, 2},
     // The deque takes s, (1,0) (pushed to the front last) and the finish.
     {true, 0, 3, 3, 2},
     // The heap takes s, (0,1), (1,0) and the finish, ties by cell row by row.
     {true, 0, 3, 4, 2},
     {true, 0, 3, 2, 2},
     "Стены взрывать не нужно: путь без гранат находят все четыре поиска, а меньше всего клеток "
     "осмотрено у «Послойная волна (эта программа)» — 2.",
     "No wall needs blowing: all four searches find a way without grenades, and “Layered wave "
     "(this program)” examines the fewest cells: 2."},
    {"OneWallToBlow",
     "s#f\n###\n###",
     1,
     // Layer 0 takes s and touches two walls; layer 1 takes (0,1), which marks the finish and
     // touches (1,1): three waiting.
     {true, 1, 3, 2, 3},
     // (1,1) would cost 2, beyond the limit, so it never joins.
     {true, 1, 3, 3, 2},
     {true, 1, 3, 3, 2},
     {false, 0, 0, 1, 1},
     "Без гранат пути нет: простой поиск в ширину его не находит, а послойная волна, 0-1 поиск и "
     "Дейкстра сходятся на наименьшем числе гранат — 1.",
     "Without grenades there is no way: the plain breadth-first search finds none, while the "
     "layered wave, the 0-1 search and Dijkstra agree on the fewest grenades: 1."},
    {"LimitTooSmall",
     "s#f\n###\n###",
     0,
     {false, 0, 0, 1, 2},
     {false, 0, 0, 1, 1},
     {false, 0, 0, 1, 1},
     {false, 0, 0, 1, 1},
     "В пределах данных гранат пути нет: его не находит ни один из четырёх поисков.",
     "No way within the grenades given: none of the four searches finds one."},
    {"FewestGrenadesNotShortest",
     "s..\n#.#\nf..",
     1,
     // Blowing (1,0) would give 3 cells; the free way round is 5, and needs no grenade.
     {true, 0, 5, 5, 4},
     {true, 0, 5, 6, 5},
     {true, 0, 5, 6, 4},
     {true, 0, 5, 5, 2},
     "Стены взрывать не нужно: путь без гранат находят все четыре поиска, а меньше всего клеток "
     "осмотрено у «Послойная волна (эта программа)» — 5.",
     "No wall needs blowing: all four searches find a way without grenades, and “Layered wave "
     "(this program)” examines the fewest cells: 5."},
};

TFigures Of(const TCompareRow& Row) {
    return {Row.Found, Row.Grenades, Row.Length, Row.Examined, Row.PeakQueue};
}
TFigures Of(const TSearchFigures& F) {
    return {F.Found, F.Grenades, F.Length, F.Examined, F.PeakQueue};
}

class CompareCase : public testing::TestWithParam<TCompareCase> {};

TEST_P(CompareCase, FiguresMatchTheCountsAndTheSentenceSaysWhatTheyShow) {
    const TCompareCase& Case = GetParam();
    const TMazeText Maze = ParseMaze(Case.Maze);
    const std::vector<TCompareRow> Rows =
        CompareSearches(Maze.Map, Maze.N, Maze.Start, Maze.Finish, Case.Limit);
    ASSERT_EQ(Rows.size(), 4U);
    EXPECT_EQ(Rows[0].Kind, TSearchKind::LayeredWave);
    EXPECT_EQ(Rows[1].Kind, TSearchKind::ZeroOneBfs);
    EXPECT_EQ(Rows[2].Kind, TSearchKind::WallDijkstra);
    EXPECT_EQ(Rows[3].Kind, TSearchKind::PlainBfs);
    EXPECT_EQ(Of(Rows[0]), Case.Wave);
    EXPECT_EQ(Of(Rows[1]), Case.ZeroOne);
    EXPECT_EQ(Of(Rows[2]), Case.Dijkstra);
    EXPECT_EQ(Of(Rows[3]), Case.Plain);
    for (const TCompareRow& Row : Rows) {
        EXPECT_GE(Row.Milliseconds, 0.0) << SearchName(Row.Kind, TLanguage::English);
    }
    EXPECT_EQ(CompareConclusion(Rows), Case.Conclusion);
    EXPECT_EQ(CompareConclusion(Rows, TLanguage::English), Case.EnglishConclusion);
    // The modules on their own give what the table shows.
    EXPECT_EQ(Of(SearchZeroOneBfs(Maze.Map, Maze.N, Maze.Start, Maze.Finish, Case.Limit)),
              Case.ZeroOne);
    EXPECT_EQ(Of(SearchWallDijkstra(Maze.Map, Maze.N, Maze.Start, Maze.Finish, Case.Limit)),
              Case.Dijkstra);
    EXPECT_EQ(Of(SearchPlainBfs(Maze.Map, Maze.N, Maze.Start, Maze.Finish)), Case.Plain);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CompareCase, testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The layered wave keeps two queues. Its row counts them together at one moment, as the deque of
// the 0-1 search holds both kinds of cell, and each at its own fullest exactly as the panel
// «Алгоритм» shows them at the end of the same run; the one-queue searches have none of their own.
TEST(Compare, TheWavesOwnQueuesAreThePanelsFigures) {
    struct TQueueCase {
        const char* Maze;
        std::int32_t Limit;
    };
    const TQueueCase QueueCases[] = {
        {"s#f\n###\n###", 1},
        {"s#f\n###\n###", 0},
        {"s.#..\n..#..\n..#..\n..#..\n..#.f", 1},
        {"s#..\n.##.\n#..#\n..#f", 3},
        {"s....\n.###.\n.#f#.\n.###.\n.....", 2},
    };
    for (const TQueueCase& Case : QueueCases) {
        SCOPED_TRACE(Case.Maze);
        const TMazeText Maze = ParseMaze(Case.Maze);
        const std::vector<TCompareRow> Rows =
            CompareSearches(Maze.Map, Maze.N, Maze.Start, Maze.Finish, Case.Limit);
        ASSERT_EQ(Rows.size(), 4U);
        TNullSurface Quiet;
        TWaveTrace Trace;
        FindExit(Quiet, Maze.Map, Case.Limit, Maze.N, Maze.Start, Maze.Finish, Quiet, &Trace);
        TWaveReplay Replay(Trace, Maze.N);
        Replay.GoTo(Replay.Steps());
        const TCompareRow& Wave = Rows[0];
        EXPECT_EQ(Wave.WaveQueuePeak, static_cast<std::int64_t>(Replay.WavePeak()));
        EXPECT_EQ(Wave.WallQueuePeak, static_cast<std::int64_t>(Replay.WallPeak()));
        EXPECT_GE(Wave.PeakQueue, std::max(Wave.WaveQueuePeak, Wave.WallQueuePeak));
        EXPECT_LE(Wave.PeakQueue, Wave.WaveQueuePeak + Wave.WallQueuePeak);
        for (std::size_t I = 1; I < Rows.size(); ++I) {
            EXPECT_EQ(Rows[I].WaveQueuePeak, 0) << I;
            EXPECT_EQ(Rows[I].WallQueuePeak, 0) << I;
        }
    }
}

TEST(Compare, InputTheSearchIgnoresGivesNoRowsAndNoSentence) {
    const TMazeText Maze = ParseMaze("s.\n.f");
    struct TBad {
        const char* Name;
        std::int32_t N;
        TCellPos Start, Finish;
    };
    const TBad Bad[] = {{"start on finish", 2, {0, 0}, {0, 0}},
                        {"start outside", 2, {-1, 0}, {1, 1}},
                        {"finish outside", 2, {0, 0}, {2, 1}},
                        {"side beyond the map", 3, {0, 0}, {1, 1}},
                        {"no side", 0, {0, 0}, {1, 1}}};
    for (const TBad& B : Bad) {
        EXPECT_TRUE(CompareSearches(Maze.Map, B.N, B.Start, B.Finish, 1).empty()) << B.Name;
        EXPECT_EQ(SearchZeroOneBfs(Maze.Map, B.N, B.Start, B.Finish, 1), TSearchFigures{})
            << B.Name;
        EXPECT_EQ(SearchWallDijkstra(Maze.Map, B.N, B.Start, B.Finish, 1), TSearchFigures{})
            << B.Name;
        EXPECT_EQ(SearchPlainBfs(Maze.Map, B.N, B.Start, B.Finish), TSearchFigures{}) << B.Name;
    }
    EXPECT_EQ(CompareConclusion({}), "");
}

TEST(Compare, SentenceNamesADisagreementInsteadOfHidingIt) {
    const TMazeText Maze = ParseMaze("s#f\n###\n###");
    std::vector<TCompareRow> Rows = CompareSearches(Maze.Map, Maze.N, Maze.Start, Maze.Finish, 1);
    ASSERT_EQ(Rows.size(), 4U);
    Rows[2].Grenades = 2; // Dijkstra gone wrong
    EXPECT_EQ(CompareConclusion(Rows),
              "Поиски расходятся: «Послойная волна (эта программа)» — 1 граната, «0-1 поиск в "
              "ширину (дек)» — 1 граната, «Дейкстра (стена стоит 1)» — 2 гранаты, «Поиск в ширину "
              "без гранат» — пути нет; один из них ошибается.");
    EXPECT_EQ(CompareConclusion(Rows, TLanguage::English),
              "The searches disagree: “Layered wave (this program)”: 1 grenade, “0-1 breadth-first "
              "search (deque)”: 1 grenade, “Dijkstra (a wall costs 1)”: 2 grenades, “Breadth-first "
              "search, no grenades”: no way; one of them is wrong.");
    Rows[2].Grenades = 1;
    Rows[3].Found = true; // the plain search claims a way where a wall must be blown
    EXPECT_NE(CompareConclusion(Rows).find("Поиски расходятся"), std::string::npos);
}

} // namespace
