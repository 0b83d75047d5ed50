// A grid of equal cells with texts, owner drawing and a current cell; the maze editor and view.
#pragma once

#include "Paint.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

[[nodiscard]] inline QColor ToQColor(TColor C) {
    return {C.R, C.G, C.B};
}

// Drawing calls over one painter, in the grid's content coordinates. A DrawCell handler gets one
// for the cell being drawn; the painter lives on the stack of the paint that made it.
class TGridCanvas final : public TPaintCanvas {
public:
    TGridCanvas(QPainter& Painter, const QFont& Font, QColor Ink)
        : FPainter(Painter), FFont(Font), FInk(Ink) {}

    void SetBrushColor(TColor Color) override { FBrush = ToQColor(Color); }
    void SetBrushColor(QColor Color) { FBrush = Color; }
    void FillRect(const TRect& Rect) override;
    void TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) override;

    void FillRect(const QRect& Rect);
    // Always in the grid's text colour, so a letter never vanishes on its fill.
    void TextOut(int X, int Y, const QString& Text);

private:
    QPainter& FPainter;
    const QFont& FFont;
    QColor FInk;
    QColor FBrush = Qt::white;
};

// What was painted over the plain cells from outside a paint (the way the solver finds), kept
// whole cell by whole cell so that it survives any repaint and scales with the cells.
class TKeptLayer {
public:
    struct TCell {
        QColor Fill;
        QString Text;
    };
    using TKey = std::pair<int, int>; // column, row

    bool IsEmpty() const { return FCells.empty(); }
    const std::map<TKey, TCell>& Cells() const { return FCells; }
    void Clear() { FCells.clear(); }
    void Fill(TKey Cell, QColor Color) { FCells[Cell].Fill = Color; }
    void SetText(TKey Cell, const QString& Text) { FCells[Cell].Text = Text; }
    const TCell* Find(TKey Cell) const;

private:
    std::map<TKey, TCell> FCells;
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
};

// The selected range: the current cell at one end and the other end wherever the mouse left it.
// A click collapses both onto one cell; a drag or a Shift-click moves the far end; Shift with the
// keys moves the current cell and keeps the far end.
struct TSelection {
    std::pair<int, int> Current{0, 0};
    std::pair<int, int> FarEnd{0, 0};

    // (left, top) and (right, bottom), inclusive.
    QRect Range() const;
    friend bool operator==(const TSelection&, const TSelection&) = default;
};

// Tells the second press of a double click from a new press, for platforms that deliver it as a
// press too.
class TDoublePressFilter {
public:
    // Call once for every left press, in order.
    bool IsSecondPress(quint64 Timestamp, QPoint Pos);

private:
    bool FHavePress = false;
    bool FLastWasSecond = false;
    quint64 FLastTime = 0;
    QPoint FLastPos;
};

class TStringGrid : public QAbstractScrollArea, public TPaintGrid {
    Q_OBJECT

public:
    static constexpr int DesignedCellSize = 10;
    static constexpr int MaxCellSize = 40;
    static constexpr int LineWidth = 1;

    explicit TStringGrid(QWidget* Parent = nullptr);
    ~TStringGrid() override;

    int CellSize() const { return FCellSize; }
    // From the designed 10 up to 40 pixels; the letters, the painted way and the overlay grow
    // with the cells, and the current cell stays in view.
    void SetCellSize(int Size);
    // From one cell's left edge to the next one's: the cell and one grid line.
    int Pitch() const { return FCellSize + LineWidth; }

    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    // A smaller count that leaves the current cell outside raises SelectCell for the last
    // remaining column (or row), then moves the current cell there.
    void SetColCount(int Count);
    void SetRowCount(int Count);

    QString Cells(int ACol, int ARow) const;
    // Cells outside the grid hold no text: setting one does nothing.
    void SetCells(int ACol, int ARow, const QString& Text);
    void ClearColumn(int ACol);

    int Col() const { return FSelection.Current.first; }
    int Row() const { return FSelection.Current.second; }
    // The selected range, inclusive, as (left, top) and (right, bottom).
    QRect Selection() const { return FSelection.Range(); }

    // The cell's rectangle in content coordinates: (pitch c, pitch r), a cell size square.
    QRect CellQRect(int ACol, int ARow) const;
    // The visible part of the cell in widget (viewport) coordinates; empty when out of view.
    QRect VisibleCellRect(int ACol, int ARow) const;

