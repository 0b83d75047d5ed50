// «Справка»: F1 opens the help window, each section in the window's language, its links and
// pictures lead somewhere, its keys work; and the panel's tab with the Python program.
#include "AlgorithmPanel.h"
#include "Application.h"
#include "FormDriver.h"
#include "HelpWindow.h"
#include "SideBySide.h"

#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

THelpWindow* ShownHelp(TMazeFrame* Main) {
    THelpWindow* Help = nullptr;
    const bool Shown = QTest::qWaitFor(
        [&] {
            Help = Main->findChild<THelpWindow*>();
            return Help != nullptr && Help->isVisible();
        },
        2000);
    // In front, with the keys: a help window behind the main one is no help.
    const bool InFront =
        Shown && QTest::qWaitFor([&] { return QApplication::activeWindow() == Help; }, 2000);
    return InFront ? Help : nullptr;
}

void ClickRow(QListWidget* List, int Row) {
    QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List->visualItemRect(List->item(Row)).center());
}

// The first heading of the page shown.
std::string Heading(const QTextBrowser& Browser) {
    for (QTextBlock B = Browser.document()->begin(); B.isValid(); B = B.next()) {
        if (B.blockFormat().headingLevel() == 1) {
            return B.text().toStdString();
        }
    }
    return {};
}

struct TSectionRow {
    const char* Item;    // in the list of sections
    const char* Page;    // its file
    const char* Heading; // the page's first heading
    const char* Phrase;  // words only that page holds
};

struct TLanguageRow {
    TLanguage Language;
    const char* Title;
    const char* MenuItem;
    std::vector<TSectionRow> Sections;
};

const std::vector<TLanguageRow>& Languages() {
    static const std::vector<TLanguageRow> Rows{
        {TLanguage::Russian,
         "Справка — Проходчик",
         "Содержание",
         {{"Как пользоваться", "manual.html", "Как пользоваться «Проходчиком»", "Волна по шагам"},
          {"Словарь", "glossary.html", "Словарь", "очередь стен"},
          {"Урок: почему волна права", "lesson.html", "Урок: почему волна права",
           "Почему слой k — это ровно k гранат"}}},
        {TLanguage::English,
         "Help — Prokhodchik",
         "Contents",
         {{"How to use it", "manual.html", "How to use Prokhodchik", "The wave step by step"},
          {"Glossary", "glossary.html", "Glossary", "wall queue"},
          {"Lesson: why the wave is right", "lesson.html", "Lesson: why the wave is right",
           "Why layer k means exactly k grenades"}}},
    };
    return Rows;
}

TEST(HelpWindow, F1OpensItAndEachSectionSpeaksTheWindowsLanguage) {
    for (const TLanguageRow& Row : Languages()) {
        SCOPED_TRACE(Row.Title);
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        Driver.Grid().setFocus();
        Driver.Key(Qt::Key_F1);
        THelpWindow* Help = ShownHelp(Driver.Main);
        ASSERT_NE(Help, nullptr);
        EXPECT_EQ(Help->windowTitle().toStdString(), Row.Title);
        QTextBrowser* Browser = Help->Browser;
        EXPECT_TRUE(QTest::qWaitFor([&] { return Browser->hasFocus(); }, 2000));
        const QString Language = Row.Language == TLanguage::English ? "en" : "ru";
        ASSERT_EQ(Help->lstSections->count(), static_cast<int>(Row.Sections.size()));
        // The manual first; then each section as its item in the list is clicked.
        EXPECT_EQ(Heading(*Browser), Row.Sections[0].Heading);
        for (int I = static_cast<int>(Row.Sections.size()) - 1; I >= 0; --I) {
            const TSectionRow& Section = Row.Sections[static_cast<std::size_t>(I)];
            SCOPED_TRACE(Section.Page);
            EXPECT_EQ(Help->lstSections->item(I)->text().toStdString(), Section.Item);
            ClickRow(Help->lstSections, I);
            EXPECT_EQ(Browser->source().toString(),
                      QString("qrc:/help/%1/%2").arg(Language, Section.Page));
            EXPECT_EQ(Heading(*Browser), Section.Heading);
            EXPECT_TRUE(Browser->toPlainText().contains(QString::fromUtf8(Section.Phrase)));
            EXPECT_EQ(Help->lstSections->currentRow(), I);
        }
        // Back and forward by the keys, the list following the page shown.
        Browser->setFocus();
        QTest::keyClick(Browser, Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(Browser->source().fileName(), "glossary.html");
        EXPECT_EQ(Help->lstSections->currentRow(), 1);
        EXPECT_TRUE(Help->btnForward->isEnabled());
        QTest::keyClick(Browser, Qt::Key_Right, Qt::AltModifier);
        EXPECT_EQ(Browser->source().fileName(), "manual.html");
        EXPECT_EQ(Help->lstSections->currentRow(), 0);
        // A link followed from the keyboard: Tab to the first, Enter opens it (the glossary).
        ClickRow(Help->lstSections, 2);
        Browser->setFocus();
        QTest::keyClick(Browser, Qt::Key_Tab);
        QTest::keyClick(Browser, Qt::Key_Return);
        EXPECT_EQ(Browser->source().fileName(), "glossary.html");
        // Esc closes it; F1 brings the same window back.
        QTest::keyClick(Browser, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Help->isVisible(); }, 2000));
        // Closed, it gives the keys back to the main window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Driver.Main, 2000));
        Idle();
        Driver.Key(Qt::Key_F1);
        EXPECT_EQ(ShownHelp(Driver.Main), Help);
        EXPECT_EQ(Driver.Main->findChildren<THelpWindow*>().size(), 1);
        // In the menu «Справка», with F1 beside it; chosen there with the mouse, it brings the
        // window to the front once more.
        QAction* Item = Driver.Main->findChild<QAction*>("actHelp");
        ASSERT_NE(Item, nullptr);
        EXPECT_EQ(Item->text().toStdString(), Row.MenuItem);
        EXPECT_EQ(Item->shortcut(), QKeySequence(QKeySequence::HelpContents));
        QTest::keyClick(Browser, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Help->isVisible(); }, 2000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Driver.Main, 2000));
        Idle();
        QMenu* Menu = nullptr;
        for (QObject* Holder : Item->associatedObjects()) {
            Menu = Menu != nullptr ? Menu : qobject_cast<QMenu*>(Holder);
        }
        ASSERT_NE(Menu, nullptr);
        QMenuBar* Bar = Driver.Main->menuBar();
        QTest::mouseClick(Bar, Qt::LeftButton, Qt::NoModifier,
                          Bar->actionGeometry(Menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Menu->isVisible(); }, 2000));
        QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier,
                          Menu->actionGeometry(Item).center());
        EXPECT_EQ(ShownHelp(Driver.Main), Help);
        EXPECT_FALSE(Help->lstSections->accessibleName().isEmpty());
        EXPECT_FALSE(Browser->accessibleName().isEmpty());
    }
}

