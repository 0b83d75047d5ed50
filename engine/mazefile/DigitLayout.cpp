// Rows of digits: 0 free, 1 wall, 2 the start, 3 the finish (0 and 1 swapped on request), one a
// cell, either written together (0110) or with separators between them (0 1 1 0, 0,1,1,0).
#include "Layouts.h"

using namespace FileText;

namespace {

// A row of one character a cell; where the line has separators, every cell stands alone
// between them ("10" is a number, not two cells).
void ReadDigitRow(TMazeBuilder& Builder, const TAlphabet& A, const TLine& Line) {
    Builder.BeginRow(Line.Number);
    const std::string_view Text = TrimRight(Line.Text);
    bool Separated = false;
    bool Leading = true; // blanks before the first cell are not separators
    for (std::string_view Rest = Text; !Rest.empty();) {
        const TCodePoint C = Decode(Rest);
        Leading = Leading && (C.Value == U' ' || C.Value == U'\t');
        Separated = Separated || (!Leading && A.RoleOf(C.Value) == TRole::Separator);
        Rest.remove_prefix(C.Bytes);
    }
    std::int32_t Column = 1;
    std::string_view Rest = Text;
    // The cell just read, while its token may still go on.
    std::int32_t TokenColumn = 0;
    std::string_view Token;
    for (; !Rest.empty(); ++Column) {
        const TCodePoint C = Decode(Rest);
        const TRole Role = A.RoleOf(C.Value);
        if (Role == TRole::Unknown) {
            Fail(Line.Number, Column, TMazeFault::UnknownCharacter, Shown(C.Value), A.Expected);
        }
        if (Role == TRole::Separator) {
            TokenColumn = 0;
        } else if (Separated && TokenColumn != 0) {
            std::size_t Length = 0;
            while (Length < Token.size() &&
                   A.RoleOf(Decode(Token.substr(Length)).Value) != TRole::Separator &&
                   A.RoleOf(Decode(Token.substr(Length)).Value) != TRole::Unknown) {
                Length += Decode(Token.substr(Length)).Bytes;
            }
            Fail(Line.Number, TokenColumn, TMazeFault::Syntax, Quoted(Token.substr(0, Length)),
                 A.Expected);
        } else {
            Builder.Add(Role, Column);
            TokenColumn = Column;
            Token = Rest;
        }
        Rest.remove_prefix(C.Bytes);
    }
    Builder.EndRow(Column);
}

} // namespace

TAlphabet DigitAlphabet(const TCharMapping& Mapping, bool Separators) {
    TAlphabet A;
    const char32_t FreeDigit = Mapping.Invert ? U'1' : U'0';
    const char32_t WallDigit = Mapping.Invert ? U'0' : U'1';
    A.Set(FreeDigit, TRole::Free);
    A.Set(WallDigit, TRole::Wall);
    A.Set(U'2', TRole::Start);
    A.Set(U'3', TRole::Finish);
    if (Separators) {
        for (const char32_t C : {U' ', U'\t', U',', U';'}) {
            A.Set(C, TRole::Separator);
        }
    }
    A.Expected = {{"цифра {1} (свободно), {2} (стена), 2 (старт) или 3 (финиш)",
                   "digit {1} (free), {2} (wall), 2 (start) or 3 (finish)"},
                  {TMazeWords::Verbatim(Utf8(FreeDigit)), TMazeWords::Verbatim(Utf8(WallDigit))}};
    ApplyMapping(A, Mapping);
    return A;
}

TMazeFormat ReadDigits(TLines Lines, const TCharMapping& Mapping, TMazeBuilder& Builder) {
    const TAlphabet A = DigitAlphabet(Mapping, true);
    Builder.CompleteShortRows(false);
    ReadRows(Lines, Builder, false, [&](const TLine& Line) { ReadDigitRow(Builder, A, Line); });
    return NamesCharacters(Mapping) ? TMazeFormat::MappedGrid : TMazeFormat::DigitMatrix;
}
