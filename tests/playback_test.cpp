// Tests of the step-by-step wave and the zoom, driven by the keys and the tool bar as a user does:
// the playback's states, what the overlay shows, and sharp cells at a pixel ratio of 2.
#include "FormDriver.h"
#include "SvgIcon.h"
#include "WaveBar.h"
#include "WavePlayback.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct PlaybackFixture : testing::Test, TFormDriver {
    PlaybackFixture() : TFormDriver(TFrame::Framed) {}
    void SetUp() override { ASSERT_TRUE(Active); }
    TWavePlayback& Play() { return *Main->Playback; }
    // "state step/steps layer"
    std::string Where() {
        const char* Names[] = {"stopped", "paused", "playing"};
        std::string Out = Names[static_cast<int>(Play().State())];
        if (const TWaveReplay* R = Play().Replay()) {
            Out += " " + std::to_string(R->Step()) + "/" + std::to_string(R->Steps()) + " layer " +
                   std::to_string(R->Layer());
        }
        return Out;
    }
    // The maze drawn by hand with its grenade limit, once the idle moment has let the player
    // follow «Задача», and the window in front again.
    void Ready(const char* Maze, int Grenades = 0) {
        DrawMaze(Maze);
        if (Grenades > 0) {
            Type(Form->se_countGrenade, QString::number(Grenades));
        }
        Idle();
        Reactivate();
    }
    void Press(int Times, int K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        for (int I = 0; I < Times; ++I) {
            Key(K, M);
        }
    }
    // A pixel of the grid's picture, Dx and Dy into the cell at column C, row R.
    QColor Pixel(const QImage& Picture, int C, int R, int Dx, int Dy) {
        const QRect Cell = Grid().VisibleCellRect(C, R);
        return Picture.pixelColor(Cell.left() + Dx, Cell.top() + Dy);
    }
};

TEST_F(PlaybackFixture, KeysMoveThroughTheRunAndEveryChangeStopsIt) {
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "2");
    Idle(); // the player follows «Задача», which the idle moment enables
    const std::string Maze = State();
    Form->se_size->setFocus(); // the keys work wherever the focus is, and edit nothing
    struct TStep {
        const char* What;
        std::function<void()> Act;
        const char* Expected;
    };
    const TStep Steps[] = {
        {"F6 starts at the first step", [&] { Key(Qt::Key_F6); }, "paused 1/14 layer 0"},
        {"Shift+F6 back to the start", [&] { Key(Qt::Key_F6, Qt::ShiftModifier); },
         "paused 0/14 layer 0"},
        {"Shift+F6 at the start stays", [&] { Key(Qt::Key_F6, Qt::ShiftModifier); },
         "paused 0/14 layer 0"},
        {"F7 to the next layer", [&] { Key(Qt::Key_F7); }, "paused 2/14 layer 1"},
        {"F6 twice", [&] { Key(Qt::Key_F6), Key(Qt::Key_F6); }, "paused 4/14 layer 1"},
        {"F5 plays", [&] { Key(Qt::Key_F5); }, "playing 4/14 layer 1"},
        {"F5 pauses", [&] { Key(Qt::Key_F5); }, "paused 4/14 layer 1"},
        {"Esc stops", [&] { Key(Qt::Key_Escape); }, "stopped"},
        {"the tool bar's «Пошагово»", [&] { Main->Wave->actStepwise->trigger(); },
         "paused 0/14 layer 0"},
        {"an edit stops it",
         [&] {
             ChooseItem(Form->rg_components, cmWall);
             ClickCell(Grid(), 2, 0);
         },
         "stopped"},
        {"F6 on the edited maze", [&] { Key(Qt::Key_F6); }, "paused 1/"},
        {"undo stops it", [&] { Form->Undo()->undo(); }, "stopped"},
        {"F5 from stopped plays", [&] { Key(Qt::Key_F5); }, "playing 0/14 layer 0"},
        {"«Задача» stops it and shows the way",
         [&] {
             EXPECT_EQ(PressTask().Text, "Гранат потрачено: 1");
             Reactivate();
         },
         "stopped"},
        {"F6 over the painted way", [&] { Key(Qt::Key_F6); }, "paused 1/14 layer 0"},
        {"«Очистить» stops it", [&] { QTest::mouseClick(Form->btn_clear, Qt::LeftButton); },
         "stopped"},
    };
    for (const TStep& S : Steps) {
        SCOPED_TRACE(S.What);
        S.Act();
        EXPECT_EQ(Where().substr(0, std::string(S.Expected).size()), S.Expected) << Where();
        if (Play().State() == TPlayState::Stopped) {
            EXPECT_EQ(Grid().Overlay(), nullptr);
        } else {
            EXPECT_NE(Grid().Overlay(), nullptr);
        }
        if (std::string(S.What) == "undo stops it") {
            EXPECT_EQ(State(), Maze);
        }
        if (std::string(S.What) == "«Задача» stops it and shows the way") {
            EXPECT_EQ(Screen(), "S#.\nx..\nooF"); // the way itself, no wave over it
        }
    }
    EXPECT_EQ(Form->se_size->Text(), "3"); // no key reached the field
}

