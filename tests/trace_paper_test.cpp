// Tests of the wave's run on paper and as data: the CSV against the engine's table, the printed
// table under its maze, the picture of a step and the pictures of every layer's end, read back
// from files, pages and pixels.
#include "AlgorithmPanel.h"
#include "DrawnGrid.h"
#include "FormDriver.h"
#include "MazeText.h"
#include "PdfPages.h"
#include "QtHelpers.h"
#include "RunOnPaper.h"
#include "TracePrint.h"
#include "TraceTable.h"
#include "WaveBar.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TRecords = std::vector<std::vector<std::string>>;

// RFC 4180 read on its own, not by the writer's code: quoted fields with doubled quotes, CR LF
// after every record. Fault tells the first thing out of the form.
TRecords ReadCsv(const std::string& Text, std::string& Fault) {
    TRecords Records(1, std::vector<std::string>(1));
    bool Quoted = false;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        std::string& Field = Records.back().back();
        if (Quoted) {
            if (C == '"' && I + 1 < Text.size() && Text[I + 1] == '"') {
                Field += '"';
                ++I;
            } else if (C == '"') {
                Quoted = false;
            } else {
                Field += C;
            }
        } else if (C == '"' && Field.empty()) {
            Quoted = true;
        } else if (C == ',') {
            Records.back().emplace_back();
        } else if (C == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') {
            Records.emplace_back(1);
            ++I;
        } else if (C == '"' || C == '\r' || C == '\n') {
            Fault = "a bare quote or line break at byte " + std::to_string(I);
            return {};
        } else {
            Field += C;
        }
    }
    if (Quoted || Records.back() != std::vector<std::string>(1)) {
        Fault = "the last record is not ended by CR LF";
    }
    Records.pop_back();
    return Records;
}

// The start closed in by two walls, the finish behind them: one grenade, through (2, 1).
const char* const Closed = "s#.\n#..\n..f";

std::string OpenMaze(int N) {
    std::string Text;
    for (int R = 0; R < N; ++R) {
        Text += std::string(static_cast<std::size_t>(N), '.') + (R + 1 < N ? "\n" : "");
    }
    Text.front() = 's';
    Text.back() = 'f';
    return Text;
}

TTraceTable TableOf(const std::string& Text, std::int32_t Limit) {
    const TMazeText M = ParseMaze(Text);
    return TraceTable(M.Map, M.N, M.Start, M.Finish, Limit, TLanguage::Russian);
}

TEST(TraceCsv, ItsRecordsAreTheEngineTableThatTraceWrites) {
    const TTraceTable Table = TableOf(Closed, 2);
    std::string Fault;
    const TRecords Records = ReadCsv(TraceCsv(Table).toStdString(), Fault);
    ASSERT_EQ(Fault, "");
    ASSERT_EQ(Records.size(), Table.Rows.size() + 1);
    EXPECT_EQ(Records[0], std::vector<std::string>(TraceColumns().begin(), TraceColumns().end()));
    // Row by row the same fields as the tab-separated table --trace prints.
    const QStringList Tsv = QString::fromStdString(TraceTsv(Table)).split('\n');
    for (std::size_t I = 0; I < Table.Rows.size(); ++I) {
        const QStringList Fields = Tsv[static_cast<int>(I + 1)].split('\t');
        ASSERT_EQ(Records[I + 1].size(), static_cast<std::size_t>(Fields.size())) << I;
        for (std::size_t F = 0; F < Records[I + 1].size(); ++F) {
            EXPECT_EQ(Records[I + 1][F], Fields[static_cast<int>(F)].toStdString())
                << I << "," << F;
        }
    }
    // The sentences hold commas: they come back whole, not split into more fields.
    EXPECT_EQ(Records[1][9].find("Старт (1, 1)"), 0U) << Records[1][9];
}

struct TQuoteCase {
    const char* Text;
    const char* Written;
};

TEST(TraceCsv, AFieldWithACommaAQuoteOrALineBreakIsQuotedAndComesBackWhole) {
    const TQuoteCase Cases[] = {
        {"Слой 1 исчерпан", "Слой 1 исчерпан"},
        {"Слой 1, гранат потрачено: 0", "\"Слой 1, гранат потрачено: 0\""},
        {"Стена «с кавычками» и \"прямыми\"", "\"Стена «с кавычками» и \"\"прямыми\"\"\""},
        {"две\r\nстроки", "\"две\r\nстроки\""},
        {"", ""},
    };
    for (const TQuoteCase& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        TTraceTable Table;
        Table.Rows.push_back({"1", "3+2,4", "1", "2", "3", "1", "0", "1,2 2,1", "", Case.Text});
        const QByteArray Csv = TraceCsv(Table);
        const QByteArray Row = Csv.mid(Csv.indexOf("\r\n") + 2);
        EXPECT_EQ(Row.toStdString(),
                  std::string("1,\"3+2,4\",1,2,3,1,0,\"1,2 2,1\",,") + Case.Written + "\r\n");
        std::string Fault;
        const TRecords Records = ReadCsv(Csv.toStdString(), Fault);
        ASSERT_EQ(Fault, "");
        ASSERT_EQ(Records.size(), 2U);
        EXPECT_EQ(Records[1], std::vector<std::string>(Table.Rows[0].begin(), Table.Rows[0].end()));
    }
}

