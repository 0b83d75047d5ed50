// A small icon engine over QSvgRenderer.
#include "SvgIcon.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace {

class TSvgIconEngine final : public QIconEngine {
public:
    TSvgIconEngine(const QString& File, bool Symbol) : FFile(File), FSymbol(Symbol) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State) override {
        Painter->save();
        if (Mode == QIcon::Disabled) {
            Painter->setOpacity(0.35);
        }
        if (FSymbol) {
            // The shape, then the ink over exactly the pixels it covers.
            QPixmap Shape(Rect.size());
            Shape.fill(Qt::transparent);
            QPainter Inked(&Shape);
            Svg().render(&Inked, QRectF(QPointF(0, 0), QSizeF(Rect.size())));
            Inked.setCompositionMode(QPainter::CompositionMode_SourceIn);
            Inked.fillRect(Shape.rect(), Ink());
            Inked.end();
            Painter->drawPixmap(Rect.topLeft(), Shape);
        } else {
            Svg().render(Painter, Rect);
        }
        Painter->restore();
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        // A tool bar asks for the same few sizes at every repaint: each is drawn once.
        const QString Key = QString("%1x%2:%3:%4")
                                .arg(Size.width())
                                .arg(Size.height())
                                .arg(Mode)
                                .arg(FSymbol ? Ink().rgba() : 0U);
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
    QIconEngine* clone() const override { return new TSvgIconEngine(FFile, FSymbol); }
    QString key() const override { return QStringLiteral("prokhodchik-svg"); }
    // Asked at every layout of a window that shows the icon (a dock's title, for one): the file
    // is read and parsed once, for this and for the drawing.
    bool isNull() override { return !Svg().isValid(); }

private:
    static QColor Ink() { return QGuiApplication::palette().color(QPalette::ButtonText); }
    QSvgRenderer& Svg() {
        if (FSvg == nullptr) {
            FSvg = std::make_unique<QSvgRenderer>(FFile);
        }
        return *FSvg;
    }

    QString FFile;
    bool FSymbol;
    std::unique_ptr<QSvgRenderer> FSvg;
    QHash<QString, QPixmap> FDrawn;
};

} // namespace

QIcon SvgIcon(const QString& File) {
    return QIcon(new TSvgIconEngine(File, false));
}

QIcon SymbolIcon(const QString& File) {
    return QIcon(new TSvgIconEngine(File, true));
}
