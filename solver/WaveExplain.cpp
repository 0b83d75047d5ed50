// The words of the wave: each step's explanation is read from the events the step applied and
// the replay's state after them, so it says what the search did and nothing beside it; the
// Russian sentence is made from that explanation in one place.
#include "WaveExplain.h"

#include "RussianCount.h"

#include <algorithm>
#include <array>

namespace WaveExplain {

namespace {

using TKind = TWaveTrace::TKind;

// Direction 1 to 4 (left, right, up, down) as the sentence opens with it, and inside it.
constexpr std::array<const char*, 4> SideWord{"Слева", "Справа", "Сверху", "Снизу"};
// Must keep the order of SideWord, since Side uses one index for both arrays.
constexpr std::array<const char*, 4> SideWordInside{"слева", "справа", "сверху", "снизу"};

std::string Num(std::int32_t V) {
    return std::to_string(V);
}

// The layer as a person counts it: layer 0 of the search is the first.
std::string LayerName(std::int32_t Layer) {
    return Num(Layer + 1);
}

// 1 to 4 when To is the neighbour of From in that direction, else 0.
std::int32_t DirectionTo(TCellPos From, TCellPos To) {
    // Only a difference of exactly one row or one column gives a direction; the same cell, a
    // diagonal or a distant cell gives 0.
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

// Direction counts from 1, so 3 reads element 2: "Сверху" to open a sentence, "сверху" when Inside
// is set. Anything outside 1 to 4 gives an empty string instead of an index beyond the array.
const char* Side(std::int32_t Direction, bool Inside) {
    if (Direction < 1 || Direction > 4) {
        return "";
    }
    return (Inside ? SideWordInside : SideWord)[At(Direction - 1)];
}

// The look at Events[I], with the mark that follows it when it marked the cell.
TLookFact LookFact(const TWaveReplay& Replay, std::size_t I) {
    const auto& Events = Replay.Trace().Events();
    const TWaveTrace::TEvent& Look = Events[I];
    // The fact starts as Outside with wave 0, which is why the Outside case below has nothing to
    // set.
    TLookFact Fact{TEvent::Outside, Look.Value, Look.Cell, 0};
    // The mark belongs to this look only when it is the very next event. The bounds test comes
    // first because the look may be the last event recorded.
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
        Fact.Event =
            Replay.Queued(Look.Cell) == TQueued::Walls ? TEvent::QueuedWall : TEvent::Marked;
        break;
    case TLook::Outside:
        break;
    }
    return Fact;
}

// A look at the border, at a marked cell and at a wall already queued all execute the same
// pseudocode line, the one that skips.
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

void AddLine(TExplanation& Out, TLine Line) {
    if (Line != Out.Main && std::find(Out.Also.begin(), Out.Also.end(), Line) == Out.Also.end()) {
        Out.Also.insert(std::upper_bound(Out.Also.begin(), Out.Also.end(), Line), Line);
    }
}

// Explains one painted cell of the way. The way is recorded from the finish towards the start, so
// the cell it goes to next is found in the events after this step, not in the replay's state.
void ExplainWay(const TWaveReplay& Replay, const TWaveTrace::TEvent& Way, TExplanation& Out) {
    const TReplayCell& Here = Replay.Cell(Way.Cell);
    Out.Cell = Way.Cell;
    Out.Wave = Here.Wave;
    Out.Layer = Here.Spent;
    // The way ends at the start, so no next cell is looked for.
    if (Way.Cell == Replay.Trace().Start()) {
        Out.Event = TEvent::WayStart;
        Out.Main = LineWayStart;
        return;
    }
    Out.Event = Way.Wall ? TEvent::WayBlown : TEvent::WayFree;
    Out.Main = LineWayPaint;
    AddLine(Out, Way.Wall ? LineWayBlown : LineWayFree);
    const auto& Events = Replay.Trace().Events();
    // The first Way event ahead is the next cell. Its wave and layer can be read already, because
    // painting the way changes no cell of the replay.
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

// Serves both a single look and the list inside TakeSentence. For the border only the side is
// named, as there is no maze cell to give coordinates for.
std::string LookSentence(const TLookFact& Look) {
    const std::string Where = std::string(Side(Look.Direction, false)) + " ";
    switch (Look.Event) {
    case TEvent::Free:
        return Where + CellName(Look.Cell) + " свободна — волна " + WaveName(Look.Wave) +
               ", в очередь волны.";
    case TEvent::Wall:
        return Where + CellName(Look.Cell) + " — стена: волна " + WaveName(Look.Wave) +
               ", в очередь стен.";
    case TEvent::Marked:
        return Where + CellName(Look.Cell) + " уже отмечена, волна " + WaveName(Look.Wave) +
               " — пропускаем.";
    case TEvent::QueuedWall:
        return Where + CellName(Look.Cell) + " — стена, уже в очереди стен, волна " +
               WaveName(Look.Wave) + " — пропускаем.";
    default:
        break;
    }
    return Where + "— край лабиринта, пропускаем.";
}

std::string LayerUsedUp(std::int32_t Layer) {
    return "Очередь волны пуста, слой " + LayerName(Layer) + " исчерпан";
}

// S.Layer is the layer just used up and S.Layer + 1 the one now starting, both counted from 0,
// while LayerName adds one more. For S.Layer = 1 the text says layer 2 is exhausted and layer 3
// begins.
std::string LayerEndSentence(const TExplanation& S) {
    const auto N = static_cast<std::int64_t>(S.Walls.size());
    std::string Out = LayerUsedUp(S.Layer) + ". ";
    const std::string Spent = "Гранат потрачено: " + Num(S.Spent) + " из " + Num(S.Limit) + ". ";
    const std::string Reached =
        "достигнуто на " + Counted(N, "клетку", "клетки", "клеток") + " больше — это сами стены.";
    // A lone wall is named with its wave. Walls.front() is read only here, where the list is known
    // to hold one.
    if (N == 1) {
        return Out + "Задетая в нём стена " + CellName(S.Walls.front().Cell) +
               " становится проходом ценой ещё одной гранаты. " + Spent +
               "Её волна стала положительной, " + WaveName(S.Walls.front().Wave) +
               ", и она начинает слой " + LayerName(S.Layer + 1) + "; " + Reached;
    }
    return Out + "Каждая из задетых в нём стен (" + Counted(N, "стена", "стены", "стен") +
           ") — проход ценой ещё одной гранаты: путь слоя " + LayerName(S.Layer + 1) +
           " идёт лишь через одну из них. " + Spent +
           "Волна каждой стены стала положительной, и стены по порядку начинают слой " +
           LayerName(S.Layer + 1) + "; " + Reached;
}

// Tells only of neighbours that joined a queue, and passes over marked cells and the border in
// silence to keep the sentence short.
std::string TakeSentence(const TExplanation& S) {
    std::string Out =
        "Берём " + CellName(S.Cell) + " из очереди волны: волна " + WaveName(S.Wave) + ".";
    bool Any = false;
    for (const TLookFact& Look : S.Looks) {
        if (Look.Event == TEvent::Free || Look.Event == TEvent::Wall) {
            Out += " " + LookSentence(Look);
            Any = true;
        }
    }
    // Said only when looks were recorded and none found a new cell. With no looks at all nothing
    // is claimed about the neighbours.
    if (!S.Looks.empty() && !Any) {
        Out += " Новых соседок нет: все отмечены или за краем.";
    }
    return Out;
}

// The rule for the next cell depends on the current one. From a blown wall it is a neighbour of
// the layer before, whatever its wave; from any other cell it is the neighbour whose wave is one
// less in the same layer, so wave 7 leads to wave 6.
std::string WaySentence(const TExplanation& S) {
    std::string Out;
    if (S.Event == TEvent::WayBlown) {
        Out = CellName(S.Cell) + " — взорванная стена слоя " + LayerName(S.Layer) +
              ", красная. Дальше первая соседка (слева, справа, сверху, снизу) из предыдущего "
              "слоя, какой бы ни была её волна";
    } else {
        Out = CellName(S.Cell) + " на пути, волна " + WaveName(S.Wave) +
              ", зелёная. Дальше первая соседка (слева, справа, сверху, снизу) с волной " +
              WaveName(S.Wave - 1) + " в том же слое";
    }
    // A negative row means there is no next cell to name, so the sentence stops at the rule.
    if (S.Next.Row < 0) {
        return Out + ".";
    }
    Out += ": ";
    if (S.NextDirection != 0) {
        Out += std::string(Side(S.NextDirection, true)) + " ";
    }
    Out += CellName(S.Next) + ", волна " + WaveName(S.NextWave) + ".";
    // Waves normally fall along the way back, but a step out of a blown wall may break that. Going
    // from a wall of wave 4 to a cell of wave 6 adds this remark, so that the rise is not taken
    // for a mistake.
    if (S.Event == TEvent::WayBlown && S.NextWave >= S.Wave) {
        Out += " Волна не убывает, и это верно: у стены сравнивают только слой — из любой клетки "
               "предыдущего слоя до неё одна граната.";
    }
    return Out;
}

} // namespace

const std::vector<std::string>& Lines() {
    static const std::vector<std::string> Text{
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
        "  P — взорванная стена: P := первая по порядку соседка из предыдущего слоя, какой "
        "бы ни была её волна;",
        "  иначе P := первая по порядку соседка с волной на 1 меньше в том же слое.",
        "Закрасить старт, вывести потрачено.",
    };
    return Text;
}

// Builds the explanation from the first event of the current step, which decides its kind, and
// from the replay's state after the whole step. The line to highlight and the Russian sentence
// both come from this result.
TExplanation Explain(const TWaveReplay& Replay) {
    const TWaveTrace& Trace = Replay.Trace();
    const auto& Events = Trace.Events();
    const std::size_t Begin = Replay.StepBegin();
    TExplanation Out;
    Out.Limit = Trace.Limit();
    // The replay's layer is -1 until a Layer event is applied; the clamp shows that as 0 grenades.
    Out.Spent = std::max(0, Replay.Layer());
    // At step 0, or when no event is left to explain, the result describes the start cell with
    // wave 1.
    if (Replay.Step() == 0 || Begin >= Events.size()) {
        Out.Cell = Trace.Start();
        Out.Wave = 1;
        return Out;
    }
    const TWaveTrace::TEvent& First = Events[Begin];
    switch (First.Kind) {
    case TKind::Taken: {
        Out.Event = TEvent::Take;
        Out.Main = LineTake;
        Out.Cell = First.Cell;
        Out.Wave = Replay.Cell(First.Cell).Wave;
        Out.Layer = Replay.Cell(First.Cell).Spent;
        AddLine(Out, LineLoop);
        // Collects the looks made from the taken cell. Each adds its pseudocode line, and AddLine
        // drops the repeats, so four free neighbours still list LineFree once.
        for (std::size_t I = Begin; I < Replay.StepEnd(); ++I) {
            if (Events[I].Kind == TKind::Look) {
                Out.Looks.push_back(LookFact(Replay, I));
                AddLine(Out, LineNeighbours);
                AddLine(Out, LookLine(Out.Looks.back().Event));
            }
        }
        break;
    }
    case TKind::Look:
        Out.Looks.push_back(LookFact(Replay, Begin));
        Out.Event = Out.Looks.back().Event;
        Out.Main = LookLine(Out.Event);
        // Cell is the one being looked from; the neighbour looked at is in Looks.
        Out.Cell = Replay.Current();
        AddLine(Out, LineNeighbours);
        break;
    case TKind::Finish:
        Out.Event = TEvent::Finish;
        Out.Main = LineFinish;
        // The position comes from the trace, because a Finish event is recorded without a cell.
        Out.Cell = Trace.Finish();
        Out.Wave = Replay.Cell(Trace.Finish()).Wave;
        Out.Layer = Replay.Cell(Trace.Finish()).Spent;
        AddLine(Out, LineWayFrom);
        break;
    case TKind::Hopeless:
        Out.Layer = First.Value;
        // The event's value is the grenades spent when the search gave up. With a limit of 3,
        // value 3 means the limit stopped it, while value 1 means no touched wall was left to
        // blow. Both execute the same line.
        Out.Event = First.Value >= Trace.Limit() ? TEvent::Hopeless : TEvent::NothingLeft;
        Out.Main = LineHopeless;
        AddLine(Out, LineEmpty);
        break;
    case TKind::Layer:
        Out.Event = TEvent::LayerEnd;
        Out.Main = LineBlow;
        // A Layer event carries the number of the layer it starts, and the explanation is about
        // the one that ended: value 2 gives Layer 1.
        Out.Layer = First.Value - 1;
        for (const TCellPos Seed : Replay.LayerSeeds()) {
            // The waves are read after the step, when these walls have already turned positive.
            Out.Walls.push_back({Seed, Replay.Cell(Seed).Wave});
        }
        AddLine(Out, LineEmpty);
        break;
    case TKind::Way:
        ExplainWay(Replay, First, Out);
        break;
    case TKind::Marked:
        break;
    }
    return Out;
}

// Builds the full explanation and keeps only its main line, so the line cannot disagree with the
// sentence for the same step.
TLine CurrentLine(const TWaveReplay& Replay) {
    return Explain(Replay).Main;
}

// Works from the explanation alone, without the replay. Spent, Limit, Looks and Walls must
// therefore be filled in by Explain for the kinds of event that mention them.
std::string Sentence(const TExplanation& S) {
    switch (S.Event) {
    case TEvent::Start:
        return "Старт " + CellName(S.Cell) +
               ": волна 1, в очередь волны. Слой 1, гранат потрачено: 0 из " + Num(S.Limit) + ".";
    case TEvent::Take:
        return TakeSentence(S);
    case TEvent::Outside:
    case TEvent::Marked:
    case TEvent::QueuedWall:
    case TEvent::Free:
    case TEvent::Wall:
        // A single look is worded from the first entry of Looks; without one the sentence is
        // empty.
        return S.Looks.empty() ? std::string() : LookSentence(S.Looks.front());
    case TEvent::Finish:
        return "Финиш " + CellName(S.Cell) + " отмечен: волна " + WaveName(S.Wave) +
               ". Поиск окончен, восстанавливаем путь от финиша к старту.";
    case TEvent::LayerEnd:
        return LayerEndSentence(S);
    case TEvent::Hopeless:
        return LayerUsedUp(S.Layer) + ". Гранат потрачено: " + Num(S.Spent) + " из " +
               Num(S.Limit) + ", больше нельзя — «Безысходность».";
    case TEvent::NothingLeft:
        return LayerUsedUp(S.Layer) + ", а очередь стен пуста: взрывать нечего — «Безысходность».";
    case TEvent::WayFree:
    case TEvent::WayBlown:
        return WaySentence(S);
    case TEvent::WayStart:
        return "Старт " + CellName(S.Cell) + " — путь закрашен. Гранат потрачено: " + Num(S.Spent) +
               ".";
    }
    return {};
}

std::string Sentence(const TWaveReplay& Replay) {
    return Sentence(Explain(Replay));
}

std::string CellName(TCellPos Maze) {
    return "(" + Num(Maze.Row + 1) + ", " + Num(Maze.Col + 1) + ")";
}

// Writes a negative wave with the typographic minus used in the pseudocode, not the ASCII hyphen,
// so -5 becomes "−5".
std::string WaveName(std::int32_t Wave) {
    return Wave < 0 ? "−" + Num(-Wave) : Num(Wave);
}

} // namespace WaveExplain
