// Program entry: the application, the main window and its message loop.
#include "Application.h"
#include "ProgramIcon.h"
#include "UGeneral.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("prokhodchik: no display found (DISPLAY and WAYLAND_DISPLAY are unset)\n",
                   stderr);
        return 1;
    }
    PrepareLocale();
    QApplication App(argc, argv);
    SetUpApplication();
    QApplication::setWindowIcon(ProgramIcon());
    TForm1 Window;
    Form1 = &Window;
    Window.show();
    return QApplication::exec();
}
