// Tests of pictures and paper: the grid's picture at any cell size, the window's print and the
// hand-out sheets with their answer key, read back as a person sees them (poppler's tools).
#include "DrawnGrid.h"
#include "MazePicture.h"
#include "PdfPages.h"
#include "QtHelpers.h"
#include "StringGrid.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

TSheetMaze Sheet(const std::string& Text, std::int32_t Limit, const QString& Title) {
    const TMazeText A = ParseMaze(Text);
    return {Title, A.Map, A.N, A.Start, A.Finish, Limit};
}

// The maze on a bare grid, as the form draws it.
struct TMazeGrid : TDrawnGrid {
    using TDrawnGrid::TDrawnGrid;
    // The way painted by the search itself, as «Задача» paints it.
    QString Solve(std::int32_t Limit) {
        struct TKept final : TMessageOut {
            QString Text;
            void ShowMessage(const std::string& T) override { Text = QString::fromStdString(T); }
        } Message;
        FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Message);
        return Message.Text;
    }
};

// An overlay of one colour over one cell.
struct TOneCellOverlay final : TGridOverlay {
    int Col = 0, Row = 0;
    QColor Fill;
    void PaintCell(QPainter& P, const QRect& Rect, int C, int R, const QFont&,
                   const QString&) const override {
        if (C == Col && R == Row) {
            P.fillRect(Rect, Fill);
        }
    }
};

// The words of a sheet without the task's line, whose size would count as a maze number.
std::vector<TPdf::TWord> NumbersAndWords(std::vector<TPdf::TWord> Words) {
    double TaskLine = -1;
    for (const auto& W : Words) {
        TaskLine = W.Text == "Лабиринт" ? W.Y0 : TaskLine;
    }
    std::erase_if(Words, [&](const TPdf::TWord& W) { return std::abs(W.Y0 - TaskLine) < 1; });
    return Words;
}

// ---- the hand-out sheets ----

struct TPagesCase {
    int PerPage;
    int Mazes;
    bool WithAnswers;
    int Pages;
};

TEST(Sheets, EveryMazeGetsItsSlotAndItsAnswerOnPagesOfOneTwoOrFour) {
    const TPagesCase Cases[] = {{1, 3, false, 3}, {2, 3, true, 4},  {4, 5, true, 4},
                                {4, 1, false, 1}, {3, 5, false, 2}, {0, 2, false, 2}};
    for (const TPagesCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.PerPage << " a page, " << Case.Mazes << " mazes"
                                        << (Case.WithAnswers ? ", answers" : ""));
        std::vector<TSheetMaze> Mazes;
        for (int I = 1; I <= Case.Mazes; ++I) {
            Mazes.push_back(Sheet("s#.\n.#.\n..f", 1, QString("Вариант %1").arg(I)));
        }
        TPdf Pdf;
        EXPECT_EQ(Pdf.Write([&](QPagedPaintDevice& D) {
            return PrintSheets(D, Mazes, Case.PerPage, Case.WithAnswers);
        }),
                  Case.Pages);
        EXPECT_EQ(Pdf.Pages(), Case.Pages);
        const QString Text = Pdf.Text();
        EXPECT_EQ(Text.count("Фамилия и имя"), Case.Mazes);
        EXPECT_EQ(Text.count("Ответ: гранат нужно"), Case.Mazes);
        EXPECT_EQ(Text.count("Гранат потрачено: 0"), Case.WithAnswers ? Case.Mazes : 0);
        for (int I = 1; I <= Case.Mazes; ++I) {
            EXPECT_EQ(Text.count(QString("Ответ: Вариант %1").arg(I)), Case.WithAnswers ? 1 : 0);
        }
    }
    QTemporaryDir Dir;
    QPdfWriter Empty(Dir.filePath("none.pdf"));
    EXPECT_EQ(PrintSheets(Empty, {}, 1, true), 0);
}

