// «Справка»: the manual, the glossary and a short lesson on the search, local pages in the
// window's language shown in a browser with back, forward and a list of the sections.
#pragma once

#include <QUrl>
#include <QWidget>

class QListWidget;
class QMenu;
class QTextBrowser;
class QToolButton;

class THelpWindow final : public QWidget {
    Q_OBJECT

public:
    enum class TSection { Manual, Glossary, Lesson };

    explicit THelpWindow(QWidget* Parent);

    // The page of Section in the window's language, a qrc: address.
    static QUrl SectionUrl(TSection Section);
    void ShowSection(TSection Section);

    // The parts, for tests.
    QListWidget* lstSections;
    QTextBrowser* Browser;
    QToolButton* btnBack;
    QToolButton* btnForward;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    // The buttons, the list and the keys of a browser.
    void ConnectParts();
    // The section whose page is shown is the one chosen in the list.
    void FollowSource(const QUrl& Source);
};

// «Справка» (F1) in Menu: opens Owner's one help window, or brings it to the front.
void AddHelpAction(QMenu* Menu, QWidget* Owner);
