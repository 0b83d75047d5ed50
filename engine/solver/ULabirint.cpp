// The layered wave (Lee) search with grenades, and the painting of the way it finds.
#include "ULabirint.h"

#include <cstddef>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <utility>

namespace {

constexpr std::int32_t Free = 0;
constexpr std::int32_t Wall = 1;
constexpr std::int32_t Border = -1;

// Cell P of a block of rows Cols wide; a neighbour lies a fixed step from it.
std::size_t IndexOf(TCellPos P, std::size_t Cols) {
    return At(P.Row) * Cols + At(P.Col);
}
std::ptrdiff_t StepOf(const TOffset& D, std::size_t Cols) {
    return static_cast<std::ptrdiff_t>(D.Row) * static_cast<std::ptrdiff_t>(Cols) + D.Col;
}

TWaveCell& MarkAt(TMatrMap& Marks, TCellPos P) {
    return Marks.data()[IndexOf(P, Marks.Cols())];
}
std::int32_t LabAt(const TBlockMatr& Lab, TCellPos P) {
    return Lab.data()[IndexOf(P, Lab.Cols())];
}

// Row by row, each cell written once: a border row, then each maze row framed by -1, which puts
// maze cell (r, c) at ToBordered({r, c}).
void BuildLab(const TMatr& Map, std::int32_t N, TBlockMatr& Lab) {
    const std::size_t Side = At(N + 2);
    Lab.Restart(Side, Side);
    const auto BorderRow = [&] {
        for (std::size_t I = 0; I < Side; ++I) {
            Lab.Append(Border);
        }
    };
    BorderRow();
    for (std::int32_t Row = 0; Row < N; ++Row) {
        const auto First = Map[At(Row)].begin();
        Lab.Append(Border);
        Lab.Append(First, First + N);
        Lab.Append(Border);
    }
    BorderRow();
}

void BuildMarks(std::int32_t N, TMatrMap& Marks) {
    const std::size_t Side = At(N + 2);
    // A mark starts as Wave 0 / Spent -1, the interior's: only the frame is written again.
    Marks = TMatrMap(Side, Side);
    for (std::size_t I = 0; I < Side; ++I) {
        Marks[0][I] = Marks[Side - 1][I] = Marks[I][0] = Marks[I][Side - 1] = TWaveCell{-1, -1};
    }
}

} // namespace

void MakeMatrices(const TMatr& Map, std::int32_t N, TBlockMatr& Lab, TMatrMap& Marks) {
    BuildLab(Map, N, Lab);
    BuildMarks(N, Marks);
}

void MakeMatrices(TMatr&& Map, std::int32_t N, TBlockMatr& Lab, TMatrMap& Marks) {
    BuildLab(Map, N, Lab);
    // Released before the marks take their memory, so the maze and both matrices are never all
    // held at once.
    TMatr().swap(Map);
#if defined(__GLIBC__)
    // glibc keeps freed rows for reuse unless asked to hand them back.
    malloc_trim(0);
#endif
    BuildMarks(N, Marks);
}

void MakeMatrices(const TMatr& Map, std::int32_t N, TMatr& Lab, TMatrMap& Marks) {
    TBlockMatr Block;
    MakeMatrices(Map, N, Block, Marks);
    Lab.assign(Block.size(), {});
    for (std::size_t Row = 0; Row < Block.size(); ++Row) {
        Lab[Row].assign(Block[Row].begin(), Block[Row].end());
    }
}

TCellPos NextCell(TCellPos Pos, std::int32_t Direction) {
    const TOffset& D = Directions[At(Direction - 1)];
    return {Pos.Row + D.Row, Pos.Col + D.Col};
}

