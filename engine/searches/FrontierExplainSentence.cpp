// The sentences of the compared searches' steps, Russian and English, made from a step's
// explanation in one place.
#include "FrontierExplain.h"

#include "WaveExplain.h"

#include <optional>

namespace FrontierExplain {

namespace {

using WaveExplain::CellName;
using WaveExplain::SideName;

std::string Num(std::int32_t V) {
    return std::to_string(V);
}

// A neighbour that joins the queue, with the cost it gets there.
std::string JoinedSentence(TSearchKind S, const TLookFact& Look, TLanguage L) {
    // In each text {1} is the side, {2} the cell and {3} the cost or distance. Both languages
    // share this order, so a change to the arguments below has to be made in every pair.
    constexpr TWords Plain{"{1} {2} свободна — расстояние {3}, в конец очереди.",
                           "{1}: {2} is free — distance {3}, to the back of the queue."};
    constexpr TWords HeapWall{"{1} {2} — стена: стоимость {3}, в кучу.",
                              "{1}: {2} is a wall — cost {3}, into the heap."};
    constexpr TWords HeapFree{"{1} {2} свободна — стоимость {3}, в кучу.",
                              "{1}: {2} is free — cost {3}, into the heap."};
    constexpr TWords DequeFront{"{1} {2} свободна — стоимость {3}, в начало дека.",
                                "{1}: {2} is free — cost {3}, to the front of the deque."};
    constexpr TWords DequeBack{"{1} {2} — стена: стоимость {3}, в конец дека.",
                               "{1}: {2} is a wall — cost {3}, to the back of the deque."};
    // The heap needs the Wall flag to tell a wall from a free cell, because all its entries go to
    // the same place. In the deque the end already says it: front for a free cell, back for a
    // wall. The plain search joins only free cells, so it needs neither.
    const TWords& Words = S == TSearchKind::PlainBfs    ? Plain
                          : IsHeap(S)                   ? (Look.Wall ? HeapWall : HeapFree)
                          : Look.Place == TPlace::Front ? DequeFront
                                                        : DequeBack;
    return Say(L, Words, {SideName(L, Look.Direction), CellName(Look.Cell), Num(Look.Cost)});
}

// Words one look by its outcome. Cost is what the neighbour would get through the taken cell,
// Known what it had before, and each outcome names only the numbers that decided it. With Cost 3
// and Known 2 a look that is not cheaper reads "would cost 3 from here, no less than its 2".
std::string LookSentence(TSearchKind S, const TLookFact& Look, std::int32_t Limit, TLanguage L) {
    const std::string Where = SideName(L, Look.Direction);
    const std::string Cell = CellName(Look.Cell);
    const std::string Cost = Num(Look.Cost);
    const std::string Known = Num(Look.Known);
    switch (Look.Probe) {
    case TProbe::Joined:
        return JoinedSentence(S, Look, L);
    case TProbe::Wall:
        return Say(L,
                   {"{1} {2} — стена, а этот поиск стен не взрывает — пропускаем.",
                    "{1}: {2} is a wall, and this search blows none — skipped."},
                   {Where, Cell});
    case TProbe::Marked:
        return Say(L,
                   {"{1} {2} уже отмечена, расстояние {3} — пропускаем.",
                    "{1}: {2} is marked already, distance {3} — skipped."},
                   {Where, Cell, Known});
    // The cell was taken before, so the number shown is its own cost, not the one through the cell
    // looking at it.
    case TProbe::Settled:
        return Say(L,
                   {"{1} {2} уже взята, её стоимость {3} окончательна — пропускаем.",
                    "{1}: {2} is taken already, its cost {3} is final — skipped."},
                   {Where, Cell, Known});
    case TProbe::NotCheaper:
        return Say(L,
                   {"{1} {2}: через эту клетку стоимость {3}, не меньше её {4} — пропускаем.",
                    "{1}: {2} would cost {3} from here, no less than its {4} — skipped."},
                   {Where, Cell, Cost, Known});
    // Only a wall raises the cost, so going over the limit always means a wall: at cost 2 with a
    // limit of 2, a free neighbour still fits and a wall would cost 3.
    case TProbe::OverLimit:
        return Say(L,
                   {"{1} {2} — стена: стоимость {3} больше предела гранат {4} — пропускаем.",
                    "{1}: {2} is a wall — cost {3} is over the grenade limit of {4} — skipped."},
                   {Where, Cell, Cost, Num(Limit)});
    // Leads to the sentence after the switch, which names the side alone: the cell looked at may
    // lie beyond the maze, where its row and column would mean nothing to a reader.
    case TProbe::Outside:
        break;
    }
    return Say(L, {"{1} — край лабиринта, пропускаем.", "{1}: the edge of the maze — skipped."},
               {Where});
}

// Tells of the cell taken and then, in the order they were looked at, of the neighbours that
// joined the queue. Those passed over are left out, unless nothing joined at all.
std::string TakeSentence(const TExplanation& S, TLanguage L) {
    const std::string Cell = CellName(S.Cell);
    const std::string Cost = Num(S.Cost);
    std::string Out;
    if (IsDeque(S.Search)) {
        Out = Say(L,
                  {"Берём {1} из начала дека: стоимость {2}, она окончательна.",
                   "Take {1} from the front of the deque: cost {2}, now final."},
                  {Cell, Cost});
    } else if (IsHeap(S.Search)) {
        Out = Say(L,
                  {"Берём {1} из кучи — её стоимость {2} наименьшая, она окончательна.",
                   "Take {1} from the heap: its cost {2} is the lowest, now final."},
                  {Cell, Cost});
    } else {
        // The plain search has no word about a final value here, since its distances are fixed
        // when a cell is marked, before it is taken.
        Out = Say(L,
                  {"Берём {1} из начала очереди: расстояние {2}.",
                   "Take {1} from the front of the queue: distance {2}."},
                  {Cell, Cost});
    }
    bool Any = false;
    for (const TLookFact& Look : S.Looks) {
        if (Look.Probe == TProbe::Joined) {
            Out += " " + LookSentence(S.Search, Look, S.Limit, L);
            Any = true;
        }
    }
    // No looks at all means a step by look, whose looks are told in the steps that follow; saying
    // that every neighbour was skipped would be false there. The remark is only for a take that
    // has looks, none of which joined.
    if (!S.Looks.empty() && !Any) {
        Out += " " + Say(L, {"В очередь никто не встал: все соседки пропущены.",
                             "No neighbour joins the queue: all are skipped."});
    }
    return Out;
}

// Only the searches that may blow walls name the grenade limit; the plain one says instead that it
// blows none.
std::string StartSentence(const TExplanation& S, TLanguage L) {
    const std::string Cell = CellName(S.Cell);
    if (IsDeque(S.Search)) {
        return Say(L,
                   {"Старт {1}: стоимость 0, в дек. Предел гранат: {2}.",
                    "Start {1}: cost 0, into the deque. Grenade limit: {2}."},
                   {Cell, Num(S.Limit)});
    }
    if (IsHeap(S.Search)) {
        return Say(L,
                   {"Старт {1}: стоимость 0, в кучу. Предел гранат: {2}.",
                    "Start {1}: cost 0, into the heap. Grenade limit: {2}."},
                   {Cell, Num(S.Limit)});
    }
    return Say(L,
               {"Старт {1}: расстояние 0, в очередь. Стены этот поиск не взрывает.",
                "Start {1}: distance 0, into the queue. This search blows no wall."},
               {Cell});
}

// The finish reached, or the queue empty without it.
std::string EndSentence(const TExplanation& S, TLanguage L) {
    // Used only for the finish; when there is no way, the explanation names no cell.
    const std::string Cell = CellName(S.Cell);
    if (S.Event == TEvent::Finish) {
        constexpr TWords Marked{
            "Финиш {1} отмечен: расстояние {2}. Путь без гранат найден, восстанавливаем его от "
            "финиша к старту.",
            "Finish {1} marked: distance {2}. A way without grenades is found; now the way back "
            "from the finish to the start."};
        constexpr TWords Taken{
            "Финиш {1} взят: стоимость {2} — наименьшее число гранат. Поиск окончен, "
            "восстанавливаем путь от финиша к старту.",
            "Finish {1} taken: cost {2}, the fewest grenades. The search is over; now the way "
            "back from the finish to the start."};
        // S.Cost is a distance in steps for the plain search and a number of grenades for the
        // others, so the two texts can't be swapped.
        return Say(L, S.Search == TSearchKind::PlainBfs ? Marked : Taken, {Cell, Num(S.Cost)});
    }
    if (S.Search == TSearchKind::PlainBfs) {
        return Say(L, {"Очередь пуста, а финиш не отмечен: без гранат пути нет.",
                       "The queue is empty and the finish is not marked: no way without "
                       "grenades."});
    }
    // The answer is asked for without a grenade count, where the painted start below passes its
    // count. Quoting AnswerLine keeps the wording the same as wherever else that answer is given.
    return Say(L,
               {"Очередь пуста, а финиш не взят: с пределом {1} пути нет — «{2}».",
                "The queue is empty and the finish never taken: no way within a limit of "
                "{1} — “{2}”."},
               {Num(S.Limit), AnswerLine(L, std::nullopt)});
}

} // namespace

// Gives an empty string when a step lacks what its sentence needs: a look without its look fact,
// or a way cell without a next one.
std::string Sentence(const TExplanation& S, TLanguage L) {
    const std::string Cell = CellName(S.Cell);
    switch (S.Event) {
    case TEvent::Start:
        return StartSentence(S, L);
    case TEvent::Take:
        return TakeSentence(S, L);
    case TEvent::Look:
        return S.Looks.empty() ? std::string()
                               : LookSentence(S.Search, S.Looks.front(), S.Limit, L);
    case TEvent::Skip:
        return Say(L,
                   {"{1} снова уходит из очереди, но она уже взята раньше со стоимостью {2} — эту "
                    "запись пропускаем.",
                    "{1} leaves the queue again, but it was taken before at cost {2} — this entry "
                    "is skipped."},
                   {Cell, Num(S.Cost)});
    case TEvent::Finish:
    case TEvent::NoWay:
        return EndSentence(S, L);
    case TEvent::WayFree:
    case TEvent::WayBlown:
        // A negative row means that no Way event followed this one, so there is no cell to go on
        // to.
        if (S.Next.Row < 0) {
            break;
        }
        // The way is told backwards, from the finish to the start, so the next cell is the one the
        // search came from. The colours named here have to match those the way is drawn in.
        return S.Event == TEvent::WayBlown
                   ? Say(L,
                         {"{1} — взорванная стена на пути, красная. Дальше {2}: оттуда поиск "
                          "пришёл в неё.",
                          "{1} is a blown wall on the way, red. Next: {2}, where the search "
                          "reached it from."},
                         {Cell, CellName(S.Next)})
                   : Say(L,
                         {"{1} на пути, зелёная. Дальше {2}: оттуда поиск пришёл в неё.",
                          "{1} is on the way, green. Next: {2}, where the search reached it "
                          "from."},
                         {Cell, CellName(S.Next)});
    // The start is the last cell painted, so the count of blown walls is whole and can be given as
    // the answer.
    case TEvent::WayStart:
        return Say(L, {"Старт {1} — путь закрашен. {2}.", "Start {1}: the way is painted. {2}."},
                   {Cell, AnswerLine(L, S.Grenades)});
    }
    return {};
}

// Works the explanation out anew on each call; a caller that also needs the values can call
// Explain once and pass its result to the other overload.
std::string Sentence(const TFrontierReplay& Replay, TLanguage Language) {
    return Sentence(Explain(Replay), Language);
}

} // namespace FrontierExplain
