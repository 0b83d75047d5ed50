// Lines of UTF-8 without copies, and how faults are worded for a Russian reader.
#include "FileText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace FileText {

// Walks a text line by line as views into the caller's bytes and words what goes wrong in Russian.
// TLines drops a byte order mark, then Next cuts one line at a time and has CheckText prove it
// UTF-8 before the caller sees it. Decode leans on that proof and checks nothing itself. Bad text
// leaves as a TFault thrown by Fail, with the column counted in characters from 1, not in bytes.
// The other functions turn characters and counts into pieces of such messages.
void Fail(std::int32_t Line, std::int32_t Column, std::string Text, bool UnknownCharacter) {
    throw TFault{{Line, Column, std::move(Text), UnknownCharacter}};
}

namespace {

// Digits is the least width, not a limit: 9 with two digits gives "09", while 0x1F600 with four
// still gives "1F600".
std::string Hex(unsigned Value, int Digits) {
    char Code[16];
    std::snprintf(Code, sizeof Code, "%0*X", Digits, Value);
    return Code;
}

// The length of the UTF-8 sequence that starts at Text[I], 0 when it is not one: overlong
// forms, surrogates and values past U+10FFFF are not text.
std::size_t SequenceAt(std::string_view Text, std::size_t I) {
    const auto B0 = static_cast<unsigned char>(Text[I]);
    const std::size_t Length = B0 < 0x80           ? 1
                               : (B0 >> 5) == 0x6  ? 2
                               : (B0 >> 4) == 0xE  ? 3
                               : (B0 >> 3) == 0x1E ? 4
                                                   : 0;
    // A sequence cut by the end of the text is refused here, before the loop below reads past it.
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
        // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        C = (C << 6) | (Bk & 0x3F);
    }
    // C0 AF would decode to 0x2F, which one byte can spell, so the longer form is refused.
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
        // A NUL is a valid one-byte sequence, so SequenceAt would let it through; it is refused
        // apart.
        const std::size_t Length = Text[I] == '\0' ? 0 : SequenceAt(Text, I);
        if (Length == 0) {
            // Fail throws, so the loop never goes on with a Length of 0, which would leave it
            // standing still.
            Fail(Number, ColumnAt(Text, I),
                 Said("байт 0x" + Hex(static_cast<unsigned char>(Text[I]), 2), "текст (UTF-8)"));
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
        // A line break at the very end closes the last line and opens no empty one: "ab\n" is one
        // line, "ab\n\n" two.
        FHasMore = !FRest.empty();
    } else {
        FRest = {};
        FHasMore = false;
    }
    // One '\r' goes, so that CRLF files read like LF ones; a second one stays in the text.
    if (!Text.empty() && Text.back() == '\r') {
        Text.remove_suffix(1);
    }
    ++FNumber;
    CheckText(Text, FNumber);
    Line = {FNumber, Text};
    return true;
}

// Text must start with a whole, valid sequence: the first byte is read even from an empty view,
// and the following bytes are neither checked nor counted against the size.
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

std::int32_t ColumnAt(std::string_view Text, std::size_t Offset) {
    const std::size_t End = std::min(Offset, Text.size());
    std::int32_t Column = 1;
    // Counts the characters that start before Offset: in "яb" the b has offset 2, the second byte
    // of я adds nothing, and the column is 2.
    for (std::size_t I = 0; I < End; ++I) {
        // Continuation bytes do not start a character.
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80) {
            ++Column;
        }
    }
    return Column;
}

std::string Utf8(char32_t C) {
    std::string Out;
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        // The lead byte takes the high bits and the next one the low six: U+044F becomes D1 8F.
        // This undoes Decode.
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

std::string Shown(char32_t C) {
    struct TName {
        char32_t C;
        const char* Name;
    };
    // Characters that look like nothing, or like a space, on the screen.
    static constexpr TName Invisible[] = {
        {U' ', "пробел"},
        {U'\t', "табуляция"},
        {0x00A0, "неразрывный пробел"},
        {0x00AD, "мягкий перенос"},
        {0x2007, "неразрывный пробел цифровой ширины"},
        {0x200B, "пробел нулевой ширины"},
        {0x200C, "невидимый разъединитель"},
        {0x200D, "невидимый соединитель"},
        {0x2028, "разделитель строк"},
        {0x2029, "разделитель абзацев"},
        {0x202F, "узкий неразрывный пробел"},
        {0x2060, "невидимый соединитель слов"},
        {0x3000, "широкий пробел"},
        {0xFEFF, "метка порядка байтов"},
    };
    const std::string Code = "U+" + Hex(static_cast<unsigned>(C), 4);
    // The table goes first because several of its entries, such as the tab and U+2007, also fall
    // in the ranges below and would lose their names.
    for (const TName& Name : Invisible) {
        if (Name.C == C) {
            return C == U' ' || C == U'\t' ? Name.Name : std::string(Name.Name) + " (" + Code + ")";
        }
    }
    if (C < 0x20 || C == 0x7F) {
        return "управляющий символ 0x" + Hex(static_cast<unsigned>(C), 2);
    }
    if ((C >= 0x80 && C < 0xA0) || (C >= 0x2000 && C <= 0x200A) || (C >= 0x202A && C <= 0x202E) ||
        (C >= 0x2066 && C <= 0x2069)) {
        return "невидимый символ " + Code;
    }
    return "'" + Utf8(C) + "'";
}

std::string Clipped(std::string_view Text) {
    constexpr std::int32_t Most = 40;
    std::size_t I = 0;
    for (std::int32_t Chars = 0; I < Text.size() && Chars < Most; ++Chars) {
        // Steps by whole characters, so the cut never splits a sequence; Text has to be valid
        // UTF-8. Forty characters come back whole, forty-one as forty and "…".
        I += Decode(Text.substr(I)).Bytes;
    }
    return std::string(Text.substr(0, I)) + (I < Text.size() ? "…" : "");
}

std::string Quoted(std::string_view Text) {
    return "'" + Clipped(Text) + "'";
}

std::string InGuillemets(std::string_view Text) {
    return "«" + Clipped(Text) + "»";
}

std::string RowOf(std::int64_t N) {
    // After "из" the noun is genitive, so the forms for few and many are the same.
    return "строка из " + Counted(N, "клетки", "клеток", "клеток");
}

std::string Said(const std::string& Found, const std::string& Expected) {
    return "найдено: " + Found + "; ожидалось: " + Expected;
}

} // namespace FileText
