// The least walls to the finish by a 0-1 breadth-first search over a double-ended queue.
#pragma once

#include "SearchFigures.h"

// Maze coordinates; Map 0 free, 1 wall. Stepping into a wall costs one grenade, into a free cell
// nothing: a cell reached at no extra cost goes to the front of the queue, one behind a wall to
// the back. Stops when the finish leaves the queue; no way when it needs more than Limit.
// Examined counts cells settled (an entry left behind by a cheaper one is skipped, not counted).
// Observer, when given, hears every move as it is made.
[[nodiscard]] TSearchFigures SearchZeroOneBfs(const TMatr& Map, std::int32_t N, TCellPos Start,
                                              TCellPos Finish, std::int32_t Limit,
                                              TFrontierObserver* Observer = nullptr);
