// Tests of the panel «Алгоритм» and of the playback's finer steps, driven by keys, menus and the
// mouse as a user does: what the panel says and highlights, the queues and their marks on the
// grid, the step choice and the wave kept under the way at the end.
#include "AlgorithmPanel.h"
#include "FormDriver.h"
#include "WaveBar.h"
#include "WaveExplain.h"
#include "WavePlayback.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace {

struct PanelFixture : testing::Test, TFormDriver {
    PanelFixture() : TFormDriver(TFrame::Framed) {}
    void SetUp() override { ASSERT_TRUE(Active); }
    TWavePlayback& Play() { return *Main->Playback; }
    TAlgorithmPanel& Panel() { return *Main->Algorithm; }
    // The lines drawn on the highlight's colours, read from the list's pixels: the strong one,
    // then "+" and the light ones, as "3+2,4". Each line is scrolled into view to be read, and
    // the list is left scrolled as it was.
    std::string LitLines() {
        QListWidget* List = Panel().lstCode;
        const int Scrolled = List->verticalScrollBar()->value();
        std::string Strong;
        std::string Light;
        for (int Row = 0; Row < List->count(); ++Row) {
            List->scrollToItem(List->item(Row));
            const QImage P = List->viewport()->grab().toImage();
            const QRect R = List->visualItemRect(List->item(Row));
            const QColor Seen = P.pixelColor(R.left() + 1, R.center().y());
            if (SameColour(Seen, TAlgorithmPanel::LineColour())) {
                Strong += (Strong.empty() ? "" : " ") + std::to_string(Row + 1);
            } else if (SameColour(Seen, TAlgorithmPanel::AlsoColour())) {
                Light += (Light.empty() ? "+" : ",") + std::to_string(Row + 1);
            }
        }
        List->verticalScrollBar()->setValue(Scrolled);
        return Strong + Light;
    }
    std::string Text(const QLabel* L) { return L->text().toStdString(); }
    // «Пошагово», once the idle moment has let the player follow «Задача».
    void Stepwise() {
        Idle();
        Main->Wave->actStepwise->trigger();
        ASSERT_NE(Play().Replay(), nullptr);
    }
};

TEST_F(PanelFixture, F8ShowsItAtTheRightAndItsPlaceAndVisibilityAreRemembered) {
    EXPECT_FALSE(Panel().isVisible());
    const QSize FormSize = Form->size();
    Key(Qt::Key_F8);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Main->dockWidgetArea(&Panel()), Qt::RightDockWidgetArea);
    EXPECT_TRUE(Main->mnuView->actions().contains(Main->actAlgorithm));
    QTest::qWait(20);
    // The window widened as far as the screen lets it; the form kept its size, or at least the
    // designed one.
    EXPECT_GE(Form->width(), std::min(FormSize.width(), 552 - 16));
    EXPECT_GT(Panel().geometry().left(), Form->geometry().left());
    // Moved to the left by the user, then the program closed and started again.
    Main->addDockWidget(Qt::LeftDockWidgetArea, &Panel());
    ASSERT_TRUE(Main->close());
    {
        TMazeFrame Again;
        Again.show();
        EXPECT_TRUE(Again.Algorithm->isVisible());
        ASSERT_NE(Again.Algorithm->lstCode, nullptr); // made as the window restored it
        EXPECT_GT(Again.Algorithm->lstCode->count(), 0);
        EXPECT_EQ(Again.dockWidgetArea(Again.Algorithm), Qt::LeftDockWidgetArea);
        Again.actAlgorithm->trigger(); // «Вид → Алгоритм» hides it
        EXPECT_FALSE(Again.Algorithm->isVisible());
        ASSERT_TRUE(Again.close());
    }
    TMazeFrame Third;
    Third.show();
    EXPECT_FALSE(Third.Algorithm->isVisible());
    Form1 = Form;
}

