// The lesson commands: --generate (with --variants) and --check, on the window's own generator,
// files, sheets and check.
#include "LessonCommands.h"

#include "CheckWay.h"
#include "CommandIo.h"
#include "CommandLine.h"
#include "Generate.h"
#include "GenerateDialog.h"
#include "MazeFile.h"
#include "MazeLimits.h"
#include "VariantsDialog.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <limits>
#include <system_error>

#include <unistd.h>

namespace {

// "prokhodchik: TEXT" on standard error: a request the generator or the files cannot meet. The
// window's sentences end in a full stop; here, as every line of the command line, they do not.
int Refuse(std::string Text) {
    if (Text.ends_with('.')) {
        Text.pop_back();
    }
    std::fputs(("prokhodchik: " + Text + "\n").c_str(), stderr);
    return 2;
}

// A maze that needs more grenades than a file holds, not written; for random walls, with what
// makes them need fewer.
std::string NotWritten(const TGenerateOptions& Options, const std::string& Range,
                       const TWords& Words) {
    const std::string Said = Tell(Words, {Range});
    return Options.Kind == TGenKind::RandomWalls && !Options.GrenadesNeeded
               ? Tell({"{1} (возьмите «--wall-share» меньше или задайте «--grenades-needed K»)",
                       "{1} (take a smaller “--wall-share” or give “--grenades-needed K”)"},
                      {Said})
               : Said;
}

QString Text(const TWords& Words, std::initializer_list<std::string_view> Args = {}) {
    return QString::fromStdString(Tell(Words, Args));
}

// "Не удалось записать «ПУТЬ»: ПРИЧИНА", as the window says it, in the user's language.
std::string WriteFailed(const std::string& Path, const std::string& Reason) {
    return Tell({"Не удалось записать «{1}»: {2}", "Could not write “{1}”: {2}"}, {Path, Reason});
}

std::string FileCountText(qsizetype N) {
    return ::Count(CommandLanguage(), N,
                   {"{n} файл", "{n} файла", "{n} файлов", "{n} file", "{n} files"});
}

// True when the two names are one file, whether or not it exists yet: the same absolute path
// once the folders' links are followed.
bool OnePath(const QString& One, const QString& Other) {
    const auto Resolved = [](const QString& Path) {
        const QFileInfo Named(Path);
        const QFileInfo File(Named.isSymLink() ? Named.symLinkTarget() : Path);
        const QString Folder = QFileInfo(File.absolutePath()).canonicalFilePath();
        return QDir::cleanPath((Folder.isEmpty() ? File.absolutePath() : Folder) + "/" +
                               File.fileName());
    };
    return Resolved(One) == Resolved(Other);
}

// Files written whole or not at all as every output of the command line is, a device or a pipe
// written into as it is, with the system's reason in the user's language.
QString WriteForCommandLine(const QString& Path, const QByteArray& Bytes) {
    return QString::fromStdString(WriteWholeFile(
        ArgumentBytes(Path),
        std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size()))));
}

// A large maze with a grenade target takes seconds to make: when standard error is a terminal,
// a line there says it is being made and for how long, so it does not look stuck, and is wiped
// once Make returns. Elsewhere (a log, a pipe, the tests) nothing is said.
template <class TMake> auto WithProgress(const TWords& What, TMake Make) -> decltype(Make()) {
    if (::isatty(STDERR_FILENO) != 1) {
        return Make();
    }
    auto Made = std::async(std::launch::async, std::move(Make));
    const auto Begun = std::chrono::steady_clock::now();
    std::int64_t Told = 0;
    while (Made.wait_for(std::chrono::milliseconds(250)) != std::future_status::ready) {
        const auto Seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::steady_clock::now() - Begun)
                                 .count();
        if (Seconds > Told) {
            const std::string Spent =
                ::Count(CommandLanguage(), Seconds,
                        {"{n} секунду", "{n} секунды", "{n} секунд", "{n} second", "{n} seconds"});
            std::fputs(("\rprokhodchik: " + Tell(What, {Spent}) + "\033[K").c_str(), stderr);
            Told = Seconds;
        }
    }
    if (Told > 0) {
        std::fputs("\r\033[K", stderr);
    }
    return Made.get();
}

