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
#include <string>

#include <unistd.h>

namespace {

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

// Starts, in this process's place, the program that runs the commands needing only the toolkit's
// core: beside this one in the build, in the folder it is installed to. Returns when neither is
// there to start.
void HandToCommandProgram(char** argv) {
    std::string Self(4096, '\0');
    const ssize_t Length = ::readlink("/proc/self/exe", Self.data(), Self.size());
    if (Length <= 0 || static_cast<std::size_t>(Length) >= Self.size()) {
        return;
    }
    Self.resize(static_cast<std::size_t>(Length));
    Self.resize(Self.rfind('/') + 1);
    for (const char* Folder : {"", PROKH_COMMANDS_FROM_BIN "/"}) {
        const std::string Program = Self + Folder + "prokhodchik-commands";
        ::execv(Program.c_str(), argv);
    }
}

// The command line, with no window. The commands that need only the toolkit's core are handed
// to the program of their own beside this one, which does not load the window's libraries: a
// large --solve's peak is the smaller for it. Where it cannot be started they run here, as they
// do there.
int RunWithoutWindow(int argc, char** argv) {
    if (!WantsWindowCode(argc, argv)) {
        HandToCommandProgram(argv);
        return RunCommands(argc, argv);
    }
    // A PDF's text is painted with the toolkit's fonts, on the offscreen platform when no other
    // is asked for; the application takes the toolkit's own options out of argc and argv.
    QuietToolkit();
    PrepareLocale();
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
