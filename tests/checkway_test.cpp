// Tests of the check of a student's way: the rules of a way, its walls, the limit, the fewest.
#include "CheckWay.h"
#include "MazeText.h"
#include "WayCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The way needs no wall: down, down, right, down, right, right.
constexpr const char* Open = "s.#.\n"
                             ".#..\n"
                             "..#.\n"
                             "#..f";
// Start and finish each shut in by two walls: the fewest way blows 2.
constexpr const char* Shut = "s#..\n"
                             "##..\n"
                             "...#\n"
                             "..#f";

// A way as moves from the start: R L U D one cell aside; Q a diagonal down-right, J a jump two
// cells right; any cell written as "(r,c)" is put in as it is.
std::vector<TCellPos> Walk(TCellPos From, const std::string& Moves) {
    std::vector<TCellPos> Way{From};
    for (std::size_t I = 0; I < Moves.size(); ++I) {
        TCellPos P = Way.back();
        switch (Moves[I]) {
        case 'R':
            ++P.Col;
            break;
        case 'L':
            --P.Col;
            break;
        case 'U':
            --P.Row;
            break;
        case 'D':
            ++P.Row;
            break;
        case 'Q':
            ++P.Row, ++P.Col;
            break;
        case 'J':
            P.Col += 2;
            break;
        case '(': {
            const std::size_t Comma = Moves.find(',', I);
            const std::size_t Close = Moves.find(')', I);
            P = {std::stoi(Moves.substr(I + 1, Comma - I - 1)),
                 std::stoi(Moves.substr(Comma + 1, Close - Comma - 1))};
            I = Close;
            break;
        }
        default:
            ADD_FAILURE() << "unknown move " << Moves[I];
        }
        Way.push_back(P);
    }
    return Way;
}

struct TCase {
    const char* Name;
    const char* Maze;
    std::int32_t Limit;
    // Moves from the start; "-" is the empty way, a leading "(r,c)" replaces the start.
    const char* Moves;
    TWayFault Fault;
    std::int32_t Walls; // with no fault
    bool Right;
    std::optional<TCellPos> FirstWrong;
    const char* Sentence;
};

