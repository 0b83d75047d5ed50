// The words of the compared searches: a step's explanation is read from the events the step
// applied and the replay's state after them; its sentences, Russian and English, are made from
// that explanation in one place.
#include "FrontierExplain.h"

#include "WaveExplain.h"

#include <algorithm>
#include <array>
#include <optional>

namespace FrontierExplain {

namespace {

using TKind = TFrontierTrace::TKind;
using WaveExplain::CellName;

constexpr std::array<TWords, 4> SideWord{
    {{"Слева", "Left"}, {"Справа", "Right"}, {"Сверху", "Up"}, {"Снизу", "Down"}}};

std::string Num(std::int32_t V) {
    return std::to_string(V);
}

std::string Side(TLanguage L, std::int32_t Direction) {
    if (Direction < 1 || Direction > 4) {
        return {};
    }
    return Say(L, SideWord[At(Direction - 1)]);
}

// The three searches' queues by name, where a sentence tells which one a cell left.
bool IsDeque(TSearchKind S) {
    return S == TSearchKind::ZeroOneBfs;
}
bool IsHeap(TSearchKind S) {
    return S == TSearchKind::WallDijkstra;
}

TWords LineWords(TSearchKind S, TRole Role) {
    switch (Role) {
    case TRole::Start:
        if (IsDeque(S)) {
            return {"Старт — в дек, его стоимость 0.", "Put the start in the deque with cost 0."};
        }
        if (IsHeap(S)) {
            return {"Старт — в кучу, его стоимость 0.", "Put the start in the heap with cost 0."};
        }
        return {"Старт отмечаем расстоянием 0 и ставим в очередь.",
                "Mark the start with distance 0 and put it in the queue."};
    case TRole::Loop:
        if (IsDeque(S)) {
            return {"Пока дек не пуст:", "While the deque is not empty:"};
        }
        if (IsHeap(S)) {
            return {"Пока куча не пуста:", "While the heap is not empty:"};
        }
        return {"Пока очередь не пуста и финиш не отмечен:",
                "While the queue is not empty and the finish is not marked:"};
    case TRole::Take:
        if (IsDeque(S)) {
            return {"  C := клетка из начала дека, она уходит из дека;",
                    "  C := the cell at the front of the deque; it leaves the deque;"};
        }
        if (IsHeap(S)) {
            return {"  C := клетка из кучи с наименьшей стоимостью (при равной — по строкам), она "
                    "уходит "
                    "из кучи;",
                    "  C := the cell of lowest cost in the heap (ties row by row); it leaves "
                    "the heap;"};
        }
        return {"  C := клетка из начала очереди, она уходит из очереди;",
                "  C := the cell at the front of the queue; it leaves the queue;"};
    case TRole::Finish:
        if (IsDeque(S) || IsHeap(S)) {
            return {"  C — финиш: стоп, его стоимость — наименьшее число гранат;",
                    "  C is the finish: stop, its cost is the fewest grenades;"};
        }
        return {"Финиш отмечен — путь без гранат найден.",
                "The finish is marked: a way without grenades is found."};
    case TRole::Neighbours:
        return {"  для соседок B клетки C по порядку: слева, справа, сверху, снизу:",
                "  for each neighbour B of C in order: left, right, up, down:"};
    case TRole::Pass:
        if (IsDeque(S) || IsHeap(S)) {
            return {"    B за краем, через C не дешевле или дороже предела гранат — пропустить;",
                    "    B beyond the edge, no cheaper through C, or over the grenade limit: "
                    "skip it;"};
        }
        return {"    B за краем, стена или уже отмечена — пропустить;",
                "    B beyond the edge, a wall, or marked already: skip it;"};
    case TRole::Front:
        return {"    B свободна: стоимость B := стоимость C; B — в начало дека;",
                "    B free: cost B := cost C; B to the front of the deque;"};
    case TRole::Back:
        if (IsDeque(S)) {
            return {"    B — стена: стоимость B := стоимость C + 1; B — в конец дека;",
                    "    B a wall: cost B := cost C + 1; B to the back of the deque;"};
        }
        return {"    расстояние B := расстояние C + 1, B отмечена; B — в конец очереди;",
                "    distance B := distance C + 1, B marked; B to the back of the queue;"};
    case TRole::Heap:
        return {"    стоимость B := стоимость C + 1 за стену, + 0 за свободную; B — в кучу;",
                "    cost B := cost C + 1 for a wall, + 0 for a free cell; B into the heap;"};
    case TRole::NoWay:
        if (IsDeque(S)) {
            return {"Дек пуст, а финиш не взят — «Безысходность».",
                    "The deque is empty and the finish never taken: “No way out”."};
        }
        if (IsHeap(S)) {
            return {"Куча пуста, а финиш не взят — «Безысходность».",
                    "The heap is empty and the finish never taken: “No way out”."};
        }
        return {"Очередь пуста, а финиш не отмечен — без гранат пути нет.",
                "The queue is empty and the finish not marked: no way without grenades."};
    case TRole::Way:
        return {"От финиша к старту: закрасить клетку и перейти к той, откуда в неё пришли.",
                "From the finish to the start: paint the cell and go to the one it was reached "
                "from."};
    case TRole::WayEnd:
        return {"Закрасить старт, вывести число взорванных стен.",
                "Paint the start, report the walls blown."};
    }
    return {};
}

void AddLine(TExplanation& Out, TRole Role) {
    const int Line = LineNumber(Out.Search, Role);
    if (Line != 0 && Line != Out.Main &&
        std::find(Out.Also.begin(), Out.Also.end(), Line) == Out.Also.end()) {
        Out.Also.insert(std::upper_bound(Out.Also.begin(), Out.Also.end(), Line), Line);
    }
}

TRole LookRole(TSearchKind S, TProbe Probe, TPlace Place) {
    if (Probe != TProbe::Joined) {
        return TRole::Pass;
    }
    if (IsHeap(S)) {
        return TRole::Heap;
    }
    return Place == TPlace::Front ? TRole::Front : TRole::Back;
}

TLookFact LookFact(const TFrontierReplay& Replay, std::size_t I, std::int32_t TakenCost) {
    const TFrontierTrace::TEvent& E = Replay.Trace().Events()[I];
    // Through a wall a cell costs one more than the cell taken; the plain search never enters one.
    const bool Wall = Replay.Trace().Search() != TSearchKind::PlainBfs && E.Value > TakenCost &&
                      E.Probe != TProbe::Outside;
    return {E.Probe, E.Place, E.Direction, E.Cell, E.Value, E.Known, Wall};
}

// The cost of the cell taken last at or before event I.
std::int32_t TakenCostBefore(const TFrontierReplay& Replay, std::size_t I) {
    const auto& Events = Replay.Trace().Events();
    for (std::size_t J = I + 1; J > 0; --J) {
        if (Events[J - 1].Kind == TKind::Taken) {
            return Events[J - 1].Value;
        }
    }
    return 0;
}

} // namespace

const std::vector<TRole>& Roles(TSearchKind Search) {
    static const std::vector<TRole> ZeroOne{
        TRole::Start, TRole::Loop, TRole::Take,  TRole::Finish, TRole::Neighbours, TRole::Pass,
        TRole::Front, TRole::Back, TRole::NoWay, TRole::Way,    TRole::WayEnd};
    static const std::vector<TRole> Dijkstra{
        TRole::Start, TRole::Loop, TRole::Take,  TRole::Finish, TRole::Neighbours,
        TRole::Pass,  TRole::Heap, TRole::NoWay, TRole::Way,    TRole::WayEnd};
    static const std::vector<TRole> Plain{
        TRole::Start, TRole::Loop,   TRole::Take,  TRole::Neighbours, TRole::Pass,
        TRole::Back,  TRole::Finish, TRole::NoWay, TRole::Way,        TRole::WayEnd};
    static const std::vector<TRole> None;
    switch (Search) {
    case TSearchKind::ZeroOneBfs:
        return ZeroOne;
    case TSearchKind::WallDijkstra:
        return Dijkstra;
    case TSearchKind::PlainBfs:
        return Plain;
    case TSearchKind::LayeredWave:
        break;
    }
    return None;
}

int LineNumber(TSearchKind Search, TRole Role) {
    const std::vector<TRole>& All = Roles(Search);
    const auto It = std::find(All.begin(), All.end(), Role);
    return It == All.end() ? 0 : static_cast<int>(It - All.begin()) + 1;
}

std::vector<std::string> Lines(TSearchKind Search, TLanguage Language) {
    std::vector<std::string> Out;
    for (const TRole Role : Roles(Search)) {
        Out.push_back(Say(Language, LineWords(Search, Role)));
    }
    return Out;
}

TExplanation Explain(const TFrontierReplay& Replay) {
    const TFrontierTrace& Trace = Replay.Trace();
    const auto& Events = Trace.Events();
    const std::size_t Begin = Replay.StepBegin();
    TExplanation Out;
    Out.Search = Trace.Search();
    Out.Limit = Trace.Limit();
    if (Replay.Step() == 0 || Begin >= Events.size()) {
        Out.Cell = Trace.Start();
        Out.Main = LineNumber(Out.Search, TRole::Start);
        return Out;
    }
    const auto Main = [&](TRole Role) { Out.Main = LineNumber(Out.Search, Role); };
    const TFrontierTrace::TEvent& First = Events[Begin];
    switch (First.Kind) {
    case TKind::Start:
        break;
    case TKind::Taken:
        Out.Event = TEvent::Take;
        Main(TRole::Take);
        Out.Cell = First.Cell;
        Out.Cost = First.Value;
        AddLine(Out, TRole::Loop);
        for (std::size_t I = Begin + 1; I < Replay.StepEnd(); ++I) {
            const TLookFact Look = LookFact(Replay, I, First.Value);
            Out.Looks.push_back(Look);
            AddLine(Out, TRole::Neighbours);
            AddLine(Out, LookRole(Out.Search, Look.Probe, Look.Place));
        }
        break;
    case TKind::Look: {
        Out.Event = TEvent::Look;
        const TLookFact Look = LookFact(Replay, Begin, TakenCostBefore(Replay, Begin));
        Main(LookRole(Out.Search, Look.Probe, Look.Place));
        Out.Cell = Replay.Current();
        Out.Cost = TakenCostBefore(Replay, Begin);
        Out.Looks.push_back(Look);
        AddLine(Out, TRole::Neighbours);
        break;
    }
    case TKind::Skipped:
        Out.Event = TEvent::Skip;
        Main(TRole::Take);
        Out.Cell = First.Cell;
        Out.Cost = Replay.Cell(First.Cell).Cost;
        AddLine(Out, TRole::Loop);
        break;
    case TKind::Finish:
        Out.Event = TEvent::Finish;
        Main(TRole::Finish);
        Out.Cell = First.Cell;
        Out.Cost = First.Value;
        AddLine(Out, TRole::Loop);
        break;
    case TKind::NoWay:
        Out.Event = TEvent::NoWay;
        Main(TRole::NoWay);
        AddLine(Out, TRole::Loop);
        break;
    case TKind::Way: {
        Out.Cell = First.Cell;
        const TFrontierCell& Here = Replay.Cell(First.Cell);
        Out.Cost = Here.Cost;
        if (First.Cell == Trace.Start()) {
            Out.Event = TEvent::WayStart;
            Main(TRole::WayEnd);
            AddLine(Out, TRole::Way);
            Out.Grenades = Replay.Grenades();
            break;
        }
        Out.Event = First.Blown() ? TEvent::WayBlown : TEvent::WayFree;
        Main(TRole::Way);
        if (Begin + 1 < Events.size() && Events[Begin + 1].Kind == TKind::Way) {
            Out.Next = Events[Begin + 1].Cell;
        }
        break;
    }
    }
    return Out;
}

namespace {

std::string LookSentence(TSearchKind S, const TLookFact& Look, std::int32_t Limit, TLanguage L) {
    const std::string Where = Side(L, Look.Direction);
    const std::string Cell = CellName(Look.Cell);
    const std::string Cost = Num(Look.Cost);
    const std::string Known = Num(Look.Known);
    switch (Look.Probe) {
    case TProbe::Joined:
        if (S == TSearchKind::PlainBfs) {
            return Say(L,
                       {"{1} {2} свободна — расстояние {3}, в конец очереди.",
                        "{1}: {2} is free — distance {3}, to the back of the queue."},
                       {Where, Cell, Cost});
        }
        if (IsHeap(S)) {
            return Look.Wall ? Say(L,
                                   {"{1} {2} — стена: стоимость {3}, в кучу.",
                                    "{1}: {2} is a wall — cost {3}, into the heap."},
                                   {Where, Cell, Cost})
                             : Say(L,
                                   {"{1} {2} свободна — стоимость {3}, в кучу.",
                                    "{1}: {2} is free — cost {3}, into the heap."},
                                   {Where, Cell, Cost});
        }
        return Look.Place == TPlace::Front
                   ? Say(L,
                         {"{1} {2} свободна — стоимость {3}, в начало дека.",
                          "{1}: {2} is free — cost {3}, to the front of the deque."},
                         {Where, Cell, Cost})
                   : Say(L,
                         {"{1} {2} — стена: стоимость {3}, в конец дека.",
                          "{1}: {2} is a wall — cost {3}, to the back of the deque."},
                         {Where, Cell, Cost});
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
    case TProbe::OverLimit:
        return Say(L,
                   {"{1} {2} — стена: стоимость {3} больше предела гранат {4} — пропускаем.",
                    "{1}: {2} is a wall — cost {3} is over the grenade limit of {4} — skipped."},
                   {Where, Cell, Cost, Num(Limit)});
    case TProbe::Outside:
        break;
    }
    return Say(L, {"{1} — край лабиринта, пропускаем.", "{1}: the edge of the maze — skipped."},
               {Where});
}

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
    if (!S.Looks.empty() && !Any) {
        Out += " " + Say(L, {"В очередь никто не встал: все соседки пропущены.",
                             "No neighbour joins the queue: all are skipped."});
    }
    return Out;
}

} // namespace

