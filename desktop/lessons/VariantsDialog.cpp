// Class variants: made from consecutive seeds, written as files, printed with their answer key.
#include "VariantsDialog.h"

#include "Application.h"
#include "GenerateDialog.h"
#include "MazeFile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What went wrong with a file, for a sentence: its name and the system's reason.
QString Failed(const QString& Path, const QString& Reason) {
    // Both texts go in through one arg call, so a "%2" inside the path is not taken for the
    // reason's place.
    return TVariantsDialog::tr("Не удалось записать «%1»: %2.")
        .arg(QDir::toNativeSeparators(Path), Reason);
}

// The number in a variant file's name, or 0 for another file.
int VariantNumber(const QString& Name) {
    // One to four digits are accepted, leading zeros included: variant-007.maze gives 7. The name
    // variant-12345.maze does not match, and variant-00.maze gives 0, so both count as other
    // files.
    static const QRegularExpression Pattern("^variant-(\\d{1,4})\\.maze$");
    const QRegularExpressionMatch Match = Pattern.match(Name);
    return Match.hasMatch() ? Match.captured(1).toInt() : 0;
}

// "variant-04.maze … variant-40.maze", or the one name.
QString Span(const QStringList& Names) {
    // Takes the first and last names as they stand, so the list must not be empty and should
    // already be in order.
    return Names.size() == 1 ? Names.front() : Names.front() + " … " + Names.back();
}

} // namespace

// Index counts from 0 and the name from 1. The number is padded to the width of Count, at least
// two digits: index 3 of 25 gives variant-04.maze, index 3 of 100 gives variant-004.maze. The same
// variant may thus have another name in a run of another size, so every caller must pass the same
// Count.
QString VariantFileName(int Index, int Count) {
    const int Digits = std::max(2, static_cast<int>(QString::number(Count).size()));
    return QString("variant-%1.maze").arg(Index + 1, Digits, 10, QChar('0'));
}

QStringList ExistingVariantFiles(const QString& Folder, int Count) {
    QStringList Existing;
    for (int I = 0; I < Count; ++I) {
        const QFileInfo File(QDir(Folder).filePath(VariantFileName(I, Count)));
        // exists() follows a link and says no when its target is gone, so links are asked about
        // separately; a dangling one still occupies the name.
        if (File.exists() || File.isSymLink()) {
            Existing << File.fileName();
        }
    }
    return Existing;
}

