// Tests of the program's frame: menus, files, the unsaved-changes question, undo and redo,
// pictures and print, driven as a user drives them.
#include "AlgorithmPanel.h"
#include "FifoReader.h"
#include "FormDriver.h"
#include "ImportDialog.h"
#include "MazePicture.h"
#include "MessageBox.h"
#include "WaveBar.h"
#include "WavePlayback.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace {

// Answers the file dialogs as a user would have.
struct TFakeChooser final : TFileChooser {
    QString Open;
    QString Save;
    QString Picture;
    int Cell = DefaultPictureCell;
    int Asked = 0;
    QString Offered; // the folder or the name the last dialog started with
    QString OpenPath(QWidget*, const QString& Folder) override {
        ++Asked;
        Offered = Folder;
        return Open;
    }
    QString SavePath(QWidget*, const QString& Suggested) override {
        ++Asked;
        Offered = Suggested;
        return Save;
    }
    std::optional<TCharMapping> Mapping; // the import's answer; nothing: cancelled
    TCharMapping LastOffered;            // the choices the import started from
    int Imports = 0;
    std::optional<TCharMapping> ImportMapping(QWidget*, const QString&, const std::string&,
                                              const TCharMapping& Last) override {
        ++Imports;
        LastOffered = Last;
        return Mapping;
    }
    bool PicturePath(QWidget*, const QString& Suggested, QString& Path, int& CellSize) override {
        ++Asked;
        Offered = Suggested;
        Path = Picture;
        CellSize = Cell;
        return !Picture.isEmpty();
    }
};

struct MainFixture : testing::Test, TFormDriver, TScratchFolder {
    MainFixture() : TFormDriver(TFrame::Framed) {
        auto Fake = std::make_unique<TFakeChooser>();
        Chooser = Fake.get();
        Main->SetFileChooser(std::move(Fake));
    }
    void SetUp() override {
        Settings().Clear(); // no recent files from an earlier test
        ASSERT_TRUE(Active);
        ASSERT_TRUE(Dir.isValid());
    }

    // Opens with no question expected, answering whatever box the opening shows.
    std::vector<TSeenMessage> Open(const QString& Path) {
        return AnswerBoxes([&] { Main->OpenFile(Path); }, {});
    }
    QUndoStack& Undo() { return *Form->Undo(); }

    TFakeChooser* Chooser = nullptr;
};

TEST_F(MainFixture, MenuBarSitsOverTheDesignedClientArea) {
    // The menu bar and the tool bar above the form, the status bar below it.
    const int Above = Main->menuBar()->height() + Main->Wave->height();
    const int Below = Main->statusBar()->height();
    EXPECT_GT(Main->menuBar()->height(), 10);
    // At the designed size the form is exactly as designed; a larger window only grows the grid.
    Main->resize(552 - 16, 491 - 38 + Above + Below);
    Idle();
    EXPECT_EQ(QRect(Form->mapTo(Main, QPoint(0, 0)), Form->size()),
              QRect(0, Above, 552 - 16, 491 - 38));
    EXPECT_EQ(Form->SG_Map->geometry(), QRect(200, 8, 322, 433));
    EXPECT_EQ(Form->btn_exit->geometry(), QRect(104, 352, 81, 25));
    Main->resize(552 - 16 + 100, 491 - 38 + Above + Below + 60);
    Idle();
    EXPECT_EQ(Form->SG_Map->geometry(), QRect(200, 8, 322 + 100, 433 + 60));
    EXPECT_EQ(Form->btn_exit->geometry(), QRect(104, 352, 81, 25));
    Main->resize(100, 100);
    EXPECT_EQ(Main->size(), QSize(500 - 16, 450 - 38 + Above + Below));

    QStringList Menus;
    for (QAction* Menu : Main->menuBar()->actions()) {
        Menus << Menu->text().remove('&');
    }
    EXPECT_EQ(Menus, QStringList({"Файл", "Правка", "Лабиринт", "Вид", "Справка"}));
    QStringList File;
    for (QAction* Item : Main->menuBar()->actions().front()->menu()->actions()) {
        File << Item->text();
    }
    EXPECT_EQ(File, QStringList({"Создать", "Открыть…", "Импорт…", "Недавние", "", "Сохранить",
                                 "Сохранить как…", "Сохранить картинку…", "Печать…",
                                 "Варианты для класса…", "Волна на бумагу", "", "Выход"}));
    const std::pair<QAction*, QKeySequence::StandardKey> Keys[] = {
        {Main->actNew, QKeySequence::New},     {Main->actOpen, QKeySequence::Open},
        {Main->actSave, QKeySequence::Save},   {Main->actSaveAs, QKeySequence::SaveAs},
        {Main->actPrint, QKeySequence::Print}, {Main->actExit, QKeySequence::Quit},
        {Main->actUndo, QKeySequence::Undo},   {Main->actRedo, QKeySequence::Redo},
    };
    for (const auto& [Action, Key] : Keys) {
        SCOPED_TRACE(Action->text().toStdString());
        // The platform's own keys, or the usual one where the platform has none.
        const QList<QKeySequence> Standard = QKeySequence::keyBindings(Key);
        EXPECT_FALSE(Action->shortcuts().isEmpty());
        if (!Standard.isEmpty()) {
            EXPECT_EQ(Action->shortcuts(), Standard);
        }
    }
    EXPECT_EQ(Main->actExit->shortcuts().front(),
              QKeySequence::keyBindings(QKeySequence::Quit).value(0, QKeySequence("Ctrl+Q")));
}

// On the screen it runs on (ctest runs it on a 1366 x 768 one and on a 1280 x 800 one at twice
// the scale), the window opens and shrinks within the screen; the form keeps its designed
// layout and scrolls into view instead.
TEST_F(MainFixture, TheWindowFitsTheScreen) {
    const QSize Screen = Main->screen()->availableSize();
    const QRect Avail = Main->screen()->availableGeometry();
    const QSize Decoration(16, 48);
    // Its size and its place: no part of it past an edge of the screen.
    auto Fits = [&] { return Avail.contains(QRect(Main->pos(), Main->size() + Decoration)); };
    std::printf("screen %dx%d, window %dx%d, minimum %dx%d\n", Screen.width(), Screen.height(),
                Main->width(), Main->height(), Main->minimumSizeHint().width(),
                Main->minimumSizeHint().height());
    EXPECT_TRUE(Fits()) << "at " << Main->x() << "," << Main->y();
    // It opens larger than the designed form where the screen has room for it, centred.
    const int Bars = Main->height() - Form->height();
    EXPECT_GE(Main->width() + Decoration.width(),
              std::min(Screen.width() * 3 / 4, Screen.width()) - 1);
    EXPECT_GE(Main->width(), std::min(552 - 16, Screen.width() - Decoration.width()));
    EXPECT_GE(Main->height() + Decoration.height(),
              std::min((Screen.height() - Bars) * 3 / 4 + Bars, Screen.height()) - 1);
    const QRect Outer(Main->pos(), Main->size() + Decoration);
    EXPECT_LE((Outer.center() - Avail.center()).manhattanLength(), 2)
        << "at " << Outer.x() << "," << Outer.y();
    // Opened so, the tool bar shows the speed wherever the screen has room for the bar.
    if (Main->Wave->sizeHint().width() <= Screen.width() * 3 / 4 - Decoration.width()) {
        EXPECT_TRUE(Main->Wave->lblSpeed->isVisible());
    }
    auto* Area = Main->findChild<QScrollArea*>("FormArea");
    ASSERT_NE(Area, nullptr);
    // At its least, before any panel is made, the bar's own controls have gone into its overflow.
    Main->resize(1, 1);
    Idle();
    // The area itself is no stop of Tab: it goes from control to control of the form.
    Form->se_size->setFocus();
    for (int I = 0; I < 20; ++I) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), Area);
        EXPECT_TRUE(Form->isAncestorOf(QApplication::focusWidget()))
            << QApplication::focusWidget()->metaObject()->className();
    }
    QAction* CheckWay = Main->findChild<QAction*>("actCheckWay");
    ASSERT_NE(CheckWay, nullptr);
    // With no panel, with «Алгоритм» (F8), with the way-checking panel, and with both.
    for (const auto& [Algorithm, Check] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::string(Algorithm ? "«Алгоритм» " : "") + (Check ? "check panel" : ""));
        Main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
        if (Algorithm != Main->Algorithm->isVisible()) {
            QTest::keyClick(Main, Qt::Key_F8);
        }
        if (Check != CheckWay->isChecked()) {
            CheckWay->trigger();
        }
        Idle();
        ASSERT_EQ(Main->Algorithm->isVisible(), Algorithm);
        ASSERT_EQ(CheckWay->isChecked(), Check);
        EXPECT_TRUE(Fits()) << "shown: " << Main->width() << "x" << Main->height();
        Main->resize(1, 1);
        Idle();
        std::printf("panels %d%d: least window %dx%d\n", Algorithm, Check, Main->width(),
                    Main->height());
        EXPECT_TRUE(Fits()) << Main->width() << "x" << Main->height();
        EXPECT_EQ(Form->SG_Map->geometry().topLeft(), QPoint(200, 8));
        EXPECT_EQ(Form->btn_exit->geometry(), QRect(104, 352, 81, 25));
        Area->ensureWidgetVisible(Form->btn_exit, 0, 0);
        const QRect Exit(Form->btn_exit->mapTo(Area->viewport(), QPoint(0, 0)),
                         Form->btn_exit->size());
        EXPECT_TRUE(Area->viewport()->rect().contains(Exit)) << "«Выход» cannot be scrolled to";
        Main->resize(Screen - Decoration);
        Idle();
    }
    if (CheckWay->isChecked()) {
        CheckWay->trigger();
    }
}