namespace {

// Watched is known when compiled, so the search nobody watches tests for no observer at all.
template <bool Watched>
[[gnu::always_inline]] inline void Step(TMatrMap& Marks, Tqueue& Wave, Tqueue& Walls,
                                        const TBlockMatr& Lab, std::int32_t Grenades,
                                        TSearchObserver* Observer) {
    TCellPos C;
    Wave.Pop(C);
    if constexpr (Watched) {
        Observer->CellTaken(ToMaze(C));
    }
    // Both blocks are as wide as each other: one index names C in both, a fixed step each
    // neighbour.
    const std::size_t Cols = Marks.Cols();
    const std::size_t Here = IndexOf(C, Cols);
    TWaveCell* const Marks0 = Marks.data() + Here;
    const std::int32_t* const Lab0 = Lab.data() + Here;
    const std::int32_t Next = Marks0->Wave + 1;
    // All four neighbours are read before any is marked (marking one changes no other), so the
    // eight loads wait on memory together. Unrolled, each step is a constant times Cols.
    std::array<std::ptrdiff_t, 4> Offsets{};
    std::array<std::int32_t, 4> Waves{};
    std::array<std::int32_t, 4> Kinds{};
#pragma GCC unroll 4
    for (std::size_t I = 0; I < Directions.size(); ++I) {
        Offsets[I] = StepOf(Directions[I], Cols);
        Waves[I] = Marks0[Offsets[I]].Wave;
        Kinds[I] = Lab0[Offsets[I]];
    }
#pragma GCC unroll 4
    for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
        const std::size_t I = At(D - 1);
        const std::int32_t Kind = Kinds[I];
        if (Waves[I] != 0) {
            if constexpr (Watched) {
                Observer->NeighbourLooked(ToMaze(NextCell(C, D)), D,
                                          Kind == Border ? TLook::Outside : TLook::Marked);
            }
            continue;
        }
        TWaveCell& Mark = Marks0[Offsets[I]];
        const TCellPos B = NextCell(C, D);
        if (Kind == Free) {
            Mark = {Next, Grenades};
            Wave.Push(B);
        } else if (Kind == Wall) {
            Mark = {-Next, Grenades + 1};
            Walls.Push(B);
        } else {
            if constexpr (Watched) {
                Observer->NeighbourLooked(ToMaze(B), D, TLook::Outside);
            }
            continue;
        }
        if constexpr (Watched) {
            Observer->NeighbourLooked(ToMaze(B), D, Kind == Wall ? TLook::Wall : TLook::Wave);
            Observer->CellMarked(ToMaze(B), Kind == Wall, Mark.Wave, Mark.Spent);
        }
    }
}

// Out of line: the watcher's calls then take nothing from the code and registers of the search
// nobody watches.
[[gnu::noinline]] void WatchedStep(TMatrMap& Marks, Tqueue& Wave, Tqueue& Walls,
                                   const TBlockMatr& Lab, std::int32_t Grenades,
                                   TSearchObserver* Observer) {
    Step<true>(Marks, Wave, Walls, Lab, Grenades, Observer);
}

// One step on a wave queue that holds a cell. Inlined, the unwatched step lets the search's loop
// keep the blocks and the queues' ends in registers.
[[gnu::always_inline]] inline void StepOnce(TMatrMap& Marks, Tqueue& Wave, Tqueue& Walls,
                                            const TBlockMatr& Lab, std::int32_t Grenades,
                                            TSearchObserver* Observer) {
    if (Observer != nullptr) {
        WatchedStep(Marks, Wave, Walls, Lab, Grenades, Observer);
    } else {
        Step<false>(Marks, Wave, Walls, Lab, Grenades, nullptr);
    }
}

} // namespace

void WaveStep(TMatrMap& Marks, Tqueue& Wave, Tqueue& Walls, const TBlockMatr& Lab,
              std::int32_t Grenades, TSearchObserver* Observer) {
    if (!Wave.IsEmpty()) {
        StepOnce(Marks, Wave, Walls, Lab, Grenades, Observer);
    }
}

