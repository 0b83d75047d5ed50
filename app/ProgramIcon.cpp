// The program's icon, drawn from its SVG only at the sizes the desktop asks for, so start-up
// renders nothing and the window needs no icon plugin at run time.
#include "ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

class TSvgIconEngine final : public QIconEngine {
public:
    explicit TSvgIconEngine(const QString& File) : FFile(File) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer Svg(FFile);
        Svg.render(Painter, Rect);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        QPixmap Picture(Size);
        Picture.fill(Qt::transparent);
        QPainter Painter(&Picture);
        paint(&Painter, Picture.rect(), Mode, State);
        return Picture;
    }
    QIconEngine* clone() const override { return new TSvgIconEngine(FFile); }
    QString key() const override { return QStringLiteral("prokhodchik-svg"); }
    bool isNull() override { return !QSvgRenderer(FFile).isValid(); }

private:
    QString FFile;
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new TSvgIconEngine(QStringLiteral(":/icons/io.prokhodchik.prokhodchik.svg")));
}
