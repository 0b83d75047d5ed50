// The help window: pages built into the program (data/help/ru, data/help/en), so help works with
// no network and no installed documentation.
#include "HelpWindow.h"

#include "Application.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The order is that of the rows in lstSections: a row's number is the index here. A new section
// needs its place in both, and a page name of its own.
constexpr std::array Sections{THelpWindow::TSection::Manual, THelpWindow::TSection::Glossary,
                              THelpWindow::TSection::Lesson};

// FollowSource also uses these names to find a section from its page, so no two sections may share
// one.
QString PageName(THelpWindow::TSection Section) {
    switch (Section) {
    case THelpWindow::TSection::Glossary:
        return "glossary.html";
    case THelpWindow::TSection::Lesson:
        return "lesson.html";
    case THelpWindow::TSection::Manual:
        break;
    }
    return "manual.html";
}

} // namespace

QUrl THelpWindow::SectionUrl(TSection Section) {
    const QString Language = AppLanguage() == TLanguage::English ? "en" : "ru";
    return QUrl(QString("qrc:/help/%1/%2").arg(Language, PageName(Section)));
}

// Qt::Window makes this a separate window even with a Parent, which still owns it. Parent may be
// null: the primary screen then gives the size.
THelpWindow::THelpWindow(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Справка — Проходчик"));
    setAccessibleName(windowTitle());

    lstSections = new QListWidget(this);
    lstSections->setObjectName("HelpSections");
    lstSections->setAccessibleName(tr("Разделы справки"));
    // The rows must follow the order of Sections, because ConnectParts turns a row's number into a
    // section by index.
    lstSections->addItem(tr("Как пользоваться"));
    lstSections->addItem(tr("Словарь"));
    lstSections->addItem(tr("Урок: почему волна права"));
    lstSections->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // As wide as the longest name needs and no wider: a name of 150 pixels with a frame of 1 gives
    // 150 + 4 + 8 = 162. It has to come after the rows are added, as they are what is measured.
    lstSections->setMaximumWidth(lstSections->sizeHintForColumn(0) + 4 * lstSections->frameWidth() +
                                 8);

    Browser = new QTextBrowser(this);
    Browser->setObjectName("HelpBrowser");
    Browser->setAccessibleName(tr("Текст справки"));
    Browser->setOpenExternalLinks(false);

    btnBack = new QToolButton(this);
    btnBack->setText(tr("← Назад"));
    btnBack->setToolTip(tr("Назад (Alt+←)"));
    btnBack->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Both buttons start disabled and follow the browser's history signals from then on.
    btnBack->setEnabled(false);
    btnForward = new QToolButton(this);
    btnForward->setText(tr("Вперёд →"));
    btnForward->setToolTip(tr("Вперёд (Alt+→)"));
    btnForward->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnForward->setEnabled(false);

    auto* Bar = new QHBoxLayout;
    Bar->addWidget(btnBack);
    Bar->addWidget(btnForward);
    Bar->addStretch(1);
    auto* Page = new QVBoxLayout;
    Page->addLayout(Bar);
    Page->addWidget(Browser, 1);
    auto* Whole = new QHBoxLayout(this);
    Whole->addWidget(lstSections);
    Whole->addLayout(Page, 1);

    // Comes after the parts exist and before the first ShowSection, so that FollowSource hears of
    // the first page and marks its row.
    ConnectParts();
    setTabOrder(lstSections, Browser);
    // A comfortable page, never larger than the screen it opens on.
    const QRect Room =
        (Parent != nullptr ? Parent->screen() : QApplication::primaryScreen())->availableGeometry();
    // On a screen with 800 × 600 available the window gets 720 × 540; on a large one it stops at
    // 900 × 700.
    resize(std::min(900, Room.width() * 9 / 10), std::min(700, Room.height() * 9 / 10));
    ShowSection(TSection::Manual);
}

void THelpWindow::ConnectParts() {
    connect(btnBack, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(btnForward, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, btnBack, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, btnForward, &QToolButton::setEnabled);
    // The list and the browser drive each other: a chosen row sets the page, and a page reached by
    // a link or the history sets the row. FollowSource silences the list meanwhile, so the circle
    // does not close.
    connect(Browser, &QTextBrowser::sourceChanged, this, &THelpWindow::FollowSource);
    connect(lstSections, &QListWidget::currentRowChanged, this, [this](int Row) {
        // The row is -1 when the list has no current item.
        if (Row >= 0 && Row < static_cast<int>(Sections.size())) {
            ShowSection(Sections[static_cast<std::size_t>(Row)]);
        }
    });

    // The keys of a browser: back and forward, larger and smaller text, close.
    auto Key = [this](QKeySequence Keys, auto Slot) {
        auto* Shortcut = new QShortcut(Keys, this);
        connect(Shortcut, &QShortcut::activated, this, Slot);
    };
    Key(QKeySequence::Back, [this] { Browser->backward(); });
    Key(QKeySequence::Forward, [this] { Browser->forward(); });
    Key(QKeySequence::ZoomIn, [this] { Browser->zoomIn(); });
    Key(QKeySequence::ZoomOut, [this] { Browser->zoomOut(); });
    Key(QKeySequence::Close, [this] { close(); });
    Key(Qt::Key_Escape, [this] { close(); });
}

void THelpWindow::ShowSection(TSection Section) {
    const QUrl Url = SectionUrl(Section);
    // A page already shown is not set again.
    if (Browser->source() != Url) {
        Browser->setSource(Url);
    }
}

void THelpWindow::closeEvent(QCloseEvent* Event) {
    // Closing hides the window without deleting it, so AddHelpAction finds it again with its page
    // and history.
    QWidget::closeEvent(Event);
    // The keys go back to the maze the help was opened from, whatever the desktop would choose.
    if (parentWidget() != nullptr) {
        parentWidget()->activateWindow();
    }
}

void THelpWindow::FollowSource(const QUrl& Source) {
    // The file name leaves out the folder and any anchor, so manual.html#keys still marks the
    // manual. A page that belongs to no section leaves the choice as it was.
    const QString Page = Source.fileName();
    for (std::size_t I = 0; I < Sections.size(); ++I) {
        if (PageName(Sections[I]) == Page) {
            // Without this, the new row would call ShowSection, and a link from the glossary to
            // manual.html#keys would be replaced by plain manual.html, losing its place.
            const QSignalBlocker Still(lstSections);
            lstSections->setCurrentRow(static_cast<int>(I));
        }
    }
}

void AddHelpAction(QMenu* Menu, QWidget* Owner) {
    QAction* Help = Menu->addAction(THelpWindow::tr("Содержание", "the help's contents"));
    Help->setObjectName("actHelp");
    Help->setShortcut(QKeySequence::HelpContents);
    // F1 works wherever the focus is in the window, the grid and the fields included.
    Help->setShortcutContext(Qt::WindowShortcut);
    // The owner needs the action as well as the menu, so that the shortcut belongs to the window
    // itself.
    Owner->addAction(Help);
    QObject::connect(Help, &QAction::triggered, Owner, [Owner] {
        // The window is made at the first request and found by its type among Owner's direct
        // children afterwards, which keeps it to one per owner.
        auto* Window = Owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (Window == nullptr) {
            Window = new THelpWindow(Owner);
        }
        Window->show();
        Window->raise();
        Window->activateWindow();
        // With the focus in the text, the arrow and page keys scroll it at once.
        Window->Browser->setFocus();
    });
}