// A click on the grid before a way of input is chosen still sets the cell with the hidden
// component («Пусто» at first), and the status line says so and what to choose for drawing.
TEST_F(MainFixture, AClickWithNoWayOfInputSaysWhatToChoose) {
    QStatusBar& Status = *Main->statusBar();
    const struct {
        const char* What;
        std::function<void()> Before; // leaves the grid's current cell at (0, 0)
        std::function<void()> Act;
        const char* Hint; // the component named, or nothing for no hint
        const char* Maze;
    } Rows[] = {
        {"at start", [] {}, [&] { ClickCell(Grid(), 1, 1); }, "Пусто", "...\n...\n..."},
        {"Space too", [] {}, [&] { QTest::keyClick(&Grid(), Qt::Key_Space); }, "Пусто",
         "...\n...\n..."},
        // The arrows only move the current cell: nothing is set, so there is nothing to say.
        {"not the arrows", [] {}, [&] { QTest::keyClick(&Grid(), Qt::Key_Right); }, nullptr,
         "...\n...\n..."},
        {"drawing by hand", [&] { ChooseItem(Form->rg_inputtype, itByHand); },
         [&] {
             ChooseItem(Form->rg_components, cmWall);
             ClickCell(Grid(), 1, 1);
         },
         nullptr, "...\n.#.\n..."},
        {"a random maze, then a click", [&] { ChooseItem(Form->rg_inputtype, itByHand); },
         [&] {
             ChooseItem(Form->rg_components, cmWall);
             ChooseItem(Form->rg_inputtype, itAtRandom);
             ClickCell(Grid(), 1, 1);
         },
         "Стена", nullptr},
        {"the size field shrinking the grid", [] {},
         [&] {
             ClickCell(Grid(), 2, 2);
             Status.clearMessage();
             Type(Form->se_size, "2");
         },
         nullptr, "..\n.."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.What);
        AnswerBoxes([&] { Main->actNew->trigger(); }, {QMessageBox::Discard});
        Type(Form->se_size, "3");
        Form->rg_components->SetItemIndex(cmEmpty);
        Row.Before();
        Grid().setFocus();
        Status.clearMessage();
        Row.Act();
        if (Row.Hint == nullptr) {
            EXPECT_EQ(Status.currentMessage(), "");
        } else {
            EXPECT_EQ(Status.currentMessage(),
                      QString("Клик ставит «%1». Чтобы рисовать стены, старт и финиш, выберите "
                              "способ ввода «Вручную».")
                          .arg(Row.Hint));
        }
        if (Row.Maze != nullptr) {
            EXPECT_EQ(State(), Row.Maze);
        }
    }
}

// The hint under the status line never points at disabled keys: with a point missing it says
// what the player waits for.
TEST_F(MainFixture, ThePlayersHintSaysWhatItWaitsFor) {
    QLabel& Hint = *Main->Wave->lblLegend;
    const QString Playable = "«Пошагово» или F5 покажет волну по шагам.";
    const QString Waiting =
        "Поставьте старт и финиш: тогда «Пошагово» или F5 покажет волну по шагам.";
    Idle();
    EXPECT_FALSE(Main->Wave->actStepwise->isEnabled());
    EXPECT_EQ(Hint.text(), Waiting);
    DrawMaze("s.\n.f");
    Idle();
    EXPECT_TRUE(Main->Wave->actStepwise->isEnabled());
    EXPECT_EQ(Hint.text(), Playable);
    ChooseItem(Form->rg_components, cmEmpty);
    ClickCell(Grid(), 0, 0); // the start goes
    Idle();
    EXPECT_FALSE(Main->Wave->actStepwise->isEnabled());
    EXPECT_EQ(Hint.text(), Waiting);
}

// Closed, the window comes back where it was and as large.
TEST_F(MainFixture, TheWindowOpensWhereItWasClosed) {
    const QRect Avail = Main->screen()->availableGeometry();
    Main->move(Avail.topLeft() + QPoint(30, 20));
    Main->resize(Main->minimumSizeHint()
                     .expandedTo(QSize(600, 500))
                     .boundedTo(Avail.size() - QSize(60, 90)));
    Idle();
    const QRect Was = Main->frameGeometry();
    ASSERT_TRUE(Main->close());
    {
        TMazeFrame Again;
        Again.show();
        Idle();
        EXPECT_EQ(Again.frameGeometry(), Was);
        ASSERT_TRUE(Again.close());
    }
    Form1 = Form;
}

TEST_F(MainFixture, TitleNamesTheFileOnceThereIsOneAndMarksChanges) {
    EXPECT_EQ(Main->windowTitle(), "Проходчик");
    DrawMaze("s.\n.f");
    EXPECT_EQ(Main->windowTitle(), "Проходчик"); // untitled: no mark
    ASSERT_TRUE(Main->SaveTo(Dir.filePath("первый.maze")));
    EXPECT_EQ(Main->windowTitle(), "первый.maze[*] — Проходчик");
    EXPECT_FALSE(Main->isWindowModified());
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 1, 0);
    EXPECT_TRUE(Main->isWindowModified());
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(State(), "s.\n.f");
    EXPECT_FALSE(Main->isWindowModified()); // back at what was saved
}

TEST_F(MainFixture, OpensEveryLayoutAndSavesItBackNatively) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        const char* State;
        const char* Grenades;
    };
    const TCase Cases[] = {
        {"a.maze", "PROKHODCHIK-MAZE 1\nsize 3\ngrenades 4\ns.#\n.#.\n#.f\n", "s.#\n.#.\n#.f", "4"},
        {"b.txt", "#A\nB#\n", "#s\nf#", "4"},
        {"c.txt", "0 1 0\r\n0 1 0\r\n0 0 0\r\n", "s#.\n.#.\n..f", "4"},
        {"d.json", "[[0,1],[1,0]]", "s#\n#f", "4"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::vector<TSeenMessage> Seen = Open(Write(C.Name, C.Bytes));
        EXPECT_TRUE(Seen.empty()) << Seen.front().Text.toStdString();
        EXPECT_EQ(State(), C.State);
        EXPECT_EQ(Screen(), C.State);
        EXPECT_EQ(Form->se_countGrenade->Text(), C.Grenades);
        EXPECT_EQ(Form->FileName(), Dir.filePath(C.Name));
        EXPECT_TRUE(Undo().isClean());
    }
    ASSERT_TRUE(Main->SaveTo(Dir.filePath("e.maze")));
    EXPECT_EQ(Read(Dir.filePath("e.maze")), "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 4\ns#\n#f\n");
    EXPECT_EQ(Main->RecentFiles().front(), Dir.filePath("e.maze"));
    EXPECT_EQ(Main->RecentFiles().size(), 5);
}

