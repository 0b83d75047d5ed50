// A plain breadth-first search over free cells: the shortest way that blows no wall, if any.
#pragma once

#include "SearchFigures.h"

// Maze coordinates; Map 0 free, 1 wall. Walls are never entered, so Grenades is always 0. A cell
// is marked as it joins the queue and, as in the wave, the search stops after the step that
// marks the finish. Observer, when given, hears every move, a cell's cost being its distance.
[[nodiscard]] TSearchFigures SearchPlainBfs(const TMatr& Map, std::int32_t N, TCellPos Start,
                                            TCellPos Finish, TFrontierObserver* Observer = nullptr);
