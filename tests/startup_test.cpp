// Tests of what the window does on its way to the first picture: no image format plugin read,
// no helper thread started, and the panels hidden at start made only when first shown.
#include "AlgorithmPanel.h"
#include "FormDriver.h"
#include "WaveBar.h"
#include "WaveExplain.h"
#include "WavePlayback.h"
#include "WayCheckMode.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The threads of this process, as the system counts them.
qsizetype Threads() {
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The image format plugins mapped into this process.
QStringList ImagePlugins() {
    QFile Maps("/proc/self/maps");
    if (!Maps.open(QIODevice::ReadOnly)) {
        return {"/proc/self/maps unreadable"};
    }
    QStringList Found;
    for (const QByteArray& Line : Maps.readAll().split('\n')) {
        const QString Path = QString::fromLocal8Bit(Line.mid(Line.indexOf('/')));
        if (Line.contains("/imageformats/") && !Found.contains(Path)) {
            Found.append(Path);
        }
    }
    return Found;
}

// Counts the paints a widget receives.
struct TPaints : QObject {
    bool eventFilter(QObject*, QEvent* Event) override {
        Count += Event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int Count = 0;
};

TEST(StartUp, TheFirstPictureReadsNoImagePluginAndStartsNoThread) {
    const qsizetype Before = Threads();
    ASSERT_GT(Before, 0);
    TFormDriver Driver(TFrame::Framed);
    ASSERT_TRUE(Driver.Active);
    // The first frame out, the group boxes and the tool bar among it.
    TPaints Paints;
    Driver.Main->installEventFilter(&Paints);
    Driver.Main->repaint();
    const QDeadlineTimer Deadline(10000);
    while (Paints.Count == 0 && !Deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_GT(Paints.Count, 0);
    EXPECT_EQ(ImagePlugins().join(", ").toStdString(), "");
    EXPECT_EQ(Threads(), Before);
    Driver.Main->removeEventFilter(&Paints);
}

struct LazyPanels : testing::Test, TFormDriver {
    LazyPanels() : TFormDriver(TFrame::Framed) {}
    void SetUp() override { ASSERT_TRUE(Active); }
};

TEST_F(LazyPanels, TheAlgorithmPanelIsMadeWhenFirstShownAndShowsTheStepItStandsAt) {
    TAlgorithmPanel& Panel = *Main->Algorithm;
    EXPECT_EQ(Panel.widget(), nullptr);
    EXPECT_EQ(Panel.lstCode, nullptr);
    // A step taken while the panel has never been shown.
    DrawMaze("s.\n.f");
    Idle();
    Main->Wave->actStepForward->trigger();
    EXPECT_EQ(Panel.widget(), nullptr);
    QTest::keyClick(Main, Qt::Key_F8);
    ASSERT_TRUE(Panel.isVisible());
    ASSERT_NE(Panel.lstCode, nullptr);
    EXPECT_TRUE(Panel.Made()->isAncestorOf(Panel.lstCode));
    EXPECT_EQ(static_cast<std::size_t>(Panel.lstCode->count()), WaveExplain::Lines().size());
    // It shows the step the playback stands at, not an empty one.
    EXPECT_EQ(Panel.lblCurrent->text(), "Текущая клетка: (1, 1), волна 1");
    EXPECT_EQ(Panel.stripWave->Count(), Main->Playback->Replay()->WaveQueue().size());
}

TEST_F(LazyPanels, TheCheckingModeIsMadeInItsDockWhenItFirstStarts) {
    auto* Dock = Main->findChild<QDockWidget*>("CheckDock");
    ASSERT_NE(Dock, nullptr);
    EXPECT_EQ(Dock->widget(), nullptr);
    EXPECT_EQ(Main->findChild<TWayCheckMode*>("WayCheckMode"), nullptr);
    QAction* CheckWay = Main->findChild<QAction*>("actCheckWay");
    CheckWay->trigger();
    auto* Check = Main->findChild<TWayCheckMode*>("WayCheckMode");
    ASSERT_NE(Check, nullptr);
    EXPECT_EQ(qobject_cast<TLazyDock*>(Dock)->Made(), Check);
    EXPECT_TRUE(Check->isVisible());
    EXPECT_TRUE(Check->Active());
    // Its end unchecks the menu, as when it was made with the window.
    QTest::mouseClick(Check->btnClose, Qt::LeftButton);
    EXPECT_FALSE(Check->Active());
    EXPECT_FALSE(CheckWay->isChecked());
    EXPECT_FALSE(Dock->isVisible());
}

} // namespace
