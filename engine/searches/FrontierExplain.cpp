// The compared searches' steps as values: a step's explanation is read from the events the step
// applied and the replay's state after them; their pseudocode lines in both languages.
#include "FrontierExplain.h"

#include "WaveExplain.h"

#include <algorithm>
#include <array>
#include <optional>

namespace FrontierExplain {

namespace {

using TKind = TFrontierTrace::TKind;

// The lines around the queue: the start, the loop, the take, the finish, no way.
TWords QueueLineWords(TSearchKind S, TRole Role) {
    // The two texts are one line in Russian and in English, and Lines picks between them. The
    // leading spaces are part of the text: two for the loop's body, four for what is done with one
    // neighbour, none for a line outside the loop.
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
        // The searches that keep costs stop inside the loop, when they take the finish. The plain
        // search's loop ends by itself once the finish is marked, so its line stands after the
        // loop and has no indent.
        if (IsDeque(S) || IsHeap(S)) {
            return {"  C — финиш: стоп, его стоимость — наименьшее число гранат;",
                    "  C is the finish: stop, its cost is the fewest grenades;"};
        }
        return {"Финиш отмечен — путь без гранат найден.",
                "The finish is marked: a way without grenades is found."};
    default:
        break;
    }
    return {};
}

// The lines of the looks and of the way back.
TWords LineWords(TSearchKind S, TRole Role) {
    switch (Role) {
    case TRole::Neighbours:
        return {"  для соседок B клетки C по порядку: слева, справа, сверху, снизу:",
                "  for each neighbour B of C in order: left, right, up, down:"};
    case TRole::Pass:
        // With costs a wall is no reason to skip by itself, only the price of entering it is; the
        // plain search refuses every wall, so its line names walls.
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
        // Two searches share this role with different meanings: in the deque only walls go to the
        // back, while the plain search puts every cell it marks there.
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
    default:
        break;
    }
    // Roles without a case above are looked up among the queue's lines. A role put in a list in
    // Roles but worded in neither switch gets empty words, and Lines then shows a blank line for
    // it.
    return QueueLineWords(S, Role);
}

void AddLine(TExplanation& Out, TRole Role) {
    const int Line = LineNumber(Out.Search, Role);
    if (Line != 0 && Line != Out.Main &&
        std::find(Out.Also.begin(), Out.Also.end(), Line) == Out.Also.end()) {
        Out.Also.insert(std::upper_bound(Out.Also.begin(), Out.Also.end(), Line), Line);
    }
}

// Every reason for passing a neighbour over shares the one Pass line. For a joined one the heap
// has a single line whatever the place, and the deque's end tells a free cell from a wall; the
// plain search joins at the back.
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
    // The layered wave has no pseudocode here: its list is empty, so LineNumber gives 0 for each
    // role and Lines gives nothing.
    case TSearchKind::LayeredWave:
        break;
    }
    return None;
}

int LineNumber(TSearchKind Search, TRole Role) {
    const std::vector<TRole>& All = Roles(Search);
    const auto It = std::find(All.begin(), All.end(), Role);
    // The position in the list counts from 0 and lines count from 1, which leaves 0 free to mean
    // that the search has no such line.
    return It == All.end() ? 0 : static_cast<int>(It - All.begin()) + 1;
}

std::vector<std::string> Lines(TSearchKind Search, TLanguage Language) {
    std::vector<std::string> Out;
    // Walking the same list LineNumber searches keeps each text at the index of its line number
    // less one.
    for (const TRole Role : Roles(Search)) {
        Out.push_back(Say(Language, LineWords(Search, Role)));
    }
    return Out;
}