const TCase Cases[] = {
    {"fewest", Open, 0, "DDRDRR", TWayFault::None, 0, true, std::nullopt,
     "Верно: это путь, он не взрывает ни одной стены, гранат хватает, и меньше нельзя."},
    {"fewest with walls", Shut, 2, "RRRDDD", TWayFault::None, 2, true, std::nullopt,
     "Верно: это путь, он взрывает 2 стены, гранат хватает, и меньше нельзя."},
    {"valid with more walls", Open, 1, "RRRDDD", TWayFault::None, 1, false, TCellPos{0, 2},
     "Это путь, и гранат хватает, но он взрывает 1 стену, а лучший путь обходится без "
     "взрывов."},
    {"valid with one wall too many", Shut, 3, "DRRDRD", TWayFault::None, 3, false, TCellPos{1, 1},
     "Это путь, и гранат хватает, но он взрывает 3 стены, а лучший путь взрывает на 1 стену "
     "меньше."},
    {"two walls too many", Shut, 4, "DRURRDDD", TWayFault::None, 4, false, TCellPos{1, 1},
     "Это путь, и гранат хватает, но он взрывает 4 стены, а лучший путь взрывает на 2 стены "
     "меньше."},
    {"over the limit, the best within", Open, 0, "RRRDDD", TWayFault::None, 1, false,
     TCellPos{0, 2},
     "Это путь, но он взрывает 1 стену, а гранат нет; лучший путь обходится без взрывов."},
    {"over the limit, fewer would do", Shut, 2, "DRRDRD", TWayFault::None, 3, false, TCellPos{1, 1},
     "Это путь, но он взрывает 3 стены, а гранат всего 2; лучший путь взрывает на 1 стену "
     "меньше."},
    {"fewest but over the limit", Shut, 1, "RRRDDD", TWayFault::None, 2, false, TCellPos{2, 3},
     "Это путь с наименьшим числом взрывов, но он взрывает 2 стены, а гранат всего 1, так что "
     "выхода нет."},
    {"over the limit, even the best", Shut, 1, "DRRDRD", TWayFault::None, 3, false, TCellPos{1, 1},
     "Это путь, но он взрывает 3 стены, а гранат всего 1; даже лучшему пути их не хватит."},
    {"empty", Open, 0, "-", TWayFault::Empty, 0, false, std::nullopt,
     "Путь не отмечен: отметьте клетки от старта до финиша."},
    {"misses the finish", Open, 0, "DDRDR", TWayFault::MissesFinish, 0, false, TCellPos{3, 2},
     "Это не путь: он обрывается в клетке (строка 4, столбец 3), не дойдя до финиша."},
    {"diagonal step", Open, 0, "DDRQR", TWayFault::NotNeighbour, 0, false, TCellPos{3, 2},
     "Это не путь: шаг из клетки (строка 3, столбец 2) в клетку (строка 4, столбец 3) идёт по "
     "диагонали, а шагать можно только к соседке по стороне."},
    {"broken by a jump", Open, 1, "JRDDD", TWayFault::NotNeighbour, 0, false, TCellPos{0, 2},
     "Это не путь: шаг из клетки (строка 1, столбец 1) в клетку (строка 1, столбец 3) "
     "перескакивает через клетки, а шагать можно только к соседке по стороне."},
    {"a cell twice", Open, 0, "DUDDRDRR", TWayFault::Twice, 0, false, TCellPos{0, 0},
     "Это не путь: клетка (строка 1, столбец 1) пройдена дважды."},
    {"standing still", Open, 0, "D(1,0)DRDRR", TWayFault::Twice, 0, false, TCellPos{1, 0},
     "Это не путь: клетка (строка 2, столбец 1) пройдена дважды."},
    {"not from the start", Open, 0, "(1,0)DRDRR", TWayFault::NotAtStart, 0, false, TCellPos{1, 0},
     "Это не путь: он должен начинаться на старте, а начинается в клетке (строка 2, столбец 1)."},
    {"past the finish", Open, 0, "DDRDRRU", TWayFault::PastFinish, 0, false, TCellPos{2, 3},
     "Это не путь: он доходит до финиша и идёт дальше, в клетку (строка 3, столбец 4)."},
    {"outside the maze", Open, 0, "L", TWayFault::Outside, 0, false, TCellPos{0, -1},
     "Это не путь: клетка (строка 1, столбец 0) лежит вне лабиринта."},
};

TEST(CheckWay, TableOfWays) {
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TMazeText Maze = ParseMaze(Case.Maze);
        std::string Moves = Case.Moves;
        std::vector<TCellPos> Way;
        if (Moves != "-") {
            Way = Walk(Maze.Start, Moves);
            if (Moves.front() == '(') {
                Way.erase(Way.begin()); // the written cell stands in for the start
            }
        }
        const TWayVerdict V = CheckWay(Maze.Map, Maze.N, Maze.Start, Maze.Finish, Case.Limit, Way);
        EXPECT_EQ(V.Fault, Case.Fault);
        EXPECT_EQ(V.IsWay, Case.Fault == TWayFault::None);
        EXPECT_EQ(V.Best, LeastWalls(Maze));
        if (V.IsWay) {
            EXPECT_EQ(V.Walls, Case.Walls);
            EXPECT_EQ(V.WithinLimit, Case.Walls <= Case.Limit);
            EXPECT_EQ(V.Fewest, Case.Walls == V.Best);
        }
        EXPECT_EQ(V.Right, Case.Right);
        EXPECT_EQ(V.FirstWrong, Case.FirstWrong);
        EXPECT_EQ(V.Sentence, Case.Sentence);
    }
}

