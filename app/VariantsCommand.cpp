// The command --generate --variants: a class set of mazes into a folder, and the sheets of tasks
// and answers as a PDF.
#include "CommandLine.h"
#include "GenerateCommand.h"
#include "GenerateDialog.h"
#include "MazeFile.h"
#include "VariantsDialog.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace {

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

// What the request asks for, once its options are found sound.
struct TVariantsRequest {
    int Count = 0;
    int PerPage = 1;
    QString Folder;
};

// --variants N and the seed it may start from; the usage fault, else empty.
std::string CountFault(const QCommandLineParser& Parser, const TGenerateOptions& Options,
                       TVariantsRequest& Request) {
    std::string Error;
    const auto Count = CountOption(Parser, "variants", 1, MaxVariants, Error);
    if (!Count) {
        return Error;
    }
    Request.Count = *Count;
    // The variants' seeds run S, S+1, ...: past the largest they would wrap round to 0.
    if (const std::uint64_t Last =
            std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(*Count - 1);
        Parser.isSet("seed") && Options.Seed > Last) {
        return Tell({"«--seed» с «--variants {1}» ждёт целое число от 0 до {2}, а не «{3}»",
                     "“--seed” with “--variants {1}” takes a whole number from 0 to {2}, "
                     "not “{3}”"},
                    {std::to_string(*Count), std::to_string(Last),
                     Quoted(Parser.value("seed").toStdString())});
    }
    return {};
}

// Where the variants go and how the sheets are laid; the usage fault, else empty.
std::string OutputFault(const QCommandLineParser& Parser, const TGenerateOptions& Options,
                        TVariantsRequest& Request) {
    if (!Parser.isSet("output-dir")) {
        return Tell({"«--variants» пишет файлы в папку: нужен «--output-dir ПАПКА»",
                     "“--variants” writes files into a folder: “--output-dir FOLDER” "
                     "is needed"});
    }
    if (Parser.isSet("output")) {
        return Tell({"«--output» пишет один лабиринт; варианты идут в «--output-dir»",
                     "“--output” writes one maze; variants go to “--output-dir”"});
    }
    if (Parser.isSet("per-page")) {
        Request.PerPage = Parser.value("per-page").toInt();
        if (Request.PerPage != 1 && Request.PerPage != 2 && Request.PerPage != 4) {
            return Tell({"«--per-page» ждёт 1, 2 или 4, а не «{1}»",
                         "“--per-page” takes 1, 2 or 4, not “{1}”"},
                        {Quoted(Parser.value("per-page").toStdString())});
        }
    }
    if (Parser.isSet("pdf") && Options.Size > MaxSheetSide) {
        return ::Count(CommandLanguage(), MaxSheetSide,
                       {"листы для «--pdf» печатаются для лабиринтов до {n} клетки в "
                        "стороне",
                        "листы для «--pdf» печатаются для лабиринтов до {n} клеток в "
                        "стороне",
                        "листы для «--pdf» печатаются для лабиринтов до {n} клеток в "
                        "стороне",
                        "the sheets of “--pdf” are printed for mazes up to {n} cell a "
                        "side",
                        "the sheets of “--pdf” are printed for mazes up to {n} cells a "
                        "side"});
    }
    return {};
}

// The folder's name and the PDF's; the usage fault, else empty.
std::string FolderFault(const QCommandLineParser& Parser, TVariantsRequest& Request) {
    Request.Folder = Parser.value("output-dir");
    const QString& Folder = Request.Folder;
    // The window's folder functions name files by their text: bytes that are not UTF-8 in the
    // folder's name would make them look into, or make, another folder.
    if (HasForeignBytes(Folder)) {
        return Tell({"«--output-dir»: в имени папки «{1}» есть байты не в UTF-8; "
                     "выберите папку с другим именем",
                     "“--output-dir”: the folder name “{1}” has bytes that are not "
                     "UTF-8; choose a folder of another name"},
                    {ArgumentBytes(Folder)});
    }
    // The PDF is written last: in place of a variant it would replace the file just written.
    if (Parser.isSet("pdf")) {
        const QString Pdf = Parser.value("pdf");
        for (int I = 0; I < Request.Count; ++I) {
            if (const QString Variant = QDir(Folder).filePath(VariantFileName(I, Request.Count));
                OnePath(Pdf, Variant)) {
                return Tell({"«--pdf»: «{1}» — это файл варианта «{2}», PDF заменил бы "
                             "его; выберите для PDF другое имя",
                             "“--pdf”: “{1}” is the variant file “{2}”, the PDF would "
                             "replace it; choose another name for the PDF"},
                            {ArgumentBytes(Pdf), Variant.toStdString()});
            }
        }
    }
    return {};
}

// Files of an earlier class are kept unless the teacher says to replace them.
std::string ReplaceFault(const QCommandLineParser& Parser, const TVariantsRequest& Request) {
    const QStringList Existing = ExistingVariantFiles(Request.Folder, Request.Count);
    if (Existing.isEmpty() || Parser.isSet("force")) {
        return {};
    }
    return Tell({"«{1}» уже есть (на замену — {2} вариантов); чтобы заменить их, "
                 "добавьте «--force», или выберите другую папку",
                 "“{1}” is already there ({2} to replace); add “--force” to replace "
                 "them, or choose another folder"},
                {QDir(Request.Folder).filePath(Existing.front()).toStdString(),
                 ::Count(CommandLanguage(), Existing.size(),
                         {"{n} файл", "{n} файла", "{n} файлов", "{n} variant file",
                          "{n} variant files"})});
}

