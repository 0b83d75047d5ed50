// The three compared searches traced and replayed step by step: the replay ends with the search's
// own answer, moves exactly either way, reaches every line of its pseudocode, and tells its steps
// in Russian and English.
#include "Compare.h"
#include "FrontierExplain.h"
#include "FrontierTrace.h"
#include "MazeText.h"
#include "PlainBfs.h"
#include "SearchPlayer.h"
#include "WallDijkstra.h"
#include "ZeroOneBfs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using FrontierExplain::TEvent;

// The layered wave is left out because TraceFrontierSearch records no events for it. It is tested
// further down through TSearchPlayer, which can play all four searches.
constexpr TSearchKind Searches[] = {TSearchKind::ZeroOneBfs, TSearchKind::WallDijkstra,
                                    TSearchKind::PlainBfs};
// The same recording can be cut into steps in two ways. By cell, a taking and the looks that
// follow it make one step; by look, each look is a step of its own.
constexpr TStepKind StepKinds[] = {TStepKind::ByCell, TStepKind::ByLook};

// One maze with the grenade limit to search it under. The tests run each search over each of
// these, so a new entry widens the coverage of all of them at once.
struct TMazeCase {
    const char* Name;
    // Square map, one text row per maze row: 's' is the start, 'f' the finish, '#' a wall and '.'
    // a free cell.
    const char* Maze;
    // Most grenades the way may spend. OneWall and LimitTooSmall share a map to show its effect:
    // with limit 1 the wall between 's' and 'f' can be blown, with limit 0 there is no way. The
    // plain search is not given the limit at all.
    std::int32_t Limit;
};

// Open, walled, blocked, over the limit, a wall start, a long corridor: between them every line of
// every search's pseudocode.
const TMazeCase Mazes[] = {
    {"Open", "s.\n.f", 0},
    {"OneWall", "s#f\n###\n###", 1},
    {"LimitTooSmall", "s#f\n###\n###", 0},
    {"TwoWalls", "s#.#\n##.#\n..#.\n#..f", 0},
    {"Room", "s.#.\n.#..\n#..#\n..#f", 2},
    {"WallAround", "s#.\n###\n.#f", 3},
    {"Cornered", "s#..\n##..\n....\n...f", 1},
};

// Runs a search directly, with no observer, to give the reference figures for a replay. The switch
// names each kind without a default, so a compiler that warns about unhandled enumerators points
// here when a kind is added.
TSearchFigures Untraced(TSearchKind Search, const TMazeText& M, std::int32_t Limit) {
    switch (Search) {
    case TSearchKind::ZeroOneBfs:
        return SearchZeroOneBfs(M.Map, M.N, M.Start, M.Finish, Limit);
    case TSearchKind::WallDijkstra:
        return SearchWallDijkstra(M.Map, M.N, M.Start, M.Finish, Limit);
    case TSearchKind::PlainBfs:
        return SearchPlainBfs(M.Map, M.N, M.Start, M.Finish);
    case TSearchKind::LayeredWave:
        // Falls through to the empty figures below; the callers pass only the three kinds from
        // Searches.
        break;
    }
    return {};
}

// Everything a face reads from a replay at one step.
struct TSnapshot {
    // Row by row, so cell (Row, Col) sits at index Row * Side + Col. ReplaysExactlyEitherWay turns
    // indexes back into cells by the same rule.
    std::vector<TFrontierCell> Cells;
    // In the order the search will take the entries, front first, so two snapshots differ if the
    // order alone differs.
    std::vector<TFrontierEntry> Queue;
    TCellPos Current;
    TCellPos Looked;
    std::int64_t Taken;
    bool Found;
    bool NoWay;
    std::vector<TCellPos> Way;
    std::int32_t Grenades;
    // Compares member by member and also supplies !=. A field added here joins the exactness
    // checks with no other change than filling it in Snap.
    friend bool operator==(const TSnapshot&, const TSnapshot&) = default;
};

// Copies the visible state out of the replay, so that it can be compared after the replay has
// moved elsewhere.
TSnapshot Snap(const TFrontierReplay& R) {
    // Aggregate initialisation follows the declaration order of TSnapshot, so a field moved there
    // has to move here as well. Cells starts empty and is filled by the loop below.
    TSnapshot S{{},        R.Queue(), R.Current(), R.Looked(),  R.TakenCount(),
                R.Found(), R.NoWay(), R.Way(),     R.Grenades()};
    for (std::int32_t Row = 0; Row < R.Side(); ++Row) {
        for (std::int32_t Col = 0; Col < R.Side(); ++Col) {
            S.Cells.push_back(R.Cell({Row, Col}));
        }
    }
    return S;
}

// Gives the English name for the failure messages built with SCOPED_TRACE.
std::string Name(TSearchKind S) {
    return SearchName(S, TLanguage::English);
}

