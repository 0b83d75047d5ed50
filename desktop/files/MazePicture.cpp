// Pages of the maze: the window's task and answer, drawn from what the grid shows, and the sheets
// of a class, drawn from the mazes' data, both in the same frame of lines, numbers and marks.
#include "MazePicture.h"

#include "StringGrid.h"
#include "WayRecorder.h"
#include "Words.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

// ---- the slots of a page ----

struct TSlotFonts {
    QFont Heading;
    QFont Text;
};

TSlotFonts FontsFor(const TPaper& Paper, int PerPage) {
    const double Mm = PerPage >= 4 ? 3.3 : 3.9;
    return {PixelFont(Paper.Mm(Mm * 1.2), true), PixelFont(Paper.Mm(Mm))};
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

// ---- the maze's data on paper ----

TPaintCells SheetCells(const TSheetMaze& Maze) {
    return PlainCells(Maze.Map, Maze.N, Maze.Start, Maze.Finish);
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

int PrintMaze(TStringGrid& Grid, QPagedPaintDevice& Device, const TPrintTexts& Texts) {
    QPainter P;
    const std::optional<TPaper> Begun = BeginPaper(P, Device);
    if (!Begun) {
        return 0;
    }
    const TPaper Paper = *Begun;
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
    QPainter P;
    const std::optional<TPaper> Begun = BeginPaper(P, Device);
    if (!Begun) {
        return 0;
    }
    const TPaper Paper = *Begun;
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
