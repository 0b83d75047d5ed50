// The maze as a picture (PNG or SVG) at any cell size, as the grid shows it at that moment, and a
// series of such pictures, one a moment, for a handout.
#pragma once

#include "PaperDraw.h"

#include <QString>

#include <cstddef>
#include <vector>

class TGridOverlay;
class TStringGrid;

inline constexpr int MinPictureCell = 10;
inline constexpr int MaxPictureCell = 40;
inline constexpr int DefaultPictureCell = 20;

// The whole maze as the grid shows it now (the painted way and the overlay included) at CellSize
// pixels a cell, whatever the zoom, with Texts under it: SVG when Path ends in .svg, PNG
// otherwise. False, with the reason in Error, when it cannot be written.
bool SaveMazePicture(TStringGrid& Grid, const QString& Path, int CellSize,
                     const TPictureTexts& Texts, QString& Error);

// One moment of a series: the overlay that shows it (it must outlive the call) and the words
// under its picture.
struct TShownMoment {
    const TGridOverlay* Overlay = nullptr;
    TPictureTexts Texts;
};

// The name of picture Index (from 0) of a series of Count: Base-01.png, Base-02.png and so on, with
// as many digits as Count needs (two at the least).
QString MomentPictureName(const QString& Base, std::size_t Index, std::size_t Count);

// Each moment as a PNG in Folder, named Base-01.png, Base-02.png and so on (as many digits as the
// count needs), drawn as SaveMazePicture draws; the grid's own overlay is put back after. The
// number of pictures written; on a failure, the ones before it, with the reason in Error.
int SaveMomentPictures(TStringGrid& Grid, const std::vector<TShownMoment>& Moments,
                       const QString& Folder, const QString& Base, int CellSize, QString& Error);

// The moments' pictures a few a page (two across, as many rows as fit), each with its texts
// under it; every page headed by Title and the Legend the pictures share. The number of pages, 0
// when the device cannot be painted on or there are no moments.
int PrintMoments(TStringGrid& Grid, QPagedPaintDevice& Device, const QString& Title,
                 const std::vector<TShownMoment>& Moments, const std::vector<TLegendItem>& Legend);