    // The maze changed here: what was painted over the cells goes, and the whole grid is drawn
    // again at the next paint. This is the one call that drops the painted way with the maze.
    void MazeChanged();
    // What was painted over the cells goes; the plain maze shows again there.
    void DropPaintedLayer();
    bool HasPaintedLayer() const { return !FKept.IsEmpty(); }
    // Draws the whole visible grid now, before returning.
    void Repaint();

    // Shown over every cell until taken away (nullptr); the grid does not own it.
    void SetOverlay(const TGridOverlay* Overlay);
    const TGridOverlay* Overlay() const { return FOverlay; }
    // Schedules a repaint of these cells only (column, row).
    void UpdateCells(const std::vector<std::pair<int, int>>& Cells);

    // The whole grid as a picture at CellSize pixels a cell, framed by a grid line on every side:
    // the lines, the owner-drawn cells and, WithPaintedLayer, what was painted over them.
    QSize WholeSize(int CellSize) const;
    void PaintWhole(QPainter& P, int CellSize, bool WithPaintedLayer);

    TRect CellRect(std::int32_t ACol, std::int32_t ARow) const override;
    std::string CellText(std::int32_t ACol, std::int32_t ARow) const override;
    // Paints onto the kept layer: whole cells, shown over the plain maze until MazeChanged.
    TPaintCanvas& Canvas() override { return FKeptCanvas; }

signals:
    void DrawCell(int ACol, int ARow, const QRect& Rect, TGridCanvas& Canvas);
    void SelectCell(int ACol, int ARow, bool& CanSelect);
    void CellSizeChanged(int Size);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    using TCell = std::pair<int, int>; // column, row

    // The solver's canvas: each call lands on the kept layer, in whole cells.
    class TKeptCanvas final : public TPaintCanvas {
    public:
        explicit TKeptCanvas(TStringGrid& Grid) : FGrid(Grid) {}
        void SetBrushColor(TColor Color) override { FBrush = ToQColor(Color); }
        void FillRect(const TRect& Rect) override;
        void TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) override;

    private:
        TStringGrid& FGrid;
        QColor FBrush = Qt::white;
    };

    struct TCellRange {
        int C0, C1, R0, R1; // inclusive; empty when C0 > C1 or R0 > R1
    };

    bool HasCell(int ACol, int ARow) const;
    bool CellAt(const QPoint& ViewportPos, TCell& Cell) const;
    // The cells a content rectangle touches, clipped to the grid.
    TCellRange CellsIn(const QRect& ContentRect) const;
    // Asks the handler, then makes the cell current; Extend keeps the far end.
    void MoveCurrent(TCell Cell, bool Extend);
    // Schedules a repaint of what changes between two selections: their ranges and focus cells.
    void UpdateSelectionChange(const TSelection& Before, const TSelection& After);
    void UpdateCell(TCell Cell);
    void ScrollIntoView(TCell Cell);
    void UpdateScrollBars();
    QPoint Offset() const;
    int FullyVisibleRows() const;
    int FullyVisibleCols() const;
    void DropTextsOutside();
    // Counted is FColCount or FRowCount.
    void ChangeCount(int& Counted, int Count);

    const TSelection& PaintedSelection() const;
    // The grid's font, grown with the cells from the designed 10 pixels.
    QFont LetterFont() const;
    void PaintLines(QPainter& P, const TCellRange& Range) const;
    void PaintCells(QPainter& P, const TCellRange& Range);
    void PaintKeptLayer(QPainter& P, const TCellRange& Range) const;
    void PaintOverlay(QPainter& P, const TCellRange& Range) const;
    void PaintFocus(QPainter& P) const;

    int FCellSize = DesignedCellSize;
    int FColCount = 5;
    int FRowCount = 5;
    TSelection FSelection;
    // While the select-cell handler runs: the selection it will leave, so that a repaint it asks
    // for already shows it and need not be followed by another.
    std::optional<TSelection> FSelecting;
    bool FRepaintedWhileSelecting = false;
    bool FDragging = false;
    TDoublePressFilter FPresses;
    std::map<TCell, QString> FTexts;
    TKeptLayer FKept;
    TKeptCanvas FKeptCanvas;
    const TGridOverlay* FOverlay = nullptr;
};
