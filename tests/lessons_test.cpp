// Tests of the lesson tools in the window: generating a maze, class variants to files and PDF,
// and checking a student's way, driven with real clicks and keys.
#include "AlgorithmPanel.h"
#include "FifoReader.h"
#include "FormDriver.h"
#include "GenerateDialog.h"
#include "MazeFrame.h"
#include "MazeText.h"
#include "RadioGroup.h"
#include "RecentFiles.h"
#include "SpinEdit.h"
#include "VariantsDialog.h"
#include "WaveBar.h"
#include "WavePlayback.h"
#include "WayCheckMode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct LessonFixture : testing::Test, TFormDriver {
    LessonFixture() : TFormDriver(TFrame::Framed) {}
    void SetUp() override {
        ASSERT_TRUE(Active);
        ASSERT_TRUE(Dir.isValid());
    }

    QAction* Action(const char* Name) { return Main->findChild<QAction*>(Name); }

    template <class TDialog> TDialog* OpenDialog(const char* ActionName) {
        Action(ActionName)->trigger();
        auto* Dialog = Main->findChild<TDialog*>();
        EXPECT_NE(Dialog, nullptr);
        if (Dialog != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Dialog));
        }
        return Dialog;
    }

    // Waits, a few seconds at most, until a dialog that deletes itself on closing is gone, so
    // that the next one opened is the one found.
    static void WaitGone(QDialog* Dialog) {
        const QPointer<QDialog> Watched(Dialog);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Watched.isNull(); }, 5000));
    }

    // «Алгоритм» opened by its key with the window in front, as a student opens it.
    void OpenAlgorithm() {
        Main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
        QTest::keyClick(Main, Qt::Key_F8);
        ASSERT_TRUE(Main->Algorithm->isVisible());
    }

    // Puts a fixture maze into the window as one opened file would.
    void Load(const char* Text, int Limit) {
        const TMazeText Maze = ParseMaze(Text);
        Form->LoadMaze({Maze.N, Maze.N, Maze.Map, Maze.Start, Maze.Finish, Limit, {}}, QString());
        Idle();
    }

    TWayCheckMode& Check() { return *Main->findChild<TWayCheckMode*>("WayCheckMode"); }

    // «Закончить проверку» as a student giving the marks up: asked about them, «Не сохранять».
    void EndCheck() {
        AnswerBoxes([&] { QTest::mouseClick(Check().btnClose, Qt::LeftButton); },
                    {QMessageBox::Discard});
    }

    // The way as its cells "(row,col)" in order, for messages that read as the grid does.
    static std::string Cells(const std::vector<TCellPos>& Way) {
        std::string Out;
        for (const TCellPos P : Way) {
            Out += "(" + std::to_string(P.Row) + "," + std::to_string(P.Col) + ")";
        }
        return Out;
    }

    // Marks as a student does: U D L R the arrows, X Backspace, "(r,c)" a click on that cell.
    void Do(const std::string& Moves) {
        for (std::size_t I = 0; I < Moves.size(); ++I) {
            const char M = Moves[I];
            if (M == '(') {
                const std::size_t Comma = Moves.find(',', I);
                const std::size_t Close = Moves.find(')', I);
                ClickCell(Grid(), std::stoi(Moves.substr(Comma + 1, Close - Comma - 1)),
                          std::stoi(Moves.substr(I + 1, Comma - I - 1)));
                I = Close;
                continue;
            }
            const Qt::Key K = M == 'U'   ? Qt::Key_Up
                              : M == 'D' ? Qt::Key_Down
                              : M == 'L' ? Qt::Key_Left
                              : M == 'R' ? Qt::Key_Right
                                         : Qt::Key_Backspace;
            Grid().setFocus();
            QTest::keyClick(&Grid(), K);
        }
    }

    QTemporaryDir Dir;
};

TEST_F(LessonFixture, TheMazeMenuSitsBetweenEditAndView) {
    QStringList Menus;
    for (QAction* Menu : Main->menuBar()->actions()) {
        Menus << Menu->text().remove('&');
    }
    EXPECT_EQ(Menus.indexOf("Лабиринт"), Menus.indexOf("Правка") + 1);
    EXPECT_EQ(Menus.indexOf("Вид"), Menus.indexOf("Лабиринт") + 1);
    QMenu* Maze = Main->findChild<QMenu*>("mnuMaze");
    ASSERT_NE(Maze, nullptr);
    EXPECT_EQ(Maze->actions().value(0)->text(), "Сгенерировать…");
    EXPECT_EQ(Maze->actions().value(1)->text(), "Проверить мой путь");
}

TEST_F(LessonFixture, GeneratedMazeIsThePreviewAndOneUndoableStep) {
    Load("s.\n.f", 0);
    const std::string Before = State();
    auto* Dialog = OpenDialog<TGenerateDialog>("actGenerate");
    ASSERT_NE(Dialog, nullptr);
    TGenerateFields& F = *Dialog->Fields;
    TypeInto(F.seSize, "9");
    TypeInto(F.edSeed, "4242");
    F.cbKind->setFocus();
    QTest::keyClick(F.cbKind, Qt::Key_Down); // «Алгоритм Прима»
    EXPECT_EQ(F.cbKind->currentText(), "Алгоритм Прима");
    QTest::mouseClick(F.chGrenades, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, F.chGrenades->height() / 2));
    TypeInto(F.seGrenades, "2");

    const TGenerated Expected =
        GenerateMaze({.Kind = TGenKind::Prim, .Size = 9, .Seed = 4242, .GrenadesNeeded = 2});
    ASSERT_EQ(Expected.Error, "");
    EXPECT_EQ(Dialog->Result().Map, Expected.Map);
    EXPECT_TRUE(Dialog->lblInfo->text().startsWith("Гранат нужно: 2; путь поиска — " +
                                                   QString::number(Expected.Length) + " клет"))
        << Dialog->lblInfo->text().toStdString();
    // The preview shows the very maze: one pixel a cell, start green and finish red.
    const QImage& Picture = Dialog->Preview->Picture();
    ASSERT_EQ(Picture.size(), QSize(9, 9));
    for (int R = 0; R < 9; ++R) {
        for (int C = 0; C < 9; ++C) {
            const TCellPos P{R, C};
            const QColor Want = P == Expected.Start               ? QColor(0, 128, 0)
                                : P == Expected.Finish            ? QColor(255, 0, 0)
                                : Expected.Map[At(R)][At(C)] != 0 ? QColor(Qt::black)
                                                                  : QColor(Qt::white);
            ASSERT_EQ(Picture.pixelColor(C, R), Want) << R << "," << C;
        }
    }
    const QImage Seen = Dialog->Preview->grab().toImage();
    const QRect Place = Dialog->Preview->Placement();
    const int Cell = Place.width() / 9;
    ASSERT_GT(Cell, 1);
    EXPECT_EQ(Seen.pixelColor(Place.left() + Cell / 2, Place.top() + Cell / 2), QColor(0, 128, 0));

    const int Steps = Form->Undo()->count();
    QTest::mouseClick(Dialog->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    Idle();
    EXPECT_EQ(Map, Expected.Map);
    EXPECT_EQ(StartPos, Expected.Start);
    EXPECT_EQ(FinishPos, Expected.Finish);
    EXPECT_EQ(Form->CurrentMaze().Grenades, 2);
    EXPECT_EQ(Form->Undo()->count(), Steps + 1);
    Form->Undo()->undo();
    EXPECT_EQ(State(), Before);
}

