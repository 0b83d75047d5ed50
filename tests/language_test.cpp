// The window's language: the compare table in each language, and «Вид → Язык» remembered.
#include "AlgorithmPanel.h"
#include "Application.h"
#include "CompareView.h"
#include "FormDriver.h"
#include "WaveBar.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The menu bar's menu of that title (its & marks aside), opened with a click; null when none.
QMenu* OpenBarMenu(QMenuBar* Bar, const QString& Title) {
    for (QAction* Menu : Bar->actions()) {
        if (Menu->text().remove('&') == Title) {
            QTest::mouseClick(Bar, Qt::LeftButton, Qt::NoModifier,
                              Bar->actionGeometry(Menu).center());
            QMenu* Opened = Menu->menu();
            return QTest::qWaitFor([Opened] { return Opened->isVisible(); }, 2000) ? Opened
                                                                                   : nullptr;
        }
    }
    return nullptr;
}

QAction* FindItem(QMenu* Menu, const QString& Text) {
    for (QAction* Item : Menu->actions()) {
        if (Item->text() == Text) {
            return Item;
        }
    }
    return nullptr;
}

// The menu View (named in the window's language), then the item Text in it, clicked with the mouse.
bool ClickViewItem(TMazeFrame* Main, const QString& ViewTitle, const QString& Text) {
    QMenu* View = OpenBarMenu(Main->menuBar(), ViewTitle);
    QAction* Item = View != nullptr ? FindItem(View, Text) : nullptr;
    if (Item == nullptr) {
        if (View != nullptr) {
            View->close();
        }
        return false;
    }
    QTest::mouseClick(View, Qt::LeftButton, Qt::NoModifier, View->actionGeometry(Item).center());
    return true;
}

std::vector<std::string> Column(const QTableWidget& Table, int C) {
    std::vector<std::string> Texts;
    for (int R = 0; R < Table.rowCount(); ++R) {
        Texts.push_back(Table.item(R, C)->text().toStdString());
    }
    return Texts;
}

TEST(WindowLanguage, TheCompareTableSpeaksTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        const char* View;
        const char* Compare;
        const char* Title;
        QStringList Header;
        std::vector<std::string> Names;
        std::vector<std::string> Found;
        std::string Peak;
        std::string Conclusion;
        std::string Note;
        QLocale Numbers;
    } Rows[] = {
        {TLanguage::Russian,
         "Вид",
         "Сравнить",
         "Сравнение поисков",
         {"Поиск", "Путь", "Гранат", "Длина пути", "Осмотрено клеток", "Наибольшая очередь",
          "Время, мс"},
         {"Послойная волна (эта программа)", "0-1 поиск в ширину (дек)", "Дейкстра (стена стоит 1)",
          "Поиск в ширину без гранат"},
         {"найден", "найден", "найден", "нет"},
         "3 (волны 2, стен 2)",
         "Без гранат пути нет: простой поиск в ширину его не находит, а послойная волна, 0-1 поиск "
         "и Дейкстра сходятся на наименьшем числе гранат — 1.",
         "У послойной волны две очереди",
         QLocale(QLocale::Russian)},
        {TLanguage::English,
         "View",
         "Compare",
         "Compare searches",
         {"Search", "Way", "Grenades", "Way length", "Cells examined", "Largest queue", "Time, ms"},
         {"Layered wave (this program)", "0-1 breadth-first search (deque)",
          "Dijkstra (a wall costs 1)", "Breadth-first search, no grenades"},
         {"found", "found", "found", "none"},
         "3 (wave 2, walls 2)",
         "Without grenades there is no way: the plain breadth-first search finds none, while the "
         "layered wave, the 0-1 search and Dijkstra agree on the fewest grenades: 1.",
         "The layered wave has two queues",
         QLocale(QLocale::English)},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Title);
        const TWindowLanguage Speaking(Row.Language);
        EXPECT_EQ(AppLanguage(), Row.Language);
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        Driver.DrawMaze("s#f\n###\n###");
        Driver.Type(Driver.Form->se_countGrenade, "1");
        ASSERT_TRUE(ClickViewItem(Driver.Main, Row.View, Row.Compare));
        TCompareView* View = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                View = Driver.Main->findChild<TCompareView*>();
                return View != nullptr && View->isVisible();
            },
            2000));
        EXPECT_EQ(View->windowTitle().toStdString(), Row.Title);
        const QTableWidget& Table = *View->Table();
        QStringList Header;
        for (int C = 0; C < Table.columnCount(); ++C) {
            Header << Table.horizontalHeaderItem(C)->text();
        }
        EXPECT_EQ(Header, Row.Header);
        EXPECT_EQ(Column(Table, 0), Row.Names);
        EXPECT_EQ(Column(Table, 1), Row.Found);
        EXPECT_EQ(Table.item(0, 5)->text().toStdString(), Row.Peak);
        for (int R = 0; R < Table.rowCount(); ++R) {
            const QString Time = Table.item(R, Table.columnCount() - 1)->text();
            bool Number = false;
            EXPECT_GE(Row.Numbers.toDouble(Time, &Number), 0.0);
            EXPECT_TRUE(Number) << Time.toStdString();
        }
        const QStringList Lines = View->Conclusion()->text().split('\n');
        ASSERT_EQ(Lines.size(), 2);
        EXPECT_EQ(Lines[0].toStdString(), Row.Conclusion);
        EXPECT_TRUE(Lines[1].startsWith(QString::fromStdString(Row.Note)))
            << Lines[1].toStdString();
    }
}

