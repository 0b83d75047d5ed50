// The grenade target: barriers laid and walls freed until the fewest-grenade way blows exactly
// the walls asked for. Inside the generator room only.
#pragma once

#include "Generate.h"
#include "Lattice.h"
#include "SeededRandom.h"

namespace Gen {

// Makes the fewest-grenade way blow exactly Target walls. Target barriers add at least one wall
// each to every way, so the cheapest needs at least Target; then freeing one wall of a cheapest
// way takes exactly one off, until Target is left. Lattice mazes (Lat, else nothing) free the
// cells between lattice cells first, so they keep their look.
[[nodiscard]] TGenFault MeetGrenades(TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                                     const TLattice* Lat, std::int32_t Target,
                                     TSeededRandom& Random);

// Far ends for a grenade target: Target barriers are laid first, then the start goes below
// them and the finish above, the two farthest apart by the wave (walls first, then steps), by
// two sweeps. Ends chosen before the barriers could lie side by side across them.
[[nodiscard]] TGenFault FarEndsAcrossBarriers(TMatr& Map, std::int32_t N, const TLattice* Lat,
                                              std::int32_t Target, TSeededRandom& Random,
                                              TCellPos& Start, TCellPos& Finish);

} // namespace Gen
