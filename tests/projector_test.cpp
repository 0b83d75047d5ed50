// Tests of the projector setting: the wave's tints and the text's size on the real window, the
// contrast of each tint, the fit on a laptop's screen, and the choice kept between runs.
#include "AlgorithmPanel.h"
#include "FormDriver.h"
#include "MazeFrame.h"
#include "ProjectorSetting.h"
#include "SpinEdit.h"
#include "UGeneral.h"
#include "WaveBar.h"
#include "WavePlayback.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

double Luminance(const QColor& C) {
    auto Linear = [](double V) {
        return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
}

// As WCAG reckons it: 1 (none) to 21 (black on white).
double Contrast(const QColor& A, const QColor& B) {
    const double La = Luminance(A) + 0.05;
    const double Lb = Luminance(B) + 0.05;
    return std::max(La, Lb) / std::min(La, Lb);
}

struct ProjectorFixture : testing::Test, TFormDriver {
    ProjectorFixture() : TFormDriver(TFrame::Framed) {}
    void SetUp() override { ASSERT_TRUE(Active); }
    // The next test, and the next window, start with the ordinary setting.
    void TearDown() override { Projector().setChecked(false); }

    QAction& Projector() { return *Main->findChild<QAction*>("actProjector"); }
};

// Each setting paints the wave in its own tints: the start's layer and a seed's frame read back
// from the grid as the set in use says, and the two sets differ.
TEST_F(ProjectorFixture, TheWaveIsPaintedInTheChosenTints) {
    struct TCase {
        const char* Name;
        bool On;
        WaveColours::TWaveTints Set;
    };
    const TCase Cases[] = {{"ordinary", false, WaveColours::TWaveTints{}},
                           {"projector", true, ProjectorTints()}};
    QColor Starts[2];
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Projector().setChecked(Case.On);
        EXPECT_EQ(WaveColours::Tints().Seed, Case.Set.Seed);
        // Layer 0 ends: (0,1) and (1,0) seed layer 1; then (0,1) is taken.
        StepClosedMazeAt20Pixels(3);
        const QImage P = GridPicture(Grid());
        auto At = [&](int C, int R, int Dx, int Dy) {
            const QRect Cell = Grid().VisibleCellRect(C, R);
            return P.pixelColor(Cell.left() + Dx, Cell.top() + Dy);
        };
        Starts[&Case - Cases] = At(0, 0, 15, 15);
        EXPECT_TRUE(SameColour(At(0, 0, 15, 15), WaveColours::Layer(0, 2)));
        EXPECT_TRUE(SameColour(At(1, 0, 0, 10), Case.Set.Current)); // taken now
        EXPECT_TRUE(SameColour(At(0, 1, 0, 10), Case.Set.Seed));    // a seed of layer 1
        Main->Wave->actStop->trigger();
    }
    EXPECT_FALSE(SameColour(Starts[0], Starts[1]));
    // The projector's first layer is lighter, for black numbers from the back row, yet a reached
    // cell still stands off the white of one not reached.
    EXPECT_GT(Luminance(Starts[1]), Luminance(Starts[0]));
    EXPECT_GE(Contrast(Starts[1], Qt::white), 1.25);
}

// Every number on a tint reads at WCAG AA at least (4.5:1), on the projector at 7:1; there each
// mark drawn as a frame shows on every layer at 3:1.
TEST(ProjectorTintsTest, TextAndMarksKeepTheirContrastOnEveryTint) {
    struct TCase {
        const char* Name;
        WaveColours::TWaveTints Set;
        double Text;
        double Marks; // 0: not asked of the ordinary set
    };
    const TCase Cases[] = {{"ordinary", WaveColours::TWaveTints{}, 4.5, 0},
                           {"projector", ProjectorTints(), 7, 3}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        WaveColours::UseTints(Case.Set);
        const QColor Touched = Case.Set.Touched;
        EXPECT_GE(Contrast(WaveColours::InkOn(Touched), Touched), Case.Text) << "a wall touched";
        for (int Limit = 0; Limit <= 10; ++Limit) {
            for (int Layer = 0; Layer <= Limit; ++Layer) {
                SCOPED_TRACE("limit " + std::to_string(Limit) + ", layer " + std::to_string(Layer));
                const QColor Tint = WaveColours::Layer(Layer, Limit);
                EXPECT_GE(Contrast(WaveColours::InkOn(Tint), Tint), Case.Text);
                for (const QColor Mark :
                     {Case.Set.Seed, Case.Set.Current, Case.Set.Pointed, Case.Set.BlownFrame}) {
                    EXPECT_GE(Contrast(Mark, Tint), Case.Marks) << Mark.name().toStdString();
                }
            }
        }
    }
    WaveColours::UseTints({});
}