// The last line is short enough for the panel as it opens: no quotation split over two lines.
TEST_F(PanelFixture, TheLastLineOfThePseudocodeFitsOneLine) {
    Key(Qt::Key_F8);
    QTest::qWait(20);
    QListWidget* List = Panel().lstCode;
    const int OneLine = List->visualItemRect(List->item(1)).height();
    const QListWidgetItem* Last = List->item(List->count() - 1);
    EXPECT_EQ(List->visualItemRect(Last).height(), OneLine) << Last->text().toStdString();
}

TEST_F(PanelFixture, EachStepHighlightsItsLineAndTellsItsStateAndSentence) {
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "2");
    Key(Qt::Key_F8);
    ASSERT_TRUE(Panel().isVisible());
    EXPECT_EQ(LitLines(), "");
    struct TStep {
        std::string Lit, Layer, Current, Reached, WaveQueue, WallQueue;
    };
    // Steps 0 to 3 by F6: the start, (1, 1) taken, layer 1 used up, (1, 2) taken.
    const TStep Expected[] = {
        {"1", "Слой 1 · гранат потрачено: 0 из 2", "Текущая клетка: —", "Клеток достигнуто: 1",
         "Очередь волны: 1 · наибольшая: 1", "Очередь стен: 0 · наибольшая: 0"},
        {"3+2,4,5,7", "Слой 1 · гранат потрачено: 0 из 2", "Текущая клетка: (1, 1), волна 1",
         "Клеток достигнуто: 1", "Очередь волны: 0 · наибольшая: 1",
         "Очередь стен: 2 · наибольшая: 2"},
        {"11+9", "Слой 2 · гранат потрачено: 1 из 2", "Текущая клетка: —", "Клеток достигнуто: 3",
         "Очередь волны: 2 · наибольшая: 2", "Очередь стен: 0 · наибольшая: 2"},
        {"3+2,4,5,6", "Слой 2 · гранат потрачено: 1 из 2", "Текущая клетка: (1, 2), волна 2",
         "Клеток достигнуто: 5", "Очередь волны: 3 · наибольшая: 3",
         "Очередь стен: 0 · наибольшая: 2"},
    };
    Stepwise();
    for (std::size_t K = 0; K < std::size(Expected); ++K) {
        SCOPED_TRACE("step " + std::to_string(K));
        if (K > 0) {
            Key(Qt::Key_F6);
        }
        const TStep& E = Expected[K];
        EXPECT_EQ(LitLines(), E.Lit);
        EXPECT_EQ(Text(Panel().lblLayer), E.Layer);
        EXPECT_EQ(Text(Panel().lblCurrent), E.Current);
        EXPECT_EQ(Text(Panel().lblReached), E.Reached);
        EXPECT_EQ(Text(Panel().lblWaveQueue), E.WaveQueue);
        EXPECT_EQ(Text(Panel().lblWallQueue), E.WallQueue);
        EXPECT_EQ(Panel().lblSentence->text(),
                  QString::fromStdString(WaveExplain::Sentence(*Play().Replay())));
    }
    EXPECT_EQ(Panel().stripWave->Count(), 3U);
    // Back to the start: the line and the sentence follow.
    Key(Qt::Key_F6, Qt::ShiftModifier);
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(LitLines(), "3+2,4,5,7");
    EXPECT_EQ(Text(Panel().lblCurrent), "Текущая клетка: (1, 1), волна 1");
    Key(Qt::Key_Escape);
    EXPECT_EQ(LitLines(), "");
    EXPECT_EQ(Panel().stripWave->Count(), 0U);
    EXPECT_EQ(Text(Panel().lblCurrent), "Текущая клетка: —");
}