TEST_F(PlaybackFixture, TheEndIsTheInstantSearchsWayAndMessage) {
    DrawMaze("s#..\n.##.\n#..#\n..#f");
    Type(Form->se_countGrenade, "3");
    const TSeenMessage Instant = PressTask();
    const std::string Way = Screen();
    Reactivate();
    ChooseItem(Form->rg_components, cmEmpty);
    ClickCell(Grid(), 3, 0); // the same maze again, drawn afresh
    ASSERT_FALSE(Grid().HasPaintedLayer());
    Reactivate();
    Main->Wave->actStepwise->trigger();
    const int Steps = Play().Replay()->Steps();
    Press(Steps, Qt::Key_F6);
    EXPECT_EQ(Play().Replay()->Step(), Steps);
    const std::vector<TSeenMessage> Seen = AnswerBoxes([&] { Key(Qt::Key_F6); }, {});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_EQ(Seen[0].Text, Instant.Text);
    EXPECT_EQ(Where(), "stopped");
    EXPECT_EQ(Screen(), Way);
}

// The slider's scale: even on a log scale from 1 to 500 steps a second, and a speed read off a
// position gives that position's speed back.
TEST_F(PlaybackFixture, SpeedSliderScaleAndItsRoundTrip) {
    const struct {
        int Slider;
        int Speed;
    } Rows[] = {{0, 1}, {11, 2}, {25, 5}, {37, 10}, {50, 22}, {75, 106}, {99, 470}, {100, 500}};
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Slider);
        Main->Wave->sldSpeed->setValue(Row.Slider);
        EXPECT_EQ(Play().Speed(), Row.Speed);
        EXPECT_EQ(Main->Wave->lblSpeed->text(), QString("%1 шаг/с").arg(Row.Speed));
    }
    for (int Slider = 0; Slider <= TWaveBar::SliderSteps; ++Slider) {
        const int Speed = TWaveBar::SpeedOf(Slider);
        EXPECT_EQ(TWaveBar::SpeedOf(TWaveBar::SliderOf(Speed)), Speed) << Slider;
    }
}

// The actions that start a playback are enabled exactly when «Задача» is; the play button shows
// a pause picture while the wave plays.
TEST_F(PlaybackFixture, ThePlayerFollowsTheTaskButtonAndShowsPauseWhilePlaying) {
    TWaveBar& Bar = *Main->Wave;
    auto Starters = [&] {
        std::string Out;
        for (QAction* A :
             {Bar.actStepwise, Bar.actPlayPause, Bar.actStepForward, Bar.actNextLayer}) {
            Out += A->isEnabled() ? '1' : '0';
        }
        return Out;
    };
    const struct {
        const char* Maze;
        bool Playable;
    } Rows[] = {{"s.\n.f", true},
                {"s.\n..", false},
                {"..\n.f", false},
                {"..\n..", false},
                {"f#\n#s", true}};
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Maze);
        QTest::mouseClick(Form->btn_clear, Qt::LeftButton);
        DrawMaze(Row.Maze);
        Idle();
        EXPECT_EQ(Form->btn_Task->isEnabled(), Row.Playable);
        EXPECT_EQ(Starters(), Row.Playable ? "1111" : "0000");
        Key(Qt::Key_F5);
        EXPECT_EQ(Where().substr(0, 7), Row.Playable ? "playing" : "stopped");
        Key(Qt::Key_Escape);
    }
    auto Picture = [](const QIcon& Icon) { return Icon.pixmap(QSize(16, 16)).toImage(); };
    const QImage PlayPicture = Picture(SymbolIcon(":/wave/play.svg"));
    const QImage PausePicture = Picture(SymbolIcon(":/wave/pause.svg"));
    ASSERT_NE(PlayPicture, PausePicture);
    EXPECT_EQ(Picture(Bar.actPlayPause->icon()), PlayPicture);
    Bar.sldSpeed->setValue(0); // one step a second: still playing when looked at
    Key(Qt::Key_F5);
    ASSERT_EQ(Play().State(), TPlayState::Playing);
    EXPECT_EQ(Picture(Bar.actPlayPause->icon()), PausePicture);
    Key(Qt::Key_F5);
    EXPECT_EQ(Picture(Bar.actPlayPause->icon()), PlayPicture);
}

