// Tests of the wave's run on paper and as data: the CSV against the engine's table, the printed
// table under its maze and its preview, and both saved from the window's menus.
#include "AlgorithmPanel.h"
#include "FormDriver.h"
#include "MazeText.h"
#include "PdfPages.h"
#include "QtHelpers.h"
#include "TracePrint.h"
#include "TraceTable.h"
#include "WaveBar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TRecords = std::vector<std::vector<std::string>>;

// RFC 4180 read on its own, not by the writer's code: quoted fields with doubled quotes, CR LF
// after every record. Fault tells the first thing out of the form.
TRecords ReadCsv(const std::string& Text, std::string& Fault) {
    // Starts with one record of one empty field, so there is a current field to add to from the
    // first byte on.
    TRecords Records(1, std::vector<std::string>(1));
    bool Quoted = false;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        // Taken anew for each character, because adding a field or a record can move the strings
        // in memory.
        std::string& Field = Records.back().back();
        if (Quoted) {
            // Tested before the closing quote: inside quotes a pair stands for one quote
            // character, so "a""b" in the file reads as a"b. The extra step skips the second of
            // the pair.
            if (C == '"' && I + 1 < Text.size() && Text[I + 1] == '"') {
                Field += '"';
                ++I;
            } else if (C == '"') {
                Quoted = false;
            } else {
                Field += C;
            }
        } else if (C == '"' && Field.empty()) {
            // A quote opens a quoted field only while the field is still empty; in ab"c it is
            // reported as a bare quote.
            Quoted = true;
        } else if (C == ',') {
            Records.back().emplace_back();
        } else if (C == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') {
            // The new record has one empty field again, the same state the reading began with.
            Records.emplace_back(1);
            ++I;
        } else if (C == '"' || C == '\r' || C == '\n') {
            Fault = "a bare quote or line break at byte " + std::to_string(I);
            return {};
        } else {
            Field += C;
        }
    }
    // A text ended by CR LF leaves exactly one fresh, empty record behind. Anything else there is
    // an unended record, or a quote still open.
    if (Quoted || Records.back() != std::vector<std::string>(1)) {
        Fault = "the last record is not ended by CR LF";
    }
    // Drops that fresh record after the last CR LF, which is no data. After a fault at the end the
    // records before it are still returned, so callers look at Fault first.
    Records.pop_back();
    return Records;
}

// The file's text after its UTF-8 byte-order mark, spelled out here rather than taken from the
// writer; Fault tells a missing mark.
std::string AfterBom(const QByteArray& Csv, std::string& Fault) {
    const std::string Text = Csv.toStdString();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. Fault is written only when the mark is missing, which lets one string serve this
    // call and ReadCsv after it.
    if (Text.rfind("\xEF\xBB\xBF", 0) != 0) {
        Fault = "no UTF-8 byte-order mark first";
        return Text;
    }
    return Text.substr(3);
}

// The start closed in by two walls, the finish behind them: one grenade, through (2, 1).
const char* const Closed = "s#.\n#..\n..f";

// A maze without walls: N = 3 gives "s..", "..." and "..f". N must be at least 2, since with one
// cell the 'f' would overwrite the 's'.
std::string OpenMaze(int N) {
    std::string Text;
    for (int R = 0; R < N; ++R) {
        Text += std::string(static_cast<std::size_t>(N), '.') + (R + 1 < N ? "\n" : "");
    }
    Text.front() = 's';
    Text.back() = 'f';
    return Text;
}

// The language is fixed to Russian because the tests look for Russian words in the sentences.
TTraceTable TableOf(const std::string& Text, std::int32_t Limit) {
    const TMazeText M = ParseMaze(Text);
    return TraceTable(M.Map, M.N, M.Start, M.Finish, Limit, TLanguage::Russian);
}

