// The table of a run as CSV and on paper, and the window's ways to ask for either.
#include "TracePrint.h"

#include "Application.h"
#include "WholeFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <array>

namespace {

// ---- CSV ----

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

// Quotes a field just when its content would break the line apart: 12 goes out as it is, 3,4
// becomes "3,4", and a "b" becomes "a ""b""".
void AddCsvField(QByteArray& Out, const std::string& Field) {
    const QByteArray Bytes = QByteArray::fromStdString(Field);
    if (!Bytes.contains(',') && !Bytes.contains('"') && !Bytes.contains('\r') &&
        !Bytes.contains('\n')) {
        Out += Bytes;
        return;
    }
    Out += '"';
    // replace() edits in place and Bytes is const, hence the copy.
    Out += QByteArray(Bytes).replace("\"", "\"\"");
    Out += '"';
}

// A template, so that the header and a row can both pass through it whatever their containers;
// they need just size() and indexing.
template <typename TFields> void AddCsvLine(QByteArray& Out, const TFields& Fields) {
    for (std::size_t I = 0; I < Fields.size(); ++I) {
        if (I > 0) {
            Out += ',';
        }
        AddCsvField(Out, Fields[I]);
    }
    Out += "\r\n";
}

// ---- the table on paper ----

// The columns' shares of the width, in millimetres of a portrait A4 page's 186.
constexpr std::array<int, TraceColumnCount> ColumnShares{8, 15, 8, 13, 10, 8, 11, 26, 26, 61};

QStringList ColumnHeadings() {
    return {TMazePicture::tr("Шаг"),
            TMazePicture::tr("Строки кода"),
            TMazePicture::tr("Ряд"),
            TMazePicture::tr("Столбец"),
            TMazePicture::tr("Волна"),
            TMazePicture::tr("Слой"),
            TMazePicture::tr("Гранат", "a column: grenades spent"),
            TMazePicture::tr("Очередь волны"),
            TMazePicture::tr("Очередь стен"),
            TMazePicture::tr("Что происходит")};
}

// The table's geometry, worked out once per printing and shared by its rows, so that measuring,
// drawing and the repeated headings agree. Left and Width go by column index; Pad is the gap kept
// inside a cell on each side.
struct TTableLayout {
    std::array<int, TraceColumnCount> Left{};
    std::array<int, TraceColumnCount> Width{};
    int Right = 0;
    int Pad = 1;
    QFont Text;
    QFont Heading;
};

// Splits the page's width by the columns' shares. On a page 1000 wide, with shares adding up to
// 186, the first column gets 1000 * 8 / 186 = 43, the second starts at 43 and gets 80, the third
// starts at 123.
TTableLayout LayOutTable(int PageWidth, const TPaper& Paper) {
    TTableLayout L;
    int Total = 0;
    for (const int Share : ColumnShares) {
        Total += Share;
    }
    int X = 0;
    for (std::size_t I = 0; I < TraceColumnCount; ++I) {
        L.Left[I] = X;
        // Multiplied before dividing: the share divided first would be 0 in whole numbers.
        L.Width[I] = PageWidth * ColumnShares[I] / Total;
        X += L.Width[I];
    }
    // The sum of the rounded-down widths, so never past the page; at 1000 wide it is 995. The
    // lines under the rows end here, flush with the last column.
    L.Right = X;
    L.Pad = Paper.Mm(0.8);
    L.Text = PixelFont(Paper.Mm(2.4));
    L.Heading = PixelFont(Paper.Mm(2.4), true);
    return L;
}

// A row of the table at Y: its cells wrapped in their columns and a line under them. The height
// it takes; draws only when Draw.
int TableRow(QPainter& P, int Y, const QStringList& Cells, const TTableLayout& L, bool Heading,
             bool Draw) {
    // Set before measuring too: boundingRect uses the painter's current font, and the bold heading
    // may wrap differently from the text.
    P.setFont(Heading ? L.Heading : L.Text);
    constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    int Height = 0;
    for (std::size_t I = 0; I < TraceColumnCount; ++I) {
        // Only the width limits the text. The height is far beyond what a cell needs, so wrapped
        // lines are neither cut off nor measured short.
        const QRect Room(L.Left[I] + L.Pad, Y + L.Pad, L.Width[I] - 2 * L.Pad, 1 << 20);
        // The tallest cell decides the row's height. value() gives an empty string for a cell that
        // is not there, where indexing would fail.
        Height = std::max(Height, P.boundingRect(Room, Flags, Cells.value(int(I))).height());
        if (Draw) {
            P.setPen(Qt::black);
            P.drawText(Room, Flags, Cells.value(int(I)));
        }
    }
    Height += 2 * L.Pad;
    if (Draw) {
        // A line is at least 1 thick: a Pad of 2 would give 2 / 3 = 0.
        P.setPen(QPen(Heading ? Qt::black : QColor(150, 150, 150), std::max(1, L.Pad / 3)));
        P.drawLine(0, Y + Height, L.Right, Y + Height);
    }
    return Height;
}

// A row's fields as the paper shows them: the lines' list may break after each comma.
QStringList PaperCells(const TTraceRow& Row) {
    QStringList Cells;
    for (const std::string& Field : Row) {
        Cells << QString::fromStdString(Field);
    }
    // The list has no blanks for the word wrap to break at; a zero-width space gives it a place
    // without showing. Only the paper's copy gets it, the CSV is made from the row itself. The row
    // needs at least two fields here.
    Cells[1].replace(",", QStringLiteral(",\u200B"));
    return Cells;
}

// The heading, the limit and the maze above the table; the height they took.
int DrawTraceHead(QPainter& P, int Width, const TTraceSheet& Sheet, const TPaper& Paper) {
    int Y = 0;
    DrawWrapped(P, 0, Y, Width, Sheet.Maze.Title, PixelFont(Paper.Mm(4.5), true));
    Y += Paper.Mm(1);
    DrawWrapped(P, 0, Y, Width,
                TMazePicture::tr("Лабиринт %1 × %1, гранат не больше %2.")
                    .arg(Sheet.Maze.N)
                    .arg(Sheet.Maze.Limit),
                PixelFont(Paper.Mm(3.3)));
    Y += Paper.Mm(2);
    const QRect Room(0, Y, Width, Paper.Mm(70));
    const QRect Used =
        DrawMazeBlock(P, Room, Sheet.Maze.N,
                      PlainCells(Sheet.Maze.Map, Sheet.Maze.N, Sheet.Maze.Start, Sheet.Maze.Finish),
                      {}, Paper, 7);
    // Counted from what the maze really took, not from the room offered, so a small maze leaves no
    // gap above the table.
    return Used.bottom() + Paper.Mm(4);
}

} // namespace