// The legend has a square for each layer the run can reach, from 0 to the limit, its ends named,
// and says what the dark frame around a blown wall means.
TEST_F(PlaybackFixture, TheLegendShowsEachLayerUpToTheLimit) {
    DrawMaze("s#\n#f");
    QLabel& Legend = *Main->Wave->lblLegend;
    for (const int Limit : {0, 1, 3, 10}) {
        SCOPED_TRACE(Limit);
        Type(Form->se_countGrenade, QString::number(Limit));
        Idle();
        Main->Wave->actStepwise->trigger();
        ASSERT_EQ(Play().Limit(), Limit);
        const QImage Seen = Legend.grab().toImage();
        auto Shows = [&Seen](const QColor& Colour) {
            for (int Y = 0; Y < Seen.height(); ++Y) {
                for (int X = 0; X < Seen.width(); ++X) {
                    if (SameColour(Seen.pixelColor(X, Y), Colour)) {
                        return true;
                    }
                }
            }
            return false;
        };
        std::string Layers;
        for (int Layer = 0; Layer <= Limit; ++Layer) {
            Layers += Shows(WaveColours::Layer(Layer, Limit)) ? '1' : '0';
        }
        EXPECT_EQ(Layers, std::string(static_cast<std::size_t>(Limit + 1), '1'));
        EXPECT_TRUE(Shows(WaveColours::BlownFrame));
        EXPECT_TRUE(Legend.text().startsWith(QString("слои 1")));
        EXPECT_EQ(Legend.text().contains(QString(">&nbsp;%1&nbsp;").arg(Limit + 1)), Limit > 0);
        EXPECT_TRUE(Legend.text().contains("взорвана"));
        EXPECT_LE(Legend.sizeHint().width(), Legend.width()) << "the legend is cut";
        Key(Qt::Key_Escape);
    }
    EXPECT_EQ(Legend.text(), "«Пошагово» или F5 покажет волну по шагам.");
}

// A run played to its end with the wave kept still shows every layer of the run, and the legend
// says so, as it did while the run played.
TEST_F(PlaybackFixture, TheLegendAtAKeptEndShowsTheRunsLayers) {
    Ready("s#.\n##.\n.#f", 2);
    Main->Wave->actShowWave->setChecked(true);
    QLabel& Legend = *Main->Wave->lblLegend;
    Key(Qt::Key_F6);
    ASSERT_EQ(Play().Limit(), 2);
    const QString WhilePlaying = Legend.text();
    EXPECT_EQ(WhilePlaying, TWaveBar::LegendText(2));
    const std::vector<TSeenMessage> Seen = AnswerBoxes(
        [&] {
            // Layer by layer to the last step; past it, one step more.
            for (int I = 0; I < 50 && !Play().AtEnd(); ++I) {
                Key(Play().Replay()->Step() < Play().Replay()->Steps() ? Qt::Key_F7 : Qt::Key_F6);
            }
        },
        {});
    ASSERT_EQ(Seen.size(), 1U);
    ASSERT_TRUE(Play().AtEnd());
    EXPECT_EQ(Play().Limit(), 2);
    EXPECT_EQ(Legend.text(), WhilePlaying);
    Reactivate();
    Key(Qt::Key_Escape);
    EXPECT_EQ(Legend.text(), "«Пошагово» или F5 покажет волну по шагам.");
}

TEST_F(PlaybackFixture, PlayingRunsToTheEndByItself) {
    DrawMaze("s.\n.f");
    Idle();
    Main->Wave->sldSpeed->setValue(100); // 500 steps a second
    EXPECT_EQ(Play().Speed(), TWavePlayback::MaxSpeed);
    const std::vector<TSeenMessage> Seen = AnswerBoxes(
        [&] {
            Key(Qt::Key_F5);
            for (int I = 0; I < 200 && Play().State() != TPlayState::Stopped; ++I) {
                QTest::qWait(5);
            }
        },
        {});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_EQ(Seen[0].Text, "Гранат потрачено: 0");
    EXPECT_EQ(Screen(), "S.\noF");
}

