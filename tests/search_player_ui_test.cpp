// The player with another search than the wave chosen, driven through the window's keys and
// menus: each search plays to its own answer, the panel follows it, stepping back retraces the
// very same pictures, and a change of search starts the run afresh.
#include "AlgorithmPanel.h"
#include "Compare.h"
#include "FormDriver.h"
#include "MazeText.h"
#include "SearchPlayer.h"
#include "WaveBar.h"
#include "WaveExplain.h"
#include "WavePlayback.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TMazeCase {
    const char* Maze;
    int Limit;
};

// A way through free cells, one that needs a wall blown, one only two grenades open, none.
const TMazeCase Mazes[] = {
    {"s..\n.#.\n..f", 0},
    {"s#..\n.##.\n#..#\n..#f", 3},
    {"s#.\n##.\n..f", 2},
    {"s#\n#f", 1},
};

constexpr TSearchKind Others[] = {TSearchKind::ZeroOneBfs, TSearchKind::WallDijkstra,
                                  TSearchKind::PlainBfs};

struct SearchFixture : testing::Test, TFormDriver {
    SearchFixture() : TFormDriver(TFrame::Framed) {}
    void SetUp() override { ASSERT_TRUE(Active); }
    TWavePlayback& Play() { return *Main->Playback; }
    TAlgorithmPanel& Panel() { return *Main->Algorithm; }
    // Chosen as the user does: «Поиск» on the bar, then the search's item.
    void Choose(TSearchKind Search) {
        QMenu* Menu = Main->Wave->btnSearch->menu();
        ASSERT_NE(Menu, nullptr);
        QAction* Item = Menu->actions().value(static_cast<int>(Search));
        ASSERT_NE(Item, nullptr);
        Item->trigger();
        EXPECT_TRUE(Item->isChecked());
    }
    void Draw(const TMazeCase& Case) {
        DrawMaze(Case.Maze);
        Type(Form->se_countGrenade, QString::number(Case.Limit));
        Idle();
    }
    std::size_t CountOf(const std::string& Text, const std::string& Chars) {
        return static_cast<std::size_t>(std::count_if(
            Text.begin(), Text.end(), [&](char C) { return Chars.find(C) != std::string::npos; }));
    }
};

TEST_F(SearchFixture, EachSearchPlaysToItsEndAndPaintsAWayOfCompareGrenades) {
    for (const TMazeCase& Case : Mazes) {
        const TMazeText M = ParseMaze(Case.Maze);
        const std::vector<TCompareRow> Rows =
            CompareSearches(M.Map, M.N, M.Start, M.Finish, Case.Limit);
        ASSERT_EQ(Rows.size(), 4U);
        for (const TSearchKind Search : Others) {
            SCOPED_TRACE(std::string(Case.Maze) + " " + SearchName(Search, TLanguage::Russian));
            Draw(Case);
            Choose(Search);
            Key(Qt::Key_F6); // starts it and takes the first step
            ASSERT_NE(Play().Player(), nullptr);
            EXPECT_EQ(Play().Replay(), nullptr);
            EXPECT_EQ(Play().Player()->Search(), Search);
            const TCompareRow& Row = Rows[static_cast<std::size_t>(Search)];
            for (int I = 0; I < 10000 && Play().Step() < Play().Steps(); ++I) {
                Key(Qt::Key_F6);
            }
            ASSERT_EQ(Play().Step(), Play().Steps());
            EXPECT_EQ(Play().Player()->Found(), Row.Found);
            EXPECT_EQ(Play().Player()->NoWay(), !Row.Found);
            const std::string Seen = Screen();
            // The painted way read from the pixels: its cells, start and finish included, and
            // the walls blown on it, as Compare's row counts them. The start, in the upper left
            // of every maze here, carries the frame of the step's cell as the way reaches it.
            const std::size_t Way = CountOf(Seen.substr(1), "oxF") + (Row.Found ? 1 : 0);
            EXPECT_EQ(Way, static_cast<std::size_t>(Row.Length)) << Seen;
            EXPECT_EQ(CountOf(Seen, "x"), static_cast<std::size_t>(Row.Grenades)) << Seen;
            // One more step keeps the search's own way: no instant search paints over it.
            Key(Qt::Key_F6);
            EXPECT_TRUE(Play().AtEnd());
            EXPECT_EQ(Screen(), Seen);
            Key(Qt::Key_Escape);
            EXPECT_EQ(Play().State(), TPlayState::Stopped);
        }
    }
}

