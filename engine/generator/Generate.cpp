// The generators, the choice of start and finish, the grenade target and the final check by the
// search itself.
#include "Generate.h"

#include "Paint.h"
#include "SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace {

constexpr std::int32_t Free = 0;
constexpr std::int32_t Wall = 1;
// A maze that misses the least way length, or for a grenade target walls an inner line from edge
// to edge, is made again from another seed, this many times.
constexpr std::int32_t Attempts = 32;

// Flat index of a cell of an N x N maze, row-major; the one place it is computed.
struct TFlat {
    std::int32_t N;
    [[nodiscard]] std::int32_t operator()(TCellPos P) const { return P.Row * N + P.Col; }
    [[nodiscard]] TCellPos Pos(std::int32_t I) const { return {I / N, I % N}; }
    [[nodiscard]] bool Inside(TCellPos P) const {
        return P.Row >= 0 && P.Row < N && P.Col >= 0 && P.Col < N;
    }
    [[nodiscard]] std::size_t Cells() const { return At(N) * At(N); }
};

std::int32_t& CellAt(TMatr& Map, TCellPos P) {
    return Map[At(P.Row)][At(P.Col)];
}
std::int32_t CellAt(const TMatr& Map, TCellPos P) {
    return Map[At(P.Row)][At(P.Col)];
}

TCellPos Step(TCellPos P, std::int32_t Direction, std::int32_t By = 1) {
    const TOffset& D = Directions[At(Direction - 1)];
    return {P.Row + D.Row * By, P.Col + D.Col * By};
}

// ---- The lattice kinds ----------------------------------------------------------------------
// Perfect, Prim and division carve a spanning tree of the lattice cells, every other row and
// column; the cell between two joined lattice cells is freed too. Every cell between four
// lattice cells (a pillar) stays a wall, so the free cells form a tree.

// Lattice cell (I, J) is maze cell (OffR + 2I, OffC + 2J), 0 <= I < CellsR, 0 <= J < CellsC.
// Usually the lattice starts at the top-left corner; for a grenade target an odd side may leave
// a row (or column) of dead ends on both sides of it instead, so that variants differ more.
struct TLattice {
    std::int32_t OffR = 0;
    std::int32_t OffC = 0;
    std::int32_t CellsR = 0;
    std::int32_t CellsC = 0;
    [[nodiscard]] TCellPos Grid(std::int32_t I, std::int32_t J) const {
        return {OffR + 2 * I, OffC + 2 * J};
    }
    [[nodiscard]] bool Has(TCellPos L) const {
        return L.Row >= 0 && L.Row < CellsR && L.Col >= 0 && L.Col < CellsC;
    }
    [[nodiscard]] std::size_t Index(TCellPos L) const { return At(L.Row) * At(CellsC) + At(L.Col); }
    [[nodiscard]] std::size_t Count() const { return At(CellsR) * At(CellsC); }
    // A maze cell at a lattice cell's place.
    [[nodiscard]] bool IsCell(TCellPos P) const {
        const std::int32_t R = P.Row - OffR;
        const std::int32_t C = P.Col - OffC;
        return R >= 0 && C >= 0 && R % 2 == 0 && C % 2 == 0 && R / 2 < CellsR && C / 2 < CellsC;
    }
    // A maze cell between four lattice places, the lattice's edges and beyond counted too.
    [[nodiscard]] bool IsPillar(TCellPos P) const {
        return (P.Row - OffR) % 2 != 0 && (P.Col - OffC) % 2 != 0;
    }
};

// The lattice of an N x N maze: a whole odd side, or an even one less its last row and column;
// Shift (odd N only) leaves a row or a column of dead ends on both sides of it.
TLattice LatticeOf(std::int32_t N, bool ShiftRows = false, bool ShiftCols = false) {
    const std::int32_t Side = N % 2 == 1 ? N : N - 1;
    const auto Cells = [&](bool Shift) { return ((Shift ? N - 2 : Side) + 1) / 2; };
    return {ShiftRows ? 1 : 0, ShiftCols ? 1 : 0, Cells(ShiftRows), Cells(ShiftCols)};
}

// Frees lattice cell L and the cell between it and its lattice neighbour in Direction.
void Join(TMatr& Map, const TLattice& Lat, TCellPos From, std::int32_t Direction) {
    const TCellPos G = Lat.Grid(From.Row, From.Col);
    CellAt(Map, Step(G, Direction)) = Free;
    CellAt(Map, Step(G, Direction, 2)) = Free;
}

// Depth-first with backtracking, on an explicit stack so a 2000-cell side needs no deep calls.
void CarvePerfect(TMatr& Map, const TLattice& Lat, TSeededRandom& Random) {
    std::vector<char> Seen(Lat.Count(), 0);
    TCellPos First{Random.Below(Lat.CellsR), Random.Below(Lat.CellsC)};
    Seen[Lat.Index(First)] = 1;
    CellAt(Map, Lat.Grid(First.Row, First.Col)) = Free;
    std::vector<TCellPos> Stack{First};
    while (!Stack.empty()) {
        const TCellPos Top = Stack.back();
        std::int32_t Open[4];
        std::int32_t Count = 0;
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos Next = Step(Top, D);
            if (Lat.Has(Next) && Seen[Lat.Index(Next)] == 0) {
                Open[Count++] = D;
            }
        }
        if (Count == 0) {
            Stack.pop_back();
            continue;
        }
        const std::int32_t D = Open[Random.Below(Count)];
        Join(Map, Lat, Top, D);
        const TCellPos Next = Step(Top, D);
        Seen[Lat.Index(Next)] = 1;
        Stack.push_back(Next);
    }
}