void BlowWalls(Tqueue& Wave, Tqueue& Walls, TMatrMap& Marks, std::int32_t& Grenades,
               TSearchObserver* Observer) {
    ++Grenades;
    Wave.Clear();
    std::vector<TCellPos> Seeds;
    while (!Walls.IsEmpty()) {
        TCellPos P;
        Walls.Pop(P);
        TWaveCell& Mark = MarkAt(Marks, P);
        Mark.Wave = -Mark.Wave;
        Wave.Push(P);
        if (Observer != nullptr) {
            Seeds.push_back(ToMaze(P));
        }
    }
    if (Observer != nullptr) {
        Observer->LayerStarted(Grenades, Seeds);
    }
}

namespace {

// The direction (1 to 4) from the cell Here back along the way, or 0 when no neighbour fits.
// Here points into a block of marks Cols wide; Blown tells the maze copy holds a wall there.
[[gnu::always_inline]] inline std::int32_t BackDirection(const TWaveCell* Here, bool Blown,
                                                         std::size_t Cols) {
#pragma GCC unroll 4
    for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
        const TWaveCell& There = Here[StepOf(Directions[At(D - 1)], Cols)];
        const bool Fits = Blown ? There.Spent == Here->Spent - 1
                                : There.Wave == Here->Wave - 1 && There.Spent == Here->Spent;
        if (Fits) {
            return D;
        }
    }
    return 0;
}

} // namespace

bool StepBack(std::int32_t& Row, std::int32_t& Col, const TMatrMap& Marks, const TBlockMatr& Lab) {
    const TCellPos P{Row, Col};
    const std::int32_t D =
        BackDirection(Marks.data() + IndexOf(P, Marks.Cols()), LabAt(Lab, P) == Wall, Marks.Cols());
    if (D == 0) {
        return false;
    }
    const TCellPos B = NextCell(P, D);
    Row = B.Row;
    Col = B.Col;
    return true;
}

namespace {

// Visit(P, Blown) for each cell of the way, bordered, from the finish back to the start (the
// start, always free, last). The walk keeps the cell's index beside its position: the next index
// is one add away, so the loads of a step wait on no multiply.
template <class TVisit>
[[gnu::always_inline]] inline void WalkBack(const TMatrMap& Marks, const TBlockMatr& Lab,
                                            TCellPos Start, TCellPos Finish, TVisit&& Visit) {
    const std::size_t Cols = Marks.Cols();
    const TWaveCell* const Mark0 = Marks.data();
    const std::int32_t* const Lab0 = Lab.data();
    TCellPos P = Finish;
    std::size_t Here = IndexOf(P, Cols);
    // Checked before each step, so a finish on the start (or a broken trail) cannot loop.
    while (!(P == Start)) {
        const std::int32_t Kind = Lab0[Here];
        Visit(P, Kind != Free);
        const std::int32_t D = BackDirection(Mark0 + Here, Kind == Wall, Cols);
        if (D == 0) {
            break;
        }
        const TOffset& Step = Directions[At(D - 1)];
        P = {P.Row + Step.Row, P.Col + Step.Col};
        Here = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(Here) + StepOf(Step, Cols));
    }
    Visit(Start, false);
}

[[gnu::always_inline]] inline void SetPaint(TCellPaint& Out, TCellPos Bordered, bool Blown) {
    const TCellPos Cell = ToMaze(Bordered);
    // Field by field: built whole, the three bytes of colour were stored and read back.
    Out.Col = Cell.Col;
    Out.Row = Cell.Row;
    Out.Color = Blown ? clPathWall : clPathFree;
}

} // namespace

