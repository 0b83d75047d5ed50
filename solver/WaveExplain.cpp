// The words of the wave: each step's line and sentence come from the events the step applied and
// the replay's state after them, so they say what the search did and nothing beside it.
#include "WaveExplain.h"

#include <array>

namespace WaveExplain {

namespace {

using TKind = TWaveTrace::TKind;

// Direction 1 to 4 (left, right, up, down) as the sentence opens with it, and inside it.
constexpr std::array<const char*, 4> SideWord{"Слева", "Справа", "Сверху", "Снизу"};
constexpr std::array<const char*, 4> SideWordInside{"слева", "справа", "сверху", "снизу"};

std::string Num(std::int32_t V) {
    return std::to_string(V);
}

// The layer as a person counts it: layer 0 of the search is the first.
std::string LayerName(std::int32_t Grenades) {
    return Num(Grenades + 1);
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

const char* Side(std::int32_t Direction, bool Inside) {
    if (Direction < 1 || Direction > 4) {
        return "";
    }
    return (Inside ? SideWordInside : SideWord)[At(Direction - 1)];
}

// The look at Events[I] and, when it marked the cell, the mark that follows it.
std::string LookSentence(const std::vector<TWaveTrace::TEvent>& Events, std::size_t I) {
    const TWaveTrace::TEvent& Look = Events[I];
    const std::string Where = std::string(Side(Look.Value, false)) + " ";
    switch (Look.Look) {
    case TLook::Wave: {
        const bool Marked = I + 1 < Events.size() && Events[I + 1].Kind == TKind::Marked;
        const std::int32_t Wave = Marked ? Events[I + 1].Wave : 0;
        return Where + CellName(Look.Cell) + " свободна — волна " + Num(Wave) +
               ", в очередь волны.";
    }
    case TLook::Wall:
        return Where + CellName(Look.Cell) + " — стена: в очередь стен.";
    case TLook::Marked:
        return Where + CellName(Look.Cell) + " уже отмечена — пропускаем.";
    case TLook::Outside:
        break;
    }
    return Where + "— край лабиринта, пропускаем.";
}

std::string LayerEnd(std::int32_t Grenades) {
    return "Очередь волны пуста, слой " + LayerName(Grenades) + " исчерпан";
}

std::string TakeSentence(const TWaveReplay& Replay, const TWaveTrace::TEvent& Taken) {
    std::string Out = "Берём " + CellName(Taken.Cell) + " из очереди волны: волна " +
                      Num(Replay.Cell(Taken.Cell).Wave) + ".";
    if (Replay.StepKind() == TStepKind::ByLook) {
        return Out;
    }
    const auto& Events = Replay.Trace().Events();
    bool Any = false;
    for (std::size_t I = Replay.StepBegin(); I < Replay.StepEnd(); ++I) {
        if (Events[I].Kind == TKind::Look &&
            (Events[I].Look == TLook::Wave || Events[I].Look == TLook::Wall)) {
            Out += " " + LookSentence(Events, I);
            Any = true;
        }
    }
    if (!Any) {
        Out += " Новых соседок нет: все отмечены или за краем.";
    }
    return Out;
}

std::string WaySentence(const TWaveReplay& Replay, const TWaveTrace::TEvent& Way) {
    const auto& Events = Replay.Trace().Events();
    const TReplayCell& Here = Replay.Cell(Way.Cell);
    if (Way.Cell == Replay.Trace().Start()) {
        return "Старт " + CellName(Way.Cell) +
               " — путь закрашен. Гранат потрачено: " + Num(Replay.Layer()) + ".";
    }
    std::string Out;
    if (Way.Wall) {
        Out = CellName(Way.Cell) + " — взорванная стена слоя " + LayerName(Here.Spent) +
              ", красная. Дальше соседка из прошлого слоя";
    } else {
        Out = CellName(Way.Cell) + " на пути, волна " + Num(Here.Wave) +
              ", зелёная. Дальше соседка с волной " + Num(Here.Wave - 1) + " в том же слое";
    }
    for (std::size_t I = Replay.StepEnd(); I < Events.size(); ++I) {
        if (Events[I].Kind == TKind::Way) {
            const std::int32_t D = DirectionTo(Way.Cell, Events[I].Cell);
            Out += ": ";
            if (D != 0) {
                Out += std::string(Side(D, true)) + " ";
            }
            return Out + CellName(Events[I].Cell) + ".";
        }
    }
    return Out + ".";
}

} // namespace

const std::vector<std::string>& Lines() {
    static const std::vector<std::string> Text{
        "Старт: волна 1, гранат 0; старт — в очередь волны.",
        "Пока финиш не отмечен:",
        "  C := первая клетка очереди волны, она уходит из очереди;",
        "  для соседок B клетки C: слева, справа, сверху, снизу:",
        "    B за краем или уже отмечена — пропустить;",
        "    B свободна: волна B := волна C + 1, слой тот же; B — в очередь волны;",
        "    B — стена: волна B := −(волна C + 1), слой следующий; B — в очередь стен;",
        "  финиш отмечен — выйти из цикла;",
        "  очередь волны пуста — слой исчерпан:",
        "    гранат = предел или очередь стен пуста — «Безысходность», конец;",
        "    иначе гранат := гранат + 1; стены из очереди стен — в очередь волны.",
        "Путь назад: P := финиш.",
        "Пока P ≠ старт: закрасить P (стену — красным, свободную — зелёным);",
        "  P — взорванная стена: P := соседка из прошлого слоя;",
        "  иначе P := соседка с волной на 1 меньше в том же слое.",
        "Закрасить старт, вывести число гранат.",
    };
    return Text;
}

TLine CurrentLine(const TWaveReplay& Replay) {
    const auto& Events = Replay.Trace().Events();
    const std::size_t Begin = Replay.StepBegin();
    if (Replay.Step() == 0 || Begin >= Events.size()) {
        return LineStart;
    }
    const TWaveTrace::TEvent& First = Events[Begin];
    switch (First.Kind) {
    case TKind::Taken:
        return LineTake;
    case TKind::Look:
        return First.Look == TLook::Wave   ? LineFree
               : First.Look == TLook::Wall ? LineWall
                                           : LineSkip;
    case TKind::Finish:
        return LineFinish;
    case TKind::Hopeless:
        return LineHopeless;
    case TKind::Layer:
        return LineBlow;
    case TKind::Way:
        if (First.Cell == Replay.Trace().Start()) {
            return LineWayStart;
        }
        return First.Wall ? LineWayBlown : LineWayFree;
    case TKind::Marked:
        break;
    }
    return LineStart;
}

std::string Sentence(const TWaveReplay& Replay) {
    const auto& Events = Replay.Trace().Events();
    const std::size_t Begin = Replay.StepBegin();
    const TWaveTrace& Trace = Replay.Trace();
    if (Replay.Step() == 0 || Begin >= Events.size()) {
        return "Старт " + CellName(Trace.Start()) +
               ": волна 1, в очередь волны. Слой 1, гранат потрачено: 0 из " + Num(Trace.Limit()) +
               ".";
    }
    const TWaveTrace::TEvent& First = Events[Begin];
    switch (First.Kind) {
    case TKind::Taken:
        return TakeSentence(Replay, First);
    case TKind::Look:
        return LookSentence(Events, Begin);
    case TKind::Finish:
        return "Финиш " + CellName(Trace.Finish()) + " отмечен: волна " +
               Num(Replay.Cell(Trace.Finish()).Wave) +
               ". Поиск окончен, путь идёт назад от финиша.";
    case TKind::Hopeless:
        if (Replay.WallQueue().empty()) {
            return LayerEnd(First.Value) +
                   ", а очередь стен пуста: взрывать нечего — «Безысходность».";
        }
        return LayerEnd(First.Value) + ". Гранат потрачено: " + Num(First.Value) + " из " +
               Num(Trace.Limit()) + ", больше нельзя — «Безысходность».";
    case TKind::Layer:
        return LayerEnd(First.Value - 1) + ". Гранат потрачено: " + Num(First.Value) + " из " +
               Num(Trace.Limit()) + ": стены из очереди стен начинают слой " +
               LayerName(First.Value) + ".";
    case TKind::Way:
        return WaySentence(Replay, First);
    case TKind::Marked:
        break;
    }
    return {};
}

std::string CellName(TCellPos Maze) {
    return "(" + Num(Maze.Row + 1) + ", " + Num(Maze.Col + 1) + ")";
}

} // namespace WaveExplain