TEST(Sheets, ATaskSheetHasItsLinesBorderNumbersNameLineAndAnswerBoxInsideTheMargins) {
    const std::string Maze = "s......\n.......\n.......\n.......\n.......\n.......\n......f";
    const QString LongTitle = QString("Вариант 1: очень длинное название урока, ").repeated(4);
    TPdf Pdf;
    ASSERT_EQ(Pdf.Write([&](QPagedPaintDevice& D) {
        return PrintSheets(D, {Sheet(Maze, 2, LongTitle)}, 1, false);
    }),
              1);
    const auto Words = NumbersAndWords(Pdf.Words(1));
    ASSERT_FALSE(Words.empty());
    // A4 is 595 x 842 points; 12 mm is 34 points.
    for (const auto& W : Words) {
        EXPECT_GE(W.X0, 33.0) << W.Text.toStdString();
        EXPECT_LE(W.X1, 595.0 - 33.0) << W.Text.toStdString();
    }
    const QString Text = Pdf.Text(1);
    EXPECT_TRUE(Text.contains("Лабиринт 7 × 7, гранат не больше 2."));

    // Row and column numbers, 1 to 7: one row of them above the maze, one column on its left.
    std::vector<const TPdf::TWord*> Above, Left;
    for (int K = 1; K <= 7; ++K) {
        std::vector<const TPdf::TWord*> Found;
        for (const auto& W : Words) {
            if (W.Text == QString::number(K)) {
                Found.push_back(&W);
            }
        }
        ASSERT_EQ(Found.size(), 2U) << K;
        const bool FirstAbove = Found[0]->Y0 < Found[1]->Y0;
        Above.push_back(Found[FirstAbove ? 0 : 1]);
        Left.push_back(Found[FirstAbove ? 1 : 0]);
    }
    for (std::size_t K = 1; K < 7; ++K) {
        EXPECT_NEAR(Above[K]->Y0, Above[0]->Y0, 1.0);
        EXPECT_GT(Above[K]->X0, Above[K - 1]->X1);
        EXPECT_NEAR(Left[K]->X1, Left[0]->X1, 3.0);
        EXPECT_GT(Left[K]->Y0, Left[K - 1]->Y1);
    }
    // The name line, the class and the date on one line, above the numbers.
    const auto Find = [&](const QString& What) {
        for (const auto& W : Words) {
            if (W.Text == What) {
                return W;
            }
        }
        ADD_FAILURE() << What.toStdString();
        return TPdf::TWord{};
    };
    const auto Name = Find("Фамилия");
    EXPECT_NEAR(Find("Класс").Y0, Name.Y0, 1.0);
    EXPECT_NEAR(Find("Дата").Y0, Name.Y0, 1.0);
    EXPECT_LT(Name.Y1, Above[0]->Y0);
    EXPECT_GT(Find("Ответ:").Y0, Left[6]->Y1); // the answer box under the maze

    // Eight lines across the middle row and down the middle column: six between the cells and
    // the border's two sides.
    const QImage Page = Pdf.Grey(1);
    const TBlock B = FindBlock(Page, 7);
    ASSERT_GT(B.Side, 0);
    auto Runs = [&](bool Across) {
        int Count = 0;
        bool InLine = false;
        for (int I = -2; I <= B.Side + 2; ++I) {
            const QPoint P = Across ? QPoint(B.Left + I, B.In(3, 3, 0.5, 0.5).y())
                                    : QPoint(B.In(3, 3, 0.5, 0.5).x(), B.Top + I);
            const bool Line = Grey(Page, P.x(), P.y()) < 225;
            Count += Line && !InLine ? 1 : 0;
            InLine = Line;
        }
        return Count;
    };
    EXPECT_EQ(Runs(true), 8);
    EXPECT_EQ(Runs(false), 8);
    EXPECT_EQ(Classified(Page, B, Maze), Maze);
}

TEST(Sheets, AFiftyCellMazeFourToAPageIsNumberedEveryFive) {
    std::string Maze(50 * 51 - 1, '.');
    for (std::size_t R = 1; R < 50; ++R) {
        Maze[R * 51 - 1] = '\n';
    }
    Maze[0] = 's';
    Maze[Maze.size() - 1] = 'f';
    TPdf Pdf;
    Pdf.Write(
        [&](QPagedPaintDevice& D) { return PrintSheets(D, {Sheet(Maze, 0, "В")}, 4, false); });
    QStringList Numbers;
    for (const auto& W : NumbersAndWords(Pdf.Words(1))) {
        if (QRegularExpression("^\\d+$").match(W.Text).hasMatch()) {
            Numbers << W.Text;
        }
    }
    // Shown: once above the maze and once on its left; left out: not at all.
    const std::pair<const char*, int> Counts[] = {{"1", 2},  {"5", 2}, {"10", 2}, {"25", 2},
                                                  {"50", 2}, {"2", 0}, {"11", 0}, {"49", 0}};
    for (const auto& [Number, Count] : Counts) {
        EXPECT_EQ(Numbers.count(Number), Count) << Number;
    }
}

