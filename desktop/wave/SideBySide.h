// «Рядом»: two searches played on two grids over the same maze, one step each, so a class sees
// where they part and whether their answers meet.
#pragma once

#include "Compare.h"
#include "MazeFile.h"

#include <QDialog>
#include <QTimer>

#include <cstdint>
#include <functional>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;
class TScaledSlider;
class TSidePane;

class TSideBySide final : public QDialog {
    Q_OBJECT

public:
    explicit TSideBySide(QWidget* Parent = nullptr);

    // Shows a copy of Maze on both grids, both searches at step 0, paused; the searches chosen
    // stay. A maze that cannot be played shows, with a line on what it lacks.
    void ShowMaze(const TMazeData& Maze);
    // Where the maze comes from: each time the window comes to the front again it looks, and a
    // maze edited meanwhile is shown afresh, at step 0.
    void SetMazeSource(std::function<TMazeData()> Source) { FSource = std::move(Source); }

    // The one step both sides stand at (a side whose run is shorter stays on its last step), and
    // the last step of the longer run.
    std::int32_t Step() const { return FStep; }
    std::int32_t Steps() const;
    bool Playing() const { return FTimer.isActive(); }

    TSidePane* Left;
    TSidePane* Right;
    QAction* actStart;
    QAction* actBack;
    QAction* actPlay;
    QAction* actStep;
    QAction* actEnd;
    TScaledSlider* sldSpeed;
    QLabel* lblSpeed;
    QLabel* lblStep;
    // Whether the two answers agree, once both searches have ended.
    QLabel* lblVerdict;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    QWidget* MakeControls();
    // The speed's slider with its caption and its steps a second, into Row.
    void MakeSpeed(QWidget* Bar, QHBoxLayout& Row);
    QToolButton* Button(QAction* Action);
    // Both sides to step K (within 0 to Steps()); Tell has assistive tools say what changed.
    void GoTo(std::int32_t K, bool Tell);
    void PlayPause();
    void Tick();
    void Pause();
    void Refresh(bool Tell);
    QString Verdict() const;

    std::int32_t FStep = 0;
    QTimer FTimer;
    double FCredit = 0; // steps owed to the timer between ticks
    bool FPlayable = false;
    int FSentences = 0; // the room the sentences have had in this run
    std::function<TMazeData()> FSource;
    TMazeData FShown; // the copy both sides play
};

// Adds «Рядом» to Menu: it opens one side-by-side window over Owner (made at the first use, then
// brought back) on the maze CurrentMaze gives at that moment.
QAction* AddSideBySideAction(QMenu* Menu, QWidget* Owner, std::function<TMazeData()> CurrentMaze);
