// The generators' names, titles and faults in words.
#include "Generate.h"

#include "GenGrid.h"

namespace {

using TKind = TGenFault::TKind;

// "не короче 21 клетки", "не длиннее 5 клеток": the genitive has two forms.
constexpr TCountWords CellsOf{"{n} клетки", "{n} клеток", "{n} клеток", "{n} cell", "{n} cells"};

// A fault of what was asked for, found before anything is made; the others are none of its.
std::string AskedFaultText(const TGenFault& Fault, TLanguage L) {
    // What Asked and Most hold depends on the kind: Size reads the side asked for from Asked,
    // while LengthPastArea reads Most and leaves Asked unused.
    switch (Fault.Kind) {
    case TKind::Size:
        return Say(
            L,
            {"Размер лабиринта — от {1} до {2} клеток в стороне, а не {3}.",
             "A maze is {1} to {2} cells a side, not {3}."},
            {std::to_string(MinGenSide), std::to_string(MaxGenSide), std::to_string(Fault.Asked)});
    case TKind::WallShare:
        return Say(L,
                   {"Доля стен — число от 0 до 1.", "The share of walls is a number from 0 to 1."});
    case TKind::NegativeGrenades:
        return Say(L, {"Число гранат не может быть отрицательным.",
                       "The number of grenades cannot be negative."});
    case TKind::NegativeLength:
        return Say(L, {"Длина пути не может быть отрицательной.",
                       "The length of the way cannot be negative."});
    // Most is the side here, not a length, and the bound is its square, as a way can't have more
    // cells than the maze. A side of 21 gives "не бывает длиннее 441 клетки".
    case TKind::LengthPastArea:
        return Say(L,
                   {"Путь в лабиринте со стороной {1} не бывает длиннее {2}.",
                    "A way in a maze {1} cells a side is never longer than {2}."},
                   {std::to_string(Fault.Most), Count(L, Fault.Most * Fault.Most, CellsOf)});
    // GenFaultText sends only the five kinds above here, so this serves no kind that comes through
    // it.
    default:
        return {};
    }
}

// A fault met while making the maze; the others are none of its.
std::string MadeFaultText(const TGenFault& Fault, TLanguage L) {
    // Nominative forms, for a count that stands by itself after the dash, as in "самый длинный — 5
    // клеток"; CellsOf is for the genitive after "не короче" and "длиннее".
    constexpr TCountWords CellsCount{"{n} клетка", "{n} клетки", "{n} клеток", "{n} cell",
                                     "{n} cells"};
    switch (Fault.Kind) {
    // MeetGrenades and FarEndsAcrossBarriers put the target in Asked and the most walls found in
    // Most. The English verb sits inside the counted forms so that it agrees with the number: 1
    // gives "1 dividing wall fits", 3 gives "3 dividing walls fit".
    case TKind::NoRoom:
        // The Russian names the bare number asked for, the English the grenades counted.
        return Say(
            L,
            {"Столько гранат не получится: просили {1}, а между стартом и финишем в этом "
             "лабиринте помещается не больше {2}.",
             "So many grenades cannot be had: {3} asked for, and at most {2} between the "
             "start and the finish of this maze."},
            {std::to_string(Fault.Asked),
             Count(L, Fault.Most,
                   {"{n} разделительной стены", "{n} разделительных стен",
                    "{n} разделительных стен", "{n} dividing wall fits", "{n} dividing walls fit"}),
             Count(L, Fault.Asked,
                   {"{n} граната", "{n} гранаты", "{n} гранат", "{n} grenade", "{n} grenades"})});
    // Comes from FarEndsAcrossBarriers when no cell lies below the first picked level or none
    // above the last; it carries no numbers.
    case TKind::NoEndsAcross:
        return Say(L, {"Нет клеток по обе стороны разделительных стен, чтобы поставить старт и "
                       "финиш.",
                       "There are no cells on both sides of the dividing walls to put the start "
                       "and the finish on."});
    case TKind::NoEnds:
        return Say(L, {"Нет двух соседних свободных клеток, чтобы поставить старт и финиш.",
                       "There are no two neighbouring free cells to put the start and the finish "
                       "on."});
    // This kind and Miscounted blame the generator rather than the request, so changing the
    // options is not offered as a cure.
    case TKind::NoExit:
        return Say(L, {"Генератор ошибся: поиск не нашёл выхода из лабиринта, который должен "
                       "решаться.",
                       "The generator went wrong: the search found no way through a maze that "
                       "must have one."});
    case TKind::Miscounted:
        return Say(L, {"Генератор ошибся: поиск насчитал другое число гранат.",
                       "The generator went wrong: the search counted another number of "
                       "grenades."});
    // Asked is the least length wanted and Most the longest way reached. The number of tries is
    // not in the fault but comes from Gen::Attempts, in the accusative that "за" takes.
    case TKind::TooShort:
        return Say(L,
                   {"Путь не короче {1} не получился: самый длинный за {2} — {3}.",
                    "No way of at least {1} came out: the longest in {2} is {3}."},
                   {Count(L, Fault.Asked, CellsOf),
                    Count(L, Gen::Attempts,
                          {"{n} попытку", "{n} попытки", "{n} попыток", "{n} try", "{n} tries"}),
                    Count(L, Fault.Most, CellsCount)});
    default:
        return {};
    }
}

} // namespace

