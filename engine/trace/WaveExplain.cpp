// The words of the wave: each step's explanation is read from the events the step applied and
// the replay's state after them, so it says what the search did and nothing beside it; the
// sentences, Russian and English, are made from that explanation in one place.
#include "WaveExplain.h"

#include <algorithm>
#include <array>
#include <optional>

namespace WaveExplain {

namespace {

using TKind = TWaveTrace::TKind;

// Direction 1 to 4 (left, right, up, down) as a look's sentence opens with it, and as the way
// back says where its next cell lies.
constexpr std::array<TWords, 4> SideWord{
    {{"Слева", "Left"}, {"Справа", "Right"}, {"Сверху", "Up"}, {"Снизу", "Down"}}};
constexpr std::array<TWords, 4> SideWordInside{{{"слева", "to the left"},
                                                {"справа", "to the right"},
                                                {"сверху", "above"},
                                                {"снизу", "below"}}};

constexpr TCountWords WallCount{"{n} стена", "{n} стены", "{n} стен", "{n} wall", "{n} walls"};
// The cells a layer's end adds: the Russian after "достигнуто на", the English before "reached".
constexpr TCountWords MoreCellCount{"{n} клетку", "{n} клетки", "{n} клеток", "{n} more cell",
                                    "{n} more cells"};

std::string Num(std::int32_t V) {
    return std::to_string(V);
}

// The layer as a person counts it: layer 0 of the search is the first.
std::string LayerName(std::int32_t Layer) {
    return Num(Layer + 1);
}

// 1 to 4 when To is the neighbour of From in that direction, else 0.
std::int32_t DirectionTo(TCellPos From, TCellPos To) {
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

std::string Side(TLanguage L, std::int32_t Direction, bool Inside) {
    if (Direction < 1 || Direction > 4) {
        return {};
    }
    return Say(L, (Inside ? SideWordInside : SideWord)[At(Direction - 1)]);
}

// The look at Events[I], with the mark that follows it when it marked the cell.
TLookFact LookFact(const TWaveReplay& Replay, std::size_t I) {
    const auto& Events = Replay.Trace().Events();
    const TWaveTrace::TEvent& Look = Events[I];
    TLookFact Fact{TEvent::Outside, Look.Value, Look.Cell, 0};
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

void ExplainWay(const TWaveReplay& Replay, const TWaveTrace::TEvent& Way, TExplanation& Out) {
    const TReplayCell& Here = Replay.Cell(Way.Cell);
    Out.Cell = Way.Cell;
    Out.Wave = Here.Wave;
    Out.Layer = Here.Spent;
    if (Way.Cell == Replay.Trace().Start()) {
        Out.Event = TEvent::WayStart;
        Out.Main = LineWayStart;
        return;
    }
    Out.Event = Way.Wall ? TEvent::WayBlown : TEvent::WayFree;
    Out.Main = LineWayPaint;
    AddLine(Out, Way.Wall ? LineWayBlown : LineWayFree);
    const auto& Events = Replay.Trace().Events();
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

std::string LookSentence(const TLookFact& Look, TLanguage L) {
    const std::string Where = Side(L, Look.Direction, false);
    const std::string Cell = CellName(Look.Cell);
    const std::string Wave = WaveName(Look.Wave);
    switch (Look.Event) {
    case TEvent::Free:
        return Say(L,
                   {"{1} {2} свободна — волна {3}, в очередь волны.",
                    "{1}: {2} is free — wave {3}, into the wave queue."},
                   {Where, Cell, Wave});
    case TEvent::Wall:
        return Say(L,
                   {"{1} {2} — стена: волна {3}, в очередь стен.",
                    "{1}: {2} is a wall — wave {3}, into the wall queue."},
                   {Where, Cell, Wave});
    case TEvent::Marked:
        return Say(L,
                   {"{1} {2} уже отмечена, волна {3} — пропускаем.",
                    "{1}: {2} is marked already, wave {3} — skipped."},
                   {Where, Cell, Wave});
    case TEvent::QueuedWall:
        return Say(L,
                   {"{1} {2} — стена, уже в очереди стен, волна {3} — пропускаем.",
                    "{1}: {2} is a wall already in the wall queue, wave {3} — skipped."},
                   {Where, Cell, Wave});
    default:
        break;
    }
    return Say(L, {"{1} — край лабиринта, пропускаем.", "{1}: the edge of the maze — skipped."},
               {Where});
}

// "1 из 2" / "1 of 2": the grenades spent of the limit, or alone when there is none.
std::string SpentOf(const TExplanation& S, TLanguage L) {
    return S.Limit == NoLimit ? Num(S.Spent)
                              : Say(L, {"{1} из {2}", "{1} of {2}"}, {Num(S.Spent), Num(S.Limit)});
}

// "No way out" as the search's own message says it, inside the language's quotation marks.
std::string NoWayQuoted(TLanguage L) {
    return Say(L, {"«{1}»", "“{1}”"}, {AnswerLine(L, std::nullopt)});
}

std::string LayerEndSentence(const TExplanation& S, TLanguage L) {
    const auto N = static_cast<std::int64_t>(S.Walls.size());
    const std::string Used = LayerName(S.Layer);
    const std::string Next = LayerName(S.Layer + 1);
    const std::string More = Count(L, N, MoreCellCount);
    if (N == 1) {
        return Say(L,
                   {"Очередь волны пуста, слой {1} исчерпан. Задетая в нём стена {2} становится "
                    "проходом ценой ещё одной гранаты. Гранат потрачено: {3}. Её волна "
                    "стала положительной, {4}, и она начинает слой {5}; достигнуто на {6} больше "
                    "— это сами стены.",
                    "The wave queue is empty: layer {1} is used up. The wall it touched, {2}, "
                    "becomes a passage for one more grenade. Grenades spent: {3}. Its wave "
                    "turns positive, {4}, and it starts layer {5}; {6} reached: the wall itself."},
                   {Used, CellName(S.Walls.front().Cell), SpentOf(S, L),
                    WaveName(S.Walls.front().Wave), Next, More});
    }
    return Say(L,
               {"Очередь волны пуста, слой {1} исчерпан. Каждая из задетых в нём стен ({2}) — "
                "проход ценой ещё одной гранаты: путь слоя {3} идёт лишь через одну из них. "
                "Гранат потрачено: {4}. Волна каждой стены стала положительной, и стены по "
                "порядку начинают слой {3}; достигнуто на {5} больше — это сами стены.",
                "The wave queue is empty: layer {1} is used up. Each wall it touched ({2}) is a "
                "passage for one more grenade: a way of layer {3} goes through only one of them. "
                "Grenades spent: {4}. Each wall's wave turns positive, and the walls, in "
                "order, start layer {3}; {5} reached: the walls themselves."},
               {Used, Count(L, N, WallCount), Next, SpentOf(S, L), More});
}

std::string TakeSentence(const TExplanation& S, TLanguage L) {
    std::string Out = Say(
        L, {"Берём {1} из очереди волны: волна {2}.", "Take {1} from the wave queue: wave {2}."},
        {CellName(S.Cell), WaveName(S.Wave)});
    bool Any = false;
    for (const TLookFact& Look : S.Looks) {
        if (Look.Event == TEvent::Free || Look.Event == TEvent::Wall) {
            Out += " " + LookSentence(Look, L);
            Any = true;
        }
    }
    if (!S.Looks.empty() && !Any) {
        Out += " " + Say(L, {"Новых соседок нет: все отмечены или за краем.",
                             "No new neighbours: all are marked or beyond the edge."});
    }
    return Out;
}

std::string WaySentence(const TExplanation& S, TLanguage L) {
    // Where the way goes next closes the first sentence: ": слева (3, 2), волна 4."
    std::string Next = ".";
    if (S.Next.Row >= 0) {
        const std::string Cell = CellName(S.Next);
        const std::string Wave = WaveName(S.NextWave);
        Next = S.NextDirection != 0
                   ? Say(L, {": {1} {2}, волна {3}.", ": {2} {1}, wave {3}."},
                         {Side(L, S.NextDirection, true), Cell, Wave})
                   : Say(L, {": {1}, волна {2}.", ": {1}, wave {2}."}, {Cell, Wave});
    }
    if (S.Event != TEvent::WayBlown) {
        return Say(L,
                   {"{1} на пути, волна {2}, зелёная. Дальше первая соседка (слева, справа, "
                    "сверху, снизу) с волной {3} в том же слое{4}",
                    "{1} is on the way, wave {2}, green. Next: the first neighbour (left, right, "
                    "up, down) with wave {3} in the same layer{4}"},
                   {CellName(S.Cell), WaveName(S.Wave), WaveName(S.Wave - 1), Next});
    }
    std::string Out = Say(L,
                          {"{1} — взорванная стена слоя {2}, красная. Дальше первая соседка "
                           "(слева, справа, сверху, снизу) из предыдущего слоя, какой бы ни была "
                           "её волна{3}",
                           "{1} is a blown wall of layer {2}, red. Next: the first neighbour "
                           "(left, right, up, down) from the layer before, whatever its wave{3}"},
                          {CellName(S.Cell), LayerName(S.Layer), Next});
    if (S.Next.Row >= 0 && S.NextWave >= S.Wave) {
        Out += " " + Say(L, {"Волна не убывает, и это верно: у стены сравнивают только слой — из "
                             "любой клетки предыдущего слоя до неё одна граната.",
                             "The wave does not go down, and that is right: for a blown wall "
                             "only the layer counts — from any cell of the layer before it is "
                             "one grenade away."});
    }
    return Out;
}

} // namespace

const std::vector<std::string>& Lines(TLanguage Language) {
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

TExplanation Explain(const TWaveReplay& Replay) {
    const TWaveTrace& Trace = Replay.Trace();
    const auto& Events = Trace.Events();
    const std::size_t Begin = Replay.StepBegin();
    TExplanation Out;
    Out.Limit = Trace.Limit();
    Out.Spent = std::max(0, Replay.Layer());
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
        Out.Cell = Replay.Current();
        Out.Wave = Replay.Cell(Out.Cell).Wave;
        Out.Layer = Replay.Cell(Out.Cell).Spent;
        AddLine(Out, LineNeighbours);
        break;
    case TKind::Finish:
        Out.Event = TEvent::Finish;
        Out.Main = LineFinish;
        Out.Cell = Trace.Finish();
        Out.Wave = Replay.Cell(Trace.Finish()).Wave;
        Out.Layer = Replay.Cell(Trace.Finish()).Spent;
        AddLine(Out, LineWayFrom);
        break;
    case TKind::Hopeless:
        Out.Layer = First.Value;
        Out.Event = First.Value >= Trace.Limit() ? TEvent::Hopeless : TEvent::NothingLeft;
        Out.Main = LineHopeless;
        AddLine(Out, LineEmpty);
        break;
    case TKind::Layer:
        Out.Event = TEvent::LayerEnd;
        Out.Main = LineBlow;
        Out.Layer = First.Value - 1;
        for (const TCellPos Seed : Replay.LayerSeeds()) {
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

TLine CurrentLine(const TWaveReplay& Replay) {
    return Explain(Replay).Main;
}

std::string Sentence(const TExplanation& S, TLanguage L) {
    switch (S.Event) {
    case TEvent::Start:
        return Say(L,
                   {"Старт {1}: волна 1, в очередь волны. Слой 1, гранат потрачено: {2}.",
                    "Start {1}: wave 1, into the wave queue. Layer 1, grenades spent: {2}."},
                   {CellName(S.Cell), SpentOf(S, L)});
    case TEvent::Take:
        return TakeSentence(S, L);
    case TEvent::Outside:
    case TEvent::Marked:
    case TEvent::QueuedWall:
    case TEvent::Free:
    case TEvent::Wall:
        return S.Looks.empty() ? std::string() : LookSentence(S.Looks.front(), L);
    case TEvent::Finish:
        return Say(L,
                   {"Финиш {1} отмечен: волна {2}. Поиск окончен, восстанавливаем путь от финиша "
                    "к старту.",
                    "Finish {1} marked: wave {2}. The search is over; now the way back from the "
                    "finish to the start."},
                   {CellName(S.Cell), WaveName(S.Wave)});
    case TEvent::LayerEnd:
        return LayerEndSentence(S, L);
    case TEvent::Hopeless:
        return Say(L,
                   {"Очередь волны пуста, слой {1} исчерпан. Гранат потрачено: {2} из {3}, больше "
                    "нельзя — {4}.",
                    "The wave queue is empty: layer {1} is used up. Grenades spent: {2} of {3}, "
                    "no more allowed — {4}."},
                   {LayerName(S.Layer), Num(S.Spent), Num(S.Limit), NoWayQuoted(L)});
    case TEvent::NothingLeft:
        return Say(L,
                   {"Очередь волны пуста, слой {1} исчерпан, а очередь стен пуста: взрывать "
                    "нечего — {2}.",
                    "The wave queue is empty: layer {1} is used up, and the wall queue is empty "
                    "too: no wall to blow — {2}."},
                   {LayerName(S.Layer), NoWayQuoted(L)});
    case TEvent::WayFree:
    case TEvent::WayBlown:
        return WaySentence(S, L);
    case TEvent::WayStart:
        return Say(L,
                   {"Старт {1} — путь закрашен. Гранат потрачено: {2}.",
                    "Start {1}: the way is painted. Grenades spent: {2}."},
                   {CellName(S.Cell), Num(S.Spent)});
    }
    return {};
}

std::string Sentence(const TExplanation& Step) {
    return Sentence(Step, TLanguage::Russian);
}

std::string Sentence(const TWaveReplay& Replay, TLanguage Language) {
    return Sentence(Explain(Replay), Language);
}

std::string Sentence(const TWaveReplay& Replay) {
    return Sentence(Explain(Replay), TLanguage::Russian);
}

std::string CellName(TCellPos Maze) {
    return "(" + Num(Maze.Row + 1) + ", " + Num(Maze.Col + 1) + ")";
}

std::string WaveName(std::int32_t Wave) {
    return Wave < 0 ? "−" + Num(-Wave) : Num(Wave);
}

} // namespace WaveExplain
