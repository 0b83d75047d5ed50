// Variants for a class: one kind, size and difficulty, a maze a student from seeds in a row,
// saved as files and printed or written to PDF with the answer key; and the dialog that asks.
#pragma once

#include "Generate.h"
#include "MazePicture.h"
#include "RussianCount.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TGenerateFields;

inline constexpr int MaxVariants = 40;
// Sheets are drawn for the mazes the window holds; a larger one would not be read on paper.
inline constexpr int MaxSheetSide = 50;

struct TVariant {
    QString Title;    // «Вариант 1», ...
    QString FileName; // variant-01.maze, ...
    std::uint64_t Seed = 0;
    TGenerated Maze;
};

// Writes Bytes to Path whole or not at all: empty on success, else the system's reason.
using TWholeFileWriter = std::function<QString(const QString& Path, const QByteArray& Bytes)>;

// The file name of variant Index (from 0) of Count: variant-01.maze, ...
[[nodiscard]] QString VariantFileName(int Index, int Count);

// The files of Count variants that Folder already holds, in order: writing them would replace
// these.
[[nodiscard]] QStringList ExistingVariantFiles(const QString& Folder, int Count);

// Variant files in Folder beyond the first Count (left by an earlier, larger run), in order.
[[nodiscard]] QStringList StaleVariantFiles(const QString& Folder, int Count);

// "3 файла", "21 файл": a count of files in words, for the command line, which speaks Russian
// alone; the dialog counts its files through its catalogue.
[[nodiscard]] inline QString FileCount(qsizetype Count) {
    return QString::fromStdString(Counted(Count, "файл", "файла", "файлов"));
}

// Count (1..MaxVariants) variants by GenerateVariants, each with the seed it was made from. Empty,
// with the reason in Error, when one of them cannot be made.
[[nodiscard]] std::vector<TVariant> MakeVariants(const TGenerateOptions& Options, int Count,
                                                 QString& Error);

// Each as a native file in Folder (made when missing), its limit the grenades it needs; every
// file is written whole or not at all. False, with the reason, at the first that fails.
bool SaveVariants(const std::vector<TVariant>& Variants, const QString& Folder, QString& Error,
                  const TWholeFileWriter& Write = WriteFileWhole);

// The sheets of the variants. Their task states no limit unless the teacher gives one (Limit),
// which must be above every variant's answer: a limit equal to it would tell the answer.
[[nodiscard]] std::vector<TSheetMaze> VariantSheets(const std::vector<TVariant>& Variants,
                                                    std::optional<int> Limit = std::nullopt);

// Empty when Limit may be printed on the sheets of Variants, else why not.
[[nodiscard]] QString SheetLimitFault(const std::vector<TVariant>& Variants, int Limit);

// The task pages (PerPage 1, 2 or 4) and then the answer key on Device, its answer lines in
// Answers (as PrintSheets); the number of pages.
int PrintVariants(const std::vector<TVariant>& Variants, QPagedPaintDevice& Device, int PerPage,
                  std::optional<int> Limit = std::nullopt, TLanguage Answers = TLanguage::Russian);

// The same as a PDF file on A4, written whole or not at all: the number of pages, or 0 with the
// reason in Error.
int WriteVariantsPdf(const std::vector<TVariant>& Variants, const QString& Path, int PerPage,
                     QString& Error, const TWholeFileWriter& Write = WriteFileWhole,
                     std::optional<int> Limit = std::nullopt,
                     TLanguage Answers = TLanguage::Russian);

// «Варианты для класса»: the fields of a maze, how many, where, and how to print them. The
// choices of the last run come back (the seed is new each time).
class TVariantsDialog : public QDialog {
    Q_OBJECT

public:
    TVariantsDialog(int Size, std::uint64_t Seed, QWidget* Parent = nullptr);

    TGenerateFields* Fields;
    QSpinBox* seCount;
    QComboBox* cbPerPage; // 1, 2 or 4 mazes a sheet
    QCheckBox* chLimit;   // a grenade limit stated on the sheets, the teacher's choice
    QSpinBox* seLimit;
    QLineEdit* edFolder; // where the files go
    QPushButton* btnFolder;
    QComboBox* cbOutput; // files only, files and a PDF, files and the printer
    QLineEdit* edPdf;
    QPushButton* btnPdf;
    QScrollArea* Scroll; // around the fields, on a screen too small for them
    QLabel* lblInfo;     // what was made, or why not
    QDialogButtonBox* Buttons;

    // Makes the variants and writes them as the fields say; the outcome goes to lblInfo. False
    // when anything was not made or not written.
    bool Make();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The fields and their rows, the last run's choices, the buttons' work: by the constructor.
    void LayOut(QWidget* Inner);
    void RestoreChoices();
    void ConnectControls();
    void Refresh();
    // The made variants as the output asks: a PDF, the printer or the files alone; the sentence
    // in Info, or false (said in the dialog) when the PDF or the printer failed.
    bool HandOut(const std::vector<TVariant>& Variants, const QString& Folder,
                 std::optional<int> Limit, QString& Info);
    // True when none of the Count files is in Folder yet, or the user agrees to replace them.
    bool AskToReplace(const QString& Folder, int Count);
    void Remember() const;
};
