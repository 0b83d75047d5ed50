// The frame's work kept in files: open, import, save, the questions before a change is lost, the
// file dialogs, pictures and print.
#include "MazeFrame.h"

#include "Application.h"
#include "ImportDialog.h"
#include "MazeFile.h"
#include "MazePicture.h"
#include "RecentFiles.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WavePlayback.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QUndoStack>

namespace {

// The import dialog previews this much of a file: far more than the window's largest maze.
constexpr qint64 PreviewBytes = 1024 * 1024;

// NativeExtension already brings its leading dot, which MazeSaveDialog cuts off for the suffix, so
// nothing is put between the two here. The length is passed explicitly, so the text needs no
// terminating zero.
QString NativeName(const QString& Base) {
    return Base + QString::fromLatin1(NativeExtension.data(),
                                      static_cast<qsizetype>(NativeExtension.size()));
}

// The dialog's answer: the file with its extension, or empty when cancelled.
QString Answer(QFileDialog& Dialog) {
    // value(0) gives an empty string for an empty list, so an accepted dialog without a file reads
    // as a cancelled one.
    return Dialog.exec() == QDialog::Accepted ? Dialog.selectedFiles().value(0) : QString();
}

// The real dialogs behind FChooser; SetFileChooser can put another chooser in their place.
// ImportMapping is not overridden here: the base class already shows its dialog.
class TDialogChooser final : public TFileChooser {
public:
    QString OpenPath(QWidget* Parent, const QString& Folder) override {
        return QFileDialog::getOpenFileName(Parent, TMazeFrame::tr("Открыть лабиринт"), Folder,
                                            OpenFilters());
    }
    QString SavePath(QWidget* Parent, const QString& Suggested) override {
        const std::unique_ptr<QFileDialog> Dialog =
            MazeSaveDialog(Parent, TMazeFrame::tr("Сохранить лабиринт"), Suggested);
        return Answer(*Dialog);
    }
    // Asks two questions, the cell size and then the file, and returns true only when both are
    // answered. CellSize is written even when the user cancels, so a caller must go by the result
    // and not by the values.
    bool PicturePath(QWidget* Parent, const QString& Suggested, QString& Path,
                     int& CellSize) override {
        bool Ok = false;
        CellSize = QInputDialog::getInt(Parent, TMazeFrame::tr("Сохранить картинку"),
                                        TMazeFrame::tr("Размер клетки, пикселей:"),
                                        DefaultPictureCell, MinPictureCell, MaxPictureCell, 1, &Ok);
        if (!Ok) {
            return false;
        }
        const std::unique_ptr<QFileDialog> Dialog = PictureSaveDialog(Parent, Suggested);
        // The size is already accepted here; cancelling this second dialog leaves Path empty and
        // drops the whole request.
        Path = Answer(*Dialog);
        return !Path.isEmpty();
    }
};

QString ShortName(const QString& Path) {
    return QFileInfo(Path).fileName();
}

} // namespace

std::unique_ptr<TFileChooser> DialogChooser() {
    return std::make_unique<TDialogChooser>();
}

// The name comes without an extension, because the callers add their own: the native one for
// saving, .png for a picture, .pdf for a print.
QString TMazeFrame::UntitledBase() {
    return tr("лабиринт", "the file name of a maze not yet saved");
}

