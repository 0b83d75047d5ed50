// A small icon engine over QSvgRenderer.
#include "SvgIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace {

class TSvgIconEngine final : public QIconEngine {
public:
    explicit TSvgIconEngine(const QString& File) : FFile(File) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State) override {
        Painter->save();
        if (Mode == QIcon::Disabled) {
            Painter->setOpacity(0.35);
        }
        Svg().render(Painter, Rect);
        Painter->restore();
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        // A tool bar asks for the same few sizes at every repaint: each is drawn once.
        const QString Key = QString("%1x%2:%3").arg(Size.width()).arg(Size.height()).arg(Mode);
        if (const auto Drawn = FDrawn.constFind(Key); Drawn != FDrawn.constEnd()) {
            return *Drawn;
        }
        QPixmap Picture(Size);
        Picture.fill(Qt::transparent);
        QPainter Painter(&Picture);
        paint(&Painter, Picture.rect(), Mode, State);
        Painter.end();
        FDrawn.insert(Key, Picture);
        return Picture;
    }
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State,
                         qreal Scale) override {
        // Sharp at any pixel ratio: drawn at the device size.
        QPixmap Picture = pixmap(Size * Scale, Mode, State);
        Picture.setDevicePixelRatio(Scale);
        return Picture;
    }
    QIconEngine* clone() const override { return new TSvgIconEngine(FFile); }
    QString key() const override { return QStringLiteral("prokhodchik-svg"); }
    // Asked at every layout of a window that shows the icon (a dock's title, for one): the file
    // is read and parsed once, for this and for the drawing.
    bool isNull() override { return !Svg().isValid(); }

private:
    QSvgRenderer& Svg() {
        if (FSvg == nullptr) {
            FSvg = std::make_unique<QSvgRenderer>(FFile);
        }
        return *FSvg;
    }

    QString FFile;
    std::unique_ptr<QSvgRenderer> FSvg;
    QHash<QString, QPixmap> FDrawn;
};

} // namespace

QIcon SvgIcon(const QString& File) {
    return QIcon(new TSvgIconEngine(File));
}
