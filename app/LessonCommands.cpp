// The lesson commands: --generate (with --variants) and --check, on the window's own generator,
// files, sheets and check.
#include "LessonCommands.h"

#include "CheckWay.h"
#include "CommandIo.h"
#include "CommandLine.h"
#include "Generate.h"
#include "GenerateDialog.h"
#include "MazeFile.h"
#include "RussianCount.h"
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

// What makes random walls need fewer grenades, for a maze that needs more than a file holds.
std::string FewerWalls(const TGenerateOptions& Options) {
    return Options.Kind == TGenKind::RandomWalls && !Options.GrenadesNeeded
               ? " (возьмите «--wall-share» меньше или задайте «--grenades-needed K»)"
               : "";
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

std::string Cells(std::int32_t N) {
    return Counted(N, "клетка", "клетки", "клеток");
}

// Files written whole or not at all as every output of the command line is, a device or a pipe
// written into as it is, with the system's reason in Russian.
QString WriteForCommandLine(const QString& Path, const QByteArray& Bytes) {
    return QString::fromStdString(WriteWholeFile(
        ArgumentBytes(Path),
        std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size()))));
}

// A large maze with a grenade target takes seconds to make: when standard error is a terminal,
// a line there says it is being made and for how long, so it does not look stuck, and is wiped
// once Make returns. Elsewhere (a log, a pipe, the tests) nothing is said.
template <class TMake> auto WithProgress(const char* What, TMake Make) -> decltype(Make()) {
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
            std::fputs(("\rprokhodchik: " + std::string(What) + " уже " +
                        Counted(Seconds, "секунду", "секунды", "секунд") + "\033[K")
                           .c_str(),
                       stderr);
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
        std::fputs(("prokhodchik: зерно " + std::to_string(Options.Seed) + "\n").c_str(), stderr);
    }
}

// The generator's options from the command line; false with the usage error in Error.
bool ReadOptions(const QCommandLineParser& Parser, TGenerateOptions& Options, std::string& Error) {
    const QString Kind = Parser.value("generate");
    const auto Chosen = GenKindFromName(Kind.toStdString());
    if (!Chosen) {
        Error = "«--generate» ждёт вид: random, perfect, prim или division, а не «" +
                Quoted(Kind.toStdString()) + "»";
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
            Error = "«--seed» ждёт целое число от 0 до 18446744073709551615, а не «" +
                    Quoted(Parser.value("seed").toStdString()) + "»";
            return false;
        }
    } else {
        Options.Seed = QRandomGenerator::global()->bounded(1U, 1000000U);
    }
    if (Parser.isSet("ends")) {
        const QString Ends = Parser.value("ends");
        if (Ends != "corners" && Ends != "far") {
            Error = "«--ends» ждёт corners или far, а не «" + Quoted(Ends.toStdString()) + "»";
            return false;
        }
        Options.FarthestEnds = Ends == "far";
    }
    if (Parser.isSet("wall-share")) {
        bool Ok = false;
        Options.WallShare = Parser.value("wall-share").toDouble(&Ok);
        if (!Ok) {
            Error = "«--wall-share» ждёт число от 0 до 1, а не «" +
                    Quoted(Parser.value("wall-share").toStdString()) + "»";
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
        return UsageError("«--seed» с «--variants " + std::to_string(*Count) +
                          "» ждёт целое число от 0 до " + std::to_string(Last) + ", а не «" +
                          Quoted(Parser.value("seed").toStdString()) + "»");
    }
    if (!Parser.isSet("output-dir")) {
        return UsageError("«--variants» пишет файлы в папку: нужен «--output-dir ПАПКА»");
    }
    if (Parser.isSet("output")) {
        return UsageError("«--output» пишет один лабиринт; варианты идут в «--output-dir»");
    }
    int PerPage = 1;
    if (Parser.isSet("per-page")) {
        PerPage = Parser.value("per-page").toInt();
        if (PerPage != 1 && PerPage != 2 && PerPage != 4) {
            return UsageError("«--per-page» ждёт 1, 2 или 4, а не «" +
                              Quoted(Parser.value("per-page").toStdString()) + "»");
        }
    }
    if (Parser.isSet("pdf") && Options.Size > MaxSheetSide) {
        return UsageError("листы для «--pdf» печатаются для лабиринтов до " +
                          Counted(MaxSheetSide, "клетки", "клеток", "клеток") + " в стороне");
    }
    const QString Folder = Parser.value("output-dir");
    // The window's folder functions name files by their text: bytes that are not UTF-8 in the
    // folder's name would make them look into, or make, another folder.
    if (HasForeignBytes(Folder)) {
        return UsageError("«--output-dir»: в имени папки «" + ArgumentBytes(Folder) +
                          "» есть байты не в UTF-8; выберите папку с другим именем");
    }
    // The PDF is written last: in place of a variant it would replace the file just written.
    if (Parser.isSet("pdf")) {
        const QString Pdf = Parser.value("pdf");
        for (int I = 0; I < *Count; ++I) {
            if (const QString Variant = QDir(Folder).filePath(VariantFileName(I, *Count));
                OnePath(Pdf, Variant)) {
                return UsageError("«--pdf»: «" + ArgumentBytes(Pdf) + "» — это файл варианта «" +
                                  Variant.toStdString() +
                                  "», PDF заменил бы его; выберите для PDF другое имя");
            }
        }
    }
    // Files of an earlier class are kept unless the teacher says to replace them.
    if (const QStringList Existing = ExistingVariantFiles(Folder, *Count);
        !Existing.isEmpty() && !Parser.isSet("force")) {
        return Refuse("«" + QDir(Folder).filePath(Existing.front()).toStdString() +
                      "» уже есть (на замену — " + FileCount(Existing.size()).toStdString() +
                      " вариантов); чтобы заменить их, добавьте «--force», или выберите другую "
                      "папку");
    }
    QString Fault;
    const std::vector<TVariant> Variants =
        WithProgress("лабиринты строятся", [&] { return MakeVariants(Options, *Count, Fault); });
    if (!Fault.isEmpty()) {
        return Refuse(Fault.toStdString());
    }
    for (const TVariant& Variant : Variants) {
        if (const std::string Range = NativeRangeFault(GeneratedFile(Variant.Maze));
            !Range.empty()) {
            return Refuse(Variant.Title.toStdString() + ": " + Range + "; файлы не записаны" +
                          FewerWalls(Options));
        }
    }
    TellSeed(Parser, Options);
    NoteWindowSide(ArgumentBytes(Folder), Options.Size);
    std::error_code Made;
    std::filesystem::create_directories(ArgumentBytes(Folder), Made);
    if (Made) {
        return Refuse("Не удалось создать папку «" + ArgumentBytes(Folder) +
                      "»: " + SystemReason(Made.value()));
    }
    if (!SaveVariants(Variants, Folder, Fault, WriteForCommandLine)) {
        return Refuse(Fault.toStdString());
    }
    for (const TVariant& Variant : Variants) {
        Out(Variant.Title.toStdString() + ": " +
            ArgumentBytes(QDir(Folder).filePath(Variant.FileName)) + ", зерно " +
            std::to_string(Variant.Seed) + ", гранат нужно " +
            std::to_string(Variant.Maze.Grenades) + ", путь поиска " + Cells(Variant.Maze.Length) +
            "\n");
    }
    // Files of an earlier, larger run would be handed out with these: they are named, not deleted.
    if (const QStringList Stale = StaleVariantFiles(Folder, *Count); !Stale.isEmpty()) {
        std::fputs(("prokhodchik: в папке «" + ArgumentBytes(Folder) +
                    "» остались прежние файлы вариантов с номерами больше " +
                    std::to_string(*Count) + ": " + FileCount(Stale.size()).toStdString() + " (" +
                    Stale.front().toStdString() +
                    (Stale.size() > 1 ? " … " + Stale.back().toStdString() : std::string()) +
                    "); они не удалены\n")
                       .c_str(),
                   stderr);
    }
    if (Parser.isSet("pdf")) {
        const int Pages =
            WriteVariantsPdf(Variants, Parser.value("pdf"), PerPage, Fault, WriteForCommandLine);
        if (Pages == 0) {
            return Refuse(Fault.toStdString());
        }
        Out("PDF: " + ArgumentBytes(Parser.value("pdf")) + ", " +
            Counted(Pages, "страница", "страницы", "страниц") + "\n");
    }
    return 0;
}

} // namespace

