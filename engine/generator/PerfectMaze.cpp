// The perfect maze: a depth-first walk over the lattice, every cell reached by one way.
#include "Kinds.h"

#include <vector>

namespace Gen {

// Depth-first with backtracking, on an explicit stack so a 2000-cell side needs no deep calls.
void CarvePerfect(TMatr& Map, const TLattice& Lat, TSeededRandom& Random) {
    std::vector<char> Seen(Lat.Count(), 0);
    TCellPos First{Random.Below(Lat.CellsR), Random.Below(Lat.CellsC)};
    Seen[Lat.Index(First)] = 1;
    CellAt(Map, Lat.Grid(First.Row, First.Col)) = Free;
    std::vector<TCellPos> Stack{First};
    while (!Stack.empty()) {
        const TCellPos Top = Stack.back();
        std::int32_t Open[4];
        std::int32_t Count = 0;
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos Next = Step(Top, D);
            if (Lat.Has(Next) && Seen[Lat.Index(Next)] == 0) {
                Open[Count++] = D;
            }
        }
        if (Count == 0) {
            Stack.pop_back();
            continue;
        }
        const std::int32_t D = Open[Random.Below(Count)];
        Join(Map, Lat, Top, D);
        const TCellPos Next = Step(Top, D);
        Seen[Lat.Index(Next)] = 1;
        Stack.push_back(Next);
    }
}

} // namespace Gen