TEST_F(PlaybackFixture, OverlayShowsLayersWallsSeedsAndTheCellLookedAtAt20Pixels) {
    Ready("s#.\n#..\n..f", 2);
    Grid().SetCellSize(20);
    Main->Wave->actStepwise->trigger();
    Press(3, Qt::Key_F6); // layer 0 ends: (0,1) and (1,0) seed layer 1; then (0,1) is taken
    const QImage P = GridPicture(Grid());
    const struct {
        const char* What;
        int C, R, Dx, Dy;
        QColor Colour;
    } Looks[] = {
        {"the start, layer 0", 0, 0, 15, 15, WaveColours::Layer(0, 2)},
        {"taken now", 1, 0, 0, 10, WaveColours::Current},
        {"a seed of layer 1", 0, 1, 0, 10, WaveColours::Seed},
        {"blown, in layer 1", 0, 1, 5, 5, WaveColours::Layer(1, 2)},
        {"reached in layer 1", 2, 0, 3, 16, WaveColours::Layer(1, 2)},
        {"not reached yet", 2, 2, 10, 10, Qt::white},
    };
    for (const auto& Look : Looks) {
        EXPECT_TRUE(SameColour(Pixel(P, Look.C, Look.R, Look.Dx, Look.Dy), Look.Colour))
            << Look.What;
    }
    // The wave number, 3, written in the middle of a reached cell of 20 pixels.
    int Ink = 0;
    for (int Y = 5; Y < 15; ++Y) {
        for (int X = 5; X < 15; ++X) {
            Ink += Pixel(P, 2, 0, X, Y).lightness() < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(Ink, 3);
    EXPECT_FALSE(Main->Wave->lblStatus->text().isEmpty());
    EXPECT_TRUE(Main->Wave->lblStatus->text().startsWith("Слой 2 · шаг 3 из"));
}

// Every cell waiting in a queue carries the corner mark in the ink of its fill, the wave's two
// queues and another search's one alike; a cell taken loses it.
TEST_F(PlaybackFixture, QueuedCellsCarryTheCornerMarkAndTakenOnesLoseIt) {
    Ready("s#.\n#..\n..f", 2);
    Grid().SetCellSize(20);
    const int Mark = TWaveOverlay::QueueMarkSize(20);
    const struct {
        const char* What;
        int Search; // into the bar's searches: 0 the wave, 1 the 0-1 search
        int Steps;  // F6 presses after «Пошагово»
        int C, R;
        bool Queued;
        QColor Fill;
    } Cells[] = {
        {"the start alone in the wave queue", 0, 0, 0, 0, true, WaveColours::Layer(0, 2)},
        {"a touched wall in the wall queue", 0, 1, 1, 0, true, WaveColours::Touched},
        // Once the layer's end is shown the start is no longer framed as the cell taken.
        {"the start once taken", 0, 2, 0, 0, false, WaveColours::Layer(0, 2)},
        {"a seed of layer 1 in the wave queue", 0, 2, 0, 1, true, WaveColours::Layer(1, 2)},
        {"a free cell of layer 1 in the wave queue", 0, 3, 2, 0, true, WaveColours::Layer(1, 2)},
        {"that cell once taken", 0, 6, 2, 0, false, WaveColours::Layer(1, 2)},
        {"the 0-1 search: the start in its deque", 1, 0, 0, 0, true, WaveColours::Layer(0, 2)},
        {"the 0-1 search: a wall behind in its deque", 1, 1, 1, 0, true, WaveColours::Layer(1, 2)},
    };
    for (const auto& Cell : Cells) {
        SCOPED_TRACE(Cell.What);
        Main->Wave->actSearches[static_cast<std::size_t>(Cell.Search)]->trigger();
        Main->Wave->actStepwise->trigger();
        Press(Cell.Steps, Qt::Key_F6);
        const QImage P = GridPicture(Grid());
        const QColor Ink = WaveColours::InkOn(Cell.Fill);
        // The triangle's lower row runs along the cell's bottom edge to its right corner; above
        // it, the fill shows.
        EXPECT_TRUE(
            SameColour(Pixel(P, Cell.C, Cell.R, 20 - Mark + 1, 19), Cell.Queued ? Ink : Cell.Fill))
            << Pixel(P, Cell.C, Cell.R, 20 - Mark + 1, 19).name().toStdString();
        EXPECT_TRUE(
            SameColour(Pixel(P, Cell.C, Cell.R, 19, 19 - Mark + 1), Cell.Queued ? Ink : Cell.Fill));
        EXPECT_TRUE(SameColour(Pixel(P, Cell.C, Cell.R, 19 - Mark, 19 - Mark), Cell.Fill));
        Key(Qt::Key_Escape);
    }
}

TEST_F(PlaybackFixture, ZoomGrowsEverythingAndIsRemembered) {
    DrawMaze("s#\n.f");
    Type(Form->se_countGrenade, "1");
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 0");
    Reactivate();
    Key(Qt::Key_0, Qt::ControlModifier); // no longer fitted: 10 pixels
    for (int I = 0; I < 4; ++I) {
        Key(Qt::Key_Equal, Qt::ControlModifier);
    }
    EXPECT_EQ(Grid().CellSize(), 20);
    EXPECT_EQ(Screen(), "S#\noF"); // the painted way scaled with the cells
    EXPECT_EQ(Grid().VisibleCellRect(1, 1).size(), QSize(20, 20));
    const QPointF In(5, 5);
    QWheelEvent Wheel(In, Grid().viewport()->mapToGlobal(In), QPoint(), QPoint(0, 120 * 30),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid().viewport(), &Wheel);
    EXPECT_EQ(Grid().CellSize(), TStringGrid::MaxCellSize);
    EXPECT_EQ(Settings().Value("cellSize").toInt(), TStringGrid::MaxCellSize);
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Grid().CellSize(), TStringGrid::DesignedCellSize);
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Grid().CellSize(), TStringGrid::DesignedCellSize);
    Grid().SetCellSize(24);
    TMazeFrame Again;
    EXPECT_EQ(Again.Form()->SG_Map->CellSize(), 24);
    Form1 = Form;
}