const std::vector<TLessonOption>& LessonOptions() {
    static const std::vector<TLessonOption> Options{
        {{"generate"},
         "ВИД",
         "Сделать лабиринт: random (случайные стены), perfect (идеальный), prim (алгоритм "
         "Прима) или division (рекурсивное деление); файл .maze — в «--output» или на "
         "стандартный вывод."},
        {{"size"},
         "N",
         "Сторона лабиринта, от 2 до 2000 клеток (по умолчанию 15); окно открывает до 50, "
         "файлы больше читают «--solve» и «--check»."},
        {{"grenades-needed"},
         "K",
         "Лабиринту нужно ровно K гранат, как скажет поиск; K от 0 до 10, как предел в файле "
         ".maze. Лабиринт, которому нужно больше 10, не записывается."},
        {{"min-length"}, "L", "Путь поиска не короче L клеток, старт и финиш в их числе."},
        {{"seed"},
         "S",
         "Зерно: с тем же зерном и параметрами — тот же файл. Без него берётся новое и "
         "печатается на стандартный вывод ошибок."},
        {{"ends"},
         "ГДЕ",
         "corners — старт и финиш в углах (так и без него), far — в самых "
         "далёких друг от друга клетках."},
        {{"wall-share"}, "ДОЛЯ", "Доля стен для random, от 0 до 1 (по умолчанию 0.3)."},
        {{"variants"},
         "N",
         "С «--generate»: N вариантов (от 1 до 40) из зёрен S, S+1, … в папку «--output-dir»."},
        {{"output-dir"}, "ПАПКА", "Куда записать варианты: variant-01.maze, …"},
        {{"pdf"}, "ФАЙЛ", "Записать варианты листами с заданиями и ответами в PDF."},
        {{"per-page"}, "1|2|4", "Лабиринтов на листе с заданиями (по умолчанию 1)."},
        {{"force"},
         {},
         "С «--variants»: заменить файлы вариантов, которые уже есть в папке; без него "
         "такая папка не трогается. С «--solve»: записать «--output» поверх файла, который "
         "читается, другой раскладки."},
        {{"check"},
         "ФАЙЛ",
         "Проверить путь ученика, записанный в ФАЙЛЕ .maze, и сказать, верен ли он; код "
         "выхода 0, когда путь наименьший в пределах гранат, иначе 1."},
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
            return UsageError("«--" + std::string(Alone) + "» идёт только вместе с «--variants N»");
        }
    }
    const TGenerated Maze =
        WithProgress("лабиринт строится", [&Options] { return GenerateMaze(Options); });
    if (!Maze.Error.empty()) {
        return Refuse(Maze.Error);
    }
    const TMazeData File = GeneratedFile(Maze);
    if (const std::string Range = NativeRangeFault(File); !Range.empty()) {
        return Refuse(Range + "; файл не записан" + FewerWalls(Options));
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
