// The score of «Угадай шаг» with the options it was earned under, as a few lines of plain text a
// later file can hold:
//   quiz 7 10          right answers, questions asked
//   ask cell wave walls grenades   (or "ask none")
//   every step         (or "every 3", "every layer")
//   walls any          (or "walls in-order")
#pragma once

#include "Quiz.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TQuizRecord {
    TQuizScore Score;
    TQuizOptions Options;

    friend bool operator==(const TQuizRecord&, const TQuizRecord&) = default;
};

// The four lines, each ending in '\n'. Score must hold 0 <= Right <= Asked. K is written only
// when questions come every K-th step; read back otherwise it has its default.
[[nodiscard]] std::string QuizRecordText(const TQuizRecord& Record);

enum class TQuizRecordFault : std::uint8_t {
    None,
    NoScore,     // the text does not begin with "quiz RIGHT ASKED"
    BadScore,    // a count that is not a whole number from 0, or more right than asked
    UnknownLine, // a line that begins with none of the words above
    BadValue,    // a known line with a value it cannot take
    Repeated     // a line, or a kind in "ask", given twice
};

// Record when Fault is None; otherwise Line (from 1) is the first line that is wrong.
struct TQuizRecordRead {
    std::optional<TQuizRecord> Record;
    TQuizRecordFault Fault = TQuizRecordFault::None;
    std::int32_t Line = 0;
};

// Reads what QuizRecordText writes. The score line comes first; the others in any order, each
// once, and the options a line leaves out keep their defaults. Blank lines and a '\r' before
// '\n' are allowed; words are parted by spaces or tabs.
[[nodiscard]] TQuizRecordRead ReadQuizRecord(std::string_view Text);
