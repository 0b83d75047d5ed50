// The wave's steps as values: each step's explanation is read from the events the step applied
// and the replay's state after them, so it says what the search did and nothing beside it.
#include "WaveExplain.h"

#include <algorithm>

namespace WaveExplain {

namespace {

using TKind = TWaveTrace::TKind;

// 1 to 4 when To is the neighbour of From in that direction, else 0.
std::int32_t DirectionTo(TCellPos From, TCellPos To) {
    // The numbers match Directions in ULabirint.h. From (2, 3) to (1, 3) gives Dr = -1 and Dc = 0,
    // so 3, up. The same cell, a diagonal or anything farther falls through to 0.
    const std::int32_t Dr = To.Row - From.Row;
    const std::int32_t Dc = To.Col - From.Col;
    if (Dr == 0 && Dc == -1) {
        return 1;
    }
    if (Dr == 0 && Dc == 1) {
        return 2;
    }
    if (Dr == -1 && Dc == 0) {
        return 3;
    }
    if (Dr == 1 && Dc == 0) {
        return 4;
    }
    return 0;
}

TLookFact LookFact(const TWaveReplay& Replay, std::size_t I) {
    const auto& Events = Replay.Trace().Events();
    const TWaveTrace::TEvent& Look = Events[I];
    // Starts as Outside with wave 0, which is why the Outside case below has nothing left to set.
    TLookFact Fact{TEvent::Outside, Look.Value, Look.Cell, 0};
    // The bound is tested first because a look may be the last event recorded.
    const bool Marked = I + 1 < Events.size() && Events[I + 1].Kind == TKind::Marked;
    switch (Look.Look) {
    case TLook::Wave:
        Fact.Event = TEvent::Free;
        Fact.Wave = Marked ? Events[I + 1].Wave : 0;
        break;
    case TLook::Wall:
        Fact.Event = TEvent::Wall;
        Fact.Wave = Marked ? Events[I + 1].Wave : 0;
        break;
    case TLook::Marked:
        // A mark is never changed by a look, so the state after the step still holds it.
        Fact.Wave = Replay.Cell(Look.Cell).Wave;
        // Both cases were marked earlier; only the queue the cell waits in tells a touched wall
        // not yet blown from a cell the wave already holds.
        Fact.Event =
            Replay.Queued(Look.Cell) == TQueued::Walls ? TEvent::QueuedWall : TEvent::Marked;
        break;
    case TLook::Outside:
        break;
    }
    return Fact;
}

// Outside, Marked and QueuedWall share one line, since the algorithm skips all three alike.
TLine LookLine(TEvent Event) {
    switch (Event) {
    case TEvent::Free:
        return LineFree;
    case TEvent::Wall:
        return LineWall;
    default:
        return LineSkip;
    }
}

// Keeps Also sorted, without repeats and without the main line. Main must therefore be set before
// the first call. With Main 3 and Also 2, 5, adding 4 gives 2, 4, 5, while adding 3 or 5 changes
// nothing.
void AddLine(TExplanation& Out, TLine Line) {
    if (Line != Out.Main && std::find(Out.Also.begin(), Out.Also.end(), Line) == Out.Also.end()) {
        Out.Also.insert(std::upper_bound(Out.Also.begin(), Out.Also.end(), Line), Line);
    }
}

// Explains one painted cell of the way back. Wave and layer come from the cell's mark, and the
// cell the way goes to next is found by reading ahead in the trace.
void ExplainWay(const TWaveReplay& Replay, const TWaveTrace::TEvent& Way, TExplanation& Out) {
    const TReplayCell& Here = Replay.Cell(Way.Cell);
    Out.Cell = Way.Cell;
    Out.Wave = Here.Wave;
    Out.Layer = Here.Spent;
    // The start ends the way, so it is settled before the search for a next cell and gets neither
    // a second line nor Next fields.
    if (Way.Cell == Replay.Trace().Start()) {
        Out.Event = TEvent::WayStart;
        Out.Main = LineWayStart;
        return;
    }
    Out.Event = Way.Wall ? TEvent::WayBlown : TEvent::WayFree;
    Out.Main = LineWayPaint;
    AddLine(Out, Way.Wall ? LineWayBlown : LineWayFree);
    const auto& Events = Replay.Trace().Events();
    // StepEnd is already past this cell's own event, so the first Way event found is the next cell
    // painted, one step nearer the start. It is read from the whole trace, although the replay has
    // not applied it yet.
    for (std::size_t I = Replay.StepEnd(); I < Events.size(); ++I) {
        if (Events[I].Kind == TKind::Way) {
            Out.Next = Events[I].Cell;
            Out.NextDirection = DirectionTo(Way.Cell, Out.Next);
            Out.NextWave = Replay.Cell(Out.Next).Wave;
            Out.NextLayer = Replay.Cell(Out.Next).Spent;
            return;
        }
    }
}

} // namespace

const std::vector<std::string>& Lines(TLanguage Language) {
    // The two lists must stay parallel, 16 entries each, because a TLine value picks the same step
    // of the algorithm in either language. Some entries are two adjacent literals joined by the
    // compiler: a comma between them would split the entry and shift every later line, and a comma
    // lost between entries would merge two. Being static, each list is built once and the returned
    // reference stays valid.
    static const std::vector<std::string> Russian{
        "Старт: волна 1, потрачено := 0; старт — в очередь волны.",
        "Пока финиш не отмечен:",
        "  C := первая клетка очереди волны, она уходит из очереди;",
        "  для соседок B клетки C по порядку: слева, справа, сверху, снизу:",
        "    B за краем или уже отмечена (волна не 0, у задетой стены она меньше 0) — "
        "пропустить;",
        "    B свободна: волна B := волна C + 1, слой тот же; B — в очередь волны;",
        "    B — стена: волна B := −(волна C + 1), слой следующий; B — в очередь стен "
        "(на поле — оранжевая, число без минуса);",
        "  финиш отмечен — выйти из цикла;",
        "  очередь волны пуста — слой исчерпан:",
        "    потрачено = предел — «Безысходность», конец;",
        "    иначе потрачено := потрачено + 1; у каждой стены из очереди стен "
        "волна := −волна (теперь больше 0); стены по порядку — в очередь волны.",
        "Восстанавливаем путь от финиша к старту: P := финиш.",
        "Пока P ≠ старт: закрасить P (стену — красным, свободную — зелёным);",
        "  P — взорванная стена: P := первая по порядку (слева, справа, сверху, снизу) соседка "
        "из предыдущего слоя, какой бы ни была её волна;",
        "  иначе P := первая в том же порядке соседка с волной на 1 меньше в том же слое.",
        "Закрасить старт, вывести потрачено.",
    };
    static const std::vector<std::string> English{
        "Start: wave 1, spent := 0; the start into the wave queue.",
        "While the finish is not marked:",
        "  C := the front cell of the wave queue; it leaves the queue;",
        "  for each neighbour B of C in order: left, right, up, down:",
        "    B beyond the edge or marked already (wave not 0; a touched wall's is below 0): "
        "skip it;",
        "    B free: wave B := wave C + 1, same layer; B into the wave queue;",
        "    B a wall: wave B := −(wave C + 1), next layer; B into the wall queue "
        "(orange on the grid, the number without the minus);",
        "  finish marked: leave the loop;",
        "  wave queue empty: the layer is used up:",
        "    spent = limit: “No way out”, the end;",
        "    else spent := spent + 1; each wall in the wall queue gets wave := −wave "
        "(now above 0); the walls in order into the wave queue.",
        "The way back from the finish to the start: P := finish.",
        "While P ≠ start: paint P (a wall red, a free cell green);",
        "  P a blown wall: P := the first neighbour in order (left, right, up, down) "
        "from the layer before, whatever its wave;",
        "  else P := the first neighbour in the same order with a wave 1 less, in the same layer.",
        "Paint the start, report spent.",
    };
    return Language == TLanguage::Russian ? Russian : English;
}

const std::vector<std::string>& Lines() {
    return Lines(TLanguage::Russian);
}

namespace {

// Explains a step that begins with taking a cell from the wave queue. It gathers whatever looks
// fall inside the same step; with none, Looks stays empty and Also holds only LineLoop.
void ExplainTake(const TWaveReplay& Replay, const TWaveTrace::TEvent& First, TExplanation& Out) {
    const auto& Events = Replay.Trace().Events();
    Out.Event = TEvent::Take;
    Out.Main = LineTake;
    Out.Cell = First.Cell;
    Out.Wave = Replay.Cell(First.Cell).Wave;
    Out.Layer = Replay.Cell(First.Cell).Spent;
    AddLine(Out, LineLoop);
    for (std::size_t I = Replay.StepBegin(); I < Replay.StepEnd(); ++I) {
        // Marked events are passed over here because LookFact reads each one together with the
        // look before it.
        if (Events[I].Kind == TKind::Look) {
            Out.Looks.push_back(LookFact(Replay, I));
            AddLine(Out, LineNeighbours);
            // Repeats cost nothing, as AddLine drops them: looks that come out as Outside, Free,
            // Outside and Wall leave LineSkip, LineFree and LineWall once each.
            AddLine(Out, LookLine(Out.Looks.back().Event));
        }
    }
}

// Here a single look is the whole step, so its outcome gives both the event and the main line.
// Cell is the cell being looked from; the neighbour looked at is in Looks.
void ExplainLook(const TWaveReplay& Replay, TExplanation& Out) {
    Out.Looks.push_back(LookFact(Replay, Replay.StepBegin()));
    Out.Event = Out.Looks.back().Event;
    Out.Main = LookLine(Out.Event);
    Out.Cell = Replay.Current();
    Out.Wave = Replay.Cell(Out.Cell).Wave;
    Out.Layer = Replay.Cell(Out.Cell).Spent;
    AddLine(Out, LineNeighbours);
}

// Handles the three events that close a phase: the finish marked, the search given up, and a new
// layer begun. Explain calls it for these kinds alone, so the last branch can take Layer for
// granted.
void ExplainEnd(const TWaveReplay& Replay, const TWaveTrace::TEvent& First, TExplanation& Out) {
    const TWaveTrace& Trace = Replay.Trace();
    if (First.Kind == TKind::Finish) {
        Out.Event = TEvent::Finish;
        Out.Main = LineFinish;
        Out.Cell = Trace.Finish();
        Out.Wave = Replay.Cell(Trace.Finish()).Wave;
        Out.Layer = Replay.Cell(Trace.Finish()).Spent;
        AddLine(Out, LineWayFrom);
    } else if (First.Kind == TKind::Hopeless) {
        Out.Layer = First.Value;
        // Two ways of giving up share LineHopeless but not the event. With a limit of 2, stopping
        // at 2 grenades is Hopeless; with a limit of 5, stopping at 2 is NothingLeft, because the
        // grenades did not run out.
        Out.Event = First.Value >= Trace.Limit() ? TEvent::Hopeless : TEvent::NothingLeft;
        Out.Main = LineHopeless;
        AddLine(Out, LineEmpty);
    } else {
        Out.Event = TEvent::LayerEnd;
        Out.Main = LineBlow;
        // The event carries the number of the layer that begins, and the step is about the one
        // that ended. Value 1 gives Layer 0, which the table prints as 1.
        Out.Layer = First.Value - 1;
        // The waves are read from the state after the step, in the order LayerSeeds gives the
        // walls.
        for (const TCellPos Seed : Replay.LayerSeeds()) {
            Out.Walls.push_back({Seed, Replay.Cell(Seed).Wave});
        }
        AddLine(Out, LineEmpty);
    }
}

TStepVariable CellVariable(TVariable Name, TCellPos Cell, std::int32_t Wave) {
    return {Name, TMeasure::Wave, Cell, Wave};
}

// C while a cell is taken and looked around, B by look, P on the way back (the finish first);
// then the layer and the grenades, which every line may read.
std::vector<TStepVariable> Variables(const TExplanation& S) {
    std::vector<TStepVariable> Out;
    switch (S.Event) {
    case TEvent::Take:
        Out.push_back(CellVariable(TVariable::C, S.Cell, S.Wave));
        break;
    case TEvent::Outside:
    case TEvent::Marked:
    case TEvent::QueuedWall:
    case TEvent::Free:
    case TEvent::Wall: {
        Out.push_back(CellVariable(TVariable::C, S.Cell, S.Wave));
        // These five events come from ExplainLook, which always stores exactly one look, so
        // front() has something to return.
        const TLookFact& Look = S.Looks.front();
        // A neighbour beyond the edge has no mark to show, so it is measured as Outside and its 0
        // is not a wave.
        Out.push_back(Look.Event == TEvent::Outside
                          ? TStepVariable{TVariable::B, TMeasure::Outside, Look.Cell, 0}
                          : CellVariable(TVariable::B, Look.Cell, Look.Wave));
        break;
    }
    case TEvent::Finish:
    case TEvent::WayFree:
    case TEvent::WayBlown:
    case TEvent::WayStart:
        Out.push_back(CellVariable(TVariable::P, S.Cell, S.Wave));
        break;
    case TEvent::Start:
    case TEvent::LayerEnd:
    case TEvent::Hopeless:
    case TEvent::NothingLeft:
        break;
    }
    // Counted from the grenades spent in the run, not from S.Layer, which describes the step's
    // cell or the layer just ended. With Spent 1 this shows 2 even when a way cell lies in layer
    // 0.
    Out.push_back({TVariable::Layer, TMeasure::Number, {}, S.Spent + 1});
    Out.push_back({TVariable::Spent, TMeasure::Number, {}, S.Spent});
    // Without a limit there is no number to show, so the variable is left out altogether.
    if (S.Limit != NoLimit) {
        Out.push_back({TVariable::Limit, TMeasure::Number, {}, S.Limit});
    }
    return Out;
}

} // namespace

// Explains the step the replay stands on without moving it. The first event of the step decides
// its kind, and the helpers read the rest of the step from the trace.
TExplanation Explain(const TWaveReplay& Replay) {
    const TWaveTrace& Trace = Replay.Trace();
    const auto& Events = Trace.Events();
    const std::size_t Begin = Replay.StepBegin();
    TExplanation Out;
    Out.Limit = Trace.Limit();
    // A negative layer from the replay counts as no grenades spent.
    Out.Spent = std::max(0, Replay.Layer());
    // Step 0 and a step with no events of its own both show the start with wave 1, the search's
    // first mark. The second test also guards the indexing of Events below.
    if (Replay.Step() == 0 || Begin >= Events.size()) {
        Out.Cell = Trace.Start();
        Out.Wave = 1;
    } else {
        const TWaveTrace::TEvent& First = Events[Begin];
        switch (First.Kind) {
        case TKind::Taken:
            ExplainTake(Replay, First, Out);
            break;
        case TKind::Look:
            ExplainLook(Replay, Out);
            break;
        case TKind::Finish:
        case TKind::Hopeless:
        case TKind::Layer:
            ExplainEnd(Replay, First, Out);
            break;
        case TKind::Way:
            ExplainWay(Replay, First, Out);
            break;
        case TKind::Marked:
            break;
        }
    }
    // Must come last: Variables chooses by Event and copies the cell, looks, grenades and limit
    // filled in above.
    Out.Variables = Variables(Out);
    return Out;
}

TLine CurrentLine(const TWaveReplay& Replay) {
    return Explain(Replay).Main;
}

// Gives the lines in the order they ran, repeats included, whereas Also is sorted and holds each
// line once. A take with looks Outside and Free gives LineLoop, LineTake, LineNeighbours,
// LineSkip, LineNeighbours, LineFree.
std::vector<TLine> ExecutedLines(const TExplanation& Step) {
    switch (Step.Event) {
    case TEvent::Start:
    case TEvent::WayStart:
        return {Step.Main};
    case TEvent::Take: {
        std::vector<TLine> Out{LineLoop, LineTake};
        for (const TLookFact& Look : Step.Looks) {
            Out.insert(Out.end(), {LineNeighbours, LookLine(Look.Event)});
        }
        return Out;
    }
    case TEvent::Outside:
    case TEvent::Marked:
    case TEvent::QueuedWall:
    case TEvent::Free:
    case TEvent::Wall:
        return {LineNeighbours, Step.Main};
    case TEvent::LayerEnd:
    case TEvent::Hopeless:
    case TEvent::NothingLeft:
        // The test for an empty wave queue runs before the line that acts on it, so LineEmpty goes
        // first.
        return {LineEmpty, Step.Main};
    case TEvent::Finish:
    case TEvent::WayFree:
    case TEvent::WayBlown:
        // Also holds exactly one line for these events: LineWayFrom after the finish, or the line
        // that chooses the next cell of the way. An explanation built by hand with an empty Also
        // would break front().
        return {Step.Main, Step.Also.front()};
    }
    return {Step.Main};
}

bool Holds(const TStopPoint& Stop, const TExplanation& Step) {
    switch (Stop.Kind) {
    case TStopKind::Finish:
        return Step.Event == TEvent::Finish;
    case TStopKind::Wall:
        // Only a wall touched for the first time counts; one already waiting in the queue is a
        // QueuedWall. A step without looks never holds.
        return std::any_of(Step.Looks.begin(), Step.Looks.end(),
                           [](const TLookFact& Look) { return Look.Event == TEvent::Wall; });
    // Look and way steps carry a Cell too, so the event is tested as well: otherwise the run would
    // stop again at each look from the cell and on the way back.
    case TStopKind::Cell:
        // The finish is never taken: the search ends as soon as it is marked.
        return (Step.Event == TEvent::Take || Step.Event == TEvent::Finish) &&
               Step.Cell == Stop.Cell;
    }
    return false;
}

std::vector<TCellPos> RunUntil(TWaveReplay& Replay, const TStopPoint& Stop) {
    return RunForward(
        Replay.Step(), Replay.Steps(), [&Replay](std::int32_t K) { return Replay.GoTo(K); },
        [&] { return Holds(Stop, Explain(Replay)); });
}

std::string CellName(TCellPos Maze) {
    // Positions are 0-based inside and shown from 1: {0, 4} becomes "(1, 5)".
    return "(" + std::to_string(Maze.Row + 1) + ", " + std::to_string(Maze.Col + 1) + ")";
}

std::string WaveName(std::int32_t Wave) {
    // Uses the same long minus as the algorithm's lines, not the ASCII hyphen std::to_string would
    // give, so the result is for display and not for parsing back. The number is negated first to
    // keep a second sign out: -5 becomes "−5".
    return Wave < 0 ? "−" + std::to_string(-Wave) : std::to_string(Wave);
}

} // namespace WaveExplain
