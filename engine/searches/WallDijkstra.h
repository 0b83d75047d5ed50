// The least walls to the finish by Dijkstra's search, a wall costing 1 and a free cell 0.
#pragma once

#include "SearchFigures.h"

// Maze coordinates; Map 0 free, 1 wall. A binary heap ordered by grenades spent, ties by cell
// (row by row); stops when the finish leaves the heap; no way when it needs more than Limit.
// Examined counts cells settled; an entry overtaken by a cheaper one is skipped, not counted.
// Observer, when given, hears every move as it is made.
[[nodiscard]] TSearchFigures SearchWallDijkstra(const TMatr& Map, std::int32_t N, TCellPos Start,
                                                TCellPos Finish, std::int32_t Limit,
                                                TFrontierObserver* Observer = nullptr);
