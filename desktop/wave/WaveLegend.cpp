// The wave bar's legend: what the playback's colours mean, as pictures and in words.
#include "WaveBar.h"

#include "WaveOverlay.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

namespace {

// A square of Colour as an inline picture, with a frame of Frame's colour when it is valid: rich
// text gives a span's background no frame and no fixed width.
QString Swatch(const QColor& Colour, const QColor& Frame = {}, int Width = 12) {
    constexpr int Side = 12;
    QImage Square(Width, Side, QImage::Format_RGB32);
    Square.fill(Frame.isValid() ? Frame : Colour);
    if (Frame.isValid()) {
        for (int Y = 1; Y < Side - 1; ++Y) {
            for (int X = 1; X < Width - 1; ++X) {
                Square.setPixelColor(X, Y, Colour);
            }
        }
    }
    QByteArray Png;
    QBuffer Out(&Png);
    Out.open(QIODevice::WriteOnly);
    Square.save(&Out, "PNG");
    return QString("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
        .arg(QString::fromLatin1(Png.toBase64()))
        .arg(Width)
        .arg(Side);
}

QString Labelled(const QString& Picture, const QString& Label) {
    return Picture + "&nbsp;" + Label;
}

} // namespace

QString TWaveBar::LegendText(int Limit) {
    // A strip of the layers the run can reach, its ends named; then the marks over them.
    // The strip stays about as wide whatever the limit: the more layers, the narrower each.
    const int Width = std::clamp(54 / (Limit + 1), 4, 12);
    // Counted from 1, as the status line and the panel «Алгоритм» count layers.
    QString Strip = "1&nbsp;";
    for (int Layer = 0; Layer <= Limit; ++Layer) {
        Strip += Swatch(WaveColours::Layer(Layer, Limit), {}, Width);
    }
    if (Limit > 0) {
        Strip += QString("&nbsp;%1").arg(Limit + 1);
    }
    const QString Gap = "&nbsp; ";
    return tr("слои %1", "the legend: the strip of layers' colours, numbered at its ends")
               .arg(Strip) +
           Gap + tr("стены:", "the legend: the kinds of walls follow") + "&nbsp;" +
           Labelled(Swatch(WaveColours::Layer(std::min(Limit, 1), Limit),
                           WaveColours::Tints().BlownFrame),
                    tr("взорвана", "the legend: a blown wall")) +
           "&nbsp;" +
           Labelled(Swatch(WaveColours::Tints().Touched),
                    tr("задета", "the legend: a touched wall")) +
           Gap + Labelled(Swatch(WaveColours::Tints().Seed), tr("начало слоя")) + Gap +
           Labelled(Swatch(WaveColours::Tints().Current), tr("текущая клетка"));
}

QString TWaveBar::LegendWords(int Limit) {
    return Limit > 0 ? tr("Слои от 1 до %1, от светлого синего к тёмному; стены: взорвана — в "
                          "тёмной рамке, задета — оранжевая; начало слоя — жёлтая рамка; клетка "
                          "волны — фиолетовая рамка")
                           .arg(Limit + 1)
                     : tr("Слой 1 — синий; стены: взорвана — в тёмной рамке, задета — "
                          "оранжевая; начало слоя — жёлтая рамка; клетка волны — фиолетовая рамка");
}