TEST_F(PanelFixture, PointingAtAQueueItemFramesItsCellOnTheGrid) {
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "2");
    Grid().SetCellSize(20);
    Key(Qt::Key_F8);
    Stepwise();
    Key(Qt::Key_F6); // the two walls wait in the wall queue: (1, 2), then (2, 1)
    TQueueStrip* Strip = Panel().stripWalls;
    ASSERT_EQ(Strip->Count(), 2U);
    // Below the sentence: scrolled to, as a user scrolls the panel on a small screen.
    Panel().findChild<QScrollArea*>()->ensureWidgetVisible(Strip);
    auto Edge = [&](const QImage& P, int C, int R) {
        const QRect Cell = Grid().VisibleCellRect(C, R);
        return P.pixelColor(Cell.left(), Cell.center().y());
    };
    const QImage Before = GridOnScreen(Grid());
    EXPECT_FALSE(SameColour(Edge(Before, 0, 1), WaveColours::Pointed));
    QTest::mouseMove(Strip->viewport(), Strip->ItemRect(1).center());
    EXPECT_TRUE(SameColour(Edge(GridOnScreen(Grid()), 0, 1), WaveColours::Pointed));
    EXPECT_FALSE(SameColour(Edge(GridOnScreen(Grid()), 1, 0), WaveColours::Pointed));
    QTest::mouseMove(Strip->viewport(), Strip->ItemRect(0).center());
    const QImage Moved = GridOnScreen(Grid());
    EXPECT_TRUE(SameColour(Edge(Moved, 1, 0), WaveColours::Pointed));
    EXPECT_FALSE(SameColour(Edge(Moved, 0, 1), WaveColours::Pointed)); // the old frame is gone
    // Out of the strip: no frame at all, as on the screen before.
    QTest::mouseMove(Panel().lblSentence, QPoint(2, 2));
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Strip->viewport(), &Leave);
    const QImage After = GridOnScreen(Grid());
    EXPECT_FALSE(SameColour(Edge(After, 1, 0), WaveColours::Pointed));
    // The part of the grid the window shows: a screen narrower than form and panel together
    // scrolls the form.
    const QRect InView = Grid().viewport()->visibleRegion().boundingRect();
    EXPECT_EQ(After.copy(InView),
              GridPicture(Grid()).convertToFormat(QImage::Format_RGB32).copy(InView));
}

TEST_F(PanelFixture, CellsWaitingInAQueueCarryACornerMarkAtEveryZoom) {
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "2");
    Stepwise();
    Key(Qt::Key_F6);
    Key(Qt::Key_F6);
    Key(Qt::Key_F6); // (1, 2) taken: (2, 1), (1, 3), (2, 2) wait in the wave queue
    const TWaveReplay& R = *Play().Replay();
    for (const int Size : {10, 16, 24, 40}) {
        SCOPED_TRACE("cell size " + std::to_string(Size));
        Grid().SetCellSize(Size);
        const QImage P = GridPicture(Grid());
        for (int Row = 0; Row < 3; ++Row) {
            for (int Col = 0; Col < 3; ++Col) {
                const QRect Cell = Grid().VisibleCellRect(Col, Row);
                const QColor Corner = P.pixelColor(Cell.right(), Cell.bottom());
                const QColor Fill = P.pixelColor(Cell.left() + 3, Cell.bottom());
                const bool Marked = !SameColour(Corner, Fill);
                EXPECT_EQ(Marked, R.Queued({Row, Col}) != TQueued::None)
                    << "cell " << Row + 1 << "," << Col + 1;
            }
        }
    }
}

