// One side of «Рядом»: a search chosen, played on a grid of its own over a copy of the maze, with
// its queues, the step's sentence and, at the end, its answer.
#pragma once

#include "Compare.h"
#include "MazeFile.h"
#include "WaveTrace.h"

#include <QWidget>

#include <cstdint>
#include <deque>
#include <optional>

class QComboBox;
class QLabel;
class TGridCanvas;
class TQueueStrip;
class TStringGrid;
class TWavePlayback;

// What a search said at its end: a way and the walls blown on it, or no way at all.
struct TSideAnswer {
    bool Found = false;
    std::int32_t Grenades = 0;
    friend bool operator==(const TSideAnswer&, const TSideAnswer&) = default;
};

class TSidePane final : public QWidget {
    Q_OBJECT

public:
    // Caption names the side with its mnemonic ("&Слева:"); Search is chosen at first.
    TSidePane(const QString& Caption, TSearchKind Search, QWidget* Parent);
    ~TSidePane() override;

    // Shows a copy of Maze and records the chosen search on it, at step 0; false (the grid showing
    // the maze, nothing recorded) when the maze cannot be played.
    bool SetMaze(const TMazeData& Maze);
    TSearchKind Search() const;
    // Chooses as the box does: a new run on the same maze, at step 0.
    void SetSearch(TSearchKind Search);
    // Steps of the run recorded (0 when none), and the step shown.
    std::int32_t Steps() const;
    std::int32_t Step() const;
    // Shows step K, or the last one when the run is shorter.
    void GoTo(std::int32_t K);
    // Set once the last step is shown.
    std::optional<TSideAnswer> Answer() const;
    // The cells painted as the way, in maze coordinates, the start included: which way it took.
    std::vector<TCellPos> WayCells() const;
    // Reads the step shown into the texts; Tell also has assistive tools say the sentence.
    void Refresh(bool Tell);
    // The height the sentence shown needs at its width, four lines at the least; and the height
    // it is given, the same on both sides so that the grids above stay level.
    int SentenceHeight() const;
    void SetSentenceHeight(int Height);

    QComboBox* cmbSearch;
    TStringGrid* Grid;
    TWavePlayback* Playback;
    QLabel* lblStatus;
    QLabel* lblFirstQueue;
    TQueueStrip* stripFirst;
    // The wall queue of the layered wave; kept in place, hidden, for the one-queue searches.
    QLabel* lblSecondQueue;
    TQueueStrip* stripSecond;
    QLabel* lblSentence;
    QLabel* lblAnswer;

signals:
    // The user chose another search in the box; the run is new, at step 0.
    void SearchChosen();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* MakeQueues();
    // A maze fitted whole gets no scroll bars, one too large for the room scrolls.
    void FitBars();
    void DrawCell(int ACol, int ARow, const QRect& Rect, TGridCanvas& Canvas) const;
    QString CellWords(int ACol, int ARow) const;
    void RefreshQueues();

    TMazeData FMaze;               // the copy shown: the user's maze is never touched
    std::deque<TQueueItem> FQueue; // another search's one queue as the strip shows it
};

// "Ответ: 2 гранаты" or "Ответ: выхода нет"; "Ответ: —" before the end.
QString AnswerText(const std::optional<TSideAnswer>& Answer);
