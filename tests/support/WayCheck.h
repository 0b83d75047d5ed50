// An independent check of a search: Boost's Dijkstra for the least walls, and the painted way.
#pragma once

#include "MazeText.h"
#include "RecordingGrid.h"

#include <string>

// The least number of walls on any way from the start to the finish: Dijkstra on the grid graph,
// weight 1 into a wall and 0 into a free cell.
int LeastWalls(const TMazeText& Maze);

// Empty when what FindExit reported and painted for this maze and limit is right, Least being
// LeastWalls(Maze); else what is wrong, in words.
std::string CheckSearch(const TMazeText& Maze, int Limit, const TRecordingGrid& Grid, int Least);
