// The panel «Алгоритм»: each part is filled from the replay at the step shown and from the words
// the solver gives for it; nothing here follows the search on its own.
#include "AlgorithmPanel.h"

#include "Accessible.h"

#include "WaveExplain.h"
#include "WavePlayback.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Draws the wave search's state at the current step: pseudocode with one line highlighted, the two
// queues as scrollable strips, and labels with the counts, the current cell and a sentence on the
// step. A change in the playback leads to Refresh, which reads the replay and hands the strips
// pointers to its queues; the strips copy nothing. In the other direction, a strip under the mouse
// emits Pointed, which goes to the playback's PointAt. The widgets are built by MakeParts on
// demand, so until then Refresh has nothing to fill.
QString Cell(TCellPos P) {
    return QString::fromStdString(WaveExplain::CellName(P));
}

QLabel* Heading(const QString& Text, QWidget* Parent) {
    auto* Label = new QLabel(Text, Parent);
    QFont Bold = Label->font();
    Bold.setBold(true);
    Label->setFont(Bold);
    return Label;
}

} // namespace

// Items have one fixed size, taken from the font and a sample cell name, so index and position
// convert by plain arithmetic. The height is two text lines plus 3 pixels above and below.
TQueueStrip::TQueueStrip(QWidget* Parent) : QAbstractScrollArea(Parent) {
    const QFontMetrics Metrics(font());
    FItemWidth = Metrics.horizontalAdvance("(50, 50)") + 10;
    FItemHeight = 2 * Metrics.height() + 6;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without tracking, moves would arrive only while a button is held down.
    viewport()->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(FItemWidth);
}

// Room for the scroll bar is included even when it is hidden: the vertical policy is Fixed, so a
// bar that appears must not eat into the items. The last 2 pixels are the margin above and below
// an item.
QSize TQueueStrip::sizeHint() const {
    const int Bar = horizontalScrollBar()->sizeHint().height();
    return {FItemWidth * 5, FItemHeight + Bar + 2 * frameWidth() + 2};
}

QSize TQueueStrip::minimumSizeHint() const {
    return {FItemWidth * 2, sizeHint().height()};
}

// Keeps the pointer without owning the deque, so the caller must call again before the deque goes
// away and after its contents change. The range is updated first, because a shorter queue can pull
// the scroll position back, and ItemAt depends on that position.
void TQueueStrip::SetItems(const std::deque<TQueueItem>* Items) {
    FItems = Items;
    UpdateRange();
    viewport()->update();
    // The item under a still mouse may now hold another cell.
    const long Was = FPointed;
    // SetPointed ignores an index equal to the old one. With item 3 pointed at and the front taken
    // away, index 3 holds another cell; the reset lets that cell be reported.
    FPointed = -1;
    if (Was >= 0) {
        SetPointed(ItemAt(viewport()->mapFromGlobal(QCursor::pos()).x()));
    }
}

// In viewport coordinates, with the scroll offset taken off; a pixel is left free on each side, so
// neighbouring frames stand 2 pixels apart.
QRect TQueueStrip::ItemRect(std::size_t Index) const {
    const int X = static_cast<int>(Index) * FItemWidth - horizontalScrollBar()->value();
    return {X + 1, 1, FItemWidth - 2, FItemHeight};
}

