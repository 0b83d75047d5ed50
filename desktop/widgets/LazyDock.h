// A dock whose contents are made the first time it is shown, so a panel hidden at start-up costs
// the window nothing until the user opens it.
#pragma once

#include <QAction>
#include <QDockWidget>
#include <QPointer>

#include <functional>

class TLazyDock : public QDockWidget {
    Q_OBJECT

public:
    // Make is called once, just before the dock first becomes visible (a remembered open dock
    // is made as the window restores it); the dock then owns what it returns.
    TLazyDock(const QString& Title, QWidget* Parent, std::function<QWidget*()> Make);

    // The contents, made now if they were not yet. They sit in a scroll area, the dock's own
    // widget, so that a panel taller or wider than the room beside the form never makes the
    // window larger than a small screen: the panel scrolls instead.
    QWidget* Contents();
    // The contents if they are made; nothing otherwise.
    QWidget* Made() const { return FContents; }
    // The dock shows only while Mode is checked: a window putting back its remembered panels
    // never brings back alone the panel of a mode that is off.
    void ShowOnlyWhile(QAction* Mode) { FMode = Mode; }
    void setVisible(bool Visible) override;

private:
    std::function<QWidget*()> FMake;
    QPointer<QWidget> FContents;
    QPointer<QAction> FMode;
};