// Every link of every page names a page and an anchor that exist, and every picture is there.
TEST(HelpWindow, EveryLinkAndPictureOfEachPageLeadsSomewhere) {
    for (const TLanguageRow& Row : Languages()) {
        const TWindowLanguage Speaking(Row.Language);
        THelpWindow Help(nullptr);
        for (const THelpWindow::TSection Section :
             {THelpWindow::TSection::Manual, THelpWindow::TSection::Glossary,
              THelpWindow::TSection::Lesson}) {
            Help.ShowSection(Section);
            const QUrl Page = Help.Browser->source();
            SCOPED_TRACE(Page.toString().toStdString());
            int Links = 0;
            for (QTextBlock B = Help.Browser->document()->begin(); B.isValid(); B = B.next()) {
                for (auto F = B.begin(); !F.atEnd(); ++F) {
                    const QTextCharFormat Format = F.fragment().charFormat();
                    if (Format.isImageFormat()) {
                        const QUrl Picture = Page.resolved(QUrl(Format.toImageFormat().name()));
                        EXPECT_TRUE(QFile::exists(":" + Picture.path()))
                            << Picture.path().toStdString();
                        const QVariant Image =
                            Help.Browser->loadResource(QTextDocument::ImageResource, Picture);
                        EXPECT_TRUE(Image.isValid()) << Picture.path().toStdString();
                    }
                    if (!Format.isAnchor() || Format.anchorHref().isEmpty()) {
                        continue;
                    }
                    ++Links;
                    const QUrl Target = Page.resolved(QUrl(Format.anchorHref()));
                    SCOPED_TRACE(Target.toString().toStdString());
                    EXPECT_EQ(Target.scheme(), "qrc");
                    QFile File(":" + Target.path());
                    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
                    if (Target.hasFragment()) {
                        const QString Html = QString::fromUtf8(File.readAll());
                        EXPECT_TRUE(Html.contains(QString("name=\"%1\"").arg(Target.fragment())));
                    }
                }
            }
            EXPECT_GT(Links, 0);
        }
    }
}

