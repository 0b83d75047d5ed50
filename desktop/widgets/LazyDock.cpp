// Makes a dock's contents on its first showing.
#include "LazyDock.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include <utility>

TLazyDock::TLazyDock(const QString& Title, QWidget* Parent, std::function<QWidget*()> Make)
    : QDockWidget(Title, Parent), FMake(std::move(Make)) {}

QWidget* TLazyDock::Contents() {
    if (FMake) {
        // Taken out first: whatever the contents do as they are made may show the dock again.
        const auto Make = std::exchange(FMake, nullptr);
        auto* Area = new QScrollArea(this);
        Area->setFrameShape(QFrame::NoFrame);
        Area->setWidgetResizable(true);
        Area->setFocusPolicy(Qt::NoFocus); // Tab goes from control to control of the panel
        FContents = Make();
        Area->setWidget(FContents);
        // Only the height scrolls: the panel keeps the width its texts wrap in.
        Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Area->setMinimumWidth(
            std::max(FContents->minimumWidth(), FContents->minimumSizeHint().width()) +
            Area->verticalScrollBar()->sizeHint().width());
        setWidget(Area);
    }
    return FContents;
}

void TLazyDock::setVisible(bool Visible) {
    Visible = Visible && (FMode == nullptr || FMode->isChecked());
    if (Visible) {
        Contents();
    }
    QDockWidget::setVisible(Visible);
}
