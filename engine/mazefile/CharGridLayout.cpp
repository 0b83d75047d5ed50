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

// "E, F и G" / "E, F and G".
TMazeWords LettersListed(const std::vector<char>& Letters) {
    std::vector<TMazeWords> Items;
    for (const char C : Letters) {
        Items.push_back(TMazeWords::Verbatim(std::string(1, C)));
    }
    return Listed(std::move(Items), And);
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

// The user's choices with one field put otherwise.
TCharMapping SettledWith(const TCharMapping& Mapping, std::string TCharMapping::*Field,
                         std::string Chars) {
    TCharMapping Settled = Mapping;
    Settled.*Field = std::move(Chars);
    return Settled;
}

// A start or finish letter in Times cells: freed or walled, it settles the file.
TMazeError RepeatedLetterFault(char C, std::size_t Times, bool IsStart, const std::string& Free,
                               const std::string& Wall, const TCharMapping& Mapping) {
    const std::string Letter(1, C);
    const TCountWords InCells{"в {n} клетке", "в {n} клетках", "в {n} клетках", "in {n} cell",
                              "in {n} cells"};
    TMazeError Fault = TMazeError::Of(
        0, 0, TMazeFault::Ambiguous,
        {IsStart ? TWords{"'{1}' {2}, а старт один", "'{1}' {2}, but a maze has one start"}
                 : TWords{"'{1}' {2}, а финиш один", "'{1}' {2}, but a maze has one finish"},
         {TMazeWords::Verbatim(Letter),
          TMazeWords::Counted(static_cast<std::int64_t>(Times), InCells)}},
        {IsStart ? TWords{"один старт; если {1} — не старт: --free '{2}' или --wall '{3}'",
                          "one start; if {1} is not the start: --free '{2}' or --wall "
                          "'{3}'"}
                 : TWords{"один финиш; если {1} — не финиш: --free '{2}' или --wall '{3}'",
                          "one finish; if {1} is not the finish: --free '{2}' or --wall "
                          "'{3}'"},
         {TMazeWords::Verbatim(Letter), TMazeWords::Verbatim(Free + Letter),
          TMazeWords::Verbatim(Wall + Letter)}});
    Fault.Settles = {SettledWith(Mapping, &TCharMapping::Free, Free + Letter),
                     SettledWith(Mapping, &TCharMapping::Wall, Wall + Letter)};
    return Fault;
}

// Several start (or finish) letters, each in one cell: any one of them meant, the others freed.
TMazeError SeveralLettersFault(const std::vector<char>& Letters, bool IsStart,
                               const std::string& Free, const TCharMapping& Mapping) {
    std::vector<TMazeWords> Choices;
    std::vector<TCharMapping> Settles;
    for (const char Meant : Letters) {
        std::string Others;
        for (const char C : Letters) {
            Others += C == Meant ? "" : std::string(1, C);
        }
        Choices.push_back(
            {IsStart ? TWords{"--free '{1}' (старт {2})", "--free '{1}' (start {2})"}
                     : TWords{"--free '{1}' (финиш {2})", "--free '{1}' (finish {2})"},
             {TMazeWords::Verbatim(Free + Others), TMazeWords::Verbatim(std::string(1, Meant))}});
        Settles.push_back(SettledWith(Mapping, &TCharMapping::Free, Free + Others));
    }
    const TCountWords Signs =
        IsStart ? TCountWords{"{n} знак старта", "{n} знака старта", "{n} знаков старта",
                              "{n} start letter", "{n} start letters"}
                : TCountWords{"{n} знак финиша", "{n} знака финиша", "{n} знаков финиша",
                              "{n} finish letter", "{n} finish letters"};
    // "или" between every two choices: commas would blur where one command ends.
    TMazeWords AnyOf = std::move(Choices.front());
    for (std::size_t I = 1; I < Choices.size(); ++I) {
        AnyOf = TMazeWords(Or, {std::move(AnyOf), std::move(Choices[I])});
    }
    TMazeError Fault = TMazeError::Of(
        0, 0, TMazeFault::Ambiguous,
        {IsStart ? TWords{"{1}: {2}, а старт один", "{1}: {2}, but a maze has one start"}
                 : TWords{"{1}: {2}, а финиш один", "{1}: {2}, but a maze has one finish"},
         {TMazeWords::Counted(static_cast<std::int64_t>(Letters.size()), Signs),
          LettersListed(Letters)}},
        {IsStart ? TWords{"один старт, прочие — свободные клетки: {1}",
                          "one start, the others free cells: {1}"}
                 : TWords{"один финиш, прочие — свободные клетки: {1}",
                          "one finish, the others free cells: {1}"},
         {std::move(AnyOf)}});
    Fault.Settles = std::move(Settles);
    return Fault;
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
    for (const TRole Role : {TRole::Start, TRole::Finish}) {
        const bool IsStart = Role == TRole::Start;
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
            A.Doubt(static_cast<char32_t>(C),
                    RepeatedLetterFault(C, Times, IsStart, Free, Wall, Mapping));
        }
        if (Letters.size() < 2) {
            continue;
        }
        const TMazeError Fault = SeveralLettersFault(Letters, IsStart, Free, Mapping);
        for (const char C : Letters) {
            A.Doubt(static_cast<char32_t>(C), Fault);
        }
    }
}

