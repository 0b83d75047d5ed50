// The command --generate: one maze from the generator's options, as a native file.
#include "LessonCommands.h"

#include "CommandLine.h"
#include "GenerateCommand.h"
#include "GenerateDialog.h"
#include "MazeFile.h"

#include <QRandomGenerator>

// Makes one maze from the command line and writes it as a native file, or says why it cannot.
// RunGenerate reads the options through ReadOptions, which stops at the first bad value, and hands
// over to RunVariants when variants are asked for. Otherwise it generates the maze, checks that a
// file can hold it, tells a seed the user did not give, and only then writes. Refuse, NotWritten
// and TellSeed stand outside the unnamed namespace because the variants share them.
int Refuse(std::string Text) {
    if (Text.ends_with('.')) {
        Text.pop_back();
    }
    Note(Text);
    return 2;
}

// Words are filled in two passes: Range goes into {1} of Words, and that sentence into {1} of the
// advice. The advice is for random walls without a target; GrenadesNeeded is tested for being set,
// so a target of 0 counts as given.
std::string NotWritten(const TGenerateOptions& Options, const std::string& Range,
                       const TWords& Words) {
    const std::string Said = Tell(Words, {Range});
    return Options.Kind == TGenKind::RandomWalls && !Options.GrenadesNeeded
               ? Tell({"{1} (возьмите «--wall-share» меньше или задайте «--grenades-needed K»)",
                       "{1} (take a smaller “--wall-share” or give “--grenades-needed K”)"},
                      {Said})
               : Said;
}

void TellSeed(const QCommandLineParser& Parser, const TGenerateOptions& Options) {
    if (!Parser.isSet("seed")) {
        Note(Tell({"зерно {1}", "seed {1}"}, {std::to_string(Options.Seed)}));
    }
}

namespace {

// The count options, each told with the range the generator really takes; a grenade target up
// to the limit a file can hold, so the file made says the limit the maze needs.
bool ReadCounts(const QCommandLineParser& Parser, TGenerateOptions& Options, std::string& Error) {
    // Field points into the caller's Options and is written only after the value has passed, so an
    // option not given keeps its default.
    struct TCountField {
        const char* Name;
        std::int32_t Min, Max;
        std::int32_t* Field;
    };
    // The bound of min-length is the cell count of the largest side, not of the --size given, so
    // the two options are not weighed against each other here.
    for (const TCountField& Count :
         {TCountField{"size", MinGenSide, MaxGenSide, &Options.Size},
          TCountField{"min-length", 0, MaxGenSide * MaxGenSide, &Options.MinLength}}) {
        if (Parser.isSet(Count.Name)) {
            const auto Value = CountOption(Parser, Count.Name, Count.Min, Count.Max, Error);
            if (!Value) {
                return false;
            }
            *Count.Field = *Value;
        }
    }
    // Kept out of the table above because its field is an optional: empty means no target, which
    // differs from a target of 0. As the option is set here, an empty result can only mean a bad
    // value.
    if (Parser.isSet("grenades-needed")) {
        Options.GrenadesNeeded = CountOption(Parser, "grenades-needed", 0, MaxFileGrenades, Error);
        if (!Options.GrenadesNeeded) {
            return false;
        }
    }
    return true;
}

// --seed, --ends and --wall-share.
bool ReadChoices(const QCommandLineParser& Parser, TGenerateOptions& Options, std::string& Error) {
    if (Parser.isSet("seed")) {
        bool Ok = false;
        Options.Seed = Parser.value("seed").toULongLong(&Ok);
        // A failed conversion yields 0, which is also a valid seed, so only Ok tells them apart.
        if (!Ok) {
            Error =
                Tell({"«--seed» ждёт целое число от 0 до 18446744073709551615, а не «{1}»",
                      "“--seed” takes a whole number from 0 to 18446744073709551615, not “{1}”"},
                     {Quoted(Parser.value("seed").toStdString())});
            return false;
        }
    } else {
        // The upper bound is exclusive: the seed is 1 to 999999, six digits at most to type again.
        Options.Seed = QRandomGenerator::global()->bounded(1U, 1000000U);
    }
    if (Parser.isSet("ends")) {
        const QString Ends = Parser.value("ends");
        if (Ends != "corners" && Ends != "far") {
            Error = Tell({"«--ends» ждёт corners или far, а не «{1}»",
                          "“--ends” takes corners or far, not “{1}”"},
                         {Quoted(Ends.toStdString())});
            return false;
        }
        Options.FarthestEnds = Ends == "far";
    }
    if (Parser.isSet("wall-share")) {
        bool Ok = false;
        Options.WallShare = Parser.value("wall-share").toDouble(&Ok);
        if (!Ok) {
            Error = Tell({"«--wall-share» ждёт число от 0 до 1, а не «{1}»",
                          "“--wall-share” takes a number from 0 to 1, not “{1}”"},
                         {Quoted(Parser.value("wall-share").toStdString())});
            return false;
        }
    }
    return true;
}

// The generator's options from the command line; false with the usage error in Error.
bool ReadOptions(const QCommandLineParser& Parser, TGenerateOptions& Options, std::string& Error) {
    const QString Kind = Parser.value("generate");
    const auto Chosen = GenKindFromName(Kind.toStdString());
    if (!Chosen) {
        Error = Tell({"«--generate» ждёт вид: random, perfect, prim или division, а не «{1}»",
                      "“--generate” takes a kind: random, perfect, prim or division, not “{1}”"},
                     {Quoted(Kind.toStdString())});
        return false;
    }
    Options.Kind = *Chosen;
    // The first failure ends the reading and Error keeps that one message: "--size abc --ends
    // middle" complains of the size alone.
    return ReadCounts(Parser, Options, Error) && ReadChoices(Parser, Options, Error);
}

} // namespace