TEST_F(LessonFixture, ARequestThatCannotBeMetSaysSoAndCannotBeTaken) {
    auto* Dialog = OpenDialog<TGenerateDialog>("actGenerate");
    ASSERT_NE(Dialog, nullptr);
    // The size box holds only what the generator makes and the window takes: 2 to 50, so no
    // sentence about the command line's larger limit is ever shown here.
    QSpinBox* Size = Dialog->Fields->seSize;
    TypeInto(Size, "2");
    QTest::keyClick(Size, Qt::Key_Down);
    EXPECT_EQ(Size->value(), 2);
    TypeInto(Size, "1");
    QTest::keyClick(Size, Qt::Key_Tab);
    EXPECT_EQ(Size->value(), 2);
    TypeInto(Size, "50");
    QTest::keyClick(Size, Qt::Key_Up);
    EXPECT_EQ(Size->value(), 50);
    EXPECT_FALSE(Dialog->lblInfo->text().contains("2000")) << Dialog->lblInfo->text().toStdString();
    EXPECT_TRUE(Dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    TypeInto(Dialog->Fields->seSize, "5");
    QTest::mouseClick(Dialog->Fields->chGrenades, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, Dialog->Fields->chGrenades->height() / 2));
    TypeInto(Dialog->Fields->seGrenades, "9");
    EXPECT_TRUE(Dialog->lblInfo->text().startsWith("Столько гранат не получится"))
        << Dialog->lblInfo->text().toStdString();
    EXPECT_FALSE(Dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    // A new seed draws another maze, and the seed shown makes it again.
    TypeInto(Dialog->Fields->seGrenades, "1");
    QTest::mouseClick(Dialog->Fields->btnNewSeed, Qt::LeftButton);
    const std::uint64_t Seed = Dialog->Fields->edSeed->text().toULongLong();
    EXPECT_EQ(
        Dialog->Result().Map,
        GenerateMaze({.Kind = TGenKind::Perfect, .Size = 5, .Seed = Seed, .GrenadesNeeded = 1})
            .Map);
    QTest::mouseClick(Dialog->Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// Runs a poppler tool on a file, with a time-out; its standard output.
QString Poppler(const QString& Tool, const QStringList& Arguments) {
    QProcess Run;
    Run.start(Tool, Arguments);
    if (!Run.waitForFinished(20000) || Run.exitCode() != 0) {
        ADD_FAILURE() << Tool.toStdString()
                      << " failed: " << Run.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(Run.readAllStandardOutput());
}

int PdfPages(const QString& Path) {
    for (const QString& Line : Poppler("pdfinfo", {Path}).split('\n')) {
        if (Line.startsWith("Pages:")) {
            return Line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

TEST_F(LessonFixture, VariantsGoToTheFolderAndToAPdfWithTheirAnswers) {
    auto* Dialog = OpenDialog<TVariantsDialog>("actVariants");
    ASSERT_NE(Dialog, nullptr);
    TypeInto(Dialog->Fields->seSize, "12");
    TypeInto(Dialog->Fields->edSeed, "700");
    TypeInto(Dialog->seCount, "3");
    const QString Folder = Dir.filePath("класс 7б");
    const QString Pdf = Dir.filePath("варианты.pdf");
    TypeInto(Dialog->edFolder, Folder);
    TypeInto(Dialog->edPdf, Pdf);
    QTest::mouseClick(Dialog->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_TRUE(Dialog->lblInfo->text().startsWith("Готово: 3 файла в папке"))
        << Dialog->lblInfo->text().toStdString();

    for (int I = 0; I < 3; ++I) {
        SCOPED_TRACE(I);
        const TGenerated Want =
            GenerateMaze({.Kind = TGenKind::Perfect, .Size = 12, .Seed = VariantSeed(700, I)});
        const TReadResult Read = ReadMazeFile(std::filesystem::path(
            QFile::encodeName(QDir(Folder).filePath(QString("variant-0%1.maze").arg(I + 1)))
                .toStdString()));
        ASSERT_TRUE(Read.Maze.has_value()) << Read.Error.Describe();
        EXPECT_EQ(Read.Maze->Cells, Want.Map);
        EXPECT_EQ(Read.Maze->Start, Want.Start);
        EXPECT_EQ(Read.Maze->Finish, Want.Finish);
        EXPECT_EQ(Read.Maze->Grenades, Want.Grenades);
    }
    const QString Text = Poppler("pdftotext", {"-layout", Pdf, "-"});
    for (const char* Title : {"Вариант 1", "Вариант 2", "Вариант 3"}) {
        // Each title on its task page and again in the answer key.
        EXPECT_GE(Text.count(Title), 2) << Title;
    }
    EXPECT_EQ(Text.count("Вариант 4"), 0);
    const int Pages = PdfPages(Pdf);
    EXPECT_GT(Pages, 3); // one task a page, then the key
    EXPECT_TRUE(Dialog->lblInfo->text().contains(QString(" на %1 листах.").arg(Pages)))
        << Dialog->lblInfo->text().toStdString();
}

// A run that cannot finish says why before anything is written: no folder made, no PDF, no
// question about files to replace.
TEST_F(LessonFixture, ARunThatCannotFinishSaysWhyAndWritesNothing) {
    struct TCase {
        const char* What;
        const char* Size;
        const char* Grenades; // the exact count asked for; nullptr: none
        const char* Limit;    // the sheets' limit; nullptr: none
        bool Folder;          // a folder named
        bool Pdf;             // a PDF named
        const char* Said;     // how the dialog's line begins
    };
    const TCase Cases[] = {
        {"a variant that cannot be made", "5", "7", nullptr, true, true,
         "Вариант 1: Столько гранат не получится"},
        {"a limit not above the answer", "7", "2", "2", true, true,
         "Предел на листах должен быть больше ответа, а вариант 1 требует 2 гранаты: такой "
         "предел подскажет ответ."},
        {"no PDF named", "6", nullptr, nullptr, true, false, "Не выбран файл PDF."},
        {"no folder named", "6", nullptr, nullptr, false, true, "Не выбрана папка для файлов."},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        QTemporaryDir Here;
        auto* Dialog = OpenDialog<TVariantsDialog>("actVariants");
        ASSERT_NE(Dialog, nullptr);
        TypeInto(Dialog->Fields->seSize, Case.Size);
        TypeInto(Dialog->seCount, "2");
        Dialog->cbOutput->setCurrentIndex(1);
        // The dialog keeps the last run's choices: each box is clicked only to change it.
        auto Tick = [](QCheckBox* Box, bool On) {
            if (Box->isChecked() != On) {
                QTest::mouseClick(Box, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(8, Box->height() / 2));
            }
        };
        Tick(Dialog->Fields->chGrenades, Case.Grenades != nullptr);
        if (Case.Grenades != nullptr) {
            TypeInto(Dialog->Fields->seGrenades, Case.Grenades);
        }
        Tick(Dialog->chLimit, Case.Limit != nullptr);
        if (Case.Limit != nullptr) {
            TypeInto(Dialog->seLimit, Case.Limit);
        }
        // A name left out is wiped as a user does: all of it selected, then Delete.
        for (auto [Field, Named, Name] :
             {std::tuple{Dialog->edFolder, Case.Folder, Here.filePath("класс")},
              {Dialog->edPdf, Case.Pdf, Here.filePath("листы.pdf")}}) {
            TypeInto(Field, Named ? Name : QString());
            if (!Named) {
                QTest::keyClick(Field, Qt::Key_Delete);
            }
        }
        QPushButton* Make = Dialog->Buttons->button(QDialogButtonBox::Ok);
        EXPECT_TRUE(AnswerBoxes([Make] { QTest::mouseClick(Make, Qt::LeftButton); }, {}).empty());
        EXPECT_TRUE(Dialog->lblInfo->text().startsWith(Case.Said))
            << Dialog->lblInfo->text().toStdString();
        EXPECT_TRUE(QDir(Here.path()).isEmpty());
        Dialog->reject();
        WaitGone(Dialog);
    }
}

// The sheets' limit is asked only when ticked; one above the answer is printed on each sheet
// (one not above it is refused, in the table above).
TEST_F(LessonFixture, ALimitOnTheSheetsMustBeAboveTheAnswer) {
    auto* Dialog = OpenDialog<TVariantsDialog>("actVariants");
    ASSERT_NE(Dialog, nullptr);
    TypeInto(Dialog->Fields->seSize, "7");
    TypeInto(Dialog->seCount, "2");
    QTest::mouseClick(Dialog->Fields->chGrenades, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, Dialog->Fields->chGrenades->height() / 2));
    TypeInto(Dialog->Fields->seGrenades, "2");
    EXPECT_FALSE(Dialog->seLimit->isEnabled());
    QTest::mouseClick(Dialog->chLimit, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, Dialog->chLimit->height() / 2));
    EXPECT_TRUE(Dialog->seLimit->isEnabled());
    const QString Folder = Dir.filePath("класс");
    const QString Pdf = Dir.filePath("листы.pdf");
    TypeInto(Dialog->edFolder, Folder);
    TypeInto(Dialog->edPdf, Pdf);
    TypeInto(Dialog->seLimit, "3");
    EXPECT_TRUE(Dialog->Make()) << Dialog->lblInfo->text().toStdString();
    const QString Text = Poppler("pdftotext", {Pdf, "-"});
    EXPECT_EQ(Text.count("Лабиринт 7 × 7, гранат не больше 3."), 2) << Text.toStdString();
}

QByteArray ReadAll(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
}

// A class's files are replaced only when the teacher agrees, once for them all; files of an
// earlier, larger run are named in the summary and kept.
TEST_F(LessonFixture, VariantsAskOnceBeforeReplacingAndNameTheOldOnes) {
    auto* Dialog = OpenDialog<TVariantsDialog>("actVariants");
    ASSERT_NE(Dialog, nullptr);
    TypeInto(Dialog->Fields->seSize, "6");
    TypeInto(Dialog->Fields->edSeed, "50");
    TypeInto(Dialog->seCount, "3");
    Dialog->cbOutput->setCurrentIndex(0);
    const QString Folder = Dir.filePath("класс");
    TypeInto(Dialog->edFolder, Folder);
    QPushButton* Make = Dialog->Buttons->button(QDialogButtonBox::Ok);
    const auto Click = [Make] { QTest::mouseClick(Make, Qt::LeftButton); };
    EXPECT_TRUE(AnswerBoxes(Click, {}).empty()) << "asked about a fresh folder";
    EXPECT_TRUE(Dialog->lblInfo->text().startsWith("Готово: 3 файла"));
    const QString Second = QDir(Folder).filePath("variant-02.maze");
    QFile Mine(Second);
    ASSERT_TRUE(Mine.open(QIODevice::WriteOnly));
    Mine.write("mine\n");
    Mine.close();

    std::vector<TSeenMessage> Seen = AnswerBoxes(Click, {QMessageBox::Cancel});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_EQ(Seen[0].Text, "В папке уже есть файлы вариантов: заменить?\n\nФайлов, которые "
                            "будут заменены: 3 (variant-01.maze … variant-03.maze).");
    EXPECT_TRUE(Dialog->lblInfo->text().startsWith("Ничего не записано"));
    EXPECT_EQ(ReadAll(Second), "mine\n");

    TypeInto(Dialog->seCount, "1");
    Seen = AnswerBoxes(Click, {QMessageBox::Yes});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_TRUE(Seen[0].Text.endsWith("будут заменены: 1 (variant-01.maze)."))
        << Seen[0].Text.toStdString();
    EXPECT_EQ(Dialog->lblInfo->text(),
              "Готово: 1 файл в папке «" + QDir::toNativeSeparators(Folder) +
                  "». В папке остались прежние файлы вариантов с номерами больше 1: 2 файла "
                  "(variant-02.maze … variant-03.maze); они не удалены.");
    EXPECT_EQ(ReadAll(Second), "mine\n");
    EXPECT_TRUE(QFile::exists(QDir(Folder).filePath("variant-03.maze")));
}

// «Файлы и PDF» with no PDF named stops before the question and the files: the old variants
// stay, a fresh folder is not made.
TEST_F(LessonFixture, AMissingPdfNameIsSaidBeforeAnyFileIsReplaced) {
    auto* Dialog = OpenDialog<TVariantsDialog>("actVariants");
    ASSERT_NE(Dialog, nullptr);
    TypeInto(Dialog->Fields->seSize, "6");
    TypeInto(Dialog->seCount, "3");
    Dialog->cbOutput->setCurrentIndex(1);
    const QString Folder = Dir.filePath("класс");
    ASSERT_TRUE(QDir().mkpath(Folder));
    const QString First = QDir(Folder).filePath("variant-01.maze");
    QFile Mine(First);
    ASSERT_TRUE(Mine.open(QIODevice::WriteOnly));
    Mine.write("mine\n");
    Mine.close();
    QPushButton* Make = Dialog->Buttons->button(QDialogButtonBox::Ok);
    for (const QString& Into : {Folder, Dir.filePath("новая")}) {
        SCOPED_TRACE(Into.toStdString());
        TypeInto(Dialog->edFolder, Into);
        const std::vector<TSeenMessage> Seen =
            AnswerBoxes([Make] { QTest::mouseClick(Make, Qt::LeftButton); }, {QMessageBox::Yes});
        EXPECT_TRUE(Seen.empty()) << "asked to replace: " << Seen[0].Text.toStdString();
        EXPECT_EQ(Dialog->lblInfo->text(), "Не выбран файл PDF.");
    }
    EXPECT_EQ(ReadAll(First), "mine\n");
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files), QStringList({"variant-01.maze"}));
    EXPECT_FALSE(QDir(Dir.filePath("новая")).exists());
}

// A write that fails is said as a failure with its reason, never as «Готово».
TEST_F(LessonFixture, AFailedWriteOfTheVariantsIsSaidWithItsReason) {
    struct TCase {
        const char* What;
        int Output;          // 0 files only, 1 files and a PDF
        const char* Blocked; // made a folder, so that a file cannot be written there
        const char* Said;    // how the summary begins
    };
    const TCase Cases[] = {
        {"a variant's file", 0, "класс/variant-02.maze",
         "Не все варианты записаны. Не удалось записать «"},
        {"the PDF", 1, "варианты.pdf", "Записано 3 файла в папку «"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        QTemporaryDir Here;
        auto* Dialog = OpenDialog<TVariantsDialog>("actVariants");
        ASSERT_NE(Dialog, nullptr);
        TypeInto(Dialog->Fields->seSize, "6");
        TypeInto(Dialog->seCount, "3");
        Dialog->cbOutput->setCurrentIndex(Case.Output);
        ASSERT_TRUE(QDir(Here.path()).mkpath(Case.Blocked));
        TypeInto(Dialog->edFolder, Here.filePath("класс"));
        TypeInto(Dialog->edPdf, Here.filePath("варианты.pdf"));
        bool Made = true;
        // The blocking folder counts as a variant's file to replace: the teacher agrees.
        AnswerBoxes([&] { Made = Dialog->Make(); }, {QMessageBox::Yes});
        const QString Said = Dialog->lblInfo->text();
        EXPECT_FALSE(Made);
        EXPECT_TRUE(Said.startsWith(Case.Said)) << Said.toStdString();
        EXPECT_TRUE(Said.contains("Не удалось записать «" +
                                  QDir::toNativeSeparators(Here.filePath(Case.Blocked)) + "»: "))
            << Said.toStdString();
        EXPECT_FALSE(Said.contains("Готово")) << Said.toStdString();
        Dialog->reject();
        WaitGone(Dialog);
    }
}

// On a low screen (1280 x 800 at scale 2 is 640 x 400) each dialog fits, its buttons in view and
// its last field reached by scrolling, and it is wide enough for its whole title.
TEST_F(LessonFixture, TheLessonDialogsFitALowScreenWithTheirTitlesWhole) {
    const QRect Room(0, 0, 640, 400);
    auto Check = [&](QDialog& Dialog, QScrollArea& Scroll, QDialogButtonBox& Buttons,
                     QWidget& Last) {
        SCOPED_TRACE(Dialog.windowTitle().toStdString());
        FitDialog(Dialog, Scroll, Room);
        Idle();
        EXPECT_LE(Dialog.width(), Room.width());
        EXPECT_LE(Dialog.height(), Room.height());
        EXPECT_LE(Dialog.minimumSizeHint().height(), Room.height());
        for (QAbstractButton* Button : Buttons.buttons()) {
            const QRect Where(Button->mapTo(&Dialog, QPoint(0, 0)), Button->size());
            EXPECT_TRUE(Dialog.rect().contains(Where)) << Button->text().toStdString();
        }
        Scroll.ensureWidgetVisible(&Last);
        const QRect Seen(Last.mapTo(Scroll.viewport(), QPoint(0, 0)), Last.size());
        EXPECT_TRUE(Scroll.viewport()->rect().contains(Seen));
        const QString Title =
            Dialog.windowTitle() + " — " + QGuiApplication::applicationDisplayName();
        EXPECT_GE(Dialog.width(), QFontMetrics(Dialog.font()).horizontalAdvance(Title) + 100);
    };
    auto* Generate = OpenDialog<TGenerateDialog>("actGenerate");
    ASSERT_NE(Generate, nullptr);
    Check(*Generate, *Generate->Scroll, *Generate->Buttons, *Generate->Fields->seMinLength);
    Generate->reject();
    WaitGone(Generate);
    auto* Variants = OpenDialog<TVariantsDialog>("actVariants");
    ASSERT_NE(Variants, nullptr);
    Check(*Variants, *Variants->Scroll, *Variants->Buttons, *Variants->edPdf);
    Variants->reject();
}

// What was chosen last time comes back when a dialog is opened again.
TEST_F(LessonFixture, TheLessonDialogsRememberTheirChoices) {
    auto* Generate = OpenDialog<TGenerateDialog>("actGenerate");
    ASSERT_NE(Generate, nullptr);
    TGenerateFields* F = Generate->Fields;
    F->cbKind->setCurrentIndex(F->cbKind->findText("Рекурсивное деление"));
    F->cbEnds->setCurrentIndex(1);
    QTest::mouseClick(F->chGrenades, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, F->chGrenades->height() / 2));
    TypeInto(F->seGrenades, "2");
    QTest::mouseClick(Generate->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    WaitGone(Generate);
    Generate = OpenDialog<TGenerateDialog>("actGenerate");
    ASSERT_NE(Generate, nullptr);
    F = Generate->Fields;
    EXPECT_EQ(F->cbKind->currentText(), "Рекурсивное деление");
    EXPECT_EQ(F->cbEnds->currentIndex(), 1);
    EXPECT_TRUE(F->chGrenades->isChecked());
    EXPECT_TRUE(F->seGrenades->isEnabled());
    EXPECT_EQ(F->seGrenades->value(), 2);
    Generate->reject();
    WaitGone(Generate);

    auto* Variants = OpenDialog<TVariantsDialog>("actVariants");
    ASSERT_NE(Variants, nullptr);
    F = Variants->Fields;
    F->cbKind->setCurrentIndex(F->cbKind->findText("Алгоритм Прима"));
    TypeInto(F->seSize, "8");
    TypeInto(Variants->seCount, "7");
    Variants->cbPerPage->setCurrentIndex(2);
    Variants->cbOutput->setCurrentIndex(0);
    const QString Folder = Dir.filePath("7б");
    TypeInto(Variants->edFolder, Folder);
    QTest::mouseClick(Variants->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_TRUE(Variants->lblInfo->text().startsWith("Готово: 7 файлов"))
        << Variants->lblInfo->text().toStdString();
    Variants->reject();
    WaitGone(Variants);
    Variants = OpenDialog<TVariantsDialog>("actVariants");
    ASSERT_NE(Variants, nullptr);
    EXPECT_EQ(Variants->Fields->cbKind->currentText(), "Алгоритм Прима");
    EXPECT_EQ(Variants->Fields->seSize->value(), 8);
    EXPECT_EQ(Variants->seCount->value(), 7);
    EXPECT_EQ(Variants->cbPerPage->currentData().toInt(), 4);
    EXPECT_EQ(Variants->cbOutput->currentIndex(), 0);
    EXPECT_EQ(Variants->edFolder->text(), Folder);
    Variants->reject();
}

// A count is told with its noun in the right form.
TEST_F(LessonFixture, TheLeastLengthSaysItsCellsInTheRightForm) {
    auto* Generate = OpenDialog<TGenerateDialog>("actGenerate");
    ASSERT_NE(Generate, nullptr);
    QSpinBox* Least = Generate->Fields->seMinLength;
    const std::pair<const char*, const char*> Cases[] = {{"1", "1 клетка"},
                                                         {"3", "3 клетки"},
                                                         {"5", "5 клеток"},
                                                         {"12", "12 клеток"},
                                                         {"22", "22 клетки"}};
    for (const auto& [Typed, Text] : Cases) {
        TypeInto(Least, Typed);
        EXPECT_EQ(Least->text(), Text);
    }
    Generate->reject();
}

// The window's writer never puts a file in place of a pipe or a device: it writes into it.
TEST(Variants, APipeIsWrittenIntoNotReplaced) {
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("variant-01.maze");
    const QByteArray Native = QFile::encodeName(Path);
    ASSERT_EQ(::mkfifo(Native.constData(), 0600), 0);
    // Open for reading first and without waiting, so the writer's open finds a reader.
    const int Reader = ::open(Native.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(Reader, 0);
    EXPECT_EQ(WriteFileWhole(Path, "PROKHODCHIK-MAZE 1\n"), "");
    char Got[64] = {};
    const ssize_t Count = ::read(Reader, Got, sizeof Got);
    ::close(Reader);
    EXPECT_EQ(std::string(Got, Count > 0 ? static_cast<std::size_t>(Count) : 0U),
              "PROKHODCHIK-MAZE 1\n");
    struct stat Info {};
    ASSERT_EQ(::lstat(Native.constData(), &Info), 0);
    EXPECT_TRUE(S_ISFIFO(Info.st_mode)) << "the pipe was replaced";
}

// Page counts for every layout: the tasks at 1, 2 or 4 a page, then the key.
TEST(Variants, PdfPagesFollowTheLayoutAndNameEveryVariant) {
    QTemporaryDir Dir;
    QString Error;
    const std::vector<TVariant> Variants =
        MakeVariants({.Kind = TGenKind::Division, .Size = 15, .Seed = 9}, 5, Error);
    ASSERT_EQ(Error, "");
    ASSERT_EQ(Variants.size(), 5U);
    int Previous = 1000;
    for (const int PerPage : {1, 2, 4}) {
        SCOPED_TRACE(PerPage);
        const QString Path = Dir.filePath(QString("v%1.pdf").arg(PerPage));
        const int Pages = WriteVariantsPdf(Variants, Path, PerPage, Error);
        ASSERT_EQ(Error, "");
        EXPECT_EQ(PdfPages(Path), Pages);
        EXPECT_LT(Pages, Previous); // more a page, fewer pages
        Previous = Pages;
        const QString Text = Poppler("pdftotext", {Path, "-"});
        for (int I = 1; I <= 5; ++I) {
            EXPECT_TRUE(Text.contains("Вариант " + QString::number(I))) << I;
        }
    }
    // An unwritable place says why and leaves nothing behind.
    EXPECT_EQ(WriteVariantsPdf(Variants, Dir.filePath("нет/такой/папки.pdf"), 1, Error), 0);
    EXPECT_TRUE(Error.startsWith("Не удалось записать")) << Error.toStdString();
}

// Each task page states its own maze's size and no limit that gives the answer away; the key
// after them says, variant by variant, the grenades its maze needs; a limit the teacher states
// is printed as given, and only when it is above every answer.
TEST(Variants, TheSheetsTellEachMazesTaskAndItsAnswerWithoutGivingItAway) {
    QString Error;
    // Random walls of a high share: the variants need different numbers of grenades.
    const std::vector<TVariant> Variants = MakeVariants(
        {.Kind = TGenKind::RandomWalls, .Size = 9, .Seed = 31, .WallShare = 0.6}, 4, Error);
    ASSERT_EQ(Error, "");
    std::set<std::int32_t> Answers;
    for (const TVariant& V : Variants) {
        Answers.insert(V.Maze.Grenades);
    }
    ASSERT_GT(Answers.size(), 1U) << "the fixture should need different answers";
    const std::int32_t Most = *Answers.rbegin();
    struct TCase {
        std::optional<int> Limit;
        const char* Task;
    };
    const TCase Cases[] = {{std::nullopt, "Лабиринт 9 × 9.\n"}, {Most + 1, nullptr}};
    QTemporaryDir Dir;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Limit.value_or(-1));
        const QString Path = Dir.filePath("sheets.pdf");
        const int Pages = WriteVariantsPdf(Variants, Path, 1, Error, WriteFileWhole, Case.Limit);
        ASSERT_EQ(Pages, 8) << Error.toStdString();
        const QString Task =
            Case.Task != nullptr
                ? QString::fromUtf8(Case.Task)
                : QString("Лабиринт 9 × 9, гранат не больше %1.\n").arg(*Case.Limit);
        for (int I = 0; I < 4; ++I) {
            SCOPED_TRACE(I);
            const QString Page = QString::number(I + 1);
            const QString Sheet = Poppler("pdftotext", {"-f", Page, "-l", Page, Path, "-"});
            EXPECT_TRUE(Sheet.contains("Вариант " + Page + "\n")) << Sheet.toStdString();
            EXPECT_TRUE(Sheet.contains(Task)) << Sheet.toStdString();
            EXPECT_EQ(Sheet.count("гранат не больше"), Case.Limit ? 1 : 0);
            const QString KeyPage = QString::number(I + 5);
            const QString Key = Poppler("pdftotext", {"-f", KeyPage, "-l", KeyPage, Path, "-"});
            EXPECT_TRUE(Key.contains("Ответ: Вариант " + Page + "\n")) << Key.toStdString();
            EXPECT_TRUE(
                Key.contains("Гранат потрачено: " + QString::number(Variants[At(I)].Maze.Grenades)))
                << Key.toStdString();
        }
    }
    // A limit no higher than an answer would tell it: refused, naming the variant.
    EXPECT_EQ(SheetLimitFault(Variants, Most + 1), "");
    const QString Fault = SheetLimitFault(Variants, Most);
    EXPECT_TRUE(Fault.startsWith("Предел на листах должен быть больше ответа, а вариант "))
        << Fault.toStdString();
}

TEST_F(LessonFixture, CheckModeMarksByClicksAndKeysAndNeverEditsTheMaze) {
    Load("s.#.\n"
         ".#..\n"
         "..#.\n"
         "#..f",
         0);
    const std::string Before = State();
    const int Steps = Form->Undo()->count();
    const int Width = Main->width();
    const QRect FormPlace = Form->geometry();
    Action("actCheckWay")->trigger();
    auto* Dock = Main->findChild<QDockWidget*>("CheckDock");
    ASSERT_TRUE(Dock->isVisible());
    EXPECT_GT(Main->width(), Width);
    // The form keeps its size where the screen has room for the panel beside it; elsewhere the
    // window takes the screen's width and the form scrolls.
    if (Main->width() < Main->ScreenRoom().width()) {
        EXPECT_EQ(Form->size(), FormPlace.size());
    } else {
        EXPECT_EQ(Main->width(), Main->ScreenRoom().width());
    }
    ASSERT_TRUE(Check().Active());

    // Down twice by keys, then the rest by clicks.
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_Down);
    QTest::keyClick(&Grid(), Qt::Key_Down);
    for (const auto& [C, R] : {std::pair{1, 2}, {1, 3}, {2, 3}, {3, 3}}) {
        ClickCell(Grid(), C, R);
    }
    EXPECT_EQ(Check().Way(),
              (std::vector<TCellPos>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(State(), Before);
    EXPECT_EQ(Form->Undo()->count(), Steps);
    // A dot of the mark's blue in the middle of a marked free cell.
    const QImage Picture = GridPicture(Grid());
    const QRect Cell = Grid().VisibleCellRect(1, 2);
    EXPECT_EQ(Picture.pixelColor(Cell.center()), QColor(0, 70, 200));

    QTest::mouseClick(Check().btnCheck, Qt::LeftButton);
    EXPECT_EQ(Check().lblVerdict->text(),
              "Верно: это путь, он не взрывает ни одной стены, гранат хватает, и меньше нельзя.");

    // A click on the last cell takes it back; Backspace the one before.
    ClickCell(Grid(), 3, 3);
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_Backspace);
    EXPECT_EQ(Check().Way().size(), 5U);
    EXPECT_TRUE(Check().lblVerdict->text().isEmpty());
    // A diagonal step is named and its cell framed in orange.
    ClickCell(Grid(), 2, 2);
    QTest::mouseClick(Check().btnCheck, Qt::LeftButton);
    EXPECT_TRUE(Check().lblVerdict->text().contains("по диагонали"))
        << Check().lblVerdict->text().toStdString();
    ASSERT_TRUE(Check().Marks().Wrong.has_value());
    EXPECT_EQ(*Check().Marks().Wrong, (TCellPos{2, 2}));
    const QImage Framed = GridPicture(Grid());
    const QRect Wrong = Grid().VisibleCellRect(2, 2);
    EXPECT_EQ(Framed.pixelColor(Wrong.left() + 1, Wrong.center().y()), QColor(255, 140, 0));

    // The answer only on request: the search's way in green beneath the marks.
    EXPECT_TRUE(Check().Marks().Answer.empty());
    QTest::mouseClick(Check().btnAnswer, Qt::LeftButton);
    EXPECT_EQ(Check().Marks().Answer.size(), 7U);
    EXPECT_EQ(Check().lblVerdict->text(), "Путь поиска показан на поле. Гранат потрачено: 0.");
    QTest::mouseClick(Check().btnAnswer, Qt::LeftButton);
    EXPECT_TRUE(Check().Marks().Answer.empty());

    // Ending the mode gives the grid back: a click edits again.
    EndCheck();
    EXPECT_FALSE(Check().Active());
    EXPECT_FALSE(Action("actCheckWay")->isChecked());
    EXPECT_FALSE(Dock->isVisible());
    EXPECT_EQ(Main->width(), Width);
    EXPECT_EQ(Grid().Overlay(), nullptr);
}

// The marks are the student's work: undo and redo take them off and put them back, wherever the
// focus is, and leave the teacher's maze and its history alone; nothing starts a playback over
// them. Once the mode ends the keys are the maze's again.
TEST_F(LessonFixture, CheckModeKeepsTheMarksFromUndoAndThePlayback) {
    Load("s..\n"
         ".#.\n"
         "..f",
         0);
    const std::string Before = State();
    const int Index = Form->Undo()->index();
    ASSERT_GT(Index, 0); // the load is a step the keys must not undo
    Action("actCheckWay")->trigger();
    ASSERT_TRUE(Check().Active());
    for (const auto& [C, R] : {std::pair{1, 0}, {2, 0}, {2, 1}}) {
        ClickCell(Grid(), C, R);
    }
    const std::vector<TCellPos> Whole{{0, 0}, {0, 1}, {0, 2}, {1, 2}};
    ASSERT_EQ(Check().Way(), Whole);
    auto Press = [&](QWidget* Focus, int Key, Qt::KeyboardModifiers Mods) {
        Main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
        Focus->setFocus();
        QTest::keyClick(Focus, static_cast<Qt::Key>(Key), Mods);
    };
    auto First = [&](std::size_t Count) {
        return std::vector<TCellPos>(Whole.begin(), Whole.begin() + static_cast<long>(Count));
    };
    const Qt::KeyboardModifiers Redo = Qt::ControlModifier | Qt::ShiftModifier;
    struct TPress {
        QWidget* Focus;
        Qt::KeyboardModifiers Mods;
        std::size_t Left;
    };
    for (const TPress& P :
         {TPress{&Grid(), Qt::ControlModifier, 3}, TPress{Check().btnCheck, Qt::ControlModifier, 2},
          TPress{&Grid(), Redo, 3}, TPress{Check().btnAnswer, Redo, 4}, TPress{&Grid(), Redo, 4}}) {
        Press(P.Focus, Qt::Key_Z, P.Mods);
        EXPECT_EQ(Check().Way(), First(P.Left)) << P.Focus->metaObject()->className();
        EXPECT_TRUE(Check().Active());
        EXPECT_TRUE(Main->actUndo->isEnabled());
    }
    EXPECT_EQ(Form->Undo()->index(), Index);
    EXPECT_EQ(State(), Before);
    // A new mark after an undo: what was undone is gone for good.
    Press(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    ClickCell(Grid(), 0, 1);
    Press(&Grid(), Qt::Key_Z, Redo);
    EXPECT_EQ(Check().Way(), (std::vector<TCellPos>{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));

    // The playback's keys and «Пошагово» do nothing while the marks are on the grid.
    EXPECT_FALSE(Main->Wave->actStepwise->isEnabled());
    QWidget* Stepwise = Main->Wave->widgetForAction(Main->Wave->actStepwise);
    ASSERT_NE(Stepwise, nullptr);
    EXPECT_FALSE(Stepwise->isEnabled());
    QTest::mouseClick(Stepwise, Qt::LeftButton);
    const std::vector<TCellPos> Marked = Check().Way();
    for (const int Key : {int(Qt::Key_F5), int(Qt::Key_F6), int(Qt::Key_F7)}) {
        Press(&Grid(), Key, Qt::NoModifier);
        EXPECT_EQ(Main->Playback->State(), TPlayState::Stopped) << Key;
        EXPECT_TRUE(Check().Active()) << Key;
        EXPECT_EQ(Check().Way(), Marked) << Key;
        EXPECT_EQ(Grid().Overlay(), &Check().Marks()) << Key;
    }

    // After the mode the keys are the maze's and the player's again.
    EndCheck();
    EXPECT_TRUE(Main->Wave->actStepwise->isEnabled());
    Press(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form->Undo()->index(), Index - 1);
    Press(&Grid(), Qt::Key_Z, Redo);
    EXPECT_EQ(Form->Undo()->index(), Index);
    Press(&Grid(), Qt::Key_F6, Qt::NoModifier);
    EXPECT_NE(Main->Playback->State(), TPlayState::Stopped);
}

// The panel's texts wrap within its width and show whole: each label is as tall as its wrapped
// text needs, on a window as small as it goes and with «Алгоритм» docked beside it as well.
TEST_F(LessonFixture, TheCheckPanelsTextsShowWhole) {
    Load("s#..\n"
         "##..\n"
         "...#\n"
         "..#f",
         2);
    for (const bool Algorithm : {false, true}) {
        SCOPED_TRACE(Algorithm ? "beside «Алгоритм»" : "alone");
        if (Algorithm) {
            ASSERT_NO_FATAL_FAILURE(OpenAlgorithm());
        }
        Action("actCheckWay")->trigger();
        ASSERT_TRUE(Check().Active());
        // A way through a wall, diagonal steps and no finish: the longest sentences there are.
        ClickCell(Grid(), 1, 1);
        ClickCell(Grid(), 3, 2);
        QTest::mouseClick(Check().btnCheck, Qt::LeftButton);
        TypeInto(Check().seGuess, "7");
        QTest::mouseClick(Check().btnGuess, Qt::LeftButton);
        Main->resize(1, 1);
        Idle();
        for (QLabel* Label : {Check().lblHelp, Check().lblVerdict, Check().lblGuess}) {
            SCOPED_TRACE(Label->text().toStdString());
            ASSERT_FALSE(Label->text().isEmpty());
            EXPECT_TRUE(Label->wordWrap());
            EXPECT_GE(Label->height(), Label->heightForWidth(Label->width()));
            if (Label != Check().lblGuess) { // the instructions and the verdict take lines
                EXPECT_GE(Label->height(), 2 * Label->fontMetrics().height());
            }
            // Not cut at the right either: the label lies within the panel's width.
            const QWidget* Panel = Main->findChild<QDockWidget*>("CheckDock");
            const QRect Place(Label->mapTo(Panel, QPoint(0, 0)), Label->size());
            EXPECT_LE(Place.right(), Panel->width()) << Place.right() << " " << Panel->width();
        }
        EndCheck();
    }
}

// Each arrow marks its own neighbour, a step back takes the step back, a click on an earlier
// cell makes it the last one; the way never holds the start twice.
TEST_F(LessonFixture, MarksFollowTheArrowsAndTheClicks) {
    struct TCase {
        const char* Moves;
        const char* Way;
    };
    const TCase Cases[] = {
        {"U", "(1,1)(0,1)"},
        {"D", "(1,1)(2,1)"},
        {"L", "(1,1)(1,0)"},
        {"R", "(1,1)(1,2)"},
        {"UR", "(1,1)(0,1)(0,2)"},
        {"RL", "(1,1)"},
        {"RLL", "(1,1)(1,0)"},
        {"(1,2)L", "(1,1)"},
        {"(1,1)", "(1,1)"},
        {"(1,1)(1,2)", "(1,1)(1,2)"},
        {"(1,2)(2,2)(2,1)(1,2)", "(1,1)(1,2)"},
        {"(1,2)(2,2)(2,2)", "(1,1)(1,2)"},
        {"RDX", "(1,1)(1,2)"},
        {"(1,2)(1,1)", "(1,1)"},
    };
    Load("...\n"
         ".s.\n"
         "..f",
         0);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Moves);
        Action("actCheckWay")->trigger();
        ASSERT_TRUE(Check().Active());
        Do(Case.Moves);
        EXPECT_EQ(Cells(Check().Way()), Case.Way);
        EndCheck();
    }
}

// The window checks against the limit in its field: one wall more than it allows is over it,
// and the first wall beyond the limit is the one framed.
TEST_F(LessonFixture, TheWindowsCheckHoldsToTheLimit) {
    struct TCase {
        int Limit;
        const char* Verdict;
        std::optional<TCellPos> Framed;
    };
    const TCase Cases[] = {
        {1,
         "Это путь с наименьшим числом взрывов, но он взрывает 2 стены, а гранат всего 1, так что "
         "выхода нет.",
         TCellPos{0, 2}},
        {2, "Верно: это путь, он взрывает 2 стены, гранат хватает, и меньше нельзя.", std::nullopt},
        {3, "Верно: это путь, он взрывает 2 стены, гранат хватает, и меньше нельзя.", std::nullopt},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Limit);
        Load("s##f\n"
             "####\n"
             "####\n"
             "####",
             Case.Limit);
        Action("actCheckWay")->trigger();
        Do("RRR");
        QTest::mouseClick(Check().btnCheck, Qt::LeftButton);
        EXPECT_EQ(Check().lblVerdict->text().toStdString(), Case.Verdict);
        EXPECT_EQ(Check().Marks().Wrong, Case.Framed);
        EndCheck();
    }
}

// «Показать ответ» tints the search's way under the marks: a free cell green, a blown wall red;
// the sentence names the grenades once, in the search's own words.
TEST_F(LessonFixture, TheAnswerTintsFreeAndBlownCellsApart) {
    Load("s.#f\n"
         "####\n"
         "####\n"
         "####",
         1);
    Action("actCheckWay")->trigger();
    QTest::mouseClick(Check().btnAnswer, Qt::LeftButton);
    EXPECT_EQ(Check().lblVerdict->text(), "Путь поиска показан на поле. Гранат потрачено: 1.");
    EXPECT_EQ(Check().btnAnswer->text(), "Скрыть ответ");
    const QImage Tinted = GridPicture(Grid());
    EXPECT_EQ(CellFill(Tinted, Grid(), 1, 0), QColor(150, 220, 150)) << "a free cell of the way";
    EXPECT_EQ(CellFill(Tinted, Grid(), 2, 0), QColor(255, 150, 150)) << "the wall it blows";
    EXPECT_EQ(CellFill(Tinted, Grid(), 1, 1), QColor(Qt::black)) << "a wall off the way";
    QTest::mouseClick(Check().btnAnswer, Qt::LeftButton);
    const QImage Hidden = GridPicture(Grid());
    EXPECT_EQ(CellFill(Hidden, Grid(), 1, 0), QColor(Qt::white));
    EXPECT_EQ(CellFill(Hidden, Grid(), 2, 0), QColor(Qt::black));

    // Out of grenades the search's own word is said, and there is nothing to hide.
    EndCheck();
    Load("s##f\n"
         "####\n"
         "####\n"
         "####",
         1);
    Action("actCheckWay")->trigger();
    QTest::mouseClick(Check().btnAnswer, Qt::LeftButton);
    EXPECT_EQ(Check().lblVerdict->text(), "Ответ поиска: Безысходность.");
    EXPECT_TRUE(Check().Marks().Answer.empty());
}

// A mode started again starts clean: no verdict, no answer, no guess said, no marks.
TEST_F(LessonFixture, TheModeStartsAgainWithNothingOfTheLastRun) {
    Load("s.\n"
         ".f",
         0);
    Action("actCheckWay")->trigger();
    Do("RD");
    QTest::mouseClick(Check().btnCheck, Qt::LeftButton);
    TypeInto(Check().seGuess, "1");
    QTest::mouseClick(Check().btnGuess, Qt::LeftButton);
    QTest::mouseClick(Check().btnAnswer, Qt::LeftButton);
    ASSERT_FALSE(Check().lblGuess->text().isEmpty());
    EndCheck();

    Action("actCheckWay")->trigger();
    EXPECT_TRUE(Check().lblVerdict->text().isEmpty()) << Check().lblVerdict->text().toStdString();
    EXPECT_TRUE(Check().lblGuess->text().isEmpty());
    EXPECT_TRUE(Check().Way().empty());
    EXPECT_TRUE(Check().Marks().Answer.empty());
    EXPECT_EQ(Check().btnAnswer->text(), "Показать ответ");
    EXPECT_FALSE(Check().Marks().Wrong.has_value());
}

// «Стереть путь» is one step of the marks' history: Ctrl+Z brings the whole way back.
TEST_F(LessonFixture, ErasingTheWayIsOneUndoStep) {
    Load("s..\n"
         "...\n"
         "..f",
         0);
    Action("actCheckWay")->trigger();
    Do("RRDD");
    const std::vector<TCellPos> Marked = Check().Way();
    ASSERT_EQ(Marked.size(), 5U);
    QTest::mouseClick(Check().btnClearWay, Qt::LeftButton);
    EXPECT_TRUE(Check().Way().empty());
    EXPECT_EQ(GridPicture(Grid()).pixelColor(Grid().VisibleCellRect(1, 0).center()),
              QColor(Qt::white));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Check().Way(), Marked);
    EXPECT_EQ(GridPicture(Grid()).pixelColor(Grid().VisibleCellRect(1, 0).center()),
              QColor(0, 70, 200));
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Check().Way().empty());
    // Two undos: the erase, then the last step before it.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Check().Way(), std::vector<TCellPos>(Marked.begin(), Marked.end() - 1));
}

// Whatever the panel says, its buttons stay where they were: a click aimed at one never lands
// on another.
TEST_F(LessonFixture, TheCheckPanelsButtonsKeepTheirPlaces) {
    Load("s#..\n"
         "##..\n"
         "...#\n"
         "..#f",
         2);
    Action("actCheckWay")->trigger();
    const std::vector<QWidget*> Buttons{Check().btnCheck,    Check().btnAnswer, Check().btnGuess,
                                        Check().btnClearWay, Check().btnSave,   Check().btnClose};
    auto Places = [&] {
        Idle();
        std::vector<QRect> Out;
        for (QWidget* Button : Buttons) {
            Out.emplace_back(Button->mapTo(&Check(), QPoint(0, 0)), Button->size());
        }
        return Out;
    };
    const std::vector<QRect> Before = Places();
    Do("(1,1)(2,3)");
    QTest::mouseClick(Check().btnCheck, Qt::LeftButton);
    ASSERT_FALSE(Check().lblVerdict->text().isEmpty());
    EXPECT_EQ(Places(), Before) << "a diagonal named";
    TypeInto(Check().seGuess, "7");
    QTest::mouseClick(Check().btnGuess, Qt::LeftButton);
    EXPECT_EQ(Places(), Before) << "a guess answered";
    QTest::mouseClick(Check().btnAnswer, Qt::LeftButton);
    EXPECT_EQ(Places(), Before) << "the answer shown";
    Do("X");
    EXPECT_EQ(Places(), Before) << "the verdict gone";
}

// Leaving the window while a marked way is unsaved asks, as an edited maze does; «Сохранить»
// writes the maze with the way. A way saved, or brought by its file unchanged, asks nothing.
TEST_F(LessonFixture, QuittingWithAnUnsavedWayAsks) {
    Load("s.\n"
         "#f",
         0);
    Form->MarkClean();
    Action("actCheckWay")->trigger();
    EXPECT_TRUE(AnswerBoxes([&] { EXPECT_TRUE(Main->close()); }, {}).empty()) << "nothing marked";
    Main->show();
    Reactivate();
    Do("RD");
    const std::vector<TSeenMessage> Seen =
        AnswerBoxes([&] { EXPECT_FALSE(Main->close()); }, {QMessageBox::Cancel});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_EQ(Seen[0].Text, "Сохранить изменения?");
    EXPECT_TRUE(Main->isVisible());
    EXPECT_TRUE(Check().Active());
    EXPECT_EQ(Check().Way().size(), 3U);

    const QString Path = Dir.filePath("сдано.maze");
    Check().AskSavePath = [&](QWidget*, const QString&) { return Path; };
    EXPECT_EQ(AnswerBoxes([&] { EXPECT_TRUE(Main->close()); }, {QMessageBox::Save}).size(), 1U);
    const TReadResult Read =
        ReadMazeFile(std::filesystem::path(QFile::encodeName(Path).toStdString()));
    ASSERT_TRUE(Read.Maze.has_value()) << Read.Error.Describe();
    EXPECT_EQ(Read.Maze->Way, (std::vector<TCellPos>{{0, 0}, {0, 1}, {1, 1}}));

    // The handed-in file, opened again: nothing is asked until the way changes.
    Main->show();
    Reactivate();
    EndCheck();
    ASSERT_TRUE(Main->OpenFile(Path));
    Action("actCheckWay")->trigger();
    ASSERT_EQ(Check().Way().size(), 3U);
    EXPECT_TRUE(AnswerBoxes([&] { EXPECT_TRUE(Main->close()); }, {}).empty());
    Main->show();
    Reactivate();
    // Saved with «Сохранить с путём…», the way is safe: nothing is asked.
    Do("X");
    QTest::mouseClick(Check().btnSave, Qt::LeftButton);
    EXPECT_TRUE(AnswerBoxes([&] { EXPECT_TRUE(Main->close()); }, {}).empty());
    Main->show();
    Reactivate();
    QTest::mouseClick(Check().btnClearWay, Qt::LeftButton);
    EXPECT_EQ(AnswerBoxes([&] { EXPECT_TRUE(Main->close()); }, {QMessageBox::Discard}).size(), 1U);
}

// «Сохранить» and its key, while a way is marked, write the maze with the way, as the question on
// leaving does; the mode goes on, with nothing left unsaved.
TEST_F(LessonFixture, SaveInTheCheckModeWritesTheWay) {
    // The window's own dialogs, should it ask for the maze alone, are cancelled.
    struct TCancelled final : TFileChooser {
        QString OpenPath(QWidget*, const QString&) override { return {}; }
        QString SavePath(QWidget*, const QString&) override { return {}; }
        bool PicturePath(QWidget*, const QString&, QString&, int&) override { return false; }
    };
    Main->SetFileChooser(std::make_unique<TCancelled>());
    struct TCase {
        const char* How;
        std::function<void(LessonFixture&)> Save;
    };
    const TCase Cases[] = {
        {"Ctrl+S on the grid",
         [](LessonFixture& F) {
             F.Grid().setFocus();
             QTest::keyClick(&F.Grid(), Qt::Key_S, Qt::ControlModifier);
         }},
        {"the menu's «Сохранить»", [](LessonFixture& F) { F.Main->actSave->trigger(); }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.How);
        Load("s.\n"
             "#f",
             0);
        Form->MarkClean();
        Action("actCheckWay")->trigger();
        Do("RD");
        const QString Path = Dir.filePath(QString("сдано-%1.maze").arg(&Case - Cases));
        Check().AskSavePath = [&](QWidget*, const QString&) { return Path; };
        Case.Save(*this);
        const TReadResult Read =
            ReadMazeFile(std::filesystem::path(QFile::encodeName(Path).toStdString()));
        ASSERT_TRUE(Read.Maze.has_value()) << Read.Error.Describe();
        EXPECT_EQ(Read.Maze->Way, (std::vector<TCellPos>{{0, 0}, {0, 1}, {1, 1}}));
        EXPECT_TRUE(Check().Active());
        EXPECT_FALSE(Check().Unsaved());
        EXPECT_TRUE(
            AnswerBoxes([&] { QTest::mouseClick(Check().btnClose, Qt::LeftButton); }, {}).empty());
    }
}

// Ending the check, by its button, by F9 or by starting «Угадай шаг», asks first about a way not
// saved: «Отмена» goes on marking, «Не сохранять» drops the way, «Сохранить» writes it.
TEST_F(LessonFixture, EndingTheCheckWithAnUnsavedWayAsks) {
    struct TCase {
        const char* How;
        std::function<void(LessonFixture&)> End;
        int Press;
        bool StillOn;
        bool Written;
        bool QuizOn = false; // «Угадай шаг» took the grid over
    };
    const auto Button = [](LessonFixture& F) {
        QTest::mouseClick(F.Check().btnClose, Qt::LeftButton);
    };
    const auto Key = [](LessonFixture& F) { QTest::keyClick(F.Main, Qt::Key_F9); };
    const auto Quiz = [](LessonFixture& F) { F.Action("actQuiz")->trigger(); };
    const TCase Cases[] = {
        {"the button, cancelled", Button, QMessageBox::Cancel, true, false},
        {"the button, given up", Button, QMessageBox::Discard, false, false},
        {"the button, saved", Button, QMessageBox::Save, false, true},
        {"F9, cancelled", Key, QMessageBox::Cancel, true, false},
        {"F9, saved", Key, QMessageBox::Save, false, true},
        {"the quiz, cancelled", Quiz, QMessageBox::Cancel, true, false},
        {"the quiz, given up", Quiz, QMessageBox::Discard, false, false, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.How);
        Load("s.\n"
             "#f",
             0);
        Action("actCheckWay")->trigger();
        Reactivate();
        Do("RD");
        const QString Path = Dir.filePath(QString("путь-%1.maze").arg(&Case - Cases));
        Check().AskSavePath = [&](QWidget*, const QString&) { return Path; };
        const std::vector<TSeenMessage> Seen = AnswerBoxes([&] { Case.End(*this); }, {Case.Press});
        ASSERT_EQ(Seen.size(), 1U);
        EXPECT_EQ(Seen[0].Text, "Сохранить отмеченный путь?");
        EXPECT_EQ(Check().Active(), Case.StillOn);
        EXPECT_EQ(Action("actCheckWay")->isChecked(), Case.StillOn);
        EXPECT_EQ(Check().Way().size(), Case.StillOn ? 3U : 0U);
        EXPECT_EQ(Action("actQuiz")->isChecked(), Case.QuizOn);
        EXPECT_EQ(QFile::exists(Path), Case.Written);
        if (Case.StillOn) {
            EXPECT_EQ(AnswerBoxes([&] { Button(*this); }, {QMessageBox::Discard}).size(), 1U);
        }
        Action("actQuiz")->setChecked(false);
    }
    // With nothing marked, or all of it saved, nothing is asked.
    Action("actCheckWay")->trigger();
    EXPECT_TRUE(AnswerBoxes([&] { Button(*this); }, {}).empty());
    EXPECT_FALSE(Check().Active());
}

// A window that closed with the mode on comes back with the mode off and no panel of it; the
// mode then starts as always.
TEST_F(LessonFixture, ThePanelComesBackOnlyWithTheMode) {
    Load("s.\n"
         ".f",
         0);
    Form->MarkClean();
    Action("actCheckWay")->trigger();
    ASSERT_TRUE(Main->findChild<QDockWidget*>("CheckDock")->isVisible());
    ASSERT_TRUE(Main->close());

    TMazeFrame Again;
    Again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Again));
    Idle();
    auto* Dock = Again.findChild<QDockWidget*>("CheckDock");
    auto* Mode = Again.findChild<QAction*>("actCheckWay");
    EXPECT_FALSE(Dock->isVisible());
    EXPECT_FALSE(Mode->isChecked());
    Mode->trigger();
    EXPECT_TRUE(Dock->isVisible());
    auto* Panel = Again.findChild<TWayCheckMode*>("WayCheckMode");
    ASSERT_NE(Panel, nullptr);
    EXPECT_TRUE(Panel->Active());
    QTest::mouseClick(Panel->btnClose, Qt::LeftButton);
    EXPECT_FALSE(Dock->isVisible());
}

