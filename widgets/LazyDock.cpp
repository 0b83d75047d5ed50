// Makes a dock's contents on its first showing.
#include "LazyDock.h"

#include <utility>

TLazyDock::TLazyDock(const QString& Title, QWidget* Parent, std::function<QWidget*()> Make)
    : QDockWidget(Title, Parent), FMake(std::move(Make)) {}

QWidget* TLazyDock::Contents() {
    if (FMake) {
        // Taken out first: whatever the contents do as they are made may show the dock again.
        const auto Make = std::exchange(FMake, nullptr);
        setWidget(Make());
    }
    return widget();
}

void TLazyDock::setVisible(bool Visible) {
    if (Visible) {
        Contents();
    }
    QDockWidget::setVisible(Visible);
}