TEST_F(MainFixture, AFailedOpenSaysWhereAndChangesNothing) {
    DrawMaze("s#.\n...\n..f");
    ASSERT_TRUE(Main->SaveTo(Dir.filePath("kept.maze")));
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 2, 0);
    const std::string Before = State();
    const int Index = Undo().index();
    const int Count = Undo().count();
    std::string Wide = "s" + std::string(59, '.') + "\n" + std::string(59, '.') + "f";
    std::string Tall = "s\n";
    for (int Row = 0; Row < 2098; ++Row) {
        Tall += ".\n";
    }
    Tall += "f\n";
    struct TBad {
        QString Name;
        std::string Bytes;
        QString Says;
    };
    const TBad Cases[] = {
        {"ragged.txt", "s.#\n.#\n..f",
         "Не удалось открыть «ragged.txt»:\nстрока 2, столбец 3: найдено: строка из 2 клеток; "
         "ожидалось: 3, как в первой строке (строка 1)"},
        {"wide.txt", Wide,
         "Не удалось открыть «wide.txt»:\nстрока 1, столбец 51: найдено: строка из 60 клеток; "
         "ожидалось: не больше 50 в окне (решатель в командной строке берёт до 2000)"},
        {"huge.txt", "s" + std::string(2099, '.') + "\n" + std::string(2099, '.') + "f",
         "Не удалось открыть «huge.txt»:\nстрока 1, столбец 2001: найдено: больше 2000 клеток в "
         "строке; ожидалось: не больше 50 в окне (решатель в командной строке берёт до 2000)"},
        {"tall.txt", Tall,
         "Не удалось открыть «tall.txt»:\nстрока 2001, столбец 1: найдено: больше 2000 строк; "
         "ожидалось: не больше 50 в окне (решатель в командной строке берёт до 2000)"},
        {"empty.maze", "",
         "Не удалось открыть «empty.maze»:\nнайдено: пустой файл; ожидалось: "
         "лабиринт"},
    };
    for (const TBad& Bad : Cases) {
        SCOPED_TRACE(Bad.Name.toStdString());
        const std::vector<TSeenMessage> Seen = Open(Write(Bad.Name, Bad.Bytes));
        ASSERT_EQ(Seen.size(), 1U);
        EXPECT_EQ(Seen[0].Text, Bad.Says);
        EXPECT_EQ(State(), Before);
        EXPECT_EQ(Undo().index(), Index);
        EXPECT_EQ(Undo().count(), Count);
        EXPECT_EQ(Form->FileName(), Dir.filePath("kept.maze"));
        EXPECT_TRUE(Main->isWindowModified());
    }
    const std::vector<TSeenMessage> Missing = Open(Dir.filePath("нет.maze"));
    ASSERT_EQ(Missing.size(), 1U);
    EXPECT_EQ(Missing[0].Text, "Не удалось открыть «нет.maze»:\nнет такого файла");
}

TEST_F(MainFixture, ARectangleIsSquaredWithWallsAndSaidOnce) {
    const std::vector<TSeenMessage> Seen = Open(Write("r.txt", "s..\n.#f\n"));
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_EQ(Seen[0].Text, "«r.txt»: лабиринт 2 × 3 дополнен стенами до квадрата 3 × 3.");
    EXPECT_EQ(State(), "s..\n.#f\n###");
    EXPECT_TRUE(Open(Dir.filePath("r.txt")).size() == 1U); // once for each opening
}

TEST_F(MainFixture, AFailedSaveSaysWhyAndStaysUnsaved) {
    DrawMaze("sf\n..");
    Write("plain", "not a folder");
    const QString Impossible = Dir.filePath("plain/x.maze");
    const std::vector<TSeenMessage> Seen =
        AnswerBoxes([&] { EXPECT_FALSE(Main->SaveTo(Impossible)); }, {});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_TRUE(Seen[0].Text.startsWith("Не удалось сохранить «x.maze»:\n"));
    EXPECT_GT(Seen[0].Text.size(), QString("Не удалось сохранить «x.maze»:\n").size());
    EXPECT_FALSE(Undo().isClean());
    EXPECT_TRUE(Form->FileName().isEmpty());
    EXPECT_FALSE(QFile::exists(Impossible));
}

TEST_F(MainFixture, SavingNeverLeavesAHalfWrittenFile) {
    DrawMaze("s.\n.f");
    ASSERT_TRUE(Main->SaveTo(Dir.filePath("m.maze")));
    const std::string First = Read(Dir.filePath("m.maze"));
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 1, 0);
    ASSERT_TRUE(Main->SaveTo(Dir.filePath("m.maze")));
    EXPECT_NE(Read(Dir.filePath("m.maze")), First);
    // Only the file itself: the save file's temporary is gone.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList({"m.maze"}));
}