// Finds entries named like variants that a run of Count does not write: after a run of 30, a run
// of 25 leaves variant-26.maze to variant-30.maze. It only lists them and deletes nothing.
QStringList StaleVariantFiles(const QString& Folder, int Count) {
    QStringList Ours;
    for (int I = 0; I < Count; ++I) {
        Ours << VariantFileName(I, Count);
    }
    QStringList Stale;
    // QDir::System is needed for links whose target is missing, which QDir leaves out otherwise.
    // The wildcard is only a first sieve; VariantNumber then drops names such as variant-old.maze.
    for (const QString& Name : QDir(Folder).entryList(
             {"variant-*.maze"}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (VariantNumber(Name) > 0 && !Ours.contains(Name)) {
            Stale << Name;
        }
    }
    // Sorted by number, since as text variant-100.maze would come before variant-30.maze, and Span
    // shows only the two ends of the list.
    std::sort(Stale.begin(), Stale.end(), [](const QString& A, const QString& B) {
        return VariantNumber(A) < VariantNumber(B);
    });
    return Stale;
}

// Gives either all the variants or none: a count out of range or a single failed maze sets Error
// and returns an empty list. Error is left untouched on success, so the caller passes it in empty
// and tests it afterwards.
std::vector<TVariant> MakeVariants(const TGenerateOptions& Options, int Count, QString& Error) {
    std::vector<TVariant> Variants;
    if (Count < 1 || Count > MaxVariants) {
        Error = TVariantsDialog::tr("Вариантов — от 1 до %1, а не %2.").arg(MaxVariants).arg(Count);
        return Variants;
    }
    std::vector<TVariantMaze> Made = GenerateVariants(Options, Count);
    for (std::size_t I = 0; I < Made.size(); ++I) {
        const int Number = static_cast<int>(I);
        TVariant Variant{TVariantsDialog::tr("Вариант %1").arg(Number + 1),
                         VariantFileName(Number, Count), Made[I].Seed, std::move(Made[I].Maze)};
        // The maze has been moved into Variant by now, so its fault is read there and no longer
        // from Made.
        if (!Variant.Maze.Error.empty()) {
            // The maze's own Error serves only as a sign of failure; the words shown are built
            // from Fault in the application's language.
            Error = QString("%1: %2").arg(Variant.Title, QString::fromStdString(GenFaultText(
                                                             Variant.Maze.Fault, AppLanguage())));
            return {};
        }
        Variants.push_back(std::move(Variant));
    }
    return Variants;
}

// Writes the files in order and stops at the first that fails. Those already written stay in the
// folder, so false does not mean that nothing has changed there.
bool SaveVariants(const std::vector<TVariant>& Variants, const QString& Folder, QString& Error,
                  const TWholeFileWriter& Write) {
    // An empty path would make QDir mean the current directory, and the files would land there.
    if (Folder.isEmpty()) {
        Error = TVariantsDialog::tr("Не выбрана папка для файлов.");
        return false;
    }
    // mkpath also succeeds when the folder already exists, so only a real failure to make it ends
    // the run.
    if (!QDir().mkpath(Folder)) {
        Error = TVariantsDialog::tr("Не удалось создать папку «%1».")
                    .arg(QDir::toNativeSeparators(Folder));
        return false;
    }
    for (const TVariant& Variant : Variants) {
        const std::string Bytes = WriteMaze(GeneratedFile(Variant.Maze));
        const QString Path = QDir(Folder).filePath(Variant.FileName);
        // The writer returns the reason for a failure, and an empty string when the file is
        // written.
        if (const QString Reason = Write(Path, QByteArray::fromStdString(Bytes));
            !Reason.isEmpty()) {
            Error = Failed(Path, Reason);
            return false;
        }
    }
    return true;
}

// Turns each variant into a sheet with the same title. With a limit of 5, a variant that needs 3
// grenades gets 5 and a true flag; without a limit it gets its own 3 and false, so the flag tells
// a stated limit from a filled-in one.
std::vector<TSheetMaze> VariantSheets(const std::vector<TVariant>& Variants,
                                      std::optional<int> Limit) {
    std::vector<TSheetMaze> Sheets;
    for (const TVariant& Variant : Variants) {
        const TGenerated& G = Variant.Maze;
        // Unstated, the key's search may spend what the variant needs and no more.
        Sheets.push_back({Variant.Title, G.Map, static_cast<std::int32_t>(G.Map.size()), G.Start,
                          G.Finish, Limit.value_or(G.Grenades), Limit.has_value()});
    }
    return Sheets;
}

// The limit must be above each variant's answer, not equal to it: with a limit of 5, a variant
// that needs 4 passes and one that needs 5 is refused. The first variant that breaks the rule is
// named, and an empty string means there is none.
QString SheetLimitFault(const std::vector<TVariant>& Variants, int Limit) {
    for (const TVariant& Variant : Variants) {
        if (Variant.Maze.Grenades >= Limit) {
            return TVariantsDialog::tr("Предел на листах должен быть больше ответа, а %1 требует "
                                       "%n гранату(ы): такой предел подскажет ответ.",
                                       "", Variant.Maze.Grenades)
                .arg(Variant.Title.toLower());
        }
    }
    return {};
}

// Returns the page count from PrintSheets; the callers treat 0 as a failure to draw or print.
int PrintVariants(const std::vector<TVariant>& Variants, QPagedPaintDevice& Device, int PerPage,
                  std::optional<int> Limit, TLanguage Answers) {
    return PrintSheets(Device, VariantSheets(Variants, Limit), PerPage, true, Answers);
}

int WriteVariantsPdf(const std::vector<TVariant>& Variants, const QString& Path, int PerPage,
                     QString& Error, const TWholeFileWriter& Write, std::optional<int> Limit,
                     TLanguage Answers) {
    // Painted in memory first: the file is then written whole by the one writer.
    QBuffer File;
    File.open(QIODevice::WriteOnly);
    int Pages = 0;
    {
        // The block ends the writer's life before File.data() is read, so the PDF in the buffer is
        // complete by then. File is declared outside because it must outlive the writer.
        QPdfWriter Pdf(&File);
        Pdf.setPageSize(QPageSize(QPageSize::A4));
        Pdf.setResolution(300);
        Pdf.setTitle(TVariantsDialog::tr("Варианты лабиринтов"));
        Pages = PrintVariants(Variants, Pdf, PerPage, Limit, Answers);
    }
    // With no pages drawn, Write is not called, so a PDF already at that path is left alone.
    if (Pages == 0) {
        Error = Failed(Path, TVariantsDialog::tr("листы не нарисовались"));
        return 0;
    }
    if (const QString Reason = Write(Path, File.data()); !Reason.isEmpty()) {
        Error = Failed(Path, Reason);
        return 0;
    }
    return Pages;
}

namespace {

// The settings group shared by RestoreChoices and Remember; under another name the choices saved
// so far would no longer be found.
constexpr const char* VariantsGroup = "variants";

} // namespace

// Builds the controls with their defaults first, because RestoreChoices falls back on some of
// those values and LayOut needs the widgets to exist.
TVariantsDialog::TVariantsDialog(int Size, std::uint64_t Seed, QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(tr("Варианты для класса"));
    auto* Inner = new QWidget(this);
    Fields = new TGenerateFields(Size, Seed, Inner);
    seCount = new QSpinBox(Inner);
    seCount->setRange(1, MaxVariants);
    seCount->setValue(25);
    cbPerPage = new QComboBox(Inner);
    for (const int Per : {1, 2, 4}) {
        // The number is kept as the item's data as well as its text; saving, restoring and
        // printing go by the data, not by the index.
        cbPerPage->addItem(QString::number(Per), Per);
    }
    chLimit = new QCheckBox(tr("Указать: гранат не больше"), Inner);
    seLimit = new QSpinBox(Inner);
    seLimit->setRange(1, 99);
    seLimit->setValue(5);
    seLimit->setAccessibleName(tr("Предел гранат на листах"));
    edFolder = new QLineEdit(Inner);
    btnFolder = new QPushButton(tr("Обзор…"), Inner);
    cbOutput = new QComboBox(Inner);
    // The order of these items is a contract: Refresh, Make and HandOut compare the index (0
    // files, 1 PDF, 2 printing), and the index is what the settings store.
    cbOutput->addItem(tr("Только файлы"));
    cbOutput->addItem(tr("Файлы и PDF"));
    cbOutput->addItem(tr("Файлы и печать"));
    cbOutput->setCurrentIndex(1);
    edPdf = new QLineEdit(Inner);
    btnPdf = new QPushButton(tr("Обзор…"), Inner);
    // The message and the buttons belong to the dialog rather than to Inner, so they stay in view
    // while the fields scroll.
    lblInfo = new QLabel(this);
    lblInfo->setWordWrap(true);
    lblInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("Сделать", "make the variants"));
    Buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));

    LayOut(Inner);
    // Restored before the signals are connected, so that setting the values does not run Refresh
    // over and over; the single call at the end brings the enabled states in line.
    RestoreChoices();
    ConnectControls();
    Refresh();
}

