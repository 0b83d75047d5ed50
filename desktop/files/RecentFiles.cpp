// The recent files' list in the settings and the menu that shows it.
#include "RecentFiles.h"

#include "Application.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {
// Keeps a short list of file paths in the settings and builds a menu from it. The settings hold
// the list itself, so a change reads it, edits it and stores it again, and storing rebuilds the
// menu to match. Picking an entry just emits a signal with its path.
const char* const RecentKey = "recentFiles";
} // namespace

TRecentFiles::TRecentFiles(QMenu* Menu, QObject* Parent) : QObject(Parent), FMenu(Menu) {
    UpdateMenu();
}

QStringList TRecentFiles::Files() const {
    return Settings().Value(RecentKey).toStringList();
}

void TRecentFiles::Remember(const QString& Path) {
    QStringList List = Files();
    // Taken out before it goes on top, so a path is listed once; paths are compared as exact text.
    List.removeAll(Path);
    List.prepend(Path);
    while (List.size() > MaxFiles) {
        List.removeLast();
    }
    Store(List);
}

void TRecentFiles::Forget(const QString& Path) {
    QStringList List = Files();
    if (List.removeAll(Path) > 0) {
        Store(List);
    }
}

void TRecentFiles::Store(const QStringList& List) {
    Settings().SetValue(RecentKey, List);
    UpdateMenu();
}

void TRecentFiles::UpdateMenu() {
    FMenu->clear();
    const QStringList List = Files();
    for (qsizetype I = 0; I < List.size(); ++I) {
        const QString Path = List[I];
        // The first entry reads "&1 name", so its digit is its access key. Path is captured by
        // value because the action outlives this loop.
        QAction* Action =
            FMenu->addAction(QString("&%1 %2").arg(I + 1).arg(QFileInfo(Path).fileName()), this,
                             [this, Path] { emit Chosen(Path); });
        Action->setStatusTip(Path);
        Action->setToolTip(Path);
    }
    FMenu->setEnabled(!List.isEmpty() && !FBlocked);
}

void TRecentFiles::SetBlocked(bool Blocked) {
    FBlocked = Blocked;
    UpdateMenu();
}
