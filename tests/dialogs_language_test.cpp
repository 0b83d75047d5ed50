// The lesson dialogs and the printed sheets in each of the window's languages: their words, the
// values put into them and the forms of their counts.
#include "Application.h"
#include "GenerateDialog.h"
#include "ImportDialog.h"
#include "QtHelpers.h"
#include "VariantsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the lesson dialogs, the PDF they print and the limit check once per table row and compares
// the words with those expected for the row's language. In each loop body a TWindowLanguage object
// is made first and the dialog or variant after it, so that every word is made while the row's
// language is in force. The dialog tests then work the real controls through TypeInto, clicks and
// index changes, and read the answer back from labels, buttons and suffixes. The printed sheets
// are read back as text through PdfText. Name labels the rows in failure messages.
const char* Name(TLanguage Language) {
    return Language == TLanguage::Russian ? "Russian" : "English";
}

// The text of a PDF's pages First to Last as pdftotext reads it; a failure of the tool fails.
QString PdfText(const QString& Path, int First, int Last) {
    QProcess Run;
    // Both page numbers count from 1 and are inclusive; the final "-" sends the text to standard
    // output, where it is read below.
    Run.start("pdftotext", {"-f", QString::number(First), "-l", QString::number(Last), Path, "-"});
    // The wait is bounded at 20 seconds, and it also returns false when the process hits an error,
    // such as the tool not starting. The exit code is looked at only after the process has
    // finished.
    if (!Run.waitForFinished(20000) || Run.exitCode() != 0) {
        // ADD_FAILURE is used because ASSERT macros need a void function. It does not stop the
        // test: the caller goes on with an empty string.
        ADD_FAILURE() << "pdftotext failed: " << Run.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(Run.readAllStandardOutput());
}

TEST(DialogLanguage, TheGenerateDialogCountsItsCellsInTheWindowsLanguage) {
    // Each list in a row is read by position: Suffixes in the order of the lengths typed below,
    // Lengths by the form index worked out from the length made.
    const struct {
        TLanguage Language;
        const char* Title;
        const char* Take;
        // The least length's suffix after 1, 2, 5, 11 and 21.
        QStringList Suffixes;
        const char* Info; // %1 the grenades, %2 the length with its noun
        QStringList Lengths;
    } Rows[] = {
        {TLanguage::Russian,
         "Сгенерировать лабиринт",
         "Взять",
         {" клетка", " клетки", " клеток", " клеток", " клетка"},
         "Гранат нужно: %1; путь поиска — %2.",
         {"клетка", "клетки", "клеток"}},
        {TLanguage::English,
         "Generate a maze",
         "Take",
         {" cell", " cells", " cells", " cells", " cells"},
         "Grenades needed: %1; the way is %2 long.",
         {"cell", "cells", "cells"}},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Name(Row.Language));
        const TWindowLanguage Speaking(Row.Language);
        TGenerateDialog Dialog(9, 5);
        Dialog.show();
        // Keys are typed only once the window is on screen. A failure here leaves the whole test,
        // so later rows are not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
        EXPECT_EQ(Dialog.windowTitle(), Row.Title);
        EXPECT_EQ(Dialog.Buttons->button(QDialogButtonBox::Ok)->text(), Row.Take);
        int I = 0;
        for (const int N : {1, 2, 5, 11, 21}) {
            TypeInto(Dialog.Fields->seMinLength, QString::number(N));
            EXPECT_EQ(Dialog.Fields->seMinLength->value(), N);
            EXPECT_EQ(Dialog.Fields->seMinLength->suffix(), Row.Suffixes[I++]) << N;
        }
        // The loop leaves 21 as the least length; it is put back to 0 before a maze is asked for.
        TypeInto(Dialog.Fields->seMinLength, "0");
        const TGenerated& Made = Dialog.Result();
        ASSERT_TRUE(Made.Error.empty()) << Made.Error;
        const int Length = Made.Length;
        // Index into Lengths, worked out here apart from the dialog. For Russian, 21 gives 0 and
        // 22 gives 1, while 11 fails the first test through its last two digits and 12 falls in
        // the excluded 12 to 14, so both give 2. English uses index 0 for 1 and index 1 otherwise.
        const int Form =
            Row.Language == TLanguage::English       ? (Length == 1 ? 0 : 1)
            : Length % 10 == 1 && Length % 100 != 11 ? 0
            : Length % 10 >= 2 && Length % 10 <= 4 && (Length % 100 < 12 || Length % 100 > 14) ? 1
                                                                                               : 2;
        // The length and its noun are joined first, as in "5 клеток", and go in as one value for
        // %2. The whole label is compared, so a wrong noun form or a stray word fails.
        EXPECT_EQ(Dialog.lblInfo->text(),
                  QString(Row.Info)
                      .arg(Made.Grenades)
                      .arg(QString("%1 %2").arg(Length).arg(Row.Lengths[Form])));
    }
}