QByteArray TraceCsv(const TTraceTable& Table) {
    // Excel takes a file without the byte-order mark for the local code page and garbles the
    // Russian; LibreOffice reads the mark too.
    QByteArray Out(Utf8Bom);
    AddCsvLine(Out, TraceColumns());
    for (const TTraceRow& Row : Table.Rows) {
        AddCsvLine(Out, Row);
    }
    return Out;
}

// Each row is measured, then drawn, so a row is moved to the next page before any of it is
// painted. Layout and headings are made once and hold for the whole printing.
int PrintTrace(QPagedPaintDevice& Device, const TTraceSheet& Sheet) {
    QPainter P;
    const std::optional<TPaper> Begun = BeginPaper(P, Device);
    if (!Begun) {
        return 0;
    }
    const TPaper Paper = *Begun;
    const TTableLayout Layout = LayOutTable(Device.width(), Paper);
    const QStringList Headings = ColumnHeadings();
    // The device starts on its first page, so that one is counted before any newPage().
    int Pages = 1;
    int Y = DrawTraceHead(P, Device.width(), Sheet, Paper);
    Y += TableRow(P, Y, Headings, Layout, true, true);
    for (const TTraceRow& Row : Sheet.Table.Rows) {
        const QStringList Cells = PaperCells(Row);
        const int Height = TableRow(P, Y, Cells, Layout, false, false);
        // With a page 1000 high, a row of 120 at 880 still fits, ending exactly at 1000; at 881 it
        // goes to a new page. As the page is turned only for a row about to be drawn, no empty
        // page is left at the end.
        if (Y + Height > Device.height()) {
            Device.newPage();
            ++Pages;
            // Assigned, not added: the new page starts from 0, and the row follows its headings.
            // The height measured before still holds, since it does not depend on Y.
            Y = TableRow(P, 0, Headings, Layout, true, true);
        }
        Y += TableRow(P, Y, Cells, Layout, false, true);
    }
    return Pages;
}

