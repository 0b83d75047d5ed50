// Character grids: '#' walls with '.' or spaces free, the '%' grids of .lay files and game
// boards, walls told by the border, '*' or 'X', and any characters the user names; one character
// a cell, one line a row.
#include "Layouts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

using namespace FileText;

namespace {

// How many times each ASCII character stands in the grid's text.
using TCounts = std::array<std::size_t, 128>;

TCounts CountsOf(std::string_view Bytes) {
    TCounts Counts{};
    for (const char C : Bytes) {
        const auto Byte = static_cast<unsigned char>(C);
        Counts[Byte < 128 ? Byte : 0] += Byte < 128 ? 1 : 0;
    }
    return Counts;
}

// The one ASCII character all round the grid (its first and last filled lines, and the ends of
// the lines between), or nothing when the border is not all one character. One pass, nothing
// kept but the first and the last filled line.
std::optional<char> BorderOf(std::string_view Bytes) {
    std::string_view First, Last;
    std::size_t Filled = 0;
    bool Ends = true; // every filled line so far starts and ends with the first one's character
    while (!Bytes.empty() && Ends) {
        const std::size_t End = std::min(Bytes.find('\n'), Bytes.size());
        std::string_view Line = TrimRight(Bytes.substr(0, End));
        Bytes.remove_prefix(std::min(End + 1, Bytes.size()));
        if (!Line.empty() && Line.back() == '\r') {
            Line = TrimRight(Line.substr(0, Line.size() - 1));
        }
        if (Line.empty()) {
            continue;
        }
        First = Filled++ == 0 ? Line : First;
        Last = Line;
        Ends = Line.front() == First.front() && Line.back() == First.front();
    }
    const auto AllBorder = [&First](std::string_view Line) {
        return Line.find_first_not_of(First.front()) == std::string_view::npos;
    };
    if (Filled < 2 || !Ends || !AllBorder(First) || !AllBorder(Last) ||
        static_cast<unsigned char>(First.front()) >= 128) {
        return std::nullopt;
    }
    return First.front();
}

// The characters of the grid, told by what the file holds.
struct TGridKind {
    TAlphabet Alphabet;
    bool SpacesFree = false;
    TMazeFormat Format = TMazeFormat::CharGrid;
};

constexpr std::string_view StartLetters = "sSA";
constexpr std::string_view FinishLetters = "fFEBG";

// "E, F и G".
std::string Listed(const std::vector<char>& Letters) {
    std::string Out;
    for (std::size_t I = 0; I < Letters.size(); ++I) {
        Out += I == 0 ? "" : I + 1 == Letters.size() ? " и " : ", ";
        Out += Letters[I];
    }
    return Out;
}

// The ASCII characters that have the role, in code order.
std::string CharsOf(const TAlphabet& A, TRole Role) {
    std::string Out;
    for (char32_t C = 32; C < 128; ++C) {
        if (A.RoleOf(C) == Role) {
            Out += static_cast<char>(C);
        }
    }
    return Out;
}

// The layout's own start and finish letters the grid leaves open, each given a fault that names
// the options that settle it: a letter in several cells is no start or finish, and of two
// letters each in one cell only the user knows which one the file means. Letters the mapping
// names are the user's word and stay as they are.
void DoubtOpenLetters(TAlphabet& A, const TCounts& Counts, const TCharMapping& Mapping) {
    const std::string Given = Mapping.Wall + Mapping.Free + Mapping.Start + Mapping.Finish;
    const std::string Free = CharsOf(A, TRole::Free);
    const std::string Walls = CharsOf(A, TRole::Wall);
    const std::string Wall = Walls.empty() ? "#" : Walls;
    // The user's choices with one field put otherwise.
    const auto With = [&Mapping](std::string TCharMapping::*Field, std::string Chars) {
        TCharMapping Settled = Mapping;
        Settled.*Field = std::move(Chars);
        return Settled;
    };
    for (const TRole Role : {TRole::Start, TRole::Finish}) {
        const std::string Name = Role == TRole::Start ? "старт" : "финиш";
        std::vector<char> Letters; // each in one cell
        for (const char C : CharsOf(A, Role)) {
            const std::size_t Times = Counts[static_cast<unsigned char>(C)];
            if (Times == 0 || std::isalpha(static_cast<unsigned char>(C)) == 0 ||
                Given.find(C) != std::string::npos) {
                continue;
            }
            // Our own s and f twice are a slip of the pen: the second is the fault.
            if (Times == 1 || C == 's' || C == 'f') {
                Letters.push_back(C);
                continue;
            }
            const std::string Letter(1, C);
            TMazeError Fault;
            Fault.Text =
                Said("'" + Letter + "' в " +
                         Counted(static_cast<std::int64_t>(Times), "клетке", "клетках", "клетках") +
                         ", а " + Name + " один",
                     "один " + Name + "; если " + Letter + " — не " + Name + ": --free '" + Free +
                         Letter + "' или --wall '" + Wall + Letter + "'");
            Fault.Settles = {With(&TCharMapping::Free, Free + Letter),
                             With(&TCharMapping::Wall, Wall + Letter)};
            A.Doubt(static_cast<char32_t>(C), std::move(Fault));
        }
        if (Letters.size() < 2) {
            continue;
        }
        std::string Choices;
        TMazeError Fault;
        for (const char Meant : Letters) {
            std::string Others;
            for (const char C : Letters) {
                Others += C == Meant ? "" : std::string(1, C);
            }
            Choices += (Choices.empty() ? "" : " или ") + std::string("--free '") + Free + Others +
                       "' (" + Name + " " + Meant + ")";
            Fault.Settles.push_back(With(&TCharMapping::Free, Free + Others));
        }
        Fault.Text =
            Said(Counted(static_cast<std::int64_t>(Letters.size()), "знак", "знака", "знаков") +
                     (Role == TRole::Start ? " старта: " : " финиша: ") + Listed(Letters) + ", а " +
                     Name + " один",
                 "один " + Name + ", прочие — свободные клетки: " + Choices);
        for (const char C : Letters) {
            A.Doubt(static_cast<char32_t>(C), Fault);
        }
    }
}

TGridKind KindOf(std::string_view Bytes, const TCounts& Counts) {
    const auto Holds = [&Counts](char C) { return Counts[static_cast<unsigned char>(C)] > 0; };
    TGridKind Kind;
    TAlphabet& A = Kind.Alphabet;
    if (!Holds('#') && Holds('%')) {
        // A search course's layout: P the start, one . the goal.
        Kind.Format = TMazeFormat::PercentGrid;
        Kind.SpacesFree = true;
        A.Set(U'%', TRole::Wall);
        A.Set(U' ', TRole::Free);
        // Some courses draw the free cells with '-'.
        A.Set(U'-', TRole::Free);
        // Some courses hand the layouts out with an X for the goal.
        A.Set(U'X', TRole::Finish);
        if (Holds('P')) {
            // A game board: P the player; its ghosts and capsules stand on free cells.
            A.Set(U'P', TRole::Start);
            A.Set(U'.', TRole::Finish);
            A.Set(U'G', TRole::Free);
            A.Set(U'o', TRole::Free);
            A.Expected = "% (стена), пробел, -, G или o (свободно), P (старт), . или X (финиш)";
            return Kind;
        }
        // Without a player the letters name the start and the goal; dots are a goal only alone.
        for (const char C : StartLetters) {
            A.Set(static_cast<char32_t>(C), TRole::Start);
        }
        for (const char C : FinishLetters) {
            A.Set(static_cast<char32_t>(C), TRole::Finish);
        }
        A.Set(U'.', Counts['.'] == 1 ? TRole::Finish : TRole::Free);
        A.Expected = Counts['.'] == 1
                         ? "% (стена), пробел или - (свободно), s, S или A (старт), f, F, E, B, "
                           "G, X или . (финиш)"
                         : "% (стена), пробел, - или . (свободно), s, S или A (старт), f, F, E, "
                           "B, G или X (финиш)";
        return Kind;
    }
    const std::optional<char> Border = BorderOf(Bytes);
    const bool BorderWall = Border && !Holds('#') &&
                            std::string_view(". -sSAfFEBG").find(*Border) == std::string_view::npos;
    // The wall is the usual '#'; else what runs all round the grid; else '*' or 'X'.
    const char Wall = Holds('#')   ? '#'
                      : BorderWall ? *Border
                      : Holds('*') ? '*'
                      : Holds('X') ? 'X'
                                   : '#';
    const bool Dots = Holds('.') && Wall != '.';
    Kind.SpacesFree = !Dots;
    A.Set(static_cast<char32_t>(Wall), TRole::Wall);
    A.Set(Dots ? U'.' : U' ', TRole::Free);
    for (const char C : StartLetters) {
        A.Set(static_cast<char32_t>(C), TRole::Start);
    }
    for (const char C : FinishLetters) {
        A.Set(static_cast<char32_t>(C), TRole::Finish);
    }
    A.Set(static_cast<char32_t>(Wall), TRole::Wall);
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
        if (const TMazeError* Doubt = Alphabet.DoubtOf(C.Value); Role == TRole::Unknown && Doubt) {
            TFault Fault{*Doubt};
            Fault.Error.Line = Line.Number;
            Fault.Error.Column = Column;
            Fault.Error.UnknownCharacter = true;
            throw Fault;
        }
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
    const TCounts Counts = CountsOf(Lines.Rest());
    TGridKind Kind = KindOf(Lines.Rest(), Counts);
    ApplyMapping(Kind.Alphabet, Mapping);
    DoubtOpenLetters(Kind.Alphabet, Counts, Mapping);
    const bool SpacesFree = Kind.Alphabet.RoleOf(U' ') == TRole::Free;
    Builder.CompleteShortRows(SpacesFree);
    ReadRows(Lines, Builder, SpacesFree,
             [&](const TLine& Line) { ReadCellRow(Builder, Kind.Alphabet, Line); });
    return NamesCharacters(Mapping) ? TMazeFormat::MappedGrid : Kind.Format;
}
