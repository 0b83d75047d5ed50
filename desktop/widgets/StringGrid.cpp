// The string grid: cells, texts, counts, scrolling, the cell size and what assistive tools read;
// its painting is in GridPaint.cpp, its mouse and keys in GridInput.cpp.
#include "StringGrid.h"

#include "Accessible.h"

#include <QAccessible>
#include <QScrollBar>

#include <algorithm>

// Keeps texts in a map keyed by cell and places cells by Pitch() in content pixels; subtracting
// Offset() turns these into viewport pixels. A changed text marks just its own cell for painting.
// A new count or viewport size sets the scroll ranges and then calls Refit, which picks a new cell
// size only while fitting is on. Zooming and fitting both end in ApplyCellSize, which keeps an
// anchor point in place while the pitch changes.
TStringGrid::TStringGrid(QWidget* Parent) : QAbstractScrollArea(Parent), FKeptCanvas(*this) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(Pitch());
    verticalScrollBar()->setSingleStep(Pitch());
    UpdateScrollBars();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::SetColCount(int Count) {
    ChangeCount(FColCount, Count);
}

void TStringGrid::SetRowCount(int Count) {
    ChangeCount(FRowCount, Count);
}

// Counted is FColCount or FRowCount itself, so once it is assigned, everything below works with
// the new size. The count never falls below 1, which FitCellSize needs for its divisions.
void TStringGrid::ChangeCount(int& Counted, int Count) {
    Count = std::max(1, Count);
    if (Count == Counted) {
        return;
    }
    Counted = Count;
    DropTextsOutside();
    FKept.Clear();
    // The far end is clamped even when the current cell stays: from column 2 to column 8, cut to 5
    // columns, the selection becomes 2 to 4.
    TGridCell& Far = FSelection.FarEnd;
    Far = {std::min(Far.Col, FColCount - 1), std::min(Far.Row, FRowCount - 1)};
    UpdateScrollBars();
    Refit();
    const TGridCell Current = FSelection.Current;
    const TGridCell Inside{std::min(Current.Col, FColCount - 1),
                           std::min(Current.Row, FRowCount - 1)};
    if (Inside != Current) {
        // The handler's answer is not read: the old current cell no longer exists, so the move
        // cannot be refused.
        bool CanSelect = true;
        emit SelectCell(Inside.Col, Inside.Row, CanSelect);
        FSelection = {Inside, Inside};
        emit CurrentMoved(Inside.Col, Inside.Row);
    }
    viewport()->update();
}

void TStringGrid::DropTextsOutside() {
    std::erase_if(FTexts, [this](const auto& Item) {
        return Item.first.Col >= FColCount || Item.first.Row >= FRowCount;
    });
}

QString TStringGrid::Cells(int ACol, int ARow) const {
    const auto It = FTexts.find({ACol, ARow});
    return It == FTexts.end() ? QString() : It->second;
}

bool TStringGrid::HasCell(int ACol, int ARow) const {
    return ACol >= 0 && ARow >= 0 && ACol < FColCount && ARow < FRowCount;
}

void TStringGrid::SetCells(int ACol, int ARow, const QString& Text) {
    if (!HasCell(ACol, ARow)) {
        return;
    }
    const auto It = FTexts.find({ACol, ARow});
    if (It == FTexts.end() ? Text.isEmpty() : It->second == Text) {
        return;
    }
    // It is valid here: an empty text for a cell without an entry has already returned above.
    // Erasing keeps empty texts out of the map.
    if (Text.isEmpty()) {
        FTexts.erase(It);
    } else {
        FTexts[{ACol, ARow}] = Text;
    }
    UpdateCell({ACol, ARow});
}

void TStringGrid::ClearColumn(int ACol) {
    if (ACol < 0 || ACol >= FColCount) {
        return;
    }
    // From the last row up, as one strip: every cell of the column is drawn afresh.
    for (int R = FRowCount - 1; R >= 0; --R) {
        FTexts.erase({ACol, R});
    }
    const QRect Column(ACol * Pitch(), 0, FCellSize, FRowCount * Pitch());
    viewport()->update(Column.translated(-Offset()));
}

QRect TStringGrid::CellQRect(int ACol, int ARow) const {
    return {ACol * Pitch(), ARow * Pitch(), FCellSize, FCellSize};
}

QRect TStringGrid::VisibleCellRect(int ACol, int ARow) const {
    if (!HasCell(ACol, ARow)) {
        return {};
    }
    // A cell partly scrolled out gives just its visible part, one wholly out an empty rectangle,
    // which ApplyCellSize tests for.
    return CellQRect(ACol, ARow).translated(-Offset()).intersected(viewport()->rect());
}