// Compares three sources for each maze and search: the untraced run, the row of the compare table
// and the last step of the replay. It then walks the way cell by cell and repeats the search with
// an observer attached.
TEST(SearchReplay, EndsWithTheSearchsOwnAnswer) {
    for (const TMazeCase& Case : Mazes) {
        const TMazeText M = ParseMaze(Case.Maze);
        const std::vector<TCompareRow> Rows =
            CompareSearches(M.Map, M.N, M.Start, M.Finish, Case.Limit);
        for (const TSearchKind Search : Searches) {
            SCOPED_TRACE(std::string(Case.Name) + ", " + Name(Search));
            const TSearchFigures Plain = Untraced(Search, M, Case.Limit);
            const TFrontierTrace Trace =
                TraceFrontierSearch(Search, M.Map, M.N, M.Start, M.Finish, Case.Limit);
            TFrontierReplay Replay(Trace, M.N);
            // Steps are numbered from 0 to Steps() inclusive, 0 being the moment before the first
            // move, so Steps() is the last valid step and not one past it.
            Replay.GoTo(Replay.Steps());
            // The row is looked up by kind and not by position, since Searches holds three kinds
            // and the table has a row for the layered wave too.
            const auto Row = std::find_if(Rows.begin(), Rows.end(),
                                          [&](const TCompareRow& R) { return R.Kind == Search; });
            // An ASSERT leaves the test at once, which is needed here because Row is dereferenced
            // below.
            ASSERT_NE(Row, Rows.end());
            EXPECT_EQ(Replay.Found(), Plain.Found);
            EXPECT_EQ(Replay.Found(), Row->Found);
            // At the last step exactly one of Found and NoWay holds, so a replay that stops
            // undecided fails here.
            EXPECT_EQ(Replay.NoWay(), !Plain.Found);
            EXPECT_EQ(Replay.Grenades(), Plain.Grenades);
            EXPECT_EQ(Replay.Grenades(), Row->Grenades);
            // Length counts cells, both ends included, and not moves: in OneWall the way of the
            // deque search is (0, 0), (0, 1), (0, 2), so the length is 3 for two moves. With no
            // way found both sides are 0.
            EXPECT_EQ(static_cast<std::int32_t>(Replay.Way().size()), Plain.Length);
            EXPECT_EQ(static_cast<std::int32_t>(Replay.Way().size()), Row->Length);
            // Each cell the search examined corresponds to one taking in the replay, so the
            // counter has to match the search's own figure.
            EXPECT_EQ(Replay.TakenCount(), Plain.Examined);
            // The way runs from the start to the finish, a neighbour at each step, and each of its
            // cells is painted; a blown wall is a wall of the maze.
            const std::vector<TCellPos> Way = Replay.Way();
            // The way is empty when the search found none, and front() and back() on an empty
            // vector are undefined.
            if (!Way.empty()) {
                EXPECT_EQ(Way.front(), M.Start);
                EXPECT_EQ(Way.back(), M.Finish);
            }
            std::int32_t Walls = 0;
            for (std::size_t I = 0; I < Way.size(); ++I) {
                const TFrontierCell& C = Replay.Cell(Way[I]);
                EXPECT_TRUE(C.Way);
                // The start is expected unblown whatever the map holds there, hence I > 0: no
                // grenade is spent on the cell the search begins in. Each other cell of the way is
                // blown exactly when the map has a 1 there.
                EXPECT_EQ(C.Blown, I > 0 && M.Map[At(Way[I].Row)][At(Way[I].Col)] == 1);
                Walls += C.Blown ? 1 : 0;
                if (I > 0) {
                    // The row and column differences add up to 1 only for cells sharing a side. A
                    // diagonal move would give 2 and a repeated cell 0.
                    EXPECT_EQ(std::abs(Way[I].Row - Way[I - 1].Row) +
                                  std::abs(Way[I].Col - Way[I - 1].Col),
                              1);
                }
            }
            // Ties the painted walls to the reported figure: in OneWall with limit 1 the middle
            // cell is the one blown wall and the figure is 1. With no way the loop does not run,
            // so the figure has to be 0.
            EXPECT_EQ(Walls, Plain.Grenades);
            // Watching changes nothing: the traced run's figures are the untraced run's.
            TFrontierObserver Silent;
            TSearchFigures Watched;
            switch (Search) {
            case TSearchKind::ZeroOneBfs:
                Watched = SearchZeroOneBfs(M.Map, M.N, M.Start, M.Finish, Case.Limit, &Silent);
                break;
            case TSearchKind::WallDijkstra:
                Watched = SearchWallDijkstra(M.Map, M.N, M.Start, M.Finish, Case.Limit, &Silent);
                break;
            // Stands for the plain search, the one kind left in Searches, which takes no limit.
            default:
                Watched = SearchPlainBfs(M.Map, M.N, M.Start, M.Finish, &Silent);
                break;
            }
            // Compares the whole figures and not just found or length, so any influence of the
            // observer on the reported counts shows up.
            EXPECT_EQ(Watched, Plain);
        }
    }
}

