// The two free cells farthest apart by the wave through free cells.
#include "FarEnds.h"

#include <algorithm>
#include <vector>

namespace Gen {

namespace {

// The wave through free cells from Source: steps to every cell, -1 where it does not come.
std::vector<std::int32_t> FreeWave(const TMatr& Map, const TFlat& Flat, TCellPos Source) {
    std::vector<std::int32_t> Dist(Flat.Cells(), -1);
    std::vector<std::int32_t> Queue{Flat(Source)};
    Dist[At(Flat(Source))] = 0;
    for (std::size_t Head = 0; Head < Queue.size(); ++Head) {
        const TCellPos P = Flat.Pos(Queue[Head]);
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos B = Step(P, D);
            if (Flat.Inside(B) && CellAt(Map, B) == Free && Dist[At(Flat(B))] < 0) {
                Dist[At(Flat(B))] = Dist[At(Flat(P))] + 1;
                Queue.push_back(Flat(B));
            }
        }
    }
    return Dist;
}

// The first cell in row order of those the wave reaches farthest.
std::pair<TCellPos, std::int32_t> Farthest(const std::vector<std::int32_t>& Dist,
                                           const TFlat& Flat) {
    const auto Far = std::max_element(Dist.begin(), Dist.end());
    return {Flat.Pos(static_cast<std::int32_t>(Far - Dist.begin())), *Far};
}

} // namespace

std::optional<std::pair<TCellPos, TCellPos>> FarthestPair(const TMatr& Map, std::int32_t N,
                                                          bool Tree) {
    const TFlat Flat{N};
    std::int32_t Best = 0;
    std::pair<TCellPos, TCellPos> Ends;
    auto Sweep = [&](TCellPos From) {
        const auto [To, Steps] = Farthest(FreeWave(Map, Flat, From), Flat);
        if (Steps > Best) {
            Best = Steps;
            Ends = {From, To};
        }
        return To;
    };
    const bool Exhaustive = !Tree && N <= 50;
    for (std::int32_t I = 0; I < N * N; ++I) {
        const TCellPos P = Flat.Pos(I);
        if (CellAt(Map, P) != Free) {
            continue;
        }
        if (Exhaustive) {
            Sweep(P);
        } else {
            Sweep(Sweep(P));
            break;
        }
    }
    if (Best == 0) {
        return std::nullopt;
    }
    return Ends;
}

} // namespace Gen
