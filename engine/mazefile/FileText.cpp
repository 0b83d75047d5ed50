// Lines of UTF-8 without copies, and the pieces faults are told in.
#include "FileText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace FileText {

// Throws instead of returning, so a caller such as CheckText needs no handling of its own after
// the call.
void Fail(std::int32_t Line, std::int32_t Column, TMazeFault Kind, TMazeWords Found,
          TMazeWords Expected) {
    throw TFault{TMazeError::Of(Line, Column, Kind, std::move(Found), std::move(Expected))};
}

namespace {

// Digits is the least width, filled with zeros on the left: Hex(10, 2) gives "0A".
std::string Hex(unsigned Value, int Digits) {
    char Code[16];
    std::snprintf(Code, sizeof Code, "%0*X", Digits, Value);
    return Code;
}

// The length of the UTF-8 sequence that starts at Text[I], 0 when it is not one: overlong
// forms, surrogates and values past U+10FFFF are not text.
std::size_t SequenceAt(std::string_view Text, std::size_t I) {
    const auto B0 = static_cast<unsigned char>(Text[I]);
    // A continuation byte (0x80 to 0xBF) matches none of the patterns, so it cannot start a
    // sequence and gives 0.
    const std::size_t Length = B0 < 0x80           ? 1
                               : (B0 >> 5) == 0x6  ? 2
                               : (B0 >> 4) == 0xE  ? 3
                               : (B0 >> 3) == 0x1E ? 4
                                                   : 0;
    // Tested before the loop below, which reads Text[I + K] without a bounds check; a sequence cut
    // off by the end of the line is refused here.
    if (Length == 0 || I + Length > Text.size()) {
        return 0;
    }
    char32_t C = Length == 1   ? B0
                 : Length == 2 ? (B0 & 0x1F)
                 : Length == 3 ? (B0 & 0x0F)
                               : (B0 & 0x07);
    for (std::size_t K = 1; K < Length; ++K) {
        const auto Bk = static_cast<unsigned char>(Text[I + K]);
        if ((Bk >> 6) != 0x2) {
            return 0;
        }
        C = (C << 6) | (Bk & 0x3F);
    }
    // A value that would fit in a shorter form is refused: the bytes C0 AF decode to 0x2F, below
    // 0x80, so they are not accepted as a second spelling of '/'.
    const bool Overlong =
        (Length == 2 && C < 0x80) || (Length == 3 && C < 0x800) || (Length == 4 && C < 0x10000);
    if (Overlong || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) {
        return 0;
    }
    return Length;
}

// Fails at the first byte of the line that is not text: not UTF-8, or a NUL.
void CheckText(std::string_view Text, std::int32_t Number) {
    for (std::size_t I = 0; I < Text.size();) {
        // A NUL is a valid one-byte sequence to SequenceAt, so it has to be singled out here.
        const std::size_t Length = Text[I] == '\0' ? 0 : SequenceAt(Text, I);
        if (Length == 0) {
            Fail(Number, ColumnAt(Text, I), TMazeFault::NotText,
                 {{"байт 0x{1}", "byte 0x{1}"},
                  {TMazeWords::Verbatim(Hex(static_cast<unsigned char>(Text[I]), 2))}},
                 {{"текст (UTF-8)", "text (UTF-8)"}});
        }
        I += Length;
    }
}

} // namespace

TLines::TLines(std::string_view Bytes) : FRest(Bytes) {
    if (FRest.substr(0, 3) == "\xEF\xBB\xBF") {
        FRest.remove_prefix(3);
    }
}

bool TLines::Next(TLine& Line) {
    if (!FHasMore) {
        return false;
    }
    const void* End = std::memchr(FRest.data(), '\n', FRest.size());
    std::string_view Text = FRest;
    if (End != nullptr) {
        const auto Length = static_cast<std::size_t>(static_cast<const char*>(End) - FRest.data());
        Text = FRest.substr(0, Length);
        FRest.remove_prefix(Length + 1);
        // A line break that ends the file opens no further line: "a\n" gives one line, "a\n\n"
        // gives two, the second empty.
        FHasMore = !FRest.empty();
    } else {
        FRest = {};
        FHasMore = false;
    }
    // Takes off one '\r' at most, so CRLF files read like LF ones.
    if (!Text.empty() && Text.back() == '\r') {
        Text.remove_suffix(1);
    }
    ++FNumber;
    // Runs before the line is handed out, because Decode does no checking of its own; on a fault
    // the caller's Line keeps its old value.
    CheckText(Text, FNumber);
    Line = {FNumber, Text};
    return true;
}

