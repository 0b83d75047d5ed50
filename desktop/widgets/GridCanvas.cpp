// The grid's canvas over one painter and its kept layer.
#include "GridCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

void TGridCanvas::FillRect(const TRect& Rect) {
    FillRect(ToQRect(Rect));
}

void TGridCanvas::TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) {
    TextOut(X, Y, QString::fromStdString(Text));
}

void TGridCanvas::FillRect(const QRect& Rect) {
    if (!Rect.isEmpty()) {
        FPainter.fillRect(Rect, FBrush);
    }
}

void TGridCanvas::TextOut(int X, int Y, const QString& Text) {
    if (Text.isEmpty()) {
        return;
    }
    const QFontMetrics Metrics(FFont);
    FPainter.setFont(FFont);
    FPainter.setPen(InkOn(FBrush, FInk));
    FPainter.drawText(QRect(X, Y, Metrics.horizontalAdvance(Text) + 2, Metrics.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Text);
}

namespace {

// Relative luminance as contrast ratios measure it, 0 for black to 1 for white.
double Luminance(const QColor& C) {
    auto Linear = [](double V) {
        return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
}

double Contrast(const QColor& A, const QColor& B) {
    const double La = Luminance(A);
    const double Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

} // namespace

QColor InkOn(const QColor& Fill, const QColor& Preferred) {
    // The theme's own text colour where it stands out on this fill (3 : 1, the bar for bold
    // letters and marks, which black on the way's green passes); else black or white,
    // whichever stands out more.
    if (Contrast(Preferred, Fill) >= 3) {
        return Preferred;
    }
    return Contrast(Qt::black, Fill) >= Contrast(Qt::white, Fill) ? QColor(Qt::black)
                                                                  : QColor(Qt::white);
}

void PaintWayMark(QPainter& P, const QRect& Cell, bool Blown, const QColor& Ink) {
    const double Side = Cell.width();
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    const QPointF Centre = QRectF(Cell).center();
    if (Blown) {
        // Inside a one-pixel ring even at 10 pixels a cell, where the cell's own colour shows.
        const double Arm = Side * 0.25;
        P.setPen(QPen(Ink, std::max(1.0, Side * 0.1), Qt::SolidLine, Qt::RoundCap));
        P.drawLine(Centre + QPointF(-Arm, -Arm), Centre + QPointF(Arm, Arm));
        P.drawLine(Centre + QPointF(-Arm, Arm), Centre + QPointF(Arm, -Arm));
    } else {
        const double Radius = std::max(1.0, Side * 0.16);
        P.setPen(Qt::NoPen);
        P.setBrush(Ink);
        P.drawEllipse(Centre, Radius, Radius);
    }
    P.restore();
}

const TKeptCell* TKeptLayer::Find(TGridCell Cell) const {
    const auto It = FCells.find(Cell);
    return It == FCells.end() ? nullptr : &It->second;
}
