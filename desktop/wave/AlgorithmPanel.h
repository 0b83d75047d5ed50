// The panel «Алгоритм» beside the grid: the search's pseudocode with the line of the step, its two
// queues, where it stands and a sentence for the step, all read from the playback's replay.
#pragma once

#include "LazyDock.h"
#include "SearchPlayer.h"
#include "WaveTrace.h"

#include <QAbstractScrollArea>
#include <QDockWidget>
#include <QPointer>

#include <deque>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TWavePlayback;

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

// Its parts are made when it is first shown; until then they are null.
class TAlgorithmPanel final : public TLazyDock {
    Q_OBJECT

public:
    TAlgorithmPanel(TWavePlayback& Playback, QWidget* Parent);

    // The parts, for the frame's menus and for tests.
    QListWidget* lstCode = nullptr;
    QLabel* lblWaveQueue = nullptr;
    QLabel* lblWallQueue = nullptr;
    TQueueStrip* stripWave = nullptr;
    TQueueStrip* stripWalls = nullptr;
    QLabel* lblLayer = nullptr;
    QLabel* lblCurrent = nullptr;
    QLabel* lblReached = nullptr;
    QLabel* lblSentence = nullptr;
    // The tab «Python»: the same search as a short program, to read and to copy.
    QTabWidget* tabsPanel = nullptr;
    QPlainTextEdit* txtProgram = nullptr;
    QPushButton* btnCopy = nullptr;
    QLabel* lblCopied = nullptr;

    // Wide enough for a queue's few items and a sentence's words.
    static constexpr int MinimumWidth = 320;

    // The background of the line the step executes above all, and of the others it executes.
    static QColor LineColour();
    static QColor AlsoColour();

    // Reads the playback's present step into every part.
    void Refresh();

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* MakeParts();
    QWidget* MakeProgramTab(QWidget* Parent);
    // The sentence's least height: all its lines at its width, five at the least.
    void FitSentence();
    // Line strongly, Also lightly, 1-based; Line 0 lights none.
    void HighlightLines(int Line, const std::vector<int>& Also);
    void ScrollToLines();
    void FillCode(const std::vector<std::string>& Lines);
    // The pseudocode and the queues' strips of the search that plays.
    void ShowSearch(TSearchKind Search);
    void RefreshPlayer(const TSearchPlayer& Player);

    QPointer<TWavePlayback> FPlayback; // the frame may delete it first
    std::vector<int> FLit;             // a line a mark: 0 plain, 1 light, 2 strong
    TSearchKind FCodeOf = TSearchKind::LayeredWave;
    std::deque<TQueueItem> FPlayerQueue; // another search's queue as the strip shows it
};