// The panel's own words, before the wave and at a step, in each language; the numbers in them
// are the replay's.
TEST(WindowLanguage, TheAlgorithmPanelSpeaksTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        std::string Title;
        std::vector<std::string> Before, AtStep;
        std::string SentenceOpens, FirstLineOpens; // the engine's words at the step, its line 1
    } Rows[] = {
        {TLanguage::Russian,
         "Алгоритм",
         {"Очередь волны: 0 · наибольшая: 0", "Очередь стен: 0 · наибольшая: 0", "Слой —",
          "Текущая клетка: —", "Клеток достигнуто: —",
          "«Пошагово» или F6 пройдёт волну по шагам; здесь будет сказано, что делает каждый шаг."},
         {"Очередь волны: 0 · наибольшая: 1", "Очередь стен: 2 · наибольшая: 2",
          "Слой 1 · гранат потрачено: 0 из 2", "Текущая клетка: (1, 1), волна 1",
          "Клеток достигнуто: 1"},
         "Берём (1, 1)",
         "1. Старт"},
        {TLanguage::English,
         "Algorithm",
         {"Wave queue: 0 · largest: 0", "Wall queue: 0 · largest: 0", "Layer —", "Current cell: —",
          "Cells reached: —",
          "“Step by step” or F6 walks the wave one step at a time; here you will read what each "
          "step does."},
         {"Wave queue: 0 · largest: 1", "Wall queue: 2 · largest: 2",
          "Layer 1 · grenades spent: 0 of 2", "Current cell: (1, 1), wave 1", "Cells reached: 1"},
         "Take (1, 1)",
         "1. Start"},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Title);
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        Driver.DrawMaze("s#.\n#..\n..f");
        Driver.Type(Driver.Form->se_countGrenade, "2");
        Driver.Key(Qt::Key_F8);
        TAlgorithmPanel& Panel = *Driver.Main->Algorithm;
        ASSERT_TRUE(Panel.isVisible());
        EXPECT_EQ(Panel.windowTitle().toStdString(), Row.Title);
        auto Texts = [&Panel](bool WithSentence) {
            std::vector<std::string> Out;
            for (const QLabel* Part : {Panel.lblWaveQueue, Panel.lblWallQueue, Panel.lblLayer,
                                       Panel.lblCurrent, Panel.lblReached, Panel.lblSentence}) {
                if (Part != Panel.lblSentence || WithSentence) {
                    Out.push_back(Part->text().toStdString());
                }
            }
            return Out;
        };
        EXPECT_EQ(Texts(true), Row.Before);
        Idle();
        Driver.Main->Wave->actStepwise->trigger();
        Driver.Key(Qt::Key_F6); // (1, 1) taken: its two walls wait in the wall queue
        EXPECT_EQ(Texts(false), Row.AtStep);
        // The pseudocode and the step's sentence come from the engine, in the same language.
        EXPECT_TRUE(Panel.lblSentence->text().startsWith(QString::fromStdString(Row.SentenceOpens)))
            << Panel.lblSentence->text().toStdString();
        EXPECT_TRUE(
            Panel.lstCode->item(0)->text().startsWith(QString::fromStdString(Row.FirstLineOpens)))
            << Panel.lstCode->item(0)->text().toStdString();
    }
}

