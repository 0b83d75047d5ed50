// The engine's words: the language the environment asks for, plural forms in both languages,
// placeholders filled in any order.
#include "ULabirint.h"
#include "Words.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Checks how the interface language is chosen from environment variables, how a number picks its
// word form, how numbered placeholders are filled and how the answer line reads in Russian and
// English. The language test runs over a table of these cases: the map of each case stands in for
// the process environment and is reached through CurrentEnv and FakeGet, so the real variables
// play no part. The other tests pass the language in directly and share no state.
struct TEnvCase {
    const char* Name;
    std::map<std::string, std::string> Env;
    TLanguage Expected;
};

// FakeGet is passed as a plain function pointer and can capture nothing, so its map is handed over
// here. Set it before LanguageFromEnvironment runs, since FakeGet dereferences it.
const std::map<std::string, std::string>* CurrentEnv = nullptr;
// Answers as getenv does: null for an unset name, otherwise text that belongs to the map and lives
// as long as the case.
const char* FakeGet(const char* Name) {
    const auto It = CurrentEnv->find(Name);
    return It == CurrentEnv->end() ? nullptr : It->second.c_str();
}

TEST(Words, LanguageFollowsTheEnvironmentAsUnixToolsRead) {
    using L = TLanguage;
    // The winner shows in the result where the variables disagree: with LANG=ru_RU.UTF-8 and
    // LANGUAGE=de:en_GB:ru, de is passed over and en_GB gives English before ru is reached.
    const TEnvCase Cases[] = {
        {"nothing set: the C locale", {}, L::English},
        {"LANG Russian", {{"LANG", "ru_RU.UTF-8"}}, L::Russian},
        {"LANG English", {{"LANG", "en_US.UTF-8"}}, L::English},
        {"another language: English", {{"LANG", "de_DE.UTF-8"}}, L::English},
        {"LC_MESSAGES over LANG",
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}},
         L::Russian},
        {"LC_ALL over both",
         {{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}},
         L::English},
        {"LANGUAGE over the locale", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}, L::Russian},
        {"LANGUAGE's first language we speak",
         {{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "de:en_GB:ru"}},
         L::English},
        {"LANGUAGE of none we speak: the locale",
         {{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "de:fr"}},
         L::Russian},
        {"LANGUAGE ignored under C", {{"LANG", "C"}, {"LANGUAGE", "ru"}}, L::English},
        {"LANGUAGE ignored with no locale", {{"LANGUAGE", "ru"}}, L::English},
        {"C.UTF-8", {{"LC_ALL", "C.UTF-8"}}, L::English},
        {"bare code", {{"LANG", "ru"}}, L::Russian},
        {"modifier", {{"LANG", "ru_UA@euro"}}, L::Russian},
        {"not a prefix of another code", {{"LANG", "rue_UA"}}, L::English},
    };
    for (const TEnvCase& Case : Cases) {
        CurrentEnv = &Case.Env;
        EXPECT_EQ(LanguageFromEnvironment(&FakeGet), Case.Expected) << Case.Name;
    }
    // Cases dies with this test, so the pointer must not outlast it.
    CurrentEnv = nullptr;
}

TEST(Words, CountsTakeTheFormOfTheirNumber) {
    // Three Russian forms first, as for 1, 2 and 5, then the English singular and plural.
    constexpr TCountWords Grenades{"{n} граната", "{n} гранаты", "{n} гранат", "{n} grenade",
                                   "{n} grenades"};
    // The last digit picks the form unless the last two are 11 to 14: 21 reads like 1, but 111
    // reads like 5. A negative number goes by its absolute value and keeps its sign.
    const std::pair<std::int64_t, const char*> Russian[] = {
        {0, "0 гранат"},     {1, "1 граната"},    {2, "2 гранаты"},
        {4, "4 гранаты"},    {5, "5 гранат"},     {11, "11 гранат"},
        {12, "12 гранат"},   {14, "14 гранат"},   {21, "21 граната"},
        {22, "22 гранаты"},  {25, "25 гранат"},   {101, "101 граната"},
        {111, "111 гранат"}, {112, "112 гранат"}, {1000001, "1000001 граната"},
        {-1, "-1 граната"},
    };
    for (const auto& [N, Text] : Russian) {
        EXPECT_EQ(Count(TLanguage::Russian, N, Grenades), Text) << N;
    }
    // Here 21 is plural, unlike in Russian, while -1 is still singular.
    const std::pair<std::int64_t, const char*> English[] = {
        {0, "0 grenades"},   {1, "1 grenade"},   {2, "2 grenades"},
        {21, "21 grenades"}, {-1, "-1 grenade"},
    };
    for (const auto& [N, Text] : English) {
        EXPECT_EQ(Count(TLanguage::English, N, Grenades), Text) << N;
    }
}

TEST(Words, PlaceholdersAreFilledInTheOrderEachLanguageNeeds) {
    // Russian text first, then English. Placeholders count from 1, so {2} is the "3" below.
    constexpr TWords Words{"{2} из {1}", "{1} of {2}, {1}"};
    EXPECT_EQ(Say(TLanguage::Russian, Words, {"10", "3"}), "3 из 10");
    EXPECT_EQ(Say(TLanguage::English, Words, {"10", "3"}), "10 of 3, 10");
    // A missing argument stays visible instead of vanishing; braces of other kinds are text.
    EXPECT_EQ(Say(TLanguage::English, {"", "{1} and {2} {x} {}"}, {"one"}), "one and {2} {x} {}");
    EXPECT_EQ(Say(TLanguage::Russian, {"ровно", "exactly"}), "ровно");
}

// The two lines every user meets; the search's own Russian words, exactly.
TEST(Words, TheAnswerLineInBothLanguages) {
    EXPECT_EQ(AnswerLine(TLanguage::Russian, 0), "Гранат потрачено: 0");
    EXPECT_EQ(AnswerLine(TLanguage::Russian, 3), std::string(MsgGrenadesSpent) + "3");
    // No value means there is no way out, a different answer from 0 grenades.
    EXPECT_EQ(AnswerLine(TLanguage::Russian, std::nullopt), MsgHopeless);
    EXPECT_EQ(AnswerLine(TLanguage::English, 1), "Grenades spent: 1");
    EXPECT_EQ(AnswerLine(TLanguage::English, std::nullopt), "No way out");
}

} // namespace
