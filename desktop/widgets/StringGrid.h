// A grid of equal cells with texts, owner drawing and a current cell; the maze editor and view.
#pragma once

#include "GridCanvas.h"
#include "GridCell.h"
#include "GridInput.h"
#include "Paint.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QPainter;

class TStringGrid : public QAbstractScrollArea, public TPaintGrid {
    Q_OBJECT

public:
    static constexpr int DesignedCellSize = 10;
    static constexpr int MaxCellSize = 40;
    // Fitting the maze to the view may grow the cells past the zoom's largest step.
    static constexpr int MaxFitCellSize = 480;
    static constexpr int LineWidth = 1;

    explicit TStringGrid(QWidget* Parent = nullptr);
    ~TStringGrid() override;

    int CellSize() const { return FCellSize; }
    // The sizes the zoom steps through, from the designed 10 up to 40 pixels.
    static constexpr std::array<int, 8> ZoomSteps{10, 12, 14, 16, 20, 24, 30, 40};
    // The size Steps zoom steps from Size (negative: smaller), within the first and last step.
    static int ZoomStep(int Size, int Steps);
    // Within 10 to MaxFitCellSize pixels (the zoom's steps go to 40); the letters, the painted
    // way and the overlay grow with the cells. The cell under Anchor (viewport coordinates) stays
    // under it; with no anchor the current cell stays where it is when in view, else the top-left
    // cell of the view does. A size chosen so ends the fitting to the view.
    void SetCellSize(int Size, std::optional<QPoint> Anchor = std::nullopt);
    // While on, the cells are as large as lets the whole maze fill the view, refitted as the view
    // or the counts change; never below 10 pixels (the view then scrolls).
    void SetFitToView(bool Fit);
    bool FitToView() const { return FFit; }
    // The cell size at which the whole maze fits the view as it is now, within 10 and
    // MaxFitCellSize.
    int FitCellSize() const;
    // Scrolls to the first column and row, as a new maze is first seen.
    void ShowTopLeft();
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

    int Col() const { return FSelection.Current.Col; }
    int Row() const { return FSelection.Current.Row; }
    // The selected range, inclusive, as (left, top) and (right, bottom).
    QRect Selection() const { return FSelection.Range(); }

    // The cell's rectangle in content coordinates: (pitch c, pitch r), a cell size square.
    QRect CellQRect(int ACol, int ARow) const;
    // Where a cell's letter starts: inset by a fifth of the designed cell, grown with the
    // cells as the letters are, so a large picture or a print keeps it off the grid line.
    QPoint TextOrigin(const QRect& Cell) const;
    int TextInset() const;
    // The visible part of the cell in widget (viewport) coordinates; empty when out of view.
    QRect VisibleCellRect(int ACol, int ARow) const;
    // The cell whose visible part holds a viewport point; none on a grid line or off the cells.
    std::optional<TGridCell> VisibleCellAt(const QPoint& ViewportPos) const;

    // The maze changed here: what was painted over the cells goes, and the whole grid is drawn
    // again at the next paint. This is the one call that drops the painted way with the maze.
    void MazeChanged();
    // The maze changed at these cells only: what was painted over the cells goes as with
    // MazeChanged, but only those cells and the painted ones are drawn again, at the next paint.
    void MazeChangedAt(const std::vector<TGridCell>& Cells);
    // What was painted over the cells goes; the plain maze shows again there.
    void DropPaintedLayer();
    bool HasPaintedLayer() const { return !FKept.IsEmpty(); }
    // What was painted over the cells, cell by cell, for a picture that marks it its own way.
    const TKeptLayer& PaintedLayer() const { return FKept; }
    // Draws the whole visible grid now, before returning.
    void Repaint();

    // Says in words what a cell holds, for assistive tools ("стена, старт"), given what was
    // painted over it (nullptr for nothing); the overlay's own words follow it.
    using TCellDescriber = std::function<QString(int ACol, int ARow, const TKeptCell* Painted)>;
    void SetCellDescriber(TCellDescriber Describer) { FDescriber = std::move(Describer); }
    QString CellDescription(int ACol, int ARow) const;
    // The cell's words changed while it is current: assistive tools read it again.
    void CurrentCellChanged();

    // Shown over every cell until taken away (nullptr); the grid does not own it.
    void SetOverlay(const TGridOverlay* Overlay);
    const TGridOverlay* Overlay() const { return FOverlay; }
    // Schedules a repaint of these cells only; cells outside the grid are passed over.
    void UpdateCells(const std::vector<TGridCell>& Cells);

    // What a whole picture shows over the owner-drawn cells.
    struct TWholeLayers {
        bool PaintedLayer = false; // the painted way
        bool Overlay = false;      // the overlay, when one is shown
    };
    // The whole grid as a picture at CellSize pixels a cell, framed by a grid line on every side:
    // the lines, the owner-drawn cells and the layers asked for; never the selection or focus.
    QSize WholeSize(int CellSize) const;
    void PaintWhole(QPainter& P, int CellSize, TWholeLayers Layers);

    TRect CellRect(std::int32_t ACol, std::int32_t ARow) const override;
    std::string CellText(std::int32_t ACol, std::int32_t ARow) const override;
    // Paints onto the kept layer: whole cells, shown over the plain maze until MazeChanged.
    TPaintCanvas& Canvas() override { return FKeptCanvas; }

signals:
    void DrawCell(int ACol, int ARow, const QRect& Rect, TGridCanvas& Canvas);
    // Asked before a press (the mouse's, or Space or Enter on the current cell) makes a cell
    // current; moving by the arrow keys asks nothing.
    void SelectCell(int ACol, int ARow, bool& CanSelect);
    // The current cell is now this one, however it got there.
    void CurrentMoved(int ACol, int ARow);
    void CellSizeChanged(int Size);
    void FitToViewChanged(bool Fit);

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
    bool CellAt(const QPoint& ViewportPos, TGridCell& Cell) const;
    // The cells a content rectangle touches, clipped to the grid.
    TCellRange CellsIn(const QRect& ContentRect) const;
    // Asks the handler, then makes the cell current; Extend keeps the far end.
    void MoveCurrent(TGridCell Cell, bool Extend);
    // Where a moving key (an arrow, Page Up or Down, Home, End) takes the current cell, within
    // the grid; nothing for any other key.
    std::optional<TGridCell> KeyTarget(int Key, bool Ctrl) const;
    // Schedules a repaint of what changes between two selections: their ranges and focus cells.
    void UpdateSelectionChange(const TSelection& Before, const TSelection& After);
    void UpdateCell(TGridCell Cell);
    // Tells assistive tools that the current cell has the focus (Kind Focus) or new words.
    void TellCurrent(int Kind) const;
    void ScrollIntoView(TGridCell Cell);
    void UpdateScrollBars();
    QPoint Offset() const;
    int FullyVisibleRows() const;
    int FullyVisibleCols() const;
    void DropTextsOutside();
    void ApplyCellSize(int Size, std::optional<QPoint> Anchor);
    void Refit();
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
    bool FFit = false;
    int FColCount = 5;
    int FRowCount = 5;
    TSelection FSelection;
    // While the select-cell handler runs: the selection it will leave, so that a repaint it asks
    // for already shows it and need not be followed by another.
    std::optional<TSelection> FSelecting;
    bool FRepaintedWhileSelecting = false;
    bool FDragging = false;
    TDoublePressFilter FPresses;
    std::map<TGridCell, QString> FTexts;
    TKeptLayer FKept;
    TKeptCanvas FKeptCanvas;
    const TGridOverlay* FOverlay = nullptr;
    TCellDescriber FDescriber;
};
