// The wave's run as a table, a row a step of its replay: what --trace prints and what the window
// prints and saves, built once here so both faces show the same rows.
#pragma once

#include "CellPos.h"
#include "WaveExplain.h"
#include "WaveTrace.h"
#include "Words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t TraceColumnCount = 10;

// The columns' names, as the table's header: step, line, row, col, wave, layer, grenades,
// wave_queue, wall_queue, text.
const std::array<const char*, TraceColumnCount>& TraceColumns();

// One step's fields in the columns' order; row, col and wave are empty for a step with no cell.
// Cells are counted from 1, the layer as the sentence counts it (from 1), queues front first as
// "row,col row,col". No field holds a tab or a line break.
using TTraceRow = std::array<std::string, TraceColumnCount>;

struct TTraceTable {
    std::vector<TTraceRow> Rows; // step 0 to the last step, in order
    bool Found = false;          // the run reached the finish
};

// Every step of Replay from 0 to its last, the sentences in Language; leaves Replay on its last
// step.
TTraceTable TraceTable(TWaveReplay& Replay, TLanguage Language);

// One run of the search on Cells (N x N, 0 free, 1 wall; Start and Finish in maze coordinates)
// with Limit grenades (WaveExplain::NoLimit for none), replayed as Kind moves.
TTraceTable TraceTable(const TMatr& Cells, std::int32_t N, TCellPos Start, TCellPos Finish,
                       std::int32_t Limit, TLanguage Language, TStepKind Kind = TStepKind::ByCell);

// The header and every row, tab-separated, a line each ending in '\n'.
std::string TraceTsv(const TTraceTable& Table);