// The engine's variants, told in the user's language; their titles on the sheets are the
// window's. A variant that cannot be made or written is refused in Refusal.
std::vector<TVariant> MakeAll(const TGenerateOptions& Options, int Count, std::string& Refusal) {
    std::vector<TVariantMaze> Mazes =
        WithProgress({"лабиринты строятся уже {1}", "the mazes are being made: {1} so far"},
                     [&] { return GenerateVariants(Options, Count); });
    std::vector<TVariant> Variants;
    for (std::size_t I = 0; I < Mazes.size(); ++I) {
        const int Number = static_cast<int>(I);
        const std::string Title =
            Tell({"Вариант {1}", "Variant {1}"}, {std::to_string(Number + 1)});
        if (Mazes[I].Maze.Fault.Kind != TGenFault::TKind::None) {
            Refusal = Title + ": " + GenFaultText(Mazes[I].Maze.Fault, CommandLanguage());
            return {};
        }
        if (const std::string Range =
                NativeRangeFault(GeneratedFile(Mazes[I].Maze), CommandLanguage());
            !Range.empty()) {
            Refusal = Title + ": " +
                      NotWritten(Options, Range,
                                 {"{1}; файлы не записаны", "{1}; the files are not written"});
            return {};
        }
        Variants.push_back({"Вариант " + QString::number(Number + 1),
                            VariantFileName(Number, Count), Mazes[I].Seed,
                            std::move(Mazes[I].Maze)});
    }
    return Variants;
}

// The folder made and each variant's file written into it; the refusal, else empty.
std::string WriteAll(const std::vector<TVariant>& Variants, const QString& Folder) {
    std::error_code Made;
    std::filesystem::create_directories(ArgumentBytes(Folder), Made);
    if (Made) {
        return Tell({"Не удалось создать папку «{1}»: {2}", "Could not make the folder “{1}”: {2}"},
                    {ArgumentBytes(Folder), SystemReason(Made.value())});
    }
    for (const TVariant& Variant : Variants) {
        const std::string Path = ArgumentBytes(QDir(Folder).filePath(Variant.FileName));
        if (const std::string Failure =
                WriteWholeFile(Path, WriteMaze(GeneratedFile(Variant.Maze)));
            !Failure.empty()) {
            return WriteFailed(Path, Failure);
        }
    }
    return {};
}

// A line a variant on standard output, and a note of earlier files left in the folder.
void TellWritten(const std::vector<TVariant>& Variants, const TVariantsRequest& Request) {
    const QString& Folder = Request.Folder;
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
    if (const QStringList Stale = StaleVariantFiles(Folder, Request.Count); !Stale.isEmpty()) {
        const std::string Span =
            Stale.front().toStdString() +
            (Stale.size() > 1 ? " … " + Stale.back().toStdString() : std::string());
        Note(Tell({"в папке «{1}» остались прежние файлы вариантов с номерами больше {2}: "
                   "{3} ({4}); они не удалены",
                   "the folder “{1}” still holds earlier variant files numbered above {2}: "
                   "{3} ({4}); they are not deleted"},
                  {ArgumentBytes(Folder), std::to_string(Request.Count),
                   FileCountText(Stale.size()), Span}));
    }
}

// The sheets as a PDF, its pages told on standard output; the refusal, else nothing.
std::optional<std::string> WritePdf(const QCommandLineParser& Parser,
                                    const std::vector<TVariant>& Variants, int PerPage) {
    // The writer's reason is kept, to be told in the user's language.
    QString Fault;
    std::string Failure;
    const int Pages = WriteVariantsPdf(Variants, Parser.value("pdf"), PerPage, Fault,
                                       [&Failure](const QString& Path, const QByteArray& Bytes) {
                                           const QString Reason = WriteForCommandLine(Path, Bytes);
                                           Failure = Reason.toStdString();
                                           return Reason;
                                       });
    if (Pages == 0) {
        return Failure.empty() ? Fault.toStdString()
                               : WriteFailed(ArgumentBytes(Parser.value("pdf")), Failure);
    }
    Out("PDF: " + ArgumentBytes(Parser.value("pdf")) + ", " +
        ::Count(CommandLanguage(), Pages,
                {"{n} страница", "{n} страницы", "{n} страниц", "{n} page", "{n} pages"}) +
        "\n");
    return std::nullopt;
}

} // namespace

int RunVariants(const QCommandLineParser& Parser, const TGenerateOptions& Options) {
    TVariantsRequest Request;
    for (const auto& Check : {CountFault, OutputFault}) {
        if (const std::string Fault = Check(Parser, Options, Request); !Fault.empty()) {
            return UsageError(Fault);
        }
    }
    if (const std::string Fault = FolderFault(Parser, Request); !Fault.empty()) {
        return UsageError(Fault);
    }
    if (const std::string Fault = ReplaceFault(Parser, Request); !Fault.empty()) {
        return Refuse(Fault);
    }
    std::string Refusal;
    const std::vector<TVariant> Variants = MakeAll(Options, Request.Count, Refusal);
    if (!Refusal.empty()) {
        return Refuse(Refusal);
    }
    TellSeed(Parser, Options);
    NoteWindowSide(ArgumentBytes(Request.Folder), Options.Size);
    if (const std::string Failure = WriteAll(Variants, Request.Folder); !Failure.empty()) {
        return Refuse(Failure);
    }
    TellWritten(Variants, Request);
    if (Parser.isSet("pdf")) {
        if (const auto Failure = WritePdf(Parser, Variants, Request.PerPage)) {
            return Refuse(*Failure);
        }
    }
    return 0;
}
