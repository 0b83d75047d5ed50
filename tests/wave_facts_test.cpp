// Tests of what a step leaves beside its sentence: the pseudocode's variables, the lines it ran
// one by one, and the runs forward to a stop point, for the wave and for the other searches.
#include "FrontierExplain.h"
#include "MazeText.h"
#include "RecordedRun.h"
#include "SearchPlayer.h"
#include "WaveExplain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// "C = (1, 1), волна 1; слой = 1": the variables as a panel lists them, in Language.
std::string Said(const std::vector<TStepVariable>& Variables,
                 TLanguage Language = TLanguage::Russian) {
    std::string Out;
    for (const TStepVariable& V : Variables) {
        Out += (Out.empty() ? "" : "; ") + VariableName(V.Name, Language) + " = " +
               VariableValue(V, Language);
    }
    return Out;
}

std::string Joined(const std::vector<int>& Lines) {
    std::string Out;
    for (const int Line : Lines) {
        Out += (Out.empty() ? "" : " ") + std::to_string(Line);
    }
    return Out;
}

// The lines every step from 0 to the end ran, one after another.
std::string EveryLine(TWaveReplay& R) {
    std::vector<int> All;
    for (std::int32_t K = 0; K <= R.Steps(); ++K) {
        R.GoTo(K);
        for (const WaveExplain::TLine Line : WaveExplain::ExecutedLines(WaveExplain::Explain(R))) {
            All.push_back(Line);
        }
    }
    return Joined(All);
}

TEST(WaveVariables, EachStepNamesWhatThePseudocodeHolds) {
    struct TCase {
        const char* Maze;
        std::int32_t Limit;
        TStepKind Kind;
        std::int32_t Step;
        const char* Variables;
    };
    const TCase Cases[] = {
        {"s#\n.f", 1, TStepKind::ByLook, 0, "слой = 1; потрачено = 0; предел = 1"},
        {"s#\n.f", 1, TStepKind::ByLook, 1,
         "C = (1, 1), волна 1; слой = 1; потрачено = 0; предел = 1"},
        // B beyond the edge, then a wall touched (its wave negative), then a free cell.
        {"s#\n.f", 1, TStepKind::ByLook, 2,
         "C = (1, 1), волна 1; B = (1, 0), за краем; слой = 1; потрачено = 0; предел = 1"},
        {"s#\n.f", 1, TStepKind::ByLook, 3,
         "C = (1, 1), волна 1; B = (1, 2), волна −2; слой = 1; потрачено = 0; предел = 1"},
        {"s#\n.f", 1, TStepKind::ByLook, 5,
         "C = (1, 1), волна 1; B = (2, 1), волна 2; слой = 1; потрачено = 0; предел = 1"},
        // A marked cell passed over keeps its wave.
        {"s#\n.f", 1, TStepKind::ByLook, 9,
         "C = (2, 1), волна 2; B = (1, 1), волна 1; слой = 1; потрачено = 0; предел = 1"},
        // By cell the four looks are one step: only C is left to show.
        {"s#\n.f", 1, TStepKind::ByCell, 2,
         "C = (2, 1), волна 2; слой = 1; потрачено = 0; предел = 1"},
        // The finish marked sets P; the way back moves it, to the start.
        {"s#\n.f", 1, TStepKind::ByCell, 3,
         "P = (2, 2), волна 3; слой = 1; потрачено = 0; предел = 1"},
        {"s#\n.f", 1, TStepKind::ByCell, 5,
         "P = (2, 1), волна 2; слой = 1; потрачено = 0; предел = 1"},
        {"s#\n.f", 1, TStepKind::ByCell, 6,
         "P = (1, 1), волна 1; слой = 1; потрачено = 0; предел = 1"},
        // A layer's end: one grenade more, the next layer.
        {"s#.\n#..\n..f", 2, TStepKind::ByCell, 2, "слой = 2; потрачено = 1; предел = 2"},
        {"s#\n#f", 0, TStepKind::ByCell, 2, "слой = 1; потрачено = 0; предел = 0"},
        // No limit: none is named.
        {"s.\n.f", WaveExplain::NoLimit, TStepKind::ByCell, 0, "слой = 1; потрачено = 0"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Maze) + " step " + std::to_string(Case.Step));
        TRun Run(Case.Maze, Case.Limit, Case.Kind);
        Run.Replay->GoTo(Case.Step);
        EXPECT_EQ(Said(WaveExplain::Explain(*Run.Replay).Variables), Case.Variables);
    }
}

TEST(WaveVariables, EnglishNamesAndValues) {
    TRun Run("s#\n.f", 1, TStepKind::ByLook);
    Run.Replay->GoTo(3);
    EXPECT_EQ(Said(WaveExplain::Explain(*Run.Replay).Variables, TLanguage::English),
              "C = (1, 1), wave 1; B = (1, 2), wave −2; layer = 1; spent = 0; limit = 1");
    Run.Replay->GoTo(2);
    EXPECT_EQ(Said(WaveExplain::Explain(*Run.Replay).Variables, TLanguage::English),
              "C = (1, 1), wave 1; B = (1, 0), beyond the edge; layer = 1; spent = 0; limit = 1");
}

