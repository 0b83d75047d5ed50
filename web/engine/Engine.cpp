// The engine's calls for the web page, answered as JSON.
#include "Engine.h"

#include "Input.h"
#include "Json.h"

#include "CheckWay.h"
#include "Compare.h"
#include "Generate.h"
#include "MazeFile.h"
#include "RandomMaze.h"
#include "ULabirint.h"
#include "WayRecorder.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

namespace web {
namespace {

// Turns the page's plain values into the engine's types, runs a reader, search, checker, generator
// or writer on them, and gives back one text. Calls that take cells pass them through MapOf, and
// the searches also need both points to pass FreeCell before they start. A failed check ends in
// Refusal, an object with "ok":false, a line and column that stay 0 unless the reader gave them,
// and the reason. A success starts with "ok":true. The two file-writing calls differ: they return
// the file's own text, empty on failure. Nothing is kept from one call to the next.
std::string Refusal(std::string_view Text, std::int32_t Line = 0, std::int32_t Column = 0) {
    TJson Out;
    Out.Open('{').Key("ok").Bool(false).Key("line").Number(Line).Key("column").Number(Column);
    Out.Key("text").String(Text).Close('}');
    return Out.Take();
}

// These keys are fixed words that do not follow the language, so the page can compare them. The
// return after the switch covers a value outside the listed ones.
std::string_view FormatKey(TMazeFormat Format) {
    switch (Format) {
    case TMazeFormat::Native:
        return "native";
    case TMazeFormat::CharGrid:
        return "chargrid";
    case TMazeFormat::DigitMatrix:
        return "digits";
    case TMazeFormat::BracketedArray:
        return "brackets";
    case TMazeFormat::PercentGrid:
        return "percent";
    case TMazeFormat::SizedCharGrid:
        return "sized";
    case TMazeFormat::MappedGrid:
        return "mapped";
    }
    return "native";
}

// The maze's fields, inside an object already opened.
void MazeFields(TJson& Out, std::int32_t Rows, std::int32_t Cols, const TMatr& Cells,
                TCellPos Start, TCellPos Finish) {
    // Rows are laid end to end, so cell (R, C) lands at index R * Cols + C: in a maze of 2 rows
    // and 3 columns, (1, 2) is character 5. The page needs "cols" to cut the text back into rows.
    std::string Flat;
    Flat.reserve(At(Rows) * At(Cols));
    for (std::int32_t R = 0; R < Rows; ++R) {
        for (std::int32_t C = 0; C < Cols; ++C) {
            // Only the value 1 is written as a wall; whatever else the matrix holds comes out as
            // free.
            Flat += Cells[At(R)][At(C)] == 1 ? '1' : '0';
        }
    }
    Out.Key("rows").Number(Rows).Key("cols").Number(Cols).Key("cells").String(Flat);
    // A point with a negative row is one that was not placed, and Pos writes it as null.
    Out.Key("start").Pos(Start).Key("finish").Pos(Finish);
}

} // namespace

std::string ReadMaze(std::string_view Bytes, const TCharMapping& Mapping,
                     std::string_view Language) {
    // The leading :: picks the engine's reader and not this function, which has the same name.
    const TReadResult Read = ::ReadMaze(Bytes, Mapping);
    if (!Read.Maze) {
        return Refusal(Read.Error.Text(LanguageFromLocale(Language)), Read.Error.Line,
                       Read.Error.Column);
    }
    // A reference into Read, which lives until the return, so the maze is not copied.
    const TMazeData& Maze = *Read.Maze;
    TJson Out;
    Out.Open('{').Key("ok").Bool(true);
    MazeFields(Out, Maze.Rows, Maze.Cols, Maze.Cells, Maze.Start, Maze.Finish);
    Out.Key("grenades");
    // A file without a limit gives null, which the page can tell from a limit of 0.
    if (Maze.Grenades) {
        Out.Number(*Maze.Grenades);
    } else {
        Out.Null();
    }
    Out.Key("way").Open('[');
    for (const TCellPos Cell : Maze.Way) {
        Out.Pos(Cell);
    }
    Out.Close(']').Key("format").String(FormatKey(Read.Format)).Close('}');
    return Out.Take();
}

namespace {

// The search on a square maze whose points were checked, as the page receives it.
std::string SolveMap(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                     std::int32_t Limit, TLanguage Language) {
    TWayRecorder Run;
    // A negative limit means none and becomes the largest 32-bit number; 0 stays 0 and allows no
    // grenade at all.
    Run.Run(Map, Limit < 0 ? std::numeric_limits<std::int32_t>::max() : Limit, N, Start, Finish);
    TJson Out;
    // Spent holds a number only when a way was found, so it decides both "found" and whether
    // "grenades" is a number or null.
    Out.Open('{').Key("ok").Bool(true).Key("found").Bool(Run.Spent.has_value());
    Out.Key("grenades");
    if (Run.Spent) {
        Out.Number(*Run.Spent);
    } else {
        Out.Null();
    }
    Out.Key("message").String(AnswerLine(Language, Run.Spent)).Key("way").Open('[');
    // The recorder holds the way from the finish back to the start, so it is read backwards to
    // give the page the start first.
    for (auto It = Run.Way.rbegin(); It != Run.Way.rend(); ++It) {
        Out.Open('[').Number(It->Cell.Row).Number(It->Cell.Col).Bool(It->Blown).Close(']');
    }
    Out.Close(']').Close('}');
    return Out.Take();
}

} // namespace

// N*N cells as the maze matrix, a wall each byte that is '1' or 1 (the page passes its own
// bytes, the tests text); nothing when they do not make one.
std::optional<TMatr> MapOf(std::string_view Cells, std::int32_t N) {
    // The side is tested before it is multiplied, so the product is taken only for 1 to
    // MaxFileSide. The length must match exactly: N = 3 takes 9 bytes, and 8 or 10 give nothing.
    if (N < 1 || N > MaxFileSide || Cells.size() != At(N) * At(N)) {
        return std::nullopt;
    }
    TMatr Map(At(N), std::vector<std::int32_t>(At(N), 0));
    for (std::int32_t R = 0; R < N; ++R) {
        for (std::int32_t C = 0; C < N; ++C) {
            // The same row-by-row order as MazeFields writes: with N = 3, cell (1, 2) is byte 1 *
            // 3 + 2 = 5.
            const char Cell = Cells[At(R) * At(N) + At(C)];
            // Both the character '1' and the byte of value 1 count as a wall. Any other byte is
            // free, so the matrix holds nothing but 0 and 1.
            Map[At(R)][At(C)] = Cell == '1' || Cell == 1 ? 1 : 0;
        }
    }
    return Map;
}

// InsideMaze must come first: it stops the matrix from being indexed with a point that lies off
// the maze.
bool FreeCell(const TMatr& Map, std::int32_t N, TCellPos P) {
    return InsideMaze(P, N) && Map[At(P.Row)][At(P.Col)] == 0;
}

std::string Solve(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                  std::int32_t StartCol, std::int32_t FinishRow, std::int32_t FinishCol,
                  std::int32_t Limit, std::string_view Language) {
    const std::optional<TMatr> Map = MapOf(Cells, N);
    // Map is dereferenced from here on, so this return has to stay ahead of the checks on the
    // points.
    if (!Map) {
        return Refusal("the cells do not make an N x N maze");
    }
    const TCellPos Start{StartRow, StartCol};
    const TCellPos Finish{FinishRow, FinishCol};
    // The search gets only points that passed here. A start equal to the finish is refused too,
    // not answered with a way of one cell.
    if (!FreeCell(*Map, N, Start) || !FreeCell(*Map, N, Finish) || Start == Finish) {
        return Refusal("the start and the finish must be two different free cells");
    }
    return SolveMap(*Map, N, Start, Finish, Limit, LanguageFromLocale(Language));
}

std::string SolveFile(std::string_view Bytes, const TCharMapping& Mapping, std::int32_t Limit,
                      std::string_view Language) {
    // Not const, because the maze is moved out of it below; after that Read.Maze must not be used.
    TReadResult Read = ::ReadMaze(Bytes, Mapping);
    if (!Read.Maze) {
        return Refusal(Read.Error.Text(LanguageFromLocale(Language)), Read.Error.Line,
                       Read.Error.Column);
    }
    // SolveMap takes a single side, so the maze is made square first and Maze.Rows can then serve
    // as N. The points are read from the squared maze, not from the one in the file.
    const TMazeData Maze = ToSquare(std::move(*Read.Maze));
    // A file may leave a point unplaced, which shows as a negative row. This is tested before the
    // search, which needs both.
    if (Maze.Start.Row < 0 || Maze.Finish.Row < 0 || Maze.Start == Maze.Finish) {
        return Refusal("the maze needs a start and a finish in two different cells");
    }
    // The caller's limit wins over the file's. With 3 in the file, Limit = -1 gives 3 and Limit =
    // 5 stays 5; with none in the file, -1 goes on and SolveMap takes it as no limit.
    if (Limit < 0 && Maze.Grenades) {
        Limit = *Maze.Grenades;
    }
    return SolveMap(Maze.Cells, Maze.Rows, Maze.Start, Maze.Finish, Limit,
                    LanguageFromLocale(Language));
}

std::string Compare(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                    std::int32_t StartCol, std::int32_t FinishRow, std::int32_t FinishCol,
                    std::int32_t Limit, std::string_view Language) {
    const std::optional<TMatr> Map = MapOf(Cells, N);
    const TCellPos Start{StartRow, StartCol};
    const TCellPos Finish{FinishRow, FinishCol};
    // Map is tested first, since the calls to FreeCell dereference it. Unlike Solve, a negative
    // limit is refused here and does not mean "none".
    if (!Map || !FreeCell(*Map, N, Start) || !FreeCell(*Map, N, Finish) || Start == Finish ||
        Limit < 0) {
        return Refusal("the maze, its points or the limit are not as the search needs them");
    }
    const TLanguage Lang = LanguageFromLocale(Language);
    const std::vector<TCompareRow> Rows = CompareSearches(*Map, N, Start, Finish, Limit);
    // Indexed by the numeric value of the row's kind, so the order here must follow the order of
    // that enumeration. A new kind of search needs its key added at the same place.
    static constexpr std::string_view Kinds[] = {"wave", "zeroOne", "dijkstra", "plain"};
    TJson Out;
    Out.Open('{').Key("ok").Bool(true).Key("rows").Open('[');
    for (const TCompareRow& Row : Rows) {
        Out.Open('{').Key("kind").String(Kinds[static_cast<std::size_t>(Row.Kind)]);
        Out.Key("name").String(SearchName(Row.Kind, Lang)).Key("found").Bool(Row.Found);
        Out.Key("grenades").Number(Row.Grenades).Key("length").Number(Row.Length);
        Out.Key("examined").Number(Row.Examined).Key("peakQueue").Number(Row.PeakQueue);
        Out.Key("wavePeak").Number(Row.WaveQueuePeak).Key("wallPeak").Number(Row.WallQueuePeak);
        // Microseconds: a whole number is all JSON of ours writes.
        Out.Key("us").Number(static_cast<std::int64_t>(Row.Milliseconds * 1000.0)).Close('}');
    }
    Out.Close(']').Key("conclusion").String(CompareConclusion(Rows, Lang)).Close('}');
    return Out.Take();
}

namespace {

// Takes the numbers two at a time as row and column. A last number without a partner is dropped:
// 0,0,0,1,5 gives (0, 0) and (0, 1). Writing the test as I + 1 < size keeps it right for an empty
// list, where size - 1 would wrap around.
std::vector<TCellPos> WayOf(const std::vector<std::int32_t>& Flat) {
    std::vector<TCellPos> Way;
    for (std::size_t I = 0; I + 1 < Flat.size(); I += 2) {
        Way.push_back({Flat[I], Flat[I + 1]});
    }
    return Way;
}

// Keys for the page to compare, while the words for the student come from VerdictSentence. A value
// outside the list is told as "noMaze".
std::string_view FaultKey(TWayFault Fault) {
    switch (Fault) {
    case TWayFault::None:
        return "none";
    case TWayFault::Empty:
        return "empty";
    case TWayFault::Outside:
        return "outside";
    case TWayFault::NotAtStart:
        return "notAtStart";
    case TWayFault::PastFinish:
        return "pastFinish";
    case TWayFault::NotNeighbour:
        return "notNeighbour";
    case TWayFault::Twice:
        return "twice";
    case TWayFault::MissesFinish:
        return "missesFinish";
    case TWayFault::NoMaze:
        return "noMaze";
    }
    return "noMaze";
}

} // namespace

std::string CheckWay(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                     std::int32_t StartCol, std::int32_t FinishRow, std::int32_t FinishCol,
                     std::int32_t Limit, const std::vector<std::int32_t>& Way, std::int32_t Guess,
                     std::string_view Language) {
    const TLanguage Lang = LanguageFromLocale(Language);
    const std::optional<TMatr> Map = MapOf(Cells, N);
    // Only the cells are checked here. The points, the limit and the way go to ::CheckWay as they
    // came, and what is wrong with a way comes back as a fault inside an "ok":true answer, not as
    // a refusal.
    if (!Map) {
        return Refusal("the cells do not make an N x N maze");
    }
    const TWayVerdict V =
        ::CheckWay(*Map, N, {StartRow, StartCol}, {FinishRow, FinishCol}, Limit, WayOf(Way));
    TJson Out;
    Out.Open('{').Key("ok").Bool(true).Key("fault").String(FaultKey(V.Fault));
    Out.Key("isWay").Bool(V.IsWay).Key("walls").Number(V.Walls);
    Out.Key("withinLimit").Bool(V.WithinLimit).Key("best").Number(V.Best);
    Out.Key("fewest").Bool(V.Fewest).Key("right").Bool(V.Right);
    // A verdict without such a cell passes a default TCellPos to Pos, which writes null for a
    // negative row and a pair otherwise.
    Out.Key("firstWrong").Pos(V.FirstWrong.value_or(TCellPos{}));
    Out.Key("stepFrom").Pos(V.StepFrom.value_or(TCellPos{}));
    Out.Key("sentence").String(VerdictSentence(V, Lang));
    // A negative Guess means the student gave none, while 0 is a real guess. The sentence also
    // needs a known best number, so the key is left out when V.Best is negative.
    if (Guess >= 0 && V.Best >= 0) {
        Out.Key("guess").String(GuessSentence(Guess, V.Best, Lang));
    }
    Out.Close('}');
    return Out.Take();
}

namespace {

// The maze the page holds as the native writer takes it; a point that is off the maze or on a
// wall is not placed, and a way keeps only cells of the maze: the file must read back as shown.
std::optional<TMazeData> MazeOf(std::string_view Cells, std::int32_t N, TCellPos Start,
                                TCellPos Finish, std::int32_t Grenades,
                                const std::vector<std::int32_t>& Way) {
    std::optional<TMatr> Map = MapOf(Cells, N);
    if (!Map) {
        return std::nullopt;
    }
    TMazeData Maze;
    Maze.Rows = N;
    Maze.Cols = N;
    // Map is moved from here, so the checks below must look at Maze.Cells.
    Maze.Cells = std::move(*Map);
    // Each pair joins the field to fill with the point given for it. The pair is a copy, but the
    // pointer in it still leads to Maze. A point that fails the test leaves its field at the
    // default.
    for (auto [Point, Given] : {std::pair{&Maze.Start, Start}, std::pair{&Maze.Finish, Finish}}) {
        if (FreeCell(Maze.Cells, N, Given)) {
            *Point = Given;
        }
    }
    Maze.Grenades = Grenades;
    for (const TCellPos P : WayOf(Way)) {
        // The test is InsideMaze and not FreeCell, so a way's cells on walls are kept: a way may
        // blow walls up.
        if (InsideMaze(P, N)) {
            Maze.Way.push_back(P);
        }
    }
    return Maze;
}

} // namespace

std::string WriteMazeWithWay(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                             std::int32_t StartCol, std::int32_t FinishRow, std::int32_t FinishCol,
                             std::int32_t Grenades, const std::vector<std::int32_t>& Way) {
    const std::optional<TMazeData> Maze =
        MazeOf(Cells, N, {StartRow, StartCol}, {FinishRow, FinishCol}, Grenades, Way);
    // An empty text is the only sign of failure; no Refusal is written, because the result is a
    // file and not JSON.
    return Maze ? ::WriteMaze(*Maze) : std::string();
}

std::string WriteMaze(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                      std::int32_t StartCol, std::int32_t FinishRow, std::int32_t FinishCol,
                      std::int32_t Grenades) {
    // The empty list at the end stands for no way, so both calls build the file by the same path.
    return WriteMazeWithWay(Cells, N, StartRow, StartCol, FinishRow, FinishCol, Grenades, {});
}

std::string RandomMaze(std::int32_t N, std::uint32_t Seed) {
    if (N < 1 || N > MaxFileSide) {
        return Refusal("size out of range");
    }
    // The generator is made anew from Seed at each call, so nothing carries over from an earlier
    // maze.
    std::mt19937 Random(Seed);
    const TRandomMaze Made = MakeRandomMaze(N, Random);
    TJson Out;
    Out.Open('{').Key("ok").Bool(true);
    MazeFields(Out, N, N, Made.Map, Made.Start, Made.Finish);
    Out.Close('}');
    return Out.Take();
}

namespace {

// The generator's options from the page's values; the reason when they make none.
std::optional<TGenerateOptions> OptionsOf(std::string_view Kind, std::int32_t Size,
                                          std::string_view Seed, std::int32_t GrenadesNeeded,
                                          std::string& Why) {
    // Filled field by field, and the first value that fails sets Why and ends the call. Why is
    // left untouched on success, so callers read it only when nothing is returned.
    TGenerateOptions Options;
    const auto GenKind = GenKindFromName(Kind);
    if (!GenKind) {
        Why = "unknown kind of maze";
        return std::nullopt;
    }
    Options.Kind = *GenKind;
    if (Size < MinGenSide || Size > MaxGenSide) {
        Why = "size out of range";
        return std::nullopt;
    }
    Options.Size = Size;
    // The number must use up the whole text: "12a" stops at the "a" and is refused. The empty text
    // is tested first.
    if (Seed.empty() || std::from_chars(Seed.data(), Seed.data() + Seed.size(), Options.Seed).ptr !=
                            Seed.data() + Seed.size()) {
        Why = "the seed is not a whole number";
        return std::nullopt;
    }
    // A negative number leaves the field as TGenerateOptions sets it, while 0 is passed on as a
    // real request.
    if (GrenadesNeeded >= 0) {
        Options.GrenadesNeeded = GrenadesNeeded;
    }
    return Options;
}

} // namespace

std::string Variants(std::string_view Kind, std::int32_t Size, std::string_view Seed,
                     std::int32_t GrenadesNeeded, std::int32_t Count, std::string_view Language) {
    std::string Why;
    const std::optional<TGenerateOptions> Options =
        OptionsOf(Kind, Size, Seed, GrenadesNeeded, Why);
    if (!Options || Count < 1 || Count > 40) {
        // Two failures share this return: without options the reason is in Why, otherwise it was
        // Count that fell outside 1 to 40.
        return Refusal(Options ? "from 1 to 40 variants" : Why);
    }
    const std::vector<TVariantMaze> Made = GenerateVariants(*Options, Count);
    TJson Out;
    Out.Open('{').Key("ok").Bool(true).Key("variants").Open('[');
    for (const TVariantMaze& V : Made) {
        // One variant that could not be made refuses the whole set; the text built so far is
        // dropped, and the page never gets a partial list.
        if (!V.Maze.Error.empty()) {
            return Refusal(GenFaultText(V.Maze.Fault, LanguageFromLocale(Language)));
        }
        Out.Open('{');
        MazeFields(Out, Size, Size, V.Maze.Map, V.Maze.Start, V.Maze.Finish);
        // The seed is written as text, since a JavaScript number keeps whole numbers exactly only
        // up to 2^53. It is the variant's own seed, not the base one from the request.
        Out.Key("seed").String(std::to_string(V.Seed)).Key("needed").Number(V.Maze.Grenades);
        Out.Key("length").Number(V.Maze.Length).Close('}');
    }
    Out.Close(']').Close('}');
    return Out.Take();
}

std::string Generate(std::string_view Kind, std::int32_t Size, std::string_view Seed,
                     std::int32_t GrenadesNeeded, std::int32_t MinLength, bool FarthestEnds,
                     double WallShare, std::string_view Language) {
    std::string Why;
    std::optional<TGenerateOptions> Options = OptionsOf(Kind, Size, Seed, GrenadesNeeded, Why);
    if (!Options) {
        return Refusal(Why);
    }
    // OptionsOf does not look at these three; they reach the generator as the page gave them.
    Options->MinLength = MinLength;
    Options->FarthestEnds = FarthestEnds;
    Options->WallShare = WallShare;
    const TGenerated Made = GenerateMaze(*Options);
    // An empty Error marks success. The text for the page is made from Fault, so that it follows
    // the language.
    if (!Made.Error.empty()) {
        return Refusal(GenFaultText(Made.Fault, LanguageFromLocale(Language)));
    }
    TJson Out;
    Out.Open('{').Key("ok").Bool(true);
    MazeFields(Out, Size, Size, Made.Map, Made.Start, Made.Finish);
    Out.Key("needed").Number(Made.Grenades).Key("length").Number(Made.Length).Close('}');
    return Out.Take();
}

} // namespace web