// Reads the CSV back with the reader above and compares it with the table itself and with its
// tab-separated form, so the two writers are held to the same fields.
TEST(TraceCsv, ItsRecordsAreTheEngineTableThatTraceWrites) {
    const TTraceTable Table = TableOf(Closed, 2);
    std::string Fault;
    const std::string Text = AfterBom(TraceCsv(Table), Fault);
    ASSERT_EQ(Fault, "");
    // One mark only: the header's first field is read as it stands.
    const TRecords Records = ReadCsv(Text, Fault);
    ASSERT_EQ(Fault, "");
    // One record more than the rows, for the heading.
    ASSERT_EQ(Records.size(), Table.Rows.size() + 1);
    EXPECT_EQ(Records[0], std::vector<std::string>(TraceColumns().begin(), TraceColumns().end()));
    // Row by row the same fields as the tab-separated table --trace prints.
    const QStringList Tsv = QString::fromStdString(TraceTsv(Table)).split('\n');
    for (std::size_t I = 0; I < Table.Rows.size(); ++I) {
        const QStringList Fields = Tsv[static_cast<int>(I + 1)].split('\t');
        // The number of fields is asserted first, because the loop below indexes both lists by it.
        ASSERT_EQ(Records[I + 1].size(), static_cast<std::size_t>(Fields.size())) << I;
        for (std::size_t F = 0; F < Records[I + 1].size(); ++F) {
            EXPECT_EQ(Records[I + 1][F], Fields[static_cast<int>(F)].toStdString())
                << I << "," << F;
        }
    }
    // The sentences hold commas: they come back whole, not split into more fields.
    EXPECT_EQ(Records[1][9].find("Старт (1, 1)"), 0U) << Records[1][9];
}

// A field's value and the exact characters expected for it in the file, with any quotes around it.
struct TQuoteCase {
    const char* Text;
    const char* Written;
};

// Compares the written bytes as well as the fields read back: a round trip alone would also pass
// if fields were quoted without need.
TEST(TraceCsv, AFieldWithACommaAQuoteOrALineBreakIsQuotedAndComesBackWhole) {
    const TQuoteCase Cases[] = {
        {"Слой 1 исчерпан", "Слой 1 исчерпан"},
        {"Слой 1, гранат потрачено: 0", "\"Слой 1, гранат потрачено: 0\""},
        {"Стена «с кавычками» и \"прямыми\"", "\"Стена «с кавычками» и \"\"прямыми\"\"\""},
        {"две\r\nстроки", "\"две\r\nстроки\""},
        {"", ""},
    };
    for (const TQuoteCase& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        TTraceTable Table;
        // The value under test is the last of ten fields. Two others hold commas and so are quoted
        // in the expected row, and the ninth is empty and stands as nothing between two commas.
        Table.Rows.push_back({"1", "3+2,4", "1", "2", "3", "1", "0", "1,2 2,1", "", Case.Text});
        const QByteArray Csv = TraceCsv(Table);
        // The first CR LF ends the heading; the two bytes are skipped to reach the row.
        const QByteArray Row = Csv.mid(Csv.indexOf("\r\n") + 2);
        EXPECT_EQ(Row.toStdString(),
                  std::string("1,\"3+2,4\",1,2,3,1,0,\"1,2 2,1\",,") + Case.Written + "\r\n");
        std::string Fault;
        const TRecords Records = ReadCsv(AfterBom(Csv, Fault), Fault);
        ASSERT_EQ(Fault, "");
        ASSERT_EQ(Records.size(), 2U);
        EXPECT_EQ(Records[1], std::vector<std::string>(Table.Rows[0].begin(), Table.Rows[0].end()));
    }
}

// ---- the table on paper ----

TTraceSheet SheetOf(const std::string& Text, std::int32_t Limit) {
    const TMazeText M = ParseMaze(Text);
    // The maze and the table are made from the same text and limit, so the picture on the sheet
    // belongs to the steps below it.
    return {{"Шаги волны", M.Map, M.N, M.Start, M.Finish, Limit}, TableOf(Text, Limit)};
}

