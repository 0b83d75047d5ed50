// A cell of the string grid by its column and row, the one cell type of the widget layer.
#pragma once

// 0 <= Col < the grid's columns and 0 <= Row < its rows for a cell of the grid; anything else
// names no cell and is ignored where a cell is expected.
struct TGridCell {
    int Col = 0;
    int Row = 0;
    friend bool operator==(const TGridCell&, const TGridCell&) = default;
    // Column first, then row: the order of a map keyed by cells.
    friend bool operator<(const TGridCell& A, const TGridCell& B) {
        return A.Col != B.Col ? A.Col < B.Col : A.Row < B.Row;
    }
};