// Randomised Prim: a frontier cell drawn at random joins one of its neighbours in the maze.
void CarvePrim(TMatr& Map, const TLattice& Lat, TSeededRandom& Random) {
    enum : char { Out, Frontier, In };
    std::vector<char> State(Lat.Count(), Out);
    std::vector<TCellPos> Edge;
    auto Take = [&](TCellPos L) {
        State[Lat.Index(L)] = In;
        CellAt(Map, Lat.Grid(L.Row, L.Col)) = Free;
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos Next = Step(L, D);
            if (Lat.Has(Next) && State[Lat.Index(Next)] == Out) {
                State[Lat.Index(Next)] = Frontier;
                Edge.push_back(Next);
            }
        }
    };
    Take({Random.Below(Lat.CellsR), Random.Below(Lat.CellsC)});
    while (!Edge.empty()) {
        const std::size_t Pick = At(Random.Below(static_cast<std::int32_t>(Edge.size())));
        const TCellPos L = Edge[Pick];
        Edge[Pick] = Edge.back();
        Edge.pop_back();
        std::int32_t Inside[4];
        std::int32_t Count = 0;
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos Next = Step(L, D);
            if (Lat.Has(Next) && State[Lat.Index(Next)] == In) {
                Inside[Count++] = D;
            }
        }
        Join(Map, Lat, L, Inside[Random.Below(Count)]);
        Take(L);
    }
}

// Recursive division: an open room split by a wall with one door, until rooms are corridors.
// Walls lie on odd rows or columns and doors on even ones, so the rooms stay joined as a tree.
void CarveDivision(TMatr& Map, const TLattice& Lat, TSeededRandom& Random) {
    for (std::int32_t R = Lat.OffR; R < Lat.OffR + 2 * Lat.CellsR - 1; ++R) {
        for (std::int32_t C = Lat.OffC; C < Lat.OffC + 2 * Lat.CellsC - 1; ++C) {
            Map[At(R)][At(C)] = Free;
        }
    }
    struct TRoom {
        std::int32_t Top, Bottom, Left, Right; // lattice cells, inclusive
    };
    std::vector<TRoom> Rooms{{0, Lat.CellsR - 1, 0, Lat.CellsC - 1}};
    while (!Rooms.empty()) {
        const TRoom Room = Rooms.back();
        Rooms.pop_back();
        const std::int32_t High = Room.Bottom - Room.Top + 1;
        const std::int32_t Wide = Room.Right - Room.Left + 1;
        if (High < 2 || Wide < 2) {
            continue;
        }
        const bool Across = High > Wide ? true : Wide > High ? false : Random.Below(2) == 0;
        if (Across) {
            const std::int32_t Cut = Room.Top + Random.Below(High - 1);
            const std::int32_t Door = Room.Left + Random.Below(Wide);
            for (std::int32_t C = 2 * Room.Left; C <= 2 * Room.Right; ++C) {
                Map[At(Lat.OffR + 2 * Cut + 1)][At(Lat.OffC + C)] = C == 2 * Door ? Free : Wall;
            }
            Rooms.push_back({Room.Top, Cut, Room.Left, Room.Right});
            Rooms.push_back({Cut + 1, Room.Bottom, Room.Left, Room.Right});
        } else {
            const std::int32_t Cut = Room.Left + Random.Below(Wide - 1);
            const std::int32_t Door = Room.Top + Random.Below(High);
            for (std::int32_t R = 2 * Room.Top; R <= 2 * Room.Bottom; ++R) {
                Map[At(Lat.OffR + R)][At(Lat.OffC + 2 * Cut + 1)] = R == 2 * Door ? Free : Wall;
            }
            Rooms.push_back({Room.Top, Room.Bottom, Room.Left, Cut});
            Rooms.push_back({Room.Top, Room.Bottom, Cut + 1, Room.Right});
        }
    }
}

// An even side leaves the last row and column outside the lattice: dead ends hang off it there
// at random, and the bottom-right corner joins through the cell above it alone.
void FillEvenEdge(TMatr& Map, std::int32_t N, TSeededRandom& Random) {
    for (std::int32_t I = 0; I < N - 1; I += 2) {
        Map[At(N - 1)][At(I)] = Random.Below(2) == 0 ? Free : Wall;
        Map[At(I)][At(N - 1)] = Random.Below(2) == 0 ? Free : Wall;
    }
    Map[At(N - 1)][At(N - 1)] = Free;
    Map[At(N - 2)][At(N - 1)] = Free;
    Map[At(N - 1)][At(N - 2)] = Wall;
}

// A shifted lattice leaves rows or columns on both sides of it: a cell there beside a lattice
// cell hangs off it as a dead end at random, and a corner beside none joins through its
// neighbour that is beside one.
void FillShiftedEdges(TMatr& Map, std::int32_t N, const TLattice& Lat, TSeededRandom& Random) {
    const TFlat Flat{N};
    const auto BesideCell = [&](TCellPos P) {
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            if (Flat.Inside(Step(P, D)) && Lat.IsCell(Step(P, D))) {
                return true;
            }
        }
        return false;
    };
    const auto Outside = [&](TCellPos P) {
        return P.Row < Lat.OffR || P.Row > Lat.OffR + 2 * Lat.CellsR - 2 || P.Col < Lat.OffC ||
               P.Col > Lat.OffC + 2 * Lat.CellsC - 2;
    };
    for (std::int32_t I = 0; I < N * N; ++I) {
        const TCellPos P = Flat.Pos(I);
        if (Outside(P) && BesideCell(P)) {
            CellAt(Map, P) = Random.Below(2) == 0 ? Free : Wall;
        }
    }
    for (const TCellPos Corner : {TCellPos{0, 0}, TCellPos{N - 1, N - 1}}) {
        if (BesideCell(Corner)) {
            continue;
        }
        CellAt(Map, Corner) = Free;
        const std::int32_t Toward = Corner.Row == 0 ? 1 : -1;
        const TCellPos Down{Corner.Row + Toward, Corner.Col};
        CellAt(Map, BesideCell(Down) ? Down : TCellPos{Corner.Row, Corner.Col + Toward}) = Free;
    }
}

