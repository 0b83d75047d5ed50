// The layered wave beside three textbook searches on one maze: their figures and what they show.
#pragma once

#include "CellPos.h"
#include "Words.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TSearchKind : std::uint8_t { LayeredWave, ZeroOneBfs, WallDijkstra, PlainBfs };

// The search's name as the table shows it.
[[nodiscard]] std::string SearchName(TSearchKind Kind, TLanguage Language);

struct TCompareRow {
    TSearchKind Kind;
    bool Found;
    std::int32_t Grenades;  // 0 when no way is found
    std::int32_t Length;    // cells on the way, start and finish included; 0 when none
    std::int64_t Examined;  // cells taken from the queue to look at their neighbours
    std::int64_t PeakQueue; // the layered wave: its two queues together, at one moment
    double Milliseconds;    // one run; the mean of a few milliseconds of runs when a run is short
    // The layered wave's own queues, each at its fullest (as the panel «Алгоритм» shows them);
    // 0 for the searches with one queue.
    std::int64_t WaveQueuePeak = 0;
    std::int64_t WallQueuePeak = 0;
};

// Maze coordinates, Map 0 free, 1 wall, the rules FindExit states. Rows in this order: the layered
// wave (its figures watched through its observer, its time from a run nobody watches), the 0-1
// breadth-first search, Dijkstra with a wall costing 1, the plain breadth-first search that never
// blows a wall. All but the last keep within Limit grenades. No rows for input FindExit ignores.
[[nodiscard]] std::vector<TCompareRow> CompareSearches(const TMatr& Map, std::int32_t N,
                                                       TCellPos Start, TCellPos Finish,
                                                       std::int32_t Limit);

// What the rows of CompareSearches show. Disagree: the three searches that may blow walls (or the
// plain one) contradict each other, so one of them is wrong. NoWay: none finds a way within the
// limit. NeedsGrenades: only a way that blows Grenades walls exists. NoGrenadesNeeded: all four
// find a way without grenades, Fewest having examined the fewest cells (Examined).
struct TCompareVerdict {
    enum class TKind : std::uint8_t { None, Disagree, NoWay, NeedsGrenades, NoGrenadesNeeded };
    TKind Kind = TKind::None;
    std::int32_t Grenades = 0;
    TSearchKind Fewest = TSearchKind::LayeredWave;
    std::int64_t Examined = 0;

    friend bool operator==(const TCompareVerdict&, const TCompareVerdict&) = default;
};
// None for fewer than the four rows.
[[nodiscard]] TCompareVerdict CompareVerdict(const std::vector<TCompareRow>& Rows);

// The verdict in one sentence; a disagreement names each search's result from Rows. Empty for
// None.
[[nodiscard]] std::string CompareConclusion(const std::vector<TCompareRow>& Rows,
                                            TLanguage Language = TLanguage::Russian);
