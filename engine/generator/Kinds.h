// The four kinds of maze, one file each. Inside the generator room only.
#pragma once

#include "Generate.h"
#include "Lattice.h"
#include "SeededRandom.h"

namespace Gen {

// Each wall drawn with the chance Share, alone: the maze may have cycles and closed rooms.
[[nodiscard]] TMatr MakeRandomWalls(std::int32_t N, double Share, TSeededRandom& Random);

// The lattice kinds carve a tree into Map, all walls, on the lattice Lat.
void CarvePerfect(TMatr& Map, const TLattice& Lat, TSeededRandom& Random);
void CarvePrim(TMatr& Map, const TLattice& Lat, TSeededRandom& Random);
void CarveDivision(TMatr& Map, const TLattice& Lat, TSeededRandom& Random);

[[nodiscard]] inline bool IsLattice(TGenKind Kind) {
    return Kind != TGenKind::RandomWalls;
}

// The kind Options name, Options.Size a side; Lat is where a lattice kind lays its lattice.
[[nodiscard]] TMatr MakeKind(const TGenerateOptions& Options, TSeededRandom& Random,
                             const TLattice& Lat);

} // namespace Gen