namespace {

// First is the Taken event that opens the step. By cell, the rest of the step is the looks made
// from that cell; by look, each look is a step of its own, so the loop below finds none and Looks
// stays empty.
void ExplainTake(const TFrontierReplay& Replay, const TFrontierTrace::TEvent& First,
                 TExplanation& Out) {
    Out.Event = TEvent::Take;
    // Set before any AddLine, which compares each line with Main.
    Out.Main = LineNumber(Out.Search, TRole::Take);
    Out.Cell = First.Cell;
    Out.Cost = First.Value;
    AddLine(Out, TRole::Loop);
    for (std::size_t I = Replay.StepBegin() + 1; I < Replay.StepEnd(); ++I) {
        const TLookFact Look = LookFact(Replay, I, First.Value);
        Out.Looks.push_back(Look);
        // Added for every look, but AddLine keeps it once; ExecutedLines is where the repeats are
        // kept.
        AddLine(Out, TRole::Neighbours);
        AddLine(Out, LookRole(Out.Search, Look.Probe, Look.Place));
    }
}

void ExplainWay(const TFrontierReplay& Replay, const TFrontierTrace::TEvent& First,
                TExplanation& Out) {
    const auto& Events = Replay.Trace().Events();
    const std::size_t Begin = Replay.StepBegin();
    Out.Cell = First.Cell;
    // A Way event's value is the blown flag, not a cost, so the cost comes from the replayed cell.
    Out.Cost = Replay.Cell(First.Cell).Cost;
    // The way is painted from the finish to the start, so reaching the start means that every cell
    // of it is painted and the replay's count of blown walls is complete.
    if (First.Cell == Replay.Trace().Start()) {
        Out.Event = TEvent::WayStart;
        Out.Main = LineNumber(Out.Search, TRole::WayEnd);
        AddLine(Out, TRole::Way);
        Out.Grenades = Replay.Grenades();
        return;
    }
    Out.Event = First.Blown() ? TEvent::WayBlown : TEvent::WayFree;
    Out.Main = LineNumber(Out.Search, TRole::Way);
    // The next cell belongs to the following step, so it is read ahead from the trace and not from
    // the replay, which hasn't painted it yet. Without a following Way event Next keeps its
    // default, and Sentence then says nothing.
    if (Begin + 1 < Events.size() && Events[Begin + 1].Kind == TKind::Way) {
        Out.Next = Events[Begin + 1].Cell;
    }
}

// An entry leaving (or the finish reached, or none left): the step's one line and the loop's.
void ExplainLoop(const TFrontierReplay& Replay, const TFrontierTrace::TEvent& First,
                 TExplanation& Out) {
    // A skipped entry has no line of its own and is shown on the take line, since it did leave the
    // queue.
    const TRole Role = First.Kind == TKind::Skipped  ? TRole::Take
                       : First.Kind == TKind::Finish ? TRole::Finish
                                                     : TRole::NoWay;
    Out.Event = First.Kind == TKind::Skipped  ? TEvent::Skip
                : First.Kind == TKind::Finish ? TEvent::Finish
                                              : TEvent::NoWay;
    Out.Main = LineNumber(Out.Search, Role);
    // An empty queue has no cell to show. A skip is recorded without a cost, so its cost is looked
    // up in the replay, while the finish brings its own.
    if (First.Kind != TKind::NoWay) {
        Out.Cell = First.Cell;
        Out.Cost = First.Kind == TKind::Finish ? First.Value : Replay.Cell(First.Cell).Cost;
    }
    AddLine(Out, TRole::Loop);
}

// C and B with the cost the search keeps (the plain search: the distance), and the limit of
// the two that have one; the way's cell has no name in their pseudocode.
std::vector<TStepVariable> Variables(const TExplanation& S) {
    const TMeasure Measure =
        S.Search == TSearchKind::PlainBfs ? TMeasure::Distance : TMeasure::Cost;
    std::vector<TStepVariable> Out;
    // C is the cell taken. The plain search marks its finish without taking it, so C isn't listed
    // for that step.
    if (S.Event == TEvent::Take || S.Event == TEvent::Look || S.Event == TEvent::Skip ||
        (S.Event == TEvent::Finish && S.Search != TSearchKind::PlainBfs)) {
        Out.push_back({TVariable::C, Measure, S.Cell, S.Cost});
    }
    // Only a step by look has one definite B; a take by cell has gone through several neighbours
    // and lists none.
    if (S.Event == TEvent::Look && !S.Looks.empty()) {
        const TLookFact& Look = S.Looks.front();
        // A cell passed over keeps what it held; one never reached is named alone.
        const std::int32_t Value = Look.Probe == TProbe::Joined ? Look.Cost : Look.Known;
        const TMeasure Of = Look.Probe == TProbe::Outside ? TMeasure::Outside
                            : Value < 0                   ? TMeasure::CellOnly
                                                          : Measure;
        // Known is -1 for a cell never reached. Such a cell is listed as CellOnly with the number
        // 0, so the -1 is never passed on.
        Out.push_back({TVariable::B, Of, Look.Cell, std::max(0, Value)});
    }
    if (S.Search != TSearchKind::PlainBfs) {
        Out.push_back({TVariable::Limit, TMeasure::Number, {}, S.Limit});
    }
    return Out;
}

} // namespace

