// What a step of any search leaves for a reader beside its sentence: the pseudocode's variables as
// values, and the stop points a run forward can aim at. Plain data, for the window and the page.
#pragma once

#include "CellPos.h"
#include "Words.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A variable as the pseudocode names it.
enum class TVariable : std::uint8_t {
    C,     // the cell taken from the queue
    B,     // the neighbour of C being looked at
    P,     // the cell of the way back
    Layer, // the wave's layer, counted from 1
    Spent, // the grenades spent («потрачено»)
    Limit  // the grenade limit («предел»)
};

// What the value of a cell variable measures; Number for the plain counts, CellOnly for a cell
// that holds no value yet.
enum class TMeasure : std::uint8_t { Number, Wave, Cost, Distance, Outside, CellOnly };

// One variable as a step leaves it. C, B, P: Cell (maze coordinates; B may lie one beyond the
// maze, then Measure is Outside) and the mark it holds; the others: Value alone.
struct TStepVariable {
    TVariable Name = TVariable::Layer;
    TMeasure Measure = TMeasure::Number;
    TCellPos Cell;
    std::int32_t Value = 0;

    friend bool operator==(const TStepVariable&, const TStepVariable&) = default;
};

// "C", "слой" / "layer", "потрачено" / "spent": the name as the pseudocode in Language writes it.
std::string VariableName(TVariable Name, TLanguage Language);
// "(2, 3), волна 4" / "(2, 3), wave 4", "(1, 0), за краем", "1": the value as a panel shows it.
std::string VariableValue(const TStepVariable& Variable, TLanguage Language);

// Where a run forward stops: the step that reaches the finish (the search's end without a way
// stops at the last step, as any run does), the next step that touches a wall not touched
// before, or the step that takes Cell (maze coordinates) from the queue.
enum class TStopKind : std::uint8_t { Finish, Wall, Cell };
struct TStopPoint {
    TStopKind Kind = TStopKind::Finish;
    TCellPos Cell;

    friend bool operator==(const TStopPoint&, const TStopPoint&) = default;
};

// Goes forward from step From (at least one step, never past Last) with GoTo(K) until Holds()
// is true of the step reached; returns every cell whose look changed, sorted by row, then column.
template <class TGoTo, class THolds>
std::vector<TCellPos> RunForward(std::int32_t From, std::int32_t Last, TGoTo&& GoTo,
                                 THolds&& Holds) {
    std::vector<TCellPos> Cells;
    for (std::int32_t K = From + 1; K <= Last; ++K) {
        const std::vector<TCellPos> More = GoTo(K);
        Cells.insert(Cells.end(), More.begin(), More.end());
        if (Holds()) {
            break;
        }
    }
    std::sort(Cells.begin(), Cells.end(), [](TCellPos A, TCellPos B) {
        return std::pair(A.Row, A.Col) < std::pair(B.Row, B.Col);
    });
    Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
    return Cells;
}