// The ruled line a student writes the name on, in millimetres, read from the page as printed:
// the longest dark run starting just right of «имя», near its baseline.
double NameLineMm(const TPdf& Pdf, int Page) {
    constexpr int Dpi = 150;
    const double PxPerPt = Dpi / 72.0;
    const QImage Printed = Pdf.Grey(Page, Dpi);
    const auto Words = Pdf.Words(Page);
    const auto Name = std::find_if(Words.begin(), Words.end(),
                                   [](const TPdf::TWord& W) { return W.Text == "имя"; });
    if (Name == Words.end()) {
        ADD_FAILURE() << "no name label";
        return 0;
    }
    int Longest = 0;
    const int From = static_cast<int>(Name->X1 * PxPerPt);
    for (int Y = static_cast<int>((Name->Y1 - 4) * PxPerPt);
         Y <= static_cast<int>((Name->Y1 + 4) * PxPerPt); ++Y) {
        for (int X = From; X < From + Dpi / 8; ++X) {
            int End = X;
            while (End < Printed.width() && Grey(Printed, End, Y) < 128) {
                ++End;
            }
            Longest = std::max(Longest, End - X);
        }
    }
    return Longest * 25.4 / Dpi;
}

// A name is written by hand on paper: its line has room for one however many share a page
// (it had 16 mm at four a page, beside the class and the date).
TEST(Sheets, TheNameLineHasRoomForANameAtOneTwoOrFourAPage) {
    for (const int PerPage : {1, 2, 4}) {
        SCOPED_TRACE(PerPage);
        TPdf Pdf;
        ASSERT_EQ(Pdf.Write([&](QPagedPaintDevice& D) {
            return PrintSheets(D, {Sheet("s.#\n.#f\n...", 1, "Вариант 1")}, PerPage, false);
        }),
                  1);
        EXPECT_GE(NameLineMm(Pdf, 1), 50.0); // a surname and a first name by hand
        // The class and the date are still asked for.
        const QString Text = Pdf.Text(1);
        EXPECT_TRUE(Text.contains("Класс") && Text.contains("Дата")) << Text.toStdString();
    }
}

struct TAnswerCase {
    const char* Maze;
    std::int32_t Limit;
    const char* Message;
    const char* Seen; // in grey: 'o' a dot on a tint, 'x' a cross on a tint
};

const TAnswerCase AnswerCases[] = {
    {"s.##\n#.##\n#.#f\n#...", 0, "Гранат потрачено: 0", "so##\n#o##\n#o#f\n#ooo"},
    {"s.#f\n####\n####\n####", 1, "Гранат потрачено: 1", "soxf\n####\n####\n####"},
    {"s#.\n##.\n.#f", 0, "Безысходность", "s#.\n##.\n.#f"},
};

TEST(Sheets, TheAnswerKeyShowsTheWayInGreyByDotsAndCrosses) {
    for (const TAnswerCase& Case : AnswerCases) {
        SCOPED_TRACE(Case.Maze);
        TPdf Pdf;
        ASSERT_EQ(Pdf.Write([&](QPagedPaintDevice& D) {
            return PrintSheets(D, {Sheet(Case.Maze, Case.Limit, "Вариант 1")}, 1, true);
        }),
                  2);
        EXPECT_TRUE(Pdf.Text(2).contains(Case.Message));
        const QImage Page = Pdf.Grey(2);
        const TBlock B = FindBlock(Page, ParseMaze(Case.Maze).N);
        ASSERT_GT(B.Side, 0);
        EXPECT_EQ(Classified(Page, B, Case.Maze), Case.Seen);
        // The task page shows no answer.
        const QImage Task = Pdf.Grey(1);
        EXPECT_EQ(Classified(Task, FindBlock(Task, B.N), Case.Maze), Case.Maze);
    }
}

// ---- the window's picture and print ----

