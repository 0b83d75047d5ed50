// The string grid: cells, texts, current cell and selection, scrolling and the painted layer.
#include "StringGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Shows a scrollable grid of text cells with a current cell, a selection and free painting on top.
// Texts sit in a map keyed by column and row, and the selection spans FAnchor and FCurrent. The
// canvas has two targets: while paintEvent draws the cells it writes to the viewport, at other
// times to FLayer, an image as large as the whole content that each paint lays over the cells.
// Setting a text erases the layer over that cell, while a changed count or Repaint clears it all.
// Positions are in content pixels, and Offset() is taken off to reach the viewport.
const QColor GridLineColor(192, 192, 192);

// TRect leaves out its right and bottom edges while QRect's corners are both inside, hence the -
// 1: Left 0 and Right 24 cover pixels 0 to 23.
QRect ToQRect(const TRect& R) {
    return {QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1)};
}

} // namespace

void TGridCanvas::FillRect(const TRect& Rect) {
    FillRect(ToQRect(Rect));
}

void TGridCanvas::TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) {
    TextOut(X, Y, QString::fromStdString(Text));
}

void TGridCanvas::FillRect(const QRect& Rect) {
    if (Rect.isEmpty()) {
        return;
    }
    // A painter is set only while paintEvent draws cells. Without one the fill goes to the layer,
    // and LayerChanged asks for the repaint that brings it to the screen.
    if (FPainter != nullptr) {
        FPainter->fillRect(Rect, Brush);
        return;
    }
    QPainter Layer(&FGrid.FLayer);
    Layer.fillRect(Rect, Brush);
    FGrid.LayerChanged(Rect);
}

void TGridCanvas::TextOut(int X, int Y, const QString& Text) {
    if (Text.isEmpty()) {
        return;
    }
    // Always the grid's own text colour, so a letter never vanishes on its fill.
    const QFont& Font = FGrid.font();
    const QColor Ink = FGrid.palette().color(QPalette::Text);
    const QFontMetrics Metrics(Font);
    // In layer mode this box is also the area asked to be repainted, so it has to cover the drawn
    // text.
    const QRect Box(X, Y, Metrics.horizontalAdvance(Text) + 2, Metrics.height());
    auto Draw = [&](QPainter& P) {
        P.setFont(Font);
        P.setPen(Ink);
        P.drawText(Box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Text);
    };
    if (FPainter != nullptr) {
        Draw(*FPainter);
        return;
    }
    QPainter Layer(&FGrid.FLayer);
    Draw(Layer);
    FGrid.LayerChanged(Box);
}

TStringGrid::TStringGrid(QWidget* Parent) : QAbstractScrollArea(Parent), FCanvas(*this) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent fills the whole dirty area itself, so a background fill by Qt would be painted
    // twice.
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(Pitch);
    verticalScrollBar()->setSingleStep(Pitch);
    ResetLayer();
    UpdateScrollBars();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::SetColCount(int Count) {
    ChangeCount(FColCount, Count);
}

void TStringGrid::SetRowCount(int Count) {
    ChangeCount(FRowCount, Count);
}

// Counted is FColCount or FRowCount itself, so one routine serves both. The count stays at 1 or
// more, which leaves a cell for FCurrent and a valid range for the clamping in keyPressEvent.
void TStringGrid::ChangeCount(int& Counted, int Count) {
    Count = std::max(1, Count);
    if (Count == Counted) {
        return;
    }
    Counted = Count;
    DropTextsOutside();
    FAnchor = {std::min(FAnchor.first, FColCount - 1), std::min(FAnchor.second, FRowCount - 1)};
    ResetLayer();
    UpdateScrollBars();
    const TCell Inside{std::min(FCurrent.first, FColCount - 1),
                       std::min(FCurrent.second, FRowCount - 1)};
    // A current cell cut off by the smaller grid moves to the nearest one left: with 10 columns
    // reduced to 6, column 8 becomes 5. SelectCell is emitted, but its answer is not used, since
    // the old cell no longer exists.
    if (Inside != FCurrent) {
        bool CanSelect = true;
        emit SelectCell(Inside.first, Inside.second, CanSelect);
        FCurrent = Inside;
        FAnchor = Inside;
    }
    viewport()->update();
}