bool IsLattice(TGenKind Kind) {
    return Kind != TGenKind::RandomWalls;
}

// Lat: where the lattice kinds lay their lattice (LatticeOf).
TMatr MakeKind(const TGenerateOptions& Options, TSeededRandom& Random, const TLattice& Lat) {
    const std::int32_t N = Options.Size;
    if (!IsLattice(Options.Kind)) {
        TMatr Map(At(N), std::vector<std::int32_t>(At(N), Free));
        for (auto& Row : Map) {
            for (auto& Cell : Row) {
                Cell = Random.Chance(Options.WallShare) ? Wall : Free;
            }
        }
        return Map;
    }
    TMatr Map(At(N), std::vector<std::int32_t>(At(N), Wall));
    switch (Options.Kind) {
    case TGenKind::Perfect:
        CarvePerfect(Map, Lat, Random);
        break;
    case TGenKind::Prim:
        CarvePrim(Map, Lat, Random);
        break;
    case TGenKind::Division:
    case TGenKind::RandomWalls:
        CarveDivision(Map, Lat, Random);
        break;
    }
    if (N % 2 == 0) {
        FillEvenEdge(Map, N, Random);
    } else if (Lat.OffR != 0 || Lat.OffC != 0) {
        FillShiftedEdges(Map, N, Lat, Random);
    }
    return Map;
}

// ---- Start and finish -----------------------------------------------------------------------

// The wave through free cells from Source: steps to every cell, -1 where it does not come.
std::vector<std::int32_t> FreeWave(const TMatr& Map, const TFlat& Flat, TCellPos Source) {
    std::vector<std::int32_t> Dist(Flat.Cells(), -1);
    std::vector<std::int32_t> Queue{Flat(Source)};
    Dist[At(Flat(Source))] = 0;
    for (std::size_t Head = 0; Head < Queue.size(); ++Head) {
        const TCellPos P = Flat.Pos(Queue[Head]);
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos B = Step(P, D);
            if (Flat.Inside(B) && CellAt(Map, B) == Free && Dist[At(Flat(B))] < 0) {
                Dist[At(Flat(B))] = Dist[At(Flat(P))] + 1;
                Queue.push_back(Flat(B));
            }
        }
    }
    return Dist;
}

// The first cell in row order of those the wave reaches farthest.
std::pair<TCellPos, std::int32_t> Farthest(const std::vector<std::int32_t>& Dist,
                                           const TFlat& Flat) {
    const auto Far = std::max_element(Dist.begin(), Dist.end());
    return {Flat.Pos(static_cast<std::int32_t>(Far - Dist.begin())), *Far};
}

// Two sweeps of the wave find the two ends of a tree exactly. A maze with cycles (random walls)
// up to 50 a side is searched from every free cell; above that the two sweeps are a close guess.
std::optional<std::pair<TCellPos, TCellPos>> FarthestPair(const TMatr& Map, std::int32_t N,
                                                          bool Tree) {
    const TFlat Flat{N};
    std::int32_t Best = 0;
    std::pair<TCellPos, TCellPos> Ends;
    auto Sweep = [&](TCellPos From) {
        const auto [To, Steps] = Farthest(FreeWave(Map, Flat, From), Flat);
        if (Steps > Best) {
            Best = Steps;
            Ends = {From, To};
        }
        return To;
    };
    const bool Exhaustive = !Tree && N <= 50;
    for (std::int32_t I = 0; I < N * N; ++I) {
        const TCellPos P = Flat.Pos(I);
        if (CellAt(Map, P) != Free) {
            continue;
        }
        if (Exhaustive) {
            Sweep(P);
        } else {
            Sweep(Sweep(P));
            break;
        }
    }
    if (Best == 0) {
        return std::nullopt;
    }
    return Ends;
}

// ---- The grenade target ---------------------------------------------------------------------

// Dijkstra over every cell from Source, walls counted first: entering a cell costs WallCost for
// a wall, plus its Extra (0 or 1), which only orders ways with as many walls.
struct TCosts {
    std::int64_t WallCost;
    std::vector<std::int64_t> Cost; // per flat cell
    std::vector<std::int32_t> From; // the cell it was entered from, -1 at the source
};

TCosts Costs(const TMatr& Map, std::int32_t N, TCellPos Source,
             const std::function<std::int32_t(TCellPos)>& Extra,
             std::optional<TCellPos> StopAt = std::nullopt) {
    const TFlat Flat{N};
    // More than the extras of any one way can add up to.
    TCosts Out{static_cast<std::int64_t>(N) * N + 1,
               std::vector<std::int64_t>(Flat.Cells(), std::numeric_limits<std::int64_t>::max()),
               std::vector<std::int32_t>(Flat.Cells(), -1)};
    using TItem = std::pair<std::int64_t, std::int32_t>;
    std::priority_queue<TItem, std::vector<TItem>, std::greater<>> Open;
    Out.Cost[At(Flat(Source))] = 0;
    Open.push({0, Flat(Source)});
    while (!Open.empty()) {
        const auto [Here, I] = Open.top();
        Open.pop();
        if (Here != Out.Cost[At(I)]) {
            continue;
        }
        if (StopAt && I == Flat(*StopAt)) {
            break;
        }
        const TCellPos P = Flat.Pos(I);
        for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
            const TCellPos B = Step(P, D);
            if (!Flat.Inside(B)) {
                continue;
            }
            const std::int64_t There =
                Here + (CellAt(Map, B) == Free ? 0 : Out.WallCost) + Extra(B);
            if (There < Out.Cost[At(Flat(B))]) {
                Out.Cost[At(Flat(B))] = There;
                Out.From[At(Flat(B))] = I;
                Open.push({There, Flat(B)});
            }
        }
    }
    return Out;
}