// An empty optional means the user cancelled, which ImportFile must tell apart from a mapping.
// Bytes may be just the beginning of the file.
std::optional<TCharMapping> TFileChooser::ImportMapping(QWidget* Parent, const QString& Path,
                                                        const std::string& Bytes,
                                                        const TCharMapping& Last) {
    TImportDialog Dialog(QFileInfo(Path).fileName(), Bytes, Last, Parent);
    if (Dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return Dialog.Mapping();
}

// Returns the dialog set up but not yet run, for the caller to run and own. TDialogChooser and the
// lesson tools' host both build theirs here, so a change reaches both. Deleting it through the
// pointer also takes it off Parent's list of children.
std::unique_ptr<QFileDialog> MazeSaveDialog(QWidget* Parent, const QString& Title,
                                            const QString& Suggested) {
    auto Dialog = std::make_unique<QFileDialog>(Parent, Title);
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    Dialog->setNameFilter(TMazeFrame::tr("Лабиринты (*.maze)"));
    // The dialog adds the extension itself, so its question about replacing a file is asked
    // about the file actually written.
    Dialog->setDefaultSuffix(QString::fromLatin1(
        NativeExtension.substr(1).data(), static_cast<qsizetype>(NativeExtension.size() - 1)));
    // A suggestion with a full path also takes the dialog to that folder.
    Dialog->selectFile(Suggested);
    return Dialog;
}

// The kind offered first follows the suffix of Suggested, in either case: "field.SVG" starts with
// SVG, while "field.png" or a name without a suffix starts with PNG.
std::unique_ptr<QFileDialog> PictureSaveDialog(QWidget* Parent, const QString& Suggested) {
    auto Dialog = std::make_unique<QFileDialog>(Parent, TMazeFrame::tr("Сохранить картинку"));
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    const QString Png = TMazeFrame::tr("Картинка PNG (*.png)");
    const QString Svg = TMazeFrame::tr("Рисунок SVG (*.svg)");
    Dialog->setNameFilters({Png, Svg});
    const bool IsSvg = QFileInfo(Suggested).suffix().compare("svg", Qt::CaseInsensitive) == 0;
    Dialog->selectNameFilter(IsSvg ? Svg : Png);
    Dialog->setDefaultSuffix(IsSvg ? "svg" : "png");
    // The extension follows the kind chosen, and the replace question with it.
    QFileDialog* Raw = Dialog.get();
    // The handler outlives this function, so it holds the bare pointer and its own copy of Svg.
    // Raw is also the connection's context, which ends the connection together with the dialog.
    QObject::connect(Raw, &QFileDialog::filterSelected, Raw, [Raw, Svg](const QString& Filter) {
        Raw->setDefaultSuffix(Filter == Svg ? "svg" : "png");
    });
    Dialog->selectFile(Suggested);
    return Dialog;
}

QString OpenFilters() {
    // Every file the reader may take first, so nothing readable hides behind a filter.
    return TMazeFrame::tr("Все лабиринты (*.maze *.txt *.csv *.json *.lay *.dat);;"
                          "Лабиринты Проходчика (*.maze);;Все файлы (*)");
}

// Replaces the form's maze without asking about unsaved changes, so callers go through MaybeSave
// first. The result is true only once the maze is in the form; after a fault the form keeps what
// it had, unless the import offered below succeeds.
bool TMazeFrame::OpenFile(const QString& Path, const TCharMapping& Mapping) {
    const TReadResult Read =
        ReadMazeFile(std::filesystem::path(QFile::encodeName(Path).toStdString()), Mapping);
    // Unreadable, or too large for the window.
    const std::optional<TMazeError> Fault = WindowFault(Read);
    if (Fault && Fault->UnknownCharacter) {
        // The reader could read it once told what its characters mean.
        QMessageBox Box(
            QMessageBox::Warning, ProgramName(),
            tr("Не удалось открыть «%1»:\n%2")
                .arg(ShortName(Path), QString::fromStdString(Fault->Describe(AppLanguage()))),
            QMessageBox::Open | QMessageBox::Cancel, this);
        Box.setObjectName("ImportOffer");
        Box.setFont(FForm->font());
        Box.setInformativeText(tr("Указать, какие символы файла что значат?"));
        Box.button(QMessageBox::Open)->setText(tr("Импорт…"));
        Box.button(QMessageBox::Cancel)->setText(tr("Отмена"));
        Box.setDefaultButton(QMessageBox::Open);
        // ImportFile calls OpenFile again with the chosen mapping, so a character still unknown
        // brings this offer back. The chain ends when the file opens, another fault is told or the
        // user cancels.
        return Box.exec() == QMessageBox::Open && ImportFile(Path);
    }
    if (Fault) {
        Tell(QMessageBox::Warning,
             tr("Не удалось открыть «%1»:\n%2")
                 .arg(ShortName(Path), QString::fromStdString(Fault->Describe(AppLanguage()))));
        return false;
    }
    // Taking the value unchecked rests on WindowFault having found no fault above.
    const TMazeData& Maze = *Read.Maze;
    const int Side = std::max(Maze.Rows, Maze.Cols);
    const QString Full = QFileInfo(Path).absoluteFilePath();
    // The clean mark comes after the load, so that the loaded maze, padding included, is the state
    // that counts as unchanged.
    FForm->LoadMaze(ToSquare(Maze), Full);
    FForm->SG_Map->ShowTopLeft();
    FForm->MarkClean();
    // FForeign holds the absolute paths of files read in another layout, and SaveClick looks the
    // form's file name up in it. Both get the same Full, so the strings match. A path once foreign
    // is taken out when its file now reads as native.
    if (Read.Format == TMazeFormat::Native) {
        FForeign.remove(Full);
    } else {
        FForeign.insert(Full);
    }
    Recent->Remember(Full);
    // Sent when the form, the clean mark and the recent list are already up to date, and before
    // the message below, which waits for the user.
    emit MazeOpened(ToSquare(Maze));
    // A maze of 5 × 8 has Side 8: ToSquare makes it 8 × 8, and the user is told why it looks
    // larger than the file.
    if (Maze.Rows != Maze.Cols) {
        Tell(QMessageBox::Information,
             tr("«%1»: лабиринт %2 × %3 дополнен стенами до квадрата %4 × %4.")
                 .arg(ShortName(Path), QString::number(Maze.Rows), QString::number(Maze.Cols),
                      QString::number(Side)));
    }
    return true;
}

// Writes the maze in the native layout and makes Path the maze's file. When writing fails, the
// name, the clean mark and the recent list stay as they were, so the changes still count as
// unsaved.
bool TMazeFrame::SaveTo(const QString& Path) {
    const std::string Text = WriteMaze(FForm->CurrentMaze());
    // WriteFileWhole answers with the reason for a failure; an empty reason means success.
    if (const QString Reason = WriteFileWhole(Path, QByteArray::fromStdString(Text));
        !Reason.isEmpty()) {
        Tell(QMessageBox::Warning,
             tr("Не удалось сохранить «%1»:\n%2").arg(ShortName(Path), Reason));
        return false;
    }
    const QString Full = QFileInfo(Path).absoluteFilePath();
    // The file now holds the native layout. Left in FForeign, it would make every later SaveClick
    // ask for a name again.
    FForeign.remove(Full);
    FForm->SetFileName(Full);
    FForm->MarkClean();
    Recent->Remember(Full);
    UpdateTitle();
    return true;
}

// The gate before the maze is replaced or the window closed: true means the caller may go on.
// Unsaved work is either a changed undo history or what a lesson mode reports through
// FModeUnsaved, which may be unset.
bool TMazeFrame::MaybeSave() {
    const bool ModeUnsaved = FModeUnsaved && FModeUnsaved();
    if (FForm->Undo()->isClean() && !ModeUnsaved) {
        return true;
    }
    QMessageBox Box(QMessageBox::Question, ProgramName(), tr("Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    Box.setObjectName("SaveQuestion");
    Box.setFont(FForm->font());
    Box.button(QMessageBox::Save)->setText(tr("Сохранить"));
    Box.button(QMessageBox::Discard)->setText(tr("Не сохранять"));
    Box.button(QMessageBox::Cancel)->setText(tr("Отмена"));
    Box.setDefaultButton(QMessageBox::Save);
    if (ModeUnsaved) {
        Box.setInformativeText(tr("Отмеченный путь не сохранён."));
    } else if (!FForm->FileName().isEmpty()) {
        Box.setInformativeText(tr("Лабиринт «%1» изменён.").arg(ShortName(FForm->FileName())));
    }
    switch (Box.exec()) {
    case QMessageBox::Save:
        // A save that fails or is cancelled returns false and so stops the caller too, keeping the
        // work. FModeSave is called unchecked, so whoever gives SetModeWork an Unsaved function
        // must give a Save with it.
        return ModeUnsaved ? FModeSave() : SaveClick();
    case QMessageBox::Discard:
        return true;
    // Cancel and closing the box by Escape both end here.
    default:
        return false;
    }
}

void TMazeFrame::NewClick() {
    if (MaybeSave()) {
        FForm->NewMaze();
        FForm->SG_Map->ShowTopLeft();
        FForm->MarkClean();
    }
}

// Unsaved changes are settled before the file dialog appears. An empty result covers both a
// refusal there and a cancelled dialog.
QString TMazeFrame::ChooseFileToOpen() {
    return MaybeSave() ? FChooser->OpenPath(this, MazeFolder()) : QString();
}

void TMazeFrame::OpenClick() {
    if (const QString Path = ChooseFileToOpen(); !Path.isEmpty()) {
        OpenFile(Path);
    }
}

void TMazeFrame::ImportClick() {
    if (const QString Path = ChooseFileToOpen(); !Path.isEmpty()) {
        ImportFile(Path);
    }
}

bool TMazeFrame::ImportFile(const QString& Path) {
    // The dialog previews the file's beginning; the whole file is read once the choice is made.
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        Tell(QMessageBox::Warning,
             tr("Не удалось открыть «%1»:\n%2").arg(ShortName(Path), File.errorString()));
        return false;
    }
    // Of a 3 MiB file the dialog gets the first 1 MiB; OpenFile then reads the file again from its
    // start.
    const QByteArray Start = File.read(PreviewBytes);
    const std::optional<TCharMapping> Mapping =
        FChooser->ImportMapping(this, Path, Start.toStdString(), TImportDialog::LastMapping());
    if (!Mapping) {
        return false;
    }
    // Remembered before the file is opened, so the choice is handed to the next import dialog even
    // if this opening fails.
    TImportDialog::RememberMapping(*Mapping);
    return OpenFile(Path, *Mapping);
}

// Serves the recent list and files dropped on the window. A path is forgotten only if opening
// failed and the file is gone; one that exists but cannot be read stays listed. Refusing at
// MaybeSave stops the chain before the file is tried.
void TMazeFrame::OpenWithQuestion(const QString& Path) {
    if (MaybeSave() && !OpenFile(Path) && !QFileInfo::exists(Path)) {
        Recent->Forget(Path);
    }
}

// MaybeSave relies on the result: false when the name was not given or the writing failed.
bool TMazeFrame::SaveClick() {
    // A file of another layout is never overwritten in ours: its name is asked for.
    if (FForm->FileName().isEmpty() || FForeign.contains(FForm->FileName())) {
        return SaveAsClick();
    }
    return SaveTo(FForm->FileName());
}

QString TMazeFrame::MazeFolder() const {
    if (!FForm->FileName().isEmpty()) {
        return QFileInfo(FForm->FileName()).absolutePath();
    }
    // A folder the dialog can show: named without one, it would type the name in as a file's.
    const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name no documents folder, or one that does not exist on the disk; the home
    // folder serves then.
    return !Documents.isEmpty() && QFileInfo(Documents).isDir() ? Documents : QDir::homePath();
}

QString TMazeFrame::SuggestedSavePath() const {
    // Beside the maze's file under the same name; a file of another layout gets ours added.
    const QString Name = FForm->FileName();
    // completeBaseName drops only the last suffix: a foreign "field.v2.txt" is suggested as
    // "field.v2" with the native extension, in the same folder.
    return Name.isEmpty() ? QDir(MazeFolder()).filePath(NativeName(UntitledBase()))
           : FForeign.contains(Name)
               ? QDir(MazeFolder()).filePath(NativeName(QFileInfo(Name).completeBaseName()))
               : Name;
}

bool TMazeFrame::SaveAsClick() {
    const QString Path = FChooser->SavePath(this, SuggestedSavePath());
    return !Path.isEmpty() && SaveTo(Path);
}

namespace {

// What a picture or a print shows under the maze: the wave's status and legend while it plays.
TPictureTexts ShownTexts(const TWavePlayback& Playback) {
    // Stays empty while the playback is stopped, so the picture then carries neither status nor
    // legend.
    TPictureTexts Texts;
    if (Playback.State() != TPlayState::Stopped) {
        Texts.Status = Playback.StatusText();
        for (const auto& [Colour, Label] : WaveColours::Legend(Playback.Limit())) {
            Texts.Legend.push_back({Colour, Label});
        }
    }
    return Texts;
}

} // namespace

// Exports a copy: the maze's file name and clean mark stay untouched, so saving a picture does not
// count as saving the maze.
void TMazeFrame::SavePictureClick() {
    const QString Base = FForm->FileName().isEmpty()
                             ? UntitledBase()
                             : QFileInfo(FForm->FileName()).completeBaseName();
    QString Path;
    int Cell = DefaultPictureCell;
    // The .png suffix makes PictureSaveDialog start with PNG; the user may still switch to SVG, so
    // Path can come back with either.
    if (!FChooser->PicturePath(this, QDir(MazeFolder()).filePath(Base + ".png"), Path, Cell)) {
        return;
    }
    QString Error;
    if (!SaveMazePicture(*FForm->SG_Map, Path, Cell, ShownTexts(*Playback), Error)) {
        Tell(QMessageBox::Warning,
             tr("Не удалось сохранить «%1»:\n%2").arg(ShortName(Path), Error));
    }
}

QString TMazeFrame::DocumentTitle() const {
    return FForm->FileName().isEmpty() ? ProgramName() : QFileInfo(FForm->FileName()).fileName();
}

void TMazeFrame::SetUpPrinter(QPrinter& Printer) const {
    Printer.setDocName(DocumentTitle());
    // A PDF is offered beside the maze under its name, the printer itself still chosen first.
    const QString Base = FForm->FileName().isEmpty()
                             ? UntitledBase()
                             : QFileInfo(FForm->FileName()).completeBaseName();
    Printer.setOutputFileName(QDir(MazeFolder()).filePath(Base + ".pdf"));
    // Must follow setOutputFileName: a name ending in .pdf switches QPrinter to PDF output, and
    // this switches it back to the printer.
    Printer.setOutputFormat(QPrinter::NativeFormat);
}

TPrintTexts TMazeFrame::PrintTexts() const {
    const TMazeData Maze = FForm->CurrentMaze();
    // A sheet in a student's hands is headed by its task, not by the program that printed it.
    const QString Title =
        FForm->FileName().isEmpty() ? tr("Задача", "a printed sheet's heading") : DocumentTitle();
    // A maze that gives no number of grenades is described as having 0.
    return {Title, TaskLines(Maze.Rows, Maze.Grenades.value_or(0)), FForm->LastAnswer(),
            ShownTexts(*Playback)};
}

void TMazeFrame::PrintClick() {
    QPrinter Printer(QPrinter::HighResolution);
    // Done before the dialog is made, so that it opens with this name and format. The dialog
    // changes the same Printer that PrintMaze then uses.
    SetUpPrinter(Printer);
    QPrintDialog Dialog(&Printer, this);
    Dialog.setWindowTitle(tr("Печать"));
    if (Dialog.exec() == QDialog::Accepted) {
        PrintMaze(*FForm->SG_Map, Printer, PrintTexts());
    }
}
