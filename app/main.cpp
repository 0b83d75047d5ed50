// Program entry: the command-line solver with no display, or the application, its window and
// its message loop.
#include "Application.h"
#include "CommandIo.h"
#include "CommandLine.h"
#include "MazeFrame.h"
#include "ProgramIcon.h"
#include "UGeneral.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char* argv[]) {
    HoldClosedStandardStreams();
    if (WantsCommandLine(argc, argv)) {
        PrepareLocale();
        QCoreApplication App(argc, argv);
        QCoreApplication::setApplicationName("prokhodchik");
        QCoreApplication::setApplicationVersion(PROKH_VERSION);
        return RunCommandLine();
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("prokhodchik: нет дисплея (DISPLAY и WAYLAND_DISPLAY не заданы); без окна: "
                   "prokhodchik --solve ФАЙЛ\n",
                   stderr);
        return 2;
    }
    PrepareLocale();
    QApplication App(argc, argv);
    SetUpApplication();
    QApplication::setWindowIcon(ProgramIcon());
    // The toolkit has taken its own options (-platform, -style) out of the arguments by now.
    QCommandLineParser Parser;
    DescribeOptions(Parser);
    if (const std::string Fault = ParseArguments(Parser, QApplication::arguments());
        !Fault.empty()) {
        return UsageError(Fault);
    }
    if (Parser.positionalArguments().size() > 1) {
        return UsageError("лишний аргумент: «" +
                          Quoted(Parser.positionalArguments()[1].toStdString()) +
                          "»; окно открывает один файл");
    }
    TMazeFrame Window;
    Form1 = Window.Form();
    Window.show();
    if (!Parser.positionalArguments().isEmpty()) {
        Window.OpenFile(Parser.positionalArguments().front());
    }
    return QApplication::exec();
}
