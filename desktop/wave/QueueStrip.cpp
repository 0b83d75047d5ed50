// A queue's cells as a strip, front first: only the items in view are painted.
#include "QueueStrip.h"

#include "WaveExplain.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Draws a queue it does not own as a row of equally wide boxes and reports the cell under the
// mouse. The equal width turns a position into an index by division, so painting and pointing need
// no walk over the whole queue. SetItems takes the queue's address and must be called again when
// the queue changes, to renew the scroll range and the pointed item; the queue has to live as long
// as it is set here. The scroll bar's value shifts both the drawing and the hit test, which must
// agree.
QString Cell(TCellPos P) {
    return QString::fromStdString(WaveExplain::CellName(P));
}

} // namespace

TQueueStrip::TQueueStrip(QWidget* Parent) : QAbstractScrollArea(Parent) {
    Measure();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without tracking, moves would arrive only while a button is held.
    viewport()->setMouseTracking(true);
}

void TQueueStrip::Measure() {
    const QFontMetrics Metrics(font());
    // A sample name sets one width for all boxes, with 10 pixels to spare; the height holds two
    // lines of text, the cell and its wave.
    FItemWidth = Metrics.horizontalAdvance("(50, 50)") + 10;
    FItemHeight = 2 * Metrics.height() + 6;
    horizontalScrollBar()->setSingleStep(FItemWidth);
}