// The least walls from Start to Finish and one way that blows them; of such ways, one through
// the fewest Penalised walls.
struct TCheapest {
    std::int32_t Walls = 0;
    std::vector<TCellPos> Way; // start to finish
};

// Layer by layer, as the search itself runs: layer w holds the cells w walls away. Inside a
// layer only free steps are taken, which add no penalty, so each cell keeps the least penalty
// of the layer's seeds that reach it: the seeds are flooded from in order of their penalty, the
// first to reach a cell keeps it. Linear in the cells but for sorting each layer's seeds.
TCheapest Cheapest(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                   const std::function<bool(TCellPos)>& Penalised) {
    const TFlat Flat{N};
    std::vector<std::int32_t> From(Flat.Cells(), -1);
    std::vector<char> Reached(Flat.Cells(), 0);
    struct TSeed {
        std::int64_t Penalty;
        std::int32_t Order; // ties keep the order in which the seeds were found
        std::int32_t Cell;
        std::int32_t From;
        bool operator<(const TSeed& B) const {
            return Penalty != B.Penalty ? Penalty < B.Penalty : Order < B.Order;
        }
    };
    std::vector<TSeed> Seeds{{0, 0, Flat(Start), -1}};
    std::vector<std::int64_t> Penalty(Flat.Cells(), 0);
    std::vector<std::int32_t> Layer;
    TCheapest Result;
    for (std::int32_t Walls = 0; !Seeds.empty(); ++Walls) {
        std::sort(Seeds.begin(), Seeds.end());
        Layer.clear();
        for (const TSeed& Seed : Seeds) {
            if (Reached[At(Seed.Cell)] != 0) {
                continue;
            }
            Reached[At(Seed.Cell)] = 1;
            From[At(Seed.Cell)] = Seed.From;
            Penalty[At(Seed.Cell)] = Seed.Penalty;
            // The seed's flood: every free cell it reaches first.
            std::size_t Next = Layer.size();
            Layer.push_back(Seed.Cell);
            for (; Next < Layer.size(); ++Next) {
                const TCellPos P = Flat.Pos(Layer[Next]);
                for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
                    const TCellPos B = Step(P, D);
                    if (Flat.Inside(B) && CellAt(Map, B) == Free && Reached[At(Flat(B))] == 0) {
                        Reached[At(Flat(B))] = 1;
                        From[At(Flat(B))] = Layer[Next];
                        Penalty[At(Flat(B))] = Seed.Penalty;
                        Layer.push_back(Flat(B));
                    }
                }
            }
        }
        if (Reached[At(Flat(Finish))] != 0) {
            Result.Walls = Walls;
            break;
        }
        // The walls the layer touches seed the next one.
        Seeds.clear();
        for (const std::int32_t I : Layer) {
            const TCellPos P = Flat.Pos(I);
            for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
                const TCellPos B = Step(P, D);
                if (Flat.Inside(B) && CellAt(Map, B) != Free && Reached[At(Flat(B))] == 0) {
                    Seeds.push_back({Penalty[At(I)] + (Penalised(B) ? 1 : 0),
                                     static_cast<std::int32_t>(Seeds.size()), Flat(B), I});
                }
            }
        }
    }
    for (std::int32_t I = Flat(Finish); I >= 0; I = From[At(I)]) {
        Result.Way.push_back(Flat.Pos(I));
    }
    std::reverse(Result.Way.begin(), Result.Way.end());
    return Result;
}

// ---- Separating barriers ----------------------------------------------------------------------
// A height over the maze that changes by at most one level between neighbours makes each of its
// levels a barrier: a way climbs from the start's height to the finish's one level at a time, so
// it crosses every level between them. The height is a slope (down the rows, across the columns
// or along the diagonal) plus a smooth random bump field, so the barriers wind and differ from
// seed to seed instead of lying along whole rows.

// The slope's key of a point, and by how much it changes at most in one step to a side
// neighbour (Step4) or to any of the eight around (Step8).
struct TSlope {
    std::int32_t (*Key)(std::int32_t Row, std::int32_t Col, std::int32_t Side);
    std::int32_t Step4;
    std::int32_t Step8;
};

constexpr TSlope Slopes[] = {
    {[](std::int32_t R, std::int32_t, std::int32_t) { return R; }, 1, 1},
    {[](std::int32_t, std::int32_t C, std::int32_t) { return C; }, 1, 1},
    {[](std::int32_t R, std::int32_t C, std::int32_t) { return R + C; }, 1, 2},
    {[](std::int32_t R, std::int32_t C, std::int32_t Side) { return R + Side - 1 - C; }, 1, 2},
};

// The strongest bump field; weaker ones are tried when a target needs more levels than the
// bumps leave room for, down to none (the slope alone).
constexpr std::int32_t BumpLevels[] = {16, 8, 4, 0};
constexpr std::int32_t StrongestBump = 16;

