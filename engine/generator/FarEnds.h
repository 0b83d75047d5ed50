// The start and the finish on the two free cells farthest apart. Inside the generator room only.
#pragma once

#include "GenGrid.h"

#include <optional>
#include <utility>

namespace Gen {

// Two sweeps of the wave find the two ends of a tree exactly. A maze with cycles (random walls)
// up to 50 a side is searched from every free cell; above that the two sweeps are a close guess.
// Nothing when no two free cells touch.
[[nodiscard]] std::optional<std::pair<TCellPos, TCellPos>> FarthestPair(const TMatr& Map,
                                                                        std::int32_t N, bool Tree);

} // namespace Gen
