// Pictures of the maze as the grid shows it: one at a time, or a series of moments to a folder or
// a few to a page.
#include "MazeImage.h"

#include "StringGrid.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>

namespace {

QFont PictureFont() {
    return PixelFont(13);
}

// A picture's layout: the maze at Cell pixels a cell and, when there are texts, a margin and the
// texts under it.
struct TPictureLayout {
    int Cell = DefaultPictureCell;
    QSize Maze;
    QSize Whole;
    int Legend = 0;
    int TextWidth = 0;
    static constexpr int Margin = 4;
};

TPictureLayout LayOut(TStringGrid& Grid, int CellSize, const TPictureTexts& Texts) {
    TPictureLayout L;
    L.Cell = std::clamp(CellSize, MinPictureCell, MaxPictureCell);
    L.Maze = Grid.WholeSize(L.Cell);
    L.TextWidth = std::max(L.Maze.width() - 2 * L.Margin, 220);
    L.Legend = LegendHeight(nullptr, {}, L.TextWidth, Texts, PictureFont());
    L.Whole = L.Legend == 0 ? L.Maze
                            : QSize(std::max(L.Maze.width(), L.TextWidth + 2 * L.Margin),
                                    L.Maze.height() + L.Legend + 2 * L.Margin);
    return L;
}

void PaintPicture(QPainter& P, TStringGrid& Grid, const TPictureLayout& L,
                  const TPictureTexts& Texts) {
    if (L.Legend > 0) {
        P.fillRect(QRect(QPoint(0, 0), L.Whole), Qt::white);
    }
    Grid.PaintWhole(P, L.Cell, {.PaintedLayer = true, .Overlay = true});
    if (L.Legend > 0) {
        LegendHeight(&P, QPoint(L.Margin, L.Maze.height() + L.Margin), L.TextWidth, Texts,
                     PictureFont());
    }
}

// The picture as PNG bytes; empty when it cannot be encoded.
QByteArray PngOf(TStringGrid& Grid, const TPictureLayout& L, const TPictureTexts& Texts) {
    QImage Picture(L.Whole, QImage::Format_RGB32);
    QPainter P(&Picture);
    PaintPicture(P, Grid, L, Texts);
    P.end();
    QBuffer File;
    File.open(QIODevice::WriteOnly);
    return Picture.save(&File, "PNG") ? File.data() : QByteArray();
}

QByteArray SvgOf(TStringGrid& Grid, const TPictureLayout& L, const TPictureTexts& Texts) {
    QBuffer File;
    File.open(QIODevice::WriteOnly);
    QSvgGenerator Svg;
    Svg.setOutputDevice(&File);
    // At 96 dots an inch the picture's pixels are a browser's: it opens at its own size.
    Svg.setResolution(96);
    Svg.setSize(L.Whole);
    Svg.setViewBox(QRect(QPoint(0, 0), L.Whole));
    Svg.setTitle(TMazePicture::tr("Проходчик"));
    QPainter P(&Svg);
    PaintPicture(P, Grid, L, Texts);
    P.end();
    return File.data();
}

// Puts the grid's own overlay back however the series ends.
class TOverlayKept {
public:
    explicit TOverlayKept(TStringGrid& Grid) : FGrid(Grid), FOverlay(Grid.Overlay()) {}
    ~TOverlayKept() { FGrid.SetOverlay(FOverlay); }
    TOverlayKept(const TOverlayKept&) = delete;
    TOverlayKept& operator=(const TOverlayKept&) = delete;

private:
    TStringGrid& FGrid;
    const TGridOverlay* FOverlay;
};

// The moment's picture as large as Side allows, its texts under it in Font.
void DrawMoment(QPainter& P, TStringGrid& Grid, const TShownMoment& Moment, QPoint At, int Side,
                const QFont& Font, const TPaper& Paper) {
    const int N = std::max(1, std::max(Grid.ColCount(), Grid.RowCount()));
    const int Cell = std::max(1, (Side - 1) / N - 1);
    Grid.SetOverlay(Moment.Overlay);
    P.save();
    P.translate(At);
    Grid.PaintWhole(P, Cell, {.PaintedLayer = true, .Overlay = true});
    P.restore();
    const int Below = At.y() + Grid.WholeSize(Cell).height() + Paper.Mm(1.5);
    LegendHeight(&P, QPoint(At.x(), Below), Side, Moment.Texts, Font);
}

// The page's heading and the shared legend; the height they took.
int DrawMomentsHeading(QPainter& P, int Width, const QString& Title,
                       const std::vector<TLegendItem>& Legend, const QFont& Font,
                       const TPaper& Paper) {
    int Y = 0;
    DrawWrapped(P, 0, Y, Width, Title, PixelFont(Paper.Mm(4.5), true));
    if (!Legend.empty()) {
        Y += Paper.Mm(1.5);
        Y += LegendHeight(&P, QPoint(0, Y), Width, {{}, Legend}, Font);
    }
    return Y + Paper.Mm(4);
}

} // namespace

