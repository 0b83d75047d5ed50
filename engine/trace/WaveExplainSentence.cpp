// The sentences of the wave's steps, Russian and English, made from a step's explanation in
// one place: what the step did, as its values say it.
#include "WaveExplain.h"

#include <array>
#include <optional>

namespace WaveExplain {

namespace {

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

// The look at Events[I], with the mark that follows it when it marked the cell.

std::string LookSentence(const TLookFact& Look, TLanguage L) {
    const std::string Where = SideName(L, Look.Direction);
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
                         {SideName(L, S.NextDirection, true), Cell, Wave})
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

// Direction 1 to 4 (left, right, up, down) as a look's sentence opens with it, and as the way
// back says where its next cell lies.
constexpr std::array<TWords, 4> SideWord{
    {{"Слева", "Left"}, {"Справа", "Right"}, {"Сверху", "Up"}, {"Снизу", "Down"}}};
constexpr std::array<TWords, 4> SideWordInside{{{"слева", "to the left"},
                                                {"справа", "to the right"},
                                                {"сверху", "above"},
                                                {"снизу", "below"}}};

std::string SideName(TLanguage L, std::int32_t Direction, bool Inside) {
    if (Direction < 1 || Direction > 4) {
        return {};
    }
    return Say(L, (Inside ? SideWordInside : SideWord)[At(Direction - 1)]);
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

} // namespace WaveExplain
