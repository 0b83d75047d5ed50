/*
 * Answers an event filter in three ways for a mouse event: true eats it, false lets it go on, and
 * nothing leaves the decision to the caller.
 */
#include "GridClicks.h"

#include "StringGrid.h"

#include <QMouseEvent>

std::optional<bool> TakeGridMouse(TStringGrid& Grid, QObject* Watched, QEvent* Event, bool Takes,
                                  const std::function<void(TCellPos)>& OnCell) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (Watched != Grid.viewport()) {
            return false;
        }
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        // The press is eaten below, so the grid's own handling will not bring the focus; it is set
        // by hand, for the right button too.
        Grid.setFocus(Qt::MouseFocusReason);
        // A double click would otherwise take the cell twice.
        if (Mouse->button() != Qt::LeftButton || Event->type() != QEvent::MouseButtonPress ||
            !Takes) {
            return true;
        }
        if (const auto Cell = Grid.VisibleCellAt(Mouse->position().toPoint())) {
            OnCell({Cell->Row, Cell->Col});
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return Watched == Grid.viewport();
    default:
        return std::nullopt;
    }
}
