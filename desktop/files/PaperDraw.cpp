// The drawing pictures and pages share: the maze block, its numbers and marks, the legend.
#include "PaperDraw.h"

#include "StringGrid.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Draws one maze with its frame, and measures and lays out the text and legend around it. A page
// starts with BeginPaper, whose TPaper turns millimetres into device pixels for the later drawing.
// DrawMazeBlock settles the pitch, moves the painter's origin to the maze's corner and hands over
// to DrawCellsAndLines and DrawNumbers, so a TPaintCells callback knows nothing of the page.
// DrawWrapped and LegendHeight report the height they used, through Y or the result, and callers
// stack the parts of a page from that.
const QColor PaperLine(110, 110, 110);
// Light enough that a black dot or cross shows on them in any print, yet coloured as on screen.
const QColor WayFreeTint(0xB8, 0xE6, 0xB8);
const QColor WayBlownTint(0xF4, 0xA6, 0xA6);

// The cells as PaintCells paints them, the way's marks over them, the lines between the cells and
// the border, Pitch pixels a cell with (0, 0) the top-left line.
void DrawCellsAndLines(QPainter& P, int N, int Pitch, const TPaintCells& PaintCells,
                       const std::vector<TWayMark>& Marks, const TPaper& Paper) {
    // A pitch is one line pixel plus the cell: cell K fills pixels 1 + K * Pitch onwards, and the
    // line before it sits at K * Pitch. The extra 1 in Whole is the closing line.
    const int Cell = Pitch - 1;
    const int Whole = N * Pitch + 1;
    PaintCells(P, Cell);
    // The way, told by its marks as well as by its colours.
    for (const TWayMark& Mark : Marks) {
        const QRect R(1 + Mark.Cell.Col * Pitch, 1 + Mark.Cell.Row * Pitch, Cell, Cell);
        // The tint covers whatever PaintCells left in the cell, a letter included, so marks for
        // the start or finish would wipe out "s" or "f".
        P.fillRect(R, Mark.Blown ? WayBlownTint : WayFreeTint);
        PaintWayMark(P, R, Mark.Blown, Qt::black);
    }
    // Lines between the cells, then the border, thicker, over the outer ones.
    const int LinePx = std::max(1, Paper.Mm(0.2));
    P.setPen(QPen(PaperLine, LinePx, Qt::SolidLine, Qt::FlatCap));
    for (int K = 1; K < N; ++K) {
        // The half puts the stroke on the centre of the line's pixel, so a wider pen spreads
        // evenly into both neighbouring cells.
        const double At = K * Pitch + 0.5;
        P.drawLine(QPointF(At, 0), QPointF(At, Whole));
        P.drawLine(QPointF(0, At), QPointF(Whole, At));
    }
    const int BorderPx = std::max(2, Paper.Mm(0.6));
    P.setPen(QPen(Qt::black, BorderPx, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    P.drawRect(QRectF(0.5, 0.5, Whole - 1, Whole - 1));
}

// The column numbers in the Band above, the row numbers in the Band on the left: every number
// where two digits fit a cell, otherwise 1, 5, 10, 15 and so on, in a face no smaller than 2 mm.
void DrawNumbers(QPainter& P, int N, int Pitch, int Band, const QFont& Largest,
                 const TPaper& Paper) {
    const int Cell = Pitch - 1;
    const int Gap = Paper.Mm(0.7);
    const int Widest0 = QFontMetrics(Largest).horizontalAdvance("50");
    QFont NumberFont = Largest;
    // Scales the face so that "50" fits the pitch less the gap: size 28 with "50" 32 wide, pitch
    // 30 and gap 7 gives 28 * 23 / 32 = 20. Largest must be no smaller than 2 mm, or the clamp's
    // bounds would cross; DrawMazeBlock passes 2.8 mm.
    NumberFont.setPixelSize(std::clamp(Largest.pixelSize() * (Pitch - Gap) / Widest0, Paper.Mm(2),
                                       Largest.pixelSize()));
    P.setFont(NumberFont);
    P.setPen(Qt::black);
    const QFontMetrics Metrics(NumberFont);
    const bool Every = Metrics.horizontalAdvance("50") + Gap <= Pitch;
    for (int K = 0; K < N; ++K) {
        const int Number = K + 1;
        if (!Every && Number != 1 && Number % 5 != 0) {
            continue;
        }
        const QString Text = QString::number(Number);
        const int Along = 1 + K * Pitch;
        // At least as wide as "50", so a number broader than its cell still centres on it.
        const int Wide = std::max(Cell, Metrics.horizontalAdvance("50"));
        P.drawText(QRect(Along + Cell / 2 - Wide / 2, -Band, Wide, Band - Paper.Mm(0.8)),
                   Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, Text);
        P.drawText(QRect(-Band, Along, Band - Paper.Mm(1), Cell),
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, Text);
    }
}

bool IsWall(const TMatr& Map, int Col, int Row) {
    // Cells beyond the stored rows or columns count as free. Only the upper bounds are tested, so
    // Col and Row must not be negative.
    return Row < static_cast<int>(Map.size()) && Col < static_cast<int>(Map[At(Row)].size()) &&
           Map[At(Row)][At(Col)] == 1;
}

} // namespace

QFont PixelFont(int Pixels, bool Bold) {
    QFont Font = QGuiApplication::font();
    // Qt does not accept a pixel size of 0, which small cells can ask for: PlainCells with Cell 1
    // computes 1 * 7 / 10 = 0.
    Font.setPixelSize(std::max(1, Pixels));
    Font.setBold(Bold);
    return Font;
}

// Measuring and drawing share one path, so the height reserved with a null P matches what is drawn
// later with the same width, texts and font.
int LegendHeight(QPainter* P, const QPoint& TopLeft, int Width, const TPictureTexts& Texts,
                 const QFont& Font) {
    const QFontMetrics Metrics(Font);
    const int Line = Metrics.height();
    int Y = 0;
    if (P != nullptr) {
        P->setFont(Font);
        P->setPen(Qt::black);
    }
    if (!Texts.Status.isEmpty()) {
        const QRect Room(TopLeft.x(), TopLeft.y(), Width, 100 * Line);
        const QRect Used =
            Metrics.boundingRect(Room, Qt::AlignLeft | Qt::TextWordWrap, Texts.Status);
        if (P != nullptr) {
            P->drawText(Room, Qt::AlignLeft | Qt::TextWordWrap, Texts.Status);
        }
        Y += Used.height();
    }
    const int Swatch = Line * 3 / 4;
    const int Gap = Metrics.horizontalAdvance("  ");
    int X = 0;
    bool LineStarted = false;
    for (const TLegendItem& Item : Texts.Legend) {
        const int ItemWidth = Swatch + Gap / 2 + Metrics.horizontalAdvance(Item.Text);
        // LineStarted keeps an item wider than Width on the first line instead of leaving a blank
        // one above it. With Width 300, items of 120 and a gap of 10, the third would end at 260 +
        // 120 = 380 and wraps.
        if (LineStarted && X + ItemWidth > Width) {
            X = 0;
            Y += Line;
        }
        if (P != nullptr) {
            const QRect Box(TopLeft.x() + X, TopLeft.y() + Y + (Line - Swatch) / 2, Swatch, Swatch);
            P->fillRect(Box, Item.Fill);
            P->setPen(Qt::black);
            P->drawRect(Box.adjusted(0, 0, -1, -1));
            P->drawText(QPoint(Box.right() + 1 + Gap / 2, TopLeft.y() + Y + Metrics.ascent()),
                        Item.Text);
        }
        X += ItemWidth + Gap;
        LineStarted = true;
    }
    // Y counts only the finished lines, so the open one is added here. With no status and no items
    // the result is 0, which DrawTaskSlot takes as nothing to place.
    return Y + (LineStarted ? Line : 0);
}

TPaintCells PlainCells(const TMatr& Map, int N, TCellPos Start, TCellPos Finish) {
    return [&Map, N, Start, Finish](QPainter& P, int Cell) {
        const int Pitch = Cell + 1;
        const int Whole = N * Pitch + 1;
        P.fillRect(QRect(0, 0, Whole, Whole), Qt::white);
        for (int R = 0; R < N; ++R) {
            for (int C = 0; C < N; ++C) {
                if (IsWall(Map, C, R)) {
                    P.fillRect(QRect(1 + C * Pitch, 1 + R * Pitch, Cell, Cell), Qt::black);
                }
            }
        }
        P.setFont(PixelFont(Cell * 7 / 10, true));
        P.setPen(Qt::black);
        for (const auto& [Pos, Letter] : {std::pair{Start, "s"}, std::pair{Finish, "f"}}) {
            // An end outside the maze simply gets no letter.
            if (Pos.Row >= 0 && Pos.Col >= 0 && Pos.Row < N && Pos.Col < N) {
                P.drawText(QRect(1 + Pos.Col * Pitch, 1 + Pos.Row * Pitch, Cell, Cell),
                           Qt::AlignCenter, Letter);
            }
        }
    };
}

TPaper PaperOf(const QPaintDevice& Device) {
    TPaper Paper;
    // A device that reports no width in millimetres keeps TPaper's default of 96 pixels an inch.
    if (Device.widthMM() > 0) {
        Paper.PxPerMm = static_cast<double>(Device.width()) / Device.widthMM();
    }
    return Paper;
}

QRect DrawMazeBlock(QPainter& P, const QRect& Room, int N, const TPaintCells& PaintCells,
                    const std::vector<TWayMark>& Marks, const TPaper& Paper, double MaxCellMm) {
    N = std::max(1, N);
    const QFont NumberFont = PixelFont(Paper.Mm(2.8));
    const int Band = QFontMetrics(NumberFont).horizontalAdvance("50") + Paper.Mm(1.5);
    // The band and the closing line come off before dividing: a 1000 x 1400 room with band 60 and
    // N 20 gives 939 / 20 = 46, so Whole is 921.
    const int Fit = std::min(Room.width() - Band - 1, Room.height() - Band - 1) / std::max(1, N);
    // At least 2, leaving one pixel of cell beside its line; in a room too small for that, the
    // block runs past Room.
    const int Pitch = std::max(2, std::min(Fit, Paper.Mm(MaxCellMm)));
    const int Whole = N * Pitch + 1;
    const int X0 = Room.left() + Band + std::max(0, (Room.width() - Band - Whole) / 2);
    const int Y0 = Room.top() + Band;
    P.save();
    // From here (0, 0) is the maze's top-left line, as PaintCells expects, and the numbers go at
    // negative coordinates, inside the band. The restore undoes the shift as well as pens and
    // fonts.
    P.translate(X0, Y0);
    DrawCellsAndLines(P, N, Pitch, PaintCells, Marks, Paper);
    DrawNumbers(P, N, Pitch, Band, NumberFont, Paper);
    P.restore();
    // Includes the number bands, so its bottom is where a caller can start the legend.
    return {X0 - Band, Room.top(), Whole + Band, Whole + Band};
}

void DrawWrapped(QPainter& P, int Left, int& Y, int Width, const QString& Text, const QFont& Font) {
    P.setFont(Font);
    P.setPen(Qt::black);
    // The height is practically unlimited: nothing here stops text at the bottom of a slot, and
    // the caller sees the overrun only in Y.
    const QRect Room(Left, Y, Width, 1 << 20);
    const QRect Used = P.boundingRect(Room, Qt::AlignLeft | Qt::TextWordWrap, Text);
    P.drawText(Room, Qt::AlignLeft | Qt::TextWordWrap, Text);
    Y += Used.height();
}

void WidenMargins(QPagedPaintDevice& Device) {
    const QMarginsF Now = Device.pageLayout().margins(QPageLayout::Millimeter);
    constexpr double Least = 12;
    Device.setPageMargins(QMarginsF(std::max(Now.left(), Least), std::max(Now.top(), Least),
                                    std::max(Now.right(), Least), std::max(Now.bottom(), Least)),
                          QPageLayout::Millimeter);
}

std::optional<TPaper> BeginPaper(QPainter& P, QPagedPaintDevice& Device) {
    // Margins change the device's drawable width and height, so they are set before painting
    // begins and before the scale is taken; callers read the page size after this call.
    WidenMargins(Device);
    if (!P.begin(&Device)) {
        return std::nullopt;
    }
    return PaperOf(Device);
}
