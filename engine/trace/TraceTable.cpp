// The rows of a replayed run: its step, the lines it executes, its cell, both queues, its sentence.
#include "TraceTable.h"

#include "Paint.h"
#include "ULabirint.h"

#include <deque>

namespace {

// "3,4 5,1": each cell row,column from 1, front first.
std::string QueueText(const std::deque<TQueueItem>& Queue) {
    std::string Out;
    for (const TQueueItem& Item : Queue) {
        // The space goes in before every item but the first, so an empty queue gives an empty
        // field and two cells give "3,4 5,1" with nothing trailing.
        if (!Out.empty()) {
            Out += ' ';
        }
        Out += std::to_string(Item.Cell.Row + 1) + "," + std::to_string(Item.Cell.Col + 1);
    }
    return Out;
}

// "3+2,4,5,6": the step's main line, then the other lines it executed, so that every line the
// search runs shows in the table.
std::string LinesText(const WaveExplain::TExplanation& Step) {
    std::string Out = std::to_string(Step.Main);
    for (std::size_t I = 0; I < Step.Also.size(); ++I) {
        Out += (I == 0 ? "+" : ",") + std::to_string(Step.Also[I]);
    }
    return Out;
}

// Replay must already stand on the step wanted. The fields are filled by position, so their order
// has to follow TraceColumns.
TTraceRow Row(const TWaveReplay& Replay, TLanguage Language) {
    const WaveExplain::TExplanation Step = WaveExplain::Explain(Replay);
    // A layer's end and a hopeless end set no cell in Explain; for them row, col and wave stay
    // empty instead of showing a false position.
    const bool HasCell = Step.Cell.Row >= 0;
    const auto Field = [](std::int32_t Value) { return std::to_string(Value); };
    return {Field(Replay.Step()), LinesText(Step),
            HasCell ? Field(Step.Cell.Row + 1) : std::string(),
            HasCell ? Field(Step.Cell.Col + 1) : std::string(),
            HasCell ? Field(Step.Wave) : std::string(),
            // A layer's end names the one used up.
            Field(Step.Layer + 1), Field(Step.Spent), QueueText(Replay.WaveQueue()),
            QueueText(Replay.WallQueue()), WaveExplain::Sentence(Step, Language)};
}

} // namespace

const std::array<const char*, TraceColumnCount>& TraceColumns() {
    static const std::array<const char*, TraceColumnCount> Names{
        "step",  "line",     "row",        "col",        "wave",
        "layer", "grenades", "wave_queue", "wall_queue", "text"};
    return Names;
}

TTraceTable TraceTable(TWaveReplay& Replay, TLanguage Language) {
    TTraceTable Table;
    Table.Rows.reserve(static_cast<std::size_t>(Replay.Steps()) + 1);
    // Step 0 is the state before the first move and has its own row, so 5 steps give 6 rows; hence
    // the + 1 in the reserve above.
    for (std::int32_t K = 0; K <= Replay.Steps(); ++K) {
        Replay.GoTo(K);
        Table.Rows.push_back(Row(Replay, Language));
    }
    Table.Found = Replay.Found();
    return Table;
}

TTraceTable TraceTable(const TMatr& Cells, std::int32_t N, TCellPos Start, TCellPos Finish,
                       std::int32_t Limit, TLanguage Language, TStepKind Kind) {
    TWaveTrace Trace;
    TNullSurface Screen;
    // Cells goes in as a const reference, which picks the copying FindExit and leaves the caller's
    // maze intact. Screen serves as both grid and message sink, and Trace is filled as the
    // observer before the replay is built on it.
    FindExit(Screen, Cells, Limit, N, Start, Finish, Screen, &Trace);
    TWaveReplay Replay(Trace, N, Kind);
    return TraceTable(Replay, Language);
}

std::string TraceTsv(const TTraceTable& Table) {
    std::string Out;
    // Generic because the header holds C strings and the rows hold std::string. Nothing is
    // escaped: the format relies on fields having no tab or line break.
    const auto Line = [&Out](const auto& Fields) {
        for (std::size_t I = 0; I < Fields.size(); ++I) {
            Out += Fields[I];
            Out += I + 1 < Fields.size() ? '\t' : '\n';
        }
    };
    Line(TraceColumns());
    for (const TTraceRow& Row : Table.Rows) {
        Line(Row);
    }
    return Out;
}