// Before each step that takes an entry, the replay's queue has that very entry in front: the deque,
// the heap's order and the plain queue are the search's own.
TEST(SearchReplay, QueueFrontIsWhatTheSearchTakesNext) {
    for (const TMazeCase& Case : Mazes) {
        const TMazeText M = ParseMaze(Case.Maze);
        for (const TSearchKind Search : Searches) {
            SCOPED_TRACE(std::string(Case.Name) + ", " + Name(Search));
            const TFrontierTrace Trace =
                TraceFrontierSearch(Search, M.Map, M.N, M.Start, M.Finish, Case.Limit);
            // Stepping by look stops after each look, so the queue is checked between looks too,
            // and each look step can be tied to its own event.
            TFrontierReplay Replay(Trace, M.N, TStepKind::ByLook);
            // The last step is left out because the body reads the event after the step, and past
            // the last step there is none.
            for (std::int32_t K = 0; K < Replay.Steps(); ++K) {
                Replay.GoTo(K);
                // StepBegin and StepEnd bound the events of the current step as a half-open range,
                // so the event at StepEnd is the first one not yet applied: what the search does
                // next.
                const auto& Next = Trace.Events()[Replay.StepEnd()];
                // While its neighbours are looked at, the step is about the cell taken last.
                if (K > 0 &&
                    Trace.Events()[Replay.StepBegin()].Kind == TFrontierTrace::TKind::Look) {
                    // Walks back from the look to the taking it belongs to. The index is unsigned
                    // and has no lower bound check, so the loop relies on a Taken event coming
                    // before any Look; the searches look at neighbours only of a cell they have
                    // taken.
                    std::size_t Taken = Replay.StepBegin();
                    while (Trace.Events()[Taken].Kind != TFrontierTrace::TKind::Taken) {
                        --Taken;
                    }
                    EXPECT_EQ(Replay.Current(), Trace.Events()[Taken].Cell) << "step " << K;
                    // The looked cell comes from the step's own event, while the current cell
                    // comes from the earlier taking. Both have to be right together for a face to
                    // show which neighbour of which cell is being tried.
                    EXPECT_EQ(Replay.Looked(), Trace.Events()[Replay.StepBegin()].Cell);
                }
                if (Next.Kind == TFrontierTrace::TKind::Taken) {
                    // Only the front matters here, so one entry is asked for.
                    const std::vector<TFrontierEntry> Queue = Replay.Queue(1);
                    ASSERT_FALSE(Queue.empty()) << "step " << K;
                    // The value is compared along with the cell: for two entries of one cell at
                    // different costs, matching the cell alone would not show that the right one
                    // is in front.
                    EXPECT_EQ(Queue.front(), (TFrontierEntry{Next.Cell, Next.Value}))
                        << "step " << K;
                    // The cost shown on the cell has to agree with the entry about to be taken,
                    // before the taking itself is applied.
                    EXPECT_EQ(Replay.Cell(Next.Cell).Cost, Next.Value);
                }
            }
            // The search ends with nothing left to take only when it found no way.
            if (Replay.GoTo(Replay.Steps()); Replay.NoWay()) {
                // When a way is found, entries may still be waiting, so an empty queue is required
                // only in the case without a way.
                EXPECT_EQ(Replay.QueueSize(), 0U);
            }
        }
    }
}

// Every step reached forwards from the start, backwards from the end, or by a jump either way
// shows the same moment, and GoTo names every cell whose look changed.
TEST(SearchReplay, ReplaysExactlyEitherWay) {
    for (const TMazeCase& Case : Mazes) {
        const TMazeText M = ParseMaze(Case.Maze);
        for (const TSearchKind Search : Searches) {
            for (const TStepKind Kind : StepKinds) {
                SCOPED_TRACE(std::string(Case.Name) + ", " + Name(Search) +
                             (Kind == TStepKind::ByLook ? ", by look" : ", by cell"));
                const TFrontierTrace Trace =
                    TraceFrontierSearch(Search, M.Map, M.N, M.Start, M.Finish, Case.Limit);
                TFrontierReplay Replay(Trace, M.N, Kind);
                // Element K is the moment at step K. Element 0 is taken from the fresh replay
                // before any GoTo, so it also fixes what a new replay shows.
                std::vector<TSnapshot> Forward{Snap(Replay)};
                for (std::int32_t K = 1; K <= Replay.Steps(); ++K) {
                    Replay.GoTo(K);
                    Forward.push_back(Snap(Replay));
                }
                // Moves From -> To and checks two things: the state equals the one recorded on the
                // first pass forwards, and the list GoTo returns holds each cell that a face has
                // to repaint. The list may name more cells than that; only a missing one is an
                // error.
                const auto Check = [&](std::int32_t From, std::int32_t To) {
                    Replay.GoTo(From);
                    const std::vector<TCellPos> Changed = Replay.GoTo(To);
                    EXPECT_EQ(Snap(Replay), Forward[At(To)]) << From << " -> " << To;
                    for (std::int32_t I = 0; I < M.N * M.N; ++I) {
                        // Inverse of the row-by-row order in Snap: with N = 3, index 5 is row 5 /
                        // 3 = 1, column 5 % 3 = 2.
                        const TCellPos P{I / M.N, I % M.N};
                        // A cell also looks different when it gains or loses the current or looked
                        // mark. The marks are kept outside the cell record, so comparing the cells
                        // alone would miss a cell whose mark moved.
                        const bool Differs =
                            Forward[At(From)].Cells[At(I)] != Forward[At(To)].Cells[At(I)] ||
                            (Forward[At(From)].Current == P) != (Forward[At(To)].Current == P) ||
                            (Forward[At(From)].Looked == P) != (Forward[At(To)].Looked == P);
                        if (Differs) {
                            EXPECT_NE(std::find(Changed.begin(), Changed.end(), P), Changed.end())
                                << From << " -> " << To << " leaves out (" << P.Row << ", " << P.Col
                                << ")";
                        }
                    }
                };
                const std::int32_t Last = Replay.Steps();
                // Four routes into each step: back from the end, forward from the start, one step
                // back, and a jump from the middle, which goes back for small K and forward for
                // large K. Together they apply and undo the events in runs of different lengths.
                for (std::int32_t K = 0; K <= Last; ++K) {
                    Check(Last, K);
                    Check(0, K);
                    // The min keeps the source step in range: at K = Last this becomes Last ->
                    // Last, a move that changes nothing.
                    Check(std::min(K + 1, Last), K);
                    Check(Last / 2, K);
                }
                // Switching the step kind stays on the moment, or goes on to the next one.
                Replay.GoTo(Last / 2);
                const TSnapshot Before = Snap(Replay);
                // The end of the applied events is a position that does not depend on the step
                // kind, so it can be compared across the switch, while step numbers cannot.
                const std::size_t Applied = Replay.StepEnd();
                // Going from by look to by cell can land between two looks of one taking, where
                // the coarser kind has no step; the replay may then only move on, not back.
                Replay.SetStepKind(Kind == TStepKind::ByCell ? TStepKind::ByLook
                                                             : TStepKind::ByCell);
                EXPECT_GE(Replay.StepEnd(), Applied);
                if (Kind == TStepKind::ByCell) {
                    // Every taking ends where its last look does: the finer replay stays put.
                    EXPECT_EQ(Replay.StepEnd(), Applied);
                }
                // If the position did not move, the cells must not change either. Only the cells
                // are compared, not the whole snapshot with its current and looked marks.
                if (Replay.StepEnd() == Applied) {
                    EXPECT_EQ(Snap(Replay).Cells, Before.Cells);
                }
            }
        }
    }
}

