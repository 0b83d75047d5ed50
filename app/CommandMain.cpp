// The program that runs the commands needing only the toolkit's core (all but --generate and its
// PDF), which prokhodchik hands over to it: it loads none of the window's libraries.
#include "CommandIo.h"
#include "CommandLine.h"
#include "LessonCommands.h"

#include <QCommandLineParser>

// prokhodchik runs --generate itself (WantsWindowCode) and hands nothing of it over: only this
// program started by hand can come here.
int RunGenerate(const QCommandLineParser&) {
    Note(Tell({"«--generate» выполняет сама программа prokhodchik",
               "“--generate” is run by the program prokhodchik itself"}));
    return 2;
}

int main(int argc, char* argv[]) {
    HoldClosedStandardStreams();
    static_cast<void>(CommandLanguage());
    return RunCommands(argc, argv);
}