// The zoom steps through sizes a user tells apart, and the size in use is shown in «Вид» and in
// the status bar.
TEST_F(PlaybackFixture, ZoomStepsAndShowsTheSizeInUse) {
    auto InUse = [&] {
        QString Checked;
        for (QAction* Step : Main->mnuZoom->actions()) {
            Checked += Step->isChecked() ? Step->text() : QString();
        }
        return (Main->lblZoom->text() + " | " + Checked).toStdString();
    };
    Key(Qt::Key_0, Qt::ControlModifier); // no longer fitted: 10 pixels
    EXPECT_EQ(InUse(), "Клетка 10 пикс. | 10 пикс.");
    const struct {
        int Key;
        int Size;
    } Presses[] = {
        {Qt::Key_Equal, 12}, {Qt::Key_Equal, 14}, {Qt::Key_Equal, 16}, {Qt::Key_Equal, 20},
        {Qt::Key_Equal, 24}, {Qt::Key_Equal, 30}, {Qt::Key_Equal, 40}, {Qt::Key_Equal, 40},
        {Qt::Key_Minus, 30}, {Qt::Key_Minus, 24}, {Qt::Key_Minus, 20}, {Qt::Key_Minus, 16},
        {Qt::Key_Minus, 14}, {Qt::Key_Minus, 12}, {Qt::Key_Minus, 10}, {Qt::Key_Minus, 10}};
    for (const auto& Press : Presses) {
        Key(Press.Key, Qt::ControlModifier);
        ASSERT_EQ(Grid().CellSize(), Press.Size);
        EXPECT_EQ(InUse(), QString("Клетка %1 пикс. | %1 пикс.").arg(Press.Size).toStdString());
    }
    Main->agZoom->actions()[5]->trigger();
    EXPECT_EQ(Grid().CellSize(), 24);
    EXPECT_EQ(InUse(), "Клетка 24 пикс. | 24 пикс.");
    Grid().SetCellSize(22); // between the steps (an older setting): shown, none checked
    EXPECT_EQ(InUse(), "Клетка 22 пикс. | ");
    Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Grid().CellSize(), 24);
    Grid().SetCellSize(22);
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Grid().CellSize(), 20);
}

// Ctrl with the wheel zooms about the cell under the pointer: it stays under the pointer.
TEST_F(PlaybackFixture, CtrlWheelZoomsAboutTheCellUnderThePointer) {
    Type(Form->se_size, "50");
    auto Under = [&](QPoint At) {
        for (int R = 0; R < Grid().RowCount(); ++R) {
            for (int C = 0; C < Grid().ColCount(); ++C) {
                if (Grid().VisibleCellRect(C, R).contains(At)) {
                    return std::pair{C, R};
                }
            }
        }
        return std::pair{-1, -1};
    };
    auto Wheel = [&](QPoint At, int Notches) {
        const QPointF Pos(At);
        QWheelEvent Event(Pos, Grid().viewport()->mapToGlobal(Pos), QPoint(),
                          QPoint(0, 120 * Notches), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Grid().viewport(), &Event);
    };
    const struct {
        QPoint At;
        int Notches;
        int Size;
    } Rows[] = {{{150, 120}, 1, 12}, {{150, 120}, 2, 16}, {{40, 300}, 3, 30},
                {{250, 30}, -1, 24}, {{250, 30}, 1, 30},  {{100, 100}, -9, 10}};
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Size);
        QPoint At = Row.At;
        while (Under(At).first == -1) {
            At += QPoint(1, 1); // off the grid line, into a cell
        }
        const auto Before = Under(At);
        Wheel(At, Row.Notches);
        EXPECT_EQ(Grid().CellSize(), Row.Size);
        EXPECT_EQ(Under(At), Before);
    }
}