TEST(DialogLanguage, TheVariantsDialogSaysWhatItMadeInTheWindowsLanguage) {
    // The Russian rows use 1, 2 and 5 to reach "файл", "файла" and "файлов". The rows with a PDF
    // split the message in two, Done before the number of sheets and Sheets after it, so that
    // number itself is not compared.
    const struct {
        TLanguage Language;
        int Count;
        bool Pdf;
        const char* Title;
        const char* Make;
        const char* Done; // %1 the folder, %2 the PDF; the sheets follow
        const char* Sheets;
    } Rows[] = {
        {TLanguage::Russian, 1, false, "Варианты для класса", "Сделать",
         "Готово: 1 файл в папке «%1».", ""},
        {TLanguage::Russian, 2, true, "Варианты для класса", "Сделать",
         "Готово: 2 файла в папке «%1» и PDF «%2» на ", " листах."},
        {TLanguage::Russian, 5, false, "Варианты для класса", "Сделать",
         "Готово: 5 файлов в папке «%1».", ""},
        {TLanguage::English, 1, false, "Variants for a class", "Make", "Done: 1 file in “%1”.", ""},
        {TLanguage::English, 2, true, "Variants for a class", "Make",
         "Done: 2 files in “%1” and the PDF “%2” on ", " sheets."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(std::string(Name(Row.Language)) + " " + std::to_string(Row.Count));
        const TWindowLanguage Speaking(Row.Language);
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        TVariantsDialog Dialog(9, 40);
        Dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
        EXPECT_EQ(Dialog.windowTitle(), Row.Title);
        EXPECT_EQ(Dialog.Buttons->button(QDialogButtonBox::Ok)->text(), Row.Make);
        // The test only names this folder inside the temporary one and does not create it.
        const QString Folder = QDir(Dir.path()).filePath("class");
        const QString Pdf = QDir(Dir.path()).filePath("sheets.pdf");
        Dialog.cbOutput->setCurrentIndex(Row.Pdf ? 1 : 0);
        TypeInto(Dialog.seCount, QString::number(Row.Count));
        TypeInto(Dialog.edFolder, Folder);
        // The PDF's path is typed in every row, also where only the folder is chosen; there the
        // expected message names the folder alone.
        TypeInto(Dialog.edPdf, Pdf);
        QTest::mouseClick(Dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // The label is read straight after the click with no waiting, so the files must be made
        // and reported within the click's own handling.
        const QString Info = Dialog.lblInfo->text();
        // Text replacement leaves a row without %2 as it is, whereas QString::arg warns when its
        // marker is absent. The paths get native separators because the message shows them that
        // way.
        const QString Done = QString(Row.Done)
                                 .replace("%1", QDir::toNativeSeparators(Folder))
                                 .replace("%2", QDir::toNativeSeparators(Pdf));
        EXPECT_TRUE(Info.startsWith(Done)) << Info.toStdString();
        EXPECT_TRUE(Info.endsWith(Row.Sheets)) << Info.toStdString();
        // A percent sign left in the message would be a marker that was not filled in.
        EXPECT_FALSE(Info.contains('%')) << Info.toStdString();
    }
}

// The sheets and their key: every word on them, the variant's number, the maze's size, the
// limit stated and the answer line, in the language the window speaks.
TEST(DialogLanguage, TheSheetsAndTheirKeyAreInTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        QStringList Task;
        QStringList Key;
    } Rows[] = {
        {TLanguage::Russian,
         {"Вариант 1", "Фамилия и имя", "Класс", "Дата", "Лабиринт 7 × 7, гранат не больше 9.",
          "Найдите путь от «s» до «f»", "Ответ: гранат нужно"},
         {"Ответ: Вариант 1", "Гранат потрачено: %1", "Путь отмечен точками"}},
        {TLanguage::English,
         {"Variant 1", "Name", "Class", "Date", "Maze 7 × 7, grenade limit: 9.",
          "Find the way from “s” to “f”", "Answer: grenades needed"},
         {"Answer: Variant 1", "Grenades spent: %1", "The way is marked with dots"}},
    };
    // Random walls: a way that blows some, so the key's marks line is on it too.
    const TGenerateOptions Options{
        .Kind = TGenKind::RandomWalls, .Size = 7, .Seed = 3, .WallShare = 0.6};
    QString Error;
    // Made once, outside the loop, only to learn how many grenades the key must state. The dialog
    // below is given the same kind, size, seed and wall share and has to arrive at the same maze;
    // change Options and the typed values together.
    const std::vector<TVariant> Variants = MakeVariants(Options, 1, Error);
    ASSERT_EQ(Error, "");
    ASSERT_GT(Variants[0].Maze.Grenades, 0);
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Name(Row.Language));
        const TWindowLanguage Speaking(Row.Language);
        QTemporaryDir Dir;
        const QString Path = Dir.filePath("sheet.pdf");
        // Made as a teacher makes them: through the dialog, one variant, the limit stated.
        TVariantsDialog Dialog(9, 40);
        Dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
        // The kind is found by its stored value, not its position, so reordering the list does not
        // matter.
        Dialog.Fields->cbKind->setCurrentIndex(
            Dialog.Fields->cbKind->findData(static_cast<int>(Options.Kind)));
        TypeInto(Dialog.Fields->seSize, QString::number(Options.Size));
        TypeInto(Dialog.Fields->edSeed, QString::number(Options.Seed));
        // The field takes a percentage: 60 here is the 0.6 of Options.WallShare.
        TypeInto(Dialog.Fields->seWallShare, "60");
        TypeInto(Dialog.seCount, "1");
        Dialog.cbPerPage->setCurrentIndex(0);
        Dialog.cbOutput->setCurrentIndex(1);
        Dialog.chLimit->setChecked(true);
        // This is the 9 in the expected limit line. It must differ from the grenades the maze
        // needs, since a limit equal to them is refused, as the next test checks.
        TypeInto(Dialog.seLimit, "9");
        TypeInto(Dialog.edFolder, Dir.filePath("class"));
        TypeInto(Dialog.edPdf, Path);
        QTest::mouseClick(Dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        ASSERT_TRUE(QFile::exists(Path)) << Dialog.lblInfo->text().toStdString();
        // Line breaks and runs of spaces become single spaces, so a phrase split over lines in the
        // PDF is still found. The phrases are looked for one by one, in no set order.
        const QString Task = PdfText(Path, 1, 1).simplified();
        for (const QString& Text : Row.Task) {
            EXPECT_TRUE(Task.contains(Text)) << Text.toStdString() << "\n" << Task.toStdString();
        }
        // With one variant the task is expected on page 1 and its key on page 2.
        const QString Key = PdfText(Path, 2, 2).simplified();
        for (const QString& Text : Row.Key) {
            // Only the line about grenades spent has a marker; the others are compared as they
            // stand.
            const QString Want = Text.contains("%1") ? Text.arg(Variants[0].Maze.Grenades) : Text;
            EXPECT_TRUE(Key.contains(Want)) << Want.toStdString() << "\n" << Key.toStdString();
        }
    }
}

