// The three compared searches told in words: each one's pseudocode, what a replay's step did as a
// value, and a sentence in Russian or English made from that value.
#pragma once

#include "FrontierTrace.h"
#include "WaveExplainFacts.h"
#include "Words.h"

#include <cstdint>
#include <string>
#include <vector>

namespace FrontierExplain {

// Which queue a search holds, where its lines and sentences name it.
inline bool IsDeque(TSearchKind S) {
    return S == TSearchKind::ZeroOneBfs;
}
inline bool IsHeap(TSearchKind S) {
    return S == TSearchKind::WallDijkstra;
}

// What a pseudocode line does; each search numbers the ones it has (LineNumber).
enum class TRole : std::uint8_t {
    Start,      // the start into the queue with cost 0
    Loop,       // while the queue is not empty (the plain search: and the finish is unmarked)
    Take,       // take the front entry (the heap: the cheapest)
    Finish,     // the finish taken (the plain search: marked): stop
    Neighbours, // its neighbours left, right, up, down
    Pass,       // beyond the edge, no cheaper, over the limit (the plain search: a wall, marked)
    Front,      // the 0-1 search: a free cell, the same cost, to the deque's front
    Back,       // the 0-1 search: a wall, cost + 1, to the deque's back; the plain search: the
                // distance + 1, to the queue's back
    Heap,       // Dijkstra: cost + (1 for a wall), into the heap
    NoWay,      // the queue empty, the finish never reached: no way
    Way,        // paint the way from the finish back along where each cell was reached from
    WayEnd      // the start painted: the grenades reported
};

// The roles of Search's pseudocode in the order of its lines: line 1 is Roles(Search)[0].
const std::vector<TRole>& Roles(TSearchKind Search);
// The line (from 1) of Role in Search's pseudocode; 0 when it has none.
int LineNumber(TSearchKind Search, TRole Role);
// The text of each line in Language; Lines(...)[0] is line 1.
std::vector<std::string> Lines(TSearchKind Search, TLanguage Language);

// What a step did.
enum class TEvent : std::uint8_t {
    Start, // step 0: the start alone in the queue
    Take,  // an entry leaves and its cell is taken (by cell: with its looks)
    Look,  // one look at a neighbour (a step of its own by look)
    // An entry leaves whose cell was taken before. No line of its own: every way into a cell
    // costs what the cell is (a wall 1, a free cell 0), so the first cost a cell gets is final
    // and no entry is ever overtaken; the step is told should a search ever make one.
    Skip,
    Finish,   // the finish taken (the plain search: marked): the search stops
    NoWay,    // the queue is empty: no way
    WayFree,  // a free cell of the way painted
    WayBlown, // a blown wall of the way painted
    WayStart  // the start painted: the way is whole
};

// One look at a neighbour, as the search reported it; Cell may lie one beyond the maze.
struct TLookFact {
    TProbe Probe = TProbe::Outside;
    TPlace Place = TPlace::None;
    std::int32_t Direction = 0; // 1 to 4: left, right, up, down
    TCellPos Cell;
    std::int32_t Cost = -1;  // through the taken cell
    std::int32_t Known = -1; // before the look
    bool Wall = false;       // Cost is one more than the taken cell's: a wall

    friend bool operator==(const TLookFact&, const TLookFact&) = default;
};

// A step's explanation as values; cells in maze coordinates.
struct TExplanation {
    TSearchKind Search = TSearchKind::ZeroOneBfs;
    TEvent Event = TEvent::Start;
    int Main = 1;          // the line the step executes above all
    std::vector<int> Also; // the other lines it executed, ascending
    TCellPos Cell;         // the cell taken, the entry's, the finish, the way's; (-1, -1) else
    std::int32_t Cost = 0; // Cell's cost
    std::int32_t Limit = 0;
    std::vector<TLookFact> Looks; // Take by cell: its looks; Look: its one
    TCellPos Next;                // a way step: the cell the way goes on to
    std::int32_t Grenades = 0;    // WayStart: the walls blown on the way
    // The pseudocode's variables as the step leaves them: C, B when the step has them, and the
    // grenade limit of the two searches that keep one.
    std::vector<TStepVariable> Variables;
};

// What the replay's current step executed and found.
TExplanation Explain(const TFrontierReplay& Replay);

// The lines the step executed (from 1), in the order it executed them, each as often as it ran.
std::vector<int> ExecutedLines(const TExplanation& Step);
// Whether the step reached is where a run forward to Stop ends.
bool Holds(const TStopPoint& Stop, const TExplanation& Step);

// The step in one or a few sentences; rows and columns count from 1.
std::string Sentence(const TExplanation& Step, TLanguage Language);
std::string Sentence(const TFrontierReplay& Replay, TLanguage Language);

} // namespace FrontierExplain
