// The maze on paper: the window's task and answer pages, and the hand-out sheets of a class with
// their answer key. Its pictures are in MazeImage.h, included here for the frame's sake.
#pragma once

#include "MazeImage.h"
#include "ULabirint.h"
#include "Words.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class TStringGrid;

// The task as a sheet says it: the maze's size, the limit when one is given, and what to find.
QStringList TaskLines(std::int32_t N, std::optional<std::int32_t> Limit);

struct TPrintTexts {
    QString Title;       // the task page's heading
    QStringList Task;    // under it, wrapped inside the margins
    QString Answer;      // the message of the search whose way the grid shows; empty: none
    TPictureTexts Shown; // under the maze, e.g. while the wave plays
};

// Page 1: the task with the maze as the grid shows it (an overlay included), a line for the
// name and a box for the answer; page 2, when Texts.Answer is set, the painted way readable in
// black and white. Returns the number of pages, 0 when the device cannot be painted on.
int PrintMaze(TStringGrid& Grid, QPagedPaintDevice& Device, const TPrintTexts& Texts);

// A maze for a sheet: Map is at least N x N (0 free, 1 wall), Start and Finish in maze
// coordinates; Limit the grenades the answer key's search may spend, stated on the task only
// when ShowLimit (a limit equal to the answer would give it away).
struct TSheetMaze {
    QString Title;
    TMatr Map;
    std::int32_t N = 0;
    TCellPos Start;
    TCellPos Finish;
    std::int32_t Limit = 0;
    bool ShowLimit = true;
};

// Task pages (PerPage 1, 2 or 4 mazes a page; other counts are taken as the nearest of these),
// then, when WithAnswers, the answer key (each maze solved by FindExit: its way and grenades).
// The page size is the device's; margins are widened to 12 mm where narrower. Returns the
// number of pages, 0 for no mazes or a device that cannot be painted on. Text needs fonts: a
// QGuiApplication (the command line can make one on the "offscreen" platform), else 0 pages.
// The key's answer lines are in Answers, which should be the language of the sheets' other words:
// the window's (AppLanguage()) when its catalogue is in, else Russian, as the source texts are.
int PrintSheets(QPagedPaintDevice& Device, const std::vector<TSheetMaze>& Mazes, int PerPage,
                bool WithAnswers, TLanguage Answers = TLanguage::Russian);
