// ReadMaze: the layout told by content, the file's text made UTF-8, faults turned into errors.
#include "Layouts.h"

#include <utility>

using namespace FileText;

namespace {

// UTF-16 with its byte order mark, made UTF-8; a lone surrogate is refused.
std::optional<std::string> FromUtf16(std::string_view Bytes, bool BigEndian) {
    std::string Out;
    Out.reserve(Bytes.size() / 2 + 16);
    // Joins two bytes into one unit; I + 1 must be within Bytes. In little-endian order 23 00
    // gives 0x0023, '#'.
    const auto Unit = [&](std::size_t I) {
        const auto B0 = static_cast<unsigned char>(Bytes[I]);
        const auto B1 = static_cast<unsigned char>(Bytes[I + 1]);
        return static_cast<char32_t>(BigEndian ? (B0 << 8) | B1 : (B1 << 8) | B0);
    };
    // Checked before the loop, which relies on a whole pair of bytes at each step.
    if (Bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    // Starts at 2 to leave out the byte order mark.
    for (std::size_t I = 2; I < Bytes.size(); I += 2) {
        char32_t C = Unit(I);
        // A high surrogate needs another unit after it. At the end of the text it fails this test
        // and is refused by the next branch as a lone one.
        if (C >= 0xD800 && C <= 0xDBFF && I + 3 < Bytes.size()) {
            const char32_t Low = Unit(I + 2);
            if (Low < 0xDC00 || Low > 0xDFFF) {
                return std::nullopt;
            }
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            C = 0x10000 + ((C - 0xD800) << 10) + (Low - 0xDC00);
            I += 2;
        } else if (C >= 0xD800 && C <= 0xDFFF) {
            return std::nullopt;
        }
        Out += Utf8(C);
    }
    return Out;
}

// The first line with anything but blanks on it, and the lines from it on.
bool FirstFilled(TLines& Lines, TLine& Line, TLines& From) {
    while (true) {
        // Copied before each step, so on success From still begins with the filled line while
        // Lines has already passed it.
        From = Lines;
        if (!Lines.Next(Line)) {
            return false;
        }
        if (!IsBlank(Line.Text)) {
            return true;
        }
    }
}

// The native header: ours, a later version of ours, or only like ours.
void CheckHeader(const TLine& Line, std::string_view Head) {
    constexpr std::string_view Name = "PROKHODCHIK-MAZE";
    const TMazeWords Wanted = AsLine(NativeHeader);
    // What follows the name and one space: "PROKHODCHIK-MAZE 12" gives "12". A name with something
    // else right after it, or with nothing, gives an empty version and is treated as not a maze
    // file.
    const std::string_view Version = Head.size() > Name.size() + 1 && Head[Name.size()] == ' '
                                         ? Head.substr(Name.size() + 1)
                                         : std::string_view();
    const bool AllDigits =
        !Version.empty() && Version.find_first_not_of("0123456789") == std::string_view::npos;
    // A number above 1 written without leading zeros: "2", "10", not "0" or "02".
    const bool Newer = AllDigits && Version[0] != '0' && (Version.size() > 1 || Version[0] > '1');
    if (Newer) {
        Fail(Line.Number, 1, TMazeFault::NotMazeFile, AsLine(Head),
             {{"{1} (файл записан более новой версией программы)",
               "{1} (the file was written by a newer version of the program)"},
              {Wanted}});
    }
    Fail(Line.Number, 1, TMazeFault::NotMazeFile,
         {{"{1} — не файл лабиринта", "{1}, which is not a maze file"}, {AsLine(Head)}}, Wanted);
}

// The first filled line decides the layout. The order of the tests matters: the exact header goes
// before its prefix, and the character grid takes whatever no other test has claimed.
TLayoutRead ReadLayout(std::string_view Bytes, const TCharMapping& Mapping) {
    TLines Lines(Bytes);
    TLine Head;
    TLines From = Lines;
    if (!FirstFilled(Lines, Head, From)) {
        Fail(0, 0, TMazeFault::Empty, {{"пустой файл", "an empty file"}}, {{"лабиринт", "a maze"}});
    }
    const std::string_view Text = Trim(Head.Text);
    // Lines is already past the header, so ReadNative starts at the size line.
    if (Text == NativeHeader) {
        return {ReadNative(Lines), TMazeFormat::Native};
    }
    // 16 is the length of the name alone. CheckHeader ends in Fail on both its paths, so such a
    // file is not tried as a grid.
    if (Text.substr(0, 16) == "PROKHODCHIK-MAZE") {
        CheckHeader(Head, Text);
    }
    // Blank lines before the grid are rows where spaces are free cells: start from the top.
    TLines All(Bytes);
    TMazeBuilder Builder;
    TMazeFormat Format = TMazeFormat::CharGrid;
    // Text has a first character, since FirstFilled stops only at a line that is not blank.
    if (Text.front() == '[') {
        Format = ReadBracketed(From, Mapping, Builder);
    } else if (IsSizeOrPointsLine(Text)) {
        // ReadSized gives a complete result of its own, so Builder stays unused on this path.
        return ReadSized(From, Mapping);
    } else if (IsDigit(static_cast<unsigned char>(Text.front()))) {
        Format = ReadDigits(From, Mapping, Builder);
    } else {
        Format = ReadCharGrid(All, Mapping, Builder);
    }
    return {Builder.Finish(true), Format};
}

} // namespace

// The flags follow from Kind, so they cannot disagree with it. An ambiguous character counts as
// unknown too. Limit starts as the format's own largest side, and SideFault replaces it with a
// reader's smaller one; for other kinds it is 0.
TMazeError TMazeError::Of(std::int32_t Line, std::int32_t Column, TMazeFault Kind, TMazeWords Found,
                          TMazeWords Expected) {
    TMazeError Error;
    Error.Line = Line;
    Error.Column = Column;
    Error.Kind = Kind;
    Error.Found = std::move(Found);
    Error.Expected = std::move(Expected);
    Error.UnknownCharacter = Kind == TMazeFault::UnknownCharacter || Kind == TMazeFault::Ambiguous;
    Error.TooLarge = Kind == TMazeFault::TooLarge;
    Error.Limit = Error.TooLarge ? MaxFileSide : 0;
    return Error;
}

std::string TMazeError::Text(TLanguage Language) const {
    if (Expected.Empty()) {
        return Found.Told(Language);
    }
    return Say(Language, {"найдено: {1}; ожидалось: {2}", "found: {1}; expected: {2}"},
               {Found.Told(Language), Expected.Told(Language)});
}

std::string TMazeError::Describe(TLanguage Language) const {
    if (Line <= 0) {
        return Text(Language);
    }
    return Say(Language, {"строка {1}, столбец {2}: {3}", "line {1}, column {2}: {3}"},
               {std::to_string(Line), std::to_string(Column), Text(Language)});
}

// The views returned point to string literals, so they stay valid for the whole run.
std::string_view FormatName(TMazeFormat Format, TLanguage Language) {
    const auto In = [Language](std::string_view Russian, std::string_view English) {
        return Language == TLanguage::Russian ? Russian : English;
    };
    switch (Format) {
    case TMazeFormat::Native:
        return In("лабиринт «Проходчика»", "a Prokhodchik maze");
    case TMazeFormat::CharGrid:
        return In("символы (# и . или пробелы)", "characters (# and . or spaces)");
    case TMazeFormat::DigitMatrix:
        return In("цифры 0 и 1", "digits 0 and 1");
    case TMazeFormat::BracketedArray:
        return In("массив в скобках", "an array in brackets");
    case TMazeFormat::PercentGrid:
        return In("символы % (файлы .lay)", "% characters (.lay files)");
    case TMazeFormat::SizedCharGrid:
        return In("символы со строкой размера", "characters under a size line");
    case TMazeFormat::MappedGrid:
        return In("символы по выбору пользователя", "characters of the user's choice");
    }
    return "";
}

// Either Result.Maze is set, or Result.Error says why not; callers test Maze first.
TReadResult ReadMaze(std::string_view Bytes, const TCharMapping& Mapping) {
    TReadResult Result;
    // FF FE marks little-endian text and FE FF big-endian. Neither byte occurs in valid UTF-8, so
    // these marks cannot be mistaken for it.
    const bool Little = Bytes.substr(0, 2) == "\xFF\xFE";
    if (Little || Bytes.substr(0, 2) == "\xFE\xFF") {
        const std::optional<std::string> Text = FromUtf16(Bytes, !Little);
        if (!Text) {
            Result.Error = TMazeError::Of(
                0, 0, TMazeFault::NotText, {{"испорченный текст UTF-16", "broken UTF-16 text"}},
                {{"текст; сохраните файл в UTF-8", "text; save the file as UTF-8"}});
            return Result;
        }
        // Goes one level deep at most: the converted text is UTF-8, which cannot begin with either
        // mark.
        return ReadMaze(*Text, Mapping);
    }
    // The layout readers give up by throwing TFault from any depth, and here it becomes an
    // ordinary result. Other exceptions, such as a lack of memory, pass on to the caller.
    try {
        TLayoutRead Read = ReadLayout(Bytes, Mapping);
        Result.Format = Read.Format;
        Result.RowLines = std::move(Read.Built.RowLines);
        Result.FirstRowColumns = std::move(Read.Built.FirstRowColumns);
        Result.Maze = std::move(Read.Built.Maze);
    } catch (const TFault& Fault) {
        Result.Maze.reset();
        Result.Error = Fault.Error;
    }
    return Result;
}