std::string Sentence(const TExplanation& S, TLanguage L) {
    const std::string Cell = CellName(S.Cell);
    switch (S.Event) {
    case TEvent::Start:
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
        if (S.Search == TSearchKind::PlainBfs) {
            return Say(L,
                       {"Финиш {1} отмечен: расстояние {2}. Путь без гранат найден, "
                        "восстанавливаем его от финиша к старту.",
                        "Finish {1} marked: distance {2}. A way without grenades is found; now "
                        "the way back from the finish to the start."},
                       {Cell, Num(S.Cost)});
        }
        return Say(L,
                   {"Финиш {1} взят: стоимость {2} — наименьшее число гранат. Поиск окончен, "
                    "восстанавливаем путь от финиша к старту.",
                    "Finish {1} taken: cost {2}, the fewest grenades. The search is over; now the "
                    "way back from the finish to the start."},
                   {Cell, Num(S.Cost)});
    case TEvent::NoWay:
        if (S.Search == TSearchKind::PlainBfs) {
            return Say(L, {"Очередь пуста, а финиш не отмечен: без гранат пути нет.",
                           "The queue is empty and the finish is not marked: no way without "
                           "grenades."});
        }
        return Say(L,
                   {"Очередь пуста, а финиш не взят: с пределом {1} пути нет — «{2}».",
                    "The queue is empty and the finish never taken: no way within a limit of "
                    "{1} — “{2}”."},
                   {Num(S.Limit), AnswerLine(L, std::nullopt)});
    case TEvent::WayFree:
    case TEvent::WayBlown:
        if (S.Next.Row < 0) {
            break;
        }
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
    case TEvent::WayStart:
        return Say(L, {"Старт {1} — путь закрашен. {2}.", "Start {1}: the way is painted. {2}."},
                   {Cell, AnswerLine(L, S.Grenades)});
    }
    return {};
}

std::string Sentence(const TFrontierReplay& Replay, TLanguage Language) {
    return Sentence(Explain(Replay), Language);
}

} // namespace FrontierExplain
