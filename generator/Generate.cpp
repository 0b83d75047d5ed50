// The generators, the choice of start and finish, the grenade target and the final check by the
// search itself.
#include "Generate.h"

#include "Paint.h"
#include "RussianCount.h"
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
// A maze that misses the least way length is made again from another seed, this many times.
constexpr std::int32_t LengthAttempts = 32;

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
// Perfect, Prim and division carve a spanning tree of the cells at even row and column (the
// lattice) below Side, Side odd; the cell between two joined lattice cells is freed too. Every
// cell with both coordinates odd stays a wall, so the free cells form a tree.

struct TLattice {
    std::int32_t Side;  // odd, <= N: the lattice spans [0, Side) x [0, Side)
    std::int32_t Cells; // lattice cells a side, (Side + 1) / 2
    [[nodiscard]] TCellPos Grid(std::int32_t I, std::int32_t J) const { return {2 * I, 2 * J}; }
    [[nodiscard]] bool Has(TCellPos L) const {
        return L.Row >= 0 && L.Row < Cells && L.Col >= 0 && L.Col < Cells;
    }
    [[nodiscard]] std::size_t Index(TCellPos L) const { return At(L.Row) * At(Cells) + At(L.Col); }
};

// Frees lattice cell L and the cell between it and its lattice neighbour in Direction.
void Join(TMatr& Map, const TLattice& Lat, TCellPos From, std::int32_t Direction) {
    const TCellPos G = Lat.Grid(From.Row, From.Col);
    CellAt(Map, Step(G, Direction)) = Free;
    CellAt(Map, Step(G, Direction, 2)) = Free;
}