void TStringGrid::DropTextsOutside() {
    std::erase_if(FTexts, [this](const auto& Item) {
        return Item.first.first >= FColCount || Item.first.second >= FRowCount;
    });
}

// A cell without an entry reads as empty, which is why SetCells erases an entry instead of storing
// an empty text.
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
    const bool Same = It == FTexts.end() ? Text.isEmpty() : It->second == Text;
    // Once the layer has been painted on, even an unchanged text must go on, because setting it
    // also removes what was painted over the cell.
    if (Same && !FLayerUsed) {
        return; // nothing would look different
    }
    if (Text.isEmpty()) {
        FTexts.erase({ACol, ARow});
    } else {
        FTexts[{ACol, ARow}] = Text;
    }
    // The cell is drawn afresh: whatever was painted over it goes.
    EraseLayer(CellQRect(ACol, ARow));
    viewport()->update(CellQRect(ACol, ARow).translated(-Offset()));
}

void TStringGrid::ClearColumn(int ACol) {
    if (ACol < 0 || ACol >= FColCount) {
        return;
    }
    // From the last row up, as one strip: every cell of the column is drawn afresh.
    for (int R = FRowCount - 1; R >= 0; --R) {
        FTexts.erase({ACol, R});
    }
    // The strip is one cell wide but runs the full height, so painting on the lines between its
    // rows goes too.
    const QRect Column(ACol * Pitch, 0, CellSize, FRowCount * Pitch);
    EraseLayer(Column);
    viewport()->update(Column.translated(-Offset()));
}

// The result is in cells, not pixels, with both corners inside: anchor (4, 1) and current (2, 3)
// give columns 2 to 4 and rows 1 to 3.
QRect TStringGrid::Selection() const {
    return QRect(
        QPoint(std::min(FAnchor.first, FCurrent.first), std::min(FAnchor.second, FCurrent.second)),
        QPoint(std::max(FAnchor.first, FCurrent.first), std::max(FAnchor.second, FCurrent.second)));
}

QRect TStringGrid::CellQRect(int ACol, int ARow) const {
    return {ACol * Pitch, ARow * Pitch, CellSize, CellSize};
}

// In viewport pixels, unlike CellRect; empty when the cell does not exist or is scrolled out of
// sight.
QRect TStringGrid::VisibleCellRect(int ACol, int ARow) const {
    if (!HasCell(ACol, ARow)) {
        return {};
    }
    return CellQRect(ACol, ARow).translated(-Offset()).intersected(viewport()->rect());
}

TRect TStringGrid::CellRect(std::int32_t ACol, std::int32_t ARow) const {
    const QRect R = CellQRect(ACol, ARow);
    // The reverse of ToQRect: QRect's right() and bottom() are the last pixels inside, so 1 is
    // added to get TRect's outer edges.
    return {R.left(), R.top(), R.right() + 1, R.bottom() + 1};
}

std::string TStringGrid::CellText(std::int32_t ACol, std::int32_t ARow) const {
    return Cells(ACol, ARow).toStdString();
}

// Everything painted on the layer is dropped, and repaint() draws at once instead of waiting for
// the event loop as update() does.
void TStringGrid::Repaint() {
    ResetLayer();
    viewport()->repaint();
}

void TStringGrid::ResetLayer() {
    // In device pixels, so the painted way stays sharp on high-density screens.
    const qreal Ratio = devicePixelRatioF();
    const QSize Size(std::max(1, FColCount * Pitch), std::max(1, FRowCount * Pitch));
    // The image is made anew only when the content size or the screen's ratio has changed. The
    // sizes are compared in logical pixels: content of 250 x 250 at ratio 2 is an image of 500 x
    // 500, which again counts as 250 x 250.
    if (FLayer.deviceIndependentSize().toSize() != Size || FLayer.devicePixelRatio() != Ratio) {
        FLayer = QImage(Size * Ratio, QImage::Format_ARGB32_Premultiplied);
        FLayer.setDevicePixelRatio(Ratio);
    }
    // Needed for a new image as well, since QImage starts with undefined pixels.
    FLayer.fill(Qt::transparent);
    FLayerUsed = false;
}