void TVariantsDialog::LayOut(QWidget* Inner) {
    auto* FolderRow = new QHBoxLayout;
    FolderRow->addWidget(edFolder, 1);
    FolderRow->addWidget(btnFolder);
    auto* PdfRow = new QHBoxLayout;
    PdfRow->addWidget(edPdf, 1);
    PdfRow->addWidget(btnPdf);
    auto* LimitRow = new QHBoxLayout;
    LimitRow->addWidget(chLimit);
    LimitRow->addWidget(seLimit);
    LimitRow->addStretch(1);
    auto* More = new QFormLayout;
    More->addRow(tr("Вариантов:"), seCount);
    More->addRow(tr("Лабиринтов на листе:"), cbPerPage);
    More->addRow(tr("Предел на листах:"), LimitRow);
    More->addRow(tr("Папка для файлов:"), FolderRow);
    More->addRow(tr("Что сделать:"), cbOutput);
    More->addRow(tr("Файл PDF:"), PdfRow);
    auto* Column = new QVBoxLayout(Inner);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->addWidget(Fields);
    Column->addLayout(More);
    // The stretch takes the spare height, so the rows stay together at the top when the dialog is
    // taller than its fields.
    Column->addStretch(1);
    Scroll = new QScrollArea(this);
    Scroll->setWidget(Inner);
    // Lets Inner grow with the scroll area; otherwise it would keep its own size when the dialog
    // is widened.
    Scroll->setWidgetResizable(true);
    Scroll->setFrameShape(QFrame::NoFrame);
    auto* Layout = new QVBoxLayout(this);
    // Only the scroll area has a stretch factor, so extra height goes to the fields and not to the
    // message or buttons.
    Layout->addWidget(Scroll, 1);
    Layout->addWidget(lblInfo);
    Layout->addWidget(Buttons);
}

