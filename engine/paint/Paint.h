// What the solver needs of the screen: a grid of cells to paint on and a modal message.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Right and Bottom are exclusive; an empty rectangle paints nothing.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    friend bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor clPathFree{0, 128, 0}; // a free cell on the way
inline constexpr TColor clPathWall{255, 0, 0}; // a blown wall on the way

class TPaintCanvas {
public:
    virtual ~TPaintCanvas() = default;
    virtual void SetBrushColor(TColor Color) = 0;
    virtual void FillRect(const TRect& Rect) = 0;
    // Text is UTF-8, drawn with its top-left corner at (X, Y).
    virtual void TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) = 0;
};

// One cell of a run of cells painted in one call.
struct TCellPaint {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    TColor Color;

    friend bool operator==(const TCellPaint&, const TCellPaint&) = default;
};

// Columns and rows are 0-based maze columns and rows.
class TPaintGrid {
public:
    virtual ~TPaintGrid() = default;
    [[nodiscard]] virtual TRect CellRect(std::int32_t ACol, std::int32_t ARow) const = 0;
    [[nodiscard]] virtual std::string CellText(std::int32_t ACol, std::int32_t ARow) const = 0;
    virtual TPaintCanvas& Canvas() = 0;
    // Cell by cell, in order: its rectangle filled with its colour, then its text written 2
    // pixels in from the rectangle's top left, through the calls above. A surface may override
    // it only to show the same in fewer steps.
    virtual void PaintCells(std::span<const TCellPaint> Cells);
};

inline void TPaintGrid::PaintCells(std::span<const TCellPaint> Cells) {
    for (const TCellPaint& Cell : Cells) {
        const TRect Rect = CellRect(Cell.Col, Cell.Row);
        TPaintCanvas& Out = Canvas();
        Out.SetBrushColor(Cell.Color);
        Out.FillRect(Rect);
        Out.TextOut(Rect.Left + 2, Rect.Top + 2, CellText(Cell.Col, Cell.Row));
    }
}

class TMessageOut {
public:
    virtual ~TMessageOut() = default;
    // Modal: returns once the user has closed the message. Text is UTF-8.
    virtual void ShowMessage(const std::string& Text) = 0;
};

// A surface that paints nothing and says nothing: the search run headless, for recording it or
// timing it.
class TNullSurface : public TPaintGrid, public TPaintCanvas, public TMessageOut {
public:
    [[nodiscard]] TRect CellRect(std::int32_t, std::int32_t) const override { return {}; }
    [[nodiscard]] std::string CellText(std::int32_t, std::int32_t) const override { return {}; }
    TPaintCanvas& Canvas() override { return *this; }
    // Shows nothing, as the calls it would make one by one show nothing.
    void PaintCells(std::span<const TCellPaint>) override {}
    void SetBrushColor(TColor) override {}
    void FillRect(const TRect&) override {}
    void TextOut(std::int32_t, std::int32_t, const std::string&) override {}
    void ShowMessage(const std::string&) override {}
};