void TStringGrid::EraseLayer(const QRect& ContentRect) {
    if (!FLayerUsed) {
        return;
    }
    QPainter Layer(&FLayer);
    // With the default mode, filling with a transparent colour would leave the old pixels as they
    // are. FLayerUsed stays set, because other parts of the layer may still hold painting.
    Layer.setCompositionMode(QPainter::CompositionMode_Clear);
    Layer.fillRect(ContentRect, Qt::transparent);
}

void TStringGrid::LayerChanged(const QRect& ContentRect) {
    // From now on paintEvent draws the layer, and SetCells no longer skips equal texts.
    FLayerUsed = true;
    viewport()->update(ContentRect.translated(-Offset()));
}

QPoint TStringGrid::Offset() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// The range ends where the content's last pixel meets the viewport's edge: content of 250 in an
// area of 100 scrolls from 0 to 150. A larger area gives a range of 0, and the bar is not needed.
void TStringGrid::UpdateScrollBars() {
    const QSize Area = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, FColCount * Pitch - Area.width()));
    verticalScrollBar()->setRange(0, std::max(0, FRowCount * Pitch - Area.height()));
    horizontalScrollBar()->setPageStep(std::max(Pitch, Area.width()));
    verticalScrollBar()->setPageStep(std::max(Pitch, Area.height()));
}

// Only whole rows count, so a height of 110 with a Pitch of 25 gives 4. The least is 1, so that
// paging still moves in a very low window.
int TStringGrid::FullyVisibleRows() const {
    return std::max(1, viewport()->height() / Pitch);
}
int TStringGrid::FullyVisibleCols() const {
    return std::max(1, viewport()->width() / Pitch);
}

void TStringGrid::paintEvent(QPaintEvent* Event) {
    QPainter P(viewport());
    P.fillRect(Event->rect(), palette().color(QPalette::Base));
    const QPoint Off = Offset();
    // From here on the painter works in content pixels, and Dirty is shifted to match.
    P.translate(-Off);
    const QRect Dirty = Event->rect().translated(Off);
    // Only cells the dirty area touches are drawn: pixels 30 to 80 with a Pitch of 25 give columns
    // 1 to 3. Both ends are kept within the grid, as the viewport may reach past the last cell.
    const int C0 = std::max(0, Dirty.left() / Pitch);
    const int C1 = std::min(FColCount - 1, Dirty.right() / Pitch);
    const int R0 = std::max(0, Dirty.top() / Pitch);
    const int R1 = std::min(FRowCount - 1, Dirty.bottom() / Pitch);
    const QRect Selected = Selection();

    P.setPen(GridLineColor);
    for (int C = C0; C <= C1; ++C) {
        P.drawLine(C * Pitch + CellSize, R0 * Pitch, C * Pitch + CellSize, (R1 + 1) * Pitch - 1);
    }
    for (int R = R0; R <= R1; ++R) {
        P.drawLine(C0 * Pitch, R * Pitch + CellSize, (C1 + 1) * Pitch - 1, R * Pitch + CellSize);
    }

    // Sends the canvas to the viewport for the loop, so that what DrawCell handlers draw belongs
    // to this paint and does not stay in the layer.
    FCanvas.FPainter = &P;
    for (int R = R0; R <= R1; ++R) {
        for (int C = C0; C <= C1; ++C) {
            const QRect Rect = CellQRect(C, R);
            const bool IsSelected = Selected.contains(C, R);
            // The toolkit's own look first; an owner-draw handler paints over it.
            FCanvas.Brush = palette().color(IsSelected ? QPalette::Highlight : QPalette::Base);
            FCanvas.FillRect(Rect);
            FCanvas.TextOut(Rect.left() + 2, Rect.top() + 2, Cells(C, R));
            emit DrawCell(C, R, Rect, FCanvas);
        }
    }
    // P ends with this method, so the canvas must let go of it; later drawing goes to the layer
    // again.
    FCanvas.FPainter = nullptr;

    if (FLayerUsed) {
        const qreal Ratio = FLayer.devicePixelRatio();
        // The layer comes after the cells so that its painting covers them. The source rectangle
        // is in the image's own pixels: at ratio 2, x 10 and width 50 are read from x 20 and width
        // 100.
        P.drawImage(QRectF(Dirty), FLayer,
                    QRectF(Dirty.x() * Ratio, Dirty.y() * Ratio, Dirty.width() * Ratio,
                           Dirty.height() * Ratio));
    }
    if (hasFocus()) {
        // Inverted dots stay visible on black walls and white cells alike.
        P.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen Dots(Qt::white, 1, Qt::DotLine);
        P.setPen(Dots);
        P.setBrush(Qt::NoBrush);
        // An outline drawn by drawRect reaches one pixel beyond the rectangle's width and height,
        // so 1 is taken off to keep it inside the cell.
        P.drawRect(CellQRect(FCurrent.first, FCurrent.second).adjusted(0, 0, -1, -1));
    }
}

