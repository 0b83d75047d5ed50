// The layered wave told in words: its pseudocode, what a replay's step executed as a value, and
// a sentence in Russian or English made from that value, all read from the replay.
#pragma once

#include "WaveExplainFacts.h"
#include "WaveTrace.h"
#include "Words.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace WaveExplain {

// The limit of a run that has none (the command line's, when neither the user nor the file sets
// one): the sentences then say the grenades spent without "of" a limit.
inline constexpr std::int32_t NoLimit = std::numeric_limits<std::int32_t>::max();

// The lines of the pseudocode, numbered from 1 as they are shown.
enum TLine : int {
    LineStart = 1,  // the start in the wave queue with wave 1
    LineLoop,       // while the finish is not marked
    LineTake,       // take the front cell of the wave queue
    LineNeighbours, // its neighbours left, right, up, down
    LineSkip,       // marked (a touched wall too) or beyond the edge: passed over
    LineFree,       // free: wave + 1, into the wave queue
    LineWall,       // a wall: minus (wave + 1), into the wall queue
    LineFinish,     // the finish is marked: out of the loop
    LineEmpty,      // the wave queue is empty: the layer is used up
    LineHopeless,   // the limit reached
    LineBlow,       // one more grenade: each wall's wave made positive, the walls start the layer
    LineWayFrom,    // the way back from the finish
    LineWayPaint,   // paint each cell of the way
    LineWayBlown,   // from a blown wall, the first neighbour of the layer before
    LineWayFree,    // from a free cell, the first neighbour with a wave one less, same layer
    LineWayStart,   // the start painted, the grenades reported
    LineCount = LineWayStart
};

// What a step did, or what one look at a neighbour found.
enum class TEvent : std::uint8_t {
    Start,       // step 0: the start alone in the wave queue
    Take,        // a cell leaves the wave queue (by cell: with its four looks)
    Outside,     // a look beyond the maze's edge
    Marked,      // a look at a cell already marked, passed over
    QueuedWall,  // a look at a wall touched before and waiting in the wall queue, passed over
    Free,        // a look that gives a free cell its wave
    Wall,        // a look that touches a wall
    Finish,      // the finish marked: the search ends
    LayerEnd,    // the layer used up: the touched walls start the next one
    Hopeless,    // the layer used up and no grenade left
    NothingLeft, // the layer used up and no wall touched: nothing to blow
    WayFree,     // a free cell of the way painted green
    WayBlown,    // a blown wall of the way painted red
    WayStart     // the start painted: the way is whole
};

// One look at a neighbour: Cell may lie one beyond the maze; Wave is the mark it got (Free:
// positive, Wall: negative) or the one it holds (Marked, QueuedWall).
struct TLookFact {
    TEvent Event = TEvent::Outside;
    std::int32_t Direction = 0; // 1 to 4: left, right, up, down
    TCellPos Cell;
    std::int32_t Wave = 0;

    friend bool operator==(const TLookFact&, const TLookFact&) = default;
};

// A step's explanation as values, for a catalogue to put in words. Cells in maze coordinates.
struct TExplanation {
    TEvent Event = TEvent::Start;
    TLine Main = LineStart;
    std::vector<TLine> Also; // the other lines the step executed, ascending
    TCellPos Cell;           // the cell taken, the finish, the cell of the way; else (-1, -1)
    std::int32_t Wave = 0;   // Cell's wave
    std::int32_t Layer = 0;  // Cell's layer counted from 0 (a layer's end: the one used up)
    std::int32_t Spent = 0;  // grenades spent after the step
    std::int32_t Limit = 0;
    std::vector<TLookFact> Looks;  // Take by cell: its four looks; a look step: its one look
    std::vector<TQueueItem> Walls; // LayerEnd: the walls blown, in order, with their new waves
    TCellPos Next;                 // a way step: the cell the way goes to next
    std::int32_t NextDirection = 0;
    std::int32_t NextWave = 0;
    std::int32_t NextLayer = 0;
    // The pseudocode's variables as the step leaves them: C, B or P when the step has one, then
    // the layer, the grenades spent and the limit (none when the run has none).
    std::vector<TStepVariable> Variables;
};

// UTF-8 text of each line in Language; Lines(Language)[0] is line 1. Lines() is Russian.
const std::vector<std::string>& Lines(TLanguage Language);
const std::vector<std::string>& Lines();

// What the replay's current step executed and found.
TExplanation Explain(const TWaveReplay& Replay);

// The line the replay's current step executes above all (Explain(Replay).Main).
TLine CurrentLine(const TWaveReplay& Replay);

// The lines the step executed, in the order it executed them: Main and every line of Also, each
// as often as it ran (a cell taken by cell: the neighbours' line and a look's line four times).
std::vector<TLine> ExecutedLines(const TExplanation& Step);

// Whether the step reached is where a run forward to Stop ends.
bool Holds(const TStopPoint& Stop, const TExplanation& Step);
// Goes forward at least one step, until Holds(Stop) or the last step; returns the cells whose
// look changed, sorted by row, then column.
std::vector<TCellPos> RunUntil(TWaveReplay& Replay, const TStopPoint& Stop);

// What the step did, in one or a few sentences in Language (Russian when not given); rows and
// columns count from 1.
std::string Sentence(const TExplanation& Step, TLanguage Language);
std::string Sentence(const TExplanation& Step);
std::string Sentence(const TWaveReplay& Replay, TLanguage Language);
std::string Sentence(const TWaveReplay& Replay);

// "(4, 3)": row, then column, counted from 1; the same in both languages.
std::string CellName(TCellPos Maze);

// Direction 1 to 4 (left, right, up, down) as a look's sentence opens with it ("Слева"), or,
// Inside, as it stands within one ("слева"); empty for any other.
std::string SideName(TLanguage Language, std::int32_t Direction, bool Inside = false);

// A wave number as the panel shows it: a touched wall's negative one with a true minus sign.
std::string WaveName(std::int32_t Wave);

} // namespace WaveExplain