// A handed-in file with a way says so in the status line and offers the mode, which brings the
// way back; a file without one, or a maze changed since, says nothing.
TEST_F(LessonFixture, AStoredWayIsSaidAndOffered) {
    TMazeData Maze{2, 2, {{0, 0}, {1, 0}}, {0, 0}, {1, 1}, 0, {{0, 0}, {0, 1}, {1, 1}}};
    const QString Handed = Dir.filePath("сдано.maze");
    const QString Plain = Dir.filePath("задача.maze");
    for (const auto& [Path, Data] : {std::pair{Handed, Maze}, {Plain, TMazeData(Maze)}}) {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        TMazeData Written = Data;
        if (Path == Plain) {
            Written.Way.clear();
        }
        File.write(QByteArray::fromStdString(WriteMaze(Written)));
    }
    auto* Note = Main->findChild<TStoredWayNote*>("StoredWayNote");
    ASSERT_NE(Note, nullptr);
    EXPECT_FALSE(Note->isVisible());
    ASSERT_TRUE(Main->OpenFile(Handed));
    Idle();
    EXPECT_TRUE(Note->isVisible());
    EXPECT_EQ(Note->lblNote->text(), "Сохранён путь: 3 клетки");
    QTest::mouseClick(Note->btnCheck, Qt::LeftButton);
    ASSERT_TRUE(Check().Active());
    EXPECT_EQ(Check().Way(), Maze.Way);
    EXPECT_FALSE(Note->isVisible());
    // The way brought back is the file's: the title shows no change until the marks change.
    EXPECT_FALSE(Main->isWindowModified());
    Do("X");
    EXPECT_TRUE(Main->isWindowModified());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Main->isWindowModified());
    EndCheck();
    EXPECT_TRUE(Note->isVisible());

    // An edit leaves the way behind; undoing it finds the handed-in maze again.
    ChooseItem(Form->rg_inputtype, itByHand);
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 1, 0);
    EXPECT_EQ(Form->CurrentMaze().Cells[0][1], 1);
    EXPECT_FALSE(Note->isVisible());
    Action("actCheckWay")->trigger();
    EXPECT_TRUE(Check().Way().empty());
    EndCheck();
    Form->Undo()->undo();
    EXPECT_TRUE(Note->isVisible());

    ASSERT_TRUE(AnswerBoxes([&] { Main->OpenFile(Plain); }, {}).empty());
    EXPECT_FALSE(Note->isVisible());
}