// Depends on both the item count and the viewport width, so SetItems and resizeEvent each call it.
// The scroll bar takes an int, hence the cap at 2^30 for a very long queue.
void TQueueStrip::UpdateRange() {
    const auto Width = static_cast<long>(Count()) * FItemWidth;
    const long Range = std::max(0L, Width - viewport()->width());
    horizontalScrollBar()->setRange(0, static_cast<int>(std::min<long>(Range, 1L << 30)));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

// The inverse of ItemRect: with items 60 wide and a scroll of 130, X = 0 gives 130 / 60 = 2. Left
// of the viewport or past the last item gives -1. The height of the mouse is not considered.
long TQueueStrip::ItemAt(int X) const {
    const long At = (static_cast<long>(X) + horizontalScrollBar()->value()) / FItemWidth;
    return X >= 0 && At < static_cast<long>(Count()) ? At : -1;
}

// Index must come from ItemAt or be -1, since it goes straight into the deque. Moves within one
// item stop at the first test, so they cause neither a repaint nor a signal. Pointing at nothing
// is sent as a default TCellPos.
void TQueueStrip::SetPointed(long Index) {
    if (Index == FPointed) {
        return;
    }
    FPointed = Index;
    viewport()->update();
    emit Pointed(Index >= 0 ? (*FItems)[static_cast<std::size_t>(Index)].Cell : TCellPos{});
}

void TQueueStrip::paintEvent(QPaintEvent*) {
    QPainter P(viewport());
    P.fillRect(viewport()->rect(), palette().base());
    if (Count() == 0) {
        P.setPen(palette().color(QPalette::PlaceholderText));
        P.drawText(viewport()->rect().adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   "пусто");
        return;
    }
    // Only the items in view are drawn, so a long queue costs no more than a short one. With items
    // 60 wide, a scroll of 130 and a viewport of 200, First is 2 and Last is 330 / 60 + 1 = 6, so
    // items 2 to 5 are painted, those cut by the edges included.
    const auto First = static_cast<std::size_t>(std::max(0L, ItemAt(0)));
    const int Offset = horizontalScrollBar()->value();
    const auto Last = std::min(
        Count(), static_cast<std::size_t>((Offset + viewport()->width()) / FItemWidth + 1));
    const QFontMetrics Metrics(font());
    for (std::size_t I = First; I < Last; ++I) {
        const QRect Item = ItemRect(I);
        const TQueueItem& Queued = (*FItems)[I];
        P.fillRect(Item, palette().alternateBase());
        // The front, taken next, and the item pointed at stand out by their frames.
        const bool Pointed = static_cast<long>(I) == FPointed;
        P.setPen(
            QPen(Pointed ? Qt::black : palette().color(QPalette::Mid), I == 0 || Pointed ? 2 : 1));
        // An outline drawn by drawRect reaches one pixel past the rectangle's width and height, so
        // both are cut by one.
        P.drawRect(Item.adjusted(0, 0, -1, -1));
        P.setPen(palette().color(QPalette::Text));
        const QRect Top(Item.left(), Item.top() + 3, Item.width(), Metrics.height());
        P.drawText(Top, Qt::AlignHCenter, Cell(Queued.Cell));
        P.drawText(Top.translated(0, Metrics.height()), Qt::AlignHCenter,
                   QString::number(Queued.Wave));
    }
}

void TQueueStrip::mouseMoveEvent(QMouseEvent* Event) {
    SetPointed(ItemAt(static_cast<int>(Event->position().x())));
}

void TQueueStrip::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    UpdateRange();
}

// Leaving the viewport brings no further mouse move, so the pointed item is cleared here.
bool TQueueStrip::viewportEvent(QEvent* Event) {
    if (Event->type() == QEvent::Leave) {
        SetPointed(-1);
    }
    return QAbstractScrollArea::viewportEvent(Event);
}

QColor TAlgorithmPanel::LineColour() {
    return {0xF2, 0xD7, 0xE6}; // a light shade of the purple that marks the cell of the step
}

// MakeParts uses FPlayback, so it must not run before this constructor has set it up. Both
// connections are made at once, and Refresh copes with widgets not yet built. The destroyed signal
// lets the strips drop queues that go away with the playback, provided FPlayback already reads as
// null then.
TAlgorithmPanel::TAlgorithmPanel(TWavePlayback& Playback, QWidget* Parent)
    : TLazyDock("Алгоритм", Parent, [this] { return MakeParts(); }), FPlayback(&Playback) {
    setObjectName("AlgorithmPanel");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    connect(&Playback, &TWavePlayback::Changed, this, &TAlgorithmPanel::Refresh);
    connect(&Playback, &QObject::destroyed, this, &TAlgorithmPanel::Refresh);
}

QWidget* TAlgorithmPanel::MakeParts() {
    auto* Body = new QWidget(this);
    auto* Stack = new QVBoxLayout(Body);
    Stack->setContentsMargins(6, 4, 6, 6);

    lstCode = new QListWidget(Body);
    lstCode->setSelectionMode(QAbstractItemView::NoSelection);
    lstCode->setFocusPolicy(Qt::NoFocus);
    lstCode->setWordWrap(true);
    lstCode->setResizeMode(QListView::Adjust);
    lstCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto& Lines = WaveExplain::Lines();
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        // Each level of the pseudocode's indent as an em space, wide enough to read as one.
        QString Line = QString::fromStdString(Lines[I]);
        qsizetype Indent = 0;
        while (Indent < Line.size() && Line[Indent] == ' ') {
            ++Indent;
        }
        // Two spaces make one level, so a line that starts with 4 spaces gets 2 em spaces.
        Line = QString(Indent / 2, QChar(0x2003)) + Line.mid(Indent);
        lstCode->addItem(QString("%1. %2").arg(static_cast<int>(I) + 1).arg(Line));
    }
    // Six rows at least; measured after the rows are added, since an empty list has no row height
    // to give.
    lstCode->setMinimumHeight(lstCode->sizeHintForRow(0) * 6);
    Stack->addWidget(lstCode, 3);

    lblWaveQueue = Heading({}, Body);
    stripWave = new TQueueStrip(Body);
    lblWallQueue = Heading({}, Body);
    stripWalls = new TQueueStrip(Body);
    for (QWidget* Part :
         std::initializer_list<QWidget*>{lblWaveQueue, stripWave, lblWallQueue, stripWalls}) {
        Stack->addWidget(Part);
    }
    for (TQueueStrip* Strip : {stripWave, stripWalls}) {
        connect(Strip, &TQueueStrip::Pointed, FPlayback.data(), &TWavePlayback::PointAt);
    }

    lblLayer = new QLabel(Body);
    lblCurrent = new QLabel(Body);
    lblReached = new QLabel(Body);
    lblSentence = new QLabel(Body);
    lblSentence->setWordWrap(true);
    lblSentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSentence->setMinimumHeight(6 * lblSentence->fontMetrics().height());
    lblSentence->setFrameShape(QFrame::StyledPanel);
    for (QLabel* Part : {lblLayer, lblCurrent, lblReached}) {
        Stack->addWidget(Part);
    }
    Stack->addWidget(lblSentence, 1);
    // What the labels say changes at every step; their widths must not move the dock's edge, or
    // the whole window would be laid out and painted again at each step.
    for (QLabel* Part :
         {lblWaveQueue, lblWallQueue, lblLayer, lblCurrent, lblReached, lblSentence}) {
        Part->setSizePolicy(QSizePolicy::Ignored, Part->sizePolicy().verticalPolicy());
    }
    Body->setMinimumWidth(MinimumWidth);
    return Body;
}

