// Checks a marked way step by step, counts its walls, and compares it with the search's answer.
#include "CheckWay.h"
#include "WayRecorder.h"
#include "Words.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>

namespace {

// Judges a player's marked way: whether it obeys the step rules, how many walls it blows, and how
// that compares with the fewest possible and with the grenade limit. CheckWay runs the search for
// the best count, then FindFault for the first broken rule; only a way without a fault has its
// walls counted and, when it is not right, the cell where it goes wrong located. The sentence is
// built last, from the filled verdict alone, so VerdictSentence can word the same verdict again in
// another language. Any non-zero map value counts as a wall, and cells must be inside the maze
// before they index it.
bool WallAt(const TMatr& Map, TCellPos P) {
    return Map[At(P.Row)][At(P.Col)] != 0;
}

// Rows and columns counted from 1, as the window numbers them.
std::string Cell(TLanguage L, TCellPos P) {
    return Say(L, {"(строка {1}, столбец {2})", "(row {1}, column {2})"},
               {std::to_string(P.Row + 1), std::to_string(P.Col + 1)});
}

constexpr TCountWords WallCount{"{n} стену", "{n} стены", "{n} стен", "{n} wall", "{n} walls"};

std::string Blows(TLanguage L, std::int32_t Walls) {
    return Walls == 0 ? Say(L, {"не взрывает ни одной стены", "blows no wall"})
                      : Say(L, {"взрывает {1}", "blows {1}"}, {Count(L, Walls, WallCount)});
}

// The three Russian forms are alike because this wording puts the number last, with no noun after
// it to inflect; only the English forms differ.
std::string Grenades(TLanguage L, std::int32_t Limit) {
    return Limit == 0 ? Say(L, {"гранат нет", "no grenades are given"})
                      : Count(L, Limit,
                              {"гранат всего {n}", "гранат всего {n}", "гранат всего {n}",
                               "only {n} grenade is given", "only {n} grenades are given"});
}

// Expects Walls >= Best, as the count is their difference: 3 walls against a best of 1 reads "2
// walls fewer". A Best of 0 gets its own wording.
std::string BestBy(TLanguage L, std::int32_t Walls, std::int32_t Best) {
    return Best == 0
               ? Say(L, {"лучший путь обходится без взрывов", "the best way blows no wall"})
               : Count(L, Walls - Best,
                       {"лучший путь взрывает на {n} стену меньше",
                        "лучший путь взрывает на {n} стены меньше",
                        "лучший путь взрывает на {n} стен меньше",
                        "the best way blows {n} wall fewer", "the best way blows {n} walls fewer"});
}

// The least walls on a way from each cell to the finish, the cell itself included: 0-1 BFS.
std::vector<std::int32_t> WallsToFinish(const TMatr& Map, std::int32_t N, TCellPos Finish) {
    // The maximum means "not reached yet". It is only ever compared against: a cell enters the
    // queue after its distance is set, so adding Cost to a queued cell's distance cannot overflow.
    std::vector<std::int32_t> Dist(At(N) * At(N), std::numeric_limits<std::int32_t>::max());
    const auto Index = [N](TCellPos P) { return At(P.Row) * At(N) + At(P.Col); };
    std::deque<TCellPos> Queue{Finish};
    // The finish's own wall is counted here, so that every distance includes both ends of the
    // remaining way.
    Dist[Index(Finish)] = WallAt(Map, Finish) ? 1 : 0;
    while (!Queue.empty()) {
        const TCellPos P = Queue.front();
        Queue.pop_front();
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos B = NextCell(P, D);
            if (!InsideMaze(B, N)) {
                continue;
            }
            const std::int32_t Cost = WallAt(Map, B) ? 1 : 0;
            // The strict comparison lets a cell be queued again only when its distance really
            // drops, which is what makes the loop end.
            if (Dist[Index(P)] + Cost < Dist[Index(B)]) {
                Dist[Index(B)] = Dist[Index(P)] + Cost;
                if (Cost == 0) {
                    // A free cell costs nothing more than P, so it goes to the front and a wall to
                    // the back. This keeps the queue ordered by distance, and cheaper cells are
                    // expanded first.
                    Queue.push_front(B);
                } else {
                    Queue.push_back(B);
                }
            }
        }
    }
    return Dist;
}