// On a small screen, with «Алгоритм» docked beside it as well, every button of the panel is in
// view whole, whatever the sentences under them.
TEST_F(LessonFixture, TheCheckPanelsButtonsStayInView) {
    Load("s#..\n"
         "##..\n"
         "...#\n"
         "..#f",
         2);
    ASSERT_NO_FATAL_FAILURE(OpenAlgorithm());
    Action("actCheckWay")->trigger();
    ASSERT_TRUE(Check().Active());
    Do("(1,1)(2,3)");
    QTest::mouseClick(Check().btnCheck, Qt::LeftButton);
    TypeInto(Check().seGuess, "7");
    QTest::mouseClick(Check().btnGuess, Qt::LeftButton);
    Idle();
    for (QWidget* Button :
         std::initializer_list<QWidget*>{Check().btnCheck, Check().btnAnswer, Check().btnGuess,
                                         Check().btnClearWay, Check().btnSave, Check().btnClose}) {
        SCOPED_TRACE(Button->objectName().toStdString() +
                     qobject_cast<QPushButton*>(Button)->text().toStdString());
        EXPECT_EQ(Button->visibleRegion().boundingRect(), Button->rect());
        const QRect OnWindow(Button->mapTo(Main, QPoint(0, 0)), Button->size());
        EXPECT_TRUE(Main->rect().contains(OnWindow));
    }
    // And what «Проверить» said begins in view under them.
    EXPECT_GE(Check().lblVerdict->visibleRegion().boundingRect().height(),
              Check().lblVerdict->fontMetrics().height());
}

