// A maze made: its kind, its start and finish, the grenade target, and the final check by the
// search itself.
#include "Generate.h"

#include "FarEnds.h"
#include "GrenadeTarget.h"
#include "Kinds.h"
#include "SeededRandom.h"
#include "WayRecorder.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

using namespace Gen;

namespace {

// An inner row or column walled from edge to edge: what a set of variants should not share.
bool HasWallLine(const TMatr& Map) {
    const auto N = static_cast<std::int32_t>(Map.size());
    for (std::int32_t I = 1; I + 1 < N; ++I) {
        bool Row = true;
        bool Col = true;
        for (std::int32_t J = 0; J < N && (Row || Col); ++J) {
            Row = Row && Map[At(I)][At(J)] != Free;
            Col = Col && Map[At(J)][At(I)] != Free;
        }
        if (Row || Col) {
            return true;
        }
    }
    return false;
}

// The grenades the search spends on the maze, and the cells of its way.
TGenFault Ask(TGenerated& Maze, std::int32_t N, std::int32_t Limit) {
    TWayRecorder Listener;
    Listener.Run(Maze.Map, Limit, N, Maze.Start, Maze.Finish);
    if (!Listener.Spent) {
        return {TGenFault::TKind::NoExit};
    }
    Maze.Grenades = *Listener.Spent;
    Maze.Length = static_cast<std::int32_t>(Listener.Way.size());
    return {};
}

// Mirrors a cell upside down (Rows) and left to right (Cols) in an N x N maze.
struct TMirror {
    std::int32_t N;
    bool Rows = false;
    bool Cols = false;
    [[nodiscard]] TCellPos operator()(TCellPos P) const {
        return {Rows ? N - 1 - P.Row : P.Row, Cols ? N - 1 - P.Col : P.Col};
    }
};

void MirrorMaze(TGenerated& Maze, const TMirror& Mirror) {
    if (Mirror.Cols) {
        for (auto& Row : Maze.Map) {
            std::reverse(Row.begin(), Row.end());
        }
    }
    if (Mirror.Rows) {
        std::reverse(Maze.Map.begin(), Maze.Map.end());
    }
    Maze.Start = Mirror(Maze.Start);
    Maze.Finish = Mirror(Maze.Finish);
}

TGenFault CheckOptions(const TGenerateOptions& Options) {
    using TKind = TGenFault::TKind;
    if (Options.Size < MinGenSide || Options.Size > MaxGenSide) {
        return {TKind::Size, Options.Size};
    }
    if (!(Options.WallShare >= 0.0 && Options.WallShare <= 1.0)) {
        return {TKind::WallShare};
    }
    if (Options.GrenadesNeeded && *Options.GrenadesNeeded < 0) {
        return {TKind::NegativeGrenades};
    }
    if (Options.MinLength < 0) {
        return {TKind::NegativeLength};
    }
    if (Options.MinLength > Options.Size * Options.Size) {
        return {TKind::LengthPastArea, Options.MinLength, Options.Size};
    }
    return {};
}

// The fault and its Russian sentence, which the window shows.
void Fail(TGenerated& Maze, const TGenFault& Fault) {
    Maze.Fault = Fault;
    Maze.Error = GenFaultText(Fault, TLanguage::Russian);
}

// Puts the start and the finish where Options ask; Laid is the lattice of a lattice kind.
TGenFault PlaceEnds(const TGenerateOptions& Options, TGenerated& Maze, const TLattice* Laid,
                    const TMirror& Mirror, TSeededRandom& Random) {
    const std::int32_t N = Options.Size;
    if (Options.FarthestEnds && Options.GrenadesNeeded.value_or(0) > 0) {
        return FarEndsAcrossBarriers(Maze.Map, N, Laid, *Options.GrenadesNeeded, Random, Maze.Start,
                                     Maze.Finish);
    }
    if (Options.FarthestEnds) {
        const auto Ends = FarthestPair(Maze.Map, N, Laid != nullptr);
        if (!Ends) {
            return {TGenFault::TKind::NoEnds};
        }
        std::tie(Maze.Start, Maze.Finish) = *Ends;
        return {};
    }
    Maze.Start = Mirror({0, 0});
    Maze.Finish = Mirror({N - 1, N - 1});
    return {};
}

// One try from Seed, the lattice laid as Lat says.
TGenerated AttemptOn(const TGenerateOptions& Options, std::uint64_t Seed, const TLattice& Lat) {
    const std::int32_t N = Options.Size;
    TSeededRandom Random(Seed);
    TGenerated Maze;
    Maze.Map = MakeKind(Options, Random, Lat);
    const bool Lattice = IsLattice(Options.Kind);
    const TLattice* Laid = Lattice ? &Lat : nullptr;
    // An even side leaves the lattice a spare row and column. For a target the maze is mirrored
    // at random at the end, so the lattice cells and pillars of variants lie in four ways and
    // they share less; the ends are placed so that the mirror brings them to their corners.
    TMirror Mirror{N};
    if (Lattice && N % 2 == 0 && Options.GrenadesNeeded) {
        Mirror.Rows = Random.Below(2) == 1;
        Mirror.Cols = Random.Below(2) == 1;
    }
    if (const TGenFault Fault = PlaceEnds(Options, Maze, Laid, Mirror, Random);
        Fault.Kind != TGenFault::TKind::None) {
        Fail(Maze, Fault);
        return Maze;
    }
    CellAt(Maze.Map, Maze.Start) = Free;
    CellAt(Maze.Map, Maze.Finish) = Free;
    std::int32_t Limit = N * N;
    if (Options.GrenadesNeeded) {
        Limit = *Options.GrenadesNeeded;
        if (const TGenFault Fault =
                MeetGrenades(Maze.Map, N, Maze.Start, Maze.Finish, Laid, Limit, Random);
            Fault.Kind != TGenFault::TKind::None) {
            Fail(Maze, Fault);
            return Maze;
        }
    }
    MirrorMaze(Maze, Mirror);
    if (const TGenFault Fault = Ask(Maze, N, Limit); Fault.Kind != TGenFault::TKind::None) {
        Fail(Maze, Fault);
    } else if (Options.GrenadesNeeded && Maze.Grenades != Limit) {
        Fail(Maze, {TGenFault::TKind::Miscounted});
    }
    return Maze;
}

TGenerated Attempt(const TGenerateOptions& Options, std::uint64_t Seed) {
    const std::int32_t N = Options.Size;
    // An odd side fixes where a lattice kind's lattice cells and pillars lie; for a target the
    // lattice may leave a row or a column of dead ends on both of its sides instead, drawn from
    // a seed of its own, so that variants share less. It has fewer rows for barriers: a target
    // it has no room for is tried on the whole lattice.
    if (IsLattice(Options.Kind) && N % 2 == 1 && N >= 5 && Options.GrenadesNeeded) {
        TSeededRandom Place(MixSeed(Seed, 0x5A1DE));
        const bool Rows = Place.Below(2) == 1;
        const bool Cols = Place.Below(2) == 1;
        if (Rows || Cols) {
            TGenerated Shifted = AttemptOn(Options, Seed, LatticeOf(N, Rows, Cols));
            if (Shifted.Fault.Kind != TGenFault::TKind::NoRoom) {
                return Shifted;
            }
        }
    }
    return AttemptOn(Options, Seed, LatticeOf(N));
}

} // namespace

TGenerated GenerateMaze(const TGenerateOptions& Options) {
    TGenerated Maze;
    if (const TGenFault Fault = CheckOptions(Options); Fault.Kind != TGenFault::TKind::None) {
        Fail(Maze, Fault);
        return Maze;
    }
    std::int32_t Longest = 0;
    std::optional<TGenerated> Lined;
    for (std::int32_t I = 0; I < Attempts; ++I) {
        Maze = Attempt(Options, I == 0 ? Options.Seed : MixSeed(Options.Seed, At(I)));
        if (!Maze.Error.empty()) {
            return Maze;
        }
        if (Maze.Length >= Options.MinLength) {
            // Random walls dense enough may wall a line whatever is done: the first is kept.
            if (!Options.GrenadesNeeded || !HasWallLine(Maze.Map)) {
                return Maze;
            }
            if (!Lined) {
                Lined = Maze;
            }
        }
        Longest = std::max(Longest, Maze.Length);
    }
    if (Lined) {
        return *Lined;
    }
    TGenerated Failed;
    Fail(Failed, {TGenFault::TKind::TooShort, Options.MinLength, Longest});
    return Failed;
}