// The search itself with no limit, as its observer hears it end: the fewest walls, or -1.
std::int32_t SearchBest(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish) {
    TWayRecorder Heard;
    // The largest limit stands for unlimited grenades, so the answer depends on the maze alone and
    // not on the player's limit.
    Heard.Run(Map, std::numeric_limits<std::int32_t>::max(), N, Start, Finish);
    return Heard.Spent.value_or(-1);
}

// The first rule the way breaks, with the cell where it breaks.
TWayFault FindFault(std::int32_t N, TCellPos Start, TCellPos Finish,
                    const std::vector<TCellPos>& Way, TWayVerdict& Verdict) {
    if (Way.empty()) {
        return TWayFault::Empty;
    }
    std::vector<char> Seen(At(N) * At(N), 0);
    for (std::size_t I = 0; I < Way.size(); ++I) {
        const TCellPos P = Way[I];
        // Set before the checks, so that whichever rule fails, the verdict already names the cell.
        // After the loop it holds the last cell, which is the one MissesFinish reports.
        Verdict.FirstWrong = P;
        // Must come first: the Seen index below is valid only for a cell inside the maze.
        if (!InsideMaze(P, N)) {
            return TWayFault::Outside;
        }
        if (I == 0 && !(P == Start)) {
            return TWayFault::NotAtStart;
        }
        if (I > 0) {
            const TCellPos Back = Way[I - 1];
            // Tested before distance and repetition, so anything after the finish, even the finish
            // marked again, is reported as going past it.
            if (Back == Finish) {
                return TWayFault::PastFinish;
            }
            // The sum of both differences is 1 for a side neighbour; (2,2) to (3,3) gives 2 and
            // fails. The same cell twice in a row gives 0, passes here and is caught as Twice
            // below.
            if (std::abs(P.Row - Back.Row) + std::abs(P.Col - Back.Col) > 1) {
                Verdict.StepFrom = Back;
                return TWayFault::NotNeighbour;
            }
        }
        char& Mark = Seen[At(P.Row) * At(N) + At(P.Col)];
        if (Mark != 0) {
            return TWayFault::Twice;
        }
        Mark = 1;
    }
    if (!(Way.back() == Finish)) {
        return TWayFault::MissesFinish;
    }
    // A way without a fault has no wrong cell yet; CheckWay may set one later for a way that blows
    // too many walls.
    Verdict.FirstWrong.reset();
    return TWayFault::None;
}