TEST_F(PanelFixture, ByNeighbourStepsEachLookAndTheChoiceIsRemembered) {
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "2");
    Key(Qt::Key_F8);
    Stepwise();
    Key(Qt::Key_F6);
    Key(Qt::Key_F6);
    Key(Qt::Key_F6);
    EXPECT_EQ(Play().Replay()->Step(), 3);
    // Chosen from the bar's menu, mid-run: the moment shown stays.
    QMenu* Menu = Main->Wave->btnStep->menu();
    ASSERT_NE(Menu, nullptr);
    Main->Wave->actByLook->trigger();
    EXPECT_EQ(Play().StepKind(), TStepKind::ByLook);
    EXPECT_EQ(Play().Replay()->Step(), 11); // the last look of (1, 2): down
    EXPECT_EQ(Play().Replay()->Looked(), (TCellPos{1, 1}));
    EXPECT_EQ(LitLines(), "6+4");
    EXPECT_EQ(Text(Panel().lblSentence), "Снизу (2, 2) свободна — волна 3, в очередь волны.");
    // The neighbour looked at is framed on the grid.
    Grid().SetCellSize(20);
    const QRect Looked = Grid().VisibleCellRect(1, 1);
    EXPECT_TRUE(SameColour(GridPicture(Grid()).pixelColor(Looked.left() + 2, Looked.center().y()),
                           WaveColours::Current));
    EXPECT_TRUE(Menu->actions().contains(Main->Wave->actByCell));
    Key(Qt::Key_F6, Qt::ShiftModifier); // back to the look up, beyond the edge
    EXPECT_EQ(LitLines(), "5+4");
    EXPECT_EQ(Text(Panel().lblSentence), "Сверху — край лабиринта, пропускаем.");
    EXPECT_FALSE(SameColour(GridPicture(Grid()).pixelColor(Looked.left() + 2, Looked.center().y()),
                            WaveColours::Current));
    Key(Qt::Key_Escape);
    TMazeFrame Again;
    EXPECT_TRUE(Again.Wave->actByLook->isChecked());
    EXPECT_EQ(Again.Playback->StepKind(), TStepKind::ByLook);
    Form1 = Form;
}

TEST_F(PanelFixture, TheWayBackIsPaintedOneCellAStep) {
    Grid().SetCellSize(TStringGrid::DesignedCellSize); // no wave numbers to read as letters
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "2");
    Key(Qt::Key_F8);
    Stepwise();
    const int Steps = Play().Replay()->Steps();
    for (int I = 0; I < Steps - 5; ++I) {
        Key(Qt::Key_F6);
    }
    EXPECT_EQ(LitLines(), "8+12"); // the finish marked: out of the loop, the way from it
    const char* Way[] = {"s#.\n#..\n..F", "s#.\n#..\n.oF", "s#.\n#..\nooF", "s#.\nx..\nooF",
                         "S#.\nx..\nooF"};
    // Each cell painted (13) by the rule that picks the next one; the start last.
    const char* Lit[] = {"13+15", "13+15", "13+15", "13+14", "16"};
    for (std::size_t I = 0; I < std::size(Way); ++I) {
        Key(Qt::Key_F6);
        SCOPED_TRACE("way step " + std::to_string(I));
        // Off the way only the wave's own tints show; read the way's cells alone.
        std::string Seen = Screen();
        const std::string Want = Way[I];
        for (std::size_t C = 0; C < Seen.size(); ++C) {
            if (Want[C] != 'o' && Want[C] != 'x' && Want[C] != 'S' && Want[C] != 'F') {
                Seen[C] = Want[C];
            }
        }
        EXPECT_EQ(Seen, Want);
        EXPECT_EQ(LitLines(), Lit[I]);
    }
}