TEST_F(LessonFixture, HowManyGrenadesIsAnsweredRightOrWrong) {
    Load("s#..\n"
         "##..\n"
         "...#\n"
         "..#f",
         2);
    Action("actCheckWay")->trigger();
    for (const auto& [Guess, Said] : {std::pair{"1", "Неверно: гранат нужно больше."},
                                      {"3", "Неверно: гранат нужно меньше."},
                                      {"2", "Верно: нужно 2 гранаты."}}) {
        TypeInto(Check().seGuess, Guess);
        QTest::mouseClick(Check().btnGuess, Qt::LeftButton);
        EXPECT_EQ(Check().lblGuess->text(), Said);
    }
}

TEST_F(LessonFixture, TheMarkedWayIsSavedWithTheMazeAndComesBack) {
    Load("s.\n"
         "#f",
         0);
    Action("actCheckWay")->trigger();
    ClickCell(Grid(), 1, 0);
    ClickCell(Grid(), 1, 1);
    const QString Path = Dir.filePath("сдано.maze");
    Check().AskSavePath = [&](QWidget*, const QString&) { return Path; };
    QTest::mouseClick(Check().btnSave, Qt::LeftButton);
    const TReadResult Read =
        ReadMazeFile(std::filesystem::path(QFile::encodeName(Path).toStdString()));
    ASSERT_TRUE(Read.Maze.has_value()) << Read.Error.Describe();
    EXPECT_EQ(Read.Maze->Way, (std::vector<TCellPos>{{0, 0}, {0, 1}, {1, 1}}));
    EndCheck();

    // The teacher opens the handed-in file: the mode starts with the student's way.
    ASSERT_TRUE(Main->OpenFile(Path));
    Action("actCheckWay")->trigger();
    EXPECT_EQ(Check().Way(), Read.Maze->Way);
    QTest::mouseClick(Check().btnCheck, Qt::LeftButton);
    EXPECT_TRUE(Check().lblVerdict->text().startsWith("Верно"));
}

