// A seeded generator whose draws are the same on every machine and standard library.
#pragma once

#include <cstdint>
#include <random>

// std::mt19937_64 is fixed bit for bit by the language; the standard distributions are not, so
// the draws below are made here from its raw output.
class TSeededRandom {
public:
    explicit TSeededRandom(std::uint64_t Seed) : FEngine(Seed) {}

    // 1 <= Bound. Uniform over [0, Bound): the short tail of the 64-bit range is drawn again.
    [[nodiscard]] std::int32_t Below(std::int32_t Bound);

    // True with probability Share: 0 never, 1 always. Uses the top 53 bits of one draw.
    [[nodiscard]] bool Chance(double Share);

private:
    std::mt19937_64 FEngine;
};

// A well-mixed seed from a base seed and a number (a variant's, an attempt's), so that nearby
// numbers give unrelated mazes.
[[nodiscard]] std::uint64_t MixSeed(std::uint64_t Base, std::uint64_t Number);
