// A cell position, row first, and the maze matrix: shared by the queue, the solver, the files
// and the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// In the window: 0-based maze coordinates, (-1, -1) when not placed.
// Inside the solver: bordered coordinates, maze coordinates plus one in both.
struct TCellPos {
    std::int32_t Row = -1;
    std::int32_t Col = -1;

    friend bool operator==(const TCellPos&, const TCellPos&) = default;
};

// A non-negative coordinate or count as an index into the maze's vectors.
[[nodiscard]] constexpr std::size_t At(std::int32_t I) {
    return static_cast<std::size_t>(I);
}

// Indexed [row][col]. As a maze: 0 free, 1 wall; the bordered copy adds -1 on its border.
using TMatr = std::vector<std::vector<std::int32_t>>;

// Whether P, in maze coordinates, is a cell of the N x N maze.
[[nodiscard]] constexpr bool InsideMaze(TCellPos P, std::int32_t N) {
    return P.Row >= 0 && P.Row < N && P.Col >= 0 && P.Col < N;
}

// What a search takes: Map at least N x N with N >= 1, Start and Finish two different cells of it.
[[nodiscard]] inline bool ValidSearchInput(const TMatr& Map, std::int32_t N, TCellPos Start,
                                           TCellPos Finish) {
    if (N < 1 || Map.size() < At(N)) {
        return false;
    }
    for (std::int32_t Row = 0; Row < N; ++Row) {
        if (Map[At(Row)].size() < At(N)) {
            return false;
        }
    }
    return InsideMaze(Start, N) && InsideMaze(Finish, N) && !(Start == Finish);
}