// A teacher's file of another layout is never replaced by the maze with its way: the dialog
// offers the name with ours beside it, and a name typed without an extension gets ours.
// «Сохранить с путём…» into a pipe writes the maze and its way into it, the pipe kept.
TEST_F(LessonFixture, TheWayIsWrittenIntoAPipeNotOverIt) {
    Load("s.\n"
         "#f",
         0);
    Action("actCheckWay")->trigger();
    ClickCell(Grid(), 1, 0);
    ClickCell(Grid(), 1, 1);
    const QString Path = Dir.filePath("сдано.maze");
    TFifoReader Pipe(Path);
    ASSERT_TRUE(Pipe.Ready());
    Check().AskSavePath = [&](QWidget*, const QString&) { return Path; };
    QTest::mouseClick(Check().btnSave, Qt::LeftButton);
    const std::string Got = Pipe.Take();
    EXPECT_EQ(Got.substr(0, 17), "PROKHODCHIK-MAZE ");
    EXPECT_TRUE(Pipe.StillAPipe());
    EXPECT_EQ(Check().lblVerdict->text(), "Лабиринт с путём сохранён в «" + Path + "».");
    EndCheck();
}

TEST_F(LessonFixture, TheWayIsSavedBesideAFileOfAnotherLayoutUnderOurExtension) {
    const QString Teacher = Dir.filePath("digits.txt");
    {
        QFile File(Teacher);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("s.\n#f\n");
    }
    ASSERT_TRUE(Main->OpenFile(Teacher));
    Action("actCheckWay")->trigger();
    ClickCell(Grid(), 1, 0);
    ClickCell(Grid(), 1, 1);
    // What is offered is taken as it stands, then a bare name is typed.
    const TFileDialogRun Offered =
        TypeIntoFileDialog([&] { QTest::mouseClick(Check().btnSave, Qt::LeftButton); }, "", {});
    ASSERT_TRUE(Offered.Shown);
    EXPECT_FALSE(Offered.TimedOut);
    EXPECT_EQ(Offered.Start, "digits.maze");
    EXPECT_TRUE(QFile::exists(Dir.filePath("digits.maze")));
    const TFileDialogRun Typed = TypeIntoFileDialog(
        [&] { QTest::mouseClick(Check().btnSave, Qt::LeftButton); }, "student", {});
    EXPECT_FALSE(Typed.TimedOut);
    EXPECT_TRUE(Typed.Questions.isEmpty());
    const TReadResult Read = ReadMazeFile(
        std::filesystem::path(QFile::encodeName(Dir.filePath("student.maze")).toStdString()));
    ASSERT_TRUE(Read.Maze.has_value()) << Read.Error.Describe();
    EXPECT_EQ(Read.Maze->Way, (std::vector<TCellPos>{{0, 0}, {0, 1}, {1, 1}}));
    QFile File(Teacher);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), "s.\n#f\n");
}

