// The quiz's score as text: one loop over lines that stops at the first wrong one.
#include "QuizRecord.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

// Turns a quiz record into a few text lines and reads such lines back, reporting the first fault
// with its line number. The reader cuts the text into lines and each line into words, then hands
// the words to one small reader per kind of line, which fills its part of a shared record and
// returns a fault code. The score must be read before the options lines are accepted. One table
// ties the words of the "ask" line to option flags, and writing, clearing and reading those flags
// all go through it.
struct TKindWord {
    const char* Word;
    bool TQuizOptions::*Flag;
};
// The order here is the order in which "ask" is written; on reading, the kinds may come in any
// order. A flag without a row would be neither written, cleared nor read.
constexpr std::array<TKindWord, 4> KindWords{{{"cell", &TQuizOptions::AskCell},
                                              {"wave", &TQuizOptions::AskWave},
                                              {"walls", &TQuizOptions::AskWalls},
                                              {"grenades", &TQuizOptions::AskGrenades}}};

// The words are views into Line, so they hold only while the caller's text lives. A line of blanks
// gives an empty list, which ReadQuizRecord takes as a line to skip.
std::vector<std::string_view> Words(std::string_view Line) {
    std::vector<std::string_view> Out;
    std::size_t I = 0;
    while (I < Line.size()) {
        while (I < Line.size() && (Line[I] == ' ' || Line[I] == '\t')) {
            ++I;
        }
        const std::size_t From = I;
        while (I < Line.size() && Line[I] != ' ' && Line[I] != '\t') {
            ++I;
        }
        // Trailing blanks bring the scan to the end with From == I; without this test "ask cell "
        // would yield a third, empty word and be refused.
        if (I > From) {
            Out.push_back(Line.substr(From, I - From));
        }
    }
    return Out;
}

// Digits only: no sign, no blank, nothing beyond the 32-bit range.
std::optional<std::int32_t> Whole(std::string_view Word) {
    // from_chars takes a leading minus by itself, so "-3" has to be turned away here.
    if (Word.empty() || Word.front() < '0' || Word.front() > '9') {
        return std::nullopt;
    }
    std::int32_t Value = 0;
    const auto [End, Error] = std::from_chars(Word.data(), Word.data() + Word.size(), Value);
    // from_chars stops at the first character it can't use: "12x" gives 12 with End at the 'x',
    // hence the check that the whole word was consumed. A number too large for 32 bits sets Error.
    if (Error != std::errc() || End != Word.data() + Word.size()) {
        return std::nullopt;
    }
    return Value;
}

TQuizRecordFault ReadAsk(const std::vector<std::string_view>& W, TQuizOptions& O) {
    // The line names the full set of kinds, so whatever the defaults switched on is cleared first.
    // This also lets a set flag mean "already named" in the loop below.
    for (const TKindWord& Kind : KindWords) {
        O.*Kind.Flag = false;
    }
    if (W.size() == 2 && W[1] == "none") {
        return TQuizRecordFault::None;
    }
    // A bare "ask" is refused; an empty set must be written "none". Beside another kind, as in
    // "ask none cell", "none" is not in the table and ends as BadValue.
    if (W.size() < 2) {
        return TQuizRecordFault::BadValue;
    }
    for (std::size_t I = 1; I < W.size(); ++I) {
        bool Known = false;
        for (const TKindWord& Kind : KindWords) {
            if (W[I] == Kind.Word) {
                if (O.*Kind.Flag) {
                    return TQuizRecordFault::Repeated;
                }
                O.*Kind.Flag = true;
                Known = true;
            }
        }
        if (!Known) {
            return TQuizRecordFault::BadValue;
        }
    }
    return TQuizRecordFault::None;
}

// The two fixed words are tried before a number. "every 3" sets EveryKth and K = 3, while "every
// 0" or a number above MaxK is BadValue and leaves O as it was.
TQuizRecordFault ReadEvery(const std::vector<std::string_view>& W, TQuizOptions& O) {
    if (W.size() != 2) {
        return TQuizRecordFault::BadValue;
    }
    if (W[1] == "step") {
        O.Frequency = TQuizFrequency::EveryStep;
    } else if (W[1] == "layer") {
        O.Frequency = TQuizFrequency::LayerEnds;
    } else if (const auto K = Whole(W[1]); K && *K >= 1 && *K <= TQuizOptions::MaxK) {
        O.Frequency = TQuizFrequency::EveryKth;
        O.K = *K;
    } else {
        return TQuizRecordFault::BadValue;
    }
    return TQuizRecordFault::None;
}