void TVariantsDialog::RestoreChoices() {
    // The last run's choices, its folder and PDF included; the seed stays the new one.
    TSettings& Store = Settings();
    Fields->Restore(VariantsGroup, true);
    const QString Group = VariantsGroup;
    // The spin box holds a stored number to its range, so a count beyond MaxVariants comes back as
    // MaxVariants.
    seCount->setValue(Store.Value(Group + "/count", seCount->value()).toInt());
    // findData gives -1 for a number not on offer, and max turns that into the first item: a
    // stored 3 becomes one maze per sheet.
    cbPerPage->setCurrentIndex(
        std::max(0, cbPerPage->findData(Store.Value(Group + "/perPage", 1).toInt())));
    chLimit->setChecked(Store.Value(Group + "/limitShown", false).toBool());
    seLimit->setValue(Store.Value(Group + "/limit", seLimit->value()).toInt());
    // A stored index out of range is brought to the nearest choice, for example 7 to 2, so the box
    // is never left without a selection.
    cbOutput->setCurrentIndex(std::clamp(Store.Value(Group + "/output", 1).toInt(), 0, 2));
    edFolder->setText(Store.Value(Group + "/folder").toString());
    edPdf->setText(Store.Value(Group + "/pdf").toString());
}

void TVariantsDialog::ConnectControls() {
    connect(btnFolder, &QPushButton::clicked, this, [this] {
        const QString Folder =
            QFileDialog::getExistingDirectory(this, tr("Папка для вариантов"), edFolder->text());
        // A cancelled dialog returns an empty string, and the folder already entered is kept.
        if (!Folder.isEmpty()) {
            edFolder->setText(Folder);
        }
    });
    connect(btnPdf, &QPushButton::clicked, this, [this] {
        const QString Path =
            QFileDialog::getSaveFileName(this, tr("Файл PDF"), edPdf->text(), tr("PDF (*.pdf)"));
        if (!Path.isEmpty()) {
            edPdf->setText(Path);
        }
    });
    connect(cbOutput, &QComboBox::currentIndexChanged, this, &TVariantsDialog::Refresh);
    connect(chLimit, &QCheckBox::toggled, this, &TVariantsDialog::Refresh);
    // The button runs Make directly and nothing is connected to accepted, so the dialog stays open
    // after a run, with the outcome in lblInfo and the choices ready for another.
    connect(Buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &TVariantsDialog::Make);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TVariantsDialog::showEvent(QShowEvent* Event) {
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // fitting again then would undo a size the user had set.
    if (!Event->spontaneous()) {
        FitDialog(*this, *Scroll);
    }
    QDialog::showEvent(Event);
}

void TVariantsDialog::Refresh() {
    // Only the enabled states change here. What was typed or ticked stays, so it is back when the
    // user returns to the earlier output.
    const bool Pdf = cbOutput->currentIndex() == 1;
    edPdf->setEnabled(Pdf);
    btnPdf->setEnabled(Pdf);
    // Files alone have no sheets to state a limit on.
    chLimit->setEnabled(cbOutput->currentIndex() != 0);
    // Reads the state of chLimit, so it has to come after the line that sets it.
    seLimit->setEnabled(chLimit->isEnabled() && chLimit->isChecked());
}

// Make calls this before any check, so the choices are kept even when the run then fails or is
// called off. The keys and the kinds of value must match those in RestoreChoices.
void TVariantsDialog::Remember() const {
    TSettings& Store = Settings();
    const QString Group = VariantsGroup;
    Fields->Remember(Group, true);
    Store.SetValue(Group + "/count", seCount->value());
    Store.SetValue(Group + "/perPage", cbPerPage->currentData().toInt());
    Store.SetValue(Group + "/limitShown", chLimit->isChecked());
    Store.SetValue(Group + "/limit", seLimit->value());
    Store.SetValue(Group + "/output", cbOutput->currentIndex());
    Store.SetValue(Group + "/folder", edFolder->text());
    Store.SetValue(Group + "/pdf", edPdf->text());
}

// Goes from what changes nothing to what does: checks, generation and the limit test come first,
// then the question about replacing, then the files, and last the PDF or the printing. An error
// before the files leaves the folder as it was. Each way out puts its outcome in lblInfo.
bool TVariantsDialog::Make() {
    Remember();
    TGenerateOptions Options;
    QString Error;
    std::vector<TVariant> Variants;
    const QString Folder = edFolder->text();
    const int Count = seCount->value();
    const int Output = cbOutput->currentIndex();
    const bool Pdf = Output == 1;
    // A ticked limit counts only when there are sheets: the box keeps its tick while disabled, so
    // the output is tested as well.
    const std::optional<int> Limit =
        Output != 0 && chLimit->isChecked() ? std::optional(seLimit->value()) : std::nullopt;
    // Said before the question and the files: a run that cannot finish replaces nothing.
    if (Fields->Options(Options, Error) && Pdf && edPdf->text().isEmpty()) {
        // Fields->Options stands first in the condition because it must run for every output to
        // fill Options; behind the PDF tests it would be skipped for files alone and for printing.
        Error = tr("Не выбран файл PDF.");
    }
    if (Error.isEmpty() && Folder.isEmpty()) {
        Error = tr("Не выбрана папка для файлов.");
    }
    if (Error.isEmpty()) {
        Variants = MakeVariants(Options, Count, Error);
    }
    // The limit can be judged only now, since the grenades each variant needs are known once it is
    // generated.
    if (Error.isEmpty() && Limit) {
        Error = SheetLimitFault(Variants, *Limit);
    }
    if (!Error.isEmpty()) {
        lblInfo->setText(Error);
        return false;
    }
    if (!AskToReplace(Folder, Count)) {
        lblInfo->setText(tr("Ничего не записано: файлы вариантов в папке остались как были."));
        return false;
    }
    // The message says that not all are written, as a failure midway leaves the earlier files of
    // this run in place.
    if (!SaveVariants(Variants, Folder, Error)) {
        lblInfo->setText(tr("Не все варианты записаны. %1").arg(Error));
        return false;
    }
    QString Info;
    // HandOut has already put its own message in lblInfo when it fails, so nothing is set here.
    if (!HandOut(Variants, Folder, Limit, Info)) {
        return false;
    }
    // Files of an earlier, larger run would be handed out with these: the teacher is told.
    if (const QStringList Stale = StaleVariantFiles(Folder, Count); !Stale.isEmpty()) {
        // Added to the success message and does not turn the run into a failure. After 30
        // variants, a run of 25 reports 5 files, variant-26.maze … variant-30.maze.
        Info += ' ' + tr("В папке остались прежние файлы вариантов с номерами больше %1: %n "
                         "файл(ов) (%2); они не удалены.",
                         "", static_cast<int>(Stale.size()))
                          .arg(Count)
                          .arg(Span(Stale));
    }
    lblInfo->setText(Info);
    return true;
}

// Runs after the variant files are written, so each message, failures included, says how many
// there are and where. Returns false only when no page came out; then lblInfo is set here and Info
// is left for the caller to ignore.
bool TVariantsDialog::HandOut(const std::vector<TVariant>& Variants, const QString& Folder,
                              std::optional<int> Limit, QString& Info) {
    const int Output = cbOutput->currentIndex();
    const bool Pdf = Output == 1;
    QString Error;
    const int Made = static_cast<int>(Variants.size());
    const QString Where = QDir::toNativeSeparators(Folder);
    // For display only; the writer gets the path as it was entered.
    const QString PdfPath = QDir::toNativeSeparators(edPdf->text());
    const int PerPage = cbPerPage->currentData().toInt();
    if (Pdf) {
        const int Pages = WriteVariantsPdf(Variants, edPdf->text(), PerPage, Error, WriteFileWhole,
                                           Limit, AppLanguage());
        if (Pages == 0) {
            lblInfo->setText(
                tr("Записано %n файл(ов) в папку «%1», но PDF не записан. %2", "", Made)
                    .arg(Where, Error));
            return false;
        }
        // Two counts in one sentence: the sheets come in as a phrase of their own.
        Info = tr("Готово: %n файл(ов) в папке «%1» и PDF «%2» на %3.", "", Made)
                   .arg(Where, PdfPath, tr("%n листе(ах)", "the PDF is on N sheets", Pages));
    } else if (Output == 2) {
        QPrinter Printer;
        QPrintDialog Ask(&Printer, this);
        // The dialog works on Printer itself, so the printer and settings chosen there are in
        // force when the sheets are drawn.
        if (Ask.exec() == QDialog::Accepted) {
            const int Pages = PrintVariants(Variants, Printer, PerPage, Limit, AppLanguage());
            if (Pages == 0) {
                lblInfo->setText(tr("Записано %n файл(ов) в папку «%1», но напечатать не удалось: "
                                    "принтер не принял листы.",
                                    "", Made)
                                     .arg(Where));
                return false;
            }
            Info = tr("Готово: %n файл(ов) в папке «%1», отпечатано %2.", "", Made)
                       .arg(Where, tr("%n лист(ов)", "N sheets printed", Pages));
        } else {
            // A cancelled print is still a success, since the files are in the folder; Make goes
            // on to look for leftover files.
            Info = tr("Готово: %n файл(ов) в папке «%1»; печать отменена.", "", Made).arg(Where);
        }
    } else {
        Info = tr("Готово: %n файл(ов) в папке «%1».", "", Made).arg(Where);
    }
    return true;
}

// Asks only when a name this run will write is taken; true means the files may be written. Count
// must be the run's own, as the names depend on it.
bool TVariantsDialog::AskToReplace(const QString& Folder, int Count) {
    const QStringList Existing = ExistingVariantFiles(Folder, Count);
    if (Existing.isEmpty()) {
        return true;
    }
    QMessageBox Box(
        QMessageBox::Question, windowTitle(),
        tr("В папке уже есть файлы вариантов: заменить?\n\nФайлов, которые будут заменены: %1 "
           "(%2).")
            .arg(Existing.size())
            .arg(Span(Existing)),
        QMessageBox::Yes | QMessageBox::Cancel, this);
    Box.button(QMessageBox::Yes)->setText(tr("Заменить"));
    Box.button(QMessageBox::Cancel)->setText(tr("Отмена"));
    // Cancel is the default, so pressing Enter without reading replaces nothing.
    Box.setDefaultButton(QMessageBox::Cancel);
    // Anything but Yes counts as a refusal, closing the box with Escape included.
    return Box.exec() == QMessageBox::Yes;
}