TEST(DialogLanguage, ALimitThatTellsTheAnswerIsRefusedWithItsGrenadesCounted) {
    // The counts 1, 3 and 5 call for "гранату", "гранаты" and "гранат"; English needs only one and
    // many.
    const struct {
        TLanguage Language;
        int Grenades;
        const char* Says;
    } Rows[] = {
        {TLanguage::Russian, 1, "а вариант 1 требует 1 гранату: такой предел подскажет ответ."},
        {TLanguage::Russian, 3, "а вариант 1 требует 3 гранаты: такой предел подскажет ответ."},
        {TLanguage::Russian, 5, "а вариант 1 требует 5 гранат: такой предел подскажет ответ."},
        {TLanguage::English, 1,
         "but variant 1 needs 1 grenade: such a limit gives the answer away."},
        {TLanguage::English, 3,
         "but variant 1 needs 3 grenades: such a limit gives the answer away."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(std::string(Name(Row.Language)) + " " + std::to_string(Row.Grenades));
        const TWindowLanguage Speaking(Row.Language);
        // The name is translated here, after the language is set, so it is made anew for each row.
        TVariant Variant{TVariantsDialog::tr("Вариант %1").arg(1), "variant-01.maze", 1, {}};
        Variant.Maze.Grenades = Row.Grenades;
        // The same number is the maze's need and the limit, which is the case that gives the
        // answer away. No dialog is opened: the check is called directly.
        const QString Fault = SheetLimitFault({Variant}, Row.Grenades);
        EXPECT_TRUE(Fault.endsWith(Row.Says)) << Fault.toStdString();
    }
}

TEST(DialogLanguage, TheImportDialogSaysWhatItReadsInTheWindowsLanguage) {
    // Read and Refused are only the openings of the verdict; what follows them, such as the part
    // in brackets, is not compared.
    const struct {
        TLanguage Language;
        const char* Title;
        const char* Read;
        const char* Refused;
        const char* Open;
        const char* WallTip;
    } Rows[] = {
        {TLanguage::Russian, "Импорт — maze.txt", "Лабиринт 2 × 3 (",
         "Так не прочитать: ", "Открыть",
         "Символы стен (например: #, X, %). Каждый символ строки — один такой знак; пусто — как "
         "принято в файле."},
        {TLanguage::English, "Import — maze.txt", "A 2 × 3 maze (",
         "Cannot be read this way: ", "Open",
         "Wall characters (for example: #, X, %). Each character in the line is one such sign; "
         "empty: as the file has it."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Name(Row.Language));
        const TWindowLanguage Speaking(Row.Language);
        // Two lines of three characters, hence "2 × 3": rows come first.
        TImportDialog Dialog("maze.txt", "s.#\n.#f\n", {});
        Dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
        EXPECT_EQ(Dialog.windowTitle(), Row.Title);
        EXPECT_EQ(Dialog.Buttons->button(QDialogButtonBox::Open)->text(), Row.Open);
        // The tip is compared whole, and its percent sign is an example of a wall character, not a
        // marker to fill.
        EXPECT_EQ(Dialog.edWall->toolTip(), Row.WallTip);
        EXPECT_TRUE(Dialog.lblVerdict->text().startsWith(Row.Read))
            << Dialog.lblVerdict->text().toStdString();
        // One character for both walls and the start: refused, as the command line does.
        TypeInto(Dialog.edWall, "s");
        // Nothing is pressed after the typing: the change in the field alone must renew the
        // verdict and, below, disable the Open button.
        EXPECT_TRUE(Dialog.lblVerdict->text().startsWith(Row.Refused))
            << Dialog.lblVerdict->text().toStdString();
        EXPECT_FALSE(Dialog.Buttons->button(QDialogButtonBox::Open)->isEnabled());
    }
}

} // namespace
