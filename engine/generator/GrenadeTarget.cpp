// The grenade target: the cheapest ways as the search counts them, and the walls laid and freed
// until the cheapest blows the walls asked for.
#include "GrenadeTarget.h"

#include "Barriers.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace Gen {

namespace {

// Dijkstra over every cell from Source, walls counted first: entering a cell costs WallCost for
// a wall, plus its Extra (0 or 1), which only orders ways with as many walls.
struct TCosts {
    std::int64_t WallCost;
    std::vector<std::int64_t> Cost; // per flat cell
    std::vector<std::int32_t> From; // the cell it was entered from, -1 at the source
};

TCosts Costs(const TMatr& Map, std::int32_t N, TCellPos Source,
             const std::function<std::int32_t(TCellPos)>& Extra,
             std::optional<TCellPos> StopAt = std::nullopt) {
    const TFlat Flat{N};
    // More than the extras of any one way can add up to.
    TCosts Out{static_cast<std::int64_t>(N) * N + 1,
               std::vector<std::int64_t>(Flat.Cells(), std::numeric_limits<std::int64_t>::max()),
               std::vector<std::int32_t>(Flat.Cells(), -1)};
    using TItem = std::pair<std::int64_t, std::int32_t>;
    std::priority_queue<TItem, std::vector<TItem>, std::greater<>> Open;
    Out.Cost[At(Flat(Source))] = 0;
    Open.push({0, Flat(Source)});
    while (!Open.empty()) {
        const auto [Here, I] = Open.top();
        Open.pop();
        if (Here != Out.Cost[At(I)]) {
            continue;
        }
        if (StopAt && I == Flat(*StopAt)) {
            break;
        }
        const TCellPos P = Flat.Pos(I);
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos B = Step(P, D);
            if (!Flat.Inside(B)) {
                continue;
            }
            const std::int64_t There =
                Here + (CellAt(Map, B) == Free ? 0 : Out.WallCost) + Extra(B);
            if (There < Out.Cost[At(Flat(B))]) {
                Out.Cost[At(Flat(B))] = There;
                Out.From[At(Flat(B))] = I;
                Open.push({There, Flat(B)});
            }
        }
    }
    return Out;
}

// The least walls from Start to Finish and one way that blows them; of such ways, one through
// the fewest Penalised walls.
struct TCheapest {
    std::int32_t Walls = 0;
    std::vector<TCellPos> Way; // start to finish
};

// A cell that starts a flood inside a layer.
struct TSeed {
    std::int64_t Penalty;
    std::int32_t Order; // ties keep the order in which the seeds were found
    std::int32_t Cell;
    std::int32_t From;
    bool operator<(const TSeed& B) const {
        return Penalty != B.Penalty ? Penalty < B.Penalty : Order < B.Order;
    }
};

// The cells from Start to I, by the cell each was entered from.
std::vector<TCellPos> WayTo(std::int32_t I, const std::vector<std::int32_t>& From,
                            const TFlat& Flat) {
    std::vector<TCellPos> Way;
    for (; I >= 0; I = From[At(I)]) {
        Way.push_back(Flat.Pos(I));
    }
    std::reverse(Way.begin(), Way.end());
    return Way;
}

// Layer by layer, as the search itself runs: layer w holds the cells w walls away. Inside a
// layer only free steps are taken, which add no penalty, so each cell keeps the least penalty
// of the layer's seeds that reach it: the seeds are flooded from in order of their penalty, the
// first to reach a cell keeps it. Linear in the cells but for sorting each layer's seeds. One
// function with its arrays local, so that the compiler keeps them in registers.
TCheapest Cheapest(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                   const std::function<bool(TCellPos)>& Penalised) {
    const TFlat Flat{N};
    std::vector<std::int32_t> From(Flat.Cells(), -1);
    std::vector<char> Reached(Flat.Cells(), 0);
    std::vector<TSeed> Seeds{{0, 0, Flat(Start), -1}};
    std::vector<std::int64_t> Penalty(Flat.Cells(), 0);
    std::vector<std::int32_t> Layer;
    TCheapest Result;
    for (std::int32_t Walls = 0; !Seeds.empty(); ++Walls) {
        std::sort(Seeds.begin(), Seeds.end());
        Layer.clear();
        for (const TSeed& Seed : Seeds) {
            if (Reached[At(Seed.Cell)] != 0) {
                continue;
            }
            Reached[At(Seed.Cell)] = 1;
            From[At(Seed.Cell)] = Seed.From;
            Penalty[At(Seed.Cell)] = Seed.Penalty;
            // The seed's flood: every free cell it reaches first.
            std::size_t Next = Layer.size();
            Layer.push_back(Seed.Cell);
            for (; Next < Layer.size(); ++Next) {
                const TCellPos P = Flat.Pos(Layer[Next]);
                for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
                    const TCellPos B = Step(P, D);
                    if (Flat.Inside(B) && CellAt(Map, B) == Free && Reached[At(Flat(B))] == 0) {
                        Reached[At(Flat(B))] = 1;
                        From[At(Flat(B))] = Layer[Next];
                        Penalty[At(Flat(B))] = Seed.Penalty;
                        Layer.push_back(Flat(B));
                    }
                }
            }
        }
        if (Reached[At(Flat(Finish))] != 0) {
            Result.Walls = Walls;
            break;
        }
        // The walls the layer touches seed the next one.
        Seeds.clear();
        for (const std::int32_t I : Layer) {
            const TCellPos P = Flat.Pos(I);
            for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
                const TCellPos B = Step(P, D);
                if (Flat.Inside(B) && CellAt(Map, B) != Free && Reached[At(Flat(B))] == 0) {
                    Seeds.push_back({Penalty[At(I)] + (Penalised(B) ? 1 : 0),
                                     static_cast<std::int32_t>(Seeds.size()), Flat(B), I});
                }
            }
        }
    }
    Result.Way = WayTo(Flat(Finish), From, Flat);
    return Result;
}

