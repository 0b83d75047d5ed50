// Pictures and pages of the maze, drawn by the grid itself at the size each one needs.
#include "MazePicture.h"

#include "SpinEdit.h"
#include "StringGrid.h"
#include "UGeneral.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

// Draws the whole maze at a chosen cell size, either into an SVG or PNG file or onto one or two
// printed pages. Both ways use the grid's own PaintWhole, so the output follows the grid's
// drawing. Files go through QSaveFile and replace the old one only on commit; a failure returns
// false with the reason in Error.
bool SaveMazePicture(TForm1& Form, const QString& Path, int CellSize, QString& Error) {
    TStringGrid& Grid = *Form.SG_Map;
    const int Cell = std::clamp(CellSize, MinPictureCell, MaxPictureCell);
    const QSize Size = Grid.WholeSize(Cell);
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        Error = File.errorString();
        return false;
    }
    if (QFileInfo(Path).suffix().compare("svg", Qt::CaseInsensitive) == 0) {
        QSvgGenerator Svg;
        Svg.setOutputDevice(&File);
        Svg.setSize(Size);
        Svg.setViewBox(QRect(QPoint(0, 0), Size));
        Svg.setTitle("Проходчик");
        // Declared after Svg, so it is destroyed first and finishes the drawing at the end of this
        // block, before commit below.
        QPainter P(&Svg);
        Grid.PaintWhole(P, Cell, true);
    } else {
        QImage Picture(Size, QImage::Format_RGB32);
        QPainter P(&Picture);
        Grid.PaintWhole(P, Cell, true);
        // Painting must be finished before the image is encoded.
        P.end();
        if (!Picture.save(&File, "PNG")) {
            Error = File.errorString();
            File.cancelWriting();
            return false;
        }
    }
    if (!File.commit()) {
        Error = File.errorString();
        return false;
    }
    return true;
}

namespace {

// A heading, lines of text under it, and the maze as large as the rest of the page allows.
void DrawPage(QPainter& P, TForm1& Form, const QRect& Page, const QString& Heading,
              const QStringList& Lines, bool WithWay) {
    QFont Font = Form.font();
    // One fortieth of the page height suits any resolution: a page 4000 pixels high gets 100 pixel
    // letters.
    Font.setPixelSize(std::max(12, Page.height() / 40));
    P.setFont(Font);
    P.setPen(Qt::black);
    int Y = Page.top();
    const int Line = P.fontMetrics().height();
    QFont Bold = Font;
    Bold.setBold(true);
    P.setFont(Bold);
    P.drawText(QRect(Page.left(), Y, Page.width(), Line), Qt::AlignLeft, Heading);
    P.setFont(Font);
    Y += Line * 3 / 2;
    for (const QString& Text : Lines) {
        P.drawText(QRect(Page.left(), Y, Page.width(), Line), Qt::AlignLeft, Text);
        Y += Line;
    }
    Y += Line;
    TStringGrid& Grid = *Form.SG_Map;
    const QRect Room(Page.left(), Y, Page.width(), Page.bottom() - Y);
    // Whole pixels a cell keep every line the same width on paper.
    const int Cell =
        std::max(1, std::min(Room.width() / Grid.ColCount(), Room.height() / Grid.RowCount()) - 1);
    P.save();
    P.translate(Room.left(), Room.top());
    Grid.PaintWhole(P, Cell, WithWay);
    P.restore();
}

} // namespace

// Returns the number of pages drawn: the task alone, or the task and the answer when the form has
// one.
int PrintMaze(TForm1& Form, QPagedPaintDevice& Device) {
    QPainter P(&Device);
    const QRect Page(0, 0, Device.width(), Device.height());
    const int N = Form.SG_Map->ColCount();
    const QString Size =
        QString("Лабиринт %1 × %1, гранат не больше %2.").arg(N).arg(Form.se_countGrenade->Value());
    DrawPage(P, Form, Page, "Проходчик: задача",
             {Size, "Найдите путь от «s» до «f», на котором нужно меньше всего гранат."}, false);
    const QString Answer = Form.LastAnswer();
    if (Answer.isEmpty()) {
        return 1;
    }
    Device.newPage();
    DrawPage(P, Form, Page, "Проходчик: ответ",
             {Size, Answer, "Красные клетки — разрушенные стены, зелёные — путь по свободным."},
             true);
    return 2;
}