// Per flat cell, the least and greatest height the cell touches. Random walls: a cell's own
// height, and level K is the cells of height K. Lattice mazes: heights of the lattice cells, a
// cell touching the lattice cells within one step of it (eight around), and level K is every
// cell that touches heights on both sides of K + 1/2: connectors and pillars only, so a lattice
// cell is never walled and the maze keeps its look. There Upper is 1, else 0.
struct THeights {
    std::int32_t Upper = 0;
    std::vector<std::int32_t> Lo;
    std::vector<std::int32_t> Hi;

    // Cell I lies below level K, on it, or above it.
    [[nodiscard]] bool Below(std::size_t I, std::int32_t K) const { return Hi[I] < K + Upper; }
    [[nodiscard]] bool Above(std::size_t I, std::int32_t K) const { return Lo[I] > K; }
};

// Rows x Cols heights: Slope's key times a weight, plus bilinear bumps between random knots of
// 0..Bump every Spacing points. The weight makes a step of the slope as large as one of the
// strongest bumps; the sum is divided by the largest step it can take, so neighbours (side
// ones, or all eight when Eight) differ by at most one. Whole numbers only, so every machine
// gives the same heights.
std::vector<std::int32_t> Heights(std::int32_t Rows, std::int32_t Cols, const TSlope& Slope,
                                  std::int32_t Bump, bool Eight, TSeededRandom& Random) {
    const std::int64_t Spacing = std::max(2, std::max(Rows, Cols) / 3);
    const std::int32_t Knots = (std::max(Rows, Cols) - 1) / static_cast<std::int32_t>(Spacing) + 2;
    std::vector<std::int64_t> Knot(At(Knots) * At(Knots), 0);
    if (Bump > 0) {
        for (auto& K : Knot) {
            K = Random.Below(Bump + 1);
        }
    }
    const std::int64_t Reach = Eight ? 2 : 1;
    const std::int64_t KeyStep = Eight ? Slope.Step8 : Slope.Step4;
    // A step changes the bumps' sum (Spacing^2 times their height) by at most Bump * Spacing
    // along each axis.
    const std::int64_t Weight = std::max<std::int64_t>(1, StrongestBump * Reach / KeyStep);
    const std::int64_t Divisor = Spacing * (Weight * KeyStep + Bump * Reach);
    std::vector<std::int32_t> Out(At(Rows) * At(Cols));
    for (std::int32_t R = 0; R < Rows; ++R) {
        for (std::int32_t C = 0; C < Cols; ++C) {
            const std::int64_t I = R / Spacing;
            const std::int64_t J = C / Spacing;
            const std::int64_t Fr = R % Spacing;
            const std::int64_t Fc = C % Spacing;
            auto K = [&](std::int64_t A, std::int64_t B) {
                return Knot[static_cast<std::size_t>(A * Knots + B)];
            };
            const std::int64_t Bumps =
                K(I, J) * (Spacing - Fr) * (Spacing - Fc) + K(I + 1, J) * Fr * (Spacing - Fc) +
                K(I, J + 1) * (Spacing - Fr) * Fc + K(I + 1, J + 1) * Fr * Fc;
            const std::int64_t Whole = Weight * Slope.Key(R, C, Cols) * Spacing + Bumps;
            Out[At(R) * At(Cols) + At(C)] = static_cast<std::int32_t>(Whole / Divisor);
        }
    }
    return Out;
}

// Lat: the lattice of a lattice kind, nothing for random walls.
THeights CellHeights(std::int32_t N, const TLattice* Lat, const TSlope& Slope, std::int32_t Bump,
                     TSeededRandom& Random) {
    const TFlat Flat{N};
    THeights H;
    if (Lat == nullptr) {
        H.Lo = Heights(N, N, Slope, Bump, false, Random);
        H.Hi = H.Lo;
        return H;
    }
    H.Lo.resize(Flat.Cells());
    H.Hi.resize(Flat.Cells());
    H.Upper = 1;
    const std::vector<std::int32_t> Coarse =
        Heights(Lat->CellsR, Lat->CellsC, Slope, Bump, true, Random);
    // The lattice places within one step of Along (a row or column, less the lattice's offset),
    // clipped to the lattice: [First, Last].
    const auto Near = [](std::int32_t Along, std::int32_t Cells) {
        const std::int32_t First = std::max(0, Along <= 0 ? 0 : Along / 2);
        const std::int32_t Last = std::min(Cells - 1, Along < 0 ? 0 : (Along + 1) / 2);
        return std::pair{First, Last};
    };
    for (std::int32_t R = 0; R < N; ++R) {
        const auto [Top, Bottom] = Near(R - Lat->OffR, Lat->CellsR);
        for (std::int32_t C = 0; C < N; ++C) {
            const auto [Left, Right] = Near(C - Lat->OffC, Lat->CellsC);
            std::int32_t Lo = std::numeric_limits<std::int32_t>::max();
            std::int32_t Hi = std::numeric_limits<std::int32_t>::min();
            for (std::int32_t I = Top; I <= Bottom; ++I) {
                for (std::int32_t J = Left; J <= Right; ++J) {
                    const std::int32_t V = Coarse[At(I) * At(Lat->CellsC) + At(J)];
                    Lo = std::min(Lo, V);
                    Hi = std::max(Hi, V);
                }
            }
            H.Lo[At(Flat({R, C}))] = Lo;
            H.Hi[At(Flat({R, C}))] = Hi;
        }
    }
    return H;
}

// The levels that lie between a cell below and a cell above: [First, Last], maybe empty.
struct TLevels {
    std::int32_t First = 0;
    std::int32_t Last = -1;
    [[nodiscard]] std::int32_t Count() const { return std::max(0, Last - First + 1); }
};

