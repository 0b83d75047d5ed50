// The layered wave (Lee) search with grenades, and the painting of the way it finds.
#include "ULabirint.h"

#include <cstddef>
#include <string>

namespace {

constexpr std::int32_t Free = 0;
constexpr std::int32_t Wall = 1;
constexpr std::int32_t Border = -1;

TWaveCell& MarkAt(TMatrMap& Marks, TCellPos P) {
    return Marks[At(P.Row)][At(P.Col)];
}
const TWaveCell& MarkAt(const TMatrMap& Marks, TCellPos P) {
    return Marks[At(P.Row)][At(P.Col)];
}
std::int32_t LabAt(const TMatr& Lab, TCellPos P) {
    return Lab[At(P.Row)][At(P.Col)];
}

void PaintCell(TPaintGrid& Grid, TCellPos Bordered, TColor Color) {
    const TCellPos Cell = ToMaze(Bordered);
    const TRect Rect = Grid.CellRect(Cell.Col, Cell.Row);
    TPaintCanvas& Canvas = Grid.Canvas();
    Canvas.SetBrushColor(Color);
    Canvas.FillRect(Rect);
    // Puts the "s" and "f" letters back; the other cells have no text.
    Canvas.TextOut(Rect.Left + 2, Rect.Top + 2, Grid.CellText(Cell.Col, Cell.Row));
}

bool InMaze(TCellPos P, std::int32_t N) {
    return P.Row >= 0 && P.Row < N && P.Col >= 0 && P.Col < N;
}

bool ValidInput(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish) {
    if (N < 1 || Map.size() < At(N)) {
        return false;
    }
    for (std::int32_t I = 0; I < N; ++I) {
        if (Map[At(I)].size() < At(N)) {
            return false;
        }
    }
    return InMaze(Start, N) && InMaze(Finish, N) && !(Start == Finish);
}

} // namespace

void MakeMatrices(const TMatr& Map, std::int32_t N, TMatr& Lab, TMatrMap& Marks) {
    const std::size_t Side = At(N + 2);
    Lab.assign(Side, std::vector<std::int32_t>(Side, Border));
    Marks.assign(Side, std::vector<TWaveCell>(Side, TWaveCell{-1, -1}));
    for (std::int32_t Row = 0; Row < N; ++Row) {
        for (std::int32_t Col = 0; Col < N; ++Col) {
            const TCellPos B = ToBordered({Row, Col});
            MarkAt(Marks, B) = TWaveCell{0, -1};
            Lab[At(B.Row)][At(B.Col)] = Map[At(Row)][At(Col)];
        }
    }
}

TCellPos NextCell(TCellPos Pos, std::int32_t Direction) {
    const TOffset& D = Directions[At(Direction - 1)];
    return {Pos.Row + D.Row, Pos.Col + D.Col};
}