// A maze to print, the grenade limit of its run, and whether its table must run over to further
// pages.
struct TPrintCase {
    std::string Maze;
    std::int32_t Limit;
    bool Long; // more than one page
};

// Prints into a PDF and reads that back as pictures and as words: the maze is recognised from the
// pixels, the table from the words and where they stand.
TEST(PrintTrace, TheMazeIsAboveTheTableAndEveryRowIsOnAPageHeadedByTheColumns) {
    // The small maze must fit on one page, and the largest side allowed for printing must not. The
    // open one needs no grenades, so its limit is 0.
    const TPrintCase Cases[] = {{Closed, 2, false}, {OpenMaze(MaxTracePrintSide), 0, true}};
    for (const TPrintCase& Case : Cases) {
        SCOPED_TRACE(Case.Maze);
        const TTraceSheet Sheet = SheetOf(Case.Maze, Case.Limit);
        TPdf Pdf;
        // The count PrintTrace returns is held against the pages the PDF really has.
        const int Pages = Pdf.Write([&](QPagedPaintDevice& D) { return PrintTrace(D, Sheet); });
        EXPECT_EQ(Pdf.Pages(), Pages);
        EXPECT_EQ(Pages > 1, Case.Long) << Pages;
        // Pictures are kept for a look by eye only when the variable is set and not empty. The
        // side in the file name keeps the two cases apart.
        if (!qEnvironmentVariableIsEmpty("KEEP_PICTURES")) {
            Pdf.Picture(1, 100).save(QString("/tmp/files/trace-%1-p1.png").arg(Sheet.Maze.N));
            Pdf.Picture(Pages, 100).save(QString("/tmp/files/trace-%1-last.png").arg(Sheet.Maze.N));
            std::printf("pages %d\n", Pages);
        }

        // Page 1: the maze, whole, above the columns' heading.
        constexpr double PxPerPt = 150 / 72.0;
        const QImage First = Pdf.Grey(1);
        const TBlock B = FindBlock(First, Sheet.Maze.N, 40);
        // Asserted before the cells are read, since they are read through this block.
        ASSERT_GT(B.Side, 0);
        EXPECT_EQ(Classified(First, B, Case.Maze), Case.Maze);
        std::vector<std::string> Steps;
        for (int Page = 1; Page <= Pages; ++Page) {
            const auto Words = Pdf.Words(Page);
            // Searched on each page anew, because a table that runs over must repeat its heading.
            const auto Heading = std::find_if(Words.begin(), Words.end(),
                                              [](const TPdf::TWord& W) { return W.Text == "Шаг"; });
            // Has to stop the test here: the lines below read through the iterator, which must not
            // be done at the end of the words.
            ASSERT_NE(Heading, Words.end()) << "page " << Page;
            if (Page == 1) {
                // Words are placed in points, 72 to the inch, and the block in pixels at 150 to
                // the inch, so a word at 72 points lies at pixel 150.
                EXPECT_GT(Heading->Y0 * PxPerPt, B.Top + B.Side);
            }
            // The step column: the numbers at the left edge under the heading.
            for (const auto& W : Words) {
                // A word belongs to the step column if it lies below the heading and begins no
                // further right than the heading's right edge plus 2 points. Words of the other
                // columns must begin beyond that, or they would be taken for steps.
                if (W.Y0 > Heading->Y1 && W.X0 < Heading->X1 + 2) {
                    Steps.push_back(W.Text.toStdString());
                }
            }
        }
        std::vector<std::string> Expected;
        for (const TTraceRow& Row : Sheet.Table.Rows) {
            Expected.push_back(Row[0]);
        }
        // The steps of all pages are compared as one list, so a row lost, doubled or out of order
        // at a page break shows up.
        EXPECT_EQ(Steps, Expected);
        // The rows' sentences are there, the last one too.
        const QString Last = Pdf.Text(Pages).simplified();
        EXPECT_TRUE(Last.contains("Гранат потрачено:")) << Last.right(300).toStdString();
    }
}

