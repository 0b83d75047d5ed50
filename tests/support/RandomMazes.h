// Seeded random mazes with a start and a finish, the kind the differential checks run over.
#pragma once

#include "MazeText.h"

#include <cstdint>

// Walls with the given probability; start and finish on two different cells, both free. A maze of
// one cell has the start alone, on that cell, and the finish on it too.
TMazeText RandomTestMaze(std::uint32_t Seed, std::int32_t N, double Density);
