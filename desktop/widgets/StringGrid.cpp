// The string grid: cells, texts, current cell and selection, scrolling and the kept layer.
#include "StringGrid.h"

#include "Accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

const QColor GridLineColor(192, 192, 192);
// From this cell size up the letters are large enough to be smoothed.
constexpr int LargeLetterCell = 24;

} // namespace

void TStringGrid::TKeptCanvas::FillRect(const TRect& Rect) {
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) {
        return;
    }
    const TCellRange Range = FGrid.CellsIn(ToQRect(Rect));
    for (int R = Range.R0; R <= Range.R1; ++R) {
        for (int C = Range.C0; C <= Range.C1; ++C) {
            FGrid.FKept.Fill({C, R}, FBrush);
            FGrid.UpdateCell({C, R});
        }
    }
}

void TStringGrid::TKeptCanvas::TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) {
    TGridCell Cell;
    if (!FGrid.CellAt(QPoint(X, Y) - FGrid.Offset(), Cell)) {
        return;
    }
    FGrid.FKept.SetText(Cell, QString::fromStdString(Text));
    FGrid.UpdateCell(Cell);
}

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

void TStringGrid::ChangeCount(int& Counted, int Count) {
    Count = std::max(1, Count);
    if (Count == Counted) {
        return;
    }
    Counted = Count;
    DropTextsOutside();
    FKept.Clear();
    TGridCell& Far = FSelection.FarEnd;
    Far = {std::min(Far.Col, FColCount - 1), std::min(Far.Row, FRowCount - 1)};
    UpdateScrollBars();
    Refit();
    const TGridCell Current = FSelection.Current;
    const TGridCell Inside{std::min(Current.Col, FColCount - 1),
                           std::min(Current.Row, FRowCount - 1)};
    if (Inside != Current) {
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
    for (const auto& Item : FKept.Cells()) {
        UpdateCell(Item.first);
    }
    FKept.Clear();
}

void TStringGrid::Repaint() {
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

TStringGrid::TCellRange TStringGrid::CellsIn(const QRect& ContentRect) const {
    return {std::max(0, ContentRect.left() / Pitch()),
            std::min(FColCount - 1, ContentRect.right() / Pitch()),
            std::max(0, ContentRect.top() / Pitch()),
            std::min(FRowCount - 1, ContentRect.bottom() / Pitch())};
}

QSize TStringGrid::WholeSize(int CellSize) const {
    const int Step = CellSize + LineWidth;
    return {FColCount * Step + LineWidth, FRowCount * Step + LineWidth};
}

void TStringGrid::PaintWhole(QPainter& P, int CellSize, TWholeLayers Layers) {
    const int Designed = FCellSize;
    FCellSize = std::max(1, CellSize);
    const QSize Size = WholeSize(FCellSize);
    P.save();
    P.fillRect(QRect(QPoint(0, 0), Size), GridLineColor);
    P.translate(LineWidth, LineWidth);
    const TCellRange All{0, FColCount - 1, 0, FRowCount - 1};
    // No selection and no focus on a picture: only what the maze holds.
    const std::optional<TSelection> Shown = FSelecting;
    FSelecting = TSelection{{-1, -1}, {-1, -1}};
    PaintCells(P, All);
    if (Layers.PaintedLayer) {
        PaintKeptLayer(P, All);
    }
    if (Layers.Overlay) {
        PaintOverlay(P, All);
    }
    FSelecting = Shown;
    P.restore();
    FCellSize = Designed;
}

QPoint TStringGrid::TextOrigin(const QRect& Cell) const {
    const int Inset = std::max(2, 2 * FCellSize / DesignedCellSize);
    return Cell.topLeft() + QPoint(Inset, Inset);
}

QFont TStringGrid::LetterFont() const {
    QFont Font = font();
    if (FCellSize != DesignedCellSize && Font.pixelSize() > 0) {
        Font.setPixelSize(std::max(1, Font.pixelSize() * FCellSize / DesignedCellSize));
    }
    // Crisp pixels suit only small letters: large ones without smoothing look jagged.
    if (FCellSize >= LargeLetterCell) {
        Font.setStyleStrategy(QFont::PreferAntialias);
    }
    return Font;
}

const TSelection& TStringGrid::PaintedSelection() const {
    return FSelecting ? *FSelecting : FSelection;
}

void TStringGrid::paintEvent(QPaintEvent* Event) {
    QPainter P(viewport());
    P.fillRect(Event->rect(), palette().color(QPalette::Base));
    const QPoint Off = Offset();
    P.translate(-Off);
    const TCellRange Range = CellsIn(Event->rect().translated(Off));
    PaintLines(P, Range);
    PaintCells(P, Range);
    PaintKeptLayer(P, Range);
    PaintOverlay(P, Range);
    PaintFocus(P);
}

void TStringGrid::PaintOverlay(QPainter& P, const TCellRange& Range) const {
    if (FOverlay == nullptr) {
        return;
    }
    const QFont Font = LetterFont();
    for (int R = Range.R0; R <= Range.R1; ++R) {
        for (int C = Range.C0; C <= Range.C1; ++C) {
            FOverlay->PaintCell(P, CellQRect(C, R), C, R, Font, Cells(C, R));
        }
    }
}

void TStringGrid::SetOverlay(const TGridOverlay* Overlay) {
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
    if (Steps < 0 && ZoomSteps[static_cast<std::size_t>(At)] < Size) {
        ++At; // between two steps: the first step out is the one just below
    }
    return ZoomSteps[static_cast<std::size_t>(std::clamp(At + Steps, 0, Last))];
}

void TStringGrid::SetCellSize(int Size, std::optional<QPoint> Anchor) {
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
    const int Side = std::min(Room.width() / FColCount, Room.height() / FRowCount) - LineWidth;
    return std::clamp(Side, DesignedCellSize, MaxFitCellSize);
}

void TStringGrid::Refit() {
    if (FFit) {
        ApplyCellSize(FitCellSize(), QPoint(0, 0));
    }
}

void TStringGrid::ApplyCellSize(int Size, std::optional<QPoint> Anchor) {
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
    UpdateScrollBars();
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

void TStringGrid::wheelEvent(QWheelEvent* Event) {
    // Ctrl with the wheel zooms about the cell under the pointer, as in any viewer; the wheel
    // alone only scrolls.
    if (Event->modifiers() & Qt::ControlModifier) {
        const int Notches = Event->angleDelta().y() / 120;
        if (Notches != 0) {
            SetCellSize(ZoomStep(FCellSize, Notches), Event->position().toPoint());
        }
        Event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(Event);
}

void TStringGrid::PaintLines(QPainter& P, const TCellRange& Range) const {
    // The lines are what the cells leave uncovered: one fill under the cells is far cheaper than
    // a stroked line per row and column.
    if (Range.C0 > Range.C1 || Range.R0 > Range.R1) {
        return;
    }
    P.fillRect(QRect(QPoint(Range.C0 * Pitch(), Range.R0 * Pitch()),
                     QPoint((Range.C1 + 1) * Pitch() - 1, (Range.R1 + 1) * Pitch() - 1)),
               GridLineColor);
}

void TStringGrid::PaintCells(QPainter& P, const TCellRange& Range) {
    const QRect Selected = PaintedSelection().Range();
    const QFont Font = LetterFont();
    TGridCanvas Canvas(P, Font, palette().color(QPalette::Text));
    // An owner-draw handler fills its whole cell, covering the toolkit's own look: that look is
    // drawn only where no handler paints over it.
    const bool OwnerDrawn = isSignalConnected(QMetaMethod::fromSignal(&TStringGrid::DrawCell));
    const QColor Highlight = palette().color(QPalette::Highlight);
    const QColor Base = palette().color(QPalette::Base);
    for (int R = Range.R0; R <= Range.R1; ++R) {
        for (int C = Range.C0; C <= Range.C1; ++C) {
            const QRect Rect = CellQRect(C, R);
            if (OwnerDrawn) {
                emit DrawCell(C, R, Rect, Canvas);
                continue;
            }
            Canvas.SetBrushColor(Selected.contains(C, R) ? Highlight : Base);
            Canvas.FillRect(Rect);
            const QPoint At = TextOrigin(Rect);
            Canvas.TextOut(At.x(), At.y(), Cells(C, R));
        }
    }
}

void TStringGrid::PaintKeptLayer(QPainter& P, const TCellRange& Range) const {
    if (FKept.IsEmpty()) {
        return;
    }
    const QFont Font = LetterFont();
    TGridCanvas Canvas(P, Font, palette().color(QPalette::Text));
    for (int R = Range.R0; R <= Range.R1; ++R) {
        for (int C = Range.C0; C <= Range.C1; ++C) {
            if (const TKeptCell* Kept = FKept.Find({C, R})) {
                const QRect Rect = CellQRect(C, R);
                Canvas.SetBrushColor(Kept->Fill);
                Canvas.FillRect(Rect);
                const QPoint At = TextOrigin(Rect);
                Canvas.TextOut(At.x(), At.y(), Kept->Text);
                // The way's colours told apart without colour too, as on the printed answer;
                // a lettered cell (the start, the finish) is told by its letter.
                const bool Free = Kept->Fill == ToQColor(clPathFree);
                if (Kept->Text.isEmpty() && (Free || Kept->Fill == ToQColor(clPathWall))) {
                    PaintWayMark(P, Rect, !Free, InkOn(Kept->Fill, Qt::black));
                }
            }
        }
    }
}

void TStringGrid::PaintFocus(QPainter& P) const {
    if (!hasFocus()) {
        return;
    }
    const TGridCell Current = PaintedSelection().Current;
    // Inverted dots stay visible on black walls and white cells alike.
    P.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    P.setPen(QPen(Qt::white, 1, Qt::DotLine));
    P.setBrush(Qt::NoBrush);
    P.drawRect(CellQRect(Current.Col, Current.Row).adjusted(0, 0, -1, -1));
}

bool TStringGrid::CellAt(const QPoint& ViewportPos, TGridCell& Cell) const {
    const QPoint Pos = ViewportPos + Offset();
    if (Pos.x() < 0 || Pos.y() < 0 || Pos.x() >= FColCount * Pitch() ||
        Pos.y() >= FRowCount * Pitch()) {
        return false;
    }
    Cell = {Pos.x() / Pitch(), Pos.y() / Pitch()};
    return true;
}

void TStringGrid::MoveCurrent(TGridCell Cell, bool Extend) {
    const TSelection Before = FSelection;
    const TSelection After{Cell, Extend ? FSelection.FarEnd : Cell};
    bool CanSelect = true;
    FSelecting = After;
    FRepaintedWhileSelecting = false;
    emit SelectCell(Cell.Col, Cell.Row, CanSelect);
    FSelecting.reset();
    const bool Painted = FRepaintedWhileSelecting;
    if (!CanSelect) {
        if (Painted) {
            // That repaint showed the selection that is now not made.
            UpdateSelectionChange(After, Before);
        }
        return;
    }
    FSelection = After;
    if (!Painted) {
        UpdateSelectionChange(Before, After);
    }
    ScrollIntoView(Cell);
    // A press may have changed the cell's words as well as moved to it.
    TellCurrent(Before.Current == Cell ? QAccessible::NameChanged : QAccessible::Focus);
    emit CurrentMoved(Cell.Col, Cell.Row);
}

void TStringGrid::UpdateSelectionChange(const TSelection& Before, const TSelection& After) {
    if (Before == After) {
        return;
    }
    for (const QRect& Range : {Before.Range(), After.Range()}) {
        const QRect Content(CellQRect(Range.left(), Range.top()).topLeft(),
                            CellQRect(Range.right(), Range.bottom()).bottomRight());
        viewport()->update(Content.translated(-Offset()));
    }
}

void TStringGrid::ScrollIntoView(TGridCell Cell) {
    const QRect R = CellQRect(Cell.Col, Cell.Row);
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
    const QPoint Pos = Event->position().toPoint();
    // Some platforms deliver the second press of a double click as a press too; it edits nothing.
    if (FPresses.IsSecondPress(Event->timestamp(), Pos)) {
        return;
    }
    TGridCell Cell;
    if (!CellAt(Pos, Cell)) {
        return;
    }
    if (Event->modifiers() & Qt::ShiftModifier) {
        // Shift only stretches the selection from the current cell.
        const TSelection Before = FSelection;
        FSelection.FarEnd = Cell;
        UpdateSelectionChange(Before, FSelection);
        return;
    }
    FDragging = true;
    MoveCurrent(Cell, false);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* Event) {
    TGridCell Cell;
    if (!FDragging || !(Event->buttons() & Qt::LeftButton) ||
        !CellAt(Event->position().toPoint(), Cell)) {
        return;
    }
    const TSelection Before = FSelection;
    FSelection.FarEnd = Cell;
    UpdateSelectionChange(Before, FSelection);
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
    int C = Col();
    int R = Row();
    const int TopRow = verticalScrollBar()->value() / Pitch();
    switch (Event->key()) {
    case Qt::Key_Up:
        if (Ctrl) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() - Pitch());
            return;
        }
        --R;
        break;
    case Qt::Key_Down:
        if (Ctrl) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() + Pitch());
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
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keyboard's click: the cell under the cursor is acted on, as a press there would.
        if (Event->modifiers() & ~Qt::KeypadModifier) {
            QAbstractScrollArea::keyPressEvent(Event);
            return;
        }
        MoveCurrent(FSelection.Current, false);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(Event);
        return;
    }
    const TGridCell Target{std::clamp(C, 0, FColCount - 1), std::clamp(R, 0, FRowCount - 1)};
    if (Target != FSelection.Current) {
        // Moving is only looking: nothing is asked of the handler, so no cell is edited.
        const TSelection Before = FSelection;
        FSelection = {Target, Shift ? FSelection.FarEnd : Target};
        UpdateSelectionChange(Before, FSelection);
        ScrollIntoView(Target);
        TellCurrent(QAccessible::Focus);
        emit CurrentMoved(Target.Col, Target.Row);
    }
}

void TStringGrid::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollBars();
    Refit();
}

void TStringGrid::scrollContentsBy(int, int) {
    viewport()->update();
}

// Only the focus rectangle changes with the focus: the rest of the grid and its scroll bars keep
// what they show (the base class would repaint the whole widget).
void TStringGrid::focusInEvent(QFocusEvent*) {
    UpdateCell(FSelection.Current);
    TellCurrent(QAccessible::Focus);
}

void TStringGrid::TellCurrent(int Kind) const {
    if (!hasFocus()) {
        return;
    }
    QAccessibleEvent Event(const_cast<TStringGrid*>(this), static_cast<QAccessible::Event>(Kind));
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
    const QString Own = FDescriber ? FDescriber(ACol, ARow) : Cells(ACol, ARow);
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

void TStringGrid::focusOutEvent(QFocusEvent*) {
    UpdateCell(FSelection.Current);
}
