// The compare window opened from «Вид» as a user opens it, and the table it shows.
#include "CompareView.h"
#include "FormDriver.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so no test sees the maze, the fields or the
// compare window another one left behind.
struct CompareViewFixture : testing::Test, TFormDriver {
    CompareViewFixture() : TFormDriver(TFrame::Framed) {}

    // «Вид», then «Сравнить», both clicked with the mouse; the window it opens, or none.
    TCompareView* OpenFromMenu() {
        QMenuBar* Bar = Main->menuBar();
        QAction* View = nullptr;
        for (QAction* Menu : Bar->actions()) {
            // Qt keeps the mark of a menu's shortcut letter as '&' in the text. It is removed from
            // the copy that text() returns, so the menu itself stays as it was.
            if (Menu->text().remove('&') == "Вид") {
                View = Menu;
            }
        }
        if (View == nullptr) {
            // ADD_FAILURE with a return, as the ASSERT macros work only in functions that return
            // void. The callers then stop at their own check for null.
            ADD_FAILURE() << "no «Вид» menu";
            return nullptr;
        }
        // An entry of the bar is no widget of its own, so the click goes to the bar, at the middle
        // of the entry's rectangle.
        QTest::mouseClick(Bar, Qt::LeftButton, Qt::NoModifier, Bar->actionGeometry(View).center());
        QMenu* Menu = View->menu();
        // qWaitFor keeps the events running while it waits, up to 2000 ms, and returns as soon as
        // the menu shows.
        if (!QTest::qWaitFor([Menu] { return Menu->isVisible(); }, 2000)) {
            ADD_FAILURE() << "«Вид» did not open";
            return nullptr;
        }
        QAction* Compare = nullptr;
        for (QAction* Item : Menu->actions()) {
            if (Item->text() == "Сравнить") {
                Compare = Item;
            }
        }
        if (Compare == nullptr) {
            ADD_FAILURE() << "no «Сравнить» in «Вид»";
            // An open popup menu takes the mouse and the keys, so it is closed before giving up.
            Menu->close();
            return nullptr;
        }
        QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier,
                          Menu->actionGeometry(Compare).center());
        TCompareView* Opened = nullptr;
        const bool Up = QTest::qWaitFor(
            [&] {
                // Looked up anew at each poll, since the window may not exist until the menu's
                // action has run. It has to be a descendant of Main to be found. When it is
                // already up from an earlier call, the first look ends the wait.
                Opened = Main->findChild<TCompareView*>();
                return Opened != nullptr && Opened->isVisible();
            },
            2000);
        // Null also when a window was found but did not become visible in time.
        return Up ? Opened : nullptr;
    }
};

// A row as "name|found|grenades|length|examined|peak"; the time is checked apart, as it varies.
std::vector<std::string> TableRows(const QTableWidget& Table) {
    std::vector<std::string> Rows;
    for (int R = 0; R < Table.rowCount(); ++R) {
        std::string Row;
        // Stops one short of the last column, the time, so six of the seven columns are joined.
        // Each of those cells must have an item, as its text is read without a check.
        for (int C = 0; C < Table.columnCount() - 1; ++C) {
            Row += (C > 0 ? "|" : "") + Table.item(R, C)->text().toStdString();
        }
        Rows.push_back(Row);
    }
    return Rows;
}

