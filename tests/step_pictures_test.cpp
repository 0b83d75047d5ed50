// Tests of the pictures of the wave's run: the picture of a step as the grid shows it, the
// pictures of every layer's end saved as files and printed as a handout, read from pixels and
// pages.
#include "DrawnGrid.h"
#include "PdfPages.h"
#include "QtHelpers.h"
#include "RunOnPaper.h"
#include "WavePlayback.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The start closed in by two walls, the finish behind them: one grenade, through (2, 1).
const char* const Closed = "s#.\n#..\n..f";

// ---- pictures of the playback ----

// A maze on a bare grid, drawn as the form draws it, and the playback over it.
struct TPlayedMaze : TDrawnGrid {
    TPlayedMaze(const std::string& Text, std::int32_t Limit) : TDrawnGrid(Text) {
        Grid.SetCellSize(20);
        Grid.resize(Grid.WholeSize(20) + QSize(4, 4));
        Grid.show();
        Data.Rows = Data.Cols = Maze.N;
        Data.Cells = Maze.Map;
        Data.Start = Maze.Start;
        Data.Finish = Maze.Finish;
        Data.Grenades = Limit;
        Playback = std::make_unique<TWavePlayback>(Grid);
        EXPECT_TRUE(Playback->Start(Data));
    }
    TMazeData Data;
    std::unique_ptr<TWavePlayback> Playback;
};

// The cell's rectangle in a picture of the whole maze at Cell pixels a cell.
QRect PictureCell(int C, int R, int Cell) {
    return {1 + C * (Cell + 1), 1 + R * (Cell + 1), Cell, Cell};
}

// The cells of a picture as letters, read clear of the letters, numbers and marks: '#' black, '.'
// white, 't' a touched wall, 'g' a way's green, 'r' a way's red, '~' any other tint (a layer's
// blue, a seed, the current cell).
std::string Tints(const QImage& Picture, int N, int Cell) {
    std::string Out;
    for (int R = 0; R < N; ++R) {
        for (int C = 0; C < N; ++C) {
            const QColor Fill =
                Picture.pixelColor(PictureCell(C, R, Cell).topLeft() + QPoint(Cell / 2 + 2, 3));
            Out += SameColour(Fill, Qt::black)              ? '#'
                   : SameColour(Fill, Qt::white)            ? '.'
                   : SameColour(Fill, WaveColours::Touched) ? 't'
                   : SameColour(Fill, QColor(0, 128, 0))    ? 'g'
                   : SameColour(Fill, QColor(255, 0, 0))    ? 'r'
                                                            : '~';
        }
        Out += R + 1 < N ? "\n" : "";
    }
    return Out;
}

TEST(StepPicture, APictureSavedDuringThePlaybackIsWhatTheGridShowsAtThatStep) {
    TPlayedMaze Played(Closed, 2);
    QTemporaryDir Dir;
    const int Cell = Played.Grid.CellSize();
    // Every step: the wave spreading, a layer's end, the way back painted so far.
    for (int Step = 1; Step <= Played.Playback->Steps(); ++Step) {
        SCOPED_TRACE(Step);
        Played.Playback->StepForward();
        const QString Path = Dir.filePath(QString("step%1.png").arg(Step));
        QString Error;
        ASSERT_TRUE(SaveMazePicture(Played.Grid, Path, Cell, {}, Error)) << Error.toStdString();
        const QImage Saved(Path);
        const QImage Shown = GridPicture(Played.Grid);
        // Every pixel inside every cell: the tints, the wave numbers, the queues' corner marks.
        int Differ = 0;
        for (int R = 0; R < Played.Maze.N; ++R) {
            for (int C = 0; C < Played.Maze.N; ++C) {
                const QRect InPicture = PictureCell(C, R, Cell);
                const QRect OnScreen = Played.Grid.VisibleCellRect(C, R);
                ASSERT_EQ(InPicture.size(), OnScreen.size());
                for (int Y = 0; Y < Cell; ++Y) {
                    for (int X = 0; X < Cell; ++X) {
                        Differ += Saved.pixel(InPicture.topLeft() + QPoint(X, Y)) !=
                                          Shown.pixel(OnScreen.topLeft() + QPoint(X, Y))
                                      ? 1
                                      : 0;
                    }
                }
            }
        }
        EXPECT_EQ(Differ, 0);
        EXPECT_NE(Tints(Saved, 3, Cell), "s#.\n#..\n..f"); // not the plain maze
    }
}

struct TMomentsCase {
    std::string Maze;
    std::int32_t Limit;
    std::vector<std::string> Words; // under each picture, in order
    std::vector<std::string> Seen;  // each picture's cells, as Tints reads them (letters unread)
};

