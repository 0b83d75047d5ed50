// A matrix indexed [row][col] as a vector of rows is, whose rows lie one after another in one
// block: a neighbour above or below is a fixed step away, with no row to look up first.
#pragma once

#include "BlockMemory.h"

#include <cstddef>
#include <span>
#include <vector>

// Rows x Cols cells; Matrix[r] is row r (0 <= r < size()), a span of Cols cells.
template <class T> class TRowBlock {
public:
    TRowBlock() = default;
    // Rows rows, each a copy of Row, as a vector's (count, value) constructor gives them.
    TRowBlock(std::size_t Rows, const std::vector<T>& Row)
        : FRows(Rows), FCols(Row.size()), FCells() {
        FCells.reserve(Rows * FCols);
        for (std::size_t R = 0; R < Rows; ++R) {
            FCells.insert(FCells.end(), Row.begin(), Row.end());
        }
    }
    // Every cell T{}.
    TRowBlock(std::size_t Rows, std::size_t Cols) : FRows(Rows), FCols(Cols), FCells(Rows * Cols) {}

    // Rows, as a vector of rows counts them.
    [[nodiscard]] std::size_t size() const { return FRows; }
    [[nodiscard]] bool empty() const { return FRows == 0; }
    [[nodiscard]] std::size_t Cols() const { return FCols; }

    [[nodiscard]] std::span<T> operator[](std::size_t Row) {
        return {FCells.data() + Row * FCols, FCols};
    }
    [[nodiscard]] std::span<const T> operator[](std::size_t Row) const {
        return {FCells.data() + Row * FCols, FCols};
    }
    // Cell (r, c) is data()[r * Cols() + c].
    [[nodiscard]] T* data() { return FCells.data(); }
    [[nodiscard]] const T* data() const { return FCells.data(); }

    // Builds row by row, each cell written once: rows are appended until size() rows of Cols.
    void Restart(std::size_t Rows, std::size_t Cols) {
        FRows = Rows;
        FCols = Cols;
        FCells.clear();
        FCells.reserve(Rows * Cols);
    }
    void Append(const T& Value) { FCells.push_back(Value); }
    template <class It> void Append(It First, It Last) { FCells.insert(FCells.end(), First, Last); }

    friend bool operator==(const TRowBlock&, const TRowBlock&) = default;

private:
    std::size_t FRows = 0;
    std::size_t FCols = 0;
    std::vector<T, TBlockAllocator<T>> FCells;
};
