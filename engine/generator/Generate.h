// Maze generators (random walls, perfect, Prim, recursive division) with a grenade target: the
// generator room's one interface for the faces. The room uses the solver (and cells, paint, words
// below it) and checks every maze it makes with the solver's own search.
#pragma once

#include "CellPos.h"
#include "ULabirint.h"
#include "Words.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TGenKind { RandomWalls, Perfect, Prim, Division };

// "random", "perfect", "prim", "division"; nothing for any other name.
[[nodiscard]] std::optional<TGenKind> GenKindFromName(std::string_view Name);
[[nodiscard]] std::string_view GenKindName(TGenKind Kind);
// The kind by its title: «Случайные стены», «Идеальный лабиринт», ...; "Random walls", ...
[[nodiscard]] std::string_view GenKindTitle(TGenKind Kind, TLanguage Language = TLanguage::Russian);

inline constexpr std::int32_t MinGenSide = 2;
inline constexpr std::int32_t MaxGenSide = 2000;

// Size MinGenSide..MaxGenSide a side. GrenadesNeeded: the fewest-grenade way must blow exactly
// that many walls; none leaves the maze as the kind makes it. MinLength: the way the search
// finds has at least that many cells, start and finish included. FarthestEnds: start and finish
// on the two free cells farthest apart by the wave through free cells, else at the top-left and
// bottom-right corners. WallShare (0..1): the chance of a wall, random walls only.
struct TGenerateOptions {
    TGenKind Kind = TGenKind::Perfect;
    std::int32_t Size = 15;
    std::uint64_t Seed = 1;
    std::optional<std::int32_t> GrenadesNeeded{};
    std::int32_t MinLength = 0;
    bool FarthestEnds = false;
    double WallShare = 0.3;
};

// Why a maze could not be made. Asked and Most are the figures its sentence names: Size the side
// asked for (Asked); NoRoom the grenades asked for and the dividing walls that fit (Most);
// LengthPastArea the length asked for and the side (Most); TooShort the length asked for and the
// longest way made (Most).
struct TGenFault {
    enum class TKind : std::uint8_t {
        None,
        Size,
        WallShare,
        NegativeGrenades,
        NegativeLength,
        LengthPastArea,
        NoRoom,       // a grenade target with no room for its dividing walls
        NoEndsAcross, // no cells on both sides of the dividing walls for far ends
        NoEnds,       // no two free cells for far ends
        NoExit,       // the search found no way: a fault of the generator
        Miscounted,   // the search counted other grenades than the target: a fault too
        TooShort,     // no way of the length asked for in the attempts made
    };
    TKind Kind = TKind::None;
    std::int64_t Asked = 0;
    std::int64_t Most = 0;

    friend bool operator==(const TGenFault&, const TGenFault&) = default;
};

// The fault in one sentence; empty for None.
[[nodiscard]] std::string GenFaultText(const TGenFault& Fault,
                                       TLanguage Language = TLanguage::Russian);

// Map is Size x Size (0 free, 1 wall), Start and Finish different free cells of it. Grenades
// and Length are what FindExit reports and paints for it with no limit that binds. With a Fault
// (Error its Russian sentence, for the window) nothing else is meaningful.
struct TGenerated {
    TMatr Map;
    TCellPos Start;
    TCellPos Finish;
    std::int32_t Grenades = 0;
    std::int32_t Length = 0;
    std::string Error;
    TGenFault Fault;
};

// The same options give the same maze on every machine.
[[nodiscard]] TGenerated GenerateMaze(const TGenerateOptions& Options);

// The first seed tried for variant I (0-based) of a class set.
[[nodiscard]] std::uint64_t VariantSeed(std::uint64_t Base, std::int32_t I);

// Variants must differ in at least this share of their cells, so that no two students copy.
inline constexpr double VariantsDiffer = 0.25;

struct TVariantMaze {
    std::uint64_t Seed = 0; // the seed it was made from: GenerateMaze gives it again alone
    TGenerated Maze;
};

// Count variants of Options (its Seed the base). Variant I comes from VariantSeed(Base, I), or,
// for a grenade target, when that maze is too like an earlier variant, from the next of a few
// seeds drawn from it; the one that differs most is kept when none differs enough (a small
// maze has few shapes). Stops after the first variant that cannot be made: its Error says why.
[[nodiscard]] std::vector<TVariantMaze> GenerateVariants(const TGenerateOptions& Options,
                                                         std::int32_t Count);
