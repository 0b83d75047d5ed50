// Program entry: the command-line solver with no display, or the application, its window and
// its message loop.
#include "Application.h"
#include "CommandLine.h"
#include "MazeFrame.h"
#include "ProgramIcon.h"
#include "UGeneral.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (WantsCommandLine(argc, argv)) {
        PrepareLocale();
        QCoreApplication App(argc, argv);
        QCoreApplication::setApplicationName("prokhodchik");
        QCoreApplication::setApplicationVersion(PROKH_VERSION);
        return RunCommandLine();
    }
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
    QCommandLineParser Parser;
    DescribeOptions(Parser);
    Parser.process(App);
    TMazeFrame Window;
    Form1 = Window.Form();
    Window.show();
    if (!Parser.positionalArguments().isEmpty()) {
        Window.OpenFile(Parser.positionalArguments().front());
    }
    return QApplication::exec();
}