std::optional<TGridCell> TStringGrid::VisibleCellAt(const QPoint& ViewportPos) const {
    // Only the cell of the point's pitch can hold it: the rest of its pitch is the grid line.
    TGridCell Cell;
    if (!CellAt(ViewportPos, Cell) || !VisibleCellRect(Cell.Col, Cell.Row).contains(ViewportPos)) {
        return std::nullopt;
    }
    return Cell;
}

TRect TStringGrid::CellRect(std::int32_t ACol, std::int32_t ARow) const {
    const QRect R = CellQRect(ACol, ARow);
    // QRect's right and bottom are the last pixels inside, TRect's the first ones past: a 16-pixel
    // cell at 0 has right() 15 and Right 16.
    return {R.left(), R.top(), R.right() + 1, R.bottom() + 1};
}

std::string TStringGrid::CellText(std::int32_t ACol, std::int32_t ARow) const {
    return Cells(ACol, ARow).toStdString();
}

void TStringGrid::MazeChanged() {
    FKept.Clear();
    viewport()->update();
}

void TStringGrid::MazeChangedAt(const std::vector<TGridCell>& Cells) {
    DropPaintedLayer();
    UpdateCells(Cells);
}

void TStringGrid::DropPaintedLayer() {
    // The cells are marked before the layer is cleared, since afterwards nothing tells which ones
    // had been painted.
    for (const auto& Item : FKept.Cells()) {
        UpdateCell(Item.first);
    }
    FKept.Clear();
}

void TStringGrid::Repaint() {
    // Paints at once, where update() would wait for the event loop.
    viewport()->repaint();
    if (FSelecting) {
        FRepaintedWhileSelecting = true;
    }
}

void TStringGrid::UpdateCell(TGridCell Cell) {
    viewport()->update(CellQRect(Cell.Col, Cell.Row).translated(-Offset()));
}

QPoint TStringGrid::Offset() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TStringGrid::UpdateScrollBars() {
    const QSize Area = viewport()->size();
    // The furthest position brings the content's end to the viewport's edge: 50 columns at a pitch
    // of 17 in 300 pixels scroll from 0 to 550.
    horizontalScrollBar()->setRange(0, std::max(0, FColCount * Pitch() - Area.width()));
    verticalScrollBar()->setRange(0, std::max(0, FRowCount * Pitch() - Area.height()));
    horizontalScrollBar()->setPageStep(std::max(Pitch(), Area.width()));
    verticalScrollBar()->setPageStep(std::max(Pitch(), Area.height()));
}

int TStringGrid::FullyVisibleRows() const {
    return std::max(1, viewport()->height() / Pitch());
}
int TStringGrid::FullyVisibleCols() const {
    return std::max(1, viewport()->width() / Pitch());
}

// Both ends are inclusive. A rectangle past the last cell gives a first index above the last, so
// loops over the range do nothing: with 10 columns and a pitch of 17, x from 200 gives 11 to 9.
TStringGrid::TCellRange TStringGrid::CellsIn(const QRect& ContentRect) const {
    return {std::max(0, ContentRect.left() / Pitch()),
            std::min(FColCount - 1, ContentRect.right() / Pitch()),
            std::max(0, ContentRect.top() / Pitch()),
            std::min(FRowCount - 1, ContentRect.bottom() / Pitch())};
}

void TStringGrid::SetOverlay(const TGridOverlay* Overlay) {
    // Only the pointer is kept, so the overlay must outlive its use here. Setting the same one
    // again repaints nothing; its changed cells need UpdateCells.
    if (Overlay != FOverlay) {
        FOverlay = Overlay;
        viewport()->update();
    }
}

void TStringGrid::UpdateCells(const std::vector<TGridCell>& Cells) {
    for (const TGridCell& Cell : Cells) {
        if (HasCell(Cell.Col, Cell.Row)) {
            UpdateCell(Cell);
        }
    }
}

int TStringGrid::ZoomStep(int Size, int Steps) {
    // From the step at or below Size (at or above it when zooming out), Steps further on.
    const auto Last = static_cast<int>(ZoomSteps.size()) - 1;
    int At = 0;
    while (At < Last && ZoomSteps[static_cast<std::size_t>(At + 1)] <= Size) {
        ++At;
    }
    // With steps 16, 20 and 24 and a Size of 22, At moves on to 24, so one step out gives 20
    // rather than 16.
    if (Steps < 0 && ZoomSteps[static_cast<std::size_t>(At)] < Size) {
        ++At; // between two steps: the first step out is the one just below
    }
    // At may be one past the last step when Size exceeds them all; the clamp comes before the
    // lookup.
    return ZoomSteps[static_cast<std::size_t>(std::clamp(At + Steps, 0, Last))];
}