// Turns a name back by comparing it with GenKindName of each kind, so the spellings live in one
// place. The match is exact: "Prim" or an empty name gives nullopt.
std::optional<TGenKind> GenKindFromName(std::string_view Name) {
    // A new kind has to be added here by hand, or its name is not recognised even when GenKindName
    // knows it.
    for (const TGenKind Kind :
         {TGenKind::RandomWalls, TGenKind::Perfect, TGenKind::Prim, TGenKind::Division}) {
        if (GenKindName(Kind) == Name) {
            return Kind;
        }
    }
    return std::nullopt;
}

// GenKindFromName accepts just these spellings, so changing one also changes what it reads.
std::string_view GenKindName(TGenKind Kind) {
    switch (Kind) {
    case TGenKind::RandomWalls:
        return "random";
    case TGenKind::Perfect:
        return "perfect";
    case TGenKind::Prim:
        return "prim";
    case TGenKind::Division:
        return "division";
    }
    return {};
}

std::string_view GenKindTitle(TGenKind Kind, TLanguage Language) {
    // Each TWords is a temporary that ends with its return statement, so the view handed back has
    // to refer to the literals. Any language but Russian gets the English title.
    const auto In = [Language](const TWords& Words) {
        return Language == TLanguage::Russian ? Words.Russian : Words.English;
    };
    switch (Kind) {
    case TGenKind::RandomWalls:
        return In({"Случайные стены", "Random walls"});
    case TGenKind::Perfect:
        return In({"Идеальный лабиринт", "Perfect maze"});
    case TGenKind::Prim:
        return In({"Алгоритм Прима", "Prim's algorithm"});
    case TGenKind::Division:
        return In({"Рекурсивное деление", "Recursive division"});
    }
    return {};
}

// An empty string stands for no fault. The switch has no default, so a compiler that warns of
// unhandled enumerators can point out a kind missing from both groups.
std::string GenFaultText(const TGenFault& Fault, TLanguage L) {
    switch (Fault.Kind) {
    case TKind::None:
        return {};
    case TKind::Size:
    case TKind::WallShare:
    case TKind::NegativeGrenades:
    case TKind::NegativeLength:
    case TKind::LengthPastArea:
        return AskedFaultText(Fault, L);
    case TKind::NoRoom:
    case TKind::NoEndsAcross:
    case TKind::NoEnds:
    case TKind::NoExit:
    case TKind::Miscounted:
    case TKind::TooShort:
        return MadeFaultText(Fault, L);
    }
    return {};
}