// A seed of its own each run, said on standard error so the maze can be made again; told only
// once the mazes are made: a refused request has no maze to make again.
void TellSeed(const QCommandLineParser& Parser, const TGenerateOptions& Options) {
    if (!Parser.isSet("seed")) {
        std::fputs(("prokhodchik: " +
                    Tell({"зерно {1}", "seed {1}"}, {std::to_string(Options.Seed)}) + "\n")
                       .c_str(),
                   stderr);
    }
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
    // Each told with the range the generator really takes; a grenade target up to the limit a
    // file can hold, so the file made says the limit the maze needs.
    struct TCountField {
        const char* Name;
        std::int32_t Min, Max;
        std::int32_t* Field;
    };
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
    if (Parser.isSet("grenades-needed")) {
        Options.GrenadesNeeded = CountOption(Parser, "grenades-needed", 0, MaxFileGrenades, Error);
        if (!Options.GrenadesNeeded) {
            return false;
        }
    }
    if (Parser.isSet("seed")) {
        bool Ok = false;
        Options.Seed = Parser.value("seed").toULongLong(&Ok);
        if (!Ok) {
            Error =
                Tell({"«--seed» ждёт целое число от 0 до 18446744073709551615, а не «{1}»",
                      "“--seed” takes a whole number from 0 to 18446744073709551615, not “{1}”"},
                     {Quoted(Parser.value("seed").toStdString())});
            return false;
        }
    } else {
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

int RunVariants(const QCommandLineParser& Parser, const TGenerateOptions& Options) {
    std::string Error;
    const auto Count = CountOption(Parser, "variants", 1, MaxVariants, Error);
    if (!Count) {
        return UsageError(Error);
    }
    // The variants' seeds run S, S+1, ...: past the largest they would wrap round to 0.
    if (const std::uint64_t Last =
            std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(*Count - 1);
        Parser.isSet("seed") && Options.Seed > Last) {
        return UsageError(
            Tell({"«--seed» с «--variants {1}» ждёт целое число от 0 до {2}, а не «{3}»",
                  "“--seed” with “--variants {1}” takes a whole number from 0 to {2}, "
                  "not “{3}”"},
                 {std::to_string(*Count), std::to_string(Last),
                  Quoted(Parser.value("seed").toStdString())}));
    }
    if (!Parser.isSet("output-dir")) {
        return UsageError(Tell({"«--variants» пишет файлы в папку: нужен «--output-dir ПАПКА»",
                                "“--variants” writes files into a folder: “--output-dir FOLDER” "
                                "is needed"}));
    }
    if (Parser.isSet("output")) {
        return UsageError(Tell({"«--output» пишет один лабиринт; варианты идут в «--output-dir»",
                                "“--output” writes one maze; variants go to “--output-dir”"}));
    }
    int PerPage = 1;
    if (Parser.isSet("per-page")) {
        PerPage = Parser.value("per-page").toInt();
        if (PerPage != 1 && PerPage != 2 && PerPage != 4) {
            return UsageError(Tell({"«--per-page» ждёт 1, 2 или 4, а не «{1}»",
                                    "“--per-page” takes 1, 2 or 4, not “{1}”"},
                                   {Quoted(Parser.value("per-page").toStdString())}));
        }
    }
    if (Parser.isSet("pdf") && Options.Size > MaxSheetSide) {
        return UsageError(::Count(CommandLanguage(), MaxSheetSide,
                                  {"листы для «--pdf» печатаются для лабиринтов до {n} клетки в "
                                   "стороне",
                                   "листы для «--pdf» печатаются для лабиринтов до {n} клеток в "
                                   "стороне",
                                   "листы для «--pdf» печатаются для лабиринтов до {n} клеток в "
                                   "стороне",
                                   "the sheets of “--pdf” are printed for mazes up to {n} cell a "
                                   "side",
                                   "the sheets of “--pdf” are printed for mazes up to {n} cells a "
                                   "side"}));
    }
    const QString Folder = Parser.value("output-dir");
    // The window's folder functions name files by their text: bytes that are not UTF-8 in the
    // folder's name would make them look into, or make, another folder.
    if (HasForeignBytes(Folder)) {
        return UsageError(Tell({"«--output-dir»: в имени папки «{1}» есть байты не в UTF-8; "
                                "выберите папку с другим именем",
                                "“--output-dir”: the folder name “{1}” has bytes that are not "
                                "UTF-8; choose a folder of another name"},
                               {ArgumentBytes(Folder)}));
    }
    // The PDF is written last: in place of a variant it would replace the file just written.
    if (Parser.isSet("pdf")) {
        const QString Pdf = Parser.value("pdf");
        for (int I = 0; I < *Count; ++I) {
            if (const QString Variant = QDir(Folder).filePath(VariantFileName(I, *Count));
                OnePath(Pdf, Variant)) {
                return UsageError(Tell({"«--pdf»: «{1}» — это файл варианта «{2}», PDF заменил бы "
                                        "его; выберите для PDF другое имя",
                                        "“--pdf”: “{1}” is the variant file “{2}”, the PDF would "
                                        "replace it; choose another name for the PDF"},
                                       {ArgumentBytes(Pdf), Variant.toStdString()}));
            }
        }
    }
    // Files of an earlier class are kept unless the teacher says to replace them.
    if (const QStringList Existing = ExistingVariantFiles(Folder, *Count);
        !Existing.isEmpty() && !Parser.isSet("force")) {
        return Refuse(Tell({"«{1}» уже есть (на замену — {2} вариантов); чтобы заменить их, "
                            "добавьте «--force», или выберите другую папку",
                            "“{1}” is already there ({2} to replace); add “--force” to replace "
                            "them, or choose another folder"},
                           {QDir(Folder).filePath(Existing.front()).toStdString(),
                            ::Count(CommandLanguage(), Existing.size(),
                                    {"{n} файл", "{n} файла", "{n} файлов", "{n} variant file",
                                     "{n} variant files"})}));
    }
    // The engine's variants, told in the user's language; their titles on the sheets are the
    // window's.
    std::vector<TVariantMaze> Mazes =
        WithProgress({"лабиринты строятся уже {1}", "the mazes are being made: {1} so far"},
                     [&] { return GenerateVariants(Options, *Count); });
    std::vector<TVariant> Variants;
    for (std::size_t I = 0; I < Mazes.size(); ++I) {
        const int Number = static_cast<int>(I);
        const std::string Title =
            Tell({"Вариант {1}", "Variant {1}"}, {std::to_string(Number + 1)});
        if (Mazes[I].Maze.Fault.Kind != TGenFault::TKind::None) {
            return Refuse(Title + ": " + GenFaultText(Mazes[I].Maze.Fault, CommandLanguage()));
        }
        if (const std::string Range = NativeRangeFault(GeneratedFile(Mazes[I].Maze));
            !Range.empty()) {
            return Refuse(Title + ": " +
                          NotWritten(Options, Range,
                                     {"{1}; файлы не записаны", "{1}; the files are not written"}));
        }
        Variants.push_back({"Вариант " + QString::number(Number + 1),
                            VariantFileName(Number, *Count), Mazes[I].Seed,
                            std::move(Mazes[I].Maze)});
    }
    TellSeed(Parser, Options);
    NoteWindowSide(ArgumentBytes(Folder), Options.Size);
    std::error_code Made;
    std::filesystem::create_directories(ArgumentBytes(Folder), Made);
    if (Made) {
        return Refuse(
            Tell({"Не удалось создать папку «{1}»: {2}", "Could not make the folder “{1}”: {2}"},
                 {ArgumentBytes(Folder), SystemReason(Made.value())}));
    }
    for (const TVariant& Variant : Variants) {
        const std::string Path = ArgumentBytes(QDir(Folder).filePath(Variant.FileName));
        if (const std::string Failure =
                WriteWholeFile(Path, WriteMaze(GeneratedFile(Variant.Maze)));
            !Failure.empty()) {
            return Refuse(WriteFailed(Path, Failure));
        }
    }
    for (std::size_t I = 0; I < Variants.size(); ++I) {
        const TVariant& Variant = Variants[I];
        Out(Tell({"Вариант {1}: {2}, зерно {3}, гранат нужно {4}, путь поиска {5}",
                  "Variant {1}: {2}, seed {3}, grenades needed {4}, the search's way {5}"},
                 {std::to_string(I + 1), ArgumentBytes(QDir(Folder).filePath(Variant.FileName)),
                  std::to_string(Variant.Seed), std::to_string(Variant.Maze.Grenades),
                  ::Count(CommandLanguage(), Variant.Maze.Length, CellCount)}) +
            "\n");
    }
    // Files of an earlier, larger run would be handed out with these: they are named, not deleted.
    if (const QStringList Stale = StaleVariantFiles(Folder, *Count); !Stale.isEmpty()) {
        const std::string Span =
            Stale.front().toStdString() +
            (Stale.size() > 1 ? " … " + Stale.back().toStdString() : std::string());
        std::fputs(("prokhodchik: " +
                    Tell({"в папке «{1}» остались прежние файлы вариантов с номерами больше {2}: "
                          "{3} ({4}); они не удалены",
                          "the folder “{1}” still holds earlier variant files numbered above {2}: "
                          "{3} ({4}); they are not deleted"},
                         {ArgumentBytes(Folder), std::to_string(*Count),
                          FileCountText(Stale.size()), Span}) +
                    "\n")
                       .c_str(),
                   stderr);
    }
    if (Parser.isSet("pdf")) {
        // The writer's reason is kept, to be told in the user's language.
        QString Fault;
        std::string Failure;
        const int Pages =
            WriteVariantsPdf(Variants, Parser.value("pdf"), PerPage, Fault,
                             [&Failure](const QString& Path, const QByteArray& Bytes) {
                                 const QString Reason = WriteForCommandLine(Path, Bytes);
                                 Failure = Reason.toStdString();
                                 return Reason;
                             });
        if (Pages == 0) {
            return Refuse(Failure.empty()
                              ? Fault.toStdString()
                              : WriteFailed(ArgumentBytes(Parser.value("pdf")), Failure));
        }
        Out("PDF: " + ArgumentBytes(Parser.value("pdf")) + ", " +
            ::Count(CommandLanguage(), Pages,
                    {"{n} страница", "{n} страницы", "{n} страниц", "{n} page", "{n} pages"}) +
            "\n");
    }
    return 0;
}

} // namespace

const std::vector<TLessonOption>& LessonOptions() {
    static const std::vector<TLessonOption> Options{
        {{"generate"},
         Text({"ВИД", "KIND"}),
         Text({"Сделать лабиринт: random (случайные стены), perfect (идеальный), prim (алгоритм "
               "Прима) или division (рекурсивное деление); файл .maze — в «--output» или на "
               "стандартный вывод.",
               "Make a maze: random (random walls), perfect (a perfect maze), prim (Prim's "
               "algorithm) or division (recursive division); the .maze file goes to “--output” "
               "or to standard output."})},
        {{"size"},
         "N",
         Text({"Сторона лабиринта, от {1} до {2} клеток (по умолчанию 15); окно открывает до {3}, "
               "файлы больше читают «--solve» и «--check».",
               "The maze's side, {1} to {2} cells (15 unless given); the window opens up to {3}, "
               "larger files are read by “--solve” and “--check”."},
              {std::to_string(MinGenSide), std::to_string(MaxGenSide), std::to_string(MaxSize)})},
        {{"grenades-needed"},
         "K",
         Text({"Лабиринту нужно ровно K гранат, как скажет поиск; K от 0 до {1}, как предел в "
               "файле .maze. Лабиринт, которому нужно больше {1}, не записывается.",
               "The maze needs exactly K grenades, as the search will say; K from 0 to {1}, as "
               "the limit in a .maze file. A maze that needs more than {1} is not written."},
              {std::to_string(MaxFileGrenades)})},
        {{"min-length"},
         "L",
         Text({"Путь поиска не короче L клеток, старт и финиш в их числе.",
               "The search's way is at least L cells long, the start and the finish among "
               "them."})},
        {{"seed"},
         "S",
         Text({"Зерно: с тем же зерном и параметрами — тот же файл. Без него берётся новое и "
               "печатается на стандартный вывод ошибок.",
               "The seed: the same seed and options make the same file. Without it a new one "
               "is taken and printed on standard error."})},
        {{"ends"},
         Text({"ГДЕ", "WHERE"}),
         Text({"corners — старт и финиш в углах (так и без него), far — в самых далёких друг от "
               "друга клетках.",
               "corners puts the start and the finish in the corners (as without it), far in "
               "the two cells farthest apart."})},
        {{"wall-share"},
         Text({"ДОЛЯ", "SHARE"}),
         Text({"Доля стен для random, от 0 до 1 (по умолчанию 0.3).",
               "The share of walls for random, from 0 to 1 (0.3 unless given)."})},
        {{"variants"},
         "N",
         Text({"С «--generate»: N вариантов (от 1 до {1}) из зёрен S, S+1, … в папку "
               "«--output-dir».",
               "With “--generate”: N variants (1 to {1}) from the seeds S, S+1, … into the "
               "folder “--output-dir”."},
              {std::to_string(MaxVariants)})},
        {{"output-dir"},
         Text({"ПАПКА", "FOLDER"}),
         Text({"Куда записать варианты: variant-01.maze, …",
               "Where the variants are written: variant-01.maze, …"})},
        {{"pdf"},
         Text({"ФАЙЛ", "FILE"}),
         Text({"Записать варианты листами с заданиями и ответами в PDF.",
               "Write the variants as sheets of tasks and answers to a PDF."})},
        {{"per-page"},
         "1|2|4",
         Text({"Лабиринтов на листе с заданиями (по умолчанию 1).",
               "Mazes on a sheet of tasks (1 unless given)."})},
        {{"force"},
         {},
         Text({"С «--variants»: заменить файлы вариантов, которые уже есть в папке; без него "
               "такая папка не трогается. С «--solve»: записать «--output» поверх файла, который "
               "читается, другой раскладки.",
               "With “--variants”: replace the variant files already in the folder; without it "
               "such a folder is left alone. With “--solve”: write “--output” over the file "
               "being read, of another layout."})},
        {{"check"},
         Text({"ФАЙЛ", "FILE"}),
         Text({"Проверить путь ученика, записанный в ФАЙЛЕ .maze, и сказать, верен ли он; код "
               "выхода 0, когда путь наименьший в пределах гранат, иначе 1.",
               "Check the student's way written in the .maze FILE and say whether it is right; "
               "exit status 0 when the way is the fewest within the grenades, else 1."})},
    };
    return Options;
}

bool WantsPainting(int argc, char** argv) {
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--") == 0) {
            return false;
        }
        for (const char* Word : {"--pdf", "-pdf"}) {
            const std::size_t Length = std::strlen(Word);
            if (std::strncmp(argv[I], Word, Length) == 0 &&
                (argv[I][Length] == '\0' || argv[I][Length] == '=')) {
                return true;
            }
        }
    }
    return false;
}