// The marks are the student's work: nothing that would replace or reshape the maze works while
// the mode runs, by menu, key, button, field or a dropped file; all of it comes back at its end.
TEST_F(LessonFixture, CheckModeLocksWhatWouldThrowTheMarksAway) {
    const QString Other = Dir.filePath("other.maze");
    {
        QFile File(Other);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("s#\n.f\n");
    }
    Main->Recent->Remember(Other);
    Load("s..\n"
         ".#.\n"
         "..f",
         1);
    const std::string Before = State();
    QMenu* RecentMenu = nullptr;
    for (QAction* Item : Main->mnuFile->actions()) {
        if (Item->menu() != nullptr && Item->text() == "Недавние") {
            RecentMenu = Item->menu();
        }
    }
    ASSERT_NE(RecentMenu, nullptr);
    QRadioButton* Random = nullptr;
    for (auto* Button : Form->rg_inputtype->findChildren<QRadioButton*>()) {
        if (Button->text() == "Рандомно") {
            Random = Button;
        }
    }
    ASSERT_NE(Random, nullptr);
    const std::vector<QWidget*> Controls{Form->btn_clear, Form->se_size, Form->se_countGrenade,
                                         Form->rg_inputtype};
    const std::vector<QAction*> Actions{Main->actNew, Main->actOpen, Main->actImport,
                                        Action("actGenerate")};
    auto Locked = [&](bool On) {
        for (QWidget* Control : Controls) {
            EXPECT_EQ(Control->isEnabled(), !On) << Control->objectName().toStdString();
        }
        for (QAction* Item : Actions) {
            EXPECT_EQ(Item->isEnabled(), !On) << Item->text().toStdString();
        }
        EXPECT_EQ(RecentMenu->isEnabled(), !On);
    };
    QMimeData Dropped;
    Dropped.setUrls({QUrl::fromLocalFile(Other)});
    auto DragAccepted = [&] {
        QDragEnterEvent Enter(QPoint(10, 10), Qt::CopyAction, &Dropped, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(Main, &Enter);
        return Enter.isAccepted();
    };
    Locked(false);
    EXPECT_TRUE(DragAccepted());

    Action("actCheckWay")->trigger();
    ClickCell(Grid(), 1, 0);
    ClickCell(Grid(), 2, 0);
    const std::vector<TCellPos> Marks{{0, 0}, {0, 1}, {0, 2}};
    ASSERT_EQ(Check().Way(), Marks);
    Locked(true);
    // A file saved meanwhile fills the list, and the menu still stays shut.
    Main->Recent->Remember(Other);
    EXPECT_FALSE(RecentMenu->isEnabled());

    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&Grid(), Qt::Key_G, Qt::ControlModifier);
    QTest::mouseClick(Form->btn_clear, Qt::LeftButton);
    QTest::mouseClick(Random, Qt::LeftButton);
    TypeInto(Form->se_size, "7");
    QTest::keyClick(Form->se_size, Qt::Key_Return);
    TypeInto(Form->se_countGrenade, "5");
    QTest::keyClick(Form->se_countGrenade, Qt::Key_Return);
    EXPECT_FALSE(DragAccepted());
    QDropEvent Drop(QPointF(10, 10), Qt::CopyAction, &Dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Main, &Drop);
    Idle();
    EXPECT_EQ(Main->findChild<TGenerateDialog*>(), nullptr);
    EXPECT_TRUE(Check().Active());
    EXPECT_EQ(Check().Way(), Marks);
    EXPECT_EQ(State(), Before);
    // «Задача» would paint the answer unasked: that is «Показать ответ».
    EXPECT_FALSE(Form->btn_Task->isEnabled());

    EndCheck();
    Idle();
    Locked(false);
    EXPECT_TRUE(Form->btn_Task->isEnabled());
    EXPECT_TRUE(DragAccepted());
}

