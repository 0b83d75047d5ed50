// Recursive division: an open room cut by walls with one door each.
#include "Kinds.h"

#include <vector>

namespace Gen {

// Recursive division: an open room split by a wall with one door, until rooms are corridors.
// Walls lie on odd rows or columns and doors on even ones, so the rooms stay joined as a tree.
void CarveDivision(TMatr& Map, const TLattice& Lat, TSeededRandom& Random) {
    for (std::int32_t R = Lat.OffR; R < Lat.OffR + 2 * Lat.CellsR - 1; ++R) {
        for (std::int32_t C = Lat.OffC; C < Lat.OffC + 2 * Lat.CellsC - 1; ++C) {
            Map[At(R)][At(C)] = Free;
        }
    }
    struct TRoom {
        std::int32_t Top, Bottom, Left, Right; // lattice cells, inclusive
    };
    std::vector<TRoom> Rooms{{0, Lat.CellsR - 1, 0, Lat.CellsC - 1}};
    while (!Rooms.empty()) {
        const TRoom Room = Rooms.back();
        Rooms.pop_back();
        const std::int32_t High = Room.Bottom - Room.Top + 1;
        const std::int32_t Wide = Room.Right - Room.Left + 1;
        if (High < 2 || Wide < 2) {
            continue;
        }
        const bool Across = High > Wide ? true : Wide > High ? false : Random.Below(2) == 0;
        if (Across) {
            const std::int32_t Cut = Room.Top + Random.Below(High - 1);
            const std::int32_t Door = Room.Left + Random.Below(Wide);
            for (std::int32_t C = 2 * Room.Left; C <= 2 * Room.Right; ++C) {
                Map[At(Lat.OffR + 2 * Cut + 1)][At(Lat.OffC + C)] = C == 2 * Door ? Free : Wall;
            }
            Rooms.push_back({Room.Top, Cut, Room.Left, Room.Right});
            Rooms.push_back({Cut + 1, Room.Bottom, Room.Left, Room.Right});
        } else {
            const std::int32_t Cut = Room.Left + Random.Below(Wide - 1);
            const std::int32_t Door = Room.Top + Random.Below(High);
            for (std::int32_t R = 2 * Room.Top; R <= 2 * Room.Bottom; ++R) {
                Map[At(Lat.OffR + R)][At(Lat.OffC + 2 * Cut + 1)] = R == 2 * Door ? Free : Wall;
            }
            Rooms.push_back({Room.Top, Room.Bottom, Room.Left, Cut});
            Rooms.push_back({Room.Top, Room.Bottom, Cut + 1, Room.Right});
        }
    }
}

} // namespace Gen
