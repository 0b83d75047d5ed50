// What every generator of this room shares: the two cell values, the flat index of a cell and
// a step in one of the search's four directions. Inside the room only.
#pragma once

#include "CellPos.h"
#include "ULabirint.h"

#include <cstddef>
#include <cstdint>

namespace Gen {

inline constexpr std::int32_t Free = 0;
inline constexpr std::int32_t Wall = 1;
// A maze that misses the least way length, or for a grenade target walls an inner line from edge
// to edge, is made again from another seed, this many times.
inline constexpr std::int32_t Attempts = 32;

// Flat index of a cell of an N x N maze, row-major; the one place it is computed.
struct TFlat {
    std::int32_t N;
    [[nodiscard]] std::int32_t operator()(TCellPos P) const { return P.Row * N + P.Col; }
    [[nodiscard]] TCellPos Pos(std::int32_t I) const { return {I / N, I % N}; }
    [[nodiscard]] bool Inside(TCellPos P) const { return InsideMaze(P, N); }
    [[nodiscard]] std::size_t Cells() const { return At(N) * At(N); }
};

inline std::int32_t& CellAt(TMatr& Map, TCellPos P) {
    return Map[At(P.Row)][At(P.Col)];
}
inline std::int32_t CellAt(const TMatr& Map, TCellPos P) {
    return Map[At(P.Row)][At(P.Col)];
}

inline TCellPos Step(TCellPos P, std::int32_t Direction, std::int32_t By = 1) {
    const TOffset& D = Directions[At(Direction - 1)];
    return {P.Row + D.Row * By, P.Col + D.Col * By};
}

} // namespace Gen
