// What the lesson tools need of the window they are installed in. The frame implements it and
// wires the tools in, so that nothing in the lessons includes the frame.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QObject;
class QWidget;
class TAlgorithmPanel;
class TForm1;
class TWavePlayback;
struct TMazeData;

class TLessonHost {
public:
    virtual ~TLessonHost() = default;

    virtual QMainWindow& Window() = 0;
    virtual TForm1& Form() = 0;
    virtual TWavePlayback& Playback() = 0;
    // «Алгоритм»; nothing once the window has taken it down.
    virtual TAlgorithmPanel* Algorithm() = 0;
    virtual QMenu& FileMenu() = 0;
    virtual QMenu& ViewMenu() = 0;
    // «Печать…» in FileMenu: the class variants follow it.
    virtual QAction& PrintAction() = 0;

    // While a mode takes the grid, the wave bar's buttons and keys do nothing.
    virtual void SetWaveBlocked(bool Blocked) = 0;
    // The name «Сохранить как…» would offer.
    virtual QString SuggestedSavePath() const = 0;
    // The window's save dialog for a maze file titled Title; empty when cancelled.
    virtual QString AskMazeSavePath(QWidget* Parent, const QString& Title,
                                    const QString& Suggested) = 0;
    // The screen's room for the window, its decoration taken off.
    virtual QSize ScreenRoom() const = 0;
    // Keeps the window within the screen while Panel is docked beside the form.
    virtual void WatchPanel(QDockWidget* Panel) = 0;
    // The keys of «Отменить» and «Повторить» take a mode's own steps; empty functions give them
    // back to the maze's history.
    virtual void SetModeSteps(std::function<void()> Undo, std::function<void()> Redo) = 0;
    // Everything that would replace or reshape the maze is disabled while Locked.
    virtual void SetMazeLocked(bool Locked) = 0;
    // A mode's own work: asked about on leaving, written by «Сохранить»; empty functions leave
    // both to the maze.
    virtual void SetModeWork(std::function<bool()> Unsaved, std::function<bool()> Save) = 0;
    // Heard is told, while Context lives, of each maze a file brings in, its way included.
    virtual void OnMazeOpened(QObject* Context, std::function<void(const TMazeData&)> Heard) = 0;
};