TEST_F(SearchFixture, StepsBackRetraceTheVeryPicturesShownOnTheWayForward) {
    const TMazeCase Case{"s#..\n.##.\n#..#\n..#f", 2};
    for (const TSearchKind Search : Others) {
        for (const int Look : {0, 1}) {
            SCOPED_TRACE(SearchName(Search, TLanguage::Russian) + (Look ? " by look" : " by cell"));
            Draw(Case);
            Choose(Search);
            (Look ? Main->Wave->actByLook : Main->Wave->actByCell)->trigger();
            Main->Wave->actStepwise->trigger();
            ASSERT_NE(Play().Player(), nullptr);
            std::vector<QImage> Forward{GridPicture(Grid())};
            std::vector<std::string> Status{Play().StatusText().toStdString()};
            while (Play().Step() < Play().Steps()) {
                Key(Qt::Key_F6);
                Forward.push_back(GridPicture(Grid()));
                Status.push_back(Play().StatusText().toStdString());
            }
            ASSERT_GT(Forward.size(), 3U);
            for (std::size_t K = Forward.size() - 1; K-- > 0;) {
                Key(Qt::Key_F6, Qt::ShiftModifier);
                ASSERT_EQ(static_cast<std::size_t>(Play().Step()), K);
                EXPECT_EQ(GridPicture(Grid()), Forward[K]) << "step " << K;
                EXPECT_EQ(Play().StatusText().toStdString(), Status[K]);
            }
            Key(Qt::Key_Escape);
        }
    }
}

TEST_F(SearchFixture, ThePanelShowsTheSearchsOwnLinesQueueAndSentence) {
    Draw({"s#.\n#..\n..f", 2});
    Key(Qt::Key_F8);
    ASSERT_TRUE(Panel().isVisible());
    const std::size_t WaveLines = WaveExplain::Lines().size();
    EXPECT_EQ(static_cast<std::size_t>(Panel().lstCode->count()), WaveLines);
    const struct {
        TSearchKind Search;
        TQueueKind Queue;
    } Cases[] = {{TSearchKind::ZeroOneBfs, TQueueKind::Deque},
                 {TSearchKind::WallDijkstra, TQueueKind::Heap},
                 {TSearchKind::PlainBfs, TQueueKind::Queue}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(SearchName(Case.Search, TLanguage::Russian));
        Choose(Case.Search);
        Main->Wave->actStepwise->trigger();
        const TSearchPlayer* Player = Play().Player();
        ASSERT_NE(Player, nullptr);
        const std::vector<std::string> Lines = Player->Lines(TLanguage::Russian);
        ASSERT_EQ(static_cast<std::size_t>(Panel().lstCode->count()), Lines.size());
        EXPECT_TRUE(Panel().lstCode->item(0)->text().startsWith("1. "));
        EXPECT_TRUE(Panel()
                        .lstCode->item(static_cast<int>(Lines.size()) - 1)
                        ->text()
                        .endsWith(QString::fromStdString(Lines.back()).trimmed()));
        // One queue, headed by its name and size; the wall queue's strip is the wave's alone.
        const QString Name = QString::fromStdString(QueueName(Case.Queue, TLanguage::Russian));
        EXPECT_EQ(Panel().lblWaveQueue->text(), Name + ": 1");
        EXPECT_EQ(Panel().stripWave->Count(), 1U);
        EXPECT_FALSE(Panel().stripWalls->isVisible());
        for (int I = 0; I < 3; ++I) {
            Key(Qt::Key_F6);
            EXPECT_EQ(Panel().lblSentence->text().toStdString(),
                      Player->Sentence(TLanguage::Russian));
            const std::vector<TPlayerQueue> Queues = Player->Queues(100);
            ASSERT_FALSE(Queues.empty());
            EXPECT_EQ(Panel().lblWaveQueue->text(),
                      Name + ": " + QString::number(Queues.front().Size));
            EXPECT_EQ(Panel().stripWave->Count(), Queues.front().Entries.size());
            const QListWidgetItem* Strong = Panel().lstCode->item(Player->Line() - 1);
            ASSERT_NE(Strong, nullptr);
            EXPECT_TRUE(Strong->font().bold());
        }
    }
    // Back to the wave: its own pseudocode and both its queues.
    Choose(TSearchKind::LayeredWave);
    EXPECT_NE(Play().Replay(), nullptr);
    EXPECT_EQ(static_cast<std::size_t>(Panel().lstCode->count()), WaveLines);
    EXPECT_TRUE(Panel().stripWalls->isVisible());
    EXPECT_TRUE(Panel().lblWaveQueue->text().startsWith("Очередь волны"));
}