// Depth-first with backtracking, on an explicit stack so a 2000-cell side needs no deep calls.
void CarvePerfect(TMatr& Map, const TLattice& Lat, TSeededRandom& Random) {
    std::vector<char> Seen(At(Lat.Cells) * At(Lat.Cells), 0);
    TCellPos First{Random.Below(Lat.Cells), Random.Below(Lat.Cells)};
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
    std::vector<char> State(At(Lat.Cells) * At(Lat.Cells), Out);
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
    Take({Random.Below(Lat.Cells), Random.Below(Lat.Cells)});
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
    for (std::int32_t R = 0; R < Lat.Side; ++R) {
        for (std::int32_t C = 0; C < Lat.Side; ++C) {
            Map[At(R)][At(C)] = Free;
        }
    }
    struct TRoom {
        std::int32_t Top, Bottom, Left, Right; // lattice cells, inclusive
    };
    std::vector<TRoom> Rooms{{0, Lat.Cells - 1, 0, Lat.Cells - 1}};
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
                Map[At(2 * Cut + 1)][At(C)] = C == 2 * Door ? Free : Wall;
            }
            Rooms.push_back({Room.Top, Cut, Room.Left, Room.Right});
            Rooms.push_back({Cut + 1, Room.Bottom, Room.Left, Room.Right});
        } else {
            const std::int32_t Cut = Room.Left + Random.Below(Wide - 1);
            const std::int32_t Door = Room.Top + Random.Below(High);
            for (std::int32_t R = 2 * Room.Top; R <= 2 * Room.Bottom; ++R) {
                Map[At(R)][At(2 * Cut + 1)] = R == 2 * Door ? Free : Wall;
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

bool IsLattice(TGenKind Kind) {
    return Kind != TGenKind::RandomWalls;
}

TMatr MakeKind(const TGenerateOptions& Options, TSeededRandom& Random) {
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
    const std::int32_t Side = N % 2 == 1 ? N : N - 1;
    const TLattice Lat{Side, (Side + 1) / 2};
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
    if (Side < N) {
        FillEvenEdge(Map, N, Random);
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

// A family of parallel lines across the maze: rows, columns or either diagonal. A line whose
// key lies strictly between the start's and the finish's separates them: every way crosses it.
struct TLines {
    std::int32_t (*Key)(TCellPos);
    bool OddOnly;
};

std::int32_t RowKey(TCellPos P) {
    return P.Row;
}
std::int32_t ColKey(TCellPos P) {
    return P.Col;
}
std::int32_t SumKey(TCellPos P) {
    return P.Row + P.Col;
}
std::int32_t DiffKey(TCellPos P) {
    return P.Row - P.Col;
}

std::vector<std::int32_t> LinesBetween(const TLines& Lines, TCellPos Start, TCellPos Finish) {
    const std::int32_t A = std::min(Lines.Key(Start), Lines.Key(Finish));
    const std::int32_t B = std::max(Lines.Key(Start), Lines.Key(Finish));
    std::vector<std::int32_t> Keys;
    for (std::int32_t K = A + 1; K < B; ++K) {
        if (!Lines.OddOnly || K % 2 != 0) {
            Keys.push_back(K);
        }
    }
    return Keys;
}

std::string NoRoom(std::int32_t Target, std::size_t Most) {
    return "Столько гранат не получится: просили " + std::to_string(Target) +
           ", а между стартом и финишем в этом лабиринте помещается разделительных стен не "
           "больше " +
           std::to_string(Most) + ".";
}

// Walls Count of the lines Keys (ascending, at least Count of them) whole, spread evenly over
// them; gives the keys walled.
std::vector<std::int32_t> WallLines(TMatr& Map, std::int32_t N, const TLines& Lines,
                                    const std::vector<std::int32_t>& Keys, std::int32_t Count) {
    std::vector<std::int32_t> Walled;
    for (std::int32_t I = 0; I < Count; ++I) {
        Walled.push_back(Keys[At(2 * I + 1) * Keys.size() / (2 * At(Count))]);
    }
    for (std::int32_t R = 0; R < N; ++R) {
        for (std::int32_t C = 0; C < N; ++C) {
            if (std::binary_search(Walled.begin(), Walled.end(), Lines.Key({R, C}))) {
                Map[At(R)][At(C)] = Wall;
            }
        }
    }
    return Walled;
}

// Makes the fewest-grenade way blow exactly Target walls. Walling a whole separating line adds at
// least one wall to every way, so Target lines give at least Target; then freeing one wall of a
// cheapest way takes exactly one off, until Target is left. Lattice mazes wall only odd lines and
// free the cells between lattice cells first, so they keep their look.
std::string MeetGrenades(TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish, bool Lattice,
                         std::int32_t Target, TSeededRandom& Random) {
    const auto Pillar = [Lattice](TCellPos P) {
        return Lattice && P.Row % 2 != 0 && P.Col % 2 != 0;
    };
    TCheapest Way = Cheapest(Map, N, Start, Finish, Pillar);
    if (Way.Walls < Target) {
        std::vector<TLines> Families{{RowKey, Lattice}, {ColKey, Lattice}};
        if (!Lattice) {
            Families.push_back({SumKey, false});
            Families.push_back({DiffKey, false});
        }
        std::size_t Most = 0;
        std::optional<TLines> Chosen;
        for (const TLines& Lines : Families) {
            const std::size_t Room = LinesBetween(Lines, Start, Finish).size();
            Most = std::max(Most, Room);
            if (!Chosen && Room >= At(Target)) {
                Chosen = Lines;
            }
        }
        if (!Chosen) {
            return NoRoom(Target, Most);
        }
        WallLines(Map, N, *Chosen, LinesBetween(*Chosen, Start, Finish), Target);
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

// Far ends for a grenade target: Target rows are walled across the whole maze first, then the
// start goes above them and the finish below, the two farthest apart by the wave (walls first,
// then steps), by two sweeps. Ends chosen before the rows could lie side by side across them.
std::optional<std::string> FarEndsAcrossRows(TMatr& Map, std::int32_t N, bool Lattice,
                                             std::int32_t Target, TCellPos& Start,
                                             TCellPos& Finish) {
    const TLines Rows{RowKey, Lattice};
    const std::vector<std::int32_t> Keys = LinesBetween(Rows, {0, 0}, {N - 1, N - 1});
    if (Keys.size() < At(Target)) {
        return NoRoom(Target, Keys.size());
    }
    const std::vector<std::int32_t> Walled = WallLines(Map, N, Rows, Keys, Target);
    const TFlat Flat{N};
    const auto Steps = [](TCellPos) { return 1; };
    // The free cell of rows [Top, Bottom) farthest from Source; the first in row order of ties.
    auto FarthestIn = [&](const TCosts& From, std::int32_t Top, std::int32_t Bottom) {
        std::optional<TCellPos> Best;
        for (std::int32_t I = Top * N; I < Bottom * N; ++I) {
            const TCellPos P = Flat.Pos(I);
            if (CellAt(Map, P) == Free &&
                (!Best || From.Cost[At(I)] > From.Cost[At(Flat(*Best))])) {
                Best = P;
            }
        }
        return Best;
    };
    const std::int32_t AboveEnd = Walled.front();
    const std::int32_t BelowBegin = Walled.back() + 1;
    std::optional<TCellPos> Seed;
    for (std::int32_t I = 0; I < AboveEnd * N && !Seed; ++I) {
        if (CellAt(Map, Flat.Pos(I)) == Free) {
            Seed = Flat.Pos(I);
        }
    }
    const std::optional<TCellPos> Low =
        Seed ? FarthestIn(Costs(Map, N, *Seed, Steps), BelowBegin, N) : std::nullopt;
    if (!Low) {
        return "Нет свободных клеток по обе стороны разделительных стен, чтобы поставить старт и "
               "финиш.";
    }
    Finish = *Low;
    Start = *FarthestIn(Costs(Map, N, Finish, Steps), 0, AboveEnd);
    return std::nullopt;
}

// ---- The check by the search ----------------------------------------------------------------

// FindExit on a surface that only listens: its message gives the grenades, the cells it paints
// the way.
class TListener final : public TPaintGrid, public TPaintCanvas, public TMessageOut {
public:
    TRect CellRect(std::int32_t ACol, std::int32_t ARow) const override {
        return {ACol, ARow, ACol + 1, ARow + 1};
    }
    std::string CellText(std::int32_t, std::int32_t) const override { return {}; }
    TPaintCanvas& Canvas() override { return *this; }
    void SetBrushColor(TColor) override {}
    void FillRect(const TRect&) override { ++Painted; }
    void TextOut(std::int32_t, std::int32_t, const std::string&) override {}
    void ShowMessage(const std::string& Text) override { Message = Text; }

    std::int32_t Painted = 0;
    std::string Message;
};

std::string Ask(TGenerated& Maze, std::int32_t N, std::int32_t Limit) {
    TListener Listener;
    FindExit(Listener, Maze.Map, Limit, N, Maze.Start, Maze.Finish, Listener);
    const std::string Spent = MsgGrenadesSpent;
    if (Listener.Message.rfind(Spent, 0) != 0) {
        return "Генератор ошибся: поиск не нашёл выхода из лабиринта, который должен решаться.";
    }
    Maze.Grenades = std::stoi(Listener.Message.substr(Spent.size()));
    Maze.Length = Listener.Painted;
    return {};
}

std::string CheckOptions(const TGenerateOptions& Options) {
    if (Options.Size < MinGenSide || Options.Size > MaxGenSide) {
        return "Размер лабиринта — от " + std::to_string(MinGenSide) + " до " +
               std::to_string(MaxGenSide) + " клеток в стороне, а не " +
               std::to_string(Options.Size) + ".";
    }
    if (!(Options.WallShare >= 0.0 && Options.WallShare <= 1.0)) {
        return "Доля стен — число от 0 до 1.";
    }
    if (Options.GrenadesNeeded && *Options.GrenadesNeeded < 0) {
        return "Число гранат не может быть отрицательным.";
    }
    if (Options.MinLength < 0) {
        return "Длина пути не может быть отрицательной.";
    }
    if (Options.MinLength > Options.Size * Options.Size) {
        return "Путь в лабиринте со стороной " + std::to_string(Options.Size) +
               " не бывает длиннее " +
               Counted(std::int64_t{Options.Size} * Options.Size, "клетки", "клеток", "клеток") +
               ".";
    }
    return {};
}

TGenerated Attempt(const TGenerateOptions& Options, std::uint64_t Seed) {
    const std::int32_t N = Options.Size;
    TSeededRandom Random(Seed);
    TGenerated Maze;
    Maze.Map = MakeKind(Options, Random);
    const bool Lattice = IsLattice(Options.Kind);
    if (Options.FarthestEnds && Options.GrenadesNeeded.value_or(0) > 0) {
        if (auto Fault = FarEndsAcrossRows(Maze.Map, N, Lattice, *Options.GrenadesNeeded,
                                           Maze.Start, Maze.Finish)) {
            Maze.Error = *Fault;
            return Maze;
        }
    } else if (Options.FarthestEnds) {
        const auto Ends = FarthestPair(Maze.Map, N, Lattice);
        if (!Ends) {
            Maze.Error = "Нет двух соседних свободных клеток, чтобы поставить старт и финиш.";
            return Maze;
        }
        std::tie(Maze.Start, Maze.Finish) = *Ends;
    } else {
        Maze.Start = {0, 0};
        Maze.Finish = {N - 1, N - 1};
    }
    CellAt(Maze.Map, Maze.Start) = Free;
    CellAt(Maze.Map, Maze.Finish) = Free;
    std::int32_t Limit = N * N;
    if (Options.GrenadesNeeded) {
        Limit = *Options.GrenadesNeeded;
        Maze.Error = MeetGrenades(Maze.Map, N, Maze.Start, Maze.Finish, Lattice, Limit, Random);
        if (!Maze.Error.empty()) {
            return Maze;
        }
    }
    Maze.Error = Ask(Maze, N, Limit);
    if (Maze.Error.empty() && Options.GrenadesNeeded && Maze.Grenades != Limit) {
        Maze.Error = "Генератор ошибся: поиск насчитал другое число гранат.";
    }
    return Maze;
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

std::string_view GenKindTitle(TGenKind Kind) {
    switch (Kind) {
    case TGenKind::RandomWalls:
        return "Случайные стены";
    case TGenKind::Perfect:
        return "Идеальный лабиринт";
    case TGenKind::Prim:
        return "Алгоритм Прима";
    case TGenKind::Division:
        return "Рекурсивное деление";
    }
    return {};
}

TGenerated GenerateMaze(const TGenerateOptions& Options) {
    TGenerated Maze;
    Maze.Error = CheckOptions(Options);
    if (!Maze.Error.empty()) {
        return Maze;
    }
    std::int32_t Longest = 0;
    for (std::int32_t I = 0; I < LengthAttempts; ++I) {
        Maze = Attempt(Options, I == 0 ? Options.Seed : MixSeed(Options.Seed, At(I)));
        if (!Maze.Error.empty() || Maze.Length >= Options.MinLength) {
            return Maze;
        }
        Longest = std::max(Longest, Maze.Length);
    }
    TGenerated Failed;
    Failed.Error = "Путь не короче " + Counted(Options.MinLength, "клетки", "клеток", "клеток") +
                   " не получился: самый длинный за " +
                   Counted(LengthAttempts, "попытку", "попытки", "попыток") + " — " +
                   Counted(Longest, "клетка", "клетки", "клеток") + ".";
    return Failed;
}

std::uint64_t VariantSeed(std::uint64_t Base, std::int32_t I) {
    return Base + static_cast<std::uint64_t>(I);
}