TEST(CheckWay, AMazeWithoutProperEndsIsNotChecked) {
    const TMazeText Maze = ParseMaze(Open);
    for (const auto& [Start, Finish] : {std::pair{TCellPos{}, Maze.Finish},
                                        {Maze.Start, Maze.Start},
                                        {Maze.Start, TCellPos{4, 0}}}) {
        const TWayVerdict V = CheckWay(Maze.Map, Maze.N, Start, Finish, 0, {Maze.Start});
        EXPECT_EQ(V.Fault, TWayFault::NoMaze);
        EXPECT_FALSE(V.Right);
        EXPECT_EQ(V.Sentence, "В лабиринте нет старта или финиша — проверять нечего.");
    }
    // A map smaller than its side says.
    EXPECT_EQ(CheckWay({{0, 0}}, 2, {0, 0}, {0, 1}, 0, {{0, 0}, {0, 1}}).Fault, TWayFault::NoMaze);
}

TEST(CheckWay, ANegativeLimitCountsAsNone) {
    const TMazeText Maze = ParseMaze(Open);
    const TWayVerdict V =
        CheckWay(Maze.Map, Maze.N, Maze.Start, Maze.Finish, -3, Walk(Maze.Start, "DDRDRR"));
    EXPECT_TRUE(V.Right);
}

TEST(GuessSentence, RightOrWrongWithoutTellingTheNumber) {
    struct TGuess {
        std::int32_t Guess, Best;
        const char* Sentence;
    };
    const TGuess Guesses[] = {
        {0, 0, "Верно: нужно 0 гранат."},        {1, 1, "Верно: нужна 1 граната."},
        {3, 3, "Верно: нужно 3 гранаты."},       {11, 11, "Верно: нужно 11 гранат."},
        {21, 21, "Верно: нужна 21 граната."},    {1, 2, "Неверно: гранат нужно больше."},
        {5, 2, "Неверно: гранат нужно меньше."},
    };
    for (const TGuess& G : Guesses) {
        EXPECT_EQ(GuessSentence(G.Guess, G.Best), G.Sentence);
    }
}

