// The compare window: the layered wave beside three textbook searches on the maze as drawn.
#pragma once

#include "MazeFile.h"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTableWidget;

// One row a search (the layered wave first), one column a figure; under the table the sentence
// on what the figures show. A snapshot: it changes only when Compare is called again.
class TCompareView : public QDialog {
    Q_OBJECT

public:
    explicit TCompareView(QWidget* Parent = nullptr);

    // Runs the searches on the maze within its grenade limit (0 when it has none). A maze the
    // search cannot take (no start or finish, or both on one cell) leaves the table empty and
    // says what is missing.
    void Compare(const TMazeData& Maze);

    QTableWidget* Table() const { return FTable; }
    QLabel* Conclusion() const { return FConclusion; }

private:
    QTableWidget* FTable;
    QLabel* FConclusion;
};

// Adds «Сравнить» to Menu: it opens one compare window over Owner (made at the first use, then
// brought back) filled from the maze CurrentMaze gives at that moment.
QAction* AddCompareAction(QMenu* Menu, QWidget* Owner, std::function<TMazeData()> CurrentMaze);
