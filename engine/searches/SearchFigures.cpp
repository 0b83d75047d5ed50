// The flat bordered maze of the compared searches and the way read back from their parents.
#include "SearchFigures.h"

// Lays the maze out as one array inside a border of -1, so that a search can step to a neighbour
// by adding to an index and reject the border by its kind, with no range checks. A search fills
// its parents by these indices and then calls EndRun, which announces the outcome before TraceWay
// walks the parents back from the finish to the start, counting cells and blown walls.
std::optional<TFlatMaze> FlattenMaze(const TMatr& Map, std::int32_t N, TCellPos Start,
                                     TCellPos Finish) {
    if (!ValidSearchInput(Map, N, Start, Finish)) {
        return std::nullopt;
    }
    TFlatMaze Maze;
    Maze.Width = N + 2;
    Maze.Kind.assign(At(Maze.Width) * At(Maze.Width), -1);
    for (std::int32_t Row = 0; Row < N; ++Row) {
        const auto& Line = Map[At(Row)];
        for (std::int32_t Col = 0; Col < N; ++Col) {
            const std::int32_t Value = Line[At(Col)];
            // Row and column each shift by one for the border: with N = 3 the width is 5, and cell
            // (0, 0) lands at index 6, which Pos turns back into (0, 0).
            Maze.Kind[At((Row + 1) * Maze.Width + Col + 1)] =
                Value == 0 || Value == 1 ? static_cast<std::int8_t>(Value) : std::int8_t{-1};
        }
    }
    Maze.From = (Start.Row + 1) * Maze.Width + Start.Col + 1;
    Maze.To = (Finish.Row + 1) * Maze.Width + Finish.Col + 1;
    Maze.Steps = {-1, 1, -Maze.Width, Maze.Width};
    return Maze;
}

void TraceWay(const TFlatMaze& Maze, const std::vector<std::int32_t>& Parent,
              TSearchFigures& Figures, TFrontierObserver* Observer) {
    if (Parent[At(Maze.To)] < 0) {
        return;
    }
    Figures.Found = true;
    // The start's own kind never counts: the wave marks it as spending nothing, whatever it is.
    for (std::int32_t I = Maze.To; I != Maze.From; I = Parent[At(I)]) {
        ++Figures.Length;
        const bool Blown = Maze.Kind[At(I)] == 1;
        Figures.Grenades += Blown ? 1 : 0;
        if (Observer != nullptr) {
            Observer->WayPainted(Maze.Pos(I), Blown);
        }
    }
    // The loop stops before counting the start, so it is added here: a way of three cells gets two
    // from the loop and one from this line.
    ++Figures.Length;
    if (Observer != nullptr) {
        Observer->WayPainted(Maze.Pos(Maze.From), false);
    }
}

void EndRun(const TFlatMaze& Maze, const std::vector<std::int32_t>& Parent, bool Reached,
            std::int32_t Cost, TSearchFigures& Figures, TFrontierObserver* Observer) {
    if (Observer != nullptr) {
        if (Reached) {
            Observer->FinishReached(Cost);
        } else {
            Observer->NoWayFound();
        }
    }
    TraceWay(Maze, Parent, Figures, Observer);
}
