// «Рядом» driven as a class would drive it, through the main window's menu and the window's own
// keys and buttons: two grids that part where the searches do, each ending on its own answer, a
// verdict on whether they agree, steps back that retrace the same pictures, the user's maze left
// alone, and the window in English.
#include "Compare.h"
#include "FormDriver.h"
#include "MazeText.h"
#include "QueueStrip.h"
#include "ScaledSlider.h"
#include "SideBySide.h"
#include "SideBySidePane.h"
#include "WaveExplain.h"
#include "WaveOverlay.h"
#include "WavePlayback.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TSideDriver : TFormDriver {
    TSideDriver() : TFormDriver(TFrame::Framed) {}

    void Draw(const std::string& Maze, int Limit) {
        DrawMaze(Maze);
        Type(Form->se_countGrenade, QString::number(Limit));
        Idle();
    }
    // «Вид → Рядом», then the window it opens, in front.
    TSideBySide& Open() {
        QAction* Action = Main->findChild<QAction*>("actSideBySide");
        EXPECT_NE(Action, nullptr);
        Action->trigger();
        auto* View = Main->findChild<TSideBySide*>();
        EXPECT_NE(View, nullptr);
        View->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(View));
        Idle();
        return *View;
    }
    static void Press(TSideBySide& View, int K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QWidget* Focus = QApplication::focusWidget();
        QTest::keyClick(Focus != nullptr ? Focus : &View, static_cast<Qt::Key>(K), M);
    }
    // The tool button that carries Action, clicked with the mouse.
    static void Click(TSideBySide& View, QAction* Action) {
        for (auto* Button : View.findChildren<QToolButton*>()) {
            if (Button->defaultAction() == Action) {
                QTest::mouseClick(Button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button for " << Action->text().toStdString();
    }
};

// The fill of a cell clear of its frames, its number, its letter and its queue mark.
QColor FillOf(const QImage& Picture, const TStringGrid& Grid, int ACol, int ARow) {
    const QRect R = Grid.VisibleCellRect(ACol, ARow);
    const int In = std::max(4, R.width() / 8);
    return Picture.pixelColor(R.left() + In, R.top() + In);
}

// The cells painted as blown walls of the way: the grenades the grid shows spent.
int RedCells(TStringGrid& Grid) {
    const QImage Picture = GridPicture(Grid);
    int Red = 0;
    for (int R = 0; R < Grid.RowCount(); ++R) {
        for (int C = 0; C < Grid.ColCount(); ++C) {
            Red += SameColour(FillOf(Picture, Grid, C, R), ToQColor(clPathWall)) ? 1 : 0;
        }
    }
    return Red;
}

// The same picture: every pixel within a few levels, as the smoothed edges of a large letter come
// out a little apart from one paint to the next; a mark, a tint or a number differs far more.
bool Alike(const QImage& A, const QImage& B) {
    if (A.size() != B.size()) {
        return false;
    }
    for (int Y = 0; Y < A.height(); ++Y) {
        for (int X = 0; X < A.width(); ++X) {
            const QColor P = A.pixelColor(X, Y);
            const QColor Q = B.pixelColor(X, Y);
            if (std::abs(P.red() - Q.red()) > 8 || std::abs(P.green() - Q.green()) > 8 ||
                std::abs(P.blue() - Q.blue()) > 8) {
                return false;
            }
        }
    }
    return true;
}

struct TAnswerCase {
    const char* Maze;
    int Limit;
    TSearchKind Left, Right;
    const char* LeftSays; // the answer line, in Russian with its plural form
    const char* RightSays;
    bool Agree;
};

// A way through free cells, one the plain search sees too; walls to blow, which it cannot; two
// grenades needed of one allowed, so nobody finds a way; the searches swapped round.
const TAnswerCase Answers[] = {
    {"s..\n.#.\n..f", 0, TSearchKind::LayeredWave, TSearchKind::PlainBfs, "Ответ: 0 гранат",
     "Ответ: 0 гранат", true},
    {"s#..\n.##.\n#..#\n..#f", 3, TSearchKind::LayeredWave, TSearchKind::ZeroOneBfs,
     "Ответ: 2 гранаты", "Ответ: 2 гранаты", true},
    {"s#\n#f", 1, TSearchKind::WallDijkstra, TSearchKind::PlainBfs, "Ответ: 1 граната",
     "Ответ: выхода нет", false},
    {"s#.\n#.#\n.#f", 1, TSearchKind::LayeredWave, TSearchKind::ZeroOneBfs, "Ответ: выхода нет",
     "Ответ: выхода нет", true},
    {"s#.\n#.#\n.#f", 2, TSearchKind::PlainBfs, TSearchKind::LayeredWave, "Ответ: выхода нет",
     "Ответ: 2 гранаты", false},
};

// Chooses as the keyboard does: the box focused, then moved item by item.
void Choose(TSidePane& Side, TSearchKind Search) {
    Side.cmbSearch->setFocus();
    for (int I = 0; I < 4 && Side.cmbSearch->currentIndex() != static_cast<int>(Search); ++I) {
        QTest::keyClick(Side.cmbSearch, Side.cmbSearch->currentIndex() < static_cast<int>(Search)
                                            ? Qt::Key_Down
                                            : Qt::Key_Up);
    }
    EXPECT_EQ(Side.Search(), Search);
}

struct SideFixture : testing::Test, TSideDriver {
    void SetUp() override { ASSERT_TRUE(Active); }
};

} // namespace

TEST_F(SideFixture, TheTwoGridsPartWhereTheSearchesDo) {
    // After the start is taken the wave has only touched the wall beside it, waiting for the next
    // layer; the 0-1 search has already given it its cost of one grenade.
    Draw("s#\n.f", 1);
    TSideBySide& View = Open();
    EXPECT_EQ(View.Left->Search(), TSearchKind::LayeredWave);
    EXPECT_EQ(View.Right->Search(), TSearchKind::ZeroOneBfs);
    Press(View, Qt::Key_F6);
    EXPECT_EQ(View.Step(), 1);
    const QImage Left = GridPicture(*View.Left->Grid);
    const QImage Right = GridPicture(*View.Right->Grid);
    EXPECT_TRUE(SameColour(FillOf(Left, *View.Left->Grid, 1, 0), WaveColours::Touched));
    EXPECT_TRUE(SameColour(FillOf(Right, *View.Right->Grid, 1, 0), WaveColours::Layer(1, 1)));
    // The free cell below the start is the first layer's on both.
    EXPECT_TRUE(SameColour(FillOf(Left, *View.Left->Grid, 0, 1), WaveColours::Layer(0, 1)));
    EXPECT_TRUE(SameColour(FillOf(Right, *View.Right->Grid, 0, 1), WaveColours::Layer(0, 1)));
    // Each side says its own step in the engine's words, under its own queues.
    ASSERT_NE(View.Left->Playback->Replay(), nullptr);
    EXPECT_EQ(View.Left->lblSentence->text().toStdString(),
              WaveExplain::Sentence(*View.Left->Playback->Replay(), TLanguage::Russian));
    ASSERT_NE(View.Right->Playback->Player(), nullptr);
    EXPECT_EQ(View.Right->lblSentence->text().toStdString(),
              View.Right->Playback->Player()->Sentence(TLanguage::Russian));
    EXPECT_TRUE(View.Left->lblSecondQueue->isVisible());
    EXPECT_FALSE(View.Right->lblSecondQueue->isVisible());
    EXPECT_EQ(View.Left->stripSecond->Count(), 1U); // the touched wall
    EXPECT_EQ(View.Left->lblSecondQueue->text(), "Очередь стен: 1");
    EXPECT_TRUE(View.Right->lblFirstQueue->text().startsWith("Дек: "));
}

TEST_F(SideFixture, EachSideEndsOnItsOwnAnswerAndTheVerdictSaysWhetherTheyAgree) {
    for (const TAnswerCase& Case : Answers) {
        SCOPED_TRACE(std::string(Case.Maze) + " limit " + std::to_string(Case.Limit));
        Draw(Case.Maze, Case.Limit);
        TSideBySide& View = Open();
        Choose(*View.Left, Case.Left);
        Choose(*View.Right, Case.Right);
        EXPECT_EQ(View.Left->lblAnswer->text(), "Ответ: —");
        Press(View, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(View.Step(), View.Steps());
        const TMazeText M = ParseMaze(Case.Maze);
        const std::vector<TCompareRow> Rows =
            CompareSearches(M.Map, M.N, M.Start, M.Finish, Case.Limit);
        for (TSidePane* Side : {View.Left, View.Right}) {
            const TCompareRow& Row = Rows.at(static_cast<std::size_t>(Side->Search()));
            ASSERT_TRUE(Side->Answer().has_value());
            EXPECT_EQ(Side->Answer()->Found, Row.Found);
            EXPECT_EQ(Side->Answer()->Grenades, Row.Grenades);
            // What the grid shows agrees with what the line says.
            EXPECT_EQ(RedCells(*Side->Grid), Row.Grenades);
        }
        EXPECT_EQ(View.Left->lblAnswer->text(), QString::fromUtf8(Case.LeftSays));
        EXPECT_EQ(View.Right->lblAnswer->text(), QString::fromUtf8(Case.RightSays));
        const QString Verdict = View.lblVerdict->text();
        EXPECT_EQ(Verdict.startsWith("Ответы совпадают"), Case.Agree) << Verdict.toStdString();
        EXPECT_EQ(Verdict.startsWith("Ответы расходятся"), !Case.Agree) << Verdict.toStdString();
        if (!Case.Agree) {
            EXPECT_TRUE(Verdict.contains("не взрывает стены")) << Verdict.toStdString();
        }
        // A step back leaves the end: the answers wait again.
        Press(View, Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_FALSE(View.Left->Answer() && View.Right->Answer());
        View.close();
        Reactivate();
    }
}

TEST_F(SideFixture, StepsBackAndForthShowTheVeryPicturesOfEachStep) {
    Draw("s#..\n.##.\n#..#\n..#f", 2);
    TSideBySide& View = Open();
    auto Pictures = [&View] {
        return std::pair(GridPicture(*View.Left->Grid), GridPicture(*View.Right->Grid));
    };
    std::vector<std::pair<QImage, QImage>> Forward{Pictures()};
    for (int I = 0; I < 1000 && View.Step() < View.Steps(); ++I) {
        Press(View, Qt::Key_F6);
        Forward.push_back(Pictures());
    }
    ASSERT_EQ(View.Step(), View.Steps());
    ASSERT_EQ(Forward.size(), static_cast<std::size_t>(View.Steps()) + 1);
    // The two runs differ in length: the shorter one waits on its end while the other goes on.
    EXPECT_NE(View.Left->Steps(), View.Right->Steps());
    EXPECT_FALSE(View.actStep->isEnabled());
    for (int K = View.Steps() - 1; K >= 0; --K) {
        Click(View, View.actBack);
        ASSERT_EQ(View.Step(), K);
        const auto [Left, Right] = Pictures();
        EXPECT_TRUE(Alike(Left, Forward[static_cast<std::size_t>(K)].first)) << "step " << K;
        EXPECT_TRUE(Alike(Right, Forward[static_cast<std::size_t>(K)].second)) << "step " << K;
    }
    EXPECT_FALSE(View.actBack->isEnabled());
    Click(View, View.actEnd);
    EXPECT_TRUE(Alike(GridPicture(*View.Left->Grid), Forward.back().first));
    EXPECT_TRUE(Alike(GridPicture(*View.Right->Grid), Forward.back().second));
    Click(View, View.actStart);
    EXPECT_TRUE(Alike(GridPicture(*View.Left->Grid), Forward.front().first));
    EXPECT_TRUE(Alike(GridPicture(*View.Right->Grid), Forward.front().second));
    // A search chosen anew starts its run afresh and joins the other at the step it stands on.
    Press(View, Qt::Key_F6);
    Press(View, Qt::Key_F6);
    Choose(*View.Right, TSearchKind::WallDijkstra);
    EXPECT_EQ(View.Step(), 2);
    EXPECT_EQ(View.Right->Step(), 2);
    EXPECT_TRUE(Alike(GridPicture(*View.Left->Grid), Forward[2].first));
}

TEST_F(SideFixture, PlayRunsBothToTheirEndsAndTheUsersMazeStaysAsDrawn) {
    const std::string Maze = "s#..\n.##.\n#..#\n..#f";
    Draw(Maze, 2);
    const QImage Before = GridPicture(Grid());
    TSideBySide& View = Open();
    // Clicks on the side grids edit nothing.
    ClickCell(*View.Left->Grid, 2, 0);
    ClickCell(*View.Right->Grid, 1, 1);
    // The fastest speed by the keyboard: the slider reached by its mnemonic.
    QTest::sendKeyEvent(QTest::Click, &View, Qt::Key(0x041A), QString("к"),
                        Qt::AltModifier); // «С&корость»
    ASSERT_EQ(QApplication::focusWidget(), View.sldSpeed);
    for (int I = 0; I < 12; ++I) {
        QTest::keyClick(View.sldSpeed, Qt::Key_PageUp);
    }
    EXPECT_EQ(View.lblSpeed->text(), "500 шаг/с");
    Press(View, Qt::Key_F5);
    EXPECT_TRUE(View.Playing());
    // The keys move this window's searches, never the main window's playback.
    EXPECT_EQ(Main->Playback->State(), TPlayState::Stopped);
    EXPECT_EQ(View.actPlay->text(), "Пауза");
    QTRY_VERIFY_WITH_TIMEOUT(!View.Playing(), 10000);
    EXPECT_EQ(View.Step(), View.Steps());
    EXPECT_TRUE(View.Left->Answer().has_value());
    EXPECT_TRUE(View.Right->Answer().has_value());
    EXPECT_EQ(View.actPlay->text(), "Пуск");
    // Played again, it starts over; F5 pauses it where it is.
    View.sldSpeed->setValue(0);
    Press(View, Qt::Key_F5);
    EXPECT_LE(View.Step(), 1);
    Press(View, Qt::Key_F5);
    EXPECT_FALSE(View.Playing());
    Press(View, Qt::Key_Escape);
    EXPECT_FALSE(View.isVisible());
    Reactivate();
    EXPECT_EQ(State(), Maze);
    EXPECT_EQ(Letters(), "s...\n....\n....\n...f");
    EXPECT_FALSE(Grid().HasPaintedLayer());
    EXPECT_EQ(GridPicture(Grid()), Before);
    EXPECT_EQ(ParseMaze(Maze).Map, Map);
}

TEST_F(SideFixture, AMazeEditedMeanwhileIsShownWhenTheWindowComesBack) {
    Draw("s..\n...\n..f", 0);
    TSideBySide& View = Open();
    Press(View, Qt::Key_F6);
    Press(View, Qt::Key_F6);
    // The user goes to the main window and back, as a click on it does: the window the side one
    // stands over counts as active already, so it is asked for the focus itself.
    auto GoTo = [](QWidget* Window) {
        Window->windowHandle()->requestActivate();
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == Window, 5000);
    };
    GoTo(Main);
    GoTo(&View);
    EXPECT_EQ(View.Step(), 2); // nothing edited: the searches stay where they stood
    // A wall drawn in the main window shows on both grids, the runs new at step 0.
    GoTo(Main);
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 1, 1);
    GoTo(&View);
    EXPECT_EQ(View.Step(), 0);
    for (TSidePane* Side : {View.Left, View.Right}) {
        EXPECT_TRUE(SameColour(FillOf(GridPicture(*Side->Grid), *Side->Grid, 1, 1), Qt::black));
    }
    EXPECT_TRUE(View.actStep->isEnabled());
}

TEST_F(SideFixture, AMazeThatCannotBePlayedSaysWhatItLacks) {
    Draw("s..\n...\n...", 0); // no finish
    TSideBySide& View = Open();
    EXPECT_FALSE(View.actStep->isEnabled());
    EXPECT_FALSE(View.actPlay->isEnabled());
    Press(View, Qt::Key_F6);
    Press(View, Qt::Key_F5);
    EXPECT_EQ(View.Step(), 0);
    EXPECT_FALSE(View.Playing());
    EXPECT_TRUE(View.Left->lblSentence->text().contains("старт и финиш"));
    // Once the finish is placed the window, opened again, plays it.
    View.close();
    Reactivate();
    ChooseItem(Form->rg_components, cmFinish);
    ClickCell(Grid(), 2, 2);
    TSideBySide& Again = Open();
    EXPECT_EQ(&Again, &View);
    EXPECT_TRUE(Again.actStep->isEnabled());
    Press(Again, Qt::Key_F6);
    EXPECT_EQ(Again.Step(), 1);
}

TEST_F(SideFixture, EveryControlHasANameForAssistiveTools) {
    Draw("s#\n.f", 1);
    TSideBySide& View = Open();
    std::vector<QWidget*> Controls{
        View.Left->Grid, View.Right->Grid, View.Left->cmbSearch,   View.Right->cmbSearch,
        View.sldSpeed,   View.lblVerdict,  View.Left->lblSentence, View.Right->lblAnswer};
    for (auto* Button : View.findChildren<QToolButton*>()) {
        Controls.push_back(Button);
    }
    for (QWidget* Control : Controls) {
        QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Control);
        ASSERT_NE(Face, nullptr);
        EXPECT_FALSE(Face->text(QAccessible::Name).isEmpty()) << Control->metaObject()->className();
    }
    EXPECT_TRUE(View.Left->Grid->accessibleName().contains("Послойная волна"));
    EXPECT_TRUE(View.Right->Grid->accessibleName().contains("0-1"));
    // Each control's key, told where the mouse rests on it.
    EXPECT_TRUE(View.actStep->toolTip().contains("F6"));
    EXPECT_TRUE(View.actEnd->toolTip().contains("End"));
}