TQuizRecordFault ReadWalls(const std::vector<std::string_view>& W, TQuizOptions& O) {
    if (W.size() == 2 && (W[1] == "any" || W[1] == "in-order")) {
        O.WallsInOrder = W[1] == "in-order";
        return TQuizRecordFault::None;
    }
    return TQuizRecordFault::BadValue;
}

TQuizRecordFault ReadScore(const std::vector<std::string_view>& W, TQuizScore& S) {
    // The first word decides the fault: another word means there is no score, while "quiz 11 10"
    // is a score with bad counts.
    if (W.empty() || W[0] != "quiz") {
        return TQuizRecordFault::NoScore;
    }
    if (W.size() != 3) {
        return TQuizRecordFault::BadScore;
    }
    const auto Right = Whole(W[1]);
    const auto Asked = Whole(W[2]);
    if (!Right || !Asked || *Right > *Asked) {
        return TQuizRecordFault::BadScore;
    }
    S = {*Right, *Asked};
    return TQuizRecordFault::None;
}

} // namespace

std::string QuizRecordText(const TQuizRecord& Record) {
    const TQuizOptions& O = Record.Options;
    // The "ask" line is left open here; the loop adds the kinds, and the line end comes after it,
    // with " none" if no flag was set.
    std::string Out = "quiz " + std::to_string(Record.Score.Right) + " " +
                      std::to_string(Record.Score.Asked) + "\nask";
    bool Any = false;
    for (const TKindWord& Kind : KindWords) {
        if (O.*Kind.Flag) {
            Out += std::string(" ") + Kind.Word;
            Any = true;
        }
    }
    Out += Any ? "\n" : " none\n";
    switch (O.Frequency) {
    case TQuizFrequency::EveryStep:
        Out += "every step\n";
        break;
    case TQuizFrequency::EveryKth:
        // K goes out unchecked, and ReadEvery accepts just 1 to MaxK, so the record must hold such
        // a K to be readable again.
        Out += "every " + std::to_string(O.K) + "\n";
        break;
    case TQuizFrequency::LayerEnds:
        Out += "every layer\n";
        break;
    }
    Out += O.WallsInOrder ? "walls in-order\n" : "walls any\n";
    return Out;
}

TQuizRecordRead ReadQuizRecord(std::string_view Text) {
    TQuizRecord Record;
    bool HaveScore = false;
    bool Seen[3] = {false, false, false}; // ask, every, walls
    std::int32_t LineNo = 0;
    std::size_t From = 0;
    while (From < Text.size()) {
        // Without a further '\n', find returns npos and min turns it into the text's end, so a
        // last line without a line end is still read. From then passes the size and the loop
        // stops.
        const std::size_t End = std::min(Text.find('\n', From), Text.size());
        std::string_view Line = Text.substr(From, End - From);
        From = End + 1;
        // Counted before blank lines are skipped, so a reported number matches the line's place in
        // the text.
        ++LineNo;
        if (!Line.empty() && Line.back() == '\r') {
            Line.remove_suffix(1);
        }
        const std::vector<std::string_view> W = Words(Line);
        if (W.empty()) {
            continue;
        }
        TQuizRecordFault Fault = TQuizRecordFault::None;
        if (!HaveScore) {
            Fault = ReadScore(W, Record.Score);
            HaveScore = Fault == TQuizRecordFault::None;
        } else {
            static constexpr std::array<std::string_view, 3> Names{"ask", "every", "walls"};
            // Which indexes Names and Seen and picks the reader below, so the three must keep the
            // same order.
            std::size_t Which = 0;
            while (Which < Names.size() && W[0] != Names[Which]) {
                ++Which;
            }
            if (Which == Names.size()) {
                // A second "quiz" line lands here because the score is no longer looked for once
                // it has been read.
                Fault = W[0] == "quiz" ? TQuizRecordFault::Repeated : TQuizRecordFault::UnknownLine;
            } else if (Seen[Which]) {
                Fault = TQuizRecordFault::Repeated;
            } else {
                Seen[Which] = true;
                Fault = Which == 0   ? ReadAsk(W, Record.Options)
                        : Which == 1 ? ReadEvery(W, Record.Options)
                                     : ReadWalls(W, Record.Options);
            }
        }
        if (Fault != TQuizRecordFault::None) {
            return {std::nullopt, Fault, LineNo};
        }
    }
    if (!HaveScore) {
        return {std::nullopt, TQuizRecordFault::NoScore, LineNo == 0 ? 1 : LineNo};
    }
    return {Record, TQuizRecordFault::None, 0};
}