// An empty result means either cancelled or failed; the caller can't tell which, but the user has
// already been told of a failure.
QString SaveTraceCsv(QWidget* Parent, const TTraceTable& Table, const QString& Suggested) {
    QFileDialog Dialog(Parent, TMazePicture::tr("Сохранить таблицу шагов"));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setNameFilter(TMazePicture::tr("Таблица CSV (*.csv)"));
    // Added when the name typed has no suffix: "run" is saved as "run.csv".
    Dialog.setDefaultSuffix("csv");
    Dialog.selectFile(Suggested);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString Path = Dialog.selectedFiles().constFirst();
    const QString Error = WriteFileWhole(Path, TraceCsv(Table));
    if (!Error.isEmpty()) {
        // Both texts go into one arg() call, so a "%2" inside the file name is not taken for the
        // place of the reason.
        QMessageBox::warning(Parent, ProgramTitle(),
                             TMazePicture::tr("Не удалось сохранить «%1»:\n%2")
                                 .arg(QFileInfo(Path).fileName(), Error));
        return {};
    }
    return Path;
}

void PreviewTrace(QWidget* Parent, const TTraceSheet& Sheet, const QString& SuggestedCsv) {
    // A side of 10 is still printed, 11 gets the message.
    if (Sheet.Maze.N > MaxTracePrintSide) {
        QMessageBox Box(QMessageBox::Information, ProgramTitle(),
                        TMazePicture::tr("Таблица шагов печатается для лабиринта не больше "
                                         "%1 × %1: у этого, %2 × %2, она заняла бы слишком много "
                                         "листов. Её можно сохранить в CSV и открыть в любой "
                                         "программе таблиц.")
                            .arg(MaxTracePrintSide)
                            .arg(Sheet.Maze.N),
                        QMessageBox::Cancel, Parent);
        QPushButton* Csv =
            Box.addButton(TMazePicture::tr("Сохранить CSV…"), QMessageBox::AcceptRole);
        Box.setDefaultButton(Csv);
        Box.exec();
        // The button itself is compared, because exec() gives no standard button's value for one
        // added with its own text. Cancel or Escape falls through and nothing is saved.
        if (Box.clickedButton() == Csv) {
            SaveTraceCsv(Parent, Sheet.Table, SuggestedCsv);
        }
        return;
    }
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(Sheet.Maze.Title);
    QPrintPreviewDialog Preview(&Printer, Parent);
    Preview.setWindowTitle(TMazePicture::tr("Таблица шагов: просмотр перед печатью"));
    // The preview asks for painting again whenever its page setup changes, and each time
    // PrintTrace lays the table out anew for the printer's current page. Sheet may be held by
    // reference because exec() returns only after the preview is closed.
    QObject::connect(&Preview, &QPrintPreviewDialog::paintRequested, &Preview,
                     [&Sheet](QPrinter* On) { PrintTrace(*On, Sheet); });
    Preview.exec();
}