// «Вписать в окно», on from the first start: the maze fills the grid area whatever its size,
// past the zoom's 40 pixels where there is room, and follows the window and the maze's size.
TEST_F(PlaybackFixture, AFittedMazeFillsTheGridAndFollowsTheWindow) {
    QAction* Fit = Main->actFitToWindow;
    ASSERT_TRUE(Fit->isChecked());
    EXPECT_TRUE(Main->mnuView->actions().contains(Fit));
    EXPECT_TRUE(Main->mnuZoom->actions().contains(Fit));
    // The whole maze in view, and no room left for one more cell's growth along the narrower side.
    auto Fills = [&]() -> std::string {
        const int N = Grid().ColCount();
        const QSize View = Grid().viewport()->size();
        const int Side = std::min(View.width(), View.height());
        if (Grid().VisibleCellRect(N - 1, N - 1).size() !=
            QSize(Grid().CellSize(), Grid().CellSize()))
            return "the last cell is not whole in view";
        if (Grid().CellSize() > TStringGrid::DesignedCellSize &&
            Grid().CellSize() < TStringGrid::MaxFitCellSize && N * (Grid().Pitch() + 1) <= Side)
            return "room left: " + std::to_string(Grid().CellSize()) + " px in " +
                   std::to_string(Side);
        return "fills";
    };
    EXPECT_EQ(Fills(), "fills");
    std::printf("a 5 x 5 maze in a grid of %dx%d: %d px a cell\n", Grid().viewport()->width(),
                Grid().viewport()->height(), Grid().CellSize());
    EXPECT_GT(Grid().CellSize(), TStringGrid::MaxCellSize); // a 5 x 5 maze shown large
    DrawMaze("s.#\n.#.\n..f");
    EXPECT_EQ(Fills(), "fills");
    EXPECT_EQ(Screen(), "s.#\n.#.\n..f");
    const struct {
        const char* What;
        std::function<void()> Act;
        bool Resized;
    } Rows[] = {
        {"a larger window", [&] { Main->resize(Main->size() + QSize(200, 150)); }, true},
        {"a smaller window", [&] { Main->resize(Main->size() - QSize(250, 100)); }, true},
        {"a larger maze", [&] { Type(Form->se_size, "12"); }, true},
        {"a random maze", [&] { ChooseItem(Form->rg_inputtype, itAtRandom); }, false},
        {"the largest maze", [&] { Type(Form->se_size, "50"); }, true},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.What);
        const int Before = Grid().CellSize();
        Row.Act();
        Idle();
        EXPECT_EQ(Grid().CellSize(), Grid().FitCellSize());
        EXPECT_EQ(Grid().CellSize() != Before, Row.Resized);
        if (Grid().CellSize() > TStringGrid::DesignedCellSize) {
            EXPECT_EQ(Fills(), "fills");
        }
        EXPECT_TRUE(Fit->isChecked());
    }
    Type(Form->se_size, "4");
    Idle();
    const int Fitted = Grid().CellSize();
    // A zoom key is a size chosen by hand: the fit goes, and the size is the key's.
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_FALSE(Fit->isChecked());
    EXPECT_EQ(Grid().CellSize(), TStringGrid::DesignedCellSize);
    Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Grid().CellSize(), 12);
    Main->resize(Main->size() + QSize(50, 50));
    Idle();
    EXPECT_EQ(Grid().CellSize(), 12); // no longer follows the window
    Main->resize(Main->size() - QSize(50, 50));
    Idle();
    Fit->trigger();
    EXPECT_EQ(Grid().CellSize(), Fitted);
    // «Крупнее» from a fitted size past the zoom's steps keeps it.
    Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Grid().CellSize(), Fitted);
    EXPECT_FALSE(Fit->isChecked());
    // Turned off from the menu: back to the size last chosen by hand.
    Fit->trigger();
    Fit->trigger();
    EXPECT_EQ(Grid().CellSize(), 12);
    {
        TMazeFrame Again;
        EXPECT_FALSE(Again.actFitToWindow->isChecked());
        EXPECT_EQ(Again.Form()->SG_Map->CellSize(), 12);
    }
    Fit->trigger();
    {
        TMazeFrame Again;
        EXPECT_TRUE(Again.actFitToWindow->isChecked());
    }
    Form1 = Form;
}