// The grid's letters and the panels' text grow by the setting and come back without it.
TEST_F(ProjectorFixture, TheGridsAndThePanelsTextGrow) {
    Key(Qt::Key_F8);
    ASSERT_TRUE(Main->Algorithm->isVisible());
    Grid().SetCellSize(20);
    const QFont Letters = Grid().font();
    const QFont Said = Main->Algorithm->lblSentence->font();
    Projector().setChecked(true);
    EXPECT_EQ(Grid().font().pixelSize(), std::lround(Letters.pixelSize() * ProjectorTextScale));
    const QFont Grown = Main->Algorithm->lblSentence->font();
    EXPECT_NEAR(QFontInfo(Grown).pixelSize(), QFontInfo(Said).pixelSize() * ProjectorTextScale, 1);
    Projector().setChecked(false);
    EXPECT_EQ(Grid().font().pixelSize(), Letters.pixelSize());
    EXPECT_EQ(QFontInfo(Main->Algorithm->lblSentence->font()).pixelSize(),
              QFontInfo(Said).pixelSize());
}

// The choice is the next window's, until it is undone there.
TEST_F(ProjectorFixture, TheChoiceIsKeptForTheNextRun) {
    EXPECT_FALSE(Projector().isChecked());
    Projector().setChecked(true);
    {
        TMazeFrame Again;
        auto* Kept = Again.findChild<QAction*>("actProjector");
        ASSERT_NE(Kept, nullptr);
        EXPECT_TRUE(Kept->isChecked());
        EXPECT_EQ(WaveColours::Tints().Seed, ProjectorTints().Seed);
        EXPECT_EQ(Again.Form()->SG_Map->font().pixelSize(), Grid().font().pixelSize());
        Kept->setChecked(false);
    }
    TMazeFrame Third;
    EXPECT_FALSE(Third.findChild<QAction*>("actProjector")->isChecked());
    EXPECT_EQ(WaveColours::Tints().Seed, WaveColours::TWaveTints{}.Seed);
}

// On a laptop's 1366 x 768 screen, maximised, the setting keeps «Алгоритм» and a 20 x 20 maze
// on it whole: every cell in view, large enough for its grown letters, and the panel's sentence;
// chosen before the panel is opened or while it is in view.
TEST_F(ProjectorFixture, ThePanelAndA20x20MazeShareA1366x768Screen) {
    const QRect Screen = Main->screen()->availableGeometry();
    std::printf("screen %dx%d\n", Screen.width(), Screen.height());
    if (Screen.width() < 1366 || Screen.height() < 700) {
        GTEST_SKIP() << "a screen smaller than a laptop's";
    }
    DrawMaze(TwoWallColumns20());
    Type(Form->se_countGrenade, "2");
    Main->actFitToWindow->setChecked(true);
    Main->showMaximized();
    for (const bool First : {false, true}) {
        SCOPED_TRACE(First ? "chosen first" : "chosen with the panel in view");
        Projector().setChecked(First);
        Key(Qt::Key_F8);
        Idle();
        Main->Wave->actStepwise->trigger();
        for (int I = 0; I < 40; ++I) {
            Key(Qt::Key_F6);
        }
        Projector().setChecked(true);
        Idle();
        ASSERT_TRUE(Main->Algorithm->isVisible());
        const QRect Window = Main->frameGeometry();
        EXPECT_LE(Window.width(), Screen.width());
        EXPECT_LE(Window.height(), Screen.height());
        const QRect View = Grid().viewport()->rect();
        for (const auto& [C, R] : {std::pair{0, 0}, {19, 0}, {0, 19}, {19, 19}}) {
            EXPECT_TRUE(View.contains(Grid().VisibleCellRect(C, R))) << C << "," << R;
        }
        // The grown letters need a cell of about twice their height.
        EXPECT_GE(Grid().CellSize(), 2 * Grid().font().pixelSize()) << Grid().CellSize();
        QLabel* Said = Main->Algorithm->lblSentence;
        const QPoint Top = Said->mapToGlobal(QPoint(0, 0));
        EXPECT_TRUE(Screen.contains(QRect(Top, Said->size())));
        auto* Area = Main->Algorithm->findChild<QScrollArea*>();
        ASSERT_NE(Area, nullptr);
        EXPECT_TRUE(Area->viewport()->rect().contains(
            QRect(Said->mapTo(Area->viewport(), QPoint(0, 0)), Said->size())));
        // The queue's heading and its items keep their grown text whole, nothing cut off.
        for (QWidget* Part : std::initializer_list<QWidget*>{Main->Algorithm->lblWaveQueue,
                                                             Main->Algorithm->lblWallQueue}) {
            EXPECT_GE(Part->width(), Part->sizeHint().width());
            EXPECT_TRUE(Area->viewport()->rect().contains(
                QRect(Part->mapTo(Area->viewport(), QPoint(0, 0)), Part->sizeHint())));
        }
        EXPECT_GE(Main->Algorithm->stripWave->ItemWidth(),
                  QFontMetrics(Main->Algorithm->stripWave->font()).horizontalAdvance("(50, 50)"));
        Main->Wave->actStop->trigger();
        Key(Qt::Key_F8);
        Projector().setChecked(false);
    }
}

} // namespace