// The levels between two cells, whichever of them lies lower.
TLevels LevelsBetween(const THeights& H, std::size_t A, std::size_t B) {
    const TLevels Up{H.Hi[A] - H.Upper + 1, H.Lo[B] - 1};
    const TLevels Down{H.Hi[B] - H.Upper + 1, H.Lo[A] - 1};
    return Up.Count() >= Down.Count() ? Up : Down;
}

// Every level some cell is below and some other cell above.
TLevels LevelsAcross(const THeights& H) {
    return {*std::min_element(H.Hi.begin(), H.Hi.end()) - H.Upper + 1,
            *std::max_element(H.Lo.begin(), H.Lo.end()) - 1};
}

TGenFault NoRoom(std::int32_t Target, std::int32_t Most) {
    return {TGenFault::TKind::NoRoom, Target, Most};
}

// Heights with at least Target levels between the ends (Ends gives them for heights); the
// strongest bumps that leave room, the slope drawn at random. Nothing, with the most levels
// any try had, when none leaves room.
std::optional<std::pair<THeights, TLevels>>
HeightsFor(std::int32_t N, const TLattice* Lat, std::int32_t Target,
           const std::function<TLevels(const THeights&)>& Ends, TSeededRandom& Random,
           std::int32_t& Most) {
    std::int32_t Order[] = {0, 1, 2, 3};
    for (std::int32_t I = 3; I > 0; --I) {
        std::swap(Order[I], Order[Random.Below(I + 1)]);
    }
    Most = 0;
    for (const std::int32_t Bump : BumpLevels) {
        for (const std::int32_t S : Order) {
            THeights H = CellHeights(N, Lat, Slopes[S], Bump, Random);
            const TLevels Levels = Ends(H);
            Most = std::max(Most, Levels.Count());
            if (Levels.Count() >= Target) {
                return std::pair{std::move(H), Levels};
            }
        }
    }
    return std::nullopt;
}

// Count levels of Levels (at least Count of them) drawn at random, never two side by side
// when there is room for that; ascending.
std::vector<std::int32_t> PickLevels(const TLevels& Levels, std::int32_t Count,
                                     TSeededRandom& Random) {
    const bool Apart = Levels.Count() >= 2 * Count - 1;
    const std::int32_t Pool = Apart ? Levels.Count() - (Count - 1) : Levels.Count();
    std::vector<std::int32_t> Index(At(Pool));
    for (std::int32_t I = 0; I < Pool; ++I) {
        Index[At(I)] = I;
    }
    for (std::int32_t I = 0; I < Count; ++I) {
        std::swap(Index[At(I)], Index[At(I + Random.Below(Pool - I))]);
    }
    Index.resize(At(Count));
    std::sort(Index.begin(), Index.end());
    std::vector<std::int32_t> Picked;
    for (std::int32_t I = 0; I < Count; ++I) {
        Picked.push_back(Levels.First + Index[At(I)] + (Apart ? I : 0));
    }
    return Picked;
}

// Walls every cell on one of the levels Picked (ascending).
void WallLevels(TMatr& Map, std::int32_t N, const THeights& H,
                const std::vector<std::int32_t>& Picked) {
    const TFlat Flat{N};
    for (std::int32_t I = 0; I < N * N; ++I) {
        const auto F = At(I);
        // The cell is on the levels from its least height to its greatest, less Upper.
        const auto K = std::lower_bound(Picked.begin(), Picked.end(), H.Lo[F]);
        if (K != Picked.end() && *K <= H.Hi[F] - H.Upper) {
            CellAt(Map, Flat.Pos(I)) = Wall;
        }
    }
}

// Makes the fewest-grenade way blow exactly Target walls. Target barriers add at least one wall
// each to every way, so the cheapest needs at least Target; then freeing one wall of a cheapest
// way takes exactly one off, until Target is left. Lattice mazes free the cells between lattice
// cells first, so they keep their look.
TGenFault MeetGrenades(TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                       const TLattice* Lat, std::int32_t Target, TSeededRandom& Random) {
    const auto Pillar = [Lat](TCellPos P) { return Lat != nullptr && Lat->IsPillar(P); };
    TCheapest Way = Cheapest(Map, N, Start, Finish, Pillar);
    if (Way.Walls < Target) {
        const TFlat Flat{N};
        std::int32_t Most = 0;
        const auto Found = HeightsFor(
            N, Lat, Target,
            [&](const THeights& H) { return LevelsBetween(H, At(Flat(Start)), At(Flat(Finish))); },
            Random, Most);
        if (!Found) {
            return NoRoom(Target, Most);
        }
        WallLevels(Map, N, Found->first, PickLevels(Found->second, Target, Random));
        Way = Cheapest(Map, N, Start, Finish, Pillar);
    }
    while (Way.Walls > Target) {
        std::vector<TCellPos> Plain;
        std::vector<TCellPos> Pillars;
        for (const TCellPos P : Way.Way) {
            if (CellAt(Map, P) != Free) {
                (Pillar(P) ? Pillars : Plain).push_back(P);
            }
        }
        const std::vector<TCellPos>& From = Plain.empty() ? Pillars : Plain;
        CellAt(Map, From[At(Random.Below(static_cast<std::int32_t>(From.size())))]) = Free;
        Way = Cheapest(Map, N, Start, Finish, Pillar);
    }
    return {};
}