// «Сохранить как…» and «Сохранить картинку…» write into a pipe as it is, never a file in its
// place (the same holds for a device).
TEST_F(MainFixture, SavesWriteIntoAPipeInsteadOfReplacingIt) {
    DrawMaze("s.\n.f");
    {
        TFifoReader Pipe(Dir.filePath("pipe.maze"));
        ASSERT_TRUE(Pipe.Ready());
        Chooser->Save = Dir.filePath("pipe.maze");
        const std::vector<TSeenMessage> Seen = AnswerBoxes(
            [&] { QTest::keyClick(Main, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }, {});
        EXPECT_TRUE(Seen.empty()) << Seen[0].Text.toStdString();
        EXPECT_EQ(Pipe.Take().substr(0, 17), "PROKHODCHIK-MAZE ");
        EXPECT_TRUE(Pipe.StillAPipe());
    }
    TFifoReader Pipe(Dir.filePath("pipe.png"));
    ASSERT_TRUE(Pipe.Ready());
    Chooser->Picture = Dir.filePath("pipe.png");
    const std::vector<TSeenMessage> Seen =
        AnswerBoxes([&] { Main->actSavePicture->trigger(); }, {});
    EXPECT_TRUE(Seen.empty()) << Seen[0].Text.toStdString();
    const std::string Got = Pipe.Take();
    EXPECT_TRUE(Got.size() > 4 && Got.substr(1, 3) == "PNG") << Got.size();
    EXPECT_TRUE(Pipe.StillAPipe());
}

// What each trigger of the question does, and what each answer leads to.
enum class TTrigger { Close, New, Open, Drop };

struct TQuestionCase {
    const char* Name;
    TTrigger Trigger;
    int Answer; // QMessageBox::StandardButton; 0: no question expected
    bool SaveFails;
    bool Proceeds;
    bool Untitled; // never saved: «Сохранить» asks for a name
};

class UnsavedQuestion : public MainFixture, public testing::WithParamInterface<TQuestionCase> {};

TEST_P(UnsavedQuestion, AsksAndDoesWhatTheAnswerSays) {
    const TQuestionCase& Case = GetParam();
    const QString Other = Write("other.txt", "s.\n#f");
    DrawMaze("s.\n.f");
    // «Сохранить» writes to the maze's file, or fails on one in a folder that is not a folder.
    if (Case.SaveFails) {
        Write("plain", "x");
    }
    const QString Target = Dir.filePath(Case.SaveFails ? "plain/m.maze" : "m.maze");
    if (Case.Untitled) {
        Chooser->Save = Target;
    } else if (Case.SaveFails) {
        Form->SetFileName(Target);
    } else {
        ASSERT_TRUE(Main->SaveTo(Dir.filePath("m.maze")));
    }
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 1, 0);
    const std::string Edited = State();
    Chooser->Open = Other;
    auto Trigger = [&] {
        switch (Case.Trigger) {
        case TTrigger::Close:
            Main->close();
            break;
        case TTrigger::New:
            Main->actNew->trigger();
            break;
        case TTrigger::Open:
            Main->actOpen->trigger();
            break;
        case TTrigger::Drop: {
            QMimeData Data;
            Data.setUrls({QUrl::fromLocalFile(Other)});
            // As a file manager delivers it: the drag comes in, then the drop.
            QDragEnterEvent Enter(QPoint(300, 200), Qt::CopyAction, &Data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(Main, &Enter);
            EXPECT_TRUE(Enter.isAccepted());
            QDropEvent Drop(QPointF(300, 200), Qt::CopyAction, &Data, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(Main, &Drop);
            break;
        }
        }
    };
    const std::vector<TSeenMessage> Seen = AnswerBoxes(Trigger, {Case.Answer});
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen[0].Text, "Сохранить изменения?");
    EXPECT_EQ(Seen[0].Buttons, 3);
    if (Case.SaveFails) {
        ASSERT_EQ(Seen.size(), 2U);
        EXPECT_TRUE(Seen[1].Text.startsWith("Не удалось сохранить"));
    }
    const bool Saved = Case.Answer == QMessageBox::Save && !Case.SaveFails;
    if (Saved) {
        EXPECT_EQ(Read(Dir.filePath("m.maze")), "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns#\n.f\n");
    }
    const std::string After = Case.Trigger == TTrigger::New     ? "..\n.."
                              : Case.Trigger == TTrigger::Close ? Edited
                                                                : "s.\n#f";
    EXPECT_EQ(State(), Case.Proceeds ? After : Edited);
    if (Case.Trigger == TTrigger::Close) {
        EXPECT_EQ(Main->isVisible(), !Case.Proceeds);
    } else {
        EXPECT_TRUE(Main->isVisible());
    }
    EXPECT_EQ(Undo().isClean(), Saved || (Case.Proceeds && Case.Trigger != TTrigger::Close));
}

const TQuestionCase QuestionCases[] = {
    {"CloseSave", TTrigger::Close, QMessageBox::Save, false, true, false},
    {"CloseDiscard", TTrigger::Close, QMessageBox::Discard, false, true, false},
    {"CloseCancel", TTrigger::Close, QMessageBox::Cancel, false, false, false},
    {"CloseSaveFails", TTrigger::Close, QMessageBox::Save, true, false, false},
    {"NewSave", TTrigger::New, QMessageBox::Save, false, true, false},
    {"NewDiscard", TTrigger::New, QMessageBox::Discard, false, true, false},
    {"NewCancel", TTrigger::New, QMessageBox::Cancel, false, false, false},
    {"OpenDiscard", TTrigger::Open, QMessageBox::Discard, false, true, false},
    {"OpenCancel", TTrigger::Open, QMessageBox::Cancel, false, false, false},
    {"OpenSaveFails", TTrigger::Open, QMessageBox::Save, true, false, false},
    {"DropSave", TTrigger::Drop, QMessageBox::Save, false, true, false},
    {"DropCancel", TTrigger::Drop, QMessageBox::Cancel, false, false, false},
    {"CloseUntitledSave", TTrigger::Close, QMessageBox::Save, false, true, true},
    {"CloseUntitledDiscard", TTrigger::Close, QMessageBox::Discard, false, true, true},
    {"CloseUntitledCancel", TTrigger::Close, QMessageBox::Cancel, false, false, true},
    {"CloseUntitledSaveFails", TTrigger::Close, QMessageBox::Save, true, false, true},
    {"NewUntitledDiscard", TTrigger::New, QMessageBox::Discard, false, true, true},
    {"OpenUntitledSave", TTrigger::Open, QMessageBox::Save, false, true, true},
    {"DropUntitledCancel", TTrigger::Drop, QMessageBox::Cancel, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedQuestion, testing::ValuesIn(QuestionCases),
                         [](const testing::TestParamInfo<TQuestionCase>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST_F(MainFixture, NoQuestionWhileNothingChanged) {
    const std::vector<TSeenMessage> Fresh = AnswerBoxes([&] { Main->actNew->trigger(); }, {});
    EXPECT_TRUE(Fresh.empty()); // the start state counts as clean
    Open(Write("o.txt", "s#\n.f"));
    Chooser->Open = Dir.filePath("o.txt");
    EXPECT_TRUE(AnswerBoxes([&] { Main->actOpen->trigger(); }, {}).empty());
    EXPECT_TRUE(AnswerBoxes([&] { Main->close(); }, {}).empty());
    EXPECT_FALSE(Main->isVisible());
}

// «Сохранить» on a file of another layout asks for a name, offering the same name in our layout
// beside it, and leaves the teacher's file as it was; once saved in ours, it saves in place.
TEST_F(MainFixture, SaveNeverRewritesAnotherLayoutsFileInOurs) {
    const struct {
        const char* Name;
        std::string Bytes;
        bool Asks;
        const char* Offered;
    } Rows[] = {
        {"b.txt", "#A\nB#\n", true, "b.maze"},
        {"c.csv", "0,1\n1,0\n", true, "c.maze"},
        {"d.json", "[[0,1],[1,0]]", true, "d.maze"},
        {"e.maze", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns#\n#f\n", false, ""},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        const QString Path = Write(Row.Name, Row.Bytes);
        ASSERT_TRUE(Open(Path).empty());
        ChooseItem(Form->rg_components, cmWall);
        ClickCell(Grid(), 1, 0); // wall to wall: a step, nothing else changes
        ChooseItem(Form->rg_components, cmEmpty);
        ClickCell(Grid(), 1, 0);
        ASSERT_FALSE(Undo().isClean());
        Chooser->Asked = 0;
        Chooser->Offered.clear();
        Chooser->Save.clear(); // cancelled
        Main->actSave->trigger();
        EXPECT_EQ(Chooser->Asked, Row.Asks ? 1 : 0);
        EXPECT_EQ(Chooser->Offered, Row.Asks ? Dir.filePath(Row.Offered) : QString());
        if (!Row.Asks) {
            EXPECT_TRUE(Undo().isClean());
            continue;
        }
        EXPECT_EQ(Read(Path), Row.Bytes);
        EXPECT_FALSE(Undo().isClean());
        Chooser->Save = Dir.filePath(Row.Offered);
        Main->actSave->trigger();
        EXPECT_EQ(Read(Path), Row.Bytes);
        EXPECT_EQ(Form->FileName(), Dir.filePath(Row.Offered));
        EXPECT_TRUE(Undo().isClean());
        ClickCell(Grid(), 1, 0);
        Main->actSave->trigger(); // ours now: in place, no question
        EXPECT_EQ(Chooser->Asked, 2);
        EXPECT_TRUE(Undo().isClean());
    }
}

// Every dialog starts in the current maze's folder; the open dialog shows every file the
// reader takes first.
TEST_F(MainFixture, DialogsStartBesideTheMazeAndOpenShowsEveryLayoutFirst) {
    const QStringList Filters = OpenFilters().split(";;");
    ASSERT_EQ(Filters.size(), 3);
    for (const char* Pattern : {"*.maze", "*.txt", "*.csv", "*.json", "*.lay"}) {
        EXPECT_TRUE(Filters[0].contains(Pattern)) << Pattern;
    }
    EXPECT_TRUE(Filters[1].endsWith("(*.maze)"));
    EXPECT_TRUE(Filters[2].endsWith("(*)"));
    ASSERT_TRUE(
        Open(Write("here.maze", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns.\n.f\n")).empty());
    Main->actOpen->trigger();
    EXPECT_EQ(Chooser->Offered, Dir.path());
    Main->actSaveAs->trigger();
    EXPECT_EQ(Chooser->Offered, Dir.filePath("here.maze"));
    Main->actSavePicture->trigger();
    EXPECT_EQ(Chooser->Offered, Dir.filePath("here.png"));
}

// A file refused for a character the reader does not know is offered the import; «Файл →
// Импорт…» asks the same; the last choices are offered again; an imported file is not ours.
TEST_F(MainFixture, ImportTellsTheReaderWhatTheCharactersMean) {
    const QString Path = Write("course.txt", "XoA\nooo\nooB\n");
    const TCharMapping Letters{"X", "o", "A", "B", false};
    // Refused, the import offered and declined: nothing changes, the dialog is never shown.
    std::vector<TSeenMessage> Seen =
        AnswerBoxes([&] { Main->OpenFile(Path); }, {QMessageBox::Cancel});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_TRUE(Seen[0].Text.contains("найдено: 'o'")) << Seen[0].Text.toStdString();
    EXPECT_EQ(Chooser->Imports, 0);
    EXPECT_TRUE(Form->FileName().isEmpty());
    // Taken, and the dialog cancelled: still nothing.
    Seen = AnswerBoxes([&] { Main->OpenFile(Path); }, {QMessageBox::Open});
    EXPECT_EQ(Chooser->Imports, 1);
    EXPECT_TRUE(Form->FileName().isEmpty());
    // Taken, and the characters named: the maze as they say.
    Chooser->Mapping = Letters;
    Seen = AnswerBoxes([&] { Main->OpenFile(Path); }, {QMessageBox::Open});
    EXPECT_EQ(Seen.size(), 1U);
    EXPECT_EQ(State(), "#.s\n...\n..f");
    EXPECT_EQ(Form->FileName(), Path);
    EXPECT_EQ(TImportDialog::LastMapping(), Letters);
    // From the menu, on another file: the last choices come first.
    const QString Other = Write("other.txt", "oXB\nAoX\nooo\n");
    Chooser->Open = Other;
    Seen = AnswerBoxes([&] { Main->actImport->trigger(); }, {});
    EXPECT_TRUE(Seen.empty());
    EXPECT_EQ(Chooser->LastOffered, Letters);
    EXPECT_EQ(State(), ".#f\ns.#\n...");
    EXPECT_EQ(Form->FileName(), Other);
    // Another layout than ours: «Сохранить» asks for a name.
    Chooser->Asked = 0;
    Main->actSave->trigger();
    EXPECT_EQ(Chooser->Asked, 1);
    EXPECT_EQ(Chooser->Offered, Dir.filePath("other.maze"));
}

// A file whose start and exit stand on free cells counted from 0 and from 1 is offered the
// import too, and read as the count chosen there.
TEST_F(MainFixture, PointsCountedEitherWayAreOfferedTheImport) {
    const QString Path = Write("points.txt", "3 3\n1 1\n1 2\n000\n000\n000\n");
    Chooser->Mapping = TCharMapping{"", "", "", "", false, 1};
    const std::vector<TSeenMessage> Seen =
        AnswerBoxes([&] { Main->OpenFile(Path); }, {QMessageBox::Open});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_TRUE(Seen[0].Text.contains("и при счёте от 0, и от 1")) << Seen[0].Text.toStdString();
    EXPECT_EQ(Chooser->Imports, 1);
    EXPECT_EQ(State(), "sf.\n...\n...");
}

// The import dialog previews the first rows as the file holds them and as they will be read,
// and lets the file be opened only once it can be read.
TEST_F(MainFixture, ImportDialogPreviewsTheRowsAsTheyWillBeRead) {
    TImportDialog Dialog("course.txt", "@oA\nooo\n@oB\n", {}, Main);
    Dialog.show();
    QPushButton* OpenButton = Dialog.Buttons->button(QDialogButtonBox::Open);
    EXPECT_EQ(Dialog.txtFile->toPlainText(), "@oA\nooo\n@oB\n");
    struct TRow {
        QLineEdit* Field;
        const char* Typed;
        bool Reads;
        const char* Maze;
    };
    const TRow Rows[] = {
        {Dialog.edWall, "@", false, ""},
        {Dialog.edFree, "o", true, "#.s\n...\n#.f"},
        {Dialog.edStart, "B", false, ""},              // A then means nothing...
        {Dialog.edFinish, "A", true, "#.f\n...\n#.s"}, // ...until it is the finish
        {Dialog.edWall, "", false, ""},                // X means nothing again
    };
    EXPECT_FALSE(OpenButton->isEnabled());
    EXPECT_TRUE(Dialog.lblVerdict->text().startsWith("Так не прочитать"));
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Typed);
        Row.Field->selectAll();
        if (*Row.Typed == '\0') {
            QTest::keyClick(Row.Field, Qt::Key_Delete);
        } else {
            QTest::keyClicks(Row.Field, Row.Typed);
        }
        EXPECT_EQ(OpenButton->isEnabled(), Row.Reads) << Dialog.lblVerdict->text().toStdString();
        EXPECT_EQ(Dialog.txtMaze->toPlainText().toStdString(), Row.Maze);
        EXPECT_EQ(Dialog.lblVerdict->text().startsWith("Лабиринт 3 × 3"), Row.Reads);
    }
    EXPECT_EQ(Dialog.Mapping(), (TCharMapping{"", "o", "B", "A", false}));
    Dialog.chkInvert->setChecked(true);
    EXPECT_TRUE(Dialog.Mapping().Invert);
}

// One character given two meanings is refused as the command line refuses it, not read as
// whichever the reader looks at first.
TEST_F(MainFixture, ImportDialogRefusesOneCharacterWithTwoMeanings) {
    TImportDialog Dialog("course.txt", "@oA\nooo\n@oB\n", {}, Main);
    Dialog.show();
    QPushButton* OpenButton = Dialog.Buttons->button(QDialogButtonBox::Open);
    QTest::keyClicks(Dialog.edWall, "@o");
    QTest::keyClicks(Dialog.edFree, "o");
    QTest::keyClicks(Dialog.edStart, "A");
    QTest::keyClicks(Dialog.edFinish, "B");
    EXPECT_EQ(Dialog.lblVerdict->text(), "Так не прочитать: знак «o» указан и в «Стены», и в "
                                         "«Свободно»: у знака одно значение");
    EXPECT_FALSE(OpenButton->isEnabled());
    EXPECT_EQ(Dialog.txtMaze->toPlainText(), "");
    EXPECT_FALSE(Dialog.Result().Maze.has_value());
    QTest::keyClick(Dialog.edWall, Qt::Key_Backspace);
    EXPECT_TRUE(OpenButton->isEnabled()) << Dialog.lblVerdict->text().toStdString();
    EXPECT_EQ(Dialog.txtMaze->toPlainText(), "#.s\n...\n#.f");
}

// A file wider than any reader holds is said in the window's limit, as one too wide for the window.
TEST_F(MainFixture, ImportDialogSaysTheWindowsLimit) {
    const std::string Huge = "s" + std::string(2099, '.') + "\n" + std::string(2099, '.') + "f";
    const std::string Wide = "s" + std::string(59, '.') + "\n" + std::string(59, '.') + "f";
    for (const std::string& Bytes : {Huge, Wide}) {
        TImportDialog Dialog("wide.txt", Bytes, {}, Main);
        const QString Said = Dialog.lblVerdict->text();
        SCOPED_TRACE(Said.toStdString());
        EXPECT_TRUE(Said.startsWith("Так не прочитать"));
        EXPECT_TRUE(Said.contains("ожидалось: не больше 50 в окне"));
        EXPECT_FALSE(Dialog.Buttons->button(QDialogButtonBox::Open)->isEnabled());
    }
}

// Lines that hold no row (a size line, the start's and the exit's) stay empty beside the file's,
// so each row read stands beside the line it came from; where only the user can say how the
// start and the exit are counted, the dialog asks and reads as told.
TEST_F(MainFixture, ImportDialogKeepsRowsBesideTheirLines) {
    struct TCase {
        const char* Bytes;
        const char* Maze;
    } Cases[] = {
        {"3 4\n0 0\n2 3\n....\n.##.\n....\n", "\n\n\ns...\n.##.\n...f"},
        {"2 3\n\n0 1 0\n0 0 0\n", "\n\ns#.\n..f"},
        {"S.#\n..E\n", "s.#\n..f"},
        {"[[0,1],\n [1,0]]\n", "s#\n#f"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Bytes);
        TImportDialog Dialog("course.txt", Case.Bytes, {}, Main);
        EXPECT_EQ(Dialog.txtMaze->toPlainText().toStdString(), Case.Maze)
            << Dialog.lblVerdict->text().toStdString();
    }
    TImportDialog Dialog("points.txt", "3 3\n1 1\n1 2\n000\n000\n000\n", {}, Main);
    Dialog.show();
    QPushButton* OpenButton = Dialog.Buttons->button(QDialogButtonBox::Open);
    EXPECT_FALSE(OpenButton->isEnabled());
    EXPECT_TRUE(Dialog.lblVerdict->text().contains("и при счёте от 0, и от 1"))
        << Dialog.lblVerdict->text().toStdString();
    const struct {
        int PointsFrom;
        const char* Maze;
    } Counts[] = {{0, "\n\n\n...\n.sf\n..."}, {1, "\n\n\nsf.\n...\n..."}};
    Dialog.cmbPointsFrom->setFocus();
    for (const auto& Count : Counts) {
        QTest::keyClick(Dialog.cmbPointsFrom, Qt::Key_Down);
        EXPECT_EQ(Dialog.Mapping().PointsFrom, Count.PointsFrom);
        EXPECT_TRUE(OpenButton->isEnabled()) << Dialog.lblVerdict->text().toStdString();
        EXPECT_EQ(Dialog.txtMaze->toPlainText().toStdString(), Count.Maze);
    }
}

// Where the file leaves its reading open, the dialog offers the choices that settle it as
// buttons; one pressed puts its choice in the fields and the file reads.
TEST_F(MainFixture, ImportDialogOffersTheChoicesThatSettleAReading) {
    const struct {
        const char* Bytes;
        std::vector<std::string> Offered;
        int Pressed;
        const char* Maze;
        TCharMapping Mapping;
    } Cases[] = {
        {"#####\n#S G#\n# # #\n#G E#\n#####\n",
         {"Свободно: пробел, G", "Стены: #, G"},
         0,
         "#####\n#s..#\n#.#.#\n#..f#\n#####",
         {"", " G", "", "", false}},
        {"3 3\n1 1\n1 2\n000\n000\n000\n",
         {"Номера от 0", "Номера от 1"},
         1,
         "\n\n\nsf.\n...\n...",
         {"", "", "", "", false, 1}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Bytes);
        TImportDialog Dialog("course.txt", Case.Bytes, {}, Main);
        Dialog.show();
        std::vector<std::string> Offered;
        for (const QPushButton* Button : Dialog.btnSettles) {
            Offered.push_back(Button->text().toStdString());
        }
        EXPECT_EQ(Offered, Case.Offered);
        ASSERT_GT(Dialog.btnSettles.size(), Case.Pressed);
        QTest::mouseClick(Dialog.btnSettles[Case.Pressed], Qt::LeftButton);
        EXPECT_TRUE(Dialog.Buttons->button(QDialogButtonBox::Open)->isEnabled())
            << Dialog.lblVerdict->text().toStdString();
        EXPECT_EQ(Dialog.txtMaze->toPlainText().toStdString(), Case.Maze);
        EXPECT_EQ(Dialog.Mapping(), Case.Mapping);
        EXPECT_TRUE(Dialog.btnSettles.isEmpty());
    }
}

// Qt's own dialog, driven with keys: a name typed bare gets its extension inside the dialog, so
// the dialog asks before replacing the file that will really be written.
TEST_F(MainFixture, SaveDialogsAskBeforeReplacingTheFileWritten) {
    Write("keep.maze", "kept");
    Write("pic.png", "kept");
    Write("pic.svg", "kept");
    struct TCase {
        const char* Name;
        std::function<std::unique_ptr<QFileDialog>()> Make;
        const char* Typed;
        QMessageBox::StandardButton Press;
        const char* Chosen; // empty: cancelled
        int Questions;
    };
    const auto Maze = [&] { return MazeSaveDialog(Main, "Сохранить", Dir.filePath("м.maze")); };
    const auto Png = [&] { return PictureSaveDialog(Main, Dir.filePath("м.png")); };
    const auto Svg = [&] { return PictureSaveDialog(Main, Dir.filePath("м.svg")); };
    const TCase Cases[] = {
        {"maze, replaced", Maze, "keep", QMessageBox::Yes, "keep.maze", 1},
        {"maze, kept", Maze, "keep", QMessageBox::No, "", 1},
        {"maze, new", Maze, "fresh", QMessageBox::No, "fresh.maze", 0},
        {"png, replaced", Png, "pic", QMessageBox::Yes, "pic.png", 1},
        {"svg, kept", Svg, "pic", QMessageBox::No, "", 1},
        {"svg, new", Svg, "fresh", QMessageBox::No, "fresh.svg", 0},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::unique_ptr<QFileDialog> Dialog = Case.Make();
        QString Chosen;
        const TFileDialogRun Run = TypeIntoFileDialog(
            [&] {
                if (Dialog->exec() == QDialog::Accepted) {
                    Chosen = Dialog->selectedFiles().value(0);
                }
            },
            Case.Typed, {Case.Press});
        ASSERT_TRUE(Run.Shown);
        EXPECT_FALSE(Run.TimedOut);
        ASSERT_EQ(Run.Questions.size(), Case.Questions);
        if (Case.Questions > 0) {
            EXPECT_TRUE(Run.Questions[0].contains(QString(Case.Typed) + "."))
                << Run.Questions[0].toStdString();
        }
        EXPECT_EQ(Chosen, *Case.Chosen == '\0' ? QString() : Dir.filePath(Case.Chosen));
    }
    EXPECT_EQ(Read(Dir.filePath("keep.maze")), "kept");

    // Choosing the other kind in the dialog's list changes the extension added.
    const std::unique_ptr<QFileDialog> Dialog = Png();
    Dialog->show();
    auto* Kinds = Dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(Kinds, nullptr);
    EXPECT_EQ(Dialog->defaultSuffix(), "png");
    Kinds->setFocus();
    QTest::keyClick(Kinds, Qt::Key_Down);
    EXPECT_EQ(Kinds->currentIndex(), 1);
    EXPECT_EQ(Dialog->defaultSuffix(), "svg");
    QTest::keyClick(Kinds, Qt::Key_Up);
    EXPECT_EQ(Dialog->defaultSuffix(), "png");
}

// The window's own «Сохранить как…», not a stand-in: a bare name typed over an existing maze
// is asked about, and the maze is written only after «Да».
TEST_F(MainFixture, SaveAsWithTheRealDialogAsksBeforeReplacing) {
    Write("keep.maze", "kept");
    TMazeFrame Real;
    Real.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Real));
    for (const int Press : {QMessageBox::No, QMessageBox::Yes}) {
        const TFileDialogRun Run =
            TypeIntoFileDialog([&] { Real.actSaveAs->trigger(); }, Dir.filePath("keep"), {Press});
        ASSERT_TRUE(Run.Shown);
        EXPECT_FALSE(Run.TimedOut);
        ASSERT_EQ(Run.Questions.size(), 1);
        EXPECT_TRUE(Run.Questions[0].contains("keep.maze")) << Run.Questions[0].toStdString();
        EXPECT_EQ(Read(Dir.filePath("keep.maze")).substr(0, 4),
                  Press == QMessageBox::Yes ? "PROK" : "kept");
    }
    EXPECT_FALSE(QFile::exists(Dir.filePath("keep")));
    Real.Form()->MarkClean();
}

// An untitled maze's dialogs start in a folder that is there: the documents if the user has
// them, else the home folder.
TEST_F(MainFixture, UntitledDialogsStartInAFolderThatExists) {
    const QByteArray Home = qgetenv("HOME");
    const QByteArray Config = qgetenv("XDG_CONFIG_HOME");
    const QString FreshHome = Dir.filePath("home");
    ASSERT_TRUE(QDir().mkpath(FreshHome));
    qputenv("HOME", QFile::encodeName(FreshHome));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FreshHome + "/.config"));
    Chooser->Open.clear();
    Main->actOpen->trigger();
    EXPECT_EQ(Chooser->Offered, FreshHome);
    Main->actSaveAs->trigger();
    EXPECT_EQ(Chooser->Offered, FreshHome + "/лабиринт.maze");
    ASSERT_TRUE(QDir(FreshHome).mkdir("Documents"));
    Main->actOpen->trigger();
    EXPECT_EQ(Chooser->Offered, FreshHome + "/Documents");
    // Qt's dialog shows that folder with nothing typed in the name box.
    QFile Some(FreshHome + "/Documents/a.maze");
    ASSERT_TRUE(Some.open(QIODevice::WriteOnly));
    Some.close();
    QString Chosen;
    const TFileDialogRun Run = TypeIntoFileDialog(
        [&] {
            Chosen = QFileDialog::getOpenFileName(Main, "Открыть", Chooser->Offered, OpenFilters(),
                                                  nullptr, QFileDialog::DontUseNativeDialog);
        },
        "a.maze", {});
    EXPECT_FALSE(Run.TimedOut);
    EXPECT_EQ(Run.Start, "");
    EXPECT_EQ(Chosen, FreshHome + "/Documents/a.maze");
    qputenv("HOME", Home);
    if (Config.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", Config);
    }
}

// On a large picture or a print the letters keep the inset they have on the screen: a fifth
// of the designed cell, never over the line between the cells.
TEST_F(MainFixture, StartAndFinishLettersSitInsideTheirCellsAtAnySize) {
    DrawMaze("s.\n.f");
    for (const int Cell : {10, 60, 200}) {
        SCOPED_TRACE(Cell);
        const QSize Size = Grid().WholeSize(Cell);
        QImage Picture(Size, QImage::Format_RGB32);
        Picture.fill(Qt::white);
        {
            QPainter P(&Picture);
            Grid().PaintWhole(P, Cell, {});
        }
        const int Pitch = Cell + TStringGrid::LineWidth;
        for (const int At : {0, 1}) { // s in the cell (0, 0), f in (1, 1)
            // The dark pixels of the cell and of the lines around it.
            const QRect Around(At * Pitch, At * Pitch, Pitch + 1, Pitch + 1);
            int Left = Around.right();
            int Top = Around.bottom();
            for (int Y = Around.top(); Y <= Around.bottom(); ++Y) {
                for (int X = Around.left(); X <= Around.right(); ++X) {
                    const bool Line = X == Around.left() || Y == Around.top() ||
                                      X == Around.right() || Y == Around.bottom();
                    if (!Line && qGray(Picture.pixel(X, Y)) < 100) {
                        Left = std::min(Left, X - Around.left());
                        Top = std::min(Top, Y - Around.top());
                    }
                }
            }
            ASSERT_LT(Left, Pitch) << "no letter";
            EXPECT_GE(Left, Cell / 5) << "letter " << At;
            EXPECT_GE(Top, Cell / 5) << "letter " << At;
        }
    }
}

// The print is named after the maze's file and offers its PDF beside it.
TEST_F(MainFixture, PrintIsNamedAfterTheMazeAndOffersItsPdfBesideIt) {
    DrawMaze("s.\n.f");
    {
        QPrinter Printer;
        Main->SetUpPrinter(Printer);
        EXPECT_EQ(Printer.docName(), "Проходчик");
        EXPECT_EQ(Main->PrintTexts().Title, "Задача");
    }
    const QString Path = Dir.filePath("задача 3.maze");
    ASSERT_TRUE(Main->SaveTo(Path));
    QPrinter Printer;
    Main->SetUpPrinter(Printer);
    EXPECT_EQ(Printer.docName(), "задача 3.maze");
    EXPECT_EQ(Printer.outputFileName(), Dir.filePath("задача 3.pdf"));
    EXPECT_EQ(Main->PrintTexts().Title, "задача 3.maze");
    // The sheet itself is headed with the file's name.
    const QString Pdf = Dir.filePath("sheet.pdf");
    {
        QPdfWriter Writer(Pdf);
        ASSERT_EQ(PrintMaze(Grid(), Writer, Main->PrintTexts()), 1);
    }
    QProcess Text;
    Text.start("pdftotext", {Pdf, "-"});
    ASSERT_TRUE(Text.waitForFinished(10000));
    const QString Sheet = QString::fromUtf8(Text.readAllStandardOutput());
    EXPECT_TRUE(Sheet.contains("задача 3.maze")) << Sheet.toStdString();
    EXPECT_FALSE(Sheet.contains("Проходчик: задача"));
    // The dialog shows that file for printing to one.
    QPrintDialog Dialog(&Printer, Main);
    Dialog.show();
    auto* File = Dialog.findChild<QLineEdit*>("filename");
    ASSERT_NE(File, nullptr);
    EXPECT_EQ(File->text(), Dir.filePath("задача 3.pdf"));
    Dialog.reject();
}

TEST_F(MainFixture, UntitledSaveAsksForAName) {
    DrawMaze("sf\n##");
    Chooser->Save = Dir.filePath("named.maze");
    Main->actSave->trigger();
    EXPECT_EQ(Chooser->Asked, 1);
    EXPECT_EQ(Read(Dir.filePath("named.maze")), "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\nsf\n##\n");
    Chooser->Save.clear(); // cancelled: nothing happens
    ChooseItem(Form->rg_components, cmEmpty);
    ClickCell(Grid(), 0, 1);
    Main->actSaveAs->trigger();
    EXPECT_FALSE(Undo().isClean());
}

TEST_F(MainFixture, EveryUserActionIsOneStepBackAndForth) {
    std::vector<std::string> States{State() + "|" + Form->se_size->Text().toStdString()};
    auto Record = [&] { States.push_back(State() + "|" + Form->se_size->Text().toStdString()); };
    auto Step = [&](const std::function<void()>& Act) {
        const int Before = Undo().count();
        Act();
        EXPECT_EQ(Undo().count(), Before + 1);
        Record();
    };
    Type(Form->se_size, "3");
    EXPECT_EQ(Undo().count(), 1); // the size change
    Record();
    ChooseItem(Form->rg_inputtype, itByHand); // no step of its own
    EXPECT_EQ(Undo().count(), 1);
    ChooseItem(Form->rg_components, cmWall);
    Step([&] { ClickCell(Grid(), 1, 1); });
    ChooseItem(Form->rg_components, cmStart);
    Step([&] { ClickCell(Grid(), 0, 0); });
    ChooseItem(Form->rg_components, cmFinish);
    Grid().setFocus();
    const int BeforeMove = Undo().count();
    QTest::keyClick(&Grid(), Qt::Key_End, Qt::ControlModifier); // moving is no step
    EXPECT_EQ(Undo().count(), BeforeMove);
    Step([&] { QTest::keyClick(&Grid(), Qt::Key_Space); });
    Step([&] { QTest::mouseClick(Form->btn_clear, Qt::LeftButton); });
    Step([&] { ChooseItem(Form->rg_inputtype, itAtRandom); });
    Step([&] { Type(Form->se_countGrenade, "3"); }); // the limit is part of the maze
    const int BeforeSolve = Undo().count();
    PressTask(); // solving is no step
    EXPECT_EQ(Undo().count(), BeforeSolve);
    Step([&] { Type(Form->se_size, "4"); });
    Step([&] { Open(Write("u.txt", "s#\n.f")); });
    Step([&] { Main->actNew->trigger(); });

    // The headless platform gives the activation back to no window when a message box closes.
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
    for (std::size_t I = States.size() - 1; I > 0; --I) {
        const int At = Undo().index();
        QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(Undo().index(), At - 1) << I << " " << Undo().count();
        ASSERT_EQ(State() + "|" + Form->se_size->Text().toStdString(), States[I - 1]) << I;
        EXPECT_EQ(Grid().ColCount(), Form->se_size->Value());
        EXPECT_EQ(Screen(), State());
    }
    EXPECT_FALSE(Main->actUndo->isEnabled());
    for (std::size_t I = 1; I < States.size(); ++I) {
        Main->actRedo->trigger();
        ASSERT_EQ(State() + "|" + Form->se_size->Text().toStdString(), States[I]) << I;
    }
    EXPECT_FALSE(Main->actRedo->isEnabled());
}

TEST_F(MainFixture, UndoDropsThePaintedWay) {
    DrawMaze("s#f\n...\n...");
    Type(Form->se_countGrenade, "1");
    ChooseItem(Form->rg_components, cmEmpty);
    ClickCell(Grid(), 2, 2);
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 0");
    EXPECT_TRUE(Grid().HasPaintedLayer());
    Main->actUndo->trigger();
    EXPECT_FALSE(Grid().HasPaintedLayer());
    EXPECT_EQ(Screen(), State());
}

TEST_F(MainFixture, PictureIsTheWholeMazeAsShownAtTheChosenCellSize) {
    std::string Maze;
    for (int R = 0; R < 30; ++R) {
        Maze += (R > 0 ? "\n" : "") + std::string(30, R == 15 ? '#' : '.');
    }
    Maze[0] = 's';
    Maze[Maze.size() - 1] = 'f';
    DrawMaze(Maze);
    Type(Form->se_countGrenade, "1");
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 1");
    Chooser->Picture = Dir.filePath("p.png");
    Chooser->Cell = 20;
    Main->actSavePicture->trigger();
    const QImage P(Dir.filePath("p.png"));
    ASSERT_FALSE(P.isNull());
    EXPECT_EQ(P.size(), QSize(30 * 21 + 1, 30 * 21 + 1));
    auto Fill = [&](int C, int R) { return P.pixelColor(1 + C * 21 + 15, 1 + R * 21 + 3); };
    EXPECT_TRUE(SameColour(Fill(0, 0), ToQColor(clPathFree)));   // the start, on the way
    EXPECT_TRUE(SameColour(Fill(29, 29), ToQColor(clPathFree))); // the finish, out of view
    EXPECT_TRUE(SameColour(Fill(29, 0), Qt::white));
    EXPECT_TRUE(SameColour(Fill(5, 15), Qt::black) ||
                SameColour(Fill(5, 15), ToQColor(clPathWall)));
    EXPECT_TRUE(SameColour(P.pixelColor(0, 0), QColor(192, 192, 192)));
    EXPECT_TRUE(SameColour(P.pixelColor(21, 5), QColor(192, 192, 192)));
    int Red = 0;
    for (int C = 0; C < 30; ++C) {
        Red += SameColour(Fill(C, 15), ToQColor(clPathWall)) ? 1 : 0;
    }
    EXPECT_EQ(Red, 1);

    Chooser->Picture = Dir.filePath("p.svg");
    Chooser->Cell = 10;
    Main->actSavePicture->trigger();
    const std::string Svg = Read(Dir.filePath("p.svg"));
    EXPECT_NE(Svg.find("<svg"), std::string::npos);
    EXPECT_NE(Svg.find("width=\"331\""), std::string::npos) << Svg.substr(0, 400);
}

TEST_F(MainFixture, APictureDuringThePlaybackShowsTheWaveAndItsLegend) {
    DrawMaze("s...\n.##.\n.#..\n...f");
    Idle(); // the player is enabled once the idle check sees both points
    Main->Wave->actStepwise->trigger();
    Main->Wave->actStepForward->trigger();
    Main->Wave->actStepForward->trigger();
    Chooser->Picture = Dir.filePath("wave.png");
    Chooser->Cell = 20;
    Main->actSavePicture->trigger();
    const QImage P(Dir.filePath("wave.png"));
    ASSERT_FALSE(P.isNull());
    const QSize Maze = Grid().WholeSize(20);
    EXPECT_GT(P.height(), Maze.height() + 20); // the status line and the legend under the maze
    // The start is reached in layer 0: its tint, not the plain white.
    EXPECT_TRUE(
        SameColour(P.pixelColor(1 + 15, 1 + 3), WaveColours::Layer(0, Main->Playback->Limit())));
    for (const auto& [Colour, Label] : WaveColours::Legend(Main->Playback->Limit())) {
        bool Found = false;
        for (int Y = Maze.height(); Y < P.height() && !Found; ++Y) {
            for (int X = 0; X < P.width() && !Found; ++X) {
                Found = SameColour(P.pixelColor(X, Y), Colour);
            }
        }
        EXPECT_TRUE(Found) << Label.toStdString();
    }
    Main->Wave->actStop->trigger();
    Main->actSavePicture->trigger();
    EXPECT_EQ(QImage(Dir.filePath("wave.png")).size(), Maze); // stopped: the maze alone
}

int PdfPages(const std::string& Pdf) {
    int Pages = 0;
    for (std::size_t At = Pdf.find("/Type /Page"); At != std::string::npos;
         At = Pdf.find("/Type /Page", At + 1)) {
        Pages += Pdf.compare(At, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return Pages;
}

TEST_F(MainFixture, PrintsATaskSheetAndTheAnswerOnceFound) {
    DrawMaze("s#.\n#..\n..f");
    for (const bool Solved : {false, true}) {
        SCOPED_TRACE(Solved ? "solved" : "not solved");
        if (Solved) {
            Type(Form->se_countGrenade, "1");
            EXPECT_EQ(PressTask().Text, "Гранат потрачено: 1");
        }
        const QString Path = Dir.filePath(Solved ? "answer.pdf" : "task.pdf");
        {
            QPdfWriter Pdf(Path);
            EXPECT_EQ(PrintMaze(Grid(), Pdf,
                                {"Проходчик: задача", TaskLines(3, 1), Form->LastAnswer(), {}}),
                      Solved ? 2 : 1);
        }
        const std::string Bytes = Read(Path);
        EXPECT_EQ(Bytes.substr(0, 5), "%PDF-");
        EXPECT_EQ(PdfPages(Bytes), Solved ? 2 : 1);
    }
}

// However short its text, a box is wide enough for a title bar to show its whole title.
TEST_F(MainFixture, EveryMessageBoxHasRoomForItsWholeTitle) {
    DrawMaze("s#\n#f");
    Idle();
    const struct {
        const char* What;
        std::function<void()> Act;
        int Press;
    } Rows[] = {
        {"the search's answer", [&] { QTest::mouseClick(Form->btn_Task, Qt::LeftButton); },
         QMessageBox::Ok},
        {"a file that cannot be opened", [&] { Main->OpenFile(Dir.filePath("нет.maze")); },
         QMessageBox::Ok},
        {"the unsaved question", [&] { Main->actNew->trigger(); }, QMessageBox::Cancel},
        {"about", [&] { Main->actAbout->trigger(); }, QMessageBox::Ok},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.What);
        Reactivate();
        const std::vector<TSeenMessage> Seen = AnswerBoxes(Row.Act, {Row.Press});
        ASSERT_EQ(Seen.size(), 1U);
        const int Title = QFontMetrics(Seen[0].TitleFont).horizontalAdvance(Seen[0].Title);
        EXPECT_GE(Seen[0].Size.width(), Title + TitleBarRoom)
            << Seen[0].Title.toStdString() << ": " << Seen[0].Text.toStdString();
    }
}

TEST_F(MainFixture, AboutNamesTheVersionAndTheLicence) {
    const std::vector<TSeenMessage> Seen = AnswerBoxes([&] { Main->actAbout->trigger(); }, {});
    ASSERT_EQ(Seen.size(), 1U);
    EXPECT_TRUE(Seen[0].Text.contains("MIT"));
    EXPECT_TRUE(Seen[0].Text.contains(QCoreApplication::applicationVersion()));
    EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
}

TEST_F(MainFixture, ExitButtonClosesTheWholeWindow) {
    QTest::mouseClick(Form->btn_exit, Qt::LeftButton);
    EXPECT_FALSE(Main->isVisible());
}

} // namespace
