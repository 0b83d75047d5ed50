// Draws from std::mt19937_64 made without the standard distributions.
#include "SeededRandom.h"

std::int32_t TSeededRandom::Below(std::int32_t Bound) {
    const auto N = static_cast<std::uint64_t>(Bound);
    // 2^64 mod N: values below it would make the small remainders more likely.
    const std::uint64_t Tail = (0 - N) % N;
    std::uint64_t X = FEngine();
    while (X < Tail) {
        X = FEngine();
    }
    return static_cast<std::int32_t>(X % N);
}

bool TSeededRandom::Chance(double Share) {
    const double Unit = static_cast<double>(FEngine() >> 11) * 0x1.0p-53;
    return Unit < Share;
}

std::uint64_t MixSeed(std::uint64_t Base, std::uint64_t Number) {
    // splitmix64's finaliser.
    std::uint64_t Z = Base + (Number + 1) * 0x9E3779B97F4A7C15ULL;
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBULL;
    return Z ^ (Z >> 31);
}
