// Random walls, and the choice among the four kinds.
#include "Kinds.h"

#include <vector>

namespace Gen {

// Takes one draw a cell in row order, so the same seed and size repeat the maze; another loop
// order would change it.
TMatr MakeRandomWalls(std::int32_t N, double Share, TSeededRandom& Random) {
    TMatr Map(At(N), std::vector<std::int32_t>(At(N), Free));
    for (auto& Row : Map) {
        for (auto& Cell : Row) {
            Cell = Random.Chance(Share) ? Wall : Free;
        }
    }
    return Map;
}

TMatr MakeKind(const TGenerateOptions& Options, TSeededRandom& Random, const TLattice& Lat) {
    const std::int32_t N = Options.Size;
    if (!IsLattice(Options.Kind)) {
        return MakeRandomWalls(N, Options.WallShare, Random);
    }
    TMatr Map(At(N), std::vector<std::int32_t>(At(N), Wall));
    switch (Options.Kind) {
    case TGenKind::Perfect:
        CarvePerfect(Map, Lat, Random);
        break;
    case TGenKind::Prim:
        CarvePrim(Map, Lat, Random);
        break;
    case TGenKind::Division:
    // Returned above already; listed so that the switch names each kind.
    case TGenKind::RandomWalls:
        CarveDivision(Map, Lat, Random);
        break;
    }
    // Draws from Random after the carving, so swapping the two would change the maze a seed gives.
    FillLatticeEdges(Map, N, Lat, Random);
    return Map;
}

} // namespace Gen