// Text must be non-empty and begin with a whole, valid sequence, since neither is tested. The
// bytes D0 96 give (0x10 << 6) | 0x16 = U+0416, with a length of 2.
TCodePoint Decode(std::string_view Text) {
    const auto B0 = static_cast<unsigned char>(Text[0]);
    if (B0 < 0x80) {
        return {B0, 1};
    }
    const std::size_t Length = (B0 >> 5) == 0x6 ? 2 : (B0 >> 4) == 0xE ? 3 : 4;
    char32_t C = Length == 2 ? (B0 & 0x1F) : Length == 3 ? (B0 & 0x0F) : (B0 & 0x07);
    for (std::size_t K = 1; K < Length; ++K) {
        C = (C << 6) | (static_cast<unsigned char>(Text[K]) & 0x3F);
    }
    return {C, Length};
}

// Turns a byte offset into a column counted from 1 in characters. An offset at or past the end
// gives the column just after the last character: 3 for "0Ж", which is three bytes long.
std::int32_t ColumnAt(std::string_view Text, std::size_t Offset) {
    const std::size_t End = std::min(Offset, Text.size());
    std::int32_t Column = 1;
    for (std::size_t I = 0; I < End; ++I) {
        // Continuation bytes do not start a character.
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80) {
            ++Column;
        }
    }
    return Column;
}

// The inverse of Decode: U+0416 becomes D0 96 again.
std::string Utf8(char32_t C) {
    std::string Out;
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
    return Out;
}

std::string_view TrimRight(std::string_view Text) {
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) {
        Text.remove_suffix(1);
    }
    return Text;
}

// Unlike TrimRight, this moves the start of the view, so offsets into the result no longer match
// columns of the line.
std::string_view Trim(std::string_view Text) {
    Text = TrimRight(Text);
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t')) {
        Text.remove_prefix(1);
    }
    return Text;
}

bool IsBlank(std::string_view Text) {
    return TrimRight(Text).empty();
}

TMazeWords Shown(char32_t C) {
    return TMazeWords::Character(C);
}

// Counts characters, not bytes, so the cut never splits a sequence; a text of exactly 40
// characters gets no ellipsis.
std::string Clipped(std::string_view Text) {
    constexpr std::int32_t Most = 40;
    std::size_t I = 0;
    for (std::int32_t Chars = 0; I < Text.size() && Chars < Most; ++Chars) {
        I += Decode(Text.substr(I)).Bytes;
    }
    return std::string(Text.substr(0, I)) + (I < Text.size() ? "…" : "");
}

TMazeWords Quoted(std::string_view Text) {
    return TMazeWords::Verbatim("'" + Clipped(Text) + "'");
}

TMazeWords AsLine(std::string_view Text) {
    return {{"«{1}»", "“{1}”"}, {TMazeWords::Verbatim(Clipped(Text))}};
}

TMazeWords RowOf(std::int64_t N) {
    return {{"строка из {1}", "a row of {1}"}, {TMazeWords::Counted(N, CellsGenitive)}};
}

// Folds the items from the left, with Last joining only the final one: three items give "a, b"
// first, then Last puts c after it. Two items use Last alone, and a single item comes back
// unchanged.
TMazeWords Listed(std::vector<TMazeWords> Items, TWords Last) {
    if (Items.empty()) {
        return {};
    }
    TMazeWords Out = std::move(Items.front());
    for (std::size_t I = 1; I < Items.size(); ++I) {
        Out = TMazeWords(I + 1 == Items.size() ? Last : TWords{"{1}, {2}", "{1}, {2}"},
                         {std::move(Out), std::move(Items[I])});
    }
    return Out;
}

TMazeWords RowsCount(std::int64_t N) {
    // Russian needs three forms (1 строка, 2 строки, 5 строк), English two.
    return TMazeWords::Counted(N, {"{n} строка", "{n} строки", "{n} строк", "{n} row", "{n} rows"});
}

} // namespace FileText