TEST(WaveExecutedLines, OneLineAtATimeInTheOrderTheSearchRanThem) {
    struct TCase {
        const char* Maze;
        std::int32_t Limit;
        const char* Lines;
    };
    const TCase Cases[] = {
        // The loop's test, the take, then each neighbour and what became of it; the end.
        {"s#\n#f", 0, "1 2 3 4 5 4 7 4 5 4 7 9 10"},
        // A layer blown, then the finish marked and the way back, cell by cell, to the start.
        {"s#\n.f", 1, "1 2 3 4 5 4 7 4 5 4 6 2 3 4 5 4 6 4 5 4 5 8 12 13 15 13 15 16"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Maze);
        TRun ByCell(Case.Maze, Case.Limit, TStepKind::ByCell);
        TRun ByLook(Case.Maze, Case.Limit, TStepKind::ByLook);
        EXPECT_EQ(EveryLine(*ByCell.Replay), Case.Lines);
        // However finely the steps go, the lines run are the same.
        EXPECT_EQ(EveryLine(*ByLook.Replay), Case.Lines);
    }
}

TEST(WaveExecutedLines, HoldTheMainLineAndEveryOtherLineOfTheStep) {
    for (const char* Maze : {"s#.\n#..\n..f", "s.#..\n..#..\n..#..\n..#..\n..#.f", "s#\n#f"}) {
        for (const TStepKind Kind : {TStepKind::ByCell, TStepKind::ByLook}) {
            TRun Run(Maze, 2, Kind);
            for (std::int32_t K = 0; K <= Run.Replay->Steps(); ++K) {
                Run.Replay->GoTo(K);
                const WaveExplain::TExplanation E = WaveExplain::Explain(*Run.Replay);
                std::vector<WaveExplain::TLine> Ran = WaveExplain::ExecutedLines(E);
                std::sort(Ran.begin(), Ran.end());
                Ran.erase(std::unique(Ran.begin(), Ran.end()), Ran.end());
                std::vector<WaveExplain::TLine> Want = E.Also;
                Want.insert(std::upper_bound(Want.begin(), Want.end(), E.Main), E.Main);
                EXPECT_EQ(Ran, Want) << Maze << " step " << K;
            }
        }
    }
}

// The start's right neighbour is free; the first wall is touched from it.
constexpr const char* TwoWalls = "s.#\n.#.\n..f";

TEST(WaveRunUntil, StopsAtTheFirstStepThatReachesTheStopPoint) {
    struct TCase {
        const char* Name;
        TStepKind Kind;
        std::int32_t From;
        TStopPoint Stop;
        std::int32_t Reached;
    };
    const TCase Cases[] = {
        // By neighbour: (1, 1) taken at 1, its four looks, (1, 2) taken at 6 and its right look.
        {"wall by look", TStepKind::ByLook, 0, {TStopKind::Wall, {}}, 8},
        {"next wall", TStepKind::ByLook, 8, {TStopKind::Wall, {}}, 10},
        {"wall by cell", TStepKind::ByCell, 0, {TStopKind::Wall, {}}, 2},
        {"cell", TStepKind::ByCell, 0, {TStopKind::Cell, {1, 0}}, 3},
        {"cell by look", TStepKind::ByLook, 0, {TStopKind::Cell, {1, 0}}, 11},
        // Taken already: nothing ahead takes it, so the run goes to its end.
        {"cell taken before", TStepKind::ByCell, 3, {TStopKind::Cell, {1, 0}}, -1},
        // A wall is never taken in layer 1; the finish counts as taken once marked.
        {"finish as a cell", TStepKind::ByCell, 0, {TStopKind::Cell, {2, 2}}, 6},
        {"finish", TStepKind::ByCell, 0, {TStopKind::Finish, {}}, 6},
        {"finish from beyond it", TStepKind::ByCell, 6, {TStopKind::Finish, {}}, -1},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TRun Run(TwoWalls, 1, Case.Kind);
        Run.Replay->GoTo(Case.From);
        WaveExplain::RunUntil(*Run.Replay, Case.Stop);
        EXPECT_EQ(Run.Replay->Step(), Case.Reached < 0 ? Run.Replay->Steps() : Case.Reached);
    }
}

TEST(WaveRunUntil, NamesEveryCellThatChangedOnTheWay) {
    TRun Run(TwoWalls, 1, TStepKind::ByCell);
    TRun Fresh(TwoWalls, 1, TStepKind::ByCell);
    const std::vector<TCellPos> Changed =
        WaveExplain::RunUntil(*Run.Replay, {TStopKind::Cell, {1, 0}});
    Fresh.Replay->GoTo(Run.Replay->Step());
    TRun Start(TwoWalls, 1, TStepKind::ByCell);
    for (std::int32_t Row = 0; Row < 3; ++Row) {
        for (std::int32_t Col = 0; Col < 3; ++Col) {
            const TCellPos P{Row, Col};
            const bool Differs = Start.Replay->Cell(P) != Fresh.Replay->Cell(P) ||
                                 Start.Replay->Queued(P) != Fresh.Replay->Queued(P);
            if (Differs) {
                EXPECT_NE(std::find(Changed.begin(), Changed.end(), P), Changed.end())
                    << Row << "," << Col;
            }
        }
    }
    EXPECT_TRUE(std::is_sorted(Changed.begin(), Changed.end(), [](TCellPos A, TCellPos B) {
        return std::pair(A.Row, A.Col) < std::pair(B.Row, B.Col);
    }));
}