std::string FaultSentence(TLanguage L, TWayFault Fault, TCellPos Back, TCellPos Wrong) {
    switch (Fault) {
    case TWayFault::Empty:
        return Say(L, {"Путь не отмечен: отметьте клетки от старта до финиша.",
                       "No way is marked: mark the cells from the start to the finish."});
    case TWayFault::Outside:
        return Say(L,
                   {"Это не путь: клетка {1} лежит вне лабиринта.",
                    "This is not a way: the cell {1} lies outside the maze."},
                   {Cell(L, Wrong)});
    case TWayFault::NotAtStart:
        return Say(L,
                   {"Это не путь: он должен начинаться на старте, а начинается в клетке {1}.",
                    "This is not a way: it must begin at the start, and it begins in the cell "
                    "{1}."},
                   {Cell(L, Wrong)});
    case TWayFault::PastFinish:
        return Say(L,
                   {"Это не путь: он доходит до финиша и идёт дальше, в клетку {1}.",
                    "This is not a way: it reaches the finish and goes on, into the cell {1}."},
                   {Cell(L, Wrong)});
    case TWayFault::NotNeighbour: {
        // Only a difference of 1 in both directions is diagonal: (0,0) to (1,1) is, while (0,0) to
        // (0,2) is told as a jump.
        const bool Diagonal =
            std::abs(Wrong.Row - Back.Row) == 1 && std::abs(Wrong.Col - Back.Col) == 1;
        return Diagonal
                   ? Say(L,
                         {"Это не путь: шаг из клетки {1} в клетку {2} идёт по диагонали, а "
                          "шагать можно только к соседке по стороне.",
                          "This is not a way: the step from the cell {1} to the cell {2} goes "
                          "diagonally, and a step goes only to a side neighbour."},
                         {Cell(L, Back), Cell(L, Wrong)})
                   : Say(L,
                         {"Это не путь: шаг из клетки {1} в клетку {2} перескакивает через "
                          "клетки, а шагать можно только к соседке по стороне.",
                          "This is not a way: the step from the cell {1} to the cell {2} jumps "
                          "over cells, and a step goes only to a side neighbour."},
                         {Cell(L, Back), Cell(L, Wrong)});
    }
    case TWayFault::Twice:
        return Say(L,
                   {"Это не путь: клетка {1} пройдена дважды.",
                    "This is not a way: the cell {1} is passed twice."},
                   {Cell(L, Wrong)});
    case TWayFault::MissesFinish:
        return Say(L,
                   {"Это не путь: он обрывается в клетке {1}, не дойдя до финиша.",
                    "This is not a way: it stops in the cell {1} before the finish."},
                   {Cell(L, Wrong)});
    case TWayFault::NoMaze:
        return Say(L, {"В лабиринте нет старта или финиша — проверять нечего.",
                       "The maze has no start or no finish: there is nothing to check."});
    case TWayFault::None:
        break;
    }
    return {};
}

} // namespace

TWayVerdict CheckWay(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                     std::int32_t Limit, const std::vector<TCellPos>& Way) {
    TWayVerdict Verdict;
    // A negative limit counts as 0. It is stored before the input is checked, so even a refused
    // verdict carries it.
    Verdict.Limit = std::max(Limit, 0);
    if (!ValidSearchInput(Map, N, Start, Finish)) {
        // Fault is not assigned on this path, so the sentence rests on the value a new TWayVerdict
        // starts with.
        Verdict.Sentence = VerdictSentence(Verdict);
        return Verdict;
    }
    Limit = Verdict.Limit;
    // Searched before the way is examined, so a verdict with a fault still carries the best count.
    Verdict.Best = SearchBest(Map, N, Start, Finish);
    // Besides returning the fault, this fills FirstWrong and, for a step that is too long,
    // StepFrom.
    Verdict.Fault = FindFault(N, Start, Finish, Way, Verdict);
    if (Verdict.Fault != TWayFault::None) {
        Verdict.Sentence = VerdictSentence(Verdict);
        return Verdict;
    }
    Verdict.IsWay = true;
    for (const TCellPos P : Way) {
        // Walls under the start and the finish count too, as they do in WallsToFinish.
        Verdict.Walls += WallAt(Map, P) ? 1 : 0;
    }
    const std::int32_t W = Verdict.Walls;
    const std::int32_t Best = Verdict.Best;
    Verdict.WithinLimit = W <= Limit;
    Verdict.Fewest = W == Best;
    Verdict.Right = Verdict.Fewest && Verdict.WithinLimit;

    if (W > Best) {
        // The first cell after which no way can finish with Best walls.
        const std::vector<std::int32_t> Rest = WallsToFinish(Map, N, Finish);
        std::int32_t SoFar = 0;
        for (const TCellPos P : Way) {
            const std::int32_t Here = WallAt(Map, P) ? 1 : 0;
            SoFar += Here;
            // SoFar and Rest both include P's own wall, so it is taken off once. With Best 1, a
            // second wall with no more needed after it gives 2 + 1 - 1 = 2, and that cell is
            // marked. The loop always finds one: at the finish the sum equals W, which exceeds
            // Best here.
            if (SoFar + Rest[At(P.Row) * At(N) + At(P.Col)] - Here > Best) {
                Verdict.FirstWrong = P;
                break;
            }
        }
    } else if (!Verdict.WithinLimit) {
        // No cheaper way exists here, so the wrong cell is the first wall there is no grenade for:
        // with a limit of 2, the third wall on the way.
        std::int32_t SoFar = 0;
        for (const TCellPos P : Way) {
            SoFar += WallAt(Map, P) ? 1 : 0;
            if (SoFar > Limit) {
                Verdict.FirstWrong = P;
                break;
            }
        }
    }
    Verdict.Sentence = VerdictSentence(Verdict);
    return Verdict;
}

