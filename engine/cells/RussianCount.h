// A count with its noun in the Russian plural, for every message that names a number of things.
#pragma once

#include "Words.h"

#include <cstdint>
#include <string>

// "1 граната", "3 гранаты", "5 гранат": the form of the engine's one Russian plural rule.
[[nodiscard]] inline std::string Counted(std::int64_t N, const char* One, const char* Few,
                                         const char* Many) {
    const TPluralForm Form = PluralForm(TLanguage::Russian, N);
    return std::to_string(N) + " " +
           (Form == TPluralForm::One   ? One
            : Form == TPluralForm::Few ? Few
                                       : Many);
}