TEST_F(SearchFixture, ChangingTheSearchRestartsTheRunAndTheChoiceIsRemembered) {
    Draw({"s#..\n.##.\n#..#\n..#f", 3});
    Choose(TSearchKind::ZeroOneBfs);
    for (int I = 0; I < 4; ++I) {
        Key(Qt::Key_F6);
    }
    ASSERT_EQ(Play().Step(), 4);
    Choose(TSearchKind::WallDijkstra);
    ASSERT_NE(Play().Player(), nullptr);
    EXPECT_EQ(Play().Player()->Search(), TSearchKind::WallDijkstra);
    EXPECT_EQ(Play().Step(), 0);
    EXPECT_EQ(Play().State(), TPlayState::Paused);
    EXPECT_TRUE(Play().StatusText().startsWith(
        QString::fromStdString(SearchName(TSearchKind::WallDijkstra, TLanguage::Russian))));
    // «Вид» holds the same choice.
    const QList<QAction*> View = Main->mnuView->actions();
    EXPECT_TRUE(View.contains(Main->Wave->actSearches[2]));
    Choose(TSearchKind::PlainBfs);
    EXPECT_EQ(Play().Player()->Search(), TSearchKind::PlainBfs);
    EXPECT_EQ(Play().Step(), 0);
    Key(Qt::Key_Escape);
    // A window opened later (the drawn maze keeps this one from closing without a question).
    {
        TMazeFrame Again;
        EXPECT_TRUE(Again.Wave->actSearches[3]->isChecked());
        EXPECT_EQ(Again.Playback->Search(), TSearchKind::PlainBfs);
    }
    Form1 = Form;
}

// F7 goes to where the cell taken costs more: a grenade more, or a step further for the plain
// search.
TEST_F(SearchFixture, NextLayerGoesToTheFirstDearerCell) {
    Draw({"s#..\n.##.\n#..#\n..#f", 3});
    for (const TSearchKind Search : Others) {
        SCOPED_TRACE(SearchName(Search, TLanguage::Russian));
        Choose(Search);
        Main->Wave->actStepwise->trigger();
        const TSearchPlayer* Player = Play().Player();
        ASSERT_NE(Player, nullptr);
        int Cost = 0;
        while (Player->Step() < Player->Steps()) {
            const std::int32_t Before = Player->Step();
            Key(Qt::Key_F7);
            ASSERT_GT(Player->Step(), Before);
            if (Player->Step() == Player->Steps()) {
                break;
            }
            const TCellPos Now = Player->Current();
            ASSERT_GE(Now.Row, 0);
            EXPECT_GT(Player->Cell(Now).Cost, Cost);
            Cost = Player->Cell(Now).Cost;
        }
        Key(Qt::Key_Escape);
    }
}

TEST_F(SearchFixture, TheQuizStaysTheWaves) {
    Draw({"s#.\n#..\n..f", 2});
    Choose(TSearchKind::ZeroOneBfs);
    Main->Wave->actStepwise->trigger();
    ASSERT_NE(Play().Player(), nullptr);
    QAction* Quiz = nullptr;
    for (QAction* A : Main->findChildren<QAction*>()) {
        if (A->text().remove('&') == "Угадай шаг") {
            Quiz = A;
        }
    }
    if (Quiz == nullptr) {
        GTEST_SKIP() << "no quiz action in this window";
    }
    Quiz->trigger();
    Idle();
    // Nothing to guess in another search: the run goes on untouched.
    EXPECT_NE(Play().Player(), nullptr);
    EXPECT_EQ(Play().Step(), 0);
}

} // namespace