// The order of the cases matters, as each relies on those above having failed.
std::string VerdictSentence(const TWayVerdict& V, TLanguage L) {
    if (V.Fault != TWayFault::None) {
        // A fault with no cell (an empty way, no maze) names none.
        return FaultSentence(L, V.Fault, V.StepFrom.value_or(TCellPos{}),
                             V.FirstWrong.value_or(TCellPos{}));
    }
    const std::int32_t W = V.Walls;
    const std::int32_t Best = V.Best;
    if (V.Right) {
        return Say(L,
                   {"Верно: это путь, он {1}, гранат хватает, и меньше нельзя.",
                    "Right: this is a way, it {1}, the grenades are enough, and no way blows "
                    "fewer."},
                   {Blows(L, W)});
    }
    // Within the limit yet not right means more walls than the best, so BestBy has a positive
    // difference to tell.
    if (V.WithinLimit) {
        return Say(L,
                   {"Это путь, и гранат хватает, но он {1}, а {2}.",
                    "This is a way, and the grenades are enough, but it {1}, while {2}."},
                   {Blows(L, W), BestBy(L, W, Best)});
    }
    // The way is over the limit but the best one is not, so W exceeds Best: with a limit of 2, a
    // way of 4 walls against a best of 1 reads "3 walls fewer".
    if (Best <= V.Limit) {
        return Say(
            L, {"Это путь, но он {1}, а {2}; {3}.", "This is a way, but it {1}, while {2}; {3}."},
            {Blows(L, W), Grenades(L, V.Limit), BestBy(L, W, Best)});
    }
    // From here even the best way needs more grenades than are given; this way equals it, so the
    // maze itself has no way out.
    if (V.Fewest) {
        return Say(L,
                   {"Это путь с наименьшим числом взрывов, но он {1}, а {2}, так что выхода нет.",
                    "This is a way with the fewest walls blown, but it {1}, while {2}, so there "
                    "is no way out."},
                   {Blows(L, W), Grenades(L, V.Limit)});
    }
    return Say(L,
               {"Это путь, но он {1}, а {2}; даже лучшему пути их не хватит.",
                "This is a way, but it {1}, while {2}; even the best way needs more."},
               {Blows(L, W), Grenades(L, V.Limit)});
}

// A wrong guess learns only the direction, not the number: a guess of 2 against a best of 3 is
// told that more are needed.
std::string GuessSentence(std::int32_t Guess, std::int32_t Best, TLanguage L) {
    if (Guess == Best) {
        return Say(L, {"Верно: {1}.", "Right: {1}."},
                   {Count(L, Best,
                          {"нужна {n} граната", "нужно {n} гранаты", "нужно {n} гранат",
                           "{n} grenade is needed", "{n} grenades are needed"})});
    }
    return Guess < Best
               ? Say(L, {"Неверно: гранат нужно больше.", "Wrong: more grenades are needed."})
               : Say(L, {"Неверно: гранат нужно меньше.", "Wrong: fewer grenades are needed."});
}