// Far ends for a grenade target: Target barriers are laid first, then the start goes below
// them and the finish above, the two farthest apart by the wave (walls first, then steps), by
// two sweeps. Ends chosen before the barriers could lie side by side across them.
TGenFault FarEndsAcrossBarriers(TMatr& Map, std::int32_t N, const TLattice* Lat,
                                std::int32_t Target, TSeededRandom& Random, TCellPos& Start,
                                TCellPos& Finish) {
    std::int32_t Most = 0;
    const auto Found = HeightsFor(N, Lat, Target, LevelsAcross, Random, Most);
    if (!Found) {
        return NoRoom(Target, Most);
    }
    const THeights& H = Found->first;
    const std::vector<std::int32_t> Picked = PickLevels(Found->second, Target, Random);
    WallLevels(Map, N, H, Picked);
    const TFlat Flat{N};
    const auto Low = [&](std::int32_t I) { return H.Below(At(I), Picked.front()); };
    const auto High = [&](std::int32_t I) { return H.Above(At(I), Picked.back()); };
    const auto Steps = [](TCellPos) { return 1; };
    // The free cell of a side farthest from Source, the first in row order of ties; a small
    // side of dense random walls may have none, and then a wall of it is taken (and freed).
    auto FarthestIn = [&](const TCosts& From, const std::function<bool(std::int32_t)>& Side) {
        std::optional<TCellPos> Best;
        for (const bool AnyCell : {false, true}) {
            for (std::int32_t I = 0; I < N * N; ++I) {
                const TCellPos P = Flat.Pos(I);
                if (Side(I) && (AnyCell || CellAt(Map, P) == Free) &&
                    (!Best || From.Cost[At(I)] > From.Cost[At(Flat(*Best))])) {
                    Best = P;
                }
            }
            if (Best) {
                break;
            }
        }
        return Best;
    };
    std::optional<TCellPos> Seed;
    for (const bool AnyCell : {false, true}) {
        for (std::int32_t I = 0; I < N * N && !Seed; ++I) {
            if (Low(I) && (AnyCell || CellAt(Map, Flat.Pos(I)) == Free)) {
                Seed = Flat.Pos(I);
            }
        }
    }
    const std::optional<TCellPos> Far =
        Seed ? FarthestIn(Costs(Map, N, *Seed, Steps), High) : std::nullopt;
    if (!Far) {
        return {TGenFault::TKind::NoEndsAcross};
    }
    Finish = *Far;
    Start = *FarthestIn(Costs(Map, N, Finish, Steps), Low);
    return {};
}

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

// ---- The check by the search ----------------------------------------------------------------