namespace {

// Watched is known when compiled, so the search nobody watches tests for no observer at all.
template <bool Watched>
void Step(TMatrMap& Marks, Tqueue& Wave, Tqueue& Walls, const TMatr& Lab, std::int32_t Grenades,
          TSearchObserver* Observer) {
    TCellPos C;
    Wave.Pop(C);
    if constexpr (Watched) {
        Observer->CellTaken(ToMaze(C));
    }
    // The three rows around C, looked up once: the pushes between the looks could otherwise
    // make the compiler fetch each row again through its vector.
    const std::size_t Row = At(C.Row);
    TWaveCell* const MarkRows[3] = {Marks[Row - 1].data(), Marks[Row].data(),
                                    Marks[Row + 1].data()};
    const std::int32_t* const LabRows[3] = {Lab[Row - 1].data(), Lab[Row].data(),
                                            Lab[Row + 1].data()};
    const std::int32_t Next = MarkRows[1][At(C.Col)].Wave + 1;
    for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
        const TCellPos B = NextCell(C, D);
        const std::size_t Line = At(Directions[At(D - 1)].Row + 1);
        TWaveCell& Mark = MarkRows[Line][At(B.Col)];
        const std::int32_t Kind = LabRows[Line][At(B.Col)];
        if (Mark.Wave != 0) {
            if constexpr (Watched) {
                const bool Edge = Kind == Border;
                Observer->NeighbourLooked(ToMaze(B), D, Edge ? TLook::Outside : TLook::Marked);
            }
            continue;
        }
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
[[gnu::noinline]] void WatchedStep(TMatrMap& Marks, Tqueue& Wave, Tqueue& Walls, const TMatr& Lab,
                                   std::int32_t Grenades, TSearchObserver* Observer) {
    Step<true>(Marks, Wave, Walls, Lab, Grenades, Observer);
}

} // namespace

void WaveStep(TMatrMap& Marks, Tqueue& Wave, Tqueue& Walls, const TMatr& Lab, std::int32_t Grenades,
              TSearchObserver* Observer) {
    if (Wave.IsEmpty()) {
        return;
    }
    if (Observer != nullptr) {
        WatchedStep(Marks, Wave, Walls, Lab, Grenades, Observer);
    } else {
        Step<false>(Marks, Wave, Walls, Lab, Grenades, nullptr);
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

bool StepBack(std::int32_t& Row, std::int32_t& Col, const TMatrMap& Marks, const TMatr& Lab) {
    const TCellPos P{Row, Col};
    const TWaveCell& Here = MarkAt(Marks, P);
    const bool Blown = LabAt(Lab, P) == Wall;
    for (std::int32_t D = FirstDirection; D <= LastDirection; ++D) {
        const TCellPos B = NextCell(P, D);
        const TWaveCell& There = MarkAt(Marks, B);
        const bool Fits = Blown ? There.Spent == Here.Spent - 1
                                : There.Wave == Here.Wave - 1 && There.Spent == Here.Spent;
        if (Fits) {
            Row = B.Row;
            Col = B.Col;
            return true;
        }
    }
    return false;
}

void ShowPath(const TMatrMap& Marks, const TMatr& Lab, TCellPos Start, TCellPos Finish,
              TPaintGrid& Grid, TSearchObserver* Observer) {
    TCellPos P = Finish;
    // Checked before each step, so a finish on the start (or a broken trail) cannot loop.
    while (!(P == Start)) {
        const bool Blown = LabAt(Lab, P) != Free;
        PaintCell(Grid, P, Blown ? clPathWall : clPathFree);
        if (Observer != nullptr) {
            Observer->WayPainted(ToMaze(P), Blown);
        }
        if (!StepBack(P.Row, P.Col, Marks, Lab)) {
            break;
        }
    }
    PaintCell(Grid, Start, clPathFree);
    if (Observer != nullptr) {
        Observer->WayPainted(ToMaze(Start), false);
    }
}

void FindExit(TPaintGrid& Grid, const TMatr& Map, std::int32_t GrenadeLimit, std::int32_t N,
              TCellPos Start, TCellPos Finish, TMessageOut& Messages, TSearchObserver* Observer) {
    if (!ValidInput(Map, N, Start, Finish)) {
        return;
    }
    Tqueue Wave;
    Tqueue Walls;
    TMatr Lab;
    TMatrMap Marks;
    MakeMatrices(Map, N, Lab, Marks);
    const TCellPos From = ToBordered(Start);
    const TCellPos To = ToBordered(Finish);

    MarkAt(Marks, From) = {1, 0};
    Wave.Push(From);
    std::int32_t Grenades = 0;
    if (Observer != nullptr) {
        Observer->SearchStarted(Start, Finish, GrenadeLimit);
        Observer->CellMarked(Start, false, 1, 0);
        Observer->LayerStarted(0, {Start});
    }

    // The finish is tested after every single step, so the search stops mid-layer. The
    // matrices keep their rows in place for the whole run.
    const TWaveCell& FinishMark = MarkAt(Marks, To);
    while (FinishMark.Wave <= 0) {
        WaveStep(Marks, Wave, Walls, Lab, Grenades, Observer);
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
        BlowWalls(Wave, Walls, Marks, Grenades, Observer);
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
