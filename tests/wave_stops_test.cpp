// Tests of understanding a run, not only watching it, driven by keys and the mouse as a user does:
// the variables beside the pseudocode, the run line by line, and the stop points with the cell
// picked on the grid.
#include "AlgorithmPanel.h"
#include "FormDriver.h"
#include "WaveBar.h"
#include "WaveExplain.h"
#include "WavePlayback.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// From the start, layer 1 reaches the finish by free cells; two walls are touched on the way.
constexpr const char* TwoWalls = "s.#\n.#.\n..f";

struct StopsFixture : testing::Test, TFormDriver {
    StopsFixture() : TFormDriver(TFrame::Framed) {}
    void SetUp() override { ASSERT_TRUE(Active); }
    TWavePlayback& Play() { return *Main->Playback; }
    TAlgorithmPanel& Panel() { return *Main->Algorithm; }
    TWaveBar& Bar() { return *Main->Wave; }
    void Maze(const char* Text, const char* Grenades) {
        DrawMaze(Text);
        Type(Form->se_countGrenade, Grenades);
        Idle();
        Grid().setFocus();
    }
    // The lit lines of the pseudocode, read from the list's pixels: the strong one, then "+" and
    // the light ones, as "3+2,4".
    std::string Lit() {
        QListWidget* List = Panel().lstCode;
        std::string Strong;
        std::string Light;
        for (int Row = 0; Row < List->count(); ++Row) {
            List->scrollToItem(List->item(Row));
            const QRect R = List->visualItemRect(List->item(Row));
            const QColor Seen =
                List->viewport()->grab().toImage().pixelColor(R.left() + 1, R.center().y());
            if (SameColour(Seen, TAlgorithmPanel::LineColour())) {
                Strong += (Strong.empty() ? "" : " ") + std::to_string(Row + 1);
            } else if (SameColour(Seen, TAlgorithmPanel::AlsoColour())) {
                Light += (Light.empty() ? "+" : ",") + std::to_string(Row + 1);
            }
        }
        return Strong + Light;
    }
    // Chooses an item of a bar button's menu with the mouse, the menu popped up as the button does.
    void ChooseFromMenu(QToolButton* Button, QAction* Item) {
        QMenu* Menu = Button->menu();
        Menu->popup(Button->mapToGlobal(QPoint(0, Button->height())));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu));
        QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(Item).center());
        QTest::qWait(10);
        ASSERT_FALSE(Menu->isVisible());
    }
    std::string Variables() { return Panel().lblVariables->text().toStdString(); }
    QColor Pixel(int ACol, int ARow, int Dx, int Dy) {
        const QRect Cell = Grid().VisibleCellRect(ACol, ARow);
        return GridPicture(Grid()).pixelColor(Cell.left() + Dx, Cell.top() + Dy);
    }
};

TEST_F(StopsFixture, TheVariablesOfEachStepStandBesideThePseudocode) {
    Maze(TwoWalls, "1");
    Key(Qt::Key_F8);
    ChooseFromMenu(Bar().btnStep, Bar().actByLook);
    const struct {
        int Step;
        const char* Variables;
    } Steps[] = {
        {0, "—"}, // stopped; F6 starts the playback and takes its first step
        {1, "C = (1, 1), волна 1\nслой = 1; потрачено = 0; предел = 1"},
        {2, "C = (1, 1), волна 1; B = (1, 0), за краем\nслой = 1; потрачено = 0; предел = 1"},
        {3, "C = (1, 1), волна 1; B = (1, 2), волна 2\nслой = 1; потрачено = 0; предел = 1"},
    };
    for (std::size_t I = 0; I < std::size(Steps); ++I) {
        SCOPED_TRACE(I);
        if (I > 0) {
            Key(Qt::Key_F6);
        }
        EXPECT_EQ(Play().Step(), Steps[I].Step);
        EXPECT_EQ(Variables(), Steps[I].Variables);
    }
    // Back, the variables go back with the step.
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Variables(), Steps[2].Variables);
    Key(Qt::Key_F6, Qt::ShiftModifier);
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Variables(), "слой = 1; потрачено = 0; предел = 1");
    // Beside the pseudocode, in the panel's view, with a name a screen reader speaks.
    const QRect Code = Panel().lstCode->geometry();
    const QRect Listed = Panel().lblVariables->geometry();
    EXPECT_GE(Listed.top(), Code.bottom());
    EXPECT_TRUE(Panel().lblVariables->isVisible());
    EXPECT_EQ(Panel().lblVariables->accessibleName(), "Переменные шага");
}