// What PreviewTrace showed: the preview's pages, or the box that says why there is none.
struct TPreviewSeen {
    // Stays -1 if no preview came up, which differs from 0, a preview without its page widget.
    int PreviewPages = -1;
    QString Box;
};

// Runs PreviewTrace, reads the modal window it opens and closes it; gives up after ten seconds.
TPreviewSeen RunPreview(const TTraceSheet& Sheet) {
    // PreviewTrace does not return while its window is open, so a timer, running in that window's
    // event loop, has to read and close it.
    TPreviewSeen Seen;
    QTimer Poll;
    Poll.setInterval(10);
    QElapsedTimer Waited;
    Waited.start();
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        // May be null while nothing is open yet; the casts then give null too and the next tick
        // tries again.
        QWidget* Modal = QApplication::activeModalWidget();
        if (auto* Preview = qobject_cast<QPrintPreviewDialog*>(Modal)) {
            auto* Pages = Preview->findChild<QPrintPreviewWidget*>();
            Seen.PreviewPages = Pages != nullptr ? Pages->pageCount() : 0;
            // Closing the window ends its event loop and lets PreviewTrace return.
            Preview->reject();
        } else if (auto* Box = qobject_cast<QMessageBox*>(Modal)) {
            Seen.Box = Box->text();
            Box->reject();
        } else if (Waited.elapsed() > 10000) {
            // After the time limit any other dialog is closed as well, so an unexpected window
            // ends in a failed comparison and not in a hang.
            if (auto* Dialog = qobject_cast<QDialog*>(Modal)) {
                Dialog->reject();
            }
        }
    });
    // Must be started before the call below, which blocks. The handler's references to locals hold
    // good because that call returns before they go.
    Poll.start();
    PreviewTrace(nullptr, Sheet, QString());
    return Seen;
}

// Takes one maze within the limit and one a single cell over it; the fields left at their first
// values show which kind of window did not appear.
TEST(PreviewTrace, AMazeUpToTheLimitIsPreviewedALargerOneIsToldWhyNot) {
    const TPreviewSeen Small = RunPreview(SheetOf(Closed, 2));
    EXPECT_EQ(Small.PreviewPages, 1);
    EXPECT_EQ(Small.Box, "");
    const TPreviewSeen Large = RunPreview(SheetOf(OpenMaze(MaxTracePrintSide + 1), 0));
    EXPECT_EQ(Large.PreviewPages, -1);
    // The box has to name the limit, the maze's own size and the CSV as the other way out. The
    // numbers are written out, so a change of MaxTracePrintSide needs a change here.
    EXPECT_TRUE(Large.Box.contains("не больше 10 × 10") && Large.Box.contains("11 × 11") &&
                Large.Box.contains("CSV"))
        << Large.Box.toStdString();
}

// ---- the panel's menu in the window ----

struct PanelFixture : testing::Test, TFormDriver {
    PanelFixture() : TFormDriver(TFrame::Framed) {}
    // A fatal failure in SetUp keeps the test body from running, so nothing is typed into an
    // inactive window.
    void SetUp() override { ASSERT_TRUE(Active); }
};