TEST_F(PanelFixture, ShowWaveKeepsTheWaveUnderTheWayAndStepsBackIntoIt) {
    Grid().SetCellSize(TStringGrid::DesignedCellSize); // no wave numbers to read as letters
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "2");
    const TSeenMessage Instant = PressTask();
    Reactivate();
    Main->Wave->actShowWave->trigger();
    EXPECT_TRUE(Play().KeepWave());
    Stepwise();
    const int Steps = Play().Replay()->Steps();
    for (int I = 0; I < Steps; ++I) {
        Key(Qt::Key_F6);
    }
    const std::vector<TSeenMessage> Seen = AnswerBoxes([&] { Key(Qt::Key_F6); }, {});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_EQ(Seen[0].Text, Instant.Text);
    Reactivate();
    EXPECT_TRUE(Play().AtEnd());
    EXPECT_EQ(Play().State(), TPlayState::Paused);
    EXPECT_NE(Grid().Overlay(), nullptr);
    // The way in its colours, and the wave's tint off it: (1, 3) reached in layer 2.
    const QImage P = GridPicture(Grid());
    EXPECT_TRUE(SameColour(CellFill(P, Grid(), 2, 0), WaveColours::Layer(1, 2)));
    EXPECT_TRUE(SameColour(CellFill(P, Grid(), 0, 1), ToQColor(clPathWall)));
    EXPECT_TRUE(SameColour(CellFill(P, Grid(), 0, 0), ToQColor(clPathFree)));
    Key(Qt::Key_F6); // nothing past the end, and no second message
    EXPECT_TRUE(Play().AtEnd());
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_FALSE(Play().AtEnd());
    EXPECT_EQ(Play().Replay()->Step(), Steps - 1);
    EXPECT_TRUE(SameColour(CellFill(GridPicture(Grid()), Grid(), 0, 0), WaveColours::Layer(0, 2)));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Grid().Overlay(), nullptr);
    // Remembered for the next start.
    TMazeFrame Again;
    EXPECT_TRUE(Again.Wave->actShowWave->isChecked());
    EXPECT_TRUE(Again.Playback->KeepWave());
    Form1 = Form;
}

// A wall waits in its queue with the wave the search stores, negative, as line 7 says: its item
// is drawn as a strip of the same items with that wave shows it, not as one with the wave
// positive.
TEST_F(PanelFixture, AWallWaitingInItsQueueShowsItsNegativeWave) {
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "2");
    Key(Qt::Key_F8);
    Stepwise();
    Key(Qt::Key_F6); // (1, 2) and (2, 1) touched, both with wave -2
    TQueueStrip* Walls = Panel().stripWalls;
    ASSERT_EQ(Walls->Count(), 2U);
    ASSERT_EQ(Play().Replay()->WallQueue().front().Wave, -2);
    auto FirstItem = [](TQueueStrip& Strip) {
        return Strip.viewport()->grab().toImage().copy(Strip.ItemRect(0));
    };
    const QImage OnPanel = FirstItem(*Walls);
    auto Drawn = [&](std::int32_t Wave) {
        TQueueStrip Alone;
        Alone.resize(Walls->size());
        const std::deque<TQueueItem> Items{{{0, 1}, Wave}};
        Alone.SetItems(&Items);
        return FirstItem(Alone);
    };
    EXPECT_EQ(OnPanel, Drawn(-2));
    EXPECT_NE(OnPanel, Drawn(2));
}

// Once the finish is marked nothing more is taken from the queues: both say so, greyed, and the
// words for the cell of the step are the panel's and the legend's alike.
TEST_F(PanelFixture, AfterTheFinishTheQueuesAreGreyedAndSaySoAndTheLegendSaysTheCurrentCell) {
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "2");
    Key(Qt::Key_F8);
    Stepwise();
    TQueueStrip* Strip = Panel().stripWave;
    Panel().findChild<QScrollArea*>()->ensureWidgetVisible(Strip);
    // The first item's text, active or greyed: the ink darkest in its box.
    auto Ink = [&] {
        const QImage P = Strip->viewport()->grab().toImage();
        const QRect Item = Strip->ItemRect(0);
        int Darkest = 255;
        for (int Y = Item.top() + 2; Y < Item.bottom() - 1; ++Y) {
            for (int X = Item.left() + 2; X < Item.right() - 1; ++X) {
                Darkest = std::min(Darkest, qGray(P.pixel(X, Y)));
            }
        }
        return Darkest;
    };
    const int Steps = Play().Replay()->Steps();
    for (int I = 0; I < Steps - 6; ++I) {
        Key(Qt::Key_F6);
    }
    ASSERT_FALSE(Play().Replay()->Found()); // (2, 3) taken: the finish is marked by this step
    ASSERT_GT(Strip->Count(), 0U);
    EXPECT_FALSE(Strip->Over());
    const int Before = Ink();
    Key(Qt::Key_F6);
    ASSERT_TRUE(Play().Replay()->Found());
    for (TQueueStrip* Each : {Panel().stripWave, Panel().stripWalls}) {
        EXPECT_TRUE(Each->Over());
    }
    EXPECT_GT(Ink(), Before + 40) << "greyed";
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_FALSE(Strip->Over());
    EXPECT_EQ(Ink(), Before);
    EXPECT_TRUE(Text(Panel().lblCurrent).starts_with("Текущая клетка: "));
    const QString Legend = Main->Wave->lblLegend->text() + Main->Wave->lblLegend->toolTip();
    EXPECT_TRUE(Legend.contains("текущая клетка")) << Legend.toStdString();
    EXPECT_FALSE(Legend.contains("клетка волны"));
    EXPECT_TRUE(Legend.contains("Оранжевая клетка — стена"));
}

