// Shows the modal message box; the event loop keeps running while it is open.
#include "MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

// Shows a text in a modal box and returns only once the user has closed it. The box is sized
// before it is centred, since its frame is measured for the move, and it takes the font of the
// parent's window when there is one.
void ShowModalMessage(QWidget* Parent, const QString& Text) {
    QMessageBox Box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), Text,
                    QMessageBox::Ok, Parent);
    Box.setObjectName("MessageBox");
    if (Parent != nullptr) {
        Box.setFont(Parent->window()->font());
    }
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
