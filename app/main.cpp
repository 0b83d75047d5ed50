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

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// The toolkit's own diagnostics (a runtime folder it would like, a font it lacks) are in English
// and no business of a command-line user; only a fatal one, which ends the program, is told.
void QuietToolkit(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
    if (Type == QtFatalMsg) {
        Note(Tell({"внутренняя ошибка", "internal error"}) + ": " + Text.toStdString());
    }
}

// The arguments as our parser sees them once the toolkit has taken its own (-platform, -style
// and the like, with their values), read before any toolkit object exists.
QStringList WithoutToolkitOptions(int argc, char** argv) {
    static constexpr const char* WithValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
        "display",     "geometry",           "qmljsdebugger"};
    static constexpr const char* Switches[] = {"reverse", "widgetcount", "nograb", "dograb",
                                               "sync"};
    QStringList Arguments{QString::fromLocal8Bit(argv[0])};
    for (int I = 1; I < argc; ++I) {
        const char* Name = argv[I];
        if (std::strcmp(Name, "--") == 0) {
            for (; I < argc; ++I) {
                Arguments << QString::fromLocal8Bit(argv[I]);
            }
            break;
        }
        Name += Name[0] == '-' && Name[1] == '-' ? 2 : Name[0] == '-' ? 1 : 0;
        const auto Is = [Name](const char* Option) {
            const std::size_t Length = std::strlen(Option);
            return std::strncmp(Name, Option, Length) == 0 &&
                   (Name[Length] == '\0' || Name[Length] == '=');
        };
        if (Name != argv[I] && std::any_of(std::begin(WithValue), std::end(WithValue), Is)) {
            I += std::strchr(Name, '=') == nullptr ? 1 : 0;
            continue;
        }
        if (Name != argv[I] && std::any_of(std::begin(Switches), std::end(Switches), Is)) {
            continue;
        }
        Arguments << QString::fromLocal8Bit(argv[I]);
    }
    return Arguments;
}

// What a QCoreApplication would take out of the arguments, where none is made: -qmljsdebugger=X
// (one dash or two), and -qmljsdebugger X when a value follows, wherever they stand.
void DropCoreOptions(int& argc, char** argv) {
    int Kept = 1;
    for (int I = 1; I < argc; ++I) {
        const char* Name = argv[I];
        if (Name[0] == '-' && Name[1] == '-') {
            ++Name;
        }
        if (std::strncmp(Name, "-qmljsdebugger=", 15) == 0) {
            continue;
        }
        if (std::strcmp(Name, "-qmljsdebugger") == 0 && I + 1 < argc) {
            ++I;
            continue;
        }
        argv[Kept++] = argv[I];
    }
    argv[Kept] = nullptr;
    argc = Kept;
}

// The command line, with no window. The toolkit's application is made only to paint a PDF's
// text, which needs its fonts (on the offscreen platform when no other is asked for): the other
// commands need none, and making one would cost every run, a large --solve's peak included.
int RunWithoutWindow(int argc, char** argv) {
    qInstallMessageHandler(QuietToolkit);
    PrepareLocale();
    QCoreApplication::setApplicationName("prokhodchik");
    QCoreApplication::setApplicationVersion(PROKH_VERSION);
    std::unique_ptr<QGuiApplication> App;
    if (WantsPainting(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // It takes the toolkit's own options out of argc and argv.
        App = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        DropCoreOptions(argc, argv);
    }
    return RunCommandLine(argc, argv);
}

// No display to open the window on: a mistyped option is told as such first, as the display
// would not help it; else what to do without a window. Returns 2.
int NoDisplay(int argc, char** argv) {
    QCommandLineParser Parser;
    DescribeOptions(Parser);
    if (const std::string Fault = ParseArguments(Parser, WithoutToolkitOptions(argc, argv));
        !Fault.empty()) {
        return UsageError(Fault);
    }
    Note(Tell({"нет дисплея (DISPLAY и WAYLAND_DISPLAY не заданы); без окна: "
               "prokhodchik --solve ФАЙЛ",
               "no display (DISPLAY and WAYLAND_DISPLAY are not set); with no window: "
               "prokhodchik --solve FILE"}));
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    HoldClosedStandardStreams();
    // Before PrepareLocale: it may set LC_ALL to C.UTF-8, which would read as English.
    static_cast<void>(CommandLanguage());
    if (WantsCommandLine(argc, argv)) {
        return RunWithoutWindow(argc, argv);
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return NoDisplay(argc, argv);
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
        return UsageError(Tell({"лишний аргумент: «{1}»; окно открывает один файл",
                                "an argument too many: “{1}”; the window opens one file"},
                               {Quoted(Parser.positionalArguments()[1].toStdString())}));
    }
    TMazeFrame Window;
    Form1 = Window.Form();
    Window.show();
    if (!Parser.positionalArguments().isEmpty()) {
        Window.OpenFile(Parser.positionalArguments().front());
    }
    return QApplication::exec();
}
