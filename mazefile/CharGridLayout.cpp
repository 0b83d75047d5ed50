// Character grids: '#' walls with '.' or spaces free, the '%' grids of .lay files, 'X' walls,
// and any characters the user names; one character a cell, one line a row.
#include "Layouts.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

using namespace FileText;

namespace {

bool Holds(std::string_view Bytes, char C) {
    return std::memchr(Bytes.data(), C, Bytes.size()) != nullptr;
}

// The characters of the grid, told by what the file holds.
struct TGridKind {
    TAlphabet Alphabet;
    bool SpacesFree = false;
    TMazeFormat Format = TMazeFormat::CharGrid;
};

TGridKind KindOf(std::string_view Bytes) {
    TGridKind Kind;
    TAlphabet& A = Kind.Alphabet;
    if (!Holds(Bytes, '#') && Holds(Bytes, '%')) {
        // A search course's layout: P the start, one . the goal.
        Kind.Format = TMazeFormat::PercentGrid;
        Kind.SpacesFree = true;
        A.Set(U'%', TRole::Wall);
        A.Set(U' ', TRole::Free);
        A.Set(U'P', TRole::Start);
        A.Set(U'.', TRole::Finish);
        // Some courses hand the layouts out with an X for the goal.
        A.Set(U'X', TRole::Finish);
        A.Expected = "% (стена), пробел (свободно), P (старт), . или X (финиш)";
        return Kind;
    }
    const char Wall = !Holds(Bytes, '#') && Holds(Bytes, 'X') ? 'X' : '#';
    const bool Dots = Holds(Bytes, '.');
    Kind.SpacesFree = !Dots;
    A.Set(static_cast<char32_t>(Wall), TRole::Wall);
    A.Set(Dots ? U'.' : U' ', TRole::Free);
    for (const char32_t C : {U's', U'S', U'A'}) {
        A.Set(C, TRole::Start);
    }
    for (const char32_t C : {U'f', U'F', U'E', U'B', U'G'}) {
        A.Set(C, TRole::Finish);
    }
    A.Expected = std::string(1, Wall) + " (стена), " +
                 (Dots ? ". (свободно)" : "пробел (свободно)") +
                 ", s, S или A (старт), f, F, E, B или G (финиш)";
    return Kind;
}

} // namespace

void ReadCellRow(TMazeBuilder& Builder, const TAlphabet& Alphabet, const TLine& Line) {
    Builder.BeginRow(Line.Number);
    std::string_view Text = TrimRight(Line.Text);
    std::int32_t Column = 1;
    for (; !Text.empty(); ++Column) {
        const TCodePoint C = Decode(Text);
        const TRole Role = Alphabet.RoleOf(C.Value);
        if (Role == TRole::Unknown || Role == TRole::Separator) {
            Fail(Line.Number, Column, Said(Shown(C.Value), Alphabet.Expected), true);
        }
        Builder.Add(Role, Column);
        Text.remove_prefix(C.Bytes);
    }
    Builder.EndRow(Column);
}

bool NamesCharacters(const TCharMapping& Mapping) {
    return !Mapping.Wall.empty() || !Mapping.Free.empty() || !Mapping.Start.empty() ||
           !Mapping.Finish.empty();
}

std::string MappingClash(const TCharMapping& Mapping, const TMappingNames& Names) {
    const std::string* Given[] = {&Mapping.Wall, &Mapping.Free, &Mapping.Start, &Mapping.Finish};
    std::vector<std::pair<char32_t, std::size_t>> Seen; // a character and its first field
    for (std::size_t Field = 0; Field < Names.size(); ++Field) {
        std::string_view Rest = *Given[Field];
        while (!Rest.empty()) {
            const auto Lead = static_cast<unsigned char>(Rest[0]);
            const std::size_t Length = Lead < 0x80          ? 1
                                       : (Lead >> 5) == 0x6 ? 2
                                       : (Lead >> 4) == 0xE ? 3
                                                            : 4;
            if (Length > Rest.size()) {
                break; // a cut character names nothing
            }
            const char32_t Point = Decode(Rest).Value;
            Rest.remove_prefix(Length);
            const auto Earlier = std::find_if(Seen.begin(), Seen.end(),
                                              [&](const auto& One) { return One.first == Point; });
            if (Earlier == Seen.end()) {
                Seen.emplace_back(Point, Field);
            } else if (Earlier->second != Field) {
                return "знак «" + Utf8(Point) + "» указан и в «" +
                       std::string(Names[Earlier->second]) + "», и в «" +
                       std::string(Names[Field]) + "»: у знака одно значение";
            }
        }
    }
    return {};
}

void ApplyMapping(TAlphabet& Alphabet, const TCharMapping& Mapping) {
    const std::pair<const std::string*, TRole> Given[] = {{&Mapping.Wall, TRole::Wall},
                                                          {&Mapping.Free, TRole::Free},
                                                          {&Mapping.Start, TRole::Start},
                                                          {&Mapping.Finish, TRole::Finish}};
    for (const auto& [Chars, Role] : Given) {
        if (!Chars->empty()) {
            Alphabet.Clear(Role);
        }
    }
    for (const auto& [Chars, Role] : Given) {
        Alphabet.SetAll(*Chars, Role);
    }
    if (NamesCharacters(Mapping)) {
        Alphabet.Expected = Alphabet.Describe();
    }
}

TMazeFormat ReadCharGrid(TLines Lines, const TCharMapping& Mapping, TMazeBuilder& Builder) {
    TGridKind Kind = KindOf(Lines.Rest());
    ApplyMapping(Kind.Alphabet, Mapping);
    const bool SpacesFree = Kind.Alphabet.RoleOf(U' ') == TRole::Free;
    Builder.CompleteShortRows(SpacesFree);
    ReadRows(Lines, Builder, SpacesFree,
             [&](const TLine& Line) { ReadCellRow(Builder, Kind.Alphabet, Line); });
    return NamesCharacters(Mapping) ? TMazeFormat::MappedGrid : Kind.Format;
}
