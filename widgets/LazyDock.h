// A dock whose contents are made the first time it is shown, so a panel hidden at start-up costs
// the window nothing until the user opens it.
#pragma once

#include <QDockWidget>

#include <functional>

class TLazyDock : public QDockWidget {
    Q_OBJECT

public:
    // Make is called once, just before the dock first becomes visible (a remembered open dock
    // is made as the window restores it); the dock then owns what it returns.
    TLazyDock(const QString& Title, QWidget* Parent, std::function<QWidget*()> Make);

    // The contents, made now if they were not yet.
    QWidget* Contents();
    void setVisible(bool Visible) override;

private:
    std::function<QWidget*()> FMake;
};
