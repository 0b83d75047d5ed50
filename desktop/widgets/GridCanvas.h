// What the string grid paints with: a canvas over one painter, the kept layer and the overlay.
#pragma once

#include "GridCell.h"
#include "Paint.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <map>

class QPainter;

[[nodiscard]] inline QColor ToQColor(TColor C) {
    return {C.R, C.G, C.B};
}

// The solver's rectangles are half open (Right and Bottom outside); Qt's are inclusive.
[[nodiscard]] inline QRect ToQRect(const TRect& R) {
    return {QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1)};
}

// Preferred when it reads well on Fill, else black or white, whichever has more contrast.
[[nodiscard]] QColor InkOn(const QColor& Fill, const QColor& Preferred);

// The mark of a cell on the way, so that it does not rest on colour alone: a dot on a free
// cell, a cross on a blown wall, centred in Cell and grown with it. The screen and paper share it.
void PaintWayMark(QPainter& P, const QRect& Cell, bool Blown, const QColor& Ink);

// Drawing calls over one painter, in the grid's content coordinates. A DrawCell handler gets one
// for the cell being drawn; the painter lives on the stack of the paint that made it.
class TGridCanvas final : public TPaintCanvas {
public:
    // Inset is how far in from a cell's top left its letter starts.
    TGridCanvas(QPainter& Painter, const QFont& Font, QColor Ink, int Inset = 2)
        : FPainter(Painter), FFont(Font), FInk(Ink), FInset(Inset) {}

    // Where the letter of Cell starts, so that a handler needs nothing of the grid to place it.
    QPoint TextOrigin(const QRect& Cell) const { return Cell.topLeft() + QPoint(FInset, FInset); }

    void SetBrushColor(TColor Color) override { FBrush = ToQColor(Color); }
    void SetBrushColor(QColor Color) { FBrush = Color; }
    void FillRect(const TRect& Rect) override;
    void TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) override;

    void FillRect(const QRect& Rect);
    // In the grid's text colour where it stands out on the fill last set, else in black or
    // white: a letter never vanishes on its cell, whatever the theme.
    void TextOut(int X, int Y, const QString& Text);

private:
    QPainter& FPainter;
    const QFont& FFont;
    QColor FInk;
    int FInset;
    QColor FBrush = Qt::white;
};

// One cell of the kept layer: its fill and the text written over it (empty for none).
struct TKeptCell {
    QColor Fill;
    QString Text;
};

// What was painted over the plain cells from outside a paint (the way the solver finds), kept
// whole cell by whole cell so that it survives any repaint and scales with the cells.
class TKeptLayer {
public:
    bool IsEmpty() const { return FCells.empty(); }
    const std::map<TGridCell, TKeptCell>& Cells() const { return FCells; }
    void Clear() { FCells.clear(); }
    void Fill(TGridCell Cell, QColor Color) { FCells[Cell].Fill = Color; }
    void SetText(TGridCell Cell, const QString& Text) { FCells[Cell].Text = Text; }
    // nullptr where nothing was painted.
    const TKeptCell* Find(TGridCell Cell) const;

private:
    std::map<TGridCell, TKeptCell> FCells;
};

// Something drawn over the cells in cell coordinates, on top of the maze and its painted way:
// the grid asks for each visible cell as it paints it.
class TGridOverlay {
public:
    virtual ~TGridOverlay() = default;
    // Rect is the cell's rectangle at the grid's present cell size; Font its letters' face and
    // Text the cell's text, for an overlay that covers it to write it again.
    virtual void PaintCell(QPainter& P, const QRect& Rect, int ACol, int ARow, const QFont& Font,
                           const QString& Text) const = 0;
    // What the overlay shows on the cell, in words for assistive tools; empty for nothing.
    virtual QString CellWords(int ACol, int ARow) const {
        (void)ACol;
        (void)ARow;
        return {};
    }
};
