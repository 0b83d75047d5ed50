// A piece of a refusal kept as a value until it is told: words of both languages with their
// parts (numbers with nouns, characters as they show, text as the file has it), so a refusal
// reads in Russian or in English from the same reading of the file.
#pragma once

#include "Words.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TMazeWords {
public:
    // Nothing: told as the empty string.
    TMazeWords() = default;
    // Words with {1}, {2} ... standing for Parts, each told in the same language.
    TMazeWords(TWords Words, std::vector<TMazeWords> Parts = {});

    // A sentence its caller has already worded, told as it stands in any language.
    template <typename TText>
    requires std::convertible_to<const TText&, std::string_view>
    TMazeWords(const TText& Text) // NOLINT(google-explicit-constructor): {0, 0, "text"} errors
        : FKind(TKind::Verbatim), FText(std::string_view(Text)) {}

    // Text as the file or the user wrote it: the same in every language.
    [[nodiscard]] static TMazeWords Verbatim(std::string Text);
    [[nodiscard]] static TMazeWords Number(std::int64_t N);
    // A number with its noun, in the plural form of the language it is told in.
    [[nodiscard]] static TMazeWords Counted(std::int64_t N, const TCountWords& Words);
    // A character as a fault shows it: quoted, or named where it would not show; Bare leaves a
    // printable one unquoted, as it reads in a list ("# . s").
    [[nodiscard]] static TMazeWords Character(char32_t C, bool Bare = false);

    [[nodiscard]] bool Empty() const { return FKind == TKind::Nothing; }
    [[nodiscard]] std::string Told(TLanguage Language) const;

private:
    enum class TKind : std::uint8_t { Nothing, Words, Verbatim, Counted, Character };
    TKind FKind = TKind::Nothing;
    TWords FWords{};
    TCountWords FCount{};
    std::vector<TMazeWords> FParts;
    std::string FText;
    std::int64_t FNumber = 0;
    bool FBare = false;
};