// Cell is written only when the result is true. Negative positions are refused before the
// division, which rounds towards zero and would turn -3 / 25 into cell 0. A point on a grid line
// counts for the cell left of it or above it.
bool TStringGrid::CellAt(const QPoint& ViewportPos, TCell& Cell) const {
    const QPoint Pos = ViewportPos + Offset();
    if (Pos.x() < 0 || Pos.y() < 0 || Pos.x() >= FColCount * Pitch ||
        Pos.y() >= FRowCount * Pitch) {
        return false;
    }
    Cell = {Pos.x() / Pitch, Pos.y() / Pitch};
    return true;
}

void TStringGrid::MoveCurrent(TCell Cell, bool Extend) {
    bool CanSelect = true;
    // The handler may refuse by clearing CanSelect, so it is asked before anything changes.
    emit SelectCell(Cell.first, Cell.second, CanSelect);
    if (!CanSelect) {
        return;
    }
    FCurrent = Cell;
    // When extending, the anchor stays behind and the selection stretches from it to the new
    // current cell.
    if (!Extend) {
        FAnchor = Cell;
    }
    ScrollIntoView(Cell);
    viewport()->update();
}

// Scrolls no further than needed, with the grid line after the cell included. With cells of 24, a
// line of 1 and an area of 100, column 5 ends at pixel 148, so from 0 the bar goes to 148 + 1 + 1
// - 100 = 50.
void TStringGrid::ScrollIntoView(TCell Cell) {
    const QRect R = CellQRect(Cell.first, Cell.second);
    const QSize Area = viewport()->size();
    QScrollBar* H = horizontalScrollBar();
    QScrollBar* V = verticalScrollBar();
    if (R.left() < H->value()) {
        H->setValue(R.left());
    } else if (R.right() + LineWidth >= H->value() + Area.width()) {
        H->setValue(R.right() + LineWidth + 1 - Area.width());
    }
    if (R.top() < V->value()) {
        V->setValue(R.top());
    } else if (R.bottom() + LineWidth >= V->value() + Area.height()) {
        V->setValue(R.bottom() + LineWidth + 1 - Area.height());
    }
}

