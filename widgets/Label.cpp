// Paints the label's lines one under another.
#include "Label.h"

#include <QPainter>

// Splits the caption at its line breaks and paints each piece one pitch below the last. Empty
// lines keep their place: with a pitch of 15, the "b" of "a\n\nb" starts at 30.
TLabel::TLabel(const QString& Caption, QWidget* Parent) : QWidget(Parent), FCaption(Caption) {}

QStringList TLabel::Lines() const {
    return FCaption.split(u'\n');
}

int TLabel::LinePitch() const {
    return fontMetrics().height();
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.setPen(palette().color(QPalette::WindowText));
    const int Pitch = LinePitch();
    int Y = 0;
    for (const QString& Line : Lines()) {
        P.drawText(QRect(0, Y, width(), Pitch), Qt::AlignLeft | Qt::AlignTop, Line);
        Y += Pitch;
    }
}