void ShowPath(const TMatrMap& Marks, const TBlockMatr& Lab, TCellPos Start, TCellPos Finish,
              TPaintGrid& Grid, TSearchObserver* Observer) {
    if (Observer != nullptr) {
        // A watcher hears of each cell right after that cell alone is painted.
        WalkBack(Marks, Lab, Start, Finish, [&](TCellPos P, bool Blown) {
            TCellPaint Cell;
            SetPaint(Cell, P, Blown);
            Grid.PaintCells({&Cell, 1});
            Observer->WayPainted(ToMaze(P), Blown);
        });
        return;
    }
    // Else the way goes to the surface a batch a call, so the walk is not held up by a round of
    // calls for every cell.
    std::array<TCellPaint, 256> Cells;
    std::size_t Count = 0;
    WalkBack(Marks, Lab, Start, Finish, [&](TCellPos P, bool Blown) {
        SetPaint(Cells[Count++], P, Blown);
        if (Count == Cells.size()) {
            Grid.PaintCells(Cells);
            Count = 0;
        }
    });
    if (Count > 0) {
        Grid.PaintCells({Cells.data(), Count});
    }
}

namespace {

// FindExit on matrices already built from a valid input.
void Run(TPaintGrid& Grid, TBlockMatr& Lab, TMatrMap& Marks, std::int32_t GrenadeLimit,
         TCellPos Start, TCellPos Finish, TMessageOut& Messages, TSearchObserver* Observer) {
    Tqueue Wave;
    Tqueue Walls;
    TSearchObserver* const Steps =
        Observer != nullptr && Observer->WatchesSteps() ? Observer : nullptr;
    const TCellPos From = ToBordered(Start);
    const TCellPos To = ToBordered(Finish);

    MarkAt(Marks, From) = {1, 0};
    Wave.Push(From);
    std::int32_t Grenades = 0;
    if (Observer != nullptr) {
        Observer->SearchStarted(Start, Finish, GrenadeLimit);
    }
    if (Steps != nullptr) {
        Steps->CellMarked(Start, false, 1, 0);
        Steps->LayerStarted(0, {Start});
    }

    // The finish is tested after every single step, so the search stops mid-layer. The
    // matrices keep their rows in place for the whole run.
    const TWaveCell& FinishMark = MarkAt(Marks, To);
    while (FinishMark.Wave <= 0) {
        // The wave queue holds a cell here (the start, or the walls just blown).
        StepOnce(Marks, Wave, Walls, Lab, Grenades, Steps);
        if (!Wave.IsEmpty() || FinishMark.Wave > 0) {
            continue;
        }
        // Layer used up. An empty wall queue means nothing more can be reached.
        if (Grenades >= GrenadeLimit || Walls.IsEmpty()) {
            if (Observer != nullptr) {
                Observer->LimitRunOut(Grenades);
                Observer->SearchEnded(Marks);
            }
            Messages.ShowMessage(MsgHopeless);
            return;
        }
        BlowWalls(Wave, Walls, Marks, Grenades, Steps);
    }

    if (Observer != nullptr) {
        Observer->FinishReached(Grenades);
    }
    ShowPath(Marks, Lab, From, To, Grid, Observer);
    if (Observer != nullptr) {
        Observer->SearchEnded(Marks);
    }
    Messages.ShowMessage(MsgGrenadesSpent + std::to_string(Grenades));
}

} // namespace

void FindExit(TPaintGrid& Grid, const TMatr& Map, std::int32_t GrenadeLimit, std::int32_t N,
              TCellPos Start, TCellPos Finish, TMessageOut& Messages, TSearchObserver* Observer) {
    if (!ValidSearchInput(Map, N, Start, Finish)) {
        return;
    }
    TBlockMatr Lab;
    TMatrMap Marks;
    MakeMatrices(Map, N, Lab, Marks);
    Run(Grid, Lab, Marks, GrenadeLimit, Start, Finish, Messages, Observer);
}

void FindExit(TPaintGrid& Grid, TMatr&& Map, std::int32_t GrenadeLimit, std::int32_t N,
              TCellPos Start, TCellPos Finish, TMessageOut& Messages, TSearchObserver* Observer) {
    if (!ValidSearchInput(Map, N, Start, Finish)) {
        return;
    }
    TBlockMatr Lab;
    TMatrMap Marks;
    MakeMatrices(std::move(Map), N, Lab, Marks);
    Run(Grid, Lab, Marks, GrenadeLimit, Start, Finish, Messages, Observer);
}
