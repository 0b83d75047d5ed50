// The flat-array searches the wave is measured against: the least-walls answer (0-1 BFS) and
// the wave's own layered order (FIFO), both from the top-left to the bottom-right corner.
#pragma once

#include "ULabirint.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

namespace Yardsticks {

// The maze framed by -1 in one flat array of (N + 2)^2 cells, built per run as FindExit builds
// its matrices per run.
inline std::vector<std::int8_t> Flat(const TMatr& Map, std::int32_t N) {
    const std::int32_t W = N + 2;
    std::vector<std::int8_t> Cell(At(W) * At(W), -1);
    for (std::int32_t R = 0; R < N; ++R) {
        for (std::int32_t C = 0; C < N; ++C) {
            Cell[At((R + 1) * W + C + 1)] = static_cast<std::int8_t>(Map[At(R)][At(C)]);
        }
    }
    return Cell;
}

// The least number of walls to the far corner: a deque, free cells to its front.
inline std::int32_t ZeroOneBfs(const TMatr& Map, std::int32_t N) {
    const std::int32_t W = N + 2;
    const std::vector<std::int8_t> Cell = Flat(Map, N);
    std::vector<std::int32_t> Dist(Cell.size(), std::numeric_limits<std::int32_t>::max());
    const std::int32_t From = W + 1;
    const std::int32_t To = N * W + N;
    std::deque<std::int32_t> Queue{From};
    Dist[At(From)] = 0;
    const std::int32_t Step[4] = {-1, 1, -W, W};
    while (!Queue.empty()) {
        const std::int32_t V = Queue.front();
        Queue.pop_front();
        if (V == To) {
            break;
        }
        for (const std::int32_t S : Step) {
            const std::int32_t B = V + S;
            const std::int8_t K = Cell[At(B)];
            if (K < 0) {
                continue;
            }
            const std::int32_t D = Dist[At(V)] + K;
            if (D < Dist[At(B)]) {
                Dist[At(B)] = D;
                if (K == 0) {
                    Queue.push_front(B);
                } else {
                    Queue.push_back(B);
                }
            }
        }
    }
    return Dist[At(To)];
}

// The wave's own order on flat arrays with vectors as queues: free cells of the current layer
// first in, first out; touched walls wait, in order, for the next layer. Gives the finish's wave.
inline std::int32_t LayeredFifoBfs(const TMatr& Map, std::int32_t N) {
    const std::int32_t W = N + 2;
    const std::vector<std::int8_t> Cell = Flat(Map, N);
    std::vector<std::int32_t> Wave(Cell.size(), 0);
    const std::int32_t From = W + 1;
    const std::int32_t To = N * W + N;
    std::vector<std::int32_t> Queue{From};
    std::vector<std::int32_t> Walls;
    Wave[At(From)] = 1;
    const std::int32_t Step[4] = {-1, 1, -W, W};
    std::size_t Head = 0;
    while (Wave[At(To)] <= 0) {
        if (Head == Queue.size()) {
            if (Walls.empty()) {
                break;
            }
            Queue.swap(Walls);
            Walls.clear();
            Head = 0;
            for (const std::int32_t V : Queue) {
                Wave[At(V)] = -Wave[At(V)];
            }
        }
        const std::int32_t V = Queue[Head++];
        const std::int32_t Next = Wave[At(V)] + 1;
        for (const std::int32_t S : Step) {
            const auto B = At(V + S);
            if (Wave[B] != 0 || Cell[B] < 0) {
                continue;
            }
            if (Cell[B] == 0) {
                Wave[B] = Next;
                Queue.push_back(V + S);
            } else {
                Wave[B] = -Next;
                Walls.push_back(V + S);
            }
        }
    }
    return Wave[At(To)];
}

} // namespace Yardsticks
