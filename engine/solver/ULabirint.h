// The maze solver: bordered working matrices, the four neighbours and the layered wave search.
#pragma once

#include "CellPos.h"
#include "Paint.h"
#include "RowBlock.h"
#include "SearchObserver.h"
#include "Uqueue.h"

#include <array>
#include <cstdint>
#include <vector>

// Wave: 0 not reached; > 0 the wave number (1 at the start); < 0 a wall touched but not yet
// blown, carrying its future wave number negated; -1 on the border.
// Spent: grenades spent on the way to the cell, the cell itself included; -1 on the border and
// on every cell not reached.
struct TWaveCell {
    std::int32_t Wave = 0;
    std::int32_t Spent = -1;

    friend bool operator==(const TWaveCell&, const TWaveCell&) = default;
};

// The marks and the bordered maze copy keep their rows in one block each.
using TMatrMap = TRowBlock<TWaveCell>;
using TBlockMatr = TRowBlock<std::int32_t>;

struct TOffset {
    std::int32_t Row;
    std::int32_t Col;
};

// Direction number d (1 to 4: left, right, up, down) is Directions[d - 1]. This order decides
// every tie in the wave and in the way back.
inline constexpr std::array<TOffset, 4> Directions{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
inline constexpr std::int32_t FirstDirection = 1;
inline constexpr std::int32_t LastDirection = 4;

inline constexpr const char* MsgGrenadesSpent = "Гранат потрачено: ";
inline constexpr const char* MsgHopeless = "Безысходность";

// The one place where maze coordinates (0-based) and bordered ones (maze + 1) meet.
[[nodiscard]] constexpr TCellPos ToBordered(TCellPos Maze) {
    return {Maze.Row + 1, Maze.Col + 1};
}
[[nodiscard]] constexpr TCellPos ToMaze(TCellPos Bordered) {
    return {Bordered.Row - 1, Bordered.Col - 1};
}

// Map must be at least N x N, N >= 1. Gives (N+2) x (N+2) matrices: Lab is Map framed by -1,
// Marks is Wave 0 / Spent -1 inside and -1 / -1 on the border.
void MakeMatrices(const TMatr& Map, std::int32_t N, TBlockMatr& Lab, TMatrMap& Marks);
// The same from a maze no longer needed: its rows are released once the copy holds them (before
// the marks take theirs); Map is left empty.
void MakeMatrices(TMatr&& Map, std::int32_t N, TBlockMatr& Lab, TMatrMap& Marks);
// The same, with the maze copy's rows apart, as the maze itself keeps them.
void MakeMatrices(const TMatr& Map, std::int32_t N, TMatr& Lab, TMatrMap& Marks);

// 1 <= Direction <= 4. An interior cell's neighbour is always inside the bordered matrices.
[[nodiscard]] TCellPos NextCell(TCellPos Pos, std::int32_t Direction);

// One step of layer Grenades: pops a cell and marks its unmarked neighbours, free ones into
// Wave, walls into Walls. Does nothing when Wave is empty.
void WaveStep(TMatrMap& Marks, Tqueue& Wave, Tqueue& Walls, const TBlockMatr& Lab,
              std::int32_t Grenades, TSearchObserver* Observer = nullptr);

// Starts the next layer: one more grenade, and every wall touched becomes a seed, in the order
// in which it was touched.
void BlowWalls(Tqueue& Wave, Tqueue& Walls, TMatrMap& Marks, std::int32_t& Grenades,
               TSearchObserver* Observer = nullptr);

// Moves a reached cell that is not the start one cell back along the way. Returns false, and
// leaves the position as it was, when no neighbour fits (never on a finished run).
bool StepBack(std::int32_t& Row, std::int32_t& Col, const TMatrMap& Marks, const TBlockMatr& Lab);

// Start and Finish in bordered coordinates. Paints from the finish back to the start.
void ShowPath(const TMatrMap& Marks, const TBlockMatr& Lab, TCellPos Start, TCellPos Finish,
              TPaintGrid& Grid, TSearchObserver* Observer = nullptr);

// Map is N x N (0 free, 1 wall); Start and Finish are different free cells in maze coordinates.
// Finds the way needing the fewest grenades, paints it on Grid and reports through Messages
// "Гранат потрачено: <n>", or "Безысходность" when more than GrenadeLimit would be needed.
// Input breaking these rules (sizes, positions out of range) is ignored: nothing is shown.
// An Observer, when given, is told every step of the search as it happens.
void FindExit(TPaintGrid& Grid, const TMatr& Map, std::int32_t GrenadeLimit, std::int32_t N,
              TCellPos Start, TCellPos Finish, TMessageOut& Messages,
              TSearchObserver* Observer = nullptr);
// The same on a maze the caller no longer needs: it is released as soon as the search has its
// own copy, so a large maze is not held twice (Map is left empty once the search runs).
void FindExit(TPaintGrid& Grid, TMatr&& Map, std::int32_t GrenadeLimit, std::int32_t N,
              TCellPos Start, TCellPos Finish, TMessageOut& Messages,
              TSearchObserver* Observer = nullptr);
