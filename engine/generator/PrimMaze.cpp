// Prim's maze: the lattice grown from one cell by a frontier cell drawn at random.
#include "Kinds.h"

#include <vector>

namespace Gen {

// Randomised Prim: a frontier cell drawn at random joins one of its neighbours in the maze.
void CarvePrim(TMatr& Map, const TLattice& Lat, TSeededRandom& Random) {
    enum : char { Out, Frontier, In };
    std::vector<char> State(Lat.Count(), Out);
    std::vector<TCellPos> Edge;
    auto Take = [&](TCellPos L) {
        State[Lat.Index(L)] = In;
        CellAt(Map, Lat.Grid(L.Row, L.Col)) = Free;
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos Next = Step(L, D);
            if (Lat.Has(Next) && State[Lat.Index(Next)] == Out) {
                State[Lat.Index(Next)] = Frontier;
                Edge.push_back(Next);
            }
        }
    };
    Take({Random.Below(Lat.CellsR), Random.Below(Lat.CellsC)});
    while (!Edge.empty()) {
        const std::size_t Pick = At(Random.Below(static_cast<std::int32_t>(Edge.size())));
        const TCellPos L = Edge[Pick];
        Edge[Pick] = Edge.back();
        Edge.pop_back();
        std::int32_t Inside[4];
        std::int32_t Count = 0;
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos Next = Step(L, D);
            if (Lat.Has(Next) && State[Lat.Index(Next)] == In) {
                Inside[Count++] = D;
            }
        }
        Join(Map, Lat, L, Inside[Random.Below(Count)]);
        Take(L);
    }
}

} // namespace Gen
