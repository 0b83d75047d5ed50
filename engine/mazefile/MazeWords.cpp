// Refusals' pieces told in either language: placeholders filled part by part, characters named.
#include "MazeWords.h"

#include "FileText.h"

#include <cstdio>
#include <utility>

namespace {

// Digits is the least width, filled with zeros: 9 in two digits is "09", while 0x1F600 in four
// stays "1F600". Code has room for 15 characters and the closing zero.
std::string Hex(unsigned Value, int Digits) {
    char Code[16];
    std::snprintf(Code, sizeof Code, "%0*X", Digits, Value);
    return Code;
}

std::string ShownIn(TLanguage Language, char32_t C, bool Bare) {
    struct TName {
        char32_t C;
        TWords Name;
    };
    // Characters that look like nothing, or like a space, on the screen.
    static constexpr TName Invisible[] = {
        {U' ', {"пробел", "space"}},
        {U'\t', {"табуляция", "tab"}},
        {0x00A0, {"неразрывный пробел", "no-break space"}},
        {0x00AD, {"мягкий перенос", "soft hyphen"}},
        {0x2007, {"неразрывный пробел цифровой ширины", "figure space"}},
        {0x200B, {"пробел нулевой ширины", "zero-width space"}},
        {0x200C, {"невидимый разъединитель", "zero-width non-joiner"}},
        {0x200D, {"невидимый соединитель", "zero-width joiner"}},
        {0x2028, {"разделитель строк", "line separator"}},
        {0x2029, {"разделитель абзацев", "paragraph separator"}},
        {0x202F, {"узкий неразрывный пробел", "narrow no-break space"}},
        {0x2060, {"невидимый соединитель слов", "word joiner"}},
        {0x3000, {"широкий пробел", "ideographic space"}},
        {0xFEFF, {"метка порядка байтов", "byte order mark"}},
    };
    const std::string Code = "U+" + Hex(static_cast<unsigned>(C), 4);
    // The table goes before the ranges below, because tab and U+2007 fall into them as well and
    // would lose their names.
    for (const TName& Name : Invisible) {
        if (Name.C == C) {
            const std::string Said = Say(Language, Name.Name);
            // Space and tab are known well enough by name; the others get their code too, as in
            // "soft hyphen (U+00AD)".
            return C == U' ' || C == U'\t' ? Said : Said + " (" + Code + ")";
        }
    }
    if (C < 0x20 || C == 0x7F) {
        return Say(Language, {"управляющий символ 0x{1}", "control character 0x{1}"},
                   {Hex(static_cast<unsigned>(C), 2)});
    }
    // Characters without a name here that would leave the quotes looking empty or, like the
    // direction marks, upset the text around them.
    if ((C >= 0x80 && C < 0xA0) || (C >= 0x2000 && C <= 0x200A) || (C >= 0x202A && C <= 0x202E) ||
        (C >= 0x2066 && C <= 0x2069)) {
        return Say(Language, {"невидимый символ {1}", "invisible character {1}"}, {Code});
    }
    return Bare ? FileText::Utf8(C) : "'" + FileText::Utf8(C) + "'";
}

} // namespace

TMazeWords::TMazeWords(TWords Words, std::vector<TMazeWords> Parts)
    : FKind(TKind::Words), FWords(Words), FParts(std::move(Parts)) {}

TMazeWords TMazeWords::Verbatim(std::string Text) {
    TMazeWords Out;
    Out.FKind = TKind::Verbatim;
    Out.FText = std::move(Text);
    return Out;
}

TMazeWords TMazeWords::Number(std::int64_t N) {
    return Verbatim(std::to_string(N));
}

// The number and all forms of the noun are kept, because the form can be chosen only when the
// language is known: Russian has 1 байт, 2 байта, 5 байт.
TMazeWords TMazeWords::Counted(std::int64_t N, const TCountWords& Words) {
    TMazeWords Out;
    Out.FKind = TKind::Counted;
    Out.FCount = Words;
    Out.FNumber = N;
    return Out;
}

// The character is kept in FNumber, the field Counted uses for its number; FKind tells which it
// is.
TMazeWords TMazeWords::Character(char32_t C, bool Bare) {
    TMazeWords Out;
    Out.FKind = TKind::Character;
    Out.FNumber = C;
    Out.FBare = Bare;
    return Out;
}

// Words are the only kind to go past the switch; their parts may be words again, so Told calls
// itself for each.
std::string TMazeWords::Told(TLanguage Language) const {
    switch (FKind) {
    case TKind::Nothing:
        return {};
    case TKind::Verbatim:
        return FText;
    case TKind::Counted:
        return Count(Language, FNumber, FCount);
    case TKind::Character:
        return ShownIn(Language, static_cast<char32_t>(FNumber), FBare);
    case TKind::Words:
        break;
    }
    // Any number of parts, each told first: Say takes its arguments as a fixed list.
    const std::string_view Text = Language == TLanguage::Russian ? FWords.Russian : FWords.English;
    std::string Out;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        // Only one digit from 1 to 9 between braces is a placeholder; "{n}" or "{10}" is copied as
        // it stands.
        if (Text[I] == '{' && I + 2 < Text.size() && Text[I + 1] >= '1' && Text[I + 1] <= '9' &&
            Text[I + 2] == '}') {
            const auto Part = static_cast<std::size_t>(Text[I + 1] - '1');
            // "{1}" is part 0. A number with no part to match stays in the text as written.
            if (Part < FParts.size()) {
                Out += FParts[Part].Told(Language);
                // With the loop's own step this passes the closing brace. The part just added is
                // not searched again, so a "{1}" that came from the user's file stays as it was.
                I += 2;
                continue;
            }
        }
        Out += Text[I];
    }
    return Out;
}