void TQueueStrip::changeEvent(QEvent* Event) {
    // A font grown or shrunk (the projector setting) takes the items' room with it.
    if (Event->type() == QEvent::FontChange) {
        // First, since the size hint and the scroll range below are computed from the item sizes.
        Measure();
        updateGeometry();
        UpdateRange();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(Event);
}

QSize TQueueStrip::sizeHint() const {
    // The bar's height is counted even while the bar is hidden, so the strip keeps its height when
    // the queue outgrows the view.
    const int Bar = horizontalScrollBar()->sizeHint().height();
    return {FItemWidth * 5, FItemHeight + Bar + 2 * frameWidth() + 2};
}

QSize TQueueStrip::minimumSizeHint() const {
    return {FItemWidth * 2, sizeHint().height()};
}

void TQueueStrip::SetItems(const std::deque<TQueueItem>* Items) {
    FItems = Items;
    UpdateRange();
    viewport()->update();
    // The item under a still mouse may now hold another cell.
    const long Was = FPointed;
    // Cleared so that SetPointed does not take the same index for no change: if item 2 was pointed
    // at and still is, its new cell is sent out.
    FPointed = -1;
    if (Was >= 0) {
        SetPointed(ItemAt(viewport()->mapFromGlobal(QCursor::pos()).x()));
    }
}

void TQueueStrip::SetOver(bool Over) {
    if (Over != FOver) {
        FOver = Over;
        viewport()->update();
    }
}

QRect TQueueStrip::ItemRect(std::size_t Index) const {
    // In viewport coordinates: item 3 at width 60, scrolled by 100, starts at 180 - 100 = 80, and
    // the box is drawn one pixel in.
    const int X = static_cast<int>(Index) * FItemWidth - horizontalScrollBar()->value();
    return {X + 1, 1, FItemWidth - 2, FItemHeight};
}

void TQueueStrip::UpdateRange() {
    const auto Width = static_cast<long>(Count()) * FItemWidth;
    // Twenty items of 60 in a view of 320 give 1200 - 320 = 880; a queue that fits gives 0. The
    // cap below keeps the value within int.
    const long Range = std::max(0L, Width - viewport()->width());
    horizontalScrollBar()->setRange(0, static_cast<int>(std::min<long>(Range, 1L << 30)));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

long TQueueStrip::ItemAt(int X) const {
    const long At = (static_cast<long>(X) + horizontalScrollBar()->value()) / FItemWidth;
    // X is tested by itself because division rounds toward zero: -10 unscrolled would otherwise
    // hit item 0. Past the last item the answer is also -1.
    return X >= 0 && At < static_cast<long>(Count()) ? At : -1;
}

void TQueueStrip::SetPointed(long Index) {
    // Moves within one box end here, so Pointed is sent when the index changes, not at every mouse
    // move.
    if (Index == FPointed) {
        return;
    }
    FPointed = Index;
    viewport()->update();
    // Index must be -1 or within the queue, as ItemAt returns it; -1 sends a default TCellPos.
    emit Pointed(Index >= 0 ? (*FItems)[static_cast<std::size_t>(Index)].Cell : TCellPos{});
}

void TQueueStrip::paintEvent(QPaintEvent*) {
    QPainter P(viewport());
    const QPalette::ColorGroup Group = FOver ? QPalette::Disabled : QPalette::Active;
    P.fillRect(viewport()->rect(), palette().brush(Group, QPalette::Base));
    if (Count() == 0) {
        P.setPen(palette().color(QPalette::PlaceholderText));
        P.drawText(viewport()->rect().adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   FOver ? tr("пусто · поиск окончен", "a queue") : tr("пусто", "a queue"));
        return;
    }
    const auto First = static_cast<std::size_t>(std::max(0L, ItemAt(0)));
    const int Offset = horizontalScrollBar()->value();
    // One past the last box in view, partly shown ones included: at width 60, scrolled by 100 in a
    // view of 330, First is 1 and Last is 430 / 60 + 1 = 8, so items 1 to 7 are drawn.
    const auto Last = std::min(
        Count(), static_cast<std::size_t>((Offset + viewport()->width()) / FItemWidth + 1));
    const QFontMetrics Metrics(font());
    for (std::size_t I = First; I < Last; ++I) {
        const QRect Item = ItemRect(I);
        const TQueueItem& Queued = (*FItems)[I];
        P.fillRect(Item, palette().brush(Group, QPalette::AlternateBase));
        // The front, taken next, and the item pointed at stand out by their frames.
        const bool Pointed = static_cast<long>(I) == FPointed;
        const bool Front = I == 0 && !FOver;
        P.setPen(QPen(Pointed ? palette().color(Group, QPalette::Text)
                              : palette().color(Group, QPalette::Mid),
                      Front || Pointed ? 2 : 1));
        // drawRect's outline reaches one pixel beyond the given width and height, hence the
        // shortening.
        P.drawRect(Item.adjusted(0, 0, -1, -1));
        P.setPen(palette().color(Group, QPalette::Text));
        const QRect Top(Item.left(), Item.top() + 3, Item.width(), Metrics.height());
        P.drawText(Top, Qt::AlignHCenter, Cell(Queued.Cell));
        P.drawText(Top.translated(0, Metrics.height()), Qt::AlignHCenter,
                   QString::fromStdString(WaveExplain::WaveName(Queued.Wave)));
    }
    if (FOver) {
        // Over the greyed items, on the base colour, at the strip's right end.
        const QString Note = tr("поиск окончен");
        const int Width = Metrics.horizontalAdvance(Note) + 12;
        // Placed without the scroll offset, so the note stays put while the items move under it.
        const QRect NoteBox(viewport()->width() - Width - 4, (FItemHeight - Metrics.height()) / 2,
                            Width, Metrics.height() + 4);
        P.fillRect(NoteBox, palette().base());
        P.setPen(palette().color(QPalette::Active, QPalette::Text));
        P.drawRect(NoteBox.adjusted(0, 0, -1, -1));
        P.drawText(NoteBox, Qt::AlignCenter, Note);
    }
}

void TQueueStrip::mouseMoveEvent(QMouseEvent* Event) {
    SetPointed(ItemAt(static_cast<int>(Event->position().x())));
}

void TQueueStrip::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    // The range depends on the viewport's width, so it is worked out again after each resize.
    UpdateRange();
}

bool TQueueStrip::viewportEvent(QEvent* Event) {
    // Leaving the viewport brings no further mouse move, so the pointed item is cleared here; the
    // event still goes on to the base class.
    if (Event->type() == QEvent::Leave) {
        SetPointed(-1);
    }
    return QAbstractScrollArea::viewportEvent(Event);
}
