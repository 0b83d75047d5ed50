// The lattice's place in the maze, and the dead ends on the cells it leaves outside it.
#include "Lattice.h"

namespace Gen {

TLattice LatticeOf(std::int32_t N, bool ShiftRows, bool ShiftCols) {
    const std::int32_t Side = N % 2 == 1 ? N : N - 1;
    const auto Cells = [&](bool Shift) { return ((Shift ? N - 2 : Side) + 1) / 2; };
    return {ShiftRows ? 1 : 0, ShiftCols ? 1 : 0, Cells(ShiftRows), Cells(ShiftCols)};
}

void Join(TMatr& Map, const TLattice& Lat, TCellPos From, std::int32_t Direction) {
    const TCellPos G = Lat.Grid(From.Row, From.Col);
    CellAt(Map, Step(G, Direction)) = Free;
    CellAt(Map, Step(G, Direction, 2)) = Free;
}

namespace {

// An even side leaves the last row and column outside the lattice: dead ends hang off it there
// at random, and the bottom-right corner joins through the cell above it alone.
void FillEvenEdge(TMatr& Map, std::int32_t N, TSeededRandom& Random) {
    for (std::int32_t I = 0; I < N - 1; I += 2) {
        Map[At(N - 1)][At(I)] = Random.Below(2) == 0 ? Free : Wall;
        Map[At(I)][At(N - 1)] = Random.Below(2) == 0 ? Free : Wall;
    }
    Map[At(N - 1)][At(N - 1)] = Free;
    Map[At(N - 2)][At(N - 1)] = Free;
    Map[At(N - 1)][At(N - 2)] = Wall;
}

// A shifted lattice leaves rows or columns on both sides of it: a cell there beside a lattice
// cell hangs off it as a dead end at random, and a corner beside none joins through its
// neighbour that is beside one.
void FillShiftedEdges(TMatr& Map, std::int32_t N, const TLattice& Lat, TSeededRandom& Random) {
    const TFlat Flat{N};
    const auto BesideCell = [&](TCellPos P) {
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            if (Flat.Inside(Step(P, D)) && Lat.IsCell(Step(P, D))) {
                return true;
            }
        }
        return false;
    };
    const auto Outside = [&](TCellPos P) {
        return P.Row < Lat.OffR || P.Row > Lat.OffR + 2 * Lat.CellsR - 2 || P.Col < Lat.OffC ||
               P.Col > Lat.OffC + 2 * Lat.CellsC - 2;
    };
    for (std::int32_t I = 0; I < N * N; ++I) {
        const TCellPos P = Flat.Pos(I);
        if (Outside(P) && BesideCell(P)) {
            CellAt(Map, P) = Random.Below(2) == 0 ? Free : Wall;
        }
    }
    for (const TCellPos Corner : {TCellPos{0, 0}, TCellPos{N - 1, N - 1}}) {
        if (BesideCell(Corner)) {
            continue;
        }
        CellAt(Map, Corner) = Free;
        const std::int32_t Toward = Corner.Row == 0 ? 1 : -1;
        const TCellPos Down{Corner.Row + Toward, Corner.Col};
        CellAt(Map, BesideCell(Down) ? Down : TCellPos{Corner.Row, Corner.Col + Toward}) = Free;
    }
}

} // namespace

void FillLatticeEdges(TMatr& Map, std::int32_t N, const TLattice& Lat, TSeededRandom& Random) {
    if (N % 2 == 0) {
        FillEvenEdge(Map, N, Random);
    } else if (Lat.OffR != 0 || Lat.OffC != 0) {
        FillShiftedEdges(Map, N, Lat, Random);
    }
}

} // namespace Gen
