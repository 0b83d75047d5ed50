// The grid's canvas over one painter and its kept layer.
#include "GridCanvas.h"

#include <QFontMetrics>
#include <QPainter>

// Draws filled rectangles and text through one painter, and looks up kept cells. The overloads
// taking engine types only convert and pass on to the Qt ones, which skip empty rectangles and
// texts. Find returns a pointer into FCells itself, or null, so it must not outlive the entry.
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
    FPainter.setPen(FInk);
    FPainter.drawText(QRect(X, Y, Metrics.horizontalAdvance(Text) + 2, Metrics.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Text);
}

const TKeptCell* TKeptLayer::Find(TGridCell Cell) const {
    const auto It = FCells.find(Cell);
    return It == FCells.end() ? nullptr : &It->second;
}
