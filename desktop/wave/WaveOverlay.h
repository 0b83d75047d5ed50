// How a played run looks on the grid: its colours and the overlay that paints each cell.
#pragma once

#include "SearchPlayer.h"
#include "StringGrid.h"
#include "WaveTrace.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

// The colours of the playback, told apart without red against green: a blue for each layer,
// light to dark, orange for a wall touched, yellow for the seeds of the layer, purple for the
// cell being looked at, black for a cell pointed at in a queue.
namespace WaveColours {
// The tint of layer Grenades (0 to Limit, Limit 0 to 10) in a run with that grenade limit: the
// run's layers spread evenly in lightness, from a clearly tinted light blue to a dark one, so
// that neighbours differ as much as the run allows, in greyscale too.
QColor Layer(int Grenades, int Limit);
// Black or white, whichever contrasts more with Fill: a number or a letter written on it.
QColor InkOn(const QColor& Fill);
// The lightness L* (0 black to 100 white) of a colour as a greyscale shows it.
double Lightness(const QColor& Colour);
inline const QColor Touched{0xE6, 0x9F, 0x00};
inline const QColor Seed{0xF0, 0xE4, 0x42};
inline const QColor Current{0xCC, 0x79, 0xA7};
// The frame of a cell pointed at in the panel's queues.
inline const QColor Pointed{0x00, 0x00, 0x00};
// The frame around a blown wall, inside its layer's tint.
inline const QColor BlownFrame{0x20, 0x20, 0x20};
// The set of marks' colours and of the layers' lightness (L*, first layer and last) in use: the
// ordinary one above unless a setting chooses another, such as the projector's.
struct TWaveTints {
    QColor Touched = WaveColours::Touched;
    QColor Seed = WaveColours::Seed;
    QColor Current = WaveColours::Current;
    QColor Pointed = WaveColours::Pointed;
    QColor BlownFrame = WaveColours::BlownFrame;
    // The layers' lightness runs from this (clearly darker than the white of a free cell) to the
    // darkest, light enough for the black frame of a blown wall and the corner marks to show.
    double Lightest = 84;
    double Darkest = 20;
    // The numbers on the cells, as a share of their ordinary size.
    double NumberScale = 1;
};
const TWaveTints& Tints();
// The playback's tints become Set; the caller repaints what shows them.
void UseTints(const TWaveTints& Set);
// The colours with what each means, in the order a legend shows them, for a run with this
// grenade limit: the two ends of its layers, then the marks over them.
std::vector<std::pair<QColor, QString>> Legend(int Limit);
} // namespace WaveColours

// Draws a replay's moment over the cells: the marks, the cell of the step and the neighbour it
// looks at, a corner mark on every cell waiting in a queue, and the cell pointed at elsewhere.
class TWaveOverlay final : public TGridOverlay {
public:
    // Limit is the run's grenade limit, which sets its layers' tints.
    void SetReplay(const TWaveReplay* Replay, int Limit = 0) {
        FReplay = Replay;
        FPlayer = nullptr;
        FLimit = Limit;
    }
    // Another search than the wave, in the same tints: its cost (grenades, or the plain search's
    // distance) in place of the wave.
    void SetPlayer(const TSearchPlayer* Player, int Limit, TCellPos Start) {
        FReplay = nullptr;
        FPlayer = Player;
        FLimit = Limit;
        FStart = Start;
    }
    // A cell framed because the user points at it outside the grid; (-1, -1) for none.
    void SetPointed(TCellPos Cell) { FPointed = Cell; }
    TCellPos Pointed() const { return FPointed; }
    void PaintCell(QPainter& P, const QRect& Rect, int ACol, int ARow, const QFont& Font,
                   const QString& Text) const override;
    QString CellWords(int ACol, int ARow) const override;
    // Wave numbers are written into cells at least this large.
    static constexpr int NumbersFrom = 16;
    // The side of the corner mark (a triangle in the lower right) of a queued cell, at least 3
    // pixels at every zoom.
    static int QueueMarkSize(int CellSize) { return std::max(3, CellSize / 4); }

private:
    void PaintPlayerCell(QPainter& P, const QRect& Rect, TCellPos Pos, const QFont& Font,
                         const QString& Text) const;

    const TWaveReplay* FReplay = nullptr;
    const TSearchPlayer* FPlayer = nullptr;
    TCellPos FStart; // where another search's way begins, painted with it once found
    int FLimit = 0;
    TCellPos FPointed;
};
