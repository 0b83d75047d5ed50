// The overlay's look of each cell of a played run, and the colours it paints in.
#include "WaveOverlay.h"

#include "ULabirint.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr int Layers = 11; // a limit of 0 to 10 grenades

// sRGB's channel, 0 to 1, made linear.
double Linear(double Channel) {
    return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& C) {
    return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
}

// The wave's blue at HSL lightness L (0 to 1), hue and saturation fixed.
QColor Blue(double L) {
    return QColor::fromHslF(0.58f, 0.62f, static_cast<float>(L)).toRgb();
}

// The blue of lightness L* Target: the HSL lightness found by halving, as L* grows with it.
QColor BlueOfLightness(double Target) {
    double Low = 0;
    double High = 1;
    for (int I = 0; I < 30; ++I) {
        const double Mid = (Low + High) / 2;
        if (WaveColours::Lightness(Blue(Mid)) < Target) {
            Low = Mid;
        } else {
            High = Mid;
        }
    }
    return Blue((Low + High) / 2);
}

// A frame Width pixels wide just inside Rect.
void Frame(QPainter& P, const QRect& Rect, int Width, const QColor& Colour) {
    P.fillRect(QRect(Rect.left(), Rect.top(), Rect.width(), Width), Colour);
    P.fillRect(QRect(Rect.left(), Rect.bottom() - Width + 1, Rect.width(), Width), Colour);
    P.fillRect(QRect(Rect.left(), Rect.top(), Width, Rect.height()), Colour);
    P.fillRect(QRect(Rect.right() - Width + 1, Rect.top(), Width, Rect.height()), Colour);
}

} // namespace

double WaveColours::Lightness(const QColor& Colour) {
    const double Y = Luminance(Colour);
    const double F = Y > 216.0 / 24389 ? std::cbrt(Y) : (24389.0 / 27 * Y + 16) / 116;
    return 116 * F - 16;
}

namespace {

// The layers' tints for each limit, worked out as the set is chosen: painting asks for every
// reached cell.
struct TLayerTable {
    WaveColours::TWaveTints Set;
    std::array<std::array<QRgb, Layers>, Layers> Tints{};
    explicit TLayerTable(const WaveColours::TWaveTints& Chosen) : Set(Chosen) {
        for (int K = 0; K < Layers; ++K) {
            for (int I = 0; I <= K; ++I) {
                const double Step = K == 0 ? 0 : (Set.Lightest - Set.Darkest) / K;
                Tints[static_cast<std::size_t>(K)][static_cast<std::size_t>(I)] =
                    BlueOfLightness(Set.Lightest - I * Step).rgb();
            }
        }
    }
};

std::unique_ptr<TLayerTable>& Table() {
    static std::unique_ptr<TLayerTable> Made =
        std::make_unique<TLayerTable>(WaveColours::TWaveTints{});
    return Made;
}

} // namespace

const WaveColours::TWaveTints& WaveColours::Tints() {
    return Table()->Set;
}

void WaveColours::UseTints(const WaveColours::TWaveTints& Set) {
    Table() = std::make_unique<TLayerTable>(Set);
}

QColor WaveColours::Layer(int Grenades, int Limit) {
    const int K = std::clamp(Limit, 0, Layers - 1);
    const int I = std::clamp(Grenades, 0, K);
    return QColor::fromRgb(
        Table()->Tints[static_cast<std::size_t>(K)][static_cast<std::size_t>(I)]);
}