// Collects the pseudocode lines that the explanations point at, over all the mazes and both step
// kinds, and requires the set to cover the whole text. A line added to the pseudocode therefore
// needs an explanation that reaches it and a maze where that happens.
TEST(SearchReplay, EveryPseudocodeLineIsReached) {
    for (const TSearchKind Search : Searches) {
        SCOPED_TRACE(Name(Search));
        std::set<int> Reached;
        for (const TMazeCase& Case : Mazes) {
            const TMazeText M = ParseMaze(Case.Maze);
            const TFrontierTrace Trace =
                TraceFrontierSearch(Search, M.Map, M.N, M.Start, M.Finish, Case.Limit);
            for (const TStepKind Kind : StepKinds) {
                TFrontierReplay Replay(Trace, M.N, Kind);
                // Step 0 is included, since the opening line has to be explained before anything
                // is taken.
                for (std::int32_t K = 0; K <= Replay.Steps(); ++K) {
                    Replay.GoTo(K);
                    const FrontierExplain::TExplanation E = FrontierExplain::Explain(Replay);
                    // A step has one main line and may light further ones; either kind counts as
                    // reaching a line.
                    Reached.insert(E.Main);
                    Reached.insert(E.Also.begin(), E.Also.end());
                }
            }
        }
        for (const TLanguage Language : {TLanguage::Russian, TLanguage::English}) {
            const std::vector<std::string> Lines = FrontierExplain::Lines(Search, Language);
            // Line numbers start at 1 while the vector starts at 0, hence Lines[Line - 1] in the
            // message.
            for (std::size_t Line = 1; Line <= Lines.size(); ++Line) {
                EXPECT_TRUE(Reached.count(static_cast<int>(Line)))
                    << "line " << Line << ": " << Lines[Line - 1];
            }
            // Checked for each language, so both texts and the list of roles have the same number
            // of lines, and one line number fits all of them.
            EXPECT_EQ(Lines.size(), FrontierExplain::Roles(Search).size());
        }
        // 0 stands for no line at all, so its presence would mean a step whose explanation points
        // nowhere.
        EXPECT_EQ(Reached.count(0), 0U) << "a step with no line";
    }
}

