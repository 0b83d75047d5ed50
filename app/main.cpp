// Program entry: the command-line solver with no display, or the application, its window and
// its message loop.
#include "Application.h"
#include "CommandIo.h"
#include "CommandLine.h"
#include "LessonCommands.h"
#include "MazeFrame.h"
#include "ProgramIcon.h"
#include "UGeneral.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    HoldClosedStandardStreams();
    if (WantsCommandLine(argc, argv)) {
        PrepareLocale();
        // A PDF's text is painted with the toolkit's fonts: that needs a GUI application, which
        // runs on the offscreen platform when no other is asked for.
        std::unique_ptr<QCoreApplication> App;
        if (WantsPainting(argc, argv)) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
            App = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            App = std::make_unique<QCoreApplication>(argc, argv);
        }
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