// The greyscale lightness L* of a colour (0 black, 100 white), and the contrast of two colours,
// both from the relative luminance of their sRGB channels.
double Luminance(const QColor& C) {
    auto Linear = [](double V) {
        return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
}
double GreyLightness(const QColor& C) {
    const double Y = Luminance(C);
    return Y > 0.008856 ? 116 * std::cbrt(Y) - 16 : 903.3 * Y;
}
double Contrast(const QColor& A, const QColor& B) {
    const double La = Luminance(A) + 0.05;
    const double Lb = Luminance(B) + 0.05;
    return std::max(La, Lb) / std::min(La, Lb);
}

// Each layer of a run is told from its neighbours by its lightness alone, as on a greyscale
// projector or print; the run's layers span light to dark, the first clearly off the white of a
// free cell (the start is tinted too); a number written on any fill of the wave reads on it.
TEST(WaveColoursTest, LayersStepClearlyInGreyAndTheirNumbersRead) {
    for (int Limit = 0; Limit <= MaxGrenades; ++Limit) {
        SCOPED_TRACE("limit " + std::to_string(Limit));
        std::vector<double> L;
        for (int Layer = 0; Layer <= Limit; ++Layer) {
            const QColor Tint = WaveColours::Layer(Layer, Limit);
            L.push_back(GreyLightness(Tint));
            EXPECT_GE(Contrast(WaveColours::InkOn(Tint), Tint), 4.5) << "layer " << Layer;
        }
        EXPECT_GE(GreyLightness(Qt::white) - L.front(), 15) << "the first layer looks white";
        for (std::size_t I = 0; I + 1 < L.size(); ++I) {
            EXPECT_GE(L[I] - L[I + 1], 6) << "layers " << I << " and " << I + 1;
        }
        if (Limit > 0) {
            EXPECT_GE(L.front() - L.back(), 55) << "the run's layers stay close together";
        }
    }
    const std::pair<const char*, QColor> Fills[] = {
        {"the green way", ToQColor(clPathFree)},
        {"a blown wall on the way", ToQColor(clPathWall)},
        {"a wall touched", WaveColours::Touched},
        {"a free cell", Qt::white}};
    for (const auto& [What, Fill] : Fills) {
        EXPECT_GE(Contrast(WaveColours::InkOn(Fill), Fill), 4.5) << What;
    }
}

// With «Показывать волну» the wave stays on the grid while the end's message is read, and the
// way's numbers and the start's letter are written in an ink that reads on their fill.
TEST_F(PlaybackFixture, AKeptWaveStaysWhileTheMessageIsReadAndItsNumbersRead) {
    Grid().SetCellSize(40); // the wave's numbers are written from 16 pixels up
    Ready("s..\n...\n..f");
    Main->Wave->actShowWave->setChecked(true);
    Key(Qt::Key_F6);
    const int Steps = Play().Replay()->Steps();
    Press(Steps - 1, Qt::Key_F6);
    const TSeenMessage End = AnswerMessage([&] { Key(Qt::Key_F6); }, &Grid());
    ASSERT_TRUE(End.Shown);
    EXPECT_EQ(End.Text, "Гранат потрачено: 0");
    // (0, 1) is off the way (s, down, down, right, right), reached in layer 1.
    EXPECT_TRUE(SameColour(CellFill(End.GridWhileShown, Grid(), 1, 0), WaveColours::Layer(0, 0)))
        << CellFill(End.GridWhileShown, Grid(), 1, 0).name().toStdString();
    Reactivate();
    ASSERT_TRUE(Play().AtEnd());
    const QImage P = GridPicture(Grid());
    // Ink of the wave number in the middle of a green cell of the way, (1, 0), and off the way.
    auto InkIn = [&](int C, int R, const QColor& Ink) {
        const QRect Cell = Grid().VisibleCellRect(C, R);
        int Count = 0;
        for (int Y = Cell.top() + 10; Y < Cell.bottom() - 10; ++Y) {
            for (int X = Cell.left() + 10; X < Cell.right() - 10; ++X) {
                Count += Contrast(P.pixelColor(X, Y), Ink) < 1.5 ? 1 : 0;
            }
        }
        return Count;
    };
    EXPECT_TRUE(SameColour(CellFill(P, Grid(), 0, 1), ToQColor(clPathFree)));
    EXPECT_GT(InkIn(0, 1, Qt::white), 10) << "a light number on the green way";
    EXPECT_EQ(InkIn(0, 1, Qt::black), 0);
    EXPECT_GT(InkIn(1, 1, WaveColours::InkOn(WaveColours::Layer(0, 0))), 10);
    // Stepped back into the wave: the start in its layer's tint, with its letter.
    Key(Qt::Key_F6, Qt::ShiftModifier);
    Key(Qt::Key_F6, Qt::ShiftModifier);
    const QImage Back = GridPicture(Grid());
    const QRect Start = Grid().VisibleCellRect(0, 0);
    // Right of the letter, clear of the frames on the cell's edges.
    EXPECT_TRUE(SameColour(Back.pixelColor(Start.right() - 8, Start.center().y()),
                           WaveColours::Layer(0, 0)));
    EXPECT_TRUE(CellHasLetter(Back, Grid(), 0, 0));
}

// F7 goes layer by layer as far as the last step, never past it: the end comes with a step or
// with play, so nothing is lost to a key pressed once too often and Shift+F6 still steps back.
TEST_F(PlaybackFixture, NextLayerStopsAtTheLastStep) {
    Ready("s#.\n#..\n..f", 2);
    Main->Wave->actStepwise->trigger();
    const int Steps = Play().Replay()->Steps();
    const std::vector<TSeenMessage> Seen = AnswerBoxes(
        [&] {
            for (int I = 0; I < 10; ++I) {
                Key(Qt::Key_F7);
            }
        },
        {});
    EXPECT_TRUE(Seen.empty()) << "F7 ended the run";
    EXPECT_EQ(Where(),
              "paused " + std::to_string(Steps) + "/" + std::to_string(Steps) + " layer 1");
    EXPECT_FALSE(Main->Wave->actNextLayer->isEnabled());
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Play().Replay()->Step(), Steps - 1);
    EXPECT_TRUE(Main->Wave->actNextLayer->isEnabled());
    Key(Qt::Key_F7);
    EXPECT_EQ(Play().Replay()->Step(), Steps);
    const std::vector<TSeenMessage> End = AnswerBoxes([&] { Key(Qt::Key_F6); }, {});
    ASSERT_EQ(End.size(), 1U);
    EXPECT_EQ(End[0].Text, "Гранат потрачено: 1");
}