// One step of each kind, told in both languages.
struct TSentenceCase {
    // Becomes part of the test's name through the generator at the end of the suite below.
    // GoogleTest requires such names to be unique and made of letters, digits and underscores.
    const char* Name;
    TSearchKind Search;
    const char* Maze;
    std::int32_t Limit;
    // A case that sets Probe or Place uses ByLook, where a step is about a single neighbour.
    TStepKind Kind;
    // With Probe and Place this picks the step to check: the first one in the replay that matches
    // all the filters that are set.
    TEvent Event;
    std::optional<TProbe> Probe; // a look step: what it found
    // Which end of the queue the neighbour joined. Like Probe, an empty value means the case does
    // not filter by it.
    std::optional<TPlace> Place;
    // The exact sentence expected. Cells in the sentences are counted from 1, so (1, 2) is cell
    // {0, 1} in the code.
    const char* Russian;
    const char* English;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TSentenceCase. With it a failing case is printed by its name.
void PrintTo(const TSentenceCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SearchSentence : public testing::TestWithParam<TSentenceCase> {};

// Plays the case's maze from step 0 until a step matches the filters, checks its sentences there
// and stops. Later steps that would match too are not looked at.
TEST_P(SearchSentence, SaysTheStepInBothLanguages) {
    const TSentenceCase& Case = GetParam();
    const TMazeText M = ParseMaze(Case.Maze);
    const TFrontierTrace Trace =
        TraceFrontierSearch(Case.Search, M.Map, M.N, M.Start, M.Finish, Case.Limit);
    TFrontierReplay Replay(Trace, M.N, Case.Kind);
    for (std::int32_t K = 0; K <= Replay.Steps(); ++K) {
        Replay.GoTo(K);
        const FrontierExplain::TExplanation E = FrontierExplain::Explain(Replay);
        // The empty check has to come before front(), since steps such as the start have no looks.
        // Only the first look is compared, which is enough by look but would ignore the later
        // neighbours of a by-cell step.
        if (E.Event != Case.Event ||
            (Case.Probe && (E.Looks.empty() || E.Looks.front().Probe != *Case.Probe)) ||
            (Case.Place && (E.Looks.empty() || E.Looks.front().Place != *Case.Place))) {
            continue;
        }
        // The two languages go through different overloads on purpose of coverage: Russian from
        // the ready explanation, English straight from the replay, so both have to tell the same
        // step.
        EXPECT_EQ(FrontierExplain::Sentence(E, TLanguage::Russian), Case.Russian);
        EXPECT_EQ(FrontierExplain::Sentence(Replay, TLanguage::English), Case.English);
        return;
    }
    // Reached when no step matched. Without it a case with a wrong maze or filter would pass
    // without checking anything.
    ADD_FAILURE() << "no such step";
}

constexpr auto ZeroOne = TSearchKind::ZeroOneBfs;
constexpr auto Dijkstra = TSearchKind::WallDijkstra;
constexpr auto Plain = TSearchKind::PlainBfs;
constexpr auto ByCell = TStepKind::ByCell;
constexpr auto ByLook = TStepKind::ByLook;

// By-cell Take sentences name just the neighbours that joined: in DequeTake the edges to the left
// and above go unmentioned, and NobodyJoins covers a taking with none. The numbers follow from the
// mazes. QueueFinish has the way (1, 1), (1, 2), (1, 3), (2, 3), (3, 3), (3, 2), (3, 1), six moves
// and so distance 6. In NotCheaper the wall (1, 2) joined at cost 1 from the start, and blowing it
// from (2, 2), reached at cost 0, would cost 0 + 1 = 1 again.
INSTANTIATE_TEST_SUITE_P(
    Steps, SearchSentence,
    testing::Values(
        TSentenceCase{"DequeStart",
                      ZeroOne,
                      "s.\n.f",
                      2,
                      ByCell,
                      TEvent::Start,
                      {},
                      {},
                      "Старт (1, 1): стоимость 0, в дек. Предел гранат: 2.",
                      "Start (1, 1): cost 0, into the deque. Grenade limit: 2."},
        TSentenceCase{"HeapStart",
                      Dijkstra,
                      "s.\n.f",
                      1,
                      ByCell,
                      TEvent::Start,
                      {},
                      {},
                      "Старт (1, 1): стоимость 0, в кучу. Предел гранат: 1.",
                      "Start (1, 1): cost 0, into the heap. Grenade limit: 1."},
        TSentenceCase{"QueueStart",
                      Plain,
                      "s.\n.f",
                      0,
                      ByCell,
                      TEvent::Start,
                      {},
                      {},
                      "Старт (1, 1): расстояние 0, в очередь. Стены этот поиск не взрывает.",
                      "Start (1, 1): distance 0, into the queue. This search blows no wall."},
        TSentenceCase{"DequeTake",
                      ZeroOne,
                      "s#\n.f",
                      1,
                      ByCell,
                      TEvent::Take,
                      {},
                      {},
                      "Берём (1, 1) из начала дека: стоимость 0, она окончательна. Справа (1, 2) "
                      "— стена: стоимость 1, в конец дека. Снизу (2, 1) свободна — стоимость 0, в "
                      "начало дека.",
                      "Take (1, 1) from the front of the deque: cost 0, now final. Right: (1, 2) "
                      "is a wall — cost 1, to the back of the deque. Down: (2, 1) is free — cost "
                      "0, to the front of the deque."},
        TSentenceCase{"HeapTake",
                      Dijkstra,
                      "s#\n.f",
                      1,
                      ByCell,
                      TEvent::Take,
                      {},
                      {},
                      "Берём (1, 1) из кучи — её стоимость 0 наименьшая, она окончательна. Справа "
                      "(1, 2) — стена: стоимость 1, в кучу. Снизу (2, 1) свободна — стоимость 0, "
                      "в кучу.",
                      "Take (1, 1) from the heap: its cost 0 is the lowest, now final. Right: (1, "
                      "2) is a wall — cost 1, into the heap. Down: (2, 1) is free — cost 0, into "
                      "the heap."},
        TSentenceCase{"QueueTake",
                      Plain,
                      "s#\n.f",
                      0,
                      ByCell,
                      TEvent::Take,
                      {},
                      {},
                      "Берём (1, 1) из начала очереди: расстояние 0. Снизу (2, 1) свободна — "
                      "расстояние 1, в конец очереди.",
                      "Take (1, 1) from the front of the queue: distance 0. Down: (2, 1) is free "
                      "— distance 1, to the back of the queue."},
        TSentenceCase{"NobodyJoins",
                      ZeroOne,
                      "s#\n#f",
                      0,
                      ByCell,
                      TEvent::Take,
                      {},
                      {},
                      "Берём (1, 1) из начала дека: стоимость 0, она окончательна. В очередь "
                      "никто не встал: все соседки пропущены.",
                      "Take (1, 1) from the front of the deque: cost 0, now final. No neighbour "
                      "joins the queue: all are skipped."},
        TSentenceCase{"Edge",
                      ZeroOne,
                      "s.\n.f",
                      0,
                      ByLook,
                      TEvent::Look,
                      TProbe::Outside,
                      {},
                      "Слева — край лабиринта, пропускаем.",
                      "Left: the edge of the maze — skipped."},
        TSentenceCase{"OverLimit",
                      ZeroOne,
                      "s#\n#f",
                      0,
                      ByLook,
                      TEvent::Look,
                      TProbe::OverLimit,
                      {},
                      "Справа (1, 2) — стена: стоимость 1 больше предела гранат 0 — пропускаем.",
                      "Right: (1, 2) is a wall — cost 1 is over the grenade limit of 0 — "
                      "skipped."},
        TSentenceCase{"Settled",
                      Dijkstra,
                      "s.\n.f",
                      0,
                      ByLook,
                      TEvent::Look,
                      TProbe::Settled,
                      {},
                      "Слева (1, 1) уже взята, её стоимость 0 окончательна — пропускаем.",
                      "Left: (1, 1) is taken already, its cost 0 is final — skipped."},
        TSentenceCase{"NotCheaper",
                      ZeroOne,
                      "s#f\n...\n###",
                      1,
                      ByLook,
                      TEvent::Look,
                      TProbe::NotCheaper,
                      {},
                      "Сверху (1, 2): через эту клетку стоимость 1, не меньше её 1 — пропускаем.",
                      "Up: (1, 2) would cost 1 from here, no less than its 1 — skipped."},
        TSentenceCase{"PlainWall",
                      Plain,
                      "s#\n.f",
                      0,
                      ByLook,
                      TEvent::Look,
                      TProbe::Wall,
                      {},
                      "Справа (1, 2) — стена, а этот поиск стен не взрывает — пропускаем.",
                      "Right: (1, 2) is a wall, and this search blows none — skipped."},
        TSentenceCase{"PlainMarked",
                      Plain,
                      "s.\n.f",
                      0,
                      ByLook,
                      TEvent::Look,
                      TProbe::Marked,
                      {},
                      "Слева (1, 1) уже отмечена, расстояние 0 — пропускаем.",
                      "Left: (1, 1) is marked already, distance 0 — skipped."},
        TSentenceCase{"DequeBack", ZeroOne, "s#\n.f", 1, ByLook, TEvent::Look, TProbe::Joined,
                      TPlace::Back, "Справа (1, 2) — стена: стоимость 1, в конец дека.",
                      "Right: (1, 2) is a wall — cost 1, to the back of the deque."},
        TSentenceCase{"DequeFinish",
                      ZeroOne,
                      "s#f\n###\n###",
                      1,
                      ByCell,
                      TEvent::Finish,
                      {},
                      {},
                      "Финиш (1, 3) взят: стоимость 1 — наименьшее число гранат. Поиск окончен, "
                      "восстанавливаем путь от финиша к старту.",
                      "Finish (1, 3) taken: cost 1, the fewest grenades. The search is over; now "
                      "the way back from the finish to the start."},
        TSentenceCase{"QueueFinish",
                      Plain,
                      "s..\n##.\nf..",
                      0,
                      ByCell,
                      TEvent::Finish,
                      {},
                      {},
                      "Финиш (3, 1) отмечен: расстояние 6. Путь без гранат найден, "
                      "восстанавливаем его от финиша к старту.",
                      "Finish (3, 1) marked: distance 6. A way without grenades is found; now the "
                      "way back from the finish to the start."},
        TSentenceCase{"HeapNoWay",
                      Dijkstra,
                      "s#f\n###\n###",
                      0,
                      ByCell,
                      TEvent::NoWay,
                      {},
                      {},
                      "Очередь пуста, а финиш не взят: с пределом 0 пути нет — «Безысходность».",
                      "The queue is empty and the finish never taken: no way within a limit of 0 "
                      "— “No way out”."},
        TSentenceCase{"QueueNoWay",
                      Plain,
                      "s#f\n###\n###",
                      0,
                      ByCell,
                      TEvent::NoWay,
                      {},
                      {},
                      "Очередь пуста, а финиш не отмечен: без гранат пути нет.",
                      "The queue is empty and the finish is not marked: no way without "
                      "grenades."},
        TSentenceCase{"WayFree",
                      ZeroOne,
                      "s#f\n...\n###",
                      1,
                      ByCell,
                      TEvent::WayFree,
                      {},
                      {},
                      "(1, 3) на пути, зелёная. Дальше (2, 3): оттуда поиск пришёл в неё.",
                      "(1, 3) is on the way, green. Next: (2, 3), where the search reached it "
                      "from."},
        TSentenceCase{"WayBlown",
                      Dijkstra,
                      "s#f\n###\n###",
                      1,
                      ByCell,
                      TEvent::WayBlown,
                      {},
                      {},
                      "(1, 2) — взорванная стена на пути, красная. Дальше (1, 1): оттуда поиск "
                      "пришёл в неё.",
                      "(1, 2) is a blown wall on the way, red. Next: (1, 1), where the search "
                      "reached it from."},
        TSentenceCase{"WayStartOneGrenade",
                      ZeroOne,
                      "s#f\n###\n###",
                      1,
                      ByCell,
                      TEvent::WayStart,
                      {},
                      {},
                      "Старт (1, 1) — путь закрашен. Гранат потрачено: 1.",
                      "Start (1, 1): the way is painted. Grenades spent: 1."},
        TSentenceCase{"WayStartNoGrenades",
                      Plain,
                      "s.\n.f",
                      0,
                      ByCell,
                      TEvent::WayStart,
                      {},
                      {},
                      "Старт (1, 1) — путь закрашен. Гранат потрачено: 0.",
                      "Start (1, 1): the way is painted. Grenades spent: 0."}),
    [](const testing::TestParamInfo<TSentenceCase>& Info) { return std::string(Info.param.Name); });

// A dropped entry never happens on a maze (the first cost a cell gets is final), so it is played
// from a recording made by hand: it is told, and undone exactly.
TEST(SearchReplay, DroppedEntryIsToldAndUndone) {
    // Played on a 2 x 2 maze with cells counted from 0. The calls have to come in the order a
    // search would make them, because the replay rebuilds its queue from them: each CellTaken
    // takes the entry then in front.
    TFrontierTrace Trace(TSearchKind::ZeroOneBfs);
    Trace.SearchStarted({0, 0}, {0, 1}, 1);
    Trace.CellTaken({0, 0}, 0);
    // Puts (0, 1) at the back with cost 1. This is the entry that will turn stale.
    Trace.NeighbourLooked({0, 1}, 2, TProbe::Joined, 1, -1, TPlace::Back);
    Trace.NeighbourLooked({1, 0}, 4, TProbe::Joined, 0, -1, TPlace::Front);
    Trace.CellTaken({1, 0}, 0);
    Trace.NeighbourLooked({1, 1}, 2, TProbe::Joined, 0, -1, TPlace::Front);
    Trace.CellTaken({1, 1}, 0);
    // (0, 1) is found again, now at cost 0 instead of 1, and goes to the front. The old entry is
    // not removed, so the deque now holds (0, 1) at 0 and behind it (0, 1) at 1.
    Trace.NeighbourLooked({0, 1}, 3, TProbe::Joined, 0, 1, TPlace::Front);
    Trace.CellTaken({0, 1}, 0);
    // The stale entry comes out after its cell was taken at cost 0, so it is dropped and the cell
    // keeps its cost.
    Trace.EntrySkipped({0, 1});
    TFrontierReplay Replay(Trace, 2);
    // Step 0 is the start and each taking with its looks is one step, so step 3 ends after the
    // looks of (1, 1), just before (0, 1) is taken.
    Replay.GoTo(3);
    ASSERT_EQ(Replay.Queue().size(), 2U); // (1, 2) at cost 0 in front, its old entry behind
    const TSnapshot Before = Snap(Replay);
    Replay.GoTo(Replay.Steps());
    // Two entries named this cell at step 3. One left by the taking and one by the drop, so none
    // may remain.
    EXPECT_EQ(Replay.Cell({0, 1}).Queued, 0);
    EXPECT_EQ(
        FrontierExplain::Sentence(Replay, TLanguage::Russian),
        "(1, 2) снова уходит из очереди, но она уже взята раньше со стоимостью 0 — эту запись "
        "пропускаем.");
    EXPECT_EQ(FrontierExplain::Sentence(Replay, TLanguage::English),
              "(1, 2) leaves the queue again, but it was taken before at cost 0 — this entry is "
              "skipped.");
    // Going back undoes both the drop and the taking. The stale entry has to return behind the
    // good one with its old cost, which the comparison of the whole snapshot covers.
    Replay.GoTo(3);
    EXPECT_EQ(Snap(Replay), Before);
}

// Input the searches refuse gives an empty recording and a replay with nothing to show.
TEST(SearchReplay, RefusedInputGivesAnEmptyReplay) {
    // The maze has no 'f'. The loop passes the start as the finish too, and that is the input the
    // searches refuse.
    const TMazeText M = ParseMaze("s.\n..");
    for (const TSearchKind Search : Searches) {
        const TFrontierTrace Trace = TraceFrontierSearch(Search, M.Map, M.N, M.Start, M.Start, 0);
        EXPECT_TRUE(Trace.Events().empty());
        TFrontierReplay Replay(Trace, M.N);
        EXPECT_EQ(Replay.Steps(), 0);
        // Asking for a step beyond the end of an empty replay must be harmless: nothing changes,
        // so no cell is reported.
        EXPECT_TRUE(Replay.GoTo(5).empty());
        EXPECT_FALSE(Replay.Found());
        EXPECT_TRUE(Replay.Way().empty());
    }
    // The layered wave is not a search over one frontier queue that this function records, so it
    // gives an empty recording for any input.
    EXPECT_TRUE(TraceFrontierSearch(TSearchKind::LayeredWave, M.Map, M.N, M.Start, M.Finish, 0)
                    .Events()
                    .empty());
}

// Everything a player shows at one step.
struct TMoment {
    std::vector<TPlayerCell> Cells;
    std::vector<TPlayerQueue> Queues;
    TCellPos Current, Looked;
    bool Found, NoWay;
    std::vector<TCellPos> Way;
    // The pseudocode line the step points at; Also holds the further lines lit with it.
    int Line;
    std::vector<int> Also;
    std::string Russian, English;
    friend bool operator==(const TMoment&, const TMoment&) = default;
};
// Does for a player what Snap does for a replay. The sentences and lines are included, so moving
// back has to restore the text along with the picture.
TMoment Moment(const TSearchPlayer& P) {
    // The fields follow the declaration order of TMoment, with Cells filled below. The argument of
    // Queues caps the entries listed per queue, and 50 is well above the 16 cells of the largest
    // maze used here.
    TMoment M{{},
              P.Queues(50),
              P.Current(),
              P.Looked(),
              P.Found(),
              P.NoWay(),
              P.Way(),
              P.Line(),
              P.AlsoLines(),
              P.Sentence(TLanguage::Russian),
              P.Sentence(TLanguage::English)};
    for (std::int32_t I = 0; I < P.Side() * P.Side(); ++I) {
        M.Cells.push_back(P.Cell({I / P.Side(), I % P.Side()}));
    }
    return M;
}

// The four searches through the one shape a player shows: each ends with its row of the compare
// table, moves exactly either way, and has a line and a sentence at every step.
TEST(SearchPlayer, AnySearchPlaysThroughOneShape) {
    // The order has to match the rows of CompareSearches, since both are indexed by the same S
    // below. A different order would compare one search with the figures of another.
    constexpr TSearchKind All[] = {TSearchKind::LayeredWave, TSearchKind::ZeroOneBfs,
                                   TSearchKind::WallDijkstra, TSearchKind::PlainBfs};
    for (const TMazeCase& Case : Mazes) {
        const TMazeText M = ParseMaze(Case.Maze);
        const std::vector<TCompareRow> Rows =
            CompareSearches(M.Map, M.N, M.Start, M.Finish, Case.Limit);
        // Guards the indexing Rows[S] in the loop below.
        ASSERT_EQ(Rows.size(), 4U);
        for (std::size_t S = 0; S < 4; ++S) {
            SCOPED_TRACE(std::string(Case.Name) + ", " + Name(All[S]));
            const auto Player =
                PlaySearch(All[S], M.Map, M.N, M.Start, M.Finish, Case.Limit, TStepKind::ByLook);
            ASSERT_NE(Player, nullptr);
            EXPECT_EQ(Player->Search(), All[S]);
            // Step 0: the start alone in the first queue, reached, not yet taken.
            const std::vector<TPlayerQueue> Queues = Player->Queues(10);
            ASSERT_FALSE(Queues.empty());
            // The layered wave gives its start the value 1, the other three give it 0; S == 0 is
            // the layered wave in the order above.
            EXPECT_EQ(Queues.front().Entries,
                      (std::vector<TFrontierEntry>{{M.Start, S == 0 ? 1 : 0}}));
            EXPECT_TRUE(Player->Cell(M.Start).Reached);
            EXPECT_FALSE(Player->Cell(M.Start).Taken);
            std::vector<TMoment> Forward{Moment(*Player)};
            std::int32_t LookSteps = 0;
            for (std::int32_t K = 1; K <= Player->Steps(); ++K) {
                Player->GoTo(K);
                Forward.push_back(Moment(*Player));
                // A look step looks at a neighbour of the cell taken.
                const TCellPos Looked = Player->Looked();
                // {-1, -1} means that no neighbour is being looked at, as in steps that take a
                // cell or paint the way.
                if (Looked != TCellPos{-1, -1}) {
                    ++LookSteps;
                    const TCellPos Taken = Player->Current();
                    EXPECT_EQ(std::abs(Looked.Row - Taken.Row) + std::abs(Looked.Col - Taken.Col),
                              1)
                        << "step " << K;
                }
                // The cells marked as queued are exactly those in the queues, each reached.
                std::set<std::pair<std::int32_t, std::int32_t>> InQueues;
                // Converting -1 to an unsigned type gives its largest value, so no queue is cut
                // short. Only then can the number of entries equal the reported size and the set
                // hold each queued cell.
                for (const TPlayerQueue& Q : Player->Queues(static_cast<std::size_t>(-1))) {
                    EXPECT_EQ(Q.Entries.size(), Q.Size);
                    for (const TFrontierEntry& E : Q.Entries) {
                        // A set, so a cell present in more than one entry or queue counts once,
                        // matching the yes-or-no mark on the cell.
                        InQueues.insert({E.Cell.Row, E.Cell.Col});
                    }
                }
                for (std::int32_t I = 0; I < M.N * M.N; ++I) {
                    const TPlayerCell C = Player->Cell({I / M.N, I % M.N});
                    // Holds in both directions: a marked cell has to be in some queue, and a cell
                    // in a queue has to be marked.
                    EXPECT_EQ(C.Queued, InQueues.count({I / M.N, I % M.N}) == 1)
                        << "step " << K << ", cell " << I;
                    // This line and the next read as "if ... then": queued implies reached, and
                    // taken implies reached and no longer queued.
                    EXPECT_TRUE(!C.Queued || C.Reached) << "step " << K << ", cell " << I;
                    EXPECT_TRUE(!C.Taken || (C.Reached && !C.Queued))
                        << "step " << K << ", cell " << I;
                }
                // Bounds the line number by the length of the text, so a face can highlight it
                // without a check of its own.
                const std::size_t Lines = Player->Lines(TLanguage::English).size();
                EXPECT_GE(Player->Line(), 1) << "step " << K;
                EXPECT_LE(Player->Line(), static_cast<int>(Lines)) << "step " << K;
                EXPECT_FALSE(Forward.back().Russian.empty()) << "step " << K;
                EXPECT_FALSE(Forward.back().English.empty()) << "step " << K;
            }
            // The neighbour check above runs only for look steps. This makes sure there were some,
            // so it cannot pass by being skipped.
            EXPECT_GT(LookSteps, 0);
            EXPECT_EQ(Player->Found(), Rows[S].Found);
            EXPECT_EQ(Player->NoWay(), !Rows[S].Found);
            EXPECT_EQ(Player->Grenades(), Rows[S].Grenades);
            EXPECT_EQ(static_cast<std::int32_t>(Player->Way().size()), Rows[S].Length);
            // Steps back one at a time down to 0 and compares with the moments recorded on the way
            // forward. The first round is a GoTo to the step the player is already on.
            for (std::int32_t K = Player->Steps(); K >= 0; --K) {
                Player->GoTo(K);
                EXPECT_EQ(Moment(*Player), Forward[At(K)]) << "back to step " << K;
            }
        }
    }
    // Start and finish are the same cell here. A refused input gives a null player, so a caller
    // has to check the result before using it.
    EXPECT_EQ(PlaySearch(TSearchKind::LayeredWave, {{0}}, 1, {0, 0}, {0, 0}, 0), nullptr);
}

// Pins the exact labels, so rewording a queue's name in either language has to be matched here.
TEST(SearchPlayer, QueuesAreNamedInBothLanguages) {
    struct TCase {
        TQueueKind Kind;
        const char* Russian;
        const char* English;
    };
    for (const TCase& C :
         {TCase{TQueueKind::WaveQueue, "Очередь волны", "Wave queue"},
          TCase{TQueueKind::WallQueue, "Очередь стен", "Wall queue"},
          TCase{TQueueKind::Deque, "Дек", "Deque"}, TCase{TQueueKind::Heap, "Куча", "Heap"},
          TCase{TQueueKind::Queue, "Очередь", "Queue"}}) {
        EXPECT_EQ(QueueName(C.Kind, TLanguage::Russian), C.Russian);
        EXPECT_EQ(QueueName(C.Kind, TLanguage::English), C.English);
    }
}

} // namespace
