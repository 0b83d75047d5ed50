// The string grid's input: the mouse, the keys and the focus moving the current cell and the
// selection, each press asked of the select-cell handler first.
#include "StringGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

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
    const int Key = Event->key();
    if (Ctrl && (Key == Qt::Key_Up || Key == Qt::Key_Down)) {
        QScrollBar* Bar = verticalScrollBar();
        Bar->setValue(Bar->value() + (Key == Qt::Key_Up ? -Pitch() : Pitch()));
        return;
    }
    if (Key == Qt::Key_Space || Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        // The keyboard's click: the cell under the cursor is acted on, as a press there would.
        if (Event->modifiers() & ~Qt::KeypadModifier) {
            QAbstractScrollArea::keyPressEvent(Event);
        } else {
            MoveCurrent(FSelection.Current, false);
        }
        return;
    }
    const std::optional<TGridCell> Target = KeyTarget(Key, Ctrl);
    if (!Target) {
        QAbstractScrollArea::keyPressEvent(Event);
        return;
    }
    if (*Target != FSelection.Current) {
        // Moving is only looking: nothing is asked of the handler, so no cell is edited.
        const TSelection Before = FSelection;
        FSelection = {*Target, Shift ? FSelection.FarEnd : *Target};
        UpdateSelectionChange(Before, FSelection);
        ScrollIntoView(*Target);
        TellCurrent(QAccessible::Focus);
        emit CurrentMoved(Target->Col, Target->Row);
    }
}

std::optional<TGridCell> TStringGrid::KeyTarget(int Key, bool Ctrl) const {
    int C = Col();
    int R = Row();
    const int TopRow = verticalScrollBar()->value() / Pitch();
    switch (Key) {
    case Qt::Key_Up:
        --R;
        break;
    case Qt::Key_Down:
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
        R = Ctrl ? 0 : R;
        break;
    case Qt::Key_End:
        C = FColCount - 1;
        R = Ctrl ? FRowCount - 1 : R;
        break;
    default:
        return std::nullopt;
    }
    return TGridCell{std::clamp(C, 0, FColCount - 1), std::clamp(R, 0, FRowCount - 1)};
}

// Only the focus rectangle changes with the focus: the rest of the grid and its scroll bars keep
// what they show (the base class would repaint the whole widget).
void TStringGrid::focusInEvent(QFocusEvent*) {
    UpdateCell(FSelection.Current);
    TellCurrent(QAccessible::Focus);
}

void TStringGrid::focusOutEvent(QFocusEvent*) {
    UpdateCell(FSelection.Current);
}