int RunGenerate(const QCommandLineParser& Parser) {
    TGenerateOptions Options;
    std::string Error;
    if (!ReadOptions(Parser, Options, Error)) {
        return UsageError(Error);
    }
    if (Parser.isSet("variants")) {
        return RunVariants(Parser, Options);
    }
    for (const char* Alone : {"output-dir", "pdf", "per-page", "force"}) {
        if (Parser.isSet(Alone)) {
            return UsageError(Tell({"«--{1}» идёт только вместе с «--variants N»",
                                    "“--{1}” goes only with “--variants N”"},
                                   {Alone}));
        }
    }
    const TGenerated Maze =
        WithProgress({"лабиринт строится уже {1}", "the maze is being made: {1} so far"},
                     [&Options] { return GenerateMaze(Options); });
    if (Maze.Fault.Kind != TGenFault::TKind::None) {
        return Refuse(GenFaultText(Maze.Fault, CommandLanguage()));
    }
    const TMazeData File = GeneratedFile(Maze);
    if (const std::string Range = NativeRangeFault(File); !Range.empty()) {
        return Refuse(
            NotWritten(Options, Range, {"{1}; файл не записан", "{1}; the file is not written"}));
    }
    TellSeed(Parser, Options);
    const std::string Bytes = WriteMaze(File);
    const std::string Path = ArgumentBytes(Parser.value("output"));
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

int RunCheck(const QCommandLineParser& Parser) {
    std::optional<std::int32_t> Limit;
    if (std::string Error; !GrenadeLimitOption(Parser, Limit, Error)) {
        return UsageError(Error);
    }
    const std::string Name = ArgumentBytes(Parser.value("check"));
    const TReadResult Read = ReadMazeOption(Parser, Name);
    if (!Read.Maze) {
        return FileError(Name, Read.Error);
    }
    const TMazeData& Maze = *Read.Maze;
    if (!Limit) {
        Limit = Maze.Grenades;
    }
    const TMazeData Square = ToSquare(Maze);
    const TWayVerdict Verdict =
        CheckWay(Square.Cells, Square.Rows, Maze.Start, Maze.Finish,
                 Limit.value_or(std::numeric_limits<std::int32_t>::max()), Maze.Way);
    Out(VerdictSentence(Verdict, CommandLanguage()) + "\n");
    return Verdict.Right ? 0 : Verdict.Fault == TWayFault::NoMaze ? 2 : 1;
}
