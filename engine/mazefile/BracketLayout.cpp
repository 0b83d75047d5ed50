// Bracketed arrays, as a program prints them: [[0,1,1],[1,1,0]], blanks and line breaks anywhere
// between the tokens.
#include "Layouts.h"

using namespace FileText;

namespace {

// A position in the file that moves a character at a time across lines, blanks skipped.
class TCursor {
public:
    explicit TCursor(TLines& Lines) : FLines(Lines) { FMore = FLines.Next(FLine); }

    // The next character that is not blank, or U'\0' at the end of the file.
    char32_t Peek() {
        while (FMore) {
            while (FJ < FLine.Text.size() && (FLine.Text[FJ] == ' ' || FLine.Text[FJ] == '\t')) {
                ++FJ;
                ++FColumn;
            }
            if (FJ < FLine.Text.size()) {
                return Decode(FLine.Text.substr(FJ)).Value;
            }
            FLast = FLine;
            FMore = FLines.Next(FLine);
            FJ = 0;
            FColumn = 1;
        }
        return U'\0';
    }
    void Skip() {
        FJ += Decode(FLine.Text.substr(FJ)).Bytes;
        ++FColumn;
    }
    // At the end of the file: just past the last character.
    [[nodiscard]] std::int32_t Line() const { return FMore ? FLine.Number : FLast.Number; }
    [[nodiscard]] std::int32_t Column() const {
        return FMore ? FColumn : ColumnAt(FLast.Text, FLast.Text.size());
    }
    // The characters from here up to the next bracket, comma or blank.
    [[nodiscard]] std::string_view Token() const {
        const std::string_view Rest = FLine.Text.substr(FJ);
        const std::size_t End = Rest.find_first_of("[], \t");
        return Rest.substr(0, End);
    }

private:
    TLines& FLines;
    TLine FLine;
    TLine FLast;
    bool FMore = false;
    std::size_t FJ = 0;
    std::int32_t FColumn = 1;
};

// The end of the file where a character was due is a fault of its own kind.
[[noreturn]] void Refuse(const TCursor& In, char32_t C, TMazeFault Kind, TMazeWords Expected) {
    if (C == U'\0') {
        Fail(In.Line(), In.Column(), TMazeFault::EndOfFile,
             {{"конец файла", "the end of the file"}}, std::move(Expected));
    }
    Fail(In.Line(), In.Column(), Kind, Shown(C), std::move(Expected));
}

void Expect(TCursor& In, char32_t Wanted, TWords What) {
    const char32_t C = In.Peek();
    if (C != Wanted) {
        Refuse(In, C, TMazeFault::Syntax, {What});
    }
    In.Skip();
}

// One row, "[" to "]", its cells comma-separated.
void ReadRow(TCursor& In, const TAlphabet& A, TMazeBuilder& Builder) {
    Expect(In, U'[', {"'[', открывающая строку", "'[' opening a row"});
    Builder.BeginRow(In.Line());
    if (In.Peek() == U']') {
        Fail(In.Line(), In.Column(), TMazeFault::RowTooShort,
             {{"строка без клеток", "a row without cells"}},
             {{"хотя бы одна клетка", "at least one cell"}});
    }
    while (true) {
        const char32_t C = In.Peek();
        const TRole Role = A.RoleOf(C);
        if (C == U'\0' || Role == TRole::Unknown || Role == TRole::Separator) {
            Refuse(In, C, TMazeFault::UnknownCharacter, A.Expected);
        }
        const std::string_view Token = In.Token();
        if (Token.size() != Decode(Token).Bytes) {
            Fail(In.Line(), In.Column(), TMazeFault::Syntax, Quoted(Token), A.Expected);
        }
        Builder.Add(Role, In.Column());
        In.Skip();
        if (In.Peek() == U',') {
            In.Skip();
            continue;
        }
        const std::int32_t End = In.Column();
        Expect(In, U']', {"',' или ']', закрывающая строку", "',' or ']' closing the row"});
        Builder.EndRow(End);
        return;
    }
}

} // namespace

TMazeFormat ReadBracketed(TLines Lines, const TCharMapping& Mapping, TMazeBuilder& Builder) {
    const TAlphabet A = DigitAlphabet(Mapping, false);
    Builder.CompleteShortRows(false);
    TCursor In(Lines);
    Expect(In, U'[', {"'['", "'['"});
    if (In.Peek() == U']') {
        Fail(In.Line(), In.Column(), TMazeFault::Empty, {{"пустой список", "an empty list"}},
             {{"строки вида [0,1,0]", "rows such as [0,1,0]"}});
    }
    while (true) {
        ReadRow(In, A, Builder);
        if (In.Peek() == U',') {
            In.Skip();
            continue;
        }
        Expect(In, U']', {"',' или ']', закрывающая список", "',' or ']' closing the list"});
        break;
    }
    if (In.Peek() != U'\0') {
        Fail(In.Line(), In.Column(), TMazeFault::Syntax,
             {{"{1} после списка", "{1} after the list"}, {Shown(In.Peek())}},
             {{"конец файла", "the end of the file"}});
    }
    return NamesCharacters(Mapping) ? TMazeFormat::MappedGrid : TMazeFormat::BracketedArray;
}