// The status line keeps its texts apart: a rule stands between where the playback is and the
// cell size. While a way is marked the hint names no key that is disabled.
TEST_F(LessonFixture, TheStatusLineKeepsItsTextsApartAndHintsOnlyWhatWorks) {
    Load("s.\n.f", 0);
    Main->Wave->lblStatus->setText("Гранат потрачено: 2");
    Main->Wave->StatusLines()->layout()->activate();
    const QRect Status = Main->Wave->lblStatus->geometry();
    const QRect Zoom = Main->lblZoom->geometry();
    ASSERT_GT(Zoom.left(), Status.right());
    const QImage Seen = Main->Wave->StatusLines()->grab().toImage();
    const QColor Background = Seen.pixelColor(Status.right(), Status.center().y());
    bool Ruled = false;
    for (int X = Status.right() + 1; X < Zoom.left(); ++X) {
        Ruled = Ruled || Seen.pixelColor(X, Zoom.center().y()) != Background;
    }
    EXPECT_TRUE(Ruled) << "nothing drawn between the texts";
    EXPECT_GE(Zoom.left() - Status.right(), 6);

    QLabel& Legend = *Main->Wave->lblLegend;
    const QString Hint = "«Пошагово» или F5 покажет волну по шагам.";
    EXPECT_EQ(Legend.text(), Hint);
    Action("actCheckWay")->trigger();
    ASSERT_TRUE(Check().Active());
    EXPECT_FALSE(Main->Wave->actStepwise->isEnabled());
    EXPECT_EQ(Legend.text(), "");
    EndCheck();
    Idle();
    EXPECT_EQ(Legend.text(), Hint);
}

TEST_F(LessonFixture, AChangeToTheMazeEndsTheMode) {
    Load("s.\n.f", 0);
    Load("s#\n.f", 0);
    Action("actCheckWay")->trigger();
    ClickCell(Grid(), 0, 1);
    ASSERT_TRUE(Check().Active());
    Form->Undo()->undo();
    EXPECT_FALSE(Check().Active());
    EXPECT_FALSE(Action("actCheckWay")->isChecked());
    EXPECT_EQ(Grid().Overlay(), nullptr);
}

} // namespace