// The sentences a student reads in either language: the walls counted with their plural, the
// cells named by row and column, and each argument in its place.
TEST(VerdictSentence, InBothLanguages) {
    struct TSaid {
        const char* Maze;
        std::int32_t Limit;
        const char* Moves;
        const char* Russian;
        const char* English;
    };
    const TSaid Said[] = {
        {Open, 0, "DDRDRR",
         "Верно: это путь, он не взрывает ни одной стены, гранат хватает, и меньше нельзя.",
         "Right: this is a way, it blows no wall, the grenades are enough, and no way blows "
         "fewer."},
        {Shut, 2, "RRRDDD",
         "Верно: это путь, он взрывает 2 стены, гранат хватает, и меньше нельзя.",
         "Right: this is a way, it blows 2 walls, the grenades are enough, and no way blows "
         "fewer."},
        {Shut, 4, "DRURRDDD",
         "Это путь, и гранат хватает, но он взрывает 4 стены, а лучший путь взрывает на 2 стены "
         "меньше.",
         "This is a way, and the grenades are enough, but it blows 4 walls, while the best way "
         "blows 2 walls fewer."},
        {Shut, 2, "DRRDRD",
         "Это путь, но он взрывает 3 стены, а гранат всего 2; лучший путь взрывает на 1 стену "
         "меньше.",
         "This is a way, but it blows 3 walls, while only 2 grenades are given; the best way "
         "blows 1 wall fewer."},
        {Open, 0, "RRRDDD",
         "Это путь, но он взрывает 1 стену, а гранат нет; лучший путь обходится без взрывов.",
         "This is a way, but it blows 1 wall, while no grenades are given; the best way blows "
         "no wall."},
        {Shut, 1, "RRRDDD",
         "Это путь с наименьшим числом взрывов, но он взрывает 2 стены, а гранат всего 1, так "
         "что выхода нет.",
         "This is a way with the fewest walls blown, but it blows 2 walls, while only 1 grenade "
         "is given, so there is no way out."},
        {Shut, 1, "DRRDRD",
         "Это путь, но он взрывает 3 стены, а гранат всего 1; даже лучшему пути их не хватит.",
         "This is a way, but it blows 3 walls, while only 1 grenade is given; even the best way "
         "needs more."},
        {Open, 0, "-", "Путь не отмечен: отметьте клетки от старта до финиша.",
         "No way is marked: mark the cells from the start to the finish."},
        {Open, 0, "DDRQR",
         "Это не путь: шаг из клетки (строка 3, столбец 2) в клетку (строка 4, столбец 3) идёт "
         "по диагонали, а шагать можно только к соседке по стороне.",
         "This is not a way: the step from the cell (row 3, column 2) to the cell (row 4, "
         "column 3) goes diagonally, and a step goes only to a side neighbour."},
        {Open, 1, "JRDDD",
         "Это не путь: шаг из клетки (строка 1, столбец 1) в клетку (строка 1, столбец 3) "
         "перескакивает через клетки, а шагать можно только к соседке по стороне.",
         "This is not a way: the step from the cell (row 1, column 1) to the cell (row 1, "
         "column 3) jumps over cells, and a step goes only to a side neighbour."},
        {Open, 0, "DDRDR",
         "Это не путь: он обрывается в клетке (строка 4, столбец 3), не дойдя до финиша.",
         "This is not a way: it stops in the cell (row 4, column 3) before the finish."},
        {Open, 0, "(1,0)DRDRR",
         "Это не путь: он должен начинаться на старте, а начинается в клетке (строка 2, столбец "
         "1).",
         "This is not a way: it must begin at the start, and it begins in the cell (row 2, "
         "column 1)."},
        {Open, 0, "DDRDRRU",
         "Это не путь: он доходит до финиша и идёт дальше, в клетку (строка 3, столбец 4).",
         "This is not a way: it reaches the finish and goes on, into the cell (row 3, column 4)."},
        {Open, 0, "DUDDRDRR", "Это не путь: клетка (строка 1, столбец 1) пройдена дважды.",
         "This is not a way: the cell (row 1, column 1) is passed twice."},
        {Open, 0, "L", "Это не путь: клетка (строка 1, столбец 0) лежит вне лабиринта.",
         "This is not a way: the cell (row 1, column 0) lies outside the maze."},
    };
    for (const TSaid& Case : Said) {
        SCOPED_TRACE(Case.English);
        const TMazeText Maze = ParseMaze(Case.Maze);
        const std::string Moves = Case.Moves;
        std::vector<TCellPos> Way;
        if (Moves != "-") {
            Way = Walk(Maze.Start, Moves);
            if (Moves.front() == '(') {
                Way.erase(Way.begin());
            }
        }
        const TWayVerdict V = CheckWay(Maze.Map, Maze.N, Maze.Start, Maze.Finish, Case.Limit, Way);
        EXPECT_EQ(VerdictSentence(V, TLanguage::Russian), Case.Russian);
        EXPECT_EQ(VerdictSentence(V, TLanguage::English), Case.English);
    }
    const TMazeText Maze = ParseMaze(Open);
    const TWayVerdict NoMaze = CheckWay(Maze.Map, Maze.N, Maze.Start, Maze.Start, 0, {});
    EXPECT_EQ(VerdictSentence(NoMaze, TLanguage::English),
              "The maze has no start or no finish: there is nothing to check.");
}

TEST(GuessSentence, InEnglish) {
    struct TGuess {
        std::int32_t Guess, Best;
        const char* Sentence;
    };
    const TGuess Guesses[] = {
        {0, 0, "Right: 0 grenades are needed."},     {1, 1, "Right: 1 grenade is needed."},
        {21, 21, "Right: 21 grenades are needed."},  {1, 2, "Wrong: more grenades are needed."},
        {5, 2, "Wrong: fewer grenades are needed."},
    };
    for (const TGuess& G : Guesses) {
        EXPECT_EQ(GuessSentence(G.Guess, G.Best, TLanguage::English), G.Sentence);
    }
}

} // namespace
