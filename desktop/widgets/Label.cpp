// Paints the label's lines one under another and keeps the label large enough for them.
#include "Label.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TLabel::TLabel(const QString& Caption, const QRect& Designed, QWidget* Parent)
    : QWidget(Parent), FCaption(Caption) {
    // It grows once it has the font it is shown in (at its polish, or whenever the font
    // changes after): measured in the application's font first, its letters would be shaped
    // and loaded in a face the label never shows.
    setGeometry(Designed);
}

QStringList TLabel::Lines() const {
    return FCaption.split(u'\n');
}

int TLabel::LinePitch() const {
    const QFontInfo Info(font());
    return std::max({fontMetrics().height(), fontMetrics().lineSpacing(),
                     static_cast<int>(std::lround(Info.pixelSize() * 1.2))});
}

QSize TLabel::TextSize() const {
    if (!FTextSize) {
        int Width = 0;
        for (const QString& Line : Lines()) {
            Width = std::max(Width, fontMetrics().horizontalAdvance(Line));
        }
        FTextSize = QSize(Width, static_cast<int>(Lines().size()) * LinePitch());
    }
    return *FTextSize;
}

bool TLabel::event(QEvent* Event) {
    if (Event->type() == QEvent::Polish) {
        Grow();
    }
    return QWidget::event(Event);
}

void TLabel::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        FTextSize.reset();
        if (testAttribute(Qt::WA_WState_Polished)) {
            Grow();
        }
    }
}

void TLabel::Grow() {
    resize(size().expandedTo(TextSize()));
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.setPen(palette().color(QPalette::WindowText));
    const int Pitch = LinePitch();
    int Y = 0;
    for (const QString& Line : Lines()) {
        P.drawText(QRect(0, Y, width(), Pitch), Qt::AlignLeft | Qt::AlignVCenter, Line);
        Y += Pitch;
    }
}
