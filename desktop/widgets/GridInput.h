// The string grid's input state: the selected range and the filter of double-click presses.
#pragma once

#include "GridCell.h"

#include <QApplication>
#include <QPoint>
#include <QRect>

#include <algorithm>

// The selected range: the current cell at one end and the other end wherever the mouse left it.
// A click collapses both onto one cell; a drag or a Shift-click moves the far end; Shift with the
// keys moves the current cell and keeps the far end.
struct TSelection {
    TGridCell Current;
    TGridCell FarEnd;

    // (left, top) and (right, bottom), inclusive, as (column, row).
    QRect Range() const {
        return {QPoint(std::min(FarEnd.Col, Current.Col), std::min(FarEnd.Row, Current.Row)),
                QPoint(std::max(FarEnd.Col, Current.Col), std::max(FarEnd.Row, Current.Row))};
    }
    friend bool operator==(const TSelection&, const TSelection&) = default;
};

// Tells the second press of a double click from a new press, for platforms that deliver it as a
// press too.
class TDoublePressFilter {
public:
    // Call once for every left press, in order.
    bool IsSecondPress(quint64 Timestamp, QPoint Pos) {
        const bool Second =
            FHavePress && !FLastWasSecond &&
            Timestamp - FLastTime <= static_cast<quint64>(QApplication::doubleClickInterval()) &&
            (Pos - FLastPos).manhattanLength() <= QApplication::startDragDistance();
        FHavePress = true;
        FLastWasSecond = Second;
        FLastTime = Timestamp;
        FLastPos = Pos;
        return Second;
    }

private:
    bool FHavePress = false;
    bool FLastWasSecond = false;
    quint64 FLastTime = 0;
    QPoint FLastPos;
};