TEST(HelpWindow, ThePanelsPythonTabShowsTheProgramAndCopiesIt) {
    QFile Source(WAVE_PY);
    ASSERT_TRUE(Source.open(QIODevice::ReadOnly));
    const QString Program = QString::fromUtf8(Source.readAll());
    const struct {
        TLanguage Language;
        const char* Step;
        const char* Copy;
        const char* Copied;
    } Rows[] = {
        {TLanguage::Russian, "Шаг", "Копировать", "Программа скопирована в буфер обмена."},
        {TLanguage::English, "Step", "Copy", "The program is copied to the clipboard."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Copy);
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        Driver.Key(Qt::Key_F8);
        auto* Panel = Driver.Main->findChild<TAlgorithmPanel*>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Panel->tabsPanel != nullptr; }, 2000));
        QTabWidget* Tabs = Panel->tabsPanel;
        ASSERT_EQ(Tabs->count(), 2);
        EXPECT_EQ(Tabs->tabText(0).toStdString(), Row.Step);
        EXPECT_EQ(Tabs->tabText(1).toStdString(), "Python");
        QTest::mouseClick(Tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          Tabs->tabBar()->tabRect(1).center());
        ASSERT_EQ(Tabs->currentIndex(), 1);
        QPlainTextEdit* Text = Panel->txtProgram;
        EXPECT_TRUE(Text->isVisible());
        EXPECT_EQ(Text->toPlainText(), Program);
        EXPECT_TRUE(Text->isReadOnly());
        EXPECT_TRUE(QFontInfo(Text->font()).fixedPitch());
        EXPECT_FALSE(Text->accessibleName().isEmpty());
        EXPECT_EQ(Panel->btnCopy->text().toStdString(), Row.Copy);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Panel->btnCopy, Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), Program);
        // From the keyboard: Tab leaves the program for the button, Space presses it.
        QGuiApplication::clipboard()->clear();
        Text->setFocus();
        QTest::keyClick(Text, Qt::Key_Tab);
        ASSERT_TRUE(Panel->btnCopy->hasFocus());
        QTest::keyClick(Panel->btnCopy, Qt::Key_Space);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), Program);
        EXPECT_EQ(Panel->lblCopied->text().toStdString(), Row.Copied);
        // The note is read whole: all its lines in its height, all of it in the panel's view.
        Idle();
        QLabel* Note = Panel->lblCopied;
        EXPECT_GE(Note->height(), Note->heightForWidth(Note->width()));
        QWidget* View = Panel->findChild<QScrollArea*>()->viewport();
        EXPECT_TRUE(View->rect().contains(QRect(Note->mapTo(View, QPoint(0, 0)), Note->size())));
    }
}

// The window's actions that answer to a key: its menus' and bars', and those of «Рядом».
QList<const QAction*> KeyedActions(const TMazeFrame& Main, const TSideBySide& Side) {
    QList<const QAction*> Keyed;
    for (const QList<QAction*>& Actions :
         {Main.findChildren<QAction*>(), Side.findChildren<QAction*>()}) {
        for (const QAction* Action : Actions) {
            if (!Action->shortcuts().isEmpty()) {
                Keyed.push_back(Action);
            }
        }
    }
    return Keyed;
}

// Whether Text names one of the action's keys: "F6" alone is not named by "Shift+F6", nor
// "Ctrl+F5" by "F5".
bool NamesAKey(const QString& Text, const QAction& Action) {
    for (const QKeySequence& Key : Action.shortcuts()) {
        const QRegularExpression Word(
            QString("(^|[^\\w+])%1($|[^\\w])")
                .arg(QRegularExpression::escape(Key.toString(QKeySequence::PortableText))));
        if (Text.contains(Word)) {
            return true;
        }
    }
    return false;
}

// Every key the window answers to through its menus, its bars and «Рядом» is named on the help's
// page in each language, and in README, so a key added to the window without a word on it is
// caught.
TEST(HelpWindow, TheManualAndTheReadmeNameEveryKeyOfTheWindow) {
    QFile Readme(README_MD);
    ASSERT_TRUE(Readme.open(QIODevice::ReadOnly));
    const QString ReadmeText = QString::fromUtf8(Readme.readAll());
    for (const TLanguageRow& Row : Languages()) {
        SCOPED_TRACE(Row.Title);
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        THelpWindow Help(nullptr);
        Help.ShowSection(THelpWindow::TSection::Manual);
        const QString Page = Help.Browser->toPlainText();
        const TSideBySide Side(Driver.Main);
        const QList<const QAction*> Keyed = KeyedActions(*Driver.Main, Side);
        EXPECT_GT(Keyed.size(), 20);
        for (const QAction* Action : Keyed) {
            const std::string Said =
                Action->text().toStdString() + ": " + Action->shortcut().toString().toStdString();
            EXPECT_TRUE(NamesAKey(Page, *Action)) << "the manual, " << Said;
            EXPECT_TRUE(NamesAKey(ReadmeText, *Action)) << "README, " << Said;
        }
    }
}

// On the screen it runs on (ctest runs it on a 1366 x 768 one and on a 1280 x 800 one at twice
// the scale): the window and its least size fit, so no part of a page is out of reach.
TEST(HelpWindow, FitsTheScreen) {
    TFormDriver Driver(TFrame::Framed);
    ASSERT_TRUE(Driver.Active);
    Driver.Key(Qt::Key_F1);
    THelpWindow* Help = ShownHelp(Driver.Main);
    ASSERT_NE(Help, nullptr);
    const QRect Screen = Help->screen()->availableGeometry();
    std::printf("screen %dx%d\n", Screen.width(), Screen.height());
    EXPECT_LE(Help->width(), Screen.width());
    EXPECT_LE(Help->height(), Screen.height());
    EXPECT_LE(Help->minimumSizeHint().width(), Screen.width());
    EXPECT_LE(Help->minimumSizeHint().height(), Screen.height());
    // Still room for the page beside the list of sections.
    EXPECT_GE(Help->Browser->width(), Help->lstSections->width());
}

} // namespace