// Refresh leaves the labels alone while the panel is hidden, so they are brought up to date here.
void TAlgorithmPanel::showEvent(QShowEvent* Event) {
    QDockWidget::showEvent(Event);
    Refresh();
}

// Line counts from 1, like the numbers in the list, and 0 means no line: item(-1) gives null and
// is skipped. Moving from 4 to 5 clears row 3 and marks row 4, leaving the rest of the list
// untouched.
void TAlgorithmPanel::HighlightLine(int Line) {
    if (Line == FLine) {
        return;
    }
    for (const int Row : {FLine, Line}) {
        if (QListWidgetItem* Item = lstCode->item(Row - 1)) {
            const bool On = Row == Line;
            Item->setBackground(On ? QBrush(LineColour()) : QBrush());
            QFont Face = lstCode->font();
            Face.setBold(On);
            Item->setFont(Face);
        }
    }
    FLine = Line;
    if (QListWidgetItem* Item = lstCode->item(Line - 1)) {
        lstCode->scrollToItem(Item);
        // Current, not selected: assistive tools read the highlighted line as the list's own.
        lstCode->setCurrentItem(Item, QItemSelectionModel::NoUpdate);
    }
}

void TAlgorithmPanel::Refresh() {
    if (lstCode == nullptr) {
        return; // never shown: nothing to fill
    }
    // Asked for afresh each time, so no replay pointer is kept here between calls. Null covers
    // both a missing playback and a playback with no replay.
    const TWaveReplay* Replay = FPlayback != nullptr ? FPlayback->Replay() : nullptr;
    // Hidden, only what points into the replay is kept fresh; the rest waits to be shown.
    stripWave->SetItems(Replay != nullptr ? &Replay->WaveQueue() : nullptr);
    stripWalls->SetItems(Replay != nullptr ? &Replay->WallQueue() : nullptr);
    if (!isVisible()) {
        return;
    }
    auto Counts = [](const char* Name, std::size_t Now, std::size_t Peak) {
        return QString("%1: %2 · наибольшая: %3").arg(Name).arg(Now).arg(Peak);
    };
    if (Replay == nullptr) {
        HighlightLine(0);
        lblWaveQueue->setText(Counts("Очередь волны", 0, 0));
        lblWallQueue->setText(Counts("Очередь стен", 0, 0));
        lblLayer->setText("Слой —");
        lblCurrent->setText("Клетка: —");
        lblReached->setText("Клеток достигнуто: —");
        lblSentence->setText("«Пошагово» или F6 пройдёт волну по шагам; здесь будет сказано, что "
                             "делает каждый шаг.");
        return;
    }
    HighlightLine(WaveExplain::CurrentLine(*Replay));
    lblWaveQueue->setText(Counts("Очередь волны", Replay->WaveQueue().size(), Replay->WavePeak()));
    lblWallQueue->setText(Counts("Очередь стен", Replay->WallQueue().size(), Replay->WallPeak()));
    // The layer equals the grenades spent and is shown counting from 1: Layer() of 2 reads as
    // layer 3 with 2 spent. A negative layer is shown as the first, with 0 spent.
    const std::int32_t Spent = std::max(0, Replay->Layer());
    lblLayer->setText(QString("Слой %1 · гранат потрачено: %2 из %3")
                          .arg(Spent + 1)
                          .arg(Spent)
                          .arg(Replay->Trace().Limit()));
    // A negative row means the step has no current cell, so it must be tested before Cell is asked
    // about it. The wave number may carry a sign, which is dropped for display.
    const TCellPos Current = Replay->Current();
    lblCurrent->setText(Current.Row < 0 ? QString("Клетка: —")
                                        : QString("Клетка: %1, волна %2")
                                              .arg(Cell(Current))
                                              .arg(std::abs(Replay->Cell(Current).Wave)));
    lblReached->setText(QString("Клеток достигнуто: %1").arg(Replay->Reached()));
    lblSentence->setText(QString::fromStdString(WaveExplain::Sentence(*Replay)));
    AnnounceChange(lblSentence);
}