bool SaveMazePicture(TStringGrid& Grid, const QString& Path, int CellSize,
                     const TPictureTexts& Texts, QString& Error) {
    const TPictureLayout Layout = LayOut(Grid, CellSize, Texts);
    // Drawn in memory first: the file is then written whole by the one writer.
    const bool Svg = QFileInfo(Path).suffix().compare("svg", Qt::CaseInsensitive) == 0;
    const QByteArray Bytes = Svg ? SvgOf(Grid, Layout, Texts) : PngOf(Grid, Layout, Texts);
    if (Bytes.isEmpty()) {
        Error = TMazePicture::tr("картинка не сохранилась в PNG");
        return false;
    }
    Error = WriteFileWhole(Path, Bytes);
    return Error.isEmpty();
}

QString MomentPictureName(const QString& Base, std::size_t Index, std::size_t Count) {
    const int Digits = std::max(2, static_cast<int>(QString::number(Count).size()));
    return QString("%1-%2.png").arg(Base).arg(Index + 1, Digits, 10, QChar('0'));
}

int SaveMomentPictures(TStringGrid& Grid, const std::vector<TShownMoment>& Moments,
                       const QString& Folder, const QString& Base, int CellSize, QString& Error) {
    const TOverlayKept Kept(Grid);
    int Written = 0;
    for (const TShownMoment& Moment : Moments) {
        Grid.SetOverlay(Moment.Overlay);
        const QString Name =
            MomentPictureName(Base, static_cast<std::size_t>(Written), Moments.size());
        if (!SaveMazePicture(Grid, QDir(Folder).filePath(Name), CellSize, Moment.Texts, Error)) {
            Error = QString("%1: %2").arg(Name, Error);
            return Written;
        }
        ++Written;
    }
    return Written;
}

int PrintMoments(TStringGrid& Grid, QPagedPaintDevice& Device, const QString& Title,
                 const std::vector<TShownMoment>& Moments, const std::vector<TLegendItem>& Legend) {
    if (Moments.empty()) {
        return 0;
    }
    QPainter P;
    const std::optional<TPaper> Begun = BeginPaper(P, Device);
    if (!Begun) {
        return 0;
    }
    const TOverlayKept Kept(Grid);
    const TPaper Paper = *Begun;
    const QFont Font = PixelFont(Paper.Mm(3.3));
    const int Gap = Paper.Mm(6);
    const int Width = (Device.width() - Gap) / 2;
    int Caption = 0;
    for (const TShownMoment& Moment : Moments) {
        Caption = std::max(Caption, LegendHeight(nullptr, {}, Width, Moment.Texts, Font));
    }
    int Pages = 0;
    for (std::size_t Next = 0; Next < Moments.size();) {
        if (Pages++ > 0) {
            Device.newPage();
        }
        const int Top = DrawMomentsHeading(P, Device.width(), Title, Legend, Font, Paper);
        const int Room = Device.height() - Top;
        const int Under = Paper.Mm(1.5) + Caption + Gap;
        // Square pictures a column wide; one row of smaller ones where even that does not fit.
        const int Rows = std::max(1, Room / (Width + Under));
        const int Side = std::max(Paper.Mm(10), std::min(Width, Room - Under));
        for (int K = 0; K < 2 * Rows && Next < Moments.size(); ++K, ++Next) {
            const QPoint At((K % 2) * (Width + Gap), Top + (K / 2) * (Side + Under));
            DrawMoment(P, Grid, Moments[Next], At, Side, Font, Paper);
        }
    }
    return Pages;
}