TEST(LayerMoments, EveryLayersEndAndTheRunsEndArePicturedWithTheirLayerAndGrenades) {
    const TMomentsCase Cases[] = {
        {Closed,
         2,
         {"Слой 1 исчерпан, гранат потрачено: 0 · шаг 1",
          "Путь найден в слое 2, гранат потрачено: 1 · шаг 14"},
         {"~t.\nt..\n...", "g~~\nr~~\nggg"}},
        {"s#.\n##.\n..f",
         0,
         {"Слой 1 исчерпан: пути нет, гранат потрачено: 0 · шаг 2"},
         {"~t.\nt#.\n..."}},
    };
    for (const TMomentsCase& Case : Cases) {
        SCOPED_TRACE(Case.Maze);
        TPlayedMaze Played(Case.Maze, Case.Limit);
        const TGridOverlay* Own = Played.Grid.Overlay();
        const TWaveReplay& Shown = *Played.Playback->Replay();
        const TLayerMoments Moments = LayerMoments(Shown.Trace(), Shown.Side(), Case.Limit);
        ASSERT_EQ(Moments.Moments.size(), Case.Words.size());
        QTemporaryDir Dir;
        Dir.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_PICTURES"));
        QString Error;
        ASSERT_EQ(SaveMomentPictures(Played.Grid, Moments.Moments, Dir.path(), "слой", 20, Error),
                  static_cast<int>(Case.Words.size()))
            << Error.toStdString();
        EXPECT_EQ(Played.Grid.Overlay(), Own); // the playback's own overlay is back
        for (std::size_t I = 0; I < Case.Words.size(); ++I) {
            EXPECT_EQ(Moments.Moments[I].Texts.Status.toStdString(), Case.Words[I]);
            const QImage Picture(
                Dir.filePath(QString("слой-%1.png").arg(I + 1, 2, 10, QChar('0'))));
            ASSERT_FALSE(Picture.isNull()) << I;
            EXPECT_EQ(Tints(Picture, 3, 20), Case.Seen[I]) << I;
            // The words under the maze: dark pixels below it.
            int Dark = 0;
            for (int Y = Played.Grid.WholeSize(20).height(); Y < Picture.height(); ++Y) {
                for (int X = 0; X < Picture.width(); ++X) {
                    Dark += QColor(Picture.pixel(X, Y)).lightness() < 80 ? 1 : 0;
                }
            }
            EXPECT_GT(Dark, 50) << I;
        }
    }
}

TEST(LayerMoments, TheHandoutPutsAFewPicturesOnAPageEachWithItsWords) {
    // Five grenades in a row: five layers' ends and the way, more than a page holds.
    TPlayedMaze Played("s####f\n######\n######\n######\n######\n######", 5);
    const TWaveReplay& Shown = *Played.Playback->Replay();
    const TLayerMoments Moments = LayerMoments(Shown.Trace(), Shown.Side(), 5);
    ASSERT_EQ(Moments.Moments.size(), 5U);
    TPdf Pdf;
    const int Pages = Pdf.Write([&](QPagedPaintDevice& D) {
        return PrintMoments(Played.Grid, D, "Волна по слоям", Moments.Moments,
                            {{WaveColours::Touched, "стена задета"}});
    });
    EXPECT_EQ(Pages, 2);
    EXPECT_EQ(Pdf.Pages(), 2);
    QString All;
    for (int Page = 1; Page <= Pages; ++Page) {
        const QString Text = Pdf.Text(Page).simplified();
        EXPECT_TRUE(Text.contains("Волна по слоям") && Text.contains("стена задета")) << Page;
        All += Text;
    }
    for (const TShownMoment& Moment : Moments.Moments) {
        EXPECT_TRUE(All.contains(Moment.Texts.Status)) << Moment.Texts.Status.toStdString();
    }
    // Four pictures on the first page, two by two, each letter "s" of a maze above its words.
    const auto Words = Pdf.Words(1);
    std::vector<TPdf::TWord> Starts, Captions;
    for (const auto& W : Words) {
        // The overlay writes a cell's letter again over its tint, where the grid's inset at that
        // size puts it: the letter the tint hides stays in the page's text, a few points away.
        const bool Again = std::any_of(Starts.begin(), Starts.end(), [&](const TPdf::TWord& S) {
            return std::abs(S.X0 - W.X0) < 12 && std::abs(S.Y0 - W.Y0) < 12;
        });
        if (W.Text == "s" && !Again) {
            Starts.push_back(W);
        } else if (W.Text == "исчерпан,") {
            Captions.push_back(W);
        }
    }
    ASSERT_EQ(Starts.size(), 4U);
    ASSERT_EQ(Captions.size(), 4U);
    for (std::size_t I = 0; I < 4; ++I) {
        const std::size_t Beside = I ^ 1U;
        EXPECT_NEAR(Starts[I].Y0, Starts[Beside].Y0, 1) << I;
        EXPECT_GT(std::abs(Starts[I].X0 - Starts[Beside].X0), 200) << I;
        EXPECT_GT(Captions[I].Y0, Starts[I].Y1 + 100) << I;
        EXPECT_LT(Captions[I].Y0, Starts[I].Y1 + 300) << I;
    }
}

} // namespace
