// Tests of the check of a student's way: the rules of a way, its walls, the limit, the fewest.
#include "CheckWay.h"
#include "MazeText.h"
#include "WayCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // Seeded with From, so the result holds one cell more than there are moves: "DDRDRR" gives 7
    // cells. With no moves it is From alone.
    std::vector<TCellPos> Way{From};
    for (std::size_t I = 0; I < Moves.size(); ++I) {
        // A copy of the last cell, so each letter moves on from wherever the way stands, including
        // a cell that was written in brackets.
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
            // One push for both changes, so the way holds a single diagonal step and not two side
            // steps with a corner cell between them.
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
        // ADD_FAILURE marks the test failed but does not stop it: the walk goes on, and the last
        // cell is pushed once more.
        default:
            ADD_FAILURE() << "unknown move " << Moves[I];
        }
        // Nothing here looks at the maze's sides or walls. The table needs that: "L" from (0,0)
        // must give (0,-1) for CheckWay to reject.
        Way.push_back(P);
    }
    return Way;
}

// One way through one maze with the whole verdict expected for it. The rows of Cases fill the
// fields by position, so a new field or a changed order touches every row.
struct TCase {
    const char* Name;
    const char* Maze;
    // Handed to CheckWay as it stands, even below zero; the test itself counts a negative limit as
    // 0 when it works out WithinLimit.
    std::int32_t Limit;
    // Moves from the start; "-" is the empty way, a leading "(r,c)" replaces the start.
    const char* Moves;
    // None also stands for an expected IsWay; any other value means that the marks are no way at
    // all.
    TWayFault Fault;
    // The rows with a fault hold 0 here as a filler that is not compared.
    std::int32_t Walls; // with no fault
    // True needs both the fewest walls and enough grenades: "RRRDDD" through Shut blows 2 walls,
    // the fewest, yet is not right when the limit is 1.
    bool Right;
    // Empty for a right way and for no marks at all. Among ways with too many walls it is the cell
    // that loses the fewest: on Shut, "DRRDRD" may still blow (1,0), since a way by (2,0) blows 2
    // in all, but (1,1) is a second wall with another still to come beside the finish.
    std::optional<TCellPos> FirstWrong;
    // Cells count from 0 in the code and from 1 in the sentences, in both languages: (3,2) reads
    // as row 4, column 3, and (0,-1) as column 0.
    const char* Sentence; // as the verdict says it, in Russian
    const char* English;
};