TEST(MazePicture, SvgIsDrawnAtTheChosenCellSizeNotTheZoom) {
    TMazeGrid Maze("s.#.\n##..\n...#\n.#.f");
    ASSERT_EQ(Maze.Solve(1), "Гранат потрачено: 1");
    Maze.Grid.SetCellSize(14);
    QTemporaryDir Dir;
    QString Error;
    ASSERT_TRUE(SaveMazePicture(Maze.Grid, Dir.filePath("m.png"), 25, {}, Error));
    ASSERT_TRUE(SaveMazePicture(Maze.Grid, Dir.filePath("m.svg"), 25, {}, Error));
    const QImage Png(Dir.filePath("m.png"));
    ASSERT_EQ(Png.size(), QSize(4 * 26 + 1, 4 * 26 + 1));
    QSvgRenderer Svg(Dir.filePath("m.svg"));
    ASSERT_TRUE(Svg.isValid());
    EXPECT_EQ(Svg.viewBox(), QRect(QPoint(0, 0), Png.size()));
    // Its width on a screen of 96 dots an inch is the picture's in pixels, as a browser shows it.
    QFile File(Dir.filePath("m.svg"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const double Mm = QRegularExpression("width=\"([\\d.]+)mm\"")
                          .match(QString::fromUtf8(File.readAll()))
                          .captured(1)
                          .toDouble();
    EXPECT_NEAR(Mm / 25.4 * 96, Png.width(), 0.5);
    QImage Drawn(Png.size(), QImage::Format_RGB32);
    Drawn.fill(Qt::magenta);
    QPainter P(&Drawn);
    Svg.render(&P);
    P.end();
    // Every cell's fill clear of its letter, and the lines between them.
    for (int R = 0; R < 4; ++R) {
        for (int C = 0; C < 4; ++C) {
            for (const QPoint At :
                 {QPoint(1 + C * 26 + 20, 1 + R * 26 + 4), QPoint(1 + C * 26 + 12, 1 + R * 26 + 20),
                  QPoint(C * 26, R * 26 + 13), QPoint(C * 26 + 13, R * 26)}) {
                EXPECT_TRUE(SameColour(Drawn.pixelColor(At), Png.pixelColor(At)))
                    << C << "," << R << " at " << At.x() << "," << At.y();
            }
        }
    }
    EXPECT_EQ(Maze.Grid.CellSize(), 14); // the zoom is left as it was
}

// Where the grid's picture goes: the colour it gives cell (C, R) of Maze.
struct TShownCase {
    const char* What;
    std::function<QColor(TMazeGrid& Maze, int C, int R)> Read;
    int Tolerance; // the sum of the channels' differences a printed page may show
};

QImage SavedPicture(TMazeGrid& Maze, const QString& Name) {
    QTemporaryDir Dir;
    QString Error;
    EXPECT_TRUE(SaveMazePicture(Maze.Grid, Dir.filePath(Name), 20, {}, Error));
    if (!Name.endsWith(".svg")) {
        return QImage(Dir.filePath(Name));
    }
    QSvgRenderer Svg(Dir.filePath(Name));
    QImage Drawn(Maze.Grid.WholeSize(20), QImage::Format_RGB32);
    QPainter P(&Drawn);
    Svg.render(&P);
    return Drawn;
}

const TShownCase ShownCases[] = {
    {"PNG",
     [](TMazeGrid& Maze, int C, int R) {
         return SavedPicture(Maze, "m.png").pixelColor(1 + C * 21 + 10, 1 + R * 21 + 14);
     },
     0},
    {"SVG",
     [](TMazeGrid& Maze, int C, int R) {
         return SavedPicture(Maze, "m.svg").pixelColor(1 + C * 21 + 10, 1 + R * 21 + 14);
     },
     0},
    {"the printed task",
     [](TMazeGrid& Maze, int C, int R) {
         TPdf Pdf;
         EXPECT_EQ(Pdf.Write([&](QPagedPaintDevice& D) {
             return PrintMaze(Maze.Grid, D, {"Проходчик: задача", TaskLines(3, 0), {}, {}});
         }),
                   1);
         const TBlock B = FindBlock(Pdf.Grey(1), 3);
         EXPECT_GT(B.Side, 0);
         return Pdf.Picture(1).pixelColor(B.In(C, R, 0.5, 0.5));
     },
     12},
};

// During the playback the grid shows the wave over the maze: every way out of the window keeps it.
TEST(MazePicture, WhatTheGridShowsOverTheMazeGoesIntoThePictureAndOnThePage) {
    for (const TShownCase& Case : ShownCases) {
        SCOPED_TRACE(Case.What);
        TMazeGrid Maze("s..\n.#.\n..f");
        TOneCellOverlay Overlay;
        Overlay.Col = 1;
        Overlay.Fill = QColor(0x56, 0xB4, 0xE9);
        Maze.Grid.SetOverlay(&Overlay);
        const auto Near = [&](const QColor& Seen, const QColor& Want) {
            return std::abs(Seen.red() - Want.red()) + std::abs(Seen.green() - Want.green()) +
                       std::abs(Seen.blue() - Want.blue()) <=
                   Case.Tolerance;
        };
        const QColor Over = Case.Read(Maze, 1, 0);
        EXPECT_TRUE(Near(Over, Overlay.Fill)) << Over.name().toStdString();
        const QColor Beside = Case.Read(Maze, 2, 0);
        EXPECT_TRUE(Near(Beside, Qt::white)) << Beside.name().toStdString();
    }
}

TEST(MazePicture, TheTextsAreUnderTheMazeWithTheOverlayStillShown) {
    TMazeGrid Maze("s..\n.#.\n..f");
    TOneCellOverlay Overlay;
    Overlay.Col = 2;
    Overlay.Fill = QColor(0x56, 0xB4, 0xE9);
    Maze.Grid.SetOverlay(&Overlay);
    QTemporaryDir Dir;
    QString Error;
    ASSERT_TRUE(SaveMazePicture(Maze.Grid, Dir.filePath("plain.png"), 20, {}, Error));
    const QImage Plain(Dir.filePath("plain.png"));
    EXPECT_EQ(Plain.size(), Maze.Grid.WholeSize(20)); // the maze alone, nothing under it

    const TPictureTexts Texts{
        "Слой 0 · шаг 1 из 9",
        {{QColor(0xE6, 0x9F, 0x00), "стена задета"}, {QColor(0xCC, 0x79, 0xA7), "текущая клетка"}}};
    ASSERT_TRUE(SaveMazePicture(Maze.Grid, Dir.filePath("shown.png"), 20, Texts, Error));
    const QImage Shown(Dir.filePath("shown.png"));
    EXPECT_GT(Shown.height(), Plain.height() + 20);
    EXPECT_TRUE(SameColour(Shown.pixelColor(1 + 2 * 21 + 10, 1 + 10), Overlay.Fill));
    // Both swatches and some writing below the maze.
    int Dark = 0;
    std::vector<bool> Swatch(Texts.Legend.size(), false);
    for (int Y = Plain.height(); Y < Shown.height(); ++Y) {
        for (int X = 0; X < Shown.width(); ++X) {
            const QColor C = Shown.pixelColor(X, Y);
            Dark += C.lightness() < 80 ? 1 : 0;
            for (std::size_t I = 0; I < Swatch.size(); ++I) {
                Swatch[I] = Swatch[I] || SameColour(C, Texts.Legend[I].Fill);
            }
        }
    }
    EXPECT_GT(Dark, 100);
    EXPECT_EQ(Swatch, std::vector<bool>(Swatch.size(), true));
    EXPECT_FALSE(SaveMazePicture(Maze.Grid, Dir.filePath("no/such/dir/m.png"), 20, {}, Error));
    EXPECT_FALSE(Error.isEmpty());
}

TEST(PrintMaze, TheTaskShowsWhatTheGridShowsAndTheAnswerIsReadableInGrey) {
    for (const TAnswerCase& Case : AnswerCases) {
        SCOPED_TRACE(Case.Maze);
        TMazeGrid Maze(Case.Maze);
        const QString Answer = Maze.Solve(Case.Limit);
        EXPECT_EQ(Answer, Case.Message);
        const TPrintTexts Texts{"Проходчик: задача",
                                TaskLines(Maze.Maze.N, Case.Limit),
                                Maze.Grid.HasPaintedLayer() ? Answer : QString(),
                                {"Слой 1", {{QColor(0xF0, 0xE4, 0x42), "начало слоя"}}}};
        TPdf Pdf;
        const int Pages = Maze.Grid.HasPaintedLayer() ? 2 : 1;
        ASSERT_EQ(Pdf.Write([&](QPagedPaintDevice& D) { return PrintMaze(Maze.Grid, D, Texts); }),
                  Pages);
        const QString Task = Pdf.Text(1);
        for (const char* Shown : {"Проходчик: задача", "Фамилия и имя", "Ответ: гранат нужно",
                                  "Слой 1", "начало слоя"}) {
            EXPECT_TRUE(Task.contains(Shown)) << Shown;
        }
        const QImage TaskPage = Pdf.Grey(1);
        EXPECT_EQ(Classified(TaskPage, FindBlock(TaskPage, Maze.Maze.N), Case.Maze), Case.Maze);
        if (Pages == 2) {
            EXPECT_TRUE(Pdf.Text(2).contains(Case.Message));
            const QImage Page = Pdf.Grey(2);
            EXPECT_EQ(Classified(Page, FindBlock(Page, Maze.Maze.N), Case.Maze), Case.Seen);
        }
    }
}

} // namespace
