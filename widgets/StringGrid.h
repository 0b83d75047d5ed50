// A grid of equal cells with texts, owner drawing and a current cell; the maze editor and view.
#pragma once

#include "Paint.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QString>

#include <map>
#include <utility>

class TStringGrid;

// Drawing calls on the grid, in the grid's content coordinates (scrolling already undone).
// Inside a DrawCell handler it draws the cell being painted; outside, it paints a layer kept over
// the plain cells until the grid is told to redraw them (Repaint, a text change, a count change).
class TGridCanvas final : public TPaintCanvas {
public:
    explicit TGridCanvas(TStringGrid& Grid) : FGrid(Grid) {}

    void SetBrushColor(TColor Color) override { Brush = QColor(Color.R, Color.G, Color.B); }
    void FillRect(const TRect& Rect) override;
    void TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) override;

    void FillRect(const QRect& Rect);
    void TextOut(int X, int Y, const QString& Text);

    QColor Brush = Qt::white;

private:
    friend class TStringGrid;
    TStringGrid& FGrid;
    QPainter* FPainter = nullptr; // set while the grid paints itself
};

class TStringGrid : public QAbstractScrollArea, public TPaintGrid {
    Q_OBJECT

public:
    static constexpr int CellSize = 10;
    static constexpr int LineWidth = 1;
    static constexpr int Pitch = CellSize + LineWidth;

    explicit TStringGrid(QWidget* Parent = nullptr);
    ~TStringGrid() override;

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

    int Col() const { return FCurrent.first; }
    int Row() const { return FCurrent.second; }
    // The selected range, inclusive, as (left, top) and (right, bottom).
    QRect Selection() const;

    // The cell's rectangle in content coordinates: (11c, 11r) to (11c + 10, 11r + 10).
    QRect CellQRect(int ACol, int ARow) const;
    // The visible part of the cell in widget (viewport) coordinates; empty when out of view.
    QRect VisibleCellRect(int ACol, int ARow) const;

    // Drops what was painted over the cells and draws the whole grid now.
    void Repaint();
    bool HasPaintedLayer() const { return FLayerUsed; }

    TRect CellRect(std::int32_t ACol, std::int32_t ARow) const override;
    std::string CellText(std::int32_t ACol, std::int32_t ARow) const override;
    TGridCanvas& Canvas() override { return FCanvas; }

signals:
    void DrawCell(int ACol, int ARow, const QRect& Rect, TGridCanvas& Canvas);
    void SelectCell(int ACol, int ARow, bool& CanSelect);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    friend class TGridCanvas;
    using TCell = std::pair<int, int>; // column, row

    bool HasCell(int ACol, int ARow) const;
    bool CellAt(const QPoint& ViewportPos, TCell& Cell) const;
    // Asks the handler, then makes the cell current; Extend keeps the selection's anchor.
    void MoveCurrent(TCell Cell, bool Extend);
    void ScrollIntoView(TCell Cell);
    void UpdateScrollBars();
    QPoint Offset() const;
    int FullyVisibleRows() const;
    int FullyVisibleCols() const;
    void ResetLayer();
    void EraseLayer(const QRect& ContentRect);
    void LayerChanged(const QRect& ContentRect);
    void DropTextsOutside();
    // Counted is FColCount or FRowCount.
    void ChangeCount(int& Counted, int Count);

    int FColCount = 5;
    int FRowCount = 5;
    TCell FCurrent{0, 0};
    TCell FAnchor{0, 0};
    bool FDragging = false;
    // For telling the second press of a double click from a new press.
    bool FHavePress = false;
    bool FLastWasSecond = false;
    quint64 FLastPressTime = 0;
    QPoint FLastPressPos;
    std::map<TCell, QString> FTexts;
    TGridCanvas FCanvas;
    QImage FLayer; // what was painted over the cells, content-sized, transparent where unused
    bool FLayerUsed = false;
};
