// The window's limits of a maze: its side and its grenade limit, as the two fields allow.
#pragma once

inline constexpr int MinSize = 1;
inline constexpr int MaxSize = 50;
inline constexpr int MinGrenades = 0;
inline constexpr int MaxGrenades = 10;