TEST_F(CompareViewFixture, MenuOpensTheTableOfTheMazeAsDrawnWithinTheGrenadeField) {
    // The mouse and the keys come next, so the test ends here if the driver did not get its window
    // active.
    ASSERT_TRUE(Active);
    DrawMaze("s#f\n###\n###");
    Type(Form->se_countGrenade, "1");
    TCompareView* View = OpenFromMenu();
    ASSERT_NE(View, nullptr);
    const QTableWidget& Table = *View->Table();
    QStringList Header;
    for (int C = 0; C < Table.columnCount(); ++C) {
        Header << Table.horizontalHeaderItem(C)->text();
    }
    EXPECT_EQ(Header, QStringList({"Поиск", "Путь", "Гранат", "Длина пути", "Осмотрено клеток",
                                   "Наибольшая очередь", "Время, мс"}));
    // The wave's 3 is less than 2 and 2 together because its two queues are fullest at different
    // moments. A search that finds no way shows dashes for grenades and length, but still its
    // cells and its queue.
    EXPECT_EQ(TableRows(Table),
              (std::vector<std::string>{
                  "Послойная волна (эта программа)|найден|1|3|2|3 (волны 2, стен 2)",
                  "0-1 поиск в ширину (дек)|найден|1|3|3|2",
                  "Дейкстра (стена стоит 1)|найден|1|3|3|2",
                  "Поиск в ширину без гранат|нет|—|—|1|1",
              }));
    // Reads the times with a decimal comma, such as 0,5.
    const QLocale Russian(QLocale::Russian, QLocale::Russia);
    for (int R = 0; R < Table.rowCount(); ++R) {
        bool Number = false;
        const double Ms = Russian.toDouble(Table.item(R, Table.columnCount() - 1)->text(), &Number);
        EXPECT_TRUE(Number && Ms >= 0)
            << Table.item(R, Table.columnCount() - 1)->text().toStdString();
    }
    // The sentence, then what the wave's largest queue counts.
    const QString Note =
        "У послойной волны две очереди, клеток волны и задетых стен: «Наибольшая очередь» считает "
        "обе вместе в один момент, как дек 0-1 поиска, а в скобках — наибольшую у каждой "
        "из них, как на панели «Алгоритм».";
    EXPECT_EQ(View->Conclusion()->text().toStdString(),
              "Без гранат пути нет: простой поиск в ширину его не находит, а послойная волна, 0-1 "
              "поиск и Дейкстра сходятся на наименьшем числе гранат — 1.\n" +
                  Note.toStdString());

    // With no grenade allowed nobody gets through; the same window shows the new figures.
    Type(Form->se_countGrenade, "0");
    // The window was left open, so this must hand back the same one with its table filled anew;
    // the next check makes sure that no second one was added.
    EXPECT_EQ(OpenFromMenu(), View);
    EXPECT_EQ(Main->findChildren<TCompareView*>().size(), 1);
    // Only the start is examined. For the wave, 1 and 2 make 2 and not 3: the start has left its
    // queue by the time its two walls wait in the other.
    EXPECT_EQ(TableRows(*View->Table()),
              (std::vector<std::string>{
                  "Послойная волна (эта программа)|нет|—|—|1|2 (волны 1, стен 2)",
                  "0-1 поиск в ширину (дек)|нет|—|—|1|1",
                  "Дейкстра (стена стоит 1)|нет|—|—|1|1",
                  "Поиск в ширину без гранат|нет|—|—|1|1",
              }));
    EXPECT_EQ(View->Conclusion()->text().toStdString(),
              "В пределах данных гранат пути нет: его не находит ни один из четырёх поисков.\n" +
                  Note.toStdString());
    // Escape closes it as any dialog.
    QTest::keyClick(View, Qt::Key_Escape);
    EXPECT_FALSE(View->isVisible());
}

TEST_F(CompareViewFixture, AMazeWithoutItsPointsGivesNoRowsAndSaysWhatIsMissing) {
    ASSERT_TRUE(Active);
    // Only the side is set and no maze is drawn, so neither the start nor the finish is placed.
    Type(Form->se_size, "4");
    TCompareView* View = OpenFromMenu();
    ASSERT_NE(View, nullptr);
    EXPECT_EQ(View->Table()->rowCount(), 0);
    // The whole text is compared, so the note about the wave's two queues must be left out when
    // there are no rows.
    EXPECT_EQ(View->Conclusion()->text(),
              "Поставьте старт и финиш на разные клетки, чтобы сравнить поиски.");
}

} // namespace