TExplanation Explain(const TFrontierReplay& Replay) {
    const auto& Events = Replay.Trace().Events();
    const std::size_t Begin = Replay.StepBegin();
    TExplanation Out;
    // Search and Limit come first because each LineNumber call below depends on Search; Variables
    // comes last because it reads the finished event, cell, cost and looks.
    Out.Search = Replay.Trace().Search();
    Out.Limit = Replay.Trace().Limit();
    // Step 0 and an empty trace both give the start: Event keeps its default, Start, and only the
    // cell and the main line are filled in.
    if (Replay.Step() == 0 || Begin >= Events.size()) {
        Out.Cell = Replay.Trace().Start();
        Out.Main = LineNumber(Out.Search, TRole::Start);
        Out.Variables = Variables(Out);
        return Out;
    }
    const TFrontierTrace::TEvent& First = Events[Begin];
    switch (First.Kind) {
    // The replay never opens a step at a Start event, as it belongs to step 0; the case is here to
    // complete the switch.
    case TKind::Start:
        break;
    case TKind::Taken:
        ExplainTake(Replay, First, Out);
        break;
    case TKind::Look: {
        Out.Event = TEvent::Look;
        const TLookFact Look = LookFact(Replay, Begin, TakenCostBefore(Replay, Begin));
        Out.Main = LineNumber(Out.Search, LookRole(Out.Search, Look.Probe, Look.Place));
        // The look event names the neighbour, so the cell that looks is found by going back to the
        // last one taken. That gives C, and the look gives B.
        Out.Cell = Replay.Current();
        Out.Cost = TakenCostBefore(Replay, Begin);
        Out.Looks.push_back(Look);
        AddLine(Out, TRole::Neighbours);
        break;
    }
    case TKind::Skipped:
    case TKind::Finish:
    case TKind::NoWay:
        ExplainLoop(Replay, First, Out);
        break;
    case TKind::Way:
        ExplainWay(Replay, First, Out);
        break;
    }
    Out.Variables = Variables(Out);
    return Out;
}

// Unlike Also, this list keeps order and repeats. A 0-1 take whose first look is beyond the edge
// and whose second joins a free cell gives 2, 3, 5, 6, 5, 7: loop, take, then the neighbours line
// before each look's own.
std::vector<int> ExecutedLines(const TExplanation& Step) {
    const auto Line = [&Step](TRole Role) { return LineNumber(Step.Search, Role); };
    switch (Step.Event) {
    case TEvent::Start:
    case TEvent::WayFree:
    case TEvent::WayBlown:
        return {Step.Main};
    case TEvent::Take: {
        std::vector<int> Out{Line(TRole::Loop), Step.Main};
        for (const TLookFact& Look : Step.Looks) {
            Out.insert(Out.end(), {Line(TRole::Neighbours),
                                   Line(LookRole(Step.Search, Look.Probe, Look.Place))});
        }
        return Out;
    }
    case TEvent::Look:
        return {Line(TRole::Neighbours), Step.Main};
    case TEvent::Skip:
    case TEvent::Finish:
    case TEvent::NoWay:
        return {Line(TRole::Loop), Step.Main};
    // The start is painted by the way line like the cells before it, and only then does the last
    // line run.
    case TEvent::WayStart:
        return {Line(TRole::Way), Step.Main};
    }
    return {Step.Main};
}

bool Holds(const TStopPoint& Stop, const TExplanation& Step) {
    switch (Stop.Kind) {
    case TStopKind::Finish:
        return Step.Event == TEvent::Finish;
    case TStopKind::Wall:
        // A wall met for the first time: joined at one more grenade, refused over the limit, or
        // passed over by the search that blows none.
        return std::any_of(Step.Looks.begin(), Step.Looks.end(), [](const TLookFact& Look) {
            // A wall already reached comes back as settled or not cheaper, and those outcomes
            // don't stop the run even when Wall is set.
            return Look.Probe == TProbe::Wall ||
                   (Look.Wall && (Look.Probe == TProbe::Joined || Look.Probe == TProbe::OverLimit));
        });
    case TStopKind::Cell:
        // The finish counts as well as a take, because the plain search marks it without taking
        // it. A skipped entry doesn't count: its cell was taken earlier.
        return (Step.Event == TEvent::Take || Step.Event == TEvent::Finish) &&
               Step.Cell == Stop.Cell;
    }
    return false;
}

} // namespace FrontierExplain
