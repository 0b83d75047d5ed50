// What pictures and pages draw alike: a maze block with its numbers and the way's marks, the
// legend under it, wrapped text, and lengths on paper in millimetres.
#pragma once

#include "CellPos.h"
#include "ULabirint.h"
#include "WayRecorder.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The pictures and pages have no window of their own: their texts are found under this name.
class TMazePicture {
    Q_DECLARE_TR_FUNCTIONS(TMazePicture)
};

// One swatch of a legend: a colour and what it means.
struct TLegendItem {
    QColor Fill;
    QString Text;
};

// The lines under a picture of what the grid shows, such as the playback's status and legend;
// both empty for the maze alone.
struct TPictureTexts {
    QString Status;
    std::vector<TLegendItem> Legend;
};

// The application's font at Pixels pixels (1 at the least).
QFont PixelFont(int Pixels, bool Bold = false);

// Swatches and their words in lines as wide as Width; the height they take. Draws only when P.
int LegendHeight(QPainter* P, const QPoint& TopLeft, int Width, const TPictureTexts& Texts,
                 const QFont& Font);

// Paints the whole maze with its top-left line at (0, 0), Cell pixels a cell and one pixel
// between cells, as TStringGrid::PaintWhole does.
using TPaintCells = std::function<void(QPainter&, int Cell)>;

// Walls black, free cells white, the letters "s" and "f": a maze's data drawn as the grid would.
// Map (at least N x N, 0 free, 1 wall) must outlive the painter returned.
TPaintCells PlainCells(const TMatr& Map, int N, TCellPos Start, TCellPos Finish);

// Lengths on paper in device pixels, from the device's own resolution.
struct TPaper {
    double PxPerMm = 96 / 25.4;
    int Mm(double Millimetres) const {
        return std::max(1, static_cast<int>(std::lround(Millimetres * PxPerMm)));
    }
};

TPaper PaperOf(const QPaintDevice& Device);

// Draws the maze as large as Room allows (cells no larger than MaxCellMm) with its column
// numbers above and its row numbers on the left, counted from 1; the rectangle it took.
QRect DrawMazeBlock(QPainter& P, const QRect& Room, int N, const TPaintCells& PaintCells,
                    const std::vector<TWayMark>& Marks, const TPaper& Paper, double MaxCellMm = 15);

// Text wrapped inside Width from (Left, Y); moves Y below it.
void DrawWrapped(QPainter& P, int Left, int& Y, int Width, const QString& Text, const QFont& Font);

// Margins of at least 12 mm, where a printer's own are narrower.
void WidenMargins(QPagedPaintDevice& Device);

// Widens Device's margins and starts P on it: the paper's measure, or nothing when the device
// will not be painted on (no page is printed then).
std::optional<TPaper> BeginPaper(QPainter& P, QPagedPaintDevice& Device);