// Follows one run from before it plays until it is stopped: both menus must be enabled just in
// between, and what they save must match a table made apart from the window.
TEST_F(PanelFixture, TheTableSavedFromThePanelOrTheFileMenuIsTheRunThatPlays) {
    DrawMaze(Closed);
    Type(Form->se_countGrenade, "2");
    Idle();
    Main->actAlgorithm->trigger();
    Idle();
    auto* Button = Main->Algorithm->findChild<QToolButton*>("RunOnPaper");
    ASSERT_NE(Button, nullptr);
    // Looked up among the main window's direct children only; the next assertions check that it is
    // found and hangs in the file menu.
    auto* FileMenu = Main->findChild<QMenu*>("mnuRunOnPaper", Qt::FindDirectChildrenOnly);
    ASSERT_NE(FileMenu, nullptr);
    ASSERT_TRUE(Main->mnuFile->actions().contains(FileMenu->menuAction()));
    const struct {
        const char* Where;
        QMenu* Menu;
    } Places[] = {{"the panel's button", Button->menu()}, {"the file menu", FileMenu}};
    // A menu without the action counts as disabled, so its absence fails the test without a null
    // being followed.
    const auto Enabled = [&](QMenu* Menu) {
        auto* Csv = Menu->findChild<QAction*>("actTraceCsv");
        return Csv != nullptr && Csv->isEnabled();
    };
    // Nothing plays yet, then the wave, then nothing again.
    EXPECT_FALSE(Button->isEnabled() || Enabled(Button->menu()) || Enabled(FileMenu));
    Main->Wave->actStepwise->trigger();
    EXPECT_TRUE(Button->isEnabled());
    for (const auto& Place : Places) {
        SCOPED_TRACE(Place.Where);
        ASSERT_TRUE(Enabled(Place.Menu));
        // A new folder for each place, so the second saving does not meet the first one's file.
        TScratchFolder Folder;
        const QString Path = Folder.Dir.filePath("steps.csv");
        const TFileDialogRun Run = TypeIntoFileDialog(
            [&] { Place.Menu->findChild<QAction*>("actTraceCsv")->trigger(); }, Path, {});
        EXPECT_TRUE(Run.Shown && !Run.TimedOut);
        const std::string Saved = Folder.Read(Path);
        // The expected bytes come from the same maze and the limit 2 typed above.
        EXPECT_EQ(Saved, TraceCsv(TableOf(Closed, 2)).toStdString());
        EXPECT_EQ(Saved.rfind("\xEF\xBB\xBF", 0), 0U) << "Excel reads it as UTF-8 by this mark";
    }
    // The layers' pictures into a folder, then again over them: asked first, kept on «Нет».
    TScratchFolder Pictures;
    auto* Layers = FileMenu->findChild<QAction*>("actLayerPictures");
    ASSERT_NE(Layers, nullptr);
    const QString First = Pictures.Dir.filePath("слой-01.png");
    const TFileDialogRun Saved =
        TypeIntoFileDialog([&] { Layers->trigger(); }, Pictures.Dir.path(), {});
    // The one box seen here is the report of how many pictures were saved.
    ASSERT_EQ(Saved.Questions.size(), 1);
    EXPECT_TRUE(Saved.Questions[0].startsWith("Картинок сохранено: 2"))
        << Saved.Questions[0].toStdString();
    EXPECT_FALSE(QImage(First).isNull());
    EXPECT_FALSE(QImage(Pictures.Dir.filePath("слой-02.png")).isNull());
    // Text in place of a picture tells afterwards whether the file was written again.
    Pictures.Write("слой-01.png", "not a picture");
    const TFileDialogRun Kept =
        TypeIntoFileDialog([&] { Layers->trigger(); }, Pictures.Dir.path(), {QMessageBox::No});
    // On «Нет» there is just the question about the files already there, and no report follows it.
    ASSERT_EQ(Kept.Questions.size(), 1);
    EXPECT_TRUE(Kept.Questions[0].contains("слой-01.png, слой-02.png"))
        << Kept.Questions[0].toStdString();
    EXPECT_EQ(Pictures.Read(First), "not a picture");
    const TFileDialogRun Replaced =
        TypeIntoFileDialog([&] { Layers->trigger(); }, Pictures.Dir.path(), {QMessageBox::Yes});
    // On «Да» there are two boxes, the question and then the report, and the file loads as a
    // picture again.
    EXPECT_EQ(Replaced.Questions.size(), 2);
    EXPECT_FALSE(QImage(First).isNull());
    if (!qEnvironmentVariableIsEmpty("KEEP_PICTURES")) {
        Main->grab().save("/tmp/files/window.png");
    }
    // Stopping the wave must disable the button and both menus again.
    Main->Wave->actStop->trigger();
    EXPECT_FALSE(Button->isEnabled() || Enabled(Button->menu()) || Enabled(FileMenu));
}

} // namespace