// Chosen in the menu, the language is kept in the settings file, said to apply at the next start,
// and taken by the next start's setup over the user's own.
TEST(WindowLanguage, TheChoiceIsRememberedForTheNextStart) {
    TFormDriver Driver(TFrame::Framed); // a fresh install: the user's own language
    ASSERT_TRUE(Driver.Active);
    EXPECT_EQ(LanguageChoice(), TLanguageChoice::System);
    // Name clicked in «Вид → Язык», which shows Checked as the one remembered; the box it opens.
    auto Choose = [&Driver](const QString& Name, const std::string& Checked) {
        QMenu* View = OpenBarMenu(Driver.Main->menuBar(), "Вид");
        QAction* Languages = View != nullptr ? FindItem(View, "Язык") : nullptr;
        if (Languages == nullptr) {
            ADD_FAILURE() << "no «Язык» in «Вид»";
            return TSeenMessage{};
        }
        QTest::mouseClick(View, Qt::LeftButton, Qt::NoModifier,
                          View->actionGeometry(Languages).center());
        QMenu* Sub = Languages->menu();
        if (!QTest::qWaitFor([Sub] { return Sub->isVisible(); }, 2000)) {
            ADD_FAILURE() << "«Язык» did not open";
            View->close();
            return TSeenMessage{};
        }
        std::vector<std::string> Items;
        QAction* Wanted = nullptr;
        for (QAction* Item : Sub->actions()) {
            Items.push_back(Item->text().toStdString() + (Item->isChecked() ? "*" : ""));
            Wanted = Item->text() == Name ? Item : Wanted;
        }
        std::vector<std::string> Expected{"Как в системе", "Русский", "English"};
        for (std::string& Item : Expected) {
            Item += Item == Checked ? "*" : "";
        }
        EXPECT_EQ(Items, Expected);
        if (Wanted == nullptr) {
            ADD_FAILURE() << "no " << Name.toStdString();
            Sub->close();
            View->close();
            return TSeenMessage{};
        }
        return AnswerMessage([&] {
            QTest::mouseClick(Sub, Qt::LeftButton, Qt::NoModifier,
                              Sub->actionGeometry(Wanted).center());
        });
    };

    // Each language over the machine's own, which is one of them: the next start takes it.
    const struct {
        TLanguage Language;
        QString Name;
        std::string Before;
        const char* Stored;
        const char* Title;
    } Rows[] = {
        {TLanguage::English, "English", "Как в системе", "en", "Compare searches"},
        {TLanguage::Russian, "Русский", "English", "ru", "Сравнение поисков"},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Stored);
        // Told in both languages when the next start changes it; back to Russian changes nothing.
        const TSeenMessage Notice = Choose(Row.Name, Row.Before);
        EXPECT_EQ(Notice.Shown, Row.Language == TLanguage::English);
        if (Notice.Shown) {
            EXPECT_EQ(Notice.Text, "Язык сменится при следующем запуске программы.\n"
                                   "The language changes the next time the program starts.");
        }
        EXPECT_EQ(LanguageChoice(), Row.Language == TLanguage::English ? TLanguageChoice::English
                                                                       : TLanguageChoice::Russian);
        // In the file itself, so that a program ended at once keeps it.
        EXPECT_EQ(QSettings().value("language").toString(), Row.Stored);
        // The running window keeps its language.
        EXPECT_EQ(AppLanguage(), TLanguage::Russian);
        // The next start: the setup takes the choice, whatever the machine's language.
        SetUpApplication();
        EXPECT_EQ(AppLanguage(), Row.Language);
        EXPECT_EQ(TCompareView().windowTitle(), Row.Title);
        InstallTranslations(TLanguage::Russian); // as the suite runs
    }

    // Checked in the menu as remembered; choosing it again says nothing.
    EXPECT_FALSE(Choose("Русский", "Русский").Shown);
    const TLanguage Own = LanguageOfUiLanguages(QLocale::system().uiLanguages());
    EXPECT_EQ(Choose("Как в системе", "Русский").Shown, Own == TLanguage::English);
    EXPECT_EQ(LanguageChoice(), TLanguageChoice::System);
    SetUpApplication();
    EXPECT_EQ(AppLanguage(), Own);
    InstallTranslations(TLanguage::Russian);
}

} // namespace
