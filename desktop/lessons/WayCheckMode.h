// «Проверить мой путь»: a mode in which the student marks a way on the grid, has it checked and
// may see the answer; it never edits the maze.
#pragma once

#include "CheckWay.h"
#include "GridCanvas.h"
#include "MazeFile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QSpinBox;
class TForm1;
#include "StringGrid.h"

// The same maze: its size, cells, start and finish; the way and the limit are not compared.
bool SameMaze(const TMazeData& A, const TMazeData& B);

// The maze a handed-in file brought with the way marked on it; the way counts only while the
// window still holds that maze.
class THandedWay {
public:
    void Opened(const TMazeData& Maze);
    // The stored way when Now is the maze it was marked on; empty otherwise.
    std::vector<TCellPos> For(const TMazeData& Now) const;

private:
    std::optional<TMazeData> FMaze;
};

// The marks over the grid: the way's cells with their step numbers, the first wrong cell framed,
// and on request the search's own way beneath them.
class TWayOverlay final : public TGridOverlay {
public:
    void PaintCell(QPainter& P, const QRect& Rect, int ACol, int ARow, const QFont& Font,
                   const QString& Text) const override;

    std::vector<TCellPos> Way;
    std::optional<TCellPos> Wrong;
    std::vector<TCellPos> Answer; // the search's way; empty unless shown
    TMatr Cells;                  // to tell the answer's blown walls
};

// The status line's word that the maze's file holds a way, with a button that starts the mode.
class TStoredWayNote : public QWidget {
    Q_OBJECT

public:
    explicit TStoredWayNote(QWidget* Parent = nullptr);
    // Says how many cells the stored way has.
    void SetCells(std::size_t Cells);

    QLabel* lblNote;
    QPushButton* btnCheck; // «Проверить»: the mode starts with the way

signals:
    void CheckAsked();
};

// The panel of the mode: what to do, the buttons and what the check said.
class TWayCheckMode : public QWidget {
    Q_OBJECT

public:
    TWayCheckMode(TForm1& Form, QWidget* Parent = nullptr);
    ~TWayCheckMode() override;

    // Takes over the grid's clicks and keys; Handed is the way a handed-in file brought (it
    // counts as saved), empty for a fresh start.
    void Start(const std::vector<TCellPos>& Handed = {});
    // Gives the grid back, marks gone.
    void Stop();
    bool Active() const { return FActive; }

    const std::vector<TCellPos>& Way() const { return FOverlay.Way; }
    const TWayOverlay& Marks() const { return FOverlay; }
    // The maze as the form holds it, with the marked way.
    TMazeData MazeWithWay() const;
    // Ctrl+Z and Ctrl+Shift+Z while the mode runs: the marks' last step undone, done again.
    void UndoMark();
    void RedoMark();
    // The marks have changed since the mode began with them or they were last saved.
    bool Unsaved() const;
    // «Сохранить с путём…»: asks where, writes; true when written.
    bool Save();
    // Before the mode ends: asks whether to save an unsaved way; true when the caller may end it
    // (saved, or the way given up).
    bool MayEnd();

    // The name «Сохранить с путём…» offers (the frame's «Сохранить как…» name).
    std::function<QString()> SuggestedPath;
    // Where «Сохранить с путём…» writes; tests put their own answer here.
    std::function<QString(QWidget*, const QString&)> AskSavePath;

    QLabel* lblHelp;
    QPushButton* btnCheck;  // «Проверить»
    QLabel* lblVerdict;     // the sentence
    QPushButton* btnAnswer; // «Показать ответ» / «Скрыть ответ»
    QSpinBox* seGuess;      // «Сколько гранат нужно?»
    QPushButton* btnGuess;
    QLabel* lblGuess;
    QPushButton* btnClearWay;
    QPushButton* btnSave;
    QPushButton* btnClose;

signals:
    void Finished(); // the mode ended, by its button or by a change to the maze
    void UnsavedChanged(bool Unsaved);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The buttons first, the texts scrolling beneath; made once, by the constructor.
    void LayOut(QLabel* GuessLabel);
    void ConnectControls();
    // A click on a cell: the next cell of the way, a step back, or back to an earlier cell.
    void Mark(TCellPos Cell);
    // A key on the grid: an arrow marks, Backspace takes back, Enter checks; false for the keys
    // the window's shortcuts and the focus need.
    bool KeyPressed(const QKeyEvent& Key);
    // An arrow: one cell on from the way's end (from the start when nothing is marked).
    void Move(int Direction);
    // The way becomes Way as one undoable step named Name; nothing when it is the same.
    void SetWay(std::vector<TCellPos> Way, const QString& Name);
    void Check();
    void ToggleAnswer();
    void Guess();
    // Marks changed: the verdict no longer holds, and the grid shows the new marks.
    void Changed(std::vector<TCellPos> Cells);
    void Repaint(const std::vector<TCellPos>& Cells);
    friend class TWayStep; // a step of the marks puts the way back and repaints it

    TForm1& FForm;
    TStringGrid& FGrid;
    // The frame may delete the form before this panel: then nothing of the grid is touched.
    QPointer<TStringGrid> FGridAlive;
    TWayOverlay FOverlay;
    TMazeData FMaze;   // the maze as it was when the mode began
    QUndoStack FSteps; // the marks' own history: one step a click, a key or an erase
    bool FAnswerShown = false;
    bool FActive = false;
};
