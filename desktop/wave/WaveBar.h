// The wave tool bar: the player's actions, its speed, and the two status lines that tell where
// the playback stands and what its colours mean.
#pragma once

#include "MazeFile.h"
#include "WaveExplainFacts.h"

#include <QIcon>
#include <QToolBar>

#include <functional>
#include <vector>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QSlider;
class QToolButton;
class TWavePlayback;

class TWaveBar : public QToolBar {
    Q_OBJECT

public:
    // The maze to play when a key starts the playback: the maze as drawn, its limit included.
    using TMazeSource = std::function<TMazeData()>;

    TWaveBar(TWavePlayback& Playback, TMazeSource Maze, QWidget* Parent);

    // The speed slider runs 0 to SliderSteps; the speed grows evenly on a log scale, 1 to the
    // playback's fastest.
    static constexpr int SliderSteps = 100;
    // "12 шаг/с": the speed as the bar shows it.
    static QString SpeedText(int Speed);
    static int SpeedOf(int Slider);
    static int SliderOf(int Speed);

    // What the colours mean for a run with this grenade limit (rich text).
    static QString LegendText(int Limit);
    // The legend in words, for assistive tools.
    static QString LegendWords(int Limit);

    // The player's actions in the order the bar shows them, for «Вид».
    void AddActionsTo(QMenu* Menu) const;
    // Whether the maze as drawn can be played (both points placed); the actions that would
    // start a playback are enabled exactly then.
    void SetPlayable(bool Playable);
    // While another mode holds the grid (marking a way), nothing starts a playback.
    void SetBlocked(bool Blocked);
    // Widget at the right end of the status line, beside where the playback stands; the legend's
    // line under it keeps its whole width.
    void AddToStatusLine(QWidget* Widget);
    // The status lines, to be placed in the window's status bar.
    QWidget* StatusLines() const { return FLines; }

    QAction* actStepwise;
    QAction* actPlayPause;
    QAction* actStepForward;
    QAction* actStepBack;
    QAction* actNextLayer;
    QAction* actStop;
    QSlider* sldSpeed;
    QLabel* lblSpeed;
    QLabel* lblStatus;
    QLabel* lblLegend;
    // «По клеткам» / «По соседкам» (one of the two), «Показывать волну»; on the bar under «Шаг».
    QAction* actByCell;
    QAction* actByLook;
    QAction* actByLine;
    QAction* actShowWave;
    QToolButton* btnStep;
    // Play on at once to a stop point: the finish, the next wall touched, a cell picked on the
    // grid; under «До».
    QAction* actRunToFinish;
    QAction* actRunToWall;
    QAction* actRunToCell;
    QToolButton* btnRunTo;
    // The four searches «Сравнить» runs, one of them played (the wave at first); under «Поиск».
    std::vector<QAction*> actSearches;
    QToolButton* btnSearch;

private:
    void CreateActions();
    void CreateControls();
    // How finely the steps go and whether the wave stays at the end, remembered between runs.
    void CreateStepChoice();
    // Which search plays, remembered between runs.
    void CreateSearchChoice();
    void CreateStopChoice();
    // Why the last run forward ended at the last step, until the playback next moves.
    void TellMissed(const TStopPoint& Stop);
    // Stopped: records a run on the maze as drawn; false when it cannot be played.
    bool EnsureStarted();
    void StartThen(void (TWavePlayback::*Move)());
    void UpdateControls();

    TWavePlayback& FPlayback;
    TMazeSource FMaze;
    QIcon FPlayIcon;
    QIcon FPauseIcon;
    bool FShowsPause = false;
    bool FPlayable = true;
    bool FBlocked = false;
    static constexpr int StoppedLegend = -1;    // the hint how to start
    static constexpr int BlockedLegend = -2;    // nothing: the keys are disabled
    static constexpr int UnplayableLegend = -3; // what the maze lacks to be played
    int FLegendShown = -4; // the limit the legend was written for, or one of the above
    QWidget* FLines;
    QHBoxLayout* FStatusRow;
    QString FNote;
};