int RunGenerate(const QCommandLineParser& Parser) {
    TGenerateOptions Options;
    std::string Error;
    if (!ReadOptions(Parser, Options, Error)) {
        return UsageError(Error);
    }
    // Has to precede the loop below, which refuses options that are right with --variants.
    if (Parser.isSet("variants")) {
        return RunVariants(Parser, Options);
    }
    // These are in the command's Takes list, so they get this far even without --variants.
    for (const char* Alone : {"output-dir", "pdf", "per-page", "force"}) {
        if (Parser.isSet(Alone)) {
            return UsageError(Tell({"«--{1}» идёт только вместе с «--variants N»",
                                    "“--{1}” goes only with “--variants N”"},
                                   {Alone}));
        }
    }
    // On a terminal the lambda runs in another thread; holding Options by reference works because
    // WithProgress returns only after that thread has its result.
    const TGenerated Maze =
        WithProgress({"лабиринт строится уже {1}", "the maze is being made: {1} so far"},
                     [&Options] { return GenerateMaze(Options); });
    if (Maze.Fault.Kind != TGenFault::TKind::None) {
        return Refuse(GenFaultText(Maze.Fault, CommandLanguage()));
    }
    const TMazeData File = GeneratedFile(Maze);
    // Without a target nothing has bounded the grenades the maze needs, so the check comes before
    // any byte is written and an existing output file stays as it was.
    if (const std::string Range = NativeRangeFault(File, CommandLanguage()); !Range.empty()) {
        return Refuse(
            NotWritten(Options, Range, {"{1}; файл не записан", "{1}; the file is not written"}));
    }
    // Told before the write, so the seed is known even if writing fails.
    TellSeed(Parser, Options);
    const std::string Bytes = WriteMaze(File);
    const std::string Path = ArgumentBytes(Parser.value("output"));
    // No --output and "-" both mean standard output, so both are passed as "-".
    NoteWindowSide(Parser.isSet("output") ? Path : "-", File.Rows);
    if (!Parser.isSet("output") || Path == "-") {
        Out(Bytes);
        return 0;
    }
    if (const std::string Failure = WriteWholeFile(Path, Bytes); !Failure.empty()) {
        return Refuse(Quoted(Path) + ": " + Failure);
    }
    return 0;
}
