// The string grid's painting: the lines, the owner-drawn cells, the kept layer, the overlay and
// the focus, on screen and as a whole picture.
#include "StringGrid.h"

#include <QMetaMethod>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor GridLineColor(192, 192, 192);
// From this cell size up the letters are large enough to be smoothed.
constexpr int LargeLetterCell = 24;

} // namespace

void TStringGrid::TKeptCanvas::FillRect(const TRect& Rect) {
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) {
        return;
    }
    const TCellRange Range = FGrid.CellsIn(ToQRect(Rect));
    for (int R = Range.R0; R <= Range.R1; ++R) {
        for (int C = Range.C0; C <= Range.C1; ++C) {
            FGrid.FKept.Fill({C, R}, FBrush);
            FGrid.UpdateCell({C, R});
        }
    }
}

void TStringGrid::TKeptCanvas::TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) {
    TGridCell Cell;
    if (!FGrid.CellAt(QPoint(X, Y) - FGrid.Offset(), Cell)) {
        return;
    }
    FGrid.FKept.SetText(Cell, QString::fromStdString(Text));
    FGrid.UpdateCell(Cell);
}

QSize TStringGrid::WholeSize(int CellSize) const {
    const int Step = CellSize + LineWidth;
    return {FColCount * Step + LineWidth, FRowCount * Step + LineWidth};
}

void TStringGrid::PaintWhole(QPainter& P, int CellSize, TWholeLayers Layers) {
    const int Designed = FCellSize;
    FCellSize = std::max(1, CellSize);
    const QSize Size = WholeSize(FCellSize);
    P.save();
    P.fillRect(QRect(QPoint(0, 0), Size), GridLineColor);
    P.translate(LineWidth, LineWidth);
    const TCellRange All{0, FColCount - 1, 0, FRowCount - 1};
    // No selection and no focus on a picture: only what the maze holds.
    const std::optional<TSelection> Shown = FSelecting;
    FSelecting = TSelection{{-1, -1}, {-1, -1}};
    PaintCells(P, All);
    if (Layers.PaintedLayer) {
        PaintKeptLayer(P, All);
    }
    if (Layers.Overlay) {
        PaintOverlay(P, All);
    }
    FSelecting = Shown;
    P.restore();
    FCellSize = Designed;
}

int TStringGrid::TextInset() const {
    return std::max(2, 2 * FCellSize / DesignedCellSize);
}

QPoint TStringGrid::TextOrigin(const QRect& Cell) const {
    return Cell.topLeft() + QPoint(TextInset(), TextInset());
}

QFont TStringGrid::LetterFont() const {
    QFont Font = font();
    if (FCellSize != DesignedCellSize && Font.pixelSize() > 0) {
        Font.setPixelSize(std::max(1, Font.pixelSize() * FCellSize / DesignedCellSize));
    }
    // Crisp pixels suit only small letters: large ones without smoothing look jagged.
    if (FCellSize >= LargeLetterCell) {
        Font.setStyleStrategy(QFont::PreferAntialias);
    }
    return Font;
}

const TSelection& TStringGrid::PaintedSelection() const {
    return FSelecting ? *FSelecting : FSelection;
}

void TStringGrid::paintEvent(QPaintEvent* Event) {
    QPainter P(viewport());
    P.fillRect(Event->rect(), palette().color(QPalette::Base));
    const QPoint Off = Offset();
    P.translate(-Off);
    const TCellRange Range = CellsIn(Event->rect().translated(Off));
    PaintLines(P, Range);
    PaintCells(P, Range);
    PaintKeptLayer(P, Range);
    PaintOverlay(P, Range);
    PaintFocus(P);
}

void TStringGrid::PaintOverlay(QPainter& P, const TCellRange& Range) const {
    if (FOverlay == nullptr) {
        return;
    }
    const QFont Font = LetterFont();
    for (int R = Range.R0; R <= Range.R1; ++R) {
        for (int C = Range.C0; C <= Range.C1; ++C) {
            FOverlay->PaintCell(P, CellQRect(C, R), C, R, Font, Cells(C, R));
        }
    }
}

void TStringGrid::PaintLines(QPainter& P, const TCellRange& Range) const {
    // The lines are what the cells leave uncovered: one fill under the cells is far cheaper than
    // a stroked line per row and column.
    if (Range.C0 > Range.C1 || Range.R0 > Range.R1) {
        return;
    }
    P.fillRect(QRect(QPoint(Range.C0 * Pitch(), Range.R0 * Pitch()),
                     QPoint((Range.C1 + 1) * Pitch() - 1, (Range.R1 + 1) * Pitch() - 1)),
               GridLineColor);
}

void TStringGrid::PaintCells(QPainter& P, const TCellRange& Range) {
    const QRect Selected = PaintedSelection().Range();
    const QFont Font = LetterFont();
    TGridCanvas Canvas(P, Font, palette().color(QPalette::Text), TextInset());
    // An owner-draw handler fills its whole cell, covering the toolkit's own look: that look is
    // drawn only where no handler paints over it.
    const bool OwnerDrawn = isSignalConnected(QMetaMethod::fromSignal(&TStringGrid::DrawCell));
    const QColor Highlight = palette().color(QPalette::Highlight);
    const QColor Base = palette().color(QPalette::Base);
    for (int R = Range.R0; R <= Range.R1; ++R) {
        for (int C = Range.C0; C <= Range.C1; ++C) {
            const QRect Rect = CellQRect(C, R);
            if (OwnerDrawn) {
                emit DrawCell(C, R, Rect, Canvas);
                continue;
            }
            Canvas.SetBrushColor(Selected.contains(C, R) ? Highlight : Base);
            Canvas.FillRect(Rect);
            const QPoint At = TextOrigin(Rect);
            Canvas.TextOut(At.x(), At.y(), Cells(C, R));
        }
    }
}

void TStringGrid::PaintKeptLayer(QPainter& P, const TCellRange& Range) const {
    if (FKept.IsEmpty()) {
        return;
    }
    const QFont Font = LetterFont();
    TGridCanvas Canvas(P, Font, palette().color(QPalette::Text), TextInset());
    for (int R = Range.R0; R <= Range.R1; ++R) {
        for (int C = Range.C0; C <= Range.C1; ++C) {
            if (const TKeptCell* Kept = FKept.Find({C, R})) {
                const QRect Rect = CellQRect(C, R);
                Canvas.SetBrushColor(Kept->Fill);
                Canvas.FillRect(Rect);
                const QPoint At = TextOrigin(Rect);
                Canvas.TextOut(At.x(), At.y(), Kept->Text);
                // The way's colours told apart without colour too, as on the printed answer;
                // a lettered cell (the start, the finish) is told by its letter.
                const bool Free = Kept->Fill == ToQColor(clPathFree);
                if (Kept->Text.isEmpty() && (Free || Kept->Fill == ToQColor(clPathWall))) {
                    PaintWayMark(P, Rect, !Free, InkOn(Kept->Fill, Qt::black));
                }
            }
        }
    }
}

void TStringGrid::PaintFocus(QPainter& P) const {
    if (!hasFocus()) {
        return;
    }
    const TGridCell Current = PaintedSelection().Current;
    // Inverted dots stay visible on black walls and white cells alike.
    P.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    P.setPen(QPen(Qt::white, 1, Qt::DotLine));
    P.setBrush(Qt::NoBrush);
    P.drawRect(CellQRect(Current.Col, Current.Row).adjusted(0, 0, -1, -1));
}
