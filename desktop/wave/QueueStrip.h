// One queue of a replay as a strip of its cells, for the panel «Алгоритм».
#pragma once

#include "WaveTrace.h"

#include <QAbstractScrollArea>

#include <deque>

// One queue as a strip of its cells in order, front first, each its row, column (from 1) and
// wave. Paints only the items in view, so a strip of thousands costs what a screenful does.
class TQueueStrip final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TQueueStrip(QWidget* Parent = nullptr);

    // Items must stay alive until the next call; nullptr shows an empty strip.
    void SetItems(const std::deque<TQueueItem>* Items);
    // Once the search is over what is left in the queue is never taken: shown greyed.
    void SetOver(bool Over);
    bool Over() const { return FOver; }
    std::size_t Count() const { return FItems != nullptr ? FItems->size() : 0; }
    // The item's box in the viewport's coordinates (it may lie out of view).
    QRect ItemRect(std::size_t Index) const;
    int ItemWidth() const { return FItemWidth; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The cell of the item under the mouse; (-1, -1) when it leaves the items.
    void Pointed(TCellPos Cell);

protected:
    void changeEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;

private:
    // The items' size in the strip's font.
    void Measure();
    void UpdateRange();
    // The item at X in the viewport, or -1.
    long ItemAt(int X) const;
    void SetPointed(long Index);

    const std::deque<TQueueItem>* FItems = nullptr;
    int FItemWidth;
    int FItemHeight;
    long FPointed = -1;
    bool FOver = false;
};
