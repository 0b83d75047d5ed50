// Renders the SVG icon at the usual sizes, so the window needs no icon plugin at run time.
#include "ProgramIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon ProgramIcon() {
    QSvgRenderer Svg(QStringLiteral(":/icons/io.prokhodchik.Prokhodchik.svg"));
    QIcon Icon;
    if (!Svg.isValid()) {
        return Icon;
    }
    for (const int Side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap Picture(Side, Side);
        Picture.fill(Qt::transparent);
        QPainter Painter(&Picture);
        Svg.render(&Painter);
        Painter.end();
        Icon.addPixmap(Picture);
    }
    return Icon;
}
