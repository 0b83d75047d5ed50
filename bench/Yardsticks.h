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

// The least number of walls to the far corner: a deque, free cells to its front. Taken, when
// given, counts the cells taken from the deque (one cell may come twice).
inline std::int32_t ZeroOneBfs(const TMatr& Map, std::int32_t N, std::int64_t* Taken = nullptr) {
    const std::int32_t W = N + 2;
    const std::vector<std::int8_t> Cell = Flat(Map, N);
    std::vector<std::int32_t> Dist(Cell.size(), std::numeric_limits<std::int32_t>::max());
    const std::int32_t From = W + 1;
    const std::int32_t To = N * W + N;
    std::deque<std::int32_t> Queue{From};
    Dist[At(From)] = 0;
    const std::int32_t Step[4] = {-1, 1, -W, W};
    std::int64_t Count = 0;
    while (!Queue.empty()) {
        const std::int32_t V = Queue.front();
        Queue.pop_front();
        ++Count;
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
    if (Taken != nullptr) {
        *Taken = Count;
    }
    return Dist[At(To)];
}

// The wave's own order on flat arrays with vectors as queues: free cells of the current layer
// first in, first out; touched walls wait, in order, for the next layer. Gives the finish's wave;
// Taken, when given, counts the cells taken from the queue, as FindExit's own would. WithWay also
// keeps the direction each cell was reached from (a byte a cell) and lists the way back into Way,
// as FindExit traces and paints its way.
template <bool WithWay>
std::int32_t LayeredFifo(const TMatr& Map, std::int32_t N, std::int64_t* Taken,
                         std::vector<std::int32_t>* Way) {
    const std::int32_t W = N + 2;
    const std::vector<std::int8_t> Cell = Flat(Map, N);
    std::vector<std::int32_t> Wave(Cell.size(), 0);
    std::vector<std::uint8_t> Came(WithWay ? Cell.size() : 0);
    const std::int32_t From = W + 1;
    const std::int32_t To = N * W + N;
    std::vector<std::int32_t> Queue{From};
    std::vector<std::int32_t> Walls;
    Wave[At(From)] = 1;
    const std::int32_t Step[4] = {-1, 1, -W, W};
    std::size_t Head = 0;
    std::int64_t Count = 0;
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
        ++Count;
        const std::int32_t Next = Wave[At(V)] + 1;
        for (std::uint8_t D = 0; D < 4; ++D) {
            const auto B = At(V + Step[D]);
            if (Wave[B] != 0 || Cell[B] < 0) {
                continue;
            }
            if constexpr (WithWay) {
                Came[B] = D;
            }
            if (Cell[B] == 0) {
                Wave[B] = Next;
                Queue.push_back(V + Step[D]);
            } else {
                Wave[B] = -Next;
                Walls.push_back(V + Step[D]);
            }
        }
    }
    if constexpr (WithWay) {
        Way->clear();
        if (Wave[At(To)] > 0) {
            for (std::int32_t P = To; P != From; P -= Step[Came[At(P)]]) {
                Way->push_back(P);
            }
            Way->push_back(From);
        }
    }
    if (Taken != nullptr) {
        *Taken = Count;
    }
    return Wave[At(To)];
}

inline std::int32_t LayeredFifoBfs(const TMatr& Map, std::int32_t N,
                                   std::int64_t* Taken = nullptr) {
    return LayeredFifo<false>(Map, N, Taken, nullptr);
}

inline std::int32_t LayeredFifoBfsWithWay(const TMatr& Map, std::int32_t N,
                                          std::vector<std::int32_t>& Way,
                                          std::int64_t* Taken = nullptr) {
    return LayeredFifo<true>(Map, N, Taken, &Way);
}

} // namespace Yardsticks
