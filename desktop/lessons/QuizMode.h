// «Угадай шаг»: a mode of the step-by-step wave in which the student answers a question about
// each step before it is shown, and the panel keeps the score.
#pragma once

#include "GridCanvas.h"
#include "MazeFile.h"
#include "Quiz.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class TStringGrid;
class TWavePlayback;

// The panel «Алгоритм»'s queue strips that would give a question's answer away: the wave queue's
// front is the cell taken next, the wall queue holds the walls that start the next layer.
struct TQueuesHidden {
    bool Wave = false;
    bool Walls = false;
    friend bool operator==(const TQueuesHidden&, const TQueuesHidden&) = default;
};
[[nodiscard]] TQueuesHidden QueuesHiddenFor(const TQuestion* Waiting);

// The walls picked for a question of walls framed over whatever the grid's overlay shows.
class TPickedOverlay final : public TGridOverlay {
public:
    void PaintCell(QPainter& P, const QRect& Rect, int ACol, int ARow, const QFont& Font,
                   const QString& Text) const override;
    QString CellWords(int ACol, int ARow) const override;

    const TGridOverlay* Under = nullptr; // the playback's; painted first
    std::vector<TCellPos> Picked;        // in the order picked
};

// The mode's panel: the options, the question waiting, the answer's controls, the verdict and
// the score. It drives the playback only through its public calls and reads the grid's clicks.
class TQuizMode : public QWidget {
    Q_OBJECT

public:
    // Maze gives the maze as the window holds it, for a playback that has not started.
    TQuizMode(TWavePlayback& Playback, TStringGrid& Grid, std::function<TMazeData()> Maze,
              QWidget* Parent = nullptr);
    ~TQuizMode() override;

    // Starts the wave when it is stopped, and asks from the step it shows; false when the maze
    // cannot be played (a point missing), said in the panel.
    bool Start();
    // Gives the grid and the queues back; the playback stays where it is.
    void Stop();
    bool Active() const { return FActive; }

    const TQuiz& Quiz() const { return FQuiz; }
    TQuizOptions ChosenOptions() const;
    // What the panel's options show becomes Options.
    void ShowOptions(const TQuizOptions& Options);

    // Told whenever the strips to hide change; the frame hides them in «Алгоритм».
    std::function<void(TQueuesHidden)> HideQueues;
    // The score has changed since the mode began or it was last saved.
    bool Unsaved() const;
    // «Сохранить с результатом…»: the maze with the score and its options; true when written.
    bool Save();
    // The name the save offers, and where it writes; tests put their own answer in the second.
    std::function<QString()> SuggestedPath;
    std::function<QString(QWidget*, const QString&)> AskSavePath;

    QCheckBox* chkCell;
    QCheckBox* chkWave;
    QCheckBox* chkWalls;
    QCheckBox* chkGrenades;
    QComboBox* cbFrequency; // every step, every K-th step, a layer's end
    QSpinBox* seK;
    QCheckBox* chkInOrder; // the walls in the wall queue's order
    QPushButton* btnRestart;
    QToolButton* btnOptions; // shows the options folded beneath it
    QLabel* lblQuestion;
    QSpinBox* seNumber;  // a wave or a number of grenades
    QCheckBox* chkNoWay; // «Безысходность»
    QLabel* lblPicked;   // the walls picked so far
    QPushButton* btnAnswer;
    QLabel* lblVerdict;
    QLabel* lblScore;
    QPushButton* btnSave;
    QPushButton* btnClose;

signals:
    void Finished(); // the mode ended by its button

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // What the student works on first, the options folded beneath; made once, by the constructor.
    void LayOut();
    void ConnectControls();
    // Moves the playback to the step before the question waiting and sets the controls for it;
    // with none left, says the quiz is over.
    void Present();
    // The answer the controls hold now, for a number, a way or the walls.
    void AnswerFromControls();
    void Give(const TAnswer& Answer);
    void Pick(TCellPos Cell);
    // Steps the playback forward (or back) to step Target; the quiz does not hear these moves.
    void MoveTo(std::int32_t Target);
    void PlaybackChanged();
    void SetHidden(TQueuesHidden Hidden);
    void HideAnswerParts();
    void ShowPicked(bool Over);
    void ShowScore();
    void RepaintCells(const std::vector<TCellPos>& Cells);

    TWavePlayback& FPlayback;
    TStringGrid& FGrid;
    QPointer<TStringGrid> FGridAlive; // the frame may delete the grid before this panel
    std::function<TMazeData()> FMaze;
    TQuiz FQuiz;
    TPickedOverlay FPicked;
    TQueuesHidden FHidden;
    TStepKind FKind = TStepKind::ByCell;
    TQuizScore FSaved; // the score last written, or the start's
    bool FActive = false;
    bool FMoving = false;
};
