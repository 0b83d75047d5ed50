// The heights over the maze whose levels are the barriers, and the walls laid on the levels.
#include "Barriers.h"

#include <limits>

namespace Gen {

namespace {

// The slope's key of a point, and by how much it changes at most in one step to a side
// neighbour (Step4) or to any of the eight around (Step8).
struct TSlope {
    std::int32_t (*Key)(std::int32_t Row, std::int32_t Col, std::int32_t Side);
    std::int32_t Step4;
    std::int32_t Step8;
};

constexpr TSlope Slopes[] = {
    {[](std::int32_t R, std::int32_t, std::int32_t) { return R; }, 1, 1},
    {[](std::int32_t, std::int32_t C, std::int32_t) { return C; }, 1, 1},
    {[](std::int32_t R, std::int32_t C, std::int32_t) { return R + C; }, 1, 2},
    {[](std::int32_t R, std::int32_t C, std::int32_t Side) { return R + Side - 1 - C; }, 1, 2},
};

// The strongest bump field; weaker ones are tried when a target needs more levels than the
// bumps leave room for, down to none (the slope alone).
constexpr std::int32_t BumpLevels[] = {16, 8, 4, 0};
constexpr std::int32_t StrongestBump = 16;

// Rows x Cols heights: Slope's key times a weight, plus bilinear bumps between random knots of
// 0..Bump every Spacing points. The weight makes a step of the slope as large as one of the
// strongest bumps; the sum is divided by the largest step it can take, so neighbours (side
// ones, or all eight when Eight) differ by at most one. Whole numbers only, so every machine
// gives the same heights.
std::vector<std::int32_t> Heights(std::int32_t Rows, std::int32_t Cols, const TSlope& Slope,
                                  std::int32_t Bump, bool Eight, TSeededRandom& Random) {
    const std::int64_t Spacing = std::max(2, std::max(Rows, Cols) / 3);
    const std::int32_t Knots = (std::max(Rows, Cols) - 1) / static_cast<std::int32_t>(Spacing) + 2;
    std::vector<std::int64_t> Knot(At(Knots) * At(Knots), 0);
    if (Bump > 0) {
        for (auto& K : Knot) {
            K = Random.Below(Bump + 1);
        }
    }
    const std::int64_t Reach = Eight ? 2 : 1;
    const std::int64_t KeyStep = Eight ? Slope.Step8 : Slope.Step4;
    // A step changes the bumps' sum (Spacing^2 times their height) by at most Bump * Spacing
    // along each axis.
    const std::int64_t Weight = std::max<std::int64_t>(1, StrongestBump * Reach / KeyStep);
    const std::int64_t Divisor = Spacing * (Weight * KeyStep + Bump * Reach);
    std::vector<std::int32_t> Out(At(Rows) * At(Cols));
    for (std::int32_t R = 0; R < Rows; ++R) {
        for (std::int32_t C = 0; C < Cols; ++C) {
            const std::int64_t I = R / Spacing;
            const std::int64_t J = C / Spacing;
            const std::int64_t Fr = R % Spacing;
            const std::int64_t Fc = C % Spacing;
            auto K = [&](std::int64_t A, std::int64_t B) {
                return Knot[static_cast<std::size_t>(A * Knots + B)];
            };
            const std::int64_t Bumps =
                K(I, J) * (Spacing - Fr) * (Spacing - Fc) + K(I + 1, J) * Fr * (Spacing - Fc) +
                K(I, J + 1) * (Spacing - Fr) * Fc + K(I + 1, J + 1) * Fr * Fc;
            const std::int64_t Whole = Weight * Slope.Key(R, C, Cols) * Spacing + Bumps;
            Out[At(R) * At(Cols) + At(C)] = static_cast<std::int32_t>(Whole / Divisor);
        }
    }
    return Out;
}

// Lat: the lattice of a lattice kind, nothing for random walls.
THeights CellHeights(std::int32_t N, const TLattice* Lat, const TSlope& Slope, std::int32_t Bump,
                     TSeededRandom& Random) {
    const TFlat Flat{N};
    THeights H;
    if (Lat == nullptr) {
        H.Lo = Heights(N, N, Slope, Bump, false, Random);
        H.Hi = H.Lo;
        return H;
    }
    H.Lo.resize(Flat.Cells());
    H.Hi.resize(Flat.Cells());
    H.Upper = 1;
    const std::vector<std::int32_t> Coarse =
        Heights(Lat->CellsR, Lat->CellsC, Slope, Bump, true, Random);
    // The lattice places within one step of Along (a row or column, less the lattice's offset),
    // clipped to the lattice: [First, Last].
    const auto Near = [](std::int32_t Along, std::int32_t Cells) {
        const std::int32_t First = std::max(0, Along <= 0 ? 0 : Along / 2);
        const std::int32_t Last = std::min(Cells - 1, Along < 0 ? 0 : (Along + 1) / 2);
        return std::pair{First, Last};
    };
    for (std::int32_t R = 0; R < N; ++R) {
        const auto [Top, Bottom] = Near(R - Lat->OffR, Lat->CellsR);
        for (std::int32_t C = 0; C < N; ++C) {
            const auto [Left, Right] = Near(C - Lat->OffC, Lat->CellsC);
            std::int32_t Lo = std::numeric_limits<std::int32_t>::max();
            std::int32_t Hi = std::numeric_limits<std::int32_t>::min();
            for (std::int32_t I = Top; I <= Bottom; ++I) {
                for (std::int32_t J = Left; J <= Right; ++J) {
                    const std::int32_t V = Coarse[At(I) * At(Lat->CellsC) + At(J)];
                    Lo = std::min(Lo, V);
                    Hi = std::max(Hi, V);
                }
            }
            H.Lo[At(Flat({R, C}))] = Lo;
            H.Hi[At(Flat({R, C}))] = Hi;
        }
    }
    return H;
}

} // namespace

TLevels LevelsBetween(const THeights& H, std::size_t A, std::size_t B) {
    const TLevels Up{H.Hi[A] - H.Upper + 1, H.Lo[B] - 1};
    const TLevels Down{H.Hi[B] - H.Upper + 1, H.Lo[A] - 1};
    return Up.Count() >= Down.Count() ? Up : Down;
}

TLevels LevelsAcross(const THeights& H) {
    return {*std::min_element(H.Hi.begin(), H.Hi.end()) - H.Upper + 1,
            *std::max_element(H.Lo.begin(), H.Lo.end()) - 1};
}

std::optional<std::pair<THeights, TLevels>>
HeightsFor(std::int32_t N, const TLattice* Lat, std::int32_t Target,
           const std::function<TLevels(const THeights&)>& Ends, TSeededRandom& Random,
           std::int32_t& Most) {
    std::int32_t Order[] = {0, 1, 2, 3};
    for (std::int32_t I = 3; I > 0; --I) {
        std::swap(Order[I], Order[Random.Below(I + 1)]);
    }
    Most = 0;
    for (const std::int32_t Bump : BumpLevels) {
        for (const std::int32_t S : Order) {
            THeights H = CellHeights(N, Lat, Slopes[S], Bump, Random);
            const TLevels Levels = Ends(H);
            Most = std::max(Most, Levels.Count());
            if (Levels.Count() >= Target) {
                return std::pair{std::move(H), Levels};
            }
        }
    }
    return std::nullopt;
}

std::vector<std::int32_t> PickLevels(const TLevels& Levels, std::int32_t Count,
                                     TSeededRandom& Random) {
    const bool Apart = Levels.Count() >= 2 * Count - 1;
    const std::int32_t Pool = Apart ? Levels.Count() - (Count - 1) : Levels.Count();
    std::vector<std::int32_t> Index(At(Pool));
    for (std::int32_t I = 0; I < Pool; ++I) {
        Index[At(I)] = I;
    }
    for (std::int32_t I = 0; I < Count; ++I) {
        std::swap(Index[At(I)], Index[At(I + Random.Below(Pool - I))]);
    }
    Index.resize(At(Count));
    std::sort(Index.begin(), Index.end());
    std::vector<std::int32_t> Picked;
    for (std::int32_t I = 0; I < Count; ++I) {
        Picked.push_back(Levels.First + Index[At(I)] + (Apart ? I : 0));
    }
    return Picked;
}

void WallLevels(TMatr& Map, std::int32_t N, const THeights& H,
                const std::vector<std::int32_t>& Picked) {
    const TFlat Flat{N};
    for (std::int32_t I = 0; I < N * N; ++I) {
        const auto F = At(I);
        // The cell is on the levels from its least height to its greatest, less Upper.
        const auto K = std::lower_bound(Picked.begin(), Picked.end(), H.Lo[F]);
        if (K != Picked.end() && *K <= H.Hi[F] - H.Upper) {
            CellAt(Map, Flat.Pos(I)) = Wall;
        }
    }
}

} // namespace Gen