void TStringGrid::SetCellSize(int Size, std::optional<QPoint> Anchor) {
    // Fitting goes off first, or the next Refit would replace the chosen size.
    SetFitToView(false);
    ApplyCellSize(std::clamp(Size, DesignedCellSize, MaxFitCellSize), Anchor);
}

void TStringGrid::SetFitToView(bool Fit) {
    if (Fit == FFit) {
        return;
    }
    FFit = Fit;
    Refit();
    emit FitToViewChanged(Fit);
}

int TStringGrid::FitCellSize() const {
    // The room without scroll bars: a fitted maze needs none.
    const QSize Room = maximumViewportSize();
    // The tighter direction decides: 400 by 300 pixels for 20 columns and 10 rows allow a pitch of
    // 20, less the line. A maze too big even at DesignedCellSize stays at that size and scrolls.
    const int Side = std::min(Room.width() / FColCount, Room.height() / FRowCount) - LineWidth;
    return std::clamp(Side, DesignedCellSize, MaxFitCellSize);
}

void TStringGrid::Refit() {
    if (FFit) {
        ApplyCellSize(FitCellSize(), QPoint(0, 0));
    }
}

void TStringGrid::ApplyCellSize(int Size, std::optional<QPoint> Anchor) {
    // This also ends the round trip when new scroll ranges resize the viewport and resizeEvent
    // calls Refit again.
    if (Size == FCellSize) {
        return;
    }
    if (!Anchor) {
        const TGridCell Current = FSelection.Current;
        Anchor = VisibleCellRect(Current.Col, Current.Row).isEmpty()
                     ? QPoint(0, 0)
                     : CellQRect(Current.Col, Current.Row).translated(-Offset()).center();
    }
    // Where the anchor is in cells, fractions included, before the pitch changes.
    const QPointF InCells = QPointF(*Anchor + Offset()) / Pitch();
    FCellSize = Size;
    horizontalScrollBar()->setSingleStep(Pitch());
    verticalScrollBar()->setSingleStep(Pitch());
    // The ranges must grow before the values are set, since a scroll bar clamps its value to its
    // range.
    UpdateScrollBars();
    // With the pitch going from 17 to 34, an anchor at 100 scrolled by 70 is 10 cells in; that
    // point moves to 340, and scrolling to 240 puts it back under 100.
    const QPoint Content = (InCells * Pitch()).toPoint();
    horizontalScrollBar()->setValue(Content.x() - Anchor->x());
    verticalScrollBar()->setValue(Content.y() - Anchor->y());
    viewport()->update();
    emit CellSizeChanged(Size);
}

void TStringGrid::ShowTopLeft() {
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void TStringGrid::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollBars();
    Refit();
}

void TStringGrid::scrollContentsBy(int, int) {
    viewport()->update();
}

void TStringGrid::TellCurrent(int Kind) const {
    if (!hasFocus()) {
        return;
    }
    QAccessibleEvent Event(const_cast<TStringGrid*>(this), static_cast<QAccessible::Event>(Kind));
    // Children are numbered row by row: with 10 columns, column 3 of row 2 is child 23.
    Event.setChild(FSelection.Current.Row * FColCount + FSelection.Current.Col);
    TellAssistiveTools(Event);
}

void TStringGrid::CurrentCellChanged() {
    TellCurrent(QAccessible::NameChanged);
}

QString TStringGrid::CellDescription(int ACol, int ARow) const {
    if (!HasCell(ACol, ARow)) {
        return {};
    }
    QStringList Words;
    // A describer replaces the cell's text altogether and is also given what is painted on the
    // cell, null if nothing is. The overlay's words follow either.
    const QString Own =
        FDescriber ? FDescriber(ACol, ARow, FKept.Find({ACol, ARow})) : Cells(ACol, ARow);
    if (!Own.isEmpty()) {
        Words << Own;
    }
    if (FOverlay != nullptr) {
        const QString Shown = FOverlay->CellWords(ACol, ARow);
        if (!Shown.isEmpty()) {
            Words << Shown;
        }
    }
    return Words.join(", ");
}
