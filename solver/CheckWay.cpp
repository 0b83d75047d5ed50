// Checks a marked way step by step, counts its walls, and compares it with the search's answer.
#include "CheckWay.h"
#include "RussianCount.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>

namespace {

// Cells run from 0 to N - 1 on both axes. WallAt indexes the map with no check of its own, so a
// cell that may lie off the maze has to pass this test first.
bool Inside(TCellPos P, std::int32_t N) {
    return P.Row >= 0 && P.Row < N && P.Col >= 0 && P.Col < N;
}

// Whatever is not zero counts as a wall. P must already be known to lie inside the maze.
bool WallAt(const TMatr& Map, TCellPos P) {
    return Map[At(P.Row)][At(P.Col)] != 0;
}

// Rows and columns counted from 1, as the window numbers them.
std::string Cell(TCellPos P) {
    return "(строка " + std::to_string(P.Row + 1) + ", столбец " + std::to_string(P.Col + 1) + ")";
}

// Zero has a phrase of its own; other counts pass through Counted with the three Russian forms of
// the noun.
std::string Blows(std::int32_t Walls) {
    return Walls == 0 ? "не взрывает ни одной стены"
                      : "взрывает " + Counted(Walls, "стену", "стены", "стен");
}

std::string Grenades(std::int32_t Limit) {
    return Limit == 0 ? "гранат нет" : "гранат всего " + std::to_string(Limit);
}

// Callers come here only when the marked way blows more walls than the best one, so the difference
// is at least 1: 5 walls against a best of 3 reads as 2 fewer.
std::string BestBy(std::int32_t Walls, std::int32_t Best) {
    return Best == 0 ? "лучший путь обходится без взрывов"
                     : "лучший путь взрывает на " +
                           Counted(Walls - Best, "стену", "стены", "стен") + " меньше";
}

// The least walls on a way from each cell to the finish, the cell itself included: 0-1 BFS.
std::vector<std::int32_t> WallsToFinish(const TMatr& Map, std::int32_t N, TCellPos Finish) {
    // The maximum stands for a cell not reached yet. Only cells that already have a real distance
    // enter the queue, so adding Cost to Dist of a queued cell never starts from that maximum.
    std::vector<std::int32_t> Dist(At(N) * At(N), std::numeric_limits<std::int32_t>::max());
    const auto Index = [N](TCellPos P) { return At(P.Row) * At(N) + At(P.Col); };
    std::deque<TCellPos> Queue{Finish};
    // The finish pays for itself, which keeps the rule that a cell's distance includes its own
    // wall.
    Dist[Index(Finish)] = WallAt(Map, Finish) ? 1 : 0;
    while (!Queue.empty()) {
        const TCellPos P = Queue.front();
        Queue.pop_front();
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos B = NextCell(P, D);
            if (!Inside(B, N)) {
                continue;
            }
            // The search runs backwards from the finish, so the price belongs to B, the cell being
            // stepped onto. For a row of free, wall, free, finish the distances from the left come
            // out as 1, 1, 0, 0.
            const std::int32_t Cost = WallAt(Map, B) ? 1 : 0;
            // The comparison is strict: a cell is queued again only when its distance drops, which
            // is what lets the loop end.
            if (Dist[Index(P)] + Cost < Dist[Index(B)]) {
                Dist[Index(B)] = Dist[Index(P)] + Cost;
                // A free cell is as far as P and goes to the front, a wall is one further and goes
                // to the back. This keeps the deque ordered by distance; swapping the ends would
                // cost repeated work.
                if (Cost == 0) {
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
class TBestHeard final : public TSearchObserver {
public:
    void FinishReached(std::int32_t Grenades) override { Best = Grenades; }
    // Stays -1 if the search never reports reaching the finish.
    std::int32_t Best = -1;
};

// Runs FindExit with the largest limit there is and drops all drawing into a null surface; the
// answer arrives only through the observer.
std::int32_t SearchBest(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish) {
    TNullSurface Surface;
    TBestHeard Heard;
    FindExit(Surface, Map, std::numeric_limits<std::int32_t>::max(), N, Start, Finish, Surface,
             &Heard);
    return Heard.Best;
}

bool ValidMaze(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish) {
    // N is tested first so that At is not given a negative number. Rows and columns beyond N are
    // allowed and ignored.
    if (N < 1 || Map.size() < At(N)) {
        return false;
    }
    for (std::int32_t R = 0; R < N; ++R) {
        if (Map[At(R)].size() < At(N)) {
            return false;
        }
    }
    // Start and finish must differ, so a maze of one cell is never valid.
    return Inside(Start, N) && Inside(Finish, N) && !(Start == Finish);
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
        // Written before the tests, so whichever of them fails, the cell at fault is already
        // recorded. An empty way returns earlier and leaves it unset.
        Verdict.FirstWrong = P;
        if (!Inside(P, N)) {
            return TWayFault::Outside;
        }
        if (I == 0 && !(P == Start)) {
            return TWayFault::NotAtStart;
        }
        if (I > 0) {
            const TCellPos Back = Way[I - 1];
            // Looks at the previous cell, so the one reported is the first after the finish.
            // Coming before the neighbour test, it also claims a jump away from the finish.
            if (Back == Finish) {
                return TWayFault::PastFinish;
            }
            // A distance of 0, the same cell twice running, passes here on purpose and is caught
            // below as Twice. A diagonal step has distance 2 and is refused.
            if (std::abs(P.Row - Back.Row) + std::abs(P.Col - Back.Col) > 1) {
                Verdict.StepFrom = Back;
                return TWayFault::NotNeighbour;
            }
        }
        // The index relies on the Inside test above. Seen holds char because a vector of bool
        // could not give out a plain reference to an element.
        char& Mark = Seen[At(P.Row) * At(N) + At(P.Col)];
        if (Mark != 0) {
            return TWayFault::Twice;
        }
        Mark = 1;
    }
    // FirstWrong still holds the last cell of the way here, which is where the sentence says it
    // breaks off.
    if (!(Way.back() == Finish)) {
        return TWayFault::MissesFinish;
    }
    // The loop left the last cell here; a sound way must not carry a wrong one.
    Verdict.FirstWrong.reset();
    return TWayFault::None;
}

std::string FaultSentence(TWayFault Fault, TCellPos Back, TCellPos Wrong) {
    switch (Fault) {
    case TWayFault::Empty:
        return "Путь не отмечен: отметьте клетки от старта до финиша.";
    case TWayFault::Outside:
        return "Это не путь: клетка " + Cell(Wrong) + " лежит вне лабиринта.";
    case TWayFault::NotAtStart:
        return "Это не путь: он должен начинаться на старте, а начинается в клетке " + Cell(Wrong) +
               ".";
    case TWayFault::PastFinish:
        return "Это не путь: он доходит до финиша и идёт дальше, в клетку " + Cell(Wrong) + ".";
    case TWayFault::NotNeighbour: {
        // Only a step of exactly one row and one column is called diagonal. From (2, 2), a step to
        // (3, 3) is diagonal, while (2, 4) and (4, 4) are jumps.
        const bool Diagonal =
            std::abs(Wrong.Row - Back.Row) == 1 && std::abs(Wrong.Col - Back.Col) == 1;
        return "Это не путь: шаг из клетки " + Cell(Back) + " в клетку " + Cell(Wrong) +
               (Diagonal ? " идёт по диагонали" : " перескакивает через клетки") +
               ", а шагать можно только к соседу по стороне.";
    }
    case TWayFault::Twice:
        return "Это не путь: клетка " + Cell(Wrong) + " пройдена дважды.";
    case TWayFault::MissesFinish:
        return "Это не путь: он обрывается в клетке " + Cell(Wrong) + ", не дойдя до финиша.";
    case TWayFault::NoMaze:
        return "В лабиринте нет старта или финиша — проверять нечего.";
    case TWayFault::None:
        break;
    }
    return {};
}

} // namespace

// Settles the maze first, then the shape of the way, then its walls; each stage relies on the one
// before. Every exit fills Sentence last, because VerdictSentence reads the other fields.
TWayVerdict CheckWay(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                     std::int32_t Limit, const std::vector<TCellPos>& Way) {
    TWayVerdict Verdict;
    // A negative limit is taken as no grenades.
    Verdict.Limit = std::max(Limit, 0);
    if (!ValidMaze(Map, N, Start, Finish)) {
        // No Fault is assigned on this path, so the sentence follows from the value a new
        // TWayVerdict starts with.
        Verdict.Sentence = VerdictSentence(Verdict);
        return Verdict;
    }
    Limit = Verdict.Limit;
    // Found before the way is examined, so the verdict carries the best figure even for a faulty
    // way.
    Verdict.Best = SearchBest(Map, N, Start, Finish);
    Verdict.Fault = FindFault(N, Start, Finish, Way, Verdict);
    if (Verdict.Fault != TWayFault::None) {
        Verdict.Sentence = VerdictSentence(Verdict);
        return Verdict;
    }
    Verdict.IsWay = true;
    for (const TCellPos P : Way) {
        // The start and the finish count too if they are walls.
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
            // SoFar and Rest both include this cell, so Here is taken off once. With Best 1, at a
            // wall where SoFar is 1 and Rest is 2, the total is 1 + 2 - 1 = 2, and the cell is
            // marked. At the finish the total equals W, so some cell is always found.
            if (SoFar + Rest[At(P.Row) * At(N) + At(P.Col)] - Here > Best) {
                Verdict.FirstWrong = P;
                break;
            }
        }
    } else if (!Verdict.WithinLimit) {
        std::int32_t SoFar = 0;
        for (const TCellPos P : Way) {
            SoFar += WallAt(Map, P) ? 1 : 0;
            // Here the way is as good as the best but too dear, so the mark goes on the wall that
            // overruns the limit: the third one when Limit is 2.
            if (SoFar > Limit) {
                Verdict.FirstWrong = P;
                break;
            }
        }
    }
    Verdict.Sentence = VerdictSentence(Verdict);
    return Verdict;
}

// The order of the tests matters, as each sentence assumes the earlier ones failed. With a limit
// of 2, W 5 and Best 1 stop at the Best <= V.Limit test, W 3 and Best 3 at Fewest, and W 5 and
// Best 3 reach the last sentence.
std::string VerdictSentence(const TWayVerdict& V) {
    if (V.Fault != TWayFault::None) {
        // A fault with no cell (an empty way, no maze) names none.
        return FaultSentence(V.Fault, V.StepFrom.value_or(TCellPos{}),
                             V.FirstWrong.value_or(TCellPos{}));
    }
    const std::int32_t W = V.Walls;
    const std::int32_t Best = V.Best;
    if (V.Right) {
        return "Верно: это путь, он " + Blows(W) + ", гранат хватает, и меньше нельзя.";
    }
    // Right has failed, so a way within the limit is here one that blows more walls than needed.
    if (V.WithinLimit) {
        return "Это путь, и гранат хватает, но он " + Blows(W) + ", а " + BestBy(W, Best) + ".";
    }
    if (Best <= V.Limit) {
        return "Это путь, но он " + Blows(W) + ", а " + Grenades(V.Limit) + "; " + BestBy(W, Best) +
               ".";
    }
    if (V.Fewest) {
        return "Это путь с наименьшим числом взрывов, но он " + Blows(W) + ", а " +
               Grenades(V.Limit) + ", так что выхода нет.";
    }
    return "Это путь, но он " + Blows(W) + ", а " + Grenades(V.Limit) +
           "; даже лучшему пути их не хватит.";
}

std::string GuessSentence(std::int32_t Guess, std::int32_t Best) {
    if (Guess == Best) {
        // Russian takes the singular for 1, 21 and 101 but not for 11 or 111, and the verb has to
        // agree with the noun that Counted picks.
        const bool One = Best % 10 == 1 && Best % 100 != 11;
        return std::string("Верно: ") + (One ? "нужна " : "нужно ") +
               Counted(Best, "граната", "гранаты", "гранат") + ".";
    }
    return Guess < Best ? "Неверно: гранат нужно больше." : "Неверно: гранат нужно меньше.";
}