// Runs only where the screen has two device pixels to a pixel (QT_SCALE_FACTOR=2).
TEST_F(PlaybackFixture, HighDensityLinesStayOnePixelAndLayersLineUp) {
    if (Main->devicePixelRatioF() < 2) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    }
    StepClosedMazeAt20Pixels(1);
    const QImage P = Grid().viewport()->grab().toImage();
    ASSERT_EQ(P.devicePixelRatio(), 2);
    // Along row 0 in device pixels: cell 0 is 40 pixels of its layer tint, then a line of
    // exactly 2 device pixels in pure silver, then cell 1 begins at once.
    // Between the frame's top edge and the start's letter, which sits where the grid puts it.
    const int Y = 3 * 2;
    // Inside the frame that marks the start as the cell looked at (2 pixels, 4 device pixels).
    for (int X = 5; X < 35; ++X) {
        ASSERT_TRUE(SameColour(P.pixelColor(X, Y), WaveColours::Layer(0, 2))) << X;
    }
    EXPECT_TRUE(SameColour(P.pixelColor(40, Y), QColor(192, 192, 192)));
    EXPECT_TRUE(SameColour(P.pixelColor(41, Y), QColor(192, 192, 192)));
    EXPECT_FALSE(SameColour(P.pixelColor(42, Y), QColor(192, 192, 192)));
    EXPECT_FALSE(SameColour(P.pixelColor(39, Y), QColor(192, 192, 192)));
}

} // namespace

namespace {

TEST_F(PlaybackFixture, ANewMazeIsShownFromItsTopLeft) {
    QTemporaryDir Dir;
    const QString File = Dir.filePath("big.maze");
    {
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        std::string Text = "PROKHODCHIK-MAZE 1\nsize 40\ngrenades 0\n";
        for (int R = 0; R < 40; ++R) {
            Text += std::string(40, '.') + "\n";
        }
        Out.write(Text.data(), static_cast<qint64>(Text.size()));
    }
    const struct {
        const char* What;
        std::function<void()> Act;
    } Rows[] = {
        {"«Рандомно»", [&] { ChooseItem(Form->rg_inputtype, itAtRandom); }},
        {"another size", [&] { Type(Form->se_size, "45"); }},
        {"«Создать»", [&] { Main->actNew->trigger(); }},
        {"an opened file", [&] { ASSERT_TRUE(Main->OpenFile(File)); }},
    };
    Type(Form->se_size, "50");
    Grid().SetCellSize(30);
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.What);
        Grid().horizontalScrollBar()->setValue(Grid().horizontalScrollBar()->maximum());
        Grid().verticalScrollBar()->setValue(Grid().verticalScrollBar()->maximum());
        ClickCell(Grid(), std::min(44, Grid().ColCount() - 1), std::min(44, Grid().RowCount() - 1));
        ASSERT_GT(Grid().verticalScrollBar()->value(), 0);
        AnswerBoxes(Row.Act, {QMessageBox::Discard});
        Idle();
        EXPECT_EQ(Grid().horizontalScrollBar()->value(), 0);
        EXPECT_EQ(Grid().verticalScrollBar()->value(), 0);
    }
}

} // namespace
