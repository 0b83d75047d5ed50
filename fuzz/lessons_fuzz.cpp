// libFuzzer target: any bytes become generator options and a student's way; the maze made must
// need what it says, and the check of the way must agree with an independent search.
#include "CheckWay.h"
#include "Generate.h"
#include "MazeText.h"
#include "WayCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* What, const TMazeText& Maze) {
    std::fprintf(stderr, "%s\n%s\n", What, MazeToText(Maze).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 12) {
        return 0;
    }
    TGenerateOptions Options;
    Options.Kind = static_cast<TGenKind>(Data[0] % 4);
    Options.Size = 1 + Data[1] % 40; // 1 is refused, the rest made
    std::memcpy(&Options.Seed, Data + 2, sizeof Options.Seed);
    if (Data[10] & 1) {
        Options.GrenadesNeeded = (Data[10] >> 1) % 9;
    }
    Options.FarthestEnds = (Data[10] & 0x80) != 0;
    Options.WallShare = Data[11] / 255.0;
    const TGenerated G = GenerateMaze(Options);
    if (!G.Error.empty()) {
        return 0;
    }
    const TMazeText Maze{G.Map, Options.Size, G.Start, G.Finish};
    if (G.Map.size() != static_cast<std::size_t>(Options.Size) || G.Start == G.Finish ||
        Maze.Map[static_cast<std::size_t>(G.Start.Row)][static_cast<std::size_t>(G.Start.Col)] !=
            0 ||
        Maze.Map[static_cast<std::size_t>(G.Finish.Row)][static_cast<std::size_t>(G.Finish.Col)] !=
            0) {
        Fail("ends not two free cells", Maze);
    }
    const int Least = LeastWalls(Maze);
    if (G.Grenades != Least || (Options.GrenadesNeeded && G.Grenades != *Options.GrenadesNeeded)) {
        Fail("grenades needed differ", Maze);
    }

    // The rest: a limit, then moves from the start (two bits each) with now and then a jump.
    const std::size_t Rest = 12;
    const std::int32_t Limit = Size > Rest ? Data[Rest] % 12 : 0;
    std::vector<TCellPos> Way{G.Start};
    for (std::size_t I = Rest + 1; I < Size; ++I) {
        TCellPos P = Way.back();
        const int Move = Data[I] & 3;
        P = NextCell(P, Move + 1);
        if ((Data[I] & 0xF0) == 0xF0) {
            P = {P.Row + 1, P.Col}; // off the side: a diagonal, a jump or outside
        }
        Way.push_back(P);
        if (P == G.Finish && (Data[I] & 4) != 0) {
            break;
        }
    }
    const TWayVerdict V = CheckWay(G.Map, Options.Size, G.Start, G.Finish, Limit, Way);
    if (V.Best != Least || V.Sentence.empty()) {
        Fail("the check's best differs, or it said nothing", Maze);
    }
    if (V.Right != (V.IsWay && V.Walls == Least && V.Walls <= Limit)) {
        Fail("right is not a fewest way within the limit", Maze);
    }
    if (V.Right == V.FirstWrong.has_value() && V.Fault != TWayFault::Empty) {
        Fail("a wrong way frames no cell, or a right one frames one", Maze);
    }
    return 0;
}