// ---- the table on paper ----

TTraceSheet SheetOf(const std::string& Text, std::int32_t Limit) {
    const TMazeText M = ParseMaze(Text);
    return {{"Шаги волны", M.Map, M.N, M.Start, M.Finish, Limit}, TableOf(Text, Limit)};
}

struct TPrintCase {
    std::string Maze;
    std::int32_t Limit;
    bool Long; // more than one page
};

TEST(PrintTrace, TheMazeIsAboveTheTableAndEveryRowIsOnAPageHeadedByTheColumns) {
    const TPrintCase Cases[] = {{Closed, 2, false}, {OpenMaze(MaxTracePrintSide), 0, true}};
    for (const TPrintCase& Case : Cases) {
        SCOPED_TRACE(Case.Maze);
        const TTraceSheet Sheet = SheetOf(Case.Maze, Case.Limit);
        TPdf Pdf;
        const int Pages = Pdf.Write([&](QPagedPaintDevice& D) { return PrintTrace(D, Sheet); });
        EXPECT_EQ(Pdf.Pages(), Pages);
        EXPECT_EQ(Pages > 1, Case.Long) << Pages;
        if (!qEnvironmentVariableIsEmpty("KEEP_PICTURES")) {
            Pdf.Picture(1, 100).save(QString("/tmp/files/trace-%1-p1.png").arg(Sheet.Maze.N));
            Pdf.Picture(Pages, 100).save(QString("/tmp/files/trace-%1-last.png").arg(Sheet.Maze.N));
            std::printf("pages %d\n", Pages);
        }

        // Page 1: the maze, whole, above the columns' heading.
        constexpr double PxPerPt = 150 / 72.0;
        const QImage First = Pdf.Grey(1);
        const TBlock B = FindBlock(First, Sheet.Maze.N, 40);
        ASSERT_GT(B.Side, 0);
        EXPECT_EQ(Classified(First, B, Case.Maze), Case.Maze);
        std::vector<std::string> Steps;
        for (int Page = 1; Page <= Pages; ++Page) {
            const auto Words = Pdf.Words(Page);
            const auto Heading = std::find_if(Words.begin(), Words.end(),
                                              [](const TPdf::TWord& W) { return W.Text == "Шаг"; });
            ASSERT_NE(Heading, Words.end()) << "page " << Page;
            if (Page == 1) {
                EXPECT_GT(Heading->Y0 * PxPerPt, B.Top + B.Side);
            }
            // The step column: the numbers at the left edge under the heading.
            for (const auto& W : Words) {
                if (W.Y0 > Heading->Y1 && W.X0 < Heading->X1 + 2) {
                    Steps.push_back(W.Text.toStdString());
                }
            }
        }
        std::vector<std::string> Expected;
        for (const TTraceRow& Row : Sheet.Table.Rows) {
            Expected.push_back(Row[0]);
        }
        EXPECT_EQ(Steps, Expected);
        // The rows' sentences are there, the last one too.
        const QString Last = Pdf.Text(Pages).simplified();
        EXPECT_TRUE(Last.contains("Гранат потрачено:")) << Last.right(300).toStdString();
    }
}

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

// ---- the panel's menu in the window ----

struct PanelFixture : testing::Test, TFormDriver {
    PanelFixture() : TFormDriver(TFrame::Framed) {}
    void SetUp() override { ASSERT_TRUE(Active); }
};

TEST_F(PanelFixture, TheTableSavedFromThePanelIsTheRunThatPlays) {
    DrawMaze(Closed);
    Type(Form->se_countGrenade, "2");
    Idle();
    Main->actAlgorithm->trigger();
    Idle();
    auto* Button = Main->Algorithm->findChild<QToolButton*>("RunOnPaper");
    ASSERT_NE(Button, nullptr);
    EXPECT_FALSE(Button->isEnabled()); // nothing plays yet
    Main->Wave->actStepwise->trigger();
    EXPECT_TRUE(Button->isEnabled());
    if (!qEnvironmentVariableIsEmpty("KEEP_PICTURES")) {
        Main->grab().save("/tmp/files/window.png");
    }
    auto* Csv = Button->menu()->findChild<QAction*>("actTraceCsv");
    ASSERT_NE(Csv, nullptr);
    TScratchFolder Folder;
    const QString Path = Folder.Dir.filePath("steps.csv");
    const TFileDialogRun Run = TypeIntoFileDialog([&] { Csv->trigger(); }, Path, {});
    EXPECT_TRUE(Run.Shown && !Run.TimedOut);
    EXPECT_EQ(Folder.Read(Path), TraceCsv(TableOf(Closed, 2)).toStdString());
    Main->Wave->actStop->trigger();
    EXPECT_FALSE(Button->isEnabled());
}

} // namespace
