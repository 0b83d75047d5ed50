// The «Недавние» menu: the files last opened or saved, newest first, kept in the settings.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

class TRecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxFiles = 8;

    // Fills Menu, and keeps it filled, from the settings.
    explicit TRecentFiles(QMenu* Menu, QObject* Parent = nullptr);

    QStringList Files() const;
    // To the top of the list; the oldest beyond MaxFiles goes.
    void Remember(const QString& Path);
    void Forget(const QString& Path);
    // While blocked the menu stays disabled, whatever the list holds.
    void SetBlocked(bool Blocked);

signals:
    // The user picked Path from the menu.
    void Chosen(const QString& Path);

private:
    void Store(const QStringList& Files);
    void UpdateMenu();

    QMenu* FMenu;
    bool FBlocked = false;
};