void TStringGrid::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) {
        return;
    }
    // Some platforms deliver the second press of a double click as a press too; it edits nothing.
    const QPoint Pos = Event->position().toPoint();
    // A press is the second of a pair when it is close enough to the last in both time and place.
    // A third quick press is not, because FLastWasSecond is then set, so it acts as a first press
    // again.
    const bool Second =
        FHavePress && !FLastWasSecond &&
        Event->timestamp() - FLastPressTime <=
            static_cast<quint64>(QApplication::doubleClickInterval()) &&
        (Pos - FLastPressPos).manhattanLength() <= QApplication::startDragDistance();
    // Remembered before any return below, so presses outside the cells count for the next
    // comparison too.
    FHavePress = true;
    FLastWasSecond = Second;
    FLastPressTime = Event->timestamp();
    FLastPressPos = Pos;
    if (Second) {
        return;
    }
    TCell Cell;
    if (!CellAt(Event->position().toPoint(), Cell)) {
        return;
    }
    if (Event->modifiers() & Qt::ShiftModifier) {
        // Shift only stretches the selection from the current cell.
        FAnchor = Cell;
        viewport()->update();
        return;
    }
    FDragging = true;
    MoveCurrent(Cell, false);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* Event) {
    TCell Cell;
    if (!FDragging || !(Event->buttons() & Qt::LeftButton) ||
        !CellAt(Event->position().toPoint(), Cell)) {
        return;
    }
    // Dragging moves the anchor, while Shift with the keys moves the current cell. The cell first
    // pressed therefore stays current, and SelectCell is not asked again. Outside the cells the
    // last anchor is kept.
    if (Cell != FAnchor) {
        FAnchor = Cell;
        viewport()->update();
    }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        FDragging = false;
    }
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* Event) {
    // The second press of a double click selects nothing.
    Event->accept();
}

void TStringGrid::keyPressEvent(QKeyEvent* Event) {
    const bool Ctrl = Event->modifiers() & Qt::ControlModifier;
    const bool Shift = Event->modifiers() & Qt::ShiftModifier;
    int C = FCurrent.first;
    int R = FCurrent.second;
    // The topmost row in view, even when only part of it shows; Ctrl with PageUp or PageDown
    // counts from it.
    const int TopRow = verticalScrollBar()->value() / Pitch;
    switch (Event->key()) {
    case Qt::Key_Up:
        // Ctrl with Up or Down scrolls the view by one row and leaves the current cell where it
        // is.
        if (Ctrl) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() - Pitch);
            return;
        }
        --R;
        break;
    case Qt::Key_Down:
        if (Ctrl) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() + Pitch);
            return;
        }
        ++R;
        break;
    case Qt::Key_Left:
        C -= Ctrl ? FullyVisibleCols() : 1;
        break;
    case Qt::Key_Right:
        C += Ctrl ? FullyVisibleCols() : 1;
        break;
    case Qt::Key_PageUp:
        R = Ctrl ? TopRow : R - FullyVisibleRows();
        break;
    case Qt::Key_PageDown:
        // With TopRow 3 and 4 rows fully visible, Ctrl goes to row 3 + 4 - 1 = 6, the last of that
        // page.
        R = Ctrl ? TopRow + FullyVisibleRows() - 1 : R + FullyVisibleRows();
        break;
    case Qt::Key_Home:
        C = 0;
        if (Ctrl) {
            R = 0;
        }
        break;
    case Qt::Key_End:
        C = FColCount - 1;
        if (Ctrl) {
            R = FRowCount - 1;
        }
        break;
    default:
        QAbstractScrollArea::keyPressEvent(Event);
        return;
    }
    // The cases above may step outside the grid and rely on this: PageUp from row 2 with 4 visible
    // rows gives -2, which becomes 0. At an edge the target equals the current cell, and no
    // SelectCell is emitted.
    const TCell Target{std::clamp(C, 0, FColCount - 1), std::clamp(R, 0, FRowCount - 1)};
    if (Target != FCurrent) {
        MoveCurrent(Target, Shift);
    }
}

void TStringGrid::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    // The ranges and page steps depend on the viewport's size, so they are worked out again after
    // each resize.
    UpdateScrollBars();
}

// The distance is not used: paintEvent reads Offset() afresh, so a full redraw shows the new
// position.
void TStringGrid::scrollContentsBy(int, int) {
    viewport()->update();
}

// The dotted frame is drawn only while the grid has the focus, so gaining or losing it needs a
// redraw.
void TStringGrid::focusInEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusInEvent(Event);
    viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusOutEvent(Event);
    viewport()->update();
}