QColor WaveColours::InkOn(const QColor& Fill) {
    // Contrast as (lighter + 0.05) / (darker + 0.05): black's is Y + 0.05 over 0.05, white's
    // 1.05 over Y + 0.05.
    const double Y = Luminance(Fill);
    return (Y + 0.05) / 0.05 >= 1.05 / (Y + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

std::vector<std::pair<QColor, QString>> WaveColours::Legend(int Limit) {
    // Layers counted from 1, as the status line and the panel «Алгоритм» count them.
    auto Say = [](const char* Text) { return QCoreApplication::translate("WaveColours", Text); };
    std::vector<std::pair<QColor, QString>> Out{
        {Layer(0, Limit), QCoreApplication::translate("WaveColours", "слой %1").arg(1)}};
    if (Limit > 0) {
        Out.emplace_back(Layer(Limit, Limit),
                         QCoreApplication::translate("WaveColours", "слой %1").arg(Limit + 1));
    }
    Out.insert(
        Out.end(),
        {{Tints().BlownFrame, Say(QT_TRANSLATE_NOOP("WaveColours", "рамка: взорванная стена"))},
         {Tints().Touched, Say(QT_TRANSLATE_NOOP("WaveColours", "стена задета"))},
         {Tints().Seed, Say(QT_TRANSLATE_NOOP("WaveColours", "начало слоя"))},
         {Tints().Current, Say(QT_TRANSLATE_NOOP("WaveColours", "текущая клетка"))}});
    return Out;
}

QString TWaveOverlay::CellWords(int ACol, int ARow) const {
    if (FPlayer != nullptr && ARow < FPlayer->Side() && ACol < FPlayer->Side()) {
        const TPlayerCell Cell = FPlayer->Cell({ARow, ACol});
        return Cell.Reached ? QCoreApplication::translate("TWaveOverlay", "цена %1").arg(Cell.Cost)
                            : QString();
    }
    if (FReplay == nullptr || ARow >= FReplay->Side() || ACol >= FReplay->Side()) {
        return {};
    }
    const int Wave = FReplay->Cell({ARow, ACol}).Wave;
    return Wave > 0 ? QCoreApplication::translate("TWaveOverlay", "волна %1").arg(Wave) : QString();
}

namespace {

// What either kind of run draws over a cell's fill, in this order: the current and looked-at
// frames, the queue's corner mark, the pointed frame, then the letter, else the way's dot or
// cross, else the number (in cells large enough to read it).
struct TCellMarks {
    bool Current = false;
    bool Looked = false;
    bool Queued = false;
    bool Pointed = false;
    bool Way = false;
    bool Blown = false;
    std::optional<int> Number;
};

void PaintMarks(QPainter& P, const QRect& Rect, const QColor& Ink, const TCellMarks& Marks,
                const QFont& Font, const QString& Text) {
    const int Edge = Rect.width() >= 20 ? 2 : 1;
    if (Marks.Current) {
        Frame(P, Rect, Edge, WaveColours::Tints().Current);
    }
    if (Marks.Looked) {
        // The neighbour being looked at: a frame of the current cell's colour inside its edge.
        Frame(P, Rect.adjusted(Edge, Edge, -Edge, -Edge), 1, WaveColours::Tints().Current);
    }
    if (Marks.Queued) {
        // Waiting in a queue: the lower right corner in the ink colour, seen at every zoom and
        // clear of the letter and of the number.
        const int M = TWaveOverlay::QueueMarkSize(Rect.width());
        for (int K = 0; K < M; ++K) {
            P.fillRect(QRect(Rect.right() - K, Rect.bottom() - M + 1 + K, K + 1, 1), Ink);
        }
    }
    if (Marks.Pointed) {
        Frame(P, Rect, Edge + 1, WaveColours::Tints().Pointed);
    }
    P.setPen(Ink);
    if (!Text.isEmpty()) {
        P.setFont(Font);
        // Where the grid writes the letter: inset by a fifth of the cell.
        const int Inset = std::max(2, Rect.width() / 5);
        P.drawText(Rect.adjusted(Inset, Inset, 0, 0), Qt::AlignLeft | Qt::AlignTop, Text);
    } else if (Marks.Way) {
        // The way's dot or cross, as «Задача» paints it, in place of the number.
        PaintWayMark(P, Rect, Marks.Blown, Ink);
    } else if (Rect.width() >= TWaveOverlay::NumbersFrom && Marks.Number) {
        QFont Small = Font;
        const double Scale = WaveColours::Tints().NumberScale;
        Small.setPixelSize(std::max(6, static_cast<int>(Rect.height() * 9 / 20 * Scale)));
        const QString Digits = QString::number(*Marks.Number);
        // A grown number still fits its cell: as wide as it, at most.
        while (Scale > 1 && Small.pixelSize() > 6 &&
               QFontMetrics(Small).horizontalAdvance(Digits) > Rect.width() - 2) {
            Small.setPixelSize(Small.pixelSize() - 1);
        }
        P.setFont(Small);
        P.drawText(Rect, Qt::AlignCenter, Digits);
    }
}

} // namespace

void TWaveOverlay::PaintCell(QPainter& P, const QRect& Rect, int ACol, int ARow, const QFont& Font,
                             const QString& Text) const {
    if (FPlayer != nullptr) {
        if (ARow < FPlayer->Side() && ACol < FPlayer->Side()) {
            PaintPlayerCell(P, Rect, {ARow, ACol}, Font, Text);
        }
        return;
    }
    if (FReplay == nullptr || ARow >= FReplay->Side() || ACol >= FReplay->Side()) {
        return;
    }
    const TCellPos Pos{ARow, ACol};
    const TReplayCell& Cell = FReplay->Cell(Pos);
    const bool IsCurrent = FReplay->Current() == Pos;
    const bool IsLooked = FReplay->Looked() == Pos;
    const bool IsPointed = FPointed == Pos;
    if (Cell.Wave == 0 && !IsCurrent && !IsLooked && !IsPointed) {
        return; // not reached: the maze shows through
    }
    const int Edge = Rect.width() >= 20 ? 2 : 1;
    // The cell's fill, the start's included; the number or letter on it in the ink that reads
    // best there.
    QColor Fill = Qt::white;
    if (Cell.Wave < 0) {
        Fill = WaveColours::Tints().Touched;
        P.fillRect(Rect, Fill);
    } else if (Cell.Wave > 0) {
        Fill = WaveColours::Layer(Cell.Spent, FLimit);
        P.fillRect(Rect, Fill);
        if (Cell.Wall) {
            // A blown wall: the layer's tint in a dark frame, the wall it was.
            Frame(P, Rect, 1, WaveColours::Tints().BlownFrame);
        }
    }
    if (Cell.Way) {
        // The way back as it is traced: the colours «Задача» paints it in.
        Fill = ToQColor(Cell.Wall ? clPathWall : clPathFree);
        P.fillRect(Rect, Fill);
    }
    const QColor Ink = WaveColours::InkOn(Fill);
    if (FReplay->IsLayerSeed(Pos)) {
        Frame(P, Rect, Edge, WaveColours::Tints().Seed);
    }
    TCellMarks Marks{IsCurrent,   IsLooked, FReplay->Queued(Pos) != TQueued::None,
                     IsPointed,   Cell.Way, Cell.Wall,
                     std::nullopt};
    if (Cell.Wave != 0) {
        Marks.Number = Cell.Wave > 0 ? Cell.Wave : -Cell.Wave;
    }
    PaintMarks(P, Rect, Ink, Marks, Font, Text);
}

void TWaveOverlay::PaintPlayerCell(QPainter& P, const QRect& Rect, TCellPos Pos, const QFont& Font,
                                   const QString& Text) const {
    TPlayerCell Cell = FPlayer->Cell(Pos);
    // The way as «Задача» paints it, from the start, once the search has found it.
    Cell.Way = Cell.Way || (Pos == FStart && FPlayer->Found());
    const bool IsCurrent = FPlayer->Current() == Pos;
    const bool IsLooked = FPlayer->Looked() == Pos;
    const bool IsPointed = FPointed == Pos;
    if (!Cell.Reached && !IsCurrent && !IsLooked && !IsPointed) {
        return;
    }
    QColor Fill = Qt::white;
    if (Cell.Reached) {
        // The grenade searches take the wave's layer of their cost; the plain search counts
        // steps, not grenades, so all of it is the first layer's tint.
        const bool Plain = FPlayer->Search() == TSearchKind::PlainBfs;
        Fill = WaveColours::Layer(Plain ? 0 : Cell.Cost, FLimit);
        P.fillRect(Rect, Fill);
    }
    if (Cell.Way) {
        Fill = ToQColor(Cell.Blown ? clPathWall : clPathFree);
        P.fillRect(Rect, Fill);
    }
    const QColor Ink = WaveColours::InkOn(Fill);
    TCellMarks Marks{IsCurrent, IsLooked,   Cell.Queued, IsPointed,
                     Cell.Way,  Cell.Blown, std::nullopt};
    if (Cell.Reached) {
        Marks.Number = Cell.Cost;
    }
    PaintMarks(P, Rect, Ink, Marks, Font, Text);
}