TEST_F(SideFixture, TabReachesEveryControl) {
    Draw("s#\n.f", 1);
    TSideBySide& View = Open();
    std::set<QWidget*> Reached;
    for (int I = 0; I < 40; ++I) {
        Press(View, Qt::Key_Tab);
        Reached.insert(QApplication::focusWidget());
    }
    std::vector<QWidget*> Controls{View.Left->cmbSearch, View.Right->cmbSearch, View.Left->Grid,
                                   View.Right->Grid, View.sldSpeed};
    for (auto* Button : View.findChildren<QAbstractButton*>()) {
        if (Button->isEnabled()) {
            Controls.push_back(Button);
        }
    }
    for (QWidget* Control : Controls) {
        EXPECT_TRUE(Reached.count(Control) == 1)
            << Control->metaObject()->className() << " " << Control->accessibleName().toStdString();
    }
    // Tab stays inside the window.
    for (QWidget* Focus : Reached) {
        EXPECT_EQ(Focus->window(), &View);
    }
}

TEST_F(SideFixture, TwoLargeMazesFitTheScreen) {
    const QRect Avail = Main->screen()->availableGeometry();
    std::printf("screen %dx%d\n", Avail.width(), Avail.height());
    Type(Form->se_size, "20");
    ChooseItem(Form->rg_inputtype, itAtRandom);
    Idle();
    TSideBySide& View = Open();
    const QSize Decoration(16, 48);
    EXPECT_TRUE(Avail.contains(QRect(View.pos(), View.size() + Decoration)))
        << View.width() << "x" << View.height() << " at " << View.x() << "," << View.y();
    const bool Large = Avail.width() >= 1366 && Avail.height() >= 768;
    for (TSidePane* Side : {View.Left, View.Right}) {
        TStringGrid& G = *Side->Grid;
        // On a laptop's screen: the whole maze in view, no scroll bar, the cells large enough
        // for the numbers. A smaller one scrolls the window.
        if (Large) {
            EXPECT_EQ(G.VisibleCellRect(19, 19).size(), QSize(G.CellSize(), G.CellSize()));
            EXPECT_FALSE(G.horizontalScrollBar()->isVisible());
            EXPECT_GE(G.CellSize(), TWaveOverlay::NumbersFrom);
        }
    }
    // Every step's sentence, status and verdict whole in the room they are given.
    auto Whole = [](QLabel* Label) {
        return Label->heightForWidth(Label->width()) <= Label->height();
    };
    for (int I = 0; I < 5000 && View.Step() < View.Steps(); ++I) {
        for (TSidePane* Side : {View.Left, View.Right}) {
            ASSERT_TRUE(Whole(Side->lblSentence))
                << "step " << View.Step() << ": " << Side->lblSentence->text().toStdString();
            ASSERT_TRUE(Whole(Side->lblStatus)) << Side->lblStatus->text().toStdString();
        }
        Press(View, Qt::Key_F6);
    }
    EXPECT_TRUE(Whole(View.lblVerdict)) << View.lblVerdict->text().toStdString();
    for (auto* Button : View.findChildren<QToolButton*>()) {
        EXPECT_TRUE(!Large ||
                    View.rect().contains(QRect(Button->mapTo(&View, QPoint()), Button->size())));
    }
}