// The same moves come back under other limits to reach other sentences. "RRRDDD" on Shut blows
// (0,1) and (2,3): right with 2 grenades, while with 1 the second wall, (2,3), becomes the first
// wrong cell. In the rows with a fault the first wrong cell is where the rule breaks: the cell
// stepped into, the one passed again, or the last one when the finish is missed. A cell repeated
// at once counts as Twice, not as a step to a cell that is no neighbour.
const TCase Cases[] = {
    {"fewest", Open, 0, "DDRDRR", TWayFault::None, 0, true, std::nullopt,
     "Верно: это путь, он не взрывает ни одной стены, гранат хватает, и меньше нельзя.",
     "Right: this is a way, it blows no wall, the grenades are enough, and no way blows fewer."},
    {"fewest with walls", Shut, 2, "RRRDDD", TWayFault::None, 2, true, std::nullopt,
     "Верно: это путь, он взрывает 2 стены, гранат хватает, и меньше нельзя.",
     "Right: this is a way, it blows 2 walls, the grenades are enough, and no way blows fewer."},
    {"valid with more walls", Open, 1, "RRRDDD", TWayFault::None, 1, false, TCellPos{0, 2},
     "Это путь, и гранат хватает, но он взрывает 1 стену, а лучший путь обходится без "
     "взрывов.",
     "This is a way, and the grenades are enough, but it blows 1 wall, while the best way blows no "
     "wall."},
    {"valid with one wall too many", Shut, 3, "DRRDRD", TWayFault::None, 3, false, TCellPos{1, 1},
     "Это путь, и гранат хватает, но он взрывает 3 стены, а лучший путь взрывает на 1 стену "
     "меньше.",
     "This is a way, and the grenades are enough, but it blows 3 walls, while the best way blows 1 "
     "wall fewer."},
    {"two walls too many", Shut, 4, "DRURRDDD", TWayFault::None, 4, false, TCellPos{1, 1},
     "Это путь, и гранат хватает, но он взрывает 4 стены, а лучший путь взрывает на 2 стены "
     "меньше.",
     "This is a way, and the grenades are enough, but it blows 4 walls, while the best way blows 2 "
     "walls fewer."},
    {"over the limit, the best within", Open, 0, "RRRDDD", TWayFault::None, 1, false,
     TCellPos{0, 2},
     "Это путь, но он взрывает 1 стену, а гранат нет; лучший путь обходится без взрывов.",
     "This is a way, but it blows 1 wall, while no grenades are given; the best way blows no "
     "wall."},
    {"over the limit, fewer would do", Shut, 2, "DRRDRD", TWayFault::None, 3, false, TCellPos{1, 1},
     "Это путь, но он взрывает 3 стены, а гранат всего 2; лучший путь взрывает на 1 стену "
     "меньше.",
     "This is a way, but it blows 3 walls, while only 2 grenades are given; the best way blows 1 "
     "wall fewer."},
    {"fewest but over the limit", Shut, 1, "RRRDDD", TWayFault::None, 2, false, TCellPos{2, 3},
     "Это путь с наименьшим числом взрывов, но он взрывает 2 стены, а гранат всего 1, так что "
     "выхода нет.",
     "This is a way with the fewest walls blown, but it blows 2 walls, while only 1 grenade is "
     "given, so there is no way out."},
    {"over the limit, even the best", Shut, 1, "DRRDRD", TWayFault::None, 3, false, TCellPos{1, 1},
     "Это путь, но он взрывает 3 стены, а гранат всего 1; даже лучшему пути их не хватит.",
     "This is a way, but it blows 3 walls, while only 1 grenade is given; even the best way needs "
     "more."},
    {"empty", Open, 0, "-", TWayFault::Empty, 0, false, std::nullopt,
     "Путь не отмечен: отметьте клетки от старта до финиша.",
     "No way is marked: mark the cells from the start to the finish."},
    {"misses the finish", Open, 0, "DDRDR", TWayFault::MissesFinish, 0, false, TCellPos{3, 2},
     "Это не путь: он обрывается в клетке (строка 4, столбец 3), не дойдя до финиша.",
     "This is not a way: it stops in the cell (row 4, column 3) before the finish."},
    {"diagonal step", Open, 0, "DDRQR", TWayFault::NotNeighbour, 0, false, TCellPos{3, 2},
     "Это не путь: шаг из клетки (строка 3, столбец 2) в клетку (строка 4, столбец 3) идёт по "
     "диагонали, а шагать можно только к соседке по стороне.",
     "This is not a way: the step from the cell (row 3, column 2) to the cell (row 4, column 3) "
     "goes diagonally, and a step goes only to a side neighbour."},
    {"broken by a jump", Open, 1, "JRDDD", TWayFault::NotNeighbour, 0, false, TCellPos{0, 2},
     "Это не путь: шаг из клетки (строка 1, столбец 1) в клетку (строка 1, столбец 3) "
     "перескакивает через клетки, а шагать можно только к соседке по стороне.",
     "This is not a way: the step from the cell (row 1, column 1) to the cell (row 1, column 3) "
     "jumps over cells, and a step goes only to a side neighbour."},
    {"a cell twice", Open, 0, "DUDDRDRR", TWayFault::Twice, 0, false, TCellPos{0, 0},
     "Это не путь: клетка (строка 1, столбец 1) пройдена дважды.",
     "This is not a way: the cell (row 1, column 1) is passed twice."},
    {"standing still", Open, 0, "D(1,0)DRDRR", TWayFault::Twice, 0, false, TCellPos{1, 0},
     "Это не путь: клетка (строка 2, столбец 1) пройдена дважды.",
     "This is not a way: the cell (row 2, column 1) is passed twice."},
    {"not from the start", Open, 0, "(1,0)DRDRR", TWayFault::NotAtStart, 0, false, TCellPos{1, 0},
     "Это не путь: он должен начинаться на старте, а начинается в клетке (строка 2, столбец 1).",
     "This is not a way: it must begin at the start, and it begins in the cell (row 2, column 1)."},
    {"past the finish", Open, 0, "DDRDRRU", TWayFault::PastFinish, 0, false, TCellPos{2, 3},
     "Это не путь: он доходит до финиша и идёт дальше, в клетку (строка 3, столбец 4).",
     "This is not a way: it reaches the finish and goes on, into the cell (row 3, column 4)."},
    {"outside the maze", Open, 0, "L", TWayFault::Outside, 0, false, TCellPos{0, -1},
     "Это не путь: клетка (строка 1, столбец 0) лежит вне лабиринта.",
     "This is not a way: the cell (row 1, column 0) lies outside the maze."},
    {"a negative limit counts as none", Open, -3, "DDRDRR", TWayFault::None, 0, true, std::nullopt,
     "Верно: это путь, он не взрывает ни одной стены, гранат хватает, и меньше нельзя.",
     "Right: this is a way, it blows no wall, the grenades are enough, and no way blows fewer."},
};

