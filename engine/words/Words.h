// The engine's words: every text its results are told in, in Russian and in English, with each
// language's plural rules. Plain C++, no Qt, so the window, the command line and the web page
// all tell the same values in the same words.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

enum class TLanguage : std::uint8_t { Russian, English };

// A locale name as the environment spells it ("ru_RU.UTF-8", "ru", "en_GB", "C"): Russian for
// Russian, English for any other language and for none.
[[nodiscard]] TLanguage LanguageFromLocale(std::string_view Locale);

// The language the environment asks for, as Unix tools read it: LANGUAGE (a list, its first
// entry we speak; ignored under the C locale), then LC_ALL, LC_MESSAGES, LANG.
using TEnvironment = const char* (*)(const char*);
[[nodiscard]] TLanguage LanguageFromEnvironment(TEnvironment Get);

// Russian: One for 1, 21, 31 ..., Few for 2-4, 22-24 ..., Many for the rest (11-14 included).
// English: One for 1, Other for the rest.
enum class TPluralForm : std::uint8_t { One, Few, Many, Other };
[[nodiscard]] TPluralForm PluralForm(TLanguage Language, std::int64_t N);

// One text in both languages; {1}, {2} ... stand for the arguments, in either order.
struct TWords {
    std::string_view Russian;
    std::string_view English;
};

// A number with its noun: the Russian three forms, the English two. {n} stands for the number.
struct TCountWords {
    std::string_view RussianOne;
    std::string_view RussianFew;
    std::string_view RussianMany;
    std::string_view EnglishOne;
    std::string_view EnglishOther;
};

// Words in Language with {1}, {2} ... replaced by Args in turn; a placeholder with no argument
// stays as written.
[[nodiscard]] std::string Say(TLanguage Language, const TWords& Words,
                              std::initializer_list<std::string_view> Args = {});

// "1 граната", "5 гранат", "2 grenades": the form N takes, with N in it.
[[nodiscard]] std::string Count(TLanguage Language, std::int64_t N, const TCountWords& Words);

// The line every search ends with: "Гранат потрачено: N" / "Grenades spent: N" when a way was
// found with Spent grenades, "Безысходность" / "No way out" when none was within the limit.
[[nodiscard]] std::string AnswerLine(TLanguage Language, std::optional<std::int32_t> Spent);