TGenFault NoRoom(std::int32_t Target, std::int32_t Most) {
    return {TGenFault::TKind::NoRoom, Target, Most};
}

} // namespace

TGenFault MeetGrenades(TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                       const TLattice* Lat, std::int32_t Target, TSeededRandom& Random) {
    const auto Pillar = [Lat](TCellPos P) { return Lat != nullptr && Lat->IsPillar(P); };
    TCheapest Way = Cheapest(Map, N, Start, Finish, Pillar);
    if (Way.Walls < Target) {
        const TFlat Flat{N};
        std::int32_t Most = 0;
        const auto Found = HeightsFor(
            N, Lat, Target,
            [&](const THeights& H) { return LevelsBetween(H, At(Flat(Start)), At(Flat(Finish))); },
            Random, Most);
        if (!Found) {
            return NoRoom(Target, Most);
        }
        WallLevels(Map, N, Found->first, PickLevels(Found->second, Target, Random));
        Way = Cheapest(Map, N, Start, Finish, Pillar);
    }
    while (Way.Walls > Target) {
        std::vector<TCellPos> Plain;
        std::vector<TCellPos> Pillars;
        for (const TCellPos P : Way.Way) {
            if (CellAt(Map, P) != Free) {
                (Pillar(P) ? Pillars : Plain).push_back(P);
            }
        }
        const std::vector<TCellPos>& From = Plain.empty() ? Pillars : Plain;
        CellAt(Map, From[At(Random.Below(static_cast<std::int32_t>(From.size())))]) = Free;
        Way = Cheapest(Map, N, Start, Finish, Pillar);
    }
    return {};
}

TGenFault FarEndsAcrossBarriers(TMatr& Map, std::int32_t N, const TLattice* Lat,
                                std::int32_t Target, TSeededRandom& Random, TCellPos& Start,
                                TCellPos& Finish) {
    std::int32_t Most = 0;
    const auto Found = HeightsFor(N, Lat, Target, LevelsAcross, Random, Most);
    if (!Found) {
        return NoRoom(Target, Most);
    }
    const THeights& H = Found->first;
    const std::vector<std::int32_t> Picked = PickLevels(Found->second, Target, Random);
    WallLevels(Map, N, H, Picked);
    const TFlat Flat{N};
    const auto Low = [&](std::int32_t I) { return H.Below(At(I), Picked.front()); };
    const auto High = [&](std::int32_t I) { return H.Above(At(I), Picked.back()); };
    const auto Steps = [](TCellPos) { return 1; };
    // The free cell of a side farthest from Source, the first in row order of ties; a small
    // side of dense random walls may have none, and then a wall of it is taken (and freed).
    auto FarthestIn = [&](const TCosts& From, const std::function<bool(std::int32_t)>& Side) {
        std::optional<TCellPos> Best;
        for (const bool AnyCell : {false, true}) {
            for (std::int32_t I = 0; I < N * N; ++I) {
                const TCellPos P = Flat.Pos(I);
                if (Side(I) && (AnyCell || CellAt(Map, P) == Free) &&
                    (!Best || From.Cost[At(I)] > From.Cost[At(Flat(*Best))])) {
                    Best = P;
                }
            }
            if (Best) {
                break;
            }
        }
        return Best;
    };
    std::optional<TCellPos> Seed;
    for (const bool AnyCell : {false, true}) {
        for (std::int32_t I = 0; I < N * N && !Seed; ++I) {
            if (Low(I) && (AnyCell || CellAt(Map, Flat.Pos(I)) == Free)) {
                Seed = Flat.Pos(I);
            }
        }
    }
    const std::optional<TCellPos> Far =
        Seed ? FarthestIn(Costs(Map, N, *Seed, Steps), High) : std::nullopt;
    if (!Far) {
        return {TGenFault::TKind::NoEndsAcross};
    }
    Finish = *Far;
    Start = *FarthestIn(Costs(Map, N, Finish, Steps), Low);
    return {};
}

} // namespace Gen