TEST_F(StopsFixture, LineByLineLightsOneLineAStepForwardsAndBack) {
    Maze("s#\n#f", "0");
    Key(Qt::Key_F8);
    ChooseFromMenu(Bar().btnStep, Bar().actByLine);
    EXPECT_TRUE(Play().ByLine());
    EXPECT_TRUE(Bar().actByLine->isChecked());
    // F6 starts on the start's line and goes on to the loop's test; then the take, each
    // neighbour and what became of it, the end.
    const char* Forward[] = {"2", "3", "4", "5", "4", "7", "4", "5", "4", "7", "9", "10"};
    for (std::size_t I = 0; I < std::size(Forward); ++I) {
        SCOPED_TRACE(I);
        Key(Qt::Key_F6);
        EXPECT_EQ(Lit(), Forward[I]);
        if (I == 5) {
            Grid().SetCellSize(20);
            // The wall to the right touched on this line: orange on the grid.
            EXPECT_TRUE(SameColour(Pixel(1, 0, 3, 10), WaveColours::Touched));
        }
    }
    for (std::size_t I = std::size(Forward) - 1; I > 0; --I) {
        SCOPED_TRACE(I);
        Key(Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_EQ(Lit(), Forward[I - 1]);
    }
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Lit(), "1");
    EXPECT_EQ(Play().Step(), 0);
    // A run on to a stop point lands on the line that meets it: the wall touched.
    Key(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(Lit(), "7");
    Key(Qt::Key_F6);
    EXPECT_EQ(Lit(), "4");
    // Kept between runs.
    EXPECT_EQ(Settings().Value("wave/stepKind").toString(), "line");
}

TEST_F(StopsFixture, StopPointsByKeysRunOnToTheFinishAndTheNextWall) {
    Maze(TwoWalls, "1");
    Key(Qt::Key_F8);
    // Stopped, the key starts the playback first.
    Key(Qt::Key_F6, Qt::ControlModifier);
    ASSERT_NE(Play().Replay(), nullptr);
    EXPECT_EQ(Play().Step(), 2); // (1, 2) taken: its right and lower neighbours are walls
    EXPECT_EQ(Lit(), "3+2,4,5,7");
    // No other wall is touched before the finish: on to the last step, and the bar says why.
    Key(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(Play().Step(), Play().Steps());
    EXPECT_TRUE(Bar().lblStatus->text().endsWith("новых стен волна не задела: поиск окончен"))
        << Bar().lblStatus->text().toStdString();
    Key(Qt::Key_Escape);
    Key(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(Play().Step(), 6);
    EXPECT_EQ(Lit(), "8+12");
    EXPECT_EQ(Play().State(), TPlayState::Paused);
}

TEST_F(StopsFixture, ACellPickedWithTheMouseOrTheKeysIsWhereTheRunStops) {
    Maze(TwoWalls, "1");
    Grid().SetCellSize(20);
    Key(Qt::Key_F7, Qt::ControlModifier);
    ASSERT_TRUE(Play().Picking());
    EXPECT_TRUE(Bar().lblStatus->text().startsWith("Клетка (1, 1): щелчок"));
    // The cell the keys stand on is framed, as a cell pointed at in a queue.
    EXPECT_TRUE(SameColour(Pixel(0, 0, 1, 10), WaveColours::Pointed));
    const std::string Maze = State();
    ClickCell(Grid(), 0, 2); // (3, 1), taken fourth
    EXPECT_FALSE(Play().Picking());
    EXPECT_EQ(Play().Step(), 4);
    EXPECT_EQ(Play().Replay()->Current(), (TCellPos{2, 0}));
    EXPECT_EQ(State(), Maze); // the click edited nothing
    EXPECT_FALSE(SameColour(Pixel(0, 0, 1, 10), WaveColours::Pointed));

    Key(Qt::Key_Escape);
    Key(Qt::Key_F7, Qt::ControlModifier);
    Key(Qt::Key_Right);
    EXPECT_TRUE(Bar().lblStatus->text().startsWith("Клетка (1, 2): щелчок"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Play().Step(), 2);
    EXPECT_EQ(State(), Maze);

    // Escape gives up the picking and leaves the playback where it was; a second one stops it.
    Key(Qt::Key_F7, Qt::ControlModifier);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Play().Picking());
    EXPECT_EQ(Play().Step(), 2);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Play().State(), TPlayState::Stopped);

    // A wall of layer 2 is never taken: on to the end, and the bar says so.
    Key(Qt::Key_F7, Qt::ControlModifier);
    ClickCell(Grid(), 2, 0);
    EXPECT_EQ(Play().Step(), Play().Steps());
    EXPECT_TRUE(
        Bar().lblStatus->text().endsWith("клетку (1, 3) из очереди не взяли: поиск окончен"));
}

TEST_F(StopsFixture, StopPointsAreInTheBarsMenuAndInViewWithTheirKeys) {
    ASSERT_NE(Bar().btnRunTo->menu(), nullptr);
    EXPECT_FALSE(Bar().btnRunTo->accessibleName().isEmpty());
    for (QAction* Action : {Bar().actRunToFinish, Bar().actRunToWall, Bar().actRunToCell}) {
        EXPECT_TRUE(Bar().btnRunTo->menu()->actions().contains(Action));
        EXPECT_TRUE(Main->mnuView->actions().contains(Action));
        EXPECT_FALSE(Action->shortcut().isEmpty());
    }
    // Chosen with the mouse from the bar, stopped: the playback starts and runs on.
    Maze(TwoWalls, "1");
    ChooseFromMenu(Bar().btnRunTo, Bar().actRunToFinish);
    EXPECT_EQ(Play().Step(), 6);
}

// Hidden before the panel is first shown, the queues stay hidden once it is made; shown again,
// only the search's own queues come back.
TEST_F(StopsFixture, QueuesHiddenThroughThePanelStayHiddenWhenItIsMade) {
    Panel().SetQueuesHidden(true, true);
    Key(Qt::Key_F8);
    ASSERT_NE(Panel().stripWave, nullptr);
    EXPECT_FALSE(Panel().stripWave->isVisible());
    EXPECT_FALSE(Panel().lblWallQueue->isVisible());
    Panel().SetQueuesHidden(false, false);
    EXPECT_TRUE(Panel().stripWave->isVisible());
    EXPECT_TRUE(Panel().stripWalls->isVisible());
    Bar().actSearches[1]->trigger(); // the 0-1 search: one queue
    Maze(TwoWalls, "1");
    Key(Qt::Key_F6);
    EXPECT_TRUE(Panel().stripWave->isVisible());
    EXPECT_FALSE(Panel().stripWalls->isVisible());
}

} // namespace

namespace {

TEST(StopsInEnglish, TheVariablesAndTheStopPointsSpeakEnglish) {
    const TWindowLanguage Speaking(TLanguage::English);
    TFormDriver Driver(TFrame::Framed);
    ASSERT_TRUE(Driver.Active);
    Driver.DrawMaze("s#\n.f");
    Driver.Type(Driver.Form->se_countGrenade, "1");
    Idle();
    Driver.Grid().setFocus();
    Driver.Key(Qt::Key_F8);
    Driver.Key(Qt::Key_F6);
    EXPECT_EQ(Driver.Main->Algorithm->lblVariables->text().toStdString(),
              "C = (1, 1), wave 1\nlayer = 1; spent = 0; limit = 1");
    TWaveBar& Bar = *Driver.Main->Wave;
    EXPECT_EQ(Bar.actByLine->text().toStdString(), "By line");
    EXPECT_EQ(Bar.actRunToCell->text().toStdString(), "To a cell…");
    EXPECT_EQ(Bar.btnRunTo->accessibleName().toStdString(), "Stop point");
    Driver.Key(Qt::Key_F7, Qt::ControlModifier);
    EXPECT_TRUE(Bar.lblStatus->text().startsWith("Cell (1, 1): click a cell"))
        << Bar.lblStatus->text().toStdString();
    Driver.Key(Qt::Key_Escape);
    Driver.Key(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_TRUE(Bar.lblStatus->text().endsWith("the wave touched no new wall: the search is over"))
        << Bar.lblStatus->text().toStdString();
}

} // namespace