// The window made after the English catalogue is put in.
struct TEnglishFirst {
    TWindowLanguage Language{TLanguage::English};
};
struct EnglishFixture : testing::Test, TEnglishFirst, TSideDriver {
    void SetUp() override { ASSERT_TRUE(Active); }
};

TEST_F(EnglishFixture, TheWindowSpeaksEnglish) {
    Draw("s#\n#f", 1);
    TSideBySide& View = Open();
    EXPECT_EQ(View.windowTitle(), "Searches side by side");
    EXPECT_EQ(View.Left->cmbSearch->currentText().toStdString(),
              SearchName(TSearchKind::LayeredWave, TLanguage::English));
    EXPECT_EQ(View.actStep->text(), "Step");
    // The mnemonics are English letters.
    QTest::keyClick(&View, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), View.Right->cmbSearch);
    Press(View, Qt::Key_F6);
    EXPECT_EQ(View.Left->lblSentence->text().toStdString(),
              WaveExplain::Sentence(*View.Left->Playback->Replay(), TLanguage::English));
    Press(View, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(View.Left->lblAnswer->text(), "Answer: 1 grenade");
    EXPECT_TRUE(View.lblVerdict->text().startsWith("The answers agree"))
        << View.lblVerdict->text().toStdString();
    Choose(*View.Right, TSearchKind::PlainBfs);
    Press(View, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(View.Right->lblAnswer->text(), "Answer: no way out");
    // No Russian word is left anywhere in the window.
    const QRegularExpression Cyrillic("[\u0400-\u04FF]");
    QStringList Texts{View.windowTitle()};
    for (auto* Label : View.findChildren<QLabel*>()) {
        Texts << Label->text() << Label->accessibleName();
    }
    for (auto* Action : View.findChildren<QAction*>()) {
        Texts << Action->text() << Action->toolTip();
    }
    for (auto* Box : View.findChildren<QComboBox*>()) {
        for (int I = 0; I < Box->count(); ++I) {
            Texts << Box->itemText(I);
        }
        Texts << Box->accessibleName();
    }
    Texts << View.Left->Grid->accessibleName() << View.sldSpeed->accessibleName();
    for (const QString& Text : Texts) {
        EXPECT_FALSE(Text.contains(Cyrillic)) << Text.toStdString();
    }
}
