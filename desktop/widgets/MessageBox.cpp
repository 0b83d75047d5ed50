// Shows the modal message box; the event loop keeps running while it is open.
#include "MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>

namespace {

const char* const TitleKept = "prokhTitleKept";

// Widens each message box as it is about to be shown.
class TTitleKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Show) {
            if (auto* Box = qobject_cast<QMessageBox*>(Watched)) {
                KeepTitleWhole(*Box);
            }
        }
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

void KeepTitleWhole(QMessageBox& Box) {
    auto* Grid = qobject_cast<QGridLayout*>(Box.layout());
    if (Grid == nullptr || Box.property(TitleKept).toBool()) {
        return;
    }
    Box.setProperty(TitleKept, true);
    QFont Title = Box.font();
    Title.setBold(true);
    const int Width = QFontMetrics(Title).horizontalAdvance(Box.windowTitle()) + TitleBarRoom;
    // The box sizes itself from its layout's least width when shown: a strut widens it.
    Grid->addItem(new QSpacerItem(Width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  Grid->rowCount(), 0, 1, Grid->columnCount());
}

void KeepMessageTitlesWhole(QObject* Owner) {
    qApp->installEventFilter(new TTitleKeeper(Owner));
}

void ShowModalMessage(QWidget* Parent, const QString& Text) {
    QMessageBox Box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), Text,
                    QMessageBox::Ok, Parent);
    Box.setObjectName("MessageBox");
    if (Parent != nullptr) {
        Box.setFont(Parent->window()->font());
    }
    KeepTitleWhole(Box); // before it is centred
    Box.adjustSize();
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        QRect Frame = Box.frameGeometry();
        Frame.moveCenter(Screen->availableGeometry().center());
        Box.move(Frame.topLeft());
    }
    Box.exec();
}

void TMessageBoxOut::ShowMessage(const std::string& Text) {
    ShowModalMessage(FParent, QString::fromStdString(Text));
}
