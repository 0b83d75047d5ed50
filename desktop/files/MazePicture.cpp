// Pictures and pages of the maze: the grid draws what it shows, the sheets draw a maze's data,
// and both get the same frame of lines, numbers and answer marks.
#include "MazePicture.h"

#include "StringGrid.h"
#include "WayRecorder.h"
#include "WholeFile.h"
#include "Words.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

// The pictures and pages have no window of their own: their texts are found under this name.
class TMazePicture {
    Q_DECLARE_TR_FUNCTIONS(TMazePicture)
};

namespace {

const QColor LineGrey(192, 192, 192); // the grid's own line colour, for pictures
const QColor PaperLine(110, 110, 110);
// Light enough that a black dot or cross shows on them in any print, yet coloured as on screen.
const QColor WayFreeTint(0xB8, 0xE6, 0xB8);
const QColor WayBlownTint(0xF4, 0xA6, 0xA6);

QFont PixelFont(int Pixels, bool Bold = false) {
    QFont Font = QGuiApplication::font();
    Font.setPixelSize(std::max(1, Pixels));
    Font.setBold(Bold);
    return Font;
}

// ---- the legend under a picture or a page ----

// Swatches and their words in lines as wide as Width; the height they take. Draws only when P.
int LegendHeight(QPainter* P, const QPoint& TopLeft, int Width, const TPictureTexts& Texts,
                 const QFont& Font) {
    const QFontMetrics Metrics(Font);
    const int Line = Metrics.height();
    int Y = 0;
    if (P != nullptr) {
        P->setFont(Font);
        P->setPen(Qt::black);
    }
    if (!Texts.Status.isEmpty()) {
        const QRect Room(TopLeft.x(), TopLeft.y(), Width, 100 * Line);
        const QRect Used =
            Metrics.boundingRect(Room, Qt::AlignLeft | Qt::TextWordWrap, Texts.Status);
        if (P != nullptr) {
            P->drawText(Room, Qt::AlignLeft | Qt::TextWordWrap, Texts.Status);
        }
        Y += Used.height();
    }
    const int Swatch = Line * 3 / 4;
    const int Gap = Metrics.horizontalAdvance("  ");
    int X = 0;
    bool LineStarted = false;
    for (const TLegendItem& Item : Texts.Legend) {
        const int ItemWidth = Swatch + Gap / 2 + Metrics.horizontalAdvance(Item.Text);
        if (LineStarted && X + ItemWidth > Width) {
            X = 0;
            Y += Line;
        }
        if (P != nullptr) {
            const QRect Box(TopLeft.x() + X, TopLeft.y() + Y + (Line - Swatch) / 2, Swatch, Swatch);
            P->fillRect(Box, Item.Fill);
            P->setPen(Qt::black);
            P->drawRect(Box.adjusted(0, 0, -1, -1));
            P->drawText(QPoint(Box.right() + 1 + Gap / 2, TopLeft.y() + Y + Metrics.ascent()),
                        Item.Text);
        }
        X += ItemWidth + Gap;
        LineStarted = true;
    }
    return Y + (LineStarted ? Line : 0);
}

QFont PictureFont() {
    return PixelFont(13);
}

// ---- a maze block: cells, lines, a border, numbers and the answer's marks ----

// Paints the whole maze with its top-left line at (0, 0), Cell pixels a cell and one pixel
// between cells, as TStringGrid::PaintWhole does.
using TPaintCells = std::function<void(QPainter&, int Cell)>;

// Lengths on paper in device pixels, from the device's own resolution.
struct TPaper {
    double PxPerMm = 96 / 25.4;
    int Mm(double Millimetres) const {
        return std::max(1, static_cast<int>(std::lround(Millimetres * PxPerMm)));
    }
};

TPaper PaperOf(const QPaintDevice& Device) {
    TPaper Paper;
    if (Device.widthMM() > 0) {
        Paper.PxPerMm = static_cast<double>(Device.width()) / Device.widthMM();
    }
    return Paper;
}

// Draws the maze as large as Room allows (cells no larger than MaxCellMm) with its column
// numbers above and its row numbers on the left, counted from 1; the rectangle it took.
QRect DrawMazeBlock(QPainter& P, const QRect& Room, int N, const TPaintCells& PaintCells,
                    const std::vector<TWayMark>& Marks, const TPaper& Paper,
                    double MaxCellMm = 15) {
    N = std::max(1, N);
    const QFont NumberFont0 = PixelFont(Paper.Mm(2.8));
    const int Band = QFontMetrics(NumberFont0).horizontalAdvance("50") + Paper.Mm(1.5);
    const int Fit = std::min(Room.width() - Band - 1, Room.height() - Band - 1) / std::max(1, N);
    const int Pitch = std::max(2, std::min(Fit, Paper.Mm(MaxCellMm)));
    const int Cell = Pitch - 1;
    const int Whole = N * Pitch + 1;
    const int X0 = Room.left() + Band + std::max(0, (Room.width() - Band - Whole) / 2);
    const int Y0 = Room.top() + Band;

    P.save();
    P.translate(X0, Y0);
    PaintCells(P, Cell);
    // The way, told by its marks as well as by its colours.
    for (const TWayMark& Mark : Marks) {
        const QRect R(1 + Mark.Cell.Col * Pitch, 1 + Mark.Cell.Row * Pitch, Cell, Cell);
        P.fillRect(R, Mark.Blown ? WayBlownTint : WayFreeTint);
        PaintWayMark(P, R, Mark.Blown, Qt::black);
    }
    // Lines between the cells, then the border, thicker, over the outer ones.
    const int LinePx = std::max(1, Paper.Mm(0.2));
    P.setPen(QPen(PaperLine, LinePx, Qt::SolidLine, Qt::FlatCap));
    for (int K = 1; K < N; ++K) {
        const double At = K * Pitch + 0.5;
        P.drawLine(QPointF(At, 0), QPointF(At, Whole));
        P.drawLine(QPointF(0, At), QPointF(Whole, At));
    }
    const int BorderPx = std::max(2, Paper.Mm(0.6));
    P.setPen(QPen(Qt::black, BorderPx, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    P.drawRect(QRectF(0.5, 0.5, Whole - 1, Whole - 1));

    // Every number where two digits fit a cell, otherwise 1, 5, 10, 15 and so on.
    // Two digits with a gap between neighbours, in a face no smaller than 2 mm.
    const int Gap = Paper.Mm(0.7);
    const int Widest0 = QFontMetrics(NumberFont0).horizontalAdvance("50");
    QFont NumberFont = NumberFont0;
    NumberFont.setPixelSize(std::clamp(NumberFont0.pixelSize() * (Pitch - Gap) / Widest0,
                                       Paper.Mm(2), NumberFont0.pixelSize()));
    P.setFont(NumberFont);
    P.setPen(Qt::black);
    const QFontMetrics Metrics(NumberFont);
    const bool Every = Metrics.horizontalAdvance("50") + Gap <= Pitch;
    for (int K = 0; K < N; ++K) {
        const int Number = K + 1;
        if (!Every && Number != 1 && Number % 5 != 0) {
            continue;
        }
        const QString Text = QString::number(Number);
        const int Along = 1 + K * Pitch;
        const int Wide = std::max(Cell, Metrics.horizontalAdvance("50"));
        P.drawText(QRect(Along + Cell / 2 - Wide / 2, -Band, Wide, Band - Paper.Mm(0.8)),
                   Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, Text);
        P.drawText(QRect(-Band, Along, Band - Paper.Mm(1), Cell),
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, Text);
    }
    P.restore();
    return {X0 - Band, Room.top(), Whole + Band, Whole + Band};
}

// ---- the slots of a page ----

struct TSlotFonts {
    QFont Heading;
    QFont Text;
};

TSlotFonts FontsFor(const TPaper& Paper, int PerPage) {
    const double Mm = PerPage >= 4 ? 3.3 : 3.9;
    return {PixelFont(Paper.Mm(Mm * 1.2), true), PixelFont(Paper.Mm(Mm))};
}

// Text wrapped inside Width from (Left, Y); moves Y below it.
void DrawWrapped(QPainter& P, int Left, int& Y, int Width, const QString& Text, const QFont& Font) {
    P.setFont(Font);
    P.setPen(Qt::black);
    const QRect Room(Left, Y, Width, 1 << 20);
    const QRect Used = P.boundingRect(Room, Qt::AlignLeft | Qt::TextWordWrap, Text);
    P.drawText(Room, Qt::AlignLeft | Qt::TextWordWrap, Text);
    Y += Used.height();
}

// A label and a ruled line to write on after it.
struct TNameField {
    QString Label;
    double Share; // of the room left for writing on its line
};

// Fields on one line from (Left, Y) inside Width, the room to write shared as they say; moves Y
// below the line.
void DrawFieldLine(QPainter& P, int Left, int& Y, int Width, const QFont& Font, const TPaper& Paper,
                   std::initializer_list<TNameField> Fields) {
    P.setFont(Font);
    const QFontMetrics Metrics(Font);
    const int Base = Y + Metrics.ascent() + Paper.Mm(2);
    const int Spacing = Paper.Mm(1.5) + Paper.Mm(3);
    int Writing = Width;
    for (const auto& Field : Fields) {
        Writing -= Metrics.horizontalAdvance(Field.Label) + Spacing;
    }
    int X = Left;
    P.setPen(QPen(Qt::black, std::max(1, Paper.Mm(0.25))));
    for (const auto& Field : Fields) {
        const QString& Label = Field.Label;
        const int Span = Metrics.horizontalAdvance(Label) + Spacing +
                         static_cast<int>(std::max(0, Writing) * Field.Share);
        P.drawText(QPoint(X, Base), Label);
        const int LineFrom = X + Metrics.horizontalAdvance(Label) + Paper.Mm(1.5);
        const int LineTo = X + Span - Paper.Mm(3);
        if (LineTo > LineFrom) {
            P.drawLine(LineFrom, Base + Paper.Mm(0.5), LineTo, Base + Paper.Mm(0.5));
        }
        X += Span;
    }
    Y = Base + Metrics.descent() + Paper.Mm(3);
}

// Room enough to write a surname and a first name by hand.
constexpr double NameRoomMm = 60;

// «Фамилия и имя ____ Класс ____ Дата ____» with ruled lines to write on; where the slot is too
// narrow for the name to fit beside the class and date (four to a page), the name gets a line
// of its own.
void DrawNameLine(QPainter& P, int Left, int& Y, int Width, const QFont& Font,
                  const TPaper& Paper) {
    const QFontMetrics Metrics(Font);
    const int Spacing = Paper.Mm(1.5) + Paper.Mm(3);
    const QString Name = TMazePicture::tr("Фамилия и имя");
    const QString Form = TMazePicture::tr("Класс", "a school class");
    const QString Date = TMazePicture::tr("Дата");
    int Writing = Width;
    for (const QString& Label : {Name, Form, Date}) {
        Writing -= Metrics.horizontalAdvance(Label) + Spacing;
    }
    constexpr double NameShare = 0.55;
    if (Writing * NameShare >= Paper.Mm(NameRoomMm)) {
        DrawFieldLine(P, Left, Y, Width, Font, Paper,
                      {{Name, NameShare}, {Form, 0.18}, {Date, 0.27}});
        return;
    }
    DrawFieldLine(P, Left, Y, Width, Font, Paper, {{Name, 1.0}});
    Y -= Paper.Mm(1);
    DrawFieldLine(P, Left, Y, Width, Font, Paper, {{Form, 0.4}, {Date, 0.6}});
}

// A box at the bottom of Slot for the student's answer; the height it takes.
int DrawAnswerBox(QPainter& P, const QRect& Slot, const QFont& Font, const TPaper& Paper) {
    const QFontMetrics Metrics(Font);
    const int Height = Metrics.height() * 2 + Paper.Mm(6);
    const QRect Box(Slot.left(), Slot.bottom() - Height + 1, Slot.width(), Height);
    P.setPen(QPen(Qt::black, std::max(1, Paper.Mm(0.35))));
    P.drawRect(Box.adjusted(0, 0, -1, -1));
    P.setFont(Font);
    P.drawText(Box.adjusted(Paper.Mm(2), Paper.Mm(1.5), -Paper.Mm(2), 0),
               Qt::AlignLeft | Qt::AlignTop, TMazePicture::tr("Ответ: гранат нужно"));
    return Height;
}

// The slot of a task: heading, name line, the task wrapped, the maze, what is shown under it,
// and the answer box.
void DrawTaskSlot(QPainter& P, const QRect& Slot, const QString& Title, const QStringList& Lines,
                  int N, const TPaintCells& Cells, const TPictureTexts& Shown, int PerPage,
                  const TPaper& Paper) {
    const TSlotFonts Fonts = FontsFor(Paper, PerPage);
    int Y = Slot.top();
    DrawWrapped(P, Slot.left(), Y, Slot.width(), Title, Fonts.Heading);
    Y += Paper.Mm(1.5);
    DrawNameLine(P, Slot.left(), Y, Slot.width(), Fonts.Text, Paper);
    for (const QString& Line : Lines) {
        DrawWrapped(P, Slot.left(), Y, Slot.width(), Line, Fonts.Text);
    }
    Y += Paper.Mm(2);
    const int Box = DrawAnswerBox(P, Slot, Fonts.Text, Paper);
    const int Legend = LegendHeight(nullptr, {}, Slot.width(), Shown, Fonts.Text);
    const int Gap = Paper.Mm(3);
    const QRect Room(Slot.left(), Y, Slot.width(),
                     Slot.bottom() - Box - Gap - Legend - (Legend > 0 ? Gap : 0) - Y);
    const QRect Used = DrawMazeBlock(P, Room, N, Cells, {}, Paper);
    if (Legend > 0) {
        LegendHeight(&P, QPoint(Slot.left(), Used.bottom() + Gap), Slot.width(), Shown, Fonts.Text);
    }
}

void DrawAnswerSlot(QPainter& P, const QRect& Slot, const QString& Title, const QString& Answer,
                    int N, const TPaintCells& Cells, const std::vector<TWayMark>& Marks,
                    int PerPage, const TPaper& Paper) {
    const TSlotFonts Fonts = FontsFor(Paper, PerPage);
    int Y = Slot.top();
    DrawWrapped(P, Slot.left(), Y, Slot.width(), Title, Fonts.Heading);
    Y += Paper.Mm(1.5);
    DrawWrapped(P, Slot.left(), Y, Slot.width(), Answer, Fonts.Text);
    if (!Marks.empty()) {
        DrawWrapped(P, Slot.left(), Y, Slot.width(),
                    TMazePicture::tr("Путь отмечен точками по зелёным клеткам; взорванные стены "
                                     "— красные, перечёркнуты."),
                    Fonts.Text);
    }
    Y += Paper.Mm(2);
    DrawMazeBlock(P, QRect(Slot.left(), Y, Slot.width(), Slot.bottom() - Y), N, Cells, Marks,
                  Paper);
}

// PerPage slots over the page, in reading order, with a dashed line to cut along between them.
std::vector<QRect> PageSlots(QPainter& P, const QRect& Page, int PerPage, const TPaper& Paper) {
    const int Gap = Paper.Mm(10);
    const bool Portrait = Page.height() >= Page.width();
    const int Cols = PerPage == 4 ? 2 : PerPage == 2 && !Portrait ? 2 : 1;
    const int Rows = PerPage / Cols;
    const int W = (Page.width() - (Cols - 1) * Gap) / Cols;
    const int H = (Page.height() - (Rows - 1) * Gap) / Rows;
    std::vector<QRect> Slots;
    for (int R = 0; R < Rows; ++R) {
        for (int C = 0; C < Cols; ++C) {
            Slots.emplace_back(Page.left() + C * (W + Gap), Page.top() + R * (H + Gap), W, H);
        }
    }
    P.save();
    P.setPen(QPen(QColor(150, 150, 150), std::max(1, Paper.Mm(0.2)), Qt::DashLine));
    for (int C = 1; C < Cols; ++C) {
        const int X = Page.left() + C * (W + Gap) - Gap / 2;
        P.drawLine(X, Page.top(), X, Page.bottom());
    }
    for (int R = 1; R < Rows; ++R) {
        const int Y = Page.top() + R * (H + Gap) - Gap / 2;
        P.drawLine(Page.left(), Y, Page.right(), Y);
    }
    P.restore();
    return Slots;
}

// Margins of at least 12 mm, where a printer's own are narrower.
void WidenMargins(QPagedPaintDevice& Device) {
    const QMarginsF Now = Device.pageLayout().margins(QPageLayout::Millimeter);
    constexpr double Least = 12;
    Device.setPageMargins(QMarginsF(std::max(Now.left(), Least), std::max(Now.top(), Least),
                                    std::max(Now.right(), Least), std::max(Now.bottom(), Least)),
                          QPageLayout::Millimeter);
}

// ---- the maze's data on paper ----

bool IsWall(const TSheetMaze& Maze, int Col, int Row) {
    return Row < static_cast<int>(Maze.Map.size()) &&
           Col < static_cast<int>(Maze.Map[At(Row)].size()) && Maze.Map[At(Row)][At(Col)] == 1;
}

TPaintCells SheetCells(const TSheetMaze& Maze) {
    return [&Maze](QPainter& P, int Cell) {
        const int Pitch = Cell + 1;
        const int Whole = Maze.N * Pitch + 1;
        P.fillRect(QRect(0, 0, Whole, Whole), Qt::white);
        for (int R = 0; R < Maze.N; ++R) {
            for (int C = 0; C < Maze.N; ++C) {
                if (IsWall(Maze, C, R)) {
                    P.fillRect(QRect(1 + C * Pitch, 1 + R * Pitch, Cell, Cell), Qt::black);
                }
            }
        }
        P.setFont(PixelFont(Cell * 7 / 10, true));
        P.setPen(Qt::black);
        for (const auto& [Pos, Letter] :
             {std::pair{Maze.Start, "s"}, std::pair{Maze.Finish, "f"}}) {
            if (Pos.Row >= 0 && Pos.Col >= 0 && Pos.Row < Maze.N && Pos.Col < Maze.N) {
                P.drawText(QRect(1 + Pos.Col * Pitch, 1 + Pos.Row * Pitch, Cell, Cell),
                           Qt::AlignCenter, Letter);
            }
        }
    };
}

// Leaves out the start and the finish: their letters mark them.
std::vector<TWayMark> WithoutEnds(std::vector<TWayMark> Way, TCellPos Start, TCellPos Finish) {
    std::erase_if(Way, [&](const TWayMark& M) { return M.Cell == Start || M.Cell == Finish; });
    return Way;
}

} // namespace

QStringList TaskLines(std::int32_t N, std::optional<std::int32_t> Limit) {
    return {Limit ? TMazePicture::tr("Лабиринт %1 × %1, гранат не больше %2.").arg(N).arg(*Limit)
                  : TMazePicture::tr("Лабиринт %1 × %1.").arg(N),
            TMazePicture::tr("Найдите путь от «s» до «f», на котором нужно взорвать меньше всего "
                             "стен, отметьте его клетки и запишите, сколько гранат он требует.")};
}

bool SaveMazePicture(TStringGrid& Grid, const QString& Path, int CellSize,
                     const TPictureTexts& Texts, QString& Error) {
    const int Cell = std::clamp(CellSize, MinPictureCell, MaxPictureCell);
    const QSize Maze = Grid.WholeSize(Cell);
    const QFont Font = PictureFont();
    const int Margin = 4;
    const int TextWidth = std::max(Maze.width() - 2 * Margin, 220);
    const int Legend = LegendHeight(nullptr, {}, TextWidth, Texts, Font);
    const QSize Size = Legend == 0 ? Maze
                                   : QSize(std::max(Maze.width(), TextWidth + 2 * Margin),
                                           Maze.height() + Legend + 2 * Margin);
    auto Paint = [&](QPainter& P) {
        if (Legend > 0) {
            P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
        }
        Grid.PaintWhole(P, Cell, {.PaintedLayer = true, .Overlay = true});
        if (Legend > 0) {
            LegendHeight(&P, QPoint(Margin, Maze.height() + Margin), TextWidth, Texts, Font);
        }
    };
    // Drawn in memory first: the file is then written whole by the one writer.
    QBuffer File;
    File.open(QIODevice::WriteOnly);
    if (QFileInfo(Path).suffix().compare("svg", Qt::CaseInsensitive) == 0) {
        QSvgGenerator Svg;
        Svg.setOutputDevice(&File);
        // At 96 dots an inch the picture's pixels are a browser's: it opens at its own size.
        Svg.setResolution(96);
        Svg.setSize(Size);
        Svg.setViewBox(QRect(QPoint(0, 0), Size));
        Svg.setTitle(TMazePicture::tr("Проходчик"));
        QPainter P(&Svg);
        Paint(P);
    } else {
        QImage Picture(Size, QImage::Format_RGB32);
        QPainter P(&Picture);
        Paint(P);
        P.end();
        if (!Picture.save(&File, "PNG")) {
            Error = TMazePicture::tr("картинка не сохранилась в PNG");
            return false;
        }
    }
    Error = WriteFileWhole(Path, File.data());
    return Error.isEmpty();
}

int PrintMaze(TStringGrid& Grid, QPagedPaintDevice& Device, const TPrintTexts& Texts) {
    WidenMargins(Device);
    QPainter P;
    if (!P.begin(&Device)) {
        return 0;
    }
    const TPaper Paper = PaperOf(Device);
    const QRect Page(0, 0, Device.width(), Device.height());
    const int N = std::max(Grid.ColCount(), Grid.RowCount());
    DrawTaskSlot(
        P, Page, Texts.Title, Texts.Task, N,
        [&Grid](QPainter& On, int Cell) { Grid.PaintWhole(On, Cell, {.Overlay = true}); },
        Texts.Shown, 1, Paper);
    if (Texts.Answer.isEmpty()) {
        return 1;
    }
    // The way as the solver painted it: red cells are the blown walls.
    std::vector<TWayMark> Marks;
    for (const auto& [Cell, Kept] : Grid.PaintedLayer().Cells()) {
        if (Grid.Cells(Cell.Col, Cell.Row).isEmpty()) {
            Marks.push_back({{Cell.Row, Cell.Col}, Kept.Fill == ToQColor(clPathWall)});
        }
    }
    Device.newPage();
    DrawAnswerSlot(
        P, Page, TMazePicture::tr("Ответ: %1").arg(Texts.Title), Texts.Answer, N,
        [&Grid](QPainter& On, int Cell) { Grid.PaintWhole(On, Cell, {}); }, Marks, 1, Paper);
    return 2;
}

int PrintSheets(QPagedPaintDevice& Device, const std::vector<TSheetMaze>& Mazes, int PerPage,
                bool WithAnswers, TLanguage Answers) {
    if (Mazes.empty() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return 0;
    }
    PerPage = PerPage >= 3 ? 4 : PerPage == 2 ? 2 : 1;
    WidenMargins(Device);
    QPainter P;
    if (!P.begin(&Device)) {
        return 0;
    }
    const TPaper Paper = PaperOf(Device);
    const QRect Page(0, 0, Device.width(), Device.height());
    int Pages = 0;
    auto Pass = [&](const std::function<void(const TSheetMaze&, const QRect&)>& Draw) {
        for (std::size_t First = 0; First < Mazes.size(); First += At(PerPage)) {
            if (Pages > 0) {
                Device.newPage();
            }
            ++Pages;
            const std::vector<QRect> Slots = PageSlots(P, Page, PerPage, Paper);
            for (std::size_t I = 0; I < Slots.size() && First + I < Mazes.size(); ++I) {
                Draw(Mazes[First + I], Slots[I]);
            }
        }
    };
    Pass([&](const TSheetMaze& Maze, const QRect& Slot) {
        const auto Stated = Maze.ShowLimit ? std::optional(Maze.Limit) : std::nullopt;
        DrawTaskSlot(P, Slot, Maze.Title, TaskLines(Maze.N, Stated), Maze.N, SheetCells(Maze), {},
                     PerPage, Paper);
    });
    if (WithAnswers) {
        Pass([&](const TSheetMaze& Maze, const QRect& Slot) {
            TWayRecorder Way;
            Way.Run(Maze.Map, Maze.Limit, Maze.N, Maze.Start, Maze.Finish);
            const QString Answer = Way.Answered
                                       ? QString::fromStdString(AnswerLine(Answers, Way.Spent))
                                       : TMazePicture::tr("Нет ответа: лабиринт задан неверно.");
            DrawAnswerSlot(P, Slot, TMazePicture::tr("Ответ: %1").arg(Maze.Title), Answer, Maze.N,
                           SheetCells(Maze), WithoutEnds(Way.Way, Maze.Start, Maze.Finish), PerPage,
                           Paper);
        });
    }
    return Pages;
}