// FindExit on a surface that only listens: its observer hears the grenades, the cells it paints
// are the way.
class TListener final : public TPaintGrid,
                        public TPaintCanvas,
                        public TMessageOut,
                        public TSearchObserver {
public:
    TRect CellRect(std::int32_t ACol, std::int32_t ARow) const override {
        return {ACol, ARow, ACol + 1, ARow + 1};
    }
    std::string CellText(std::int32_t, std::int32_t) const override { return {}; }
    TPaintCanvas& Canvas() override { return *this; }
    void SetBrushColor(TColor) override {}
    void FillRect(const TRect&) override { ++Painted; }
    void TextOut(std::int32_t, std::int32_t, const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    void FinishReached(std::int32_t Grenades) override { Spent = Grenades; }

    std::int32_t Painted = 0;
    std::optional<std::int32_t> Spent;
};

TGenFault Ask(TGenerated& Maze, std::int32_t N, std::int32_t Limit) {
    TListener Listener;
    FindExit(Listener, Maze.Map, Limit, N, Maze.Start, Maze.Finish, Listener, &Listener);
    if (!Listener.Spent) {
        return {TGenFault::TKind::NoExit};
    }
    Maze.Grenades = *Listener.Spent;
    Maze.Length = Listener.Painted;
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
    if (Options.FarthestEnds && Options.GrenadesNeeded.value_or(0) > 0) {
        if (const TGenFault Fault = FarEndsAcrossBarriers(
                Maze.Map, N, Laid, *Options.GrenadesNeeded, Random, Maze.Start, Maze.Finish);
            Fault.Kind != TGenFault::TKind::None) {
            Fail(Maze, Fault);
            return Maze;
        }
    } else if (Options.FarthestEnds) {
        const auto Ends = FarthestPair(Maze.Map, N, Lattice);
        if (!Ends) {
            Fail(Maze, {TGenFault::TKind::NoEnds});
            return Maze;
        }
        std::tie(Maze.Start, Maze.Finish) = *Ends;
    } else {
        Maze.Start = Mirror({0, 0});
        Maze.Finish = Mirror({N - 1, N - 1});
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

std::optional<TGenKind> GenKindFromName(std::string_view Name) {
    for (const TGenKind Kind :
         {TGenKind::RandomWalls, TGenKind::Perfect, TGenKind::Prim, TGenKind::Division}) {
        if (GenKindName(Kind) == Name) {
            return Kind;
        }
    }
    return std::nullopt;
}

std::string_view GenKindName(TGenKind Kind) {
    switch (Kind) {
    case TGenKind::RandomWalls:
        return "random";
    case TGenKind::Perfect:
        return "perfect";
    case TGenKind::Prim:
        return "prim";
    case TGenKind::Division:
        return "division";
    }
    return {};
}

std::string_view GenKindTitle(TGenKind Kind, TLanguage Language) {
    const auto In = [Language](const TWords& Words) {
        return Language == TLanguage::Russian ? Words.Russian : Words.English;
    };
    switch (Kind) {
    case TGenKind::RandomWalls:
        return In({"Случайные стены", "Random walls"});
    case TGenKind::Perfect:
        return In({"Идеальный лабиринт", "Perfect maze"});
    case TGenKind::Prim:
        return In({"Алгоритм Прима", "Prim's algorithm"});
    case TGenKind::Division:
        return In({"Рекурсивное деление", "Recursive division"});
    }
    return {};
}

std::string GenFaultText(const TGenFault& Fault, TLanguage L) {
    using TKind = TGenFault::TKind;
    constexpr TCountWords CellsCount{"{n} клетка", "{n} клетки", "{n} клеток", "{n} cell",
                                     "{n} cells"};
    // "не короче 21 клетки", "не длиннее 5 клеток": the genitive has two forms.
    constexpr TCountWords CellsOf{"{n} клетки", "{n} клеток", "{n} клеток", "{n} cell",
                                  "{n} cells"};
    switch (Fault.Kind) {
    case TKind::None:
        return {};
    case TKind::Size:
        return Say(
            L,
            {"Размер лабиринта — от {1} до {2} клеток в стороне, а не {3}.",
             "A maze is {1} to {2} cells a side, not {3}."},
            {std::to_string(MinGenSide), std::to_string(MaxGenSide), std::to_string(Fault.Asked)});
    case TKind::WallShare:
        return Say(L,
                   {"Доля стен — число от 0 до 1.", "The share of walls is a number from 0 to 1."});
    case TKind::NegativeGrenades:
        return Say(L, {"Число гранат не может быть отрицательным.",
                       "The number of grenades cannot be negative."});
    case TKind::NegativeLength:
        return Say(L, {"Длина пути не может быть отрицательной.",
                       "The length of the way cannot be negative."});
    case TKind::LengthPastArea:
        return Say(L,
                   {"Путь в лабиринте со стороной {1} не бывает длиннее {2}.",
                    "A way in a maze {1} cells a side is never longer than {2}."},
                   {std::to_string(Fault.Most), Count(L, Fault.Most * Fault.Most, CellsOf)});
    case TKind::NoRoom:
        // The Russian names the bare number asked for, the English the grenades counted.
        return Say(
            L,
            {"Столько гранат не получится: просили {1}, а между стартом и финишем в этом "
             "лабиринте помещается не больше {2}.",
             "So many grenades cannot be had: {3} asked for, and at most {2} between the "
             "start and the finish of this maze."},
            {std::to_string(Fault.Asked),
             Count(L, Fault.Most,
                   {"{n} разделительной стены", "{n} разделительных стен",
                    "{n} разделительных стен", "{n} dividing wall fits", "{n} dividing walls fit"}),
             Count(L, Fault.Asked,
                   {"{n} граната", "{n} гранаты", "{n} гранат", "{n} grenade", "{n} grenades"})});
    case TKind::NoEndsAcross:
        return Say(L, {"Нет клеток по обе стороны разделительных стен, чтобы поставить старт и "
                       "финиш.",
                       "There are no cells on both sides of the dividing walls to put the start "
                       "and the finish on."});
    case TKind::NoEnds:
        return Say(L, {"Нет двух соседних свободных клеток, чтобы поставить старт и финиш.",
                       "There are no two neighbouring free cells to put the start and the finish "
                       "on."});
    case TKind::NoExit:
        return Say(L, {"Генератор ошибся: поиск не нашёл выхода из лабиринта, который должен "
                       "решаться.",
                       "The generator went wrong: the search found no way through a maze that "
                       "must have one."});
    case TKind::Miscounted:
        return Say(L, {"Генератор ошибся: поиск насчитал другое число гранат.",
                       "The generator went wrong: the search counted another number of "
                       "grenades."});
    case TKind::TooShort:
        return Say(L,
                   {"Путь не короче {1} не получился: самый длинный за {2} — {3}.",
                    "No way of at least {1} came out: the longest in {2} is {3}."},
                   {Count(L, Fault.Asked, CellsOf),
                    Count(L, Attempts,
                          {"{n} попытку", "{n} попытки", "{n} попыток", "{n} try", "{n} tries"}),
                    Count(L, Fault.Most, CellsCount)});
    }
    return {};
}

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

std::uint64_t VariantSeed(std::uint64_t Base, std::int32_t I) {
    return Base + static_cast<std::uint64_t>(I);
}

namespace {

// A share of the cells that differ; the mazes are of one size.
double ShareDiffering(const TMatr& A, const TMatr& B) {
    std::size_t Differ = 0;
    for (std::size_t R = 0; R < A.size(); ++R) {
        for (std::size_t C = 0; C < A.size(); ++C) {
            Differ += A[R][C] != B[R][C] ? 1U : 0U;
        }
    }
    return static_cast<double>(Differ) / static_cast<double>(A.size() * A.size());
}

// Seeds tried for one variant before the one that differs most is kept.
constexpr std::int32_t VariantTries = 16;

} // namespace

std::vector<TVariantMaze> GenerateVariants(const TGenerateOptions& Options, std::int32_t Count) {
    std::vector<TVariantMaze> Made;
    for (std::int32_t I = 0; I < Count; ++I) {
        std::optional<TVariantMaze> Best;
        double BestShare = -1;
        for (std::int32_t Try = 0; Try < VariantTries; ++Try) {
            TGenerateOptions One = Options;
            One.Seed = Try == 0 ? VariantSeed(Options.Seed, I)
                                : MixSeed(VariantSeed(Options.Seed, I), At(Try));
            TVariantMaze Variant{One.Seed, GenerateMaze(One)};
            if (!Variant.Maze.Error.empty()) {
                Made.push_back(std::move(Variant));
                return Made;
            }
            double Least = 1;
            for (const TVariantMaze& Earlier : Made) {
                Least = std::min(Least, ShareDiffering(Earlier.Maze.Map, Variant.Maze.Map));
            }
            if (Least > BestShare) {
                BestShare = Least;
                Best = std::move(Variant);
            }
            // Without a target the set stays as its seeds in a row have always made it.
            if (BestShare >= VariantsDiffer || !Options.GrenadesNeeded) {
                break;
            }
        }
        Made.push_back(std::move(*Best));
    }
    return Made;
}