TEST(SearchPlayerFacts, TheOtherSearchesNameTheirOwnVariables) {
    struct TCase {
        TSearchKind Search;
        std::int32_t Step;
        const char* Variables;
    };
    const TCase Cases[] = {
        {TSearchKind::ZeroOneBfs, 0, "предел = 1"},
        {TSearchKind::ZeroOneBfs, 1, "C = (1, 1), стоимость 0; предел = 1"},
        {TSearchKind::ZeroOneBfs, 3,
         "C = (1, 1), стоимость 0; B = (1, 2), стоимость 1; предел = 1"},
        {TSearchKind::WallDijkstra, 3,
         "C = (1, 1), стоимость 0; B = (1, 2), стоимость 1; предел = 1"},
        // The plain search counts steps and keeps no limit; a wall it never enters has no value.
        {TSearchKind::PlainBfs, 3, "C = (1, 1), расстояние 0; B = (1, 2)"},
        {TSearchKind::PlainBfs, 2, "C = (1, 1), расстояние 0; B = (1, 0), за краем"},
    };
    const TMazeText M = ParseMaze("s#\n.f");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(Case.Search)) + " step " +
                     std::to_string(Case.Step));
        auto Player = PlaySearch(Case.Search, M.Map, M.N, M.Start, M.Finish, 1, TStepKind::ByLook);
        ASSERT_NE(Player, nullptr);
        Player->GoTo(Case.Step);
        EXPECT_EQ(Said(Player->Variables()), Case.Variables);
    }
}

TEST(SearchPlayerFacts, LinesRunAreTheSameByCellAndByLookForEverySearch) {
    const TMazeText M = ParseMaze("s.#\n.#f\n...");
    for (const TSearchKind Search : {TSearchKind::LayeredWave, TSearchKind::ZeroOneBfs,
                                     TSearchKind::WallDijkstra, TSearchKind::PlainBfs}) {
        std::string Lines[2];
        for (const TStepKind Kind : {TStepKind::ByCell, TStepKind::ByLook}) {
            auto Player = PlaySearch(Search, M.Map, M.N, M.Start, M.Finish, 1, Kind);
            std::vector<int> All;
            for (std::int32_t K = 0; K <= Player->Steps(); ++K) {
                Player->GoTo(K);
                const std::vector<int> Ran = Player->ExecutedLines();
                EXPECT_NE(std::find(Ran.begin(), Ran.end(), Player->Line()), Ran.end());
                All.insert(All.end(), Ran.begin(), Ran.end());
            }
            Lines[Kind == TStepKind::ByCell ? 0 : 1] = Joined(All);
        }
        EXPECT_EQ(Lines[0], Lines[1]) << static_cast<int>(Search);
        EXPECT_FALSE(Lines[0].empty());
    }
}

TEST(SearchPlayerFacts, RunUntilStopsForEverySearch) {
    const TMazeText M = ParseMaze(TwoWalls);
    struct TCase {
        TSearchKind Search;
        TStopPoint Stop;
        std::int32_t Reached;
    };
    const TCase Cases[] = {
        // (1, 1) taken at 1 with four looks; (1, 2) taken at 6, its right neighbour a wall.
        {TSearchKind::LayeredWave, {TStopKind::Wall, {}}, 8},
        {TSearchKind::PlainBfs, {TStopKind::Wall, {}}, 8},
        {TSearchKind::ZeroOneBfs, {TStopKind::Wall, {}}, 8},
        // The deque takes (2, 1) first, the heap by rows (1, 2); the deque reaches the finish
        // before it would take (1, 2), so its run goes to the end.
        {TSearchKind::WallDijkstra, {TStopKind::Cell, {0, 1}}, 6},
        {TSearchKind::ZeroOneBfs, {TStopKind::Cell, {0, 1}}, -1},
        // The plain search marks the finish looking from (3, 2) at 23, ends that cell's looks,
        // then stops.
        {TSearchKind::PlainBfs, {TStopKind::Finish, {}}, 26},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(static_cast<int>(Case.Search));
        auto Player = PlaySearch(Case.Search, M.Map, M.N, M.Start, M.Finish, 1, TStepKind::ByLook);
        Player->RunUntil(Case.Stop);
        EXPECT_EQ(Player->Step(), Case.Reached < 0 ? Player->Steps() : Case.Reached);
        EXPECT_TRUE(Player->Step() == Player->Steps() || Player->Holds(Case.Stop));
    }
    auto Player = PlaySearch(TSearchKind::ZeroOneBfs, M.Map, M.N, M.Start, M.Finish, 1);
    Player->RunUntil([](const TSearchPlayer& P) { return P.Step() == 3; });
    EXPECT_EQ(Player->Step(), 3);
}

} // namespace