// A search course's layout: P the start, one . the goal.
TGridKind PercentKind(const TCounts& Counts) {
    const auto Holds = [&Counts](char C) { return Counts[static_cast<unsigned char>(C)] > 0; };
    TGridKind Kind;
    TAlphabet& A = Kind.Alphabet;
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
        A.Expected = {{"% (стена), пробел, -, G или o (свободно), P (старт), . или X (финиш)",
                       "% (wall), space, -, G or o (free), P (start), . or X (finish)"}};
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
    A.Expected = {Counts['.'] == 1
                      ? TWords{"% (стена), пробел или - (свободно), s, S или A (старт), f, F, "
                               "E, B, G, X или . (финиш)",
                               "% (wall), space or - (free), s, S or A (start), f, F, E, B, G, "
                               "X or . (finish)"}
                      : TWords{"% (стена), пробел, - или . (свободно), s, S или A (старт), f, "
                               "F, E, B, G или X (финиш)",
                               "% (wall), space, - or . (free), s, S or A (start), f, F, E, B, "
                               "G or X (finish)"}};
    return Kind;
}

TGridKind KindOf(std::string_view Bytes, const TCounts& Counts) {
    const auto Holds = [&Counts](char C) { return Counts[static_cast<unsigned char>(C)] > 0; };
    if (!Holds('#') && Holds('%')) {
        return PercentKind(Counts);
    }
    TGridKind Kind;
    TAlphabet& A = Kind.Alphabet;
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
    A.Expected = {Dots ? TWords{"{1} (стена), . (свободно), s, S или A (старт), f, F, E, B или G "
                                "(финиш)",
                                "{1} (wall), . (free), s, S or A (start), f, F, E, B or G (finish)"}
                       : TWords{"{1} (стена), пробел (свободно), s, S или A (старт), f, F, E, B "
                                "или G (финиш)",
                                "{1} (wall), space (free), s, S or A (start), f, F, E, B or G "
                                "(finish)"},
                  {TMazeWords::Verbatim(std::string(1, Wall))}};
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
            throw Fault;
        }
        if (Role == TRole::Unknown || Role == TRole::Separator) {
            Fail(Line.Number, Column, TMazeFault::UnknownCharacter, Shown(C.Value),
                 Alphabet.Expected);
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

std::optional<TMazeError> MappingClashFault(const TCharMapping& Mapping,
                                            const TMappingNames& Names) {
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
                return TMazeError::Of(
                    0, 0, TMazeFault::MappingClash,
                    {{"знак «{1}» указан и в «{2}», и в «{3}»: у знака одно значение",
                      "the character “{1}” is given both in “{2}” and in “{3}”: a character has "
                      "one meaning"},
                     {TMazeWords::Verbatim(Utf8(Point)),
                      TMazeWords::Verbatim(std::string(Names[Earlier->second])),
                      TMazeWords::Verbatim(std::string(Names[Field]))}});
            }
        }
    }
    return std::nullopt;
}

std::string MappingClash(const TCharMapping& Mapping, const TMappingNames& Names,
                         TLanguage Language) {
    const std::optional<TMazeError> Clash = MappingClashFault(Mapping, Names);
    return Clash ? Clash->Text(Language) : std::string();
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