// The way a case's moves mark in Maze.
std::vector<TCellPos> WayOf(const TMazeText& Maze, const std::string& Moves) {
    // Has to come before Walk, which knows no move "-" and would put the start into the way in any
    // case, so an empty way can't be had from it.
    if (Moves == "-") {
        return {};
    }
    std::vector<TCellPos> Way = Walk(Maze.Start, Moves);
    // Walk always begins with the start, so "(1,0)DRDRR" comes back as (0,0), (1,0), (1,1) and so
    // on; dropping the first cell leaves a way that begins at (1,0). Brackets further on, as in
    // "D(1,0)DRDRR", keep the start. Moves must not be empty, as front() needs a character.
    if (Moves.front() == '(') {
        Way.erase(Way.begin()); // the written cell stands in for the start
    }
    return Way;
}

// Each way's verdict: its fault, its walls against the limit and the fewest, the first wrong
// cell, and the sentence a student reads, in either language.
TEST(CheckWay, TableOfWays) {
    for (const TCase& Case : Cases) {
        // The checks below don't stop at a failure, so one run goes through the whole table; this
        // adds the row's name to each message.
        SCOPED_TRACE(Case.Name);
        const TMazeText Maze = ParseMaze(Case.Maze);
        const std::vector<TCellPos> Way = WayOf(Maze, Case.Moves);
        const TWayVerdict V = CheckWay(Maze.Map, Maze.N, Maze.Start, Maze.Finish, Case.Limit, Way);
        EXPECT_EQ(V.Fault, Case.Fault);
        EXPECT_EQ(V.IsWay, Case.Fault == TWayFault::None);
        // Checked for the faulty ways too: the fewest walls belong to the maze and must be filled
        // in whatever the student marked.
        EXPECT_EQ(V.Best, LeastWalls(Maze));
        // Walls, WithinLimit and Fewest are compared only where the marks form a way.
        if (V.IsWay) {
            EXPECT_EQ(V.Walls, Case.Walls);
            // With the limit -3 the max gives 0, so a way with 0 walls is still within it; a bare
            // comparison would expect false.
            EXPECT_EQ(V.WithinLimit, Case.Walls <= std::max(0, Case.Limit));
            EXPECT_EQ(V.Fewest, Case.Walls == V.Best);
        }
        EXPECT_EQ(V.Right, Case.Right);
        EXPECT_EQ(V.FirstWrong, Case.FirstWrong);
        EXPECT_EQ(V.Sentence, Case.Sentence);
        // Builds the sentence again from the verdict alone, which must agree with the one CheckWay
        // stored; the English one comes from the same verdict with no second check of the way.
        EXPECT_EQ(VerdictSentence(V, TLanguage::Russian), Case.Sentence);
        EXPECT_EQ(VerdictSentence(V, TLanguage::English), Case.English);
    }
}

