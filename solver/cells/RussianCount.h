// A count with its noun in the Russian plural, for every message that names a number of things.
#pragma once

#include <cstdint>
#include <string>

// One for 1, 21, 31, ...; Few for 2-4, 22-24, ...; Many for the rest, 11-14 included.
[[nodiscard]] inline std::string Counted(std::int64_t N, const char* One, const char* Few,
                                         const char* Many) {
    const std::int64_t Tens = N % 100;
    const std::int64_t Units = N % 10;
    const char* Word = (Tens >= 11 && Tens <= 14)   ? Many
                       : Units == 1                 ? One
                       : (Units >= 2 && Units <= 4) ? Few
                                                    : Many;
    return std::to_string(N) + " " + Word;
}
