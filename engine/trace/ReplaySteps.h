// What the wave's replay and the other searches' replay share: where each step's events end,
// which step holds a moment, and the cells one move repaints.
#pragma once

#include "CellPos.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Starts[k] is where step k + 1 begins; the last step ends with the trace's Events events.
inline std::size_t StepBoundary(const std::vector<std::size_t>& Starts, std::int32_t K,
                                std::size_t Events) {
    return K >= static_cast<std::int32_t>(Starts.size()) ? Events : Starts[At(K)];
}

// The first step that ends at or after event Applied: where a change of step kind lands.
inline std::int32_t StepHolding(const std::vector<std::size_t>& Starts, std::size_t Applied,
                                std::size_t Events) {
    const auto Steps = static_cast<std::int32_t>(Starts.size());
    std::int32_t K = 0;
    while (K < Steps && StepBoundary(Starts, K, Events) < Applied) {
        ++K;
    }
    return K;
}

// The cells a move repaints: those inside a Side x Side maze, each once, by row, then column.
class TChangedCells {
public:
    explicit TChangedCells(std::int32_t Side) : FSide(Side) {}
    void Add(TCellPos P) {
        if (P.Row >= 0 && P.Col >= 0 && P.Row < FSide && P.Col < FSide) {
            FCells.push_back(P);
        }
    }
    std::vector<TCellPos> Sorted() && {
        std::sort(FCells.begin(), FCells.end(), [](TCellPos A, TCellPos B) {
            return A.Row != B.Row ? A.Row < B.Row : A.Col < B.Col;
        });
        FCells.erase(std::unique(FCells.begin(), FCells.end()), FCells.end());
        return std::move(FCells);
    }

private:
    std::int32_t FSide;
    std::vector<TCellPos> FCells;
};
