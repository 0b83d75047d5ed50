// Language from the environment, plural forms and the filling of placeholders.
#include "Words.h"

#include <algorithm>

namespace {

// The dot keeps the prefix test to names such as "C.UTF-8"; testing for "C" alone would catch any
// name starting with that letter.
bool IsCLocale(std::string_view Locale) {
    return Locale == "C" || Locale == "POSIX" || Locale.starts_with("C.");
}

// An unset variable's null becomes an empty view, so callers treat unset and empty alike. The view
// borrows the text Get returned and copies nothing.
std::string_view Value(TEnvironment Get, const char* Name) {
    const char* Text = Get(Name);
    return Text == nullptr ? std::string_view() : std::string_view(Text);
}

} // namespace

TLanguage LanguageFromLocale(std::string_view Locale) {
    // With no separator find_first_of gives npos and substr keeps the whole name, so "ru" and
    // "ru_RU.UTF-8" both yield "ru".
    const std::string_view Code = Locale.substr(0, Locale.find_first_of("_.@"));
    return Code == "ru" ? TLanguage::Russian : TLanguage::English;
}

TLanguage LanguageFromEnvironment(TEnvironment Get) {
    // The locale that decides messages: the first of these that is set, as setlocale reads them.
    std::string_view Locale;
    // If all three are unset or empty, Locale stays empty: LANGUAGE is then ignored and the result
    // is English.
    for (const char* Name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        Locale = Value(Get, Name);
        if (!Locale.empty()) {
            break;
        }
    }
    // GNU gettext reads LANGUAGE first, unless the locale is C (or unset).
    if (const std::string_view List = Value(Get, "LANGUAGE");
        !List.empty() && !Locale.empty() && !IsCLocale(Locale)) {
        std::size_t From = 0;
        // To is capped at the size, so the last entry sets From to size + 1 and ends the loop. For
        // "de:ru" From goes 0, 3, then returns at "ru"; an empty entry matches neither code and is
        // passed over.
        while (From <= List.size()) {
            const std::size_t To = std::min(List.find(':', From), List.size());
            const std::string_view Entry = List.substr(From, To - From);
            const std::string_view Code = Entry.substr(0, Entry.find_first_of("_.@"));
            if (Code == "ru") {
                return TLanguage::Russian;
            }
            if (Code == "en") {
                return TLanguage::English;
            }
            From = To + 1;
        }
    }
    // Also reached when LANGUAGE lists no language known here: "de" with the locale "ru_RU" still
    // gives Russian.
    return LanguageFromLocale(Locale);
}

TPluralForm PluralForm(TLanguage Language, std::int64_t N) {
    const std::int64_t Abs = N < 0 ? -N : N;
    if (Language == TLanguage::English) {
        return Abs == 1 ? TPluralForm::One : TPluralForm::Other;
    }
    const std::int64_t Tens = Abs % 100;
    const std::int64_t Units = Abs % 10;
    // Must come before the tests on Units: 112 leaves Tens 12 and Units 2, which would otherwise
    // give Few.
    if (Tens >= 11 && Tens <= 14) {
        return TPluralForm::Many;
    }
    if (Units == 1) {
        return TPluralForm::One;
    }
    return Units >= 2 && Units <= 4 ? TPluralForm::Few : TPluralForm::Many;
}

std::string Say(TLanguage Language, const TWords& Words,
                std::initializer_list<std::string_view> Args) {
    const std::string_view Text = Language == TLanguage::Russian ? Words.Russian : Words.English;
    std::string Out;
    Out.reserve(Text.size() + 16 * Args.size());
    for (std::size_t I = 0; I < Text.size(); ++I) {
        // {1} .. {9}: one digit is all a sentence of ours needs.
        if (Text[I] == '{' && I + 2 < Text.size() && Text[I + 1] >= '1' && Text[I + 1] <= '9' &&
            Text[I + 2] == '}') {
            const auto Arg = static_cast<std::size_t>(Text[I + 1] - '1');
            // A placeholder past the arguments falls through and is copied character by character.
            // Inserted text is not scanned again, so braces inside an argument stay as they are.
            if (Arg < Args.size()) {
                Out += *(Args.begin() + Arg);
                I += 2;
                continue;
            }
        }
        Out += Text[I];
    }
    return Out;
}

std::string Count(TLanguage Language, std::int64_t N, const TCountWords& Words) {
    std::string_view Form;
    // Few and Many come only from Russian and Other only from English, so One alone has to check
    // the language.
    switch (PluralForm(Language, N)) {
    case TPluralForm::One:
        Form = Language == TLanguage::Russian ? Words.RussianOne : Words.EnglishOne;
        break;
    case TPluralForm::Few:
        Form = Words.RussianFew;
        break;
    case TPluralForm::Many:
        Form = Words.RussianMany;
        break;
    case TPluralForm::Other:
        Form = Words.EnglishOther;
        break;
    }
    const std::string Number = std::to_string(N);
    std::string Out;
    for (std::size_t I = 0; I < Form.size(); ++I) {
        // Near the end substr returns a shorter piece, which simply compares unequal.
        if (Form.substr(I, 3) == "{n}") {
            Out += Number;
            I += 2;
        } else {
            Out += Form[I];
        }
    }
    return Out;
}

// Spent is tested for presence, not value: 0 still reports a way found, "Grenades spent: 0". The
// to_string temporary outlives the call to Say, which copies it into its result.
std::string AnswerLine(TLanguage Language, std::optional<std::int32_t> Spent) {
    // The Russian lines are the window's own, word for word, trailing nothing.
    return Spent ? Say(Language, {"Гранат потрачено: {1}", "Grenades spent: {1}"},
                       {std::to_string(*Spent)})
                 : Say(Language, {"Безысходность", "No way out"});
}
