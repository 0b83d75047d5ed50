// A bare grid that draws an ASCII maze as the form does: walls black, free cells white, the
// letters "s" and "f" on top; for the tests of pictures and print without the window.
#pragma once

#include "MazeText.h"
#include "StringGrid.h"

#include <QColor>
#include <QObject>

#include <string>

struct TDrawnGrid {
    explicit TDrawnGrid(const std::string& Text) : Maze(ParseMaze(Text)) {
        Grid.SetColCount(Maze.N);
        Grid.SetRowCount(Maze.N);
        QObject::connect(&Grid, &TStringGrid::DrawCell,
                         [this](int C, int R, const QRect& Rect, TGridCanvas& Canvas) {
                             const bool Wall = Maze.Map[At(R)][At(C)] == 1;
                             Canvas.SetBrushColor(Wall ? QColor(Qt::black) : QColor(Qt::white));
                             Canvas.FillRect(Rect);
                             Canvas.TextOut(Rect.left() + 2, Rect.top() + 2, Grid.Cells(C, R));
                         });
        Grid.SetCells(Maze.Start.Col, Maze.Start.Row, "s");
        Grid.SetCells(Maze.Finish.Col, Maze.Finish.Row, "f");
    }
    TDrawnGrid(const TDrawnGrid&) = delete;
    TDrawnGrid& operator=(const TDrawnGrid&) = delete;

    TMazeText Maze;
    TStringGrid Grid;
};
