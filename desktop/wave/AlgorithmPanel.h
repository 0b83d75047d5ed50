// The panel «Алгоритм» beside the grid: the search's pseudocode with the line of the step, its two
// queues, where it stands and a sentence for the step, all read from the playback's replay.
#pragma once

#include "LazyDock.h"
#include "QueueStrip.h"
#include "SearchPlayer.h"
#include "WaveTrace.h"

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
class QVBoxLayout;
class TWavePlayback;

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
    // The pseudocode's variables as the step leaves them, one a line: "C = (2, 3), волна 4".
    QLabel* lblVariables = nullptr;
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
    // Hides a queue's heading and strip (a quiz's question would give it away); holds for parts
    // made later too, so no one else need reach into them.
    void SetQueuesHidden(bool Wave, bool Walls);

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* MakeParts();
    QWidget* MakeProgramTab(QWidget* Parent);
    // The pseudocode's list, scrolled to the step's lines whenever its room changes.
    QListWidget* MakeCode(QWidget* Parent);
    // The step's sentence and its variables, into Stack.
    void MakeTexts(QWidget* Body, QVBoxLayout& Stack);
    // The sentence's least height: all its lines at its width, five at the least.
    void FitSentence();
    // Line strongly, Also lightly, 1-based; Line 0 lights none.
    void HighlightLines(int Line, const std::vector<int>& Also);
    void ScrollToLines();
    void FillCode(const std::vector<std::string>& Lines);
    // The pseudocode and the queues' strips of the search that plays.
    void ShowSearch(TSearchKind Search);
    void ShowQueues();
    void RefreshPlayer(const TSearchPlayer& Player);
    // Line by line only the playback's one line is lit; else Line strongly and Also lightly.
    void LightStep(int Line, const std::vector<int>& Also);
    void ShowVariables(const std::vector<TStepVariable>& Variables);

    QPointer<TWavePlayback> FPlayback; // the frame may delete it first
    std::vector<int> FLit;             // a line a mark: 0 plain, 1 light, 2 strong
    TSearchKind FCodeOf = TSearchKind::LayeredWave;
    bool FWaveHidden = false;
    bool FWallsHidden = false;
    std::deque<TQueueItem> FPlayerQueue; // another search's queue as the strip shows it
};