TEST(CheckWay, AMazeWithoutProperEndsIsNotChecked) {
    const TMazeText Maze = ParseMaze(Open);
    // A default cell as the start, the start used as the finish too, and a finish in row 4 of a
    // maze whose rows are 0 to 3. Only the first element spells out std::pair: the list's type is
    // deduced from it, and the bare braces then convert to it.
    for (const auto& [Start, Finish] : {std::pair{TCellPos{}, Maze.Finish},
                                        {Maze.Start, Maze.Start},
                                        {Maze.Start, TCellPos{4, 0}}}) {
        // The way is one cell, the maze's real start, yet the fault expected is NoMaze and none of
        // the way's own: the ends are judged first.
        const TWayVerdict V = CheckWay(Maze.Map, Maze.N, Start, Finish, 0, {Maze.Start});
        EXPECT_EQ(V.Fault, TWayFault::NoMaze);
        EXPECT_FALSE(V.Right);
        EXPECT_EQ(V.Sentence, "В лабиринте нет старта или финиша — проверять нечего.");
        EXPECT_EQ(VerdictSentence(V, TLanguage::English),
                  "The maze has no start or no finish: there is nothing to check.");
    }
    // A map smaller than its side says.
    EXPECT_EQ(CheckWay({{0, 0}}, 2, {0, 0}, {0, 1}, 0, {{0, 0}, {0, 1}}).Fault, TWayFault::NoMaze);
}

// The answer to «Сколько гранат нужно?»: right with the number and its plural, or only which
// way to go.
TEST(GuessSentence, RightOrWrongWithoutTellingTheNumber) {
    struct TGuess {
        // The student's number comes first: {1, 2} is a guess of 1 where 2 are needed, so the
        // answer is "more".
        std::int32_t Guess, Best;
        TLanguage Language;
        const char* Sentence;
    };
    constexpr TLanguage Ru = TLanguage::Russian;
    constexpr TLanguage En = TLanguage::English;
    // The numbers are picked for the Russian plurals: 1 and 21 take the singular, 3 the form for a
    // few, 0 and 11 the form for many, although 11 ends in 1 as 21 does. English has the singular
    // for 1 alone, hence 21 again there.
    const TGuess Guesses[] = {
        {0, 0, Ru, "Верно: нужно 0 гранат."},
        {1, 1, Ru, "Верно: нужна 1 граната."},
        {3, 3, Ru, "Верно: нужно 3 гранаты."},
        {11, 11, Ru, "Верно: нужно 11 гранат."},
        {21, 21, Ru, "Верно: нужна 21 граната."},
        {1, 2, Ru, "Неверно: гранат нужно больше."},
        {5, 2, Ru, "Неверно: гранат нужно меньше."},
        {0, 0, En, "Right: 0 grenades are needed."},
        {1, 1, En, "Right: 1 grenade is needed."},
        {21, 21, En, "Right: 21 grenades are needed."},
        {1, 2, En, "Wrong: more grenades are needed."},
        {5, 2, En, "Wrong: fewer grenades are needed."},
    };
    for (const TGuess& G : Guesses) {
        // The rows have no name, so the expected sentence tells them apart in a failure.
        SCOPED_TRACE(G.Sentence);
        EXPECT_EQ(GuessSentence(G.Guess, G.Best, G.Language), G.Sentence);
    }
    // Russian unless told otherwise.
    EXPECT_EQ(GuessSentence(3, 3), "Верно: нужно 3 гранаты.");
}

} // namespace
