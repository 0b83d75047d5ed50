// Separating barriers: the levels of a height over the maze, each a closed line of walls between
// the start and the finish. Inside the generator room only.
//
// A height that changes by at most one level between neighbours makes each of its levels a
// barrier: a way climbs from the start's height to the finish's one level at a time, so it
// crosses every level between them. The height is a slope (down the rows, across the columns or
// along the diagonal) plus a smooth random bump field, so the barriers wind and differ from seed
// to seed instead of lying along whole rows.
#pragma once

#include "Lattice.h"
#include "SeededRandom.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Gen {

// Per flat cell, the least and greatest height the cell touches. Random walls: a cell's own
// height, and level K is the cells of height K. Lattice mazes: heights of the lattice cells, a
// cell touching the lattice cells within one step of it (eight around), and level K is every
// cell that touches heights on both sides of K + 1/2: connectors and pillars only, so a lattice
// cell is never walled and the maze keeps its look. There Upper is 1, else 0.
struct THeights {
    std::int32_t Upper = 0;
    std::vector<std::int32_t> Lo;
    std::vector<std::int32_t> Hi;

    // Cell I lies below level K, on it, or above it.
    [[nodiscard]] bool Below(std::size_t I, std::int32_t K) const { return Hi[I] < K + Upper; }
    [[nodiscard]] bool Above(std::size_t I, std::int32_t K) const { return Lo[I] > K; }
};

// The levels that lie between a cell below and a cell above: [First, Last], maybe empty.
struct TLevels {
    std::int32_t First = 0;
    std::int32_t Last = -1;
    [[nodiscard]] std::int32_t Count() const { return std::max(0, Last - First + 1); }
};

// The levels between two cells, whichever of them lies lower.
[[nodiscard]] TLevels LevelsBetween(const THeights& H, std::size_t A, std::size_t B);

// Every level some cell is below and some other cell above.
[[nodiscard]] TLevels LevelsAcross(const THeights& H);

// Heights with at least Target levels between the ends (Ends gives them for heights); the
// strongest bumps that leave room, the slope drawn at random. Lat: the lattice of a lattice
// kind, nothing for random walls. Nothing, with the most levels any try had, when none leaves
// room.
[[nodiscard]] std::optional<std::pair<THeights, TLevels>>
HeightsFor(std::int32_t N, const TLattice* Lat, std::int32_t Target,
           const std::function<TLevels(const THeights&)>& Ends, TSeededRandom& Random,
           std::int32_t& Most);

// Count levels of Levels (at least Count of them) drawn at random, never two side by side
// when there is room for that; ascending.
[[nodiscard]] std::vector<std::int32_t> PickLevels(const TLevels& Levels, std::int32_t Count,
                                                   TSeededRandom& Random);

// Walls every cell on one of the levels Picked (ascending).
void WallLevels(TMatr& Map, std::int32_t N, const THeights& H,
                const std::vector<std::int32_t>& Picked);

} // namespace Gen