// On the screen it runs on (ctest runs it on a 1366 x 768 one and on a 1280 x 800 one at twice
// the scale), as the window opens and maximised, at every step: the sentence is whole and in
// view, and so is the line the step executes above all.
TEST_F(PanelFixture, TheSentenceAndTheStepsLineStayInViewBesideA20x20MazeAt20Pixels) {
    DrawMaze(TwoWallColumns20());
    Type(Form->se_countGrenade, "2");
    Grid().SetCellSize(20);
    Key(Qt::Key_F8);
    ASSERT_TRUE(Panel().isVisible());
    const QRect Screen = Main->screen()->availableGeometry();
    std::printf("screen %dx%d\n", Screen.width(), Screen.height());
    auto* Area = Panel().findChild<QScrollArea*>();
    ASSERT_NE(Area, nullptr);
    QLabel* Said = Panel().lblSentence;
    QListWidget* List = Panel().lstCode;
    for (const bool Maximised : {false, true}) {
        SCOPED_TRACE(Maximised ? "maximised" : "as it opens");
        if (Maximised) {
            Main->showMaximized();
            Idle();
        }
        Stepwise();
        int Worst = 0; // the most lines a sentence took, for the record
        for (int K = 0; K <= Play().Replay()->Steps(); ++K) {
            if (K > 0) {
                Key(Qt::Key_F6);
            }
            Idle();
            SCOPED_TRACE("step " + std::to_string(K));
            const QRect InArea(Said->mapTo(Area->viewport(), QPoint(0, 0)), Said->size());
            ASSERT_TRUE(Area->viewport()->rect().contains(InArea))
                << "sentence at y " << InArea.top() << " to " << InArea.bottom() << ", area "
                << Area->viewport()->height() << ", list " << List->height() << " (at least "
                << List->minimumHeight() << ")";
            // Up and down only: where the window stands across the screen is the frame's affair.
            const int Top = Said->mapToGlobal(QPoint(0, 0)).y();
            ASSERT_TRUE(Top >= Screen.top() && Top + Said->height() - 1 <= Screen.bottom())
                << "sentence at " << Top << ", window at " << Main->geometry().top() << " to "
                << Main->geometry().bottom();
            ASSERT_GE(Said->height(), Said->heightForWidth(Said->width()))
                << Said->text().toStdString();
            Worst = std::max(Worst, Said->heightForWidth(Said->width()));
            // Maximised on a 1366 x 768 screen or larger, the whole panel fits without scrolling.
            if (Maximised && Screen.width() >= 1366 && Screen.height() >= 768) {
                ASSERT_EQ(Area->verticalScrollBar()->maximum(), 0);
            }
            const int Line = WaveExplain::CurrentLine(*Play().Replay());
            ASSERT_TRUE(
                List->viewport()->rect().contains(List->visualItemRect(List->item(Line - 1))))
                << "line " << Line << " list " << List->viewport()->height() << " item "
                << List->visualItemRect(List->item(Line - 1)).height();
        }
        std::printf("%s: window %dx%d, sentence up to %d px, list %d px\n",
                    Maximised ? "maximised" : "as it opens", Main->width(), Main->height(), Worst,
                    List->height());
        Key(Qt::Key_Escape);
    }
}

} // namespace
