// The lattice the perfect, Prim and division kinds carve: every other row and column of the maze.
// Inside the generator room only.
#pragma once

#include "GenGrid.h"
#include "SeededRandom.h"

namespace Gen {

// Perfect, Prim and division carve a spanning tree of the lattice cells, every other row and
// column; the cell between two joined lattice cells is freed too. Every cell between four
// lattice cells (a pillar) stays a wall, so the free cells form a tree.

// Lattice cell (I, J) is maze cell (OffR + 2I, OffC + 2J), 0 <= I < CellsR, 0 <= J < CellsC.
// Usually the lattice starts at the top-left corner; for a grenade target an odd side may leave
// a row (or column) of dead ends on both sides of it instead, so that variants differ more.
struct TLattice {
    std::int32_t OffR = 0;
    std::int32_t OffC = 0;
    std::int32_t CellsR = 0;
    std::int32_t CellsC = 0;
    [[nodiscard]] TCellPos Grid(std::int32_t I, std::int32_t J) const {
        return {OffR + 2 * I, OffC + 2 * J};
    }
    [[nodiscard]] bool Has(TCellPos L) const {
        return L.Row >= 0 && L.Row < CellsR && L.Col >= 0 && L.Col < CellsC;
    }
    [[nodiscard]] std::size_t Index(TCellPos L) const { return At(L.Row) * At(CellsC) + At(L.Col); }
    [[nodiscard]] std::size_t Count() const { return At(CellsR) * At(CellsC); }
    // A maze cell at a lattice cell's place.
    [[nodiscard]] bool IsCell(TCellPos P) const {
        const std::int32_t R = P.Row - OffR;
        const std::int32_t C = P.Col - OffC;
        return R >= 0 && C >= 0 && R % 2 == 0 && C % 2 == 0 && R / 2 < CellsR && C / 2 < CellsC;
    }
    // A maze cell between four lattice places, the lattice's edges and beyond counted too.
    [[nodiscard]] bool IsPillar(TCellPos P) const {
        return (P.Row - OffR) % 2 != 0 && (P.Col - OffC) % 2 != 0;
    }
};

// The lattice of an N x N maze: a whole odd side, or an even one less its last row and column;
// Shift (odd N only) leaves a row or a column of dead ends on both sides of it.
[[nodiscard]] TLattice LatticeOf(std::int32_t N, bool ShiftRows = false, bool ShiftCols = false);

// Frees lattice cell From and the cell between it and its lattice neighbour in Direction.
void Join(TMatr& Map, const TLattice& Lat, TCellPos From, std::int32_t Direction);

// The cells a lattice leaves outside it (an even side's last row and column, a shifted
// lattice's edges) filled with dead ends at random, the corners joined.
void FillLatticeEdges(TMatr& Map, std::int32_t N, const TLattice& Lat, TSeededRandom& Random);

} // namespace Gen
