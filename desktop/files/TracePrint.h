// The wave's run on paper and as data: its table (the rows --trace writes) saved as CSV, and
// printed under a picture of the maze.
#pragma once

#include "MazePicture.h"
#include "PaperDraw.h"
#include "TraceTable.h"
#include "ULabirint.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QPagedPaintDevice;
class QWidget;

// The largest side whose table goes on paper: some hundred rows, a few pages. A larger maze's
// table is saved as CSV instead.
inline constexpr std::int32_t MaxTracePrintSide = 10;

// The table as CSV (RFC 4180): the header, then a line a row, ended by CR LF; a field holding a
// comma, a quote or a line break quoted, its quotes doubled. UTF-8 after its byte-order mark.
QByteArray TraceCsv(const TTraceTable& Table);

// What a printed trace shows: the maze with its heading and the limit its run had (ShowLimit is
// not read: the limit is always stated), then the run's table.
struct TTraceSheet {
    TSheetMaze Maze;
    TTraceTable Table;
};

// Page 1: the heading, the maze, and the table's first rows under it; the rows that do not fit
// go on the following pages, each headed by the columns again. The number of pages, 0 when the
// device cannot be painted on.
int PrintTrace(QPagedPaintDevice& Device, const TTraceSheet& Sheet);

// Asks where to save Table as CSV (Suggested offered) and writes it, telling any failure; the
// path written, or empty.
QString SaveTraceCsv(QWidget* Parent, const TTraceTable& Table, const QString& Suggested);

// Shows Sheet in a print preview, from which it is printed; for a maze larger than
// MaxTracePrintSide says why it is not printed and offers the CSV instead.
void PreviewTrace(QWidget* Parent, const TTraceSheet& Sheet, const QString& SuggestedCsv);
