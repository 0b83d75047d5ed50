// The maze as a picture (PNG or SVG) and as printed pages (a task sheet and its answer).
#pragma once

#include <QString>

class QPagedPaintDevice;
class TForm1;

inline constexpr int MinPictureCell = 10;
inline constexpr int MaxPictureCell = 40;
inline constexpr int DefaultPictureCell = 20;

// The whole maze as it shows now, painted way included, at CellSize pixels a cell: SVG when Path
// ends in .svg, PNG otherwise. False, with the reason in Error, when it cannot be written.
bool SaveMazePicture(TForm1& Form, const QString& Path, int CellSize, QString& Error);

// Page 1: the maze with its size and grenade limit, as a task; page 2, when a way is painted,
// the answer with the way and the search's message. Returns the number of pages.
int PrintMaze(TForm1& Form, QPagedPaintDevice& Device);
