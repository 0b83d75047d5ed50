// The layered wave told in words: its pseudocode, the line a replay's step executes, and a
// Russian sentence for that step, all read from the replay.
#pragma once

#include "WaveTrace.h"

#include <string>
#include <vector>

namespace WaveExplain {

// The lines of the pseudocode, numbered from 1 as they are shown.
enum TLine : int {
    LineStart = 1,  // the start in the wave queue with wave 1
    LineLoop,       // while the finish is not marked
    LineTake,       // take the front cell of the wave queue
    LineNeighbours, // its neighbours left, right, up, down
    LineSkip,       // marked or beyond the edge: passed over
    LineFree,       // free: wave + 1, into the wave queue
    LineWall,       // a wall: into the wall queue
    LineFinish,     // the finish is marked: out of the loop
    LineEmpty,      // the wave queue is empty: the layer is used up
    LineHopeless,   // the limit reached, or no wall touched
    LineBlow,       // one more grenade: the walls start the next layer
    LineWayFrom,    // the way back from the finish
    LineWayPaint,   // paint each cell of the way
    LineWayBlown,   // from a blown wall, a neighbour of the layer before
    LineWayFree,    // from a free cell, a neighbour with a wave one less, same layer
    LineWayStart,   // the start painted, the grenades reported
    LineCount = LineWayStart
};

// UTF-8 text of each line; Lines()[0] is line 1.
const std::vector<std::string>& Lines();

// The line the replay's current step executes.
TLine CurrentLine(const TWaveReplay& Replay);

// What the current step did, in one or a few Russian sentences; rows and columns count from 1.
std::string Sentence(const TWaveReplay& Replay);

// "(4, 3)": row, then column, counted from 1.
std::string CellName(TCellPos Maze);

} // namespace WaveExplain
