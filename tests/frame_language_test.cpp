// The frame's own words in each language: the menus, the zoom, the wave bar's status lines, the
// save question, the About box, the stored way's note and the check panel's answer.
#include "Application.h"
#include "FormDriver.h"
#include "MazeFile.h"
#include "WaveBar.h"
#include "WavePlayback.h"
#include "WayCheckMode.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Separators are left out, so the expected lists hold only the entries a user reads. An entry that
// opens a submenu is an action too and keeps its place in the list.
std::vector<std::string> Texts(const QList<QAction*>& Actions) {
    std::vector<std::string> Out;
    for (const QAction* Action : Actions) {
        if (!Action->isSeparator()) {
            Out.push_back(Action->text().toStdString());
        }
    }
    return Out;
}

// What a question box said, its buttons' texts in the order shown included.
struct TQuestion {
    // Stays false when no box came up in time. The tests assert it first, because the other fields
    // are then empty and their mismatches would say nothing useful.
    bool Shown = false;
    std::string Title, Text, Detail;
    // Filled in the fixed order Save, Discard, Open, Cancel that AskAndCancel walks through, so
    // the expected lists do not depend on how a platform lays its buttons out.
    std::vector<std::string> Buttons;
};

// Runs Action, which should ask a question; reads the box and answers Cancel (or closes it),
// giving up after a few seconds.
TQuestion AskAndCancel(const std::function<void()>& Action) {
    TQuestion Seen;
    // A modal box runs its own event loop, and Action does not return until the box is closed. The
    // timer fires inside that loop, which is the only place from which the test can read and
    // answer the box.
    QTimer Poll;
    Poll.setInterval(5);
    int Ticks = 0;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null both when nothing modal is open and when the modal widget is not a
        // message box; either counts as still waiting.
        if (Box == nullptr || !Box->isVisible()) {
            // At 5 ms a tick, 1000 ticks make about five seconds of waiting.
            if (++Ticks > 1000) {
                Poll.stop();
            }
            return;
        }
        // Stopped before the box is read and clicked, so a further tick cannot handle it again.
        // One call therefore answers one box.
        Poll.stop();
        Seen.Shown = true;
        Seen.Title = Box->windowTitle().toStdString();
        Seen.Text = Box->text().toStdString();
        Seen.Detail = Box->informativeText().toStdString();
        for (const QMessageBox::StandardButton Kind :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Open, QMessageBox::Cancel}) {
            // The box returns null for a standard button it does not have, so a box with only some
            // of these kinds gives a shorter list, with Cancel last where there is one.
            if (const QAbstractButton* Button = Box->button(Kind)) {
                Seen.Buttons.push_back(Button->text().toStdString());
            }
        }
        if (QAbstractButton* Cancel = Box->button(QMessageBox::Cancel)) {
            QTest::mouseClick(Cancel, Qt::LeftButton);
        } else {
            Box->done(QMessageBox::Ok);
        }
    });
    // Must be started before Action, which blocks as long as the box is open. The stop afterwards
    // matters when Action returned without asking anything and the timer is still running.
    Poll.start();
    Action();
    Poll.stop();
    return Seen;
}

TEST(FrameLanguage, TheMenusTitleAndZoomSpeakTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        std::string Title;
        std::vector<std::string> Bar, File, Edit;
        // Three kinds of text: Fitted is only the beginning of the zoom label, Cell is a pattern
        // whose %1 takes the cell size, and Speed is the whole label.
        std::string Fitted, Cell, Speed;
    } Rows[] = {
        {TLanguage::Russian,
         "Проходчик",
         {"&Файл", "&Правка", "&Лабиринт", "&Вид", "&Справка"},
         {"Создать", "Открыть…", "Импорт…", "Недавние", "Сохранить", "Сохранить как…",
          "Сохранить картинку…", "Печать…", "Варианты для класса…", "Волна на бумагу", "Выход"},
         {"Отменить", "Повторить"},
         "Вписано: ",
         "Клетка %1 пикс.",
         "10 шаг/с"},
        {TLanguage::English,
         "Prokhodchik",
         {"&File", "&Edit", "&Maze", "&View", "&Help"},
         {"New", "Open…", "Import…", "Recent", "Save", "Save as…", "Save picture…", "Print…",
          "Variants for a class…", "The wave on paper", "Quit"},
         {"Undo", "Redo"},
         "Fitted: ",
         "Cell %1 px",
         "10 steps/s"},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Title);
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        TMazeFrame& Main = *Driver.Main;
        EXPECT_EQ(Main.windowTitle().toStdString(), Row.Title);
        EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), Row.Title);
        // The ampersands belong to the action's text and mark the letter that opens the menu from
        // the keyboard, so the expected names carry them.
        EXPECT_EQ(Texts(Main.menuBar()->actions()), Row.Bar);
        EXPECT_EQ(Texts(Main.mnuFile->actions()), Row.File);
        EXPECT_EQ(Texts(Main.mnuEdit->actions()), Row.Edit);
        // The zoom as the status line says it: fitted at first, then a size chosen by its key.
        const std::string Fitted = Main.lblZoom->text().toStdString();
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(Fitted.rfind(Row.Fitted, 0), 0U) << Fitted;
        // The fitted size depends on the room the window has, so it is taken from the grid and
        // looked for in the label instead of being written into the rows.
        const std::string Size = std::to_string(Driver.Grid().CellSize());
        EXPECT_NE(Fitted.find(Size), std::string::npos) << Fitted;
        Driver.Key(Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(
            Main.lblZoom->text().toStdString(),
            QString::fromStdString(Row.Cell).arg(TStringGrid::DesignedCellSize).toStdString());
        // The slider's position is not the speed itself; SliderOf gives the position that stands
        // for 10 steps a second, and the label must turn it back into 10.
        Main.Wave->sldSpeed->setValue(TWaveBar::SliderOf(10));
        EXPECT_EQ(Main.Wave->lblSpeed->text().toStdString(), Row.Speed);
    }
}

// Where the wave stands and what its colours mean, before it starts and at its first step: the
// numbers in their places, the layer counted from 1.
TEST(FrameLanguage, TheWavesStatusLinesSpeakTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        // Unplayable and Stopped are what the legend label says before a start and finish are
        // placed and once they are. In Status the number of steps is left open as %1.
        std::string Unplayable, Stopped, Status, Play, Pause;
        std::vector<std::string> Legend;
        std::string Line; // the legend under the status line, its squares left out
    } Rows[] = {
        {TLanguage::Russian,
         "Поставьте старт и финиш: тогда «Пошагово» или F5 покажет волну по шагам.",
         "«Пошагово» или F5 покажет волну по шагам.",
         "Слой 1 · шаг 1 из %1 · клеток достигнуто: 1 · гранат потрачено: 0",
         "Пуск",
         "Пауза",
         {"слой 1", "слой 3", "рамка: взорванная стена", "стена задета", "начало слоя",
          "текущая клетка"},
         "слои 1 3 стены: взорвана задета начало слоя текущая клетка"},
        {TLanguage::English,
         "Place the start and the finish: then “Step by step” or F5 shows the wave one step at a "
         "time.",
         "“Step by step” or F5 shows the wave one step at a time.",
         "Layer 1 · step 1 of %1 · cells reached: 1 · grenades spent: 0",
         "Play",
         "Pause",
         {"layer 1", "layer 3", "frame: blown wall", "touched wall", "start of a layer",
          "current cell"},
         "layers 1 3 walls: blown touched start of a layer current cell"},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Play);
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        TWaveBar& Bar = *Driver.Main->Wave;
        // Read before anything is drawn: the new form has no start and finish yet, so the hint
        // asks for them first.
        EXPECT_EQ(Bar.lblLegend->text().toStdString(), Row.Unplayable);
        // Walls close off the start on both sides, so the wave has to blow one to get further than
        // its first layer.
        Driver.DrawMaze("s#.\n#..\n..f");
        Driver.Type(Driver.Form->se_countGrenade, "2");
        Idle();
        EXPECT_EQ(Bar.lblLegend->text().toStdString(), Row.Stopped);
        EXPECT_EQ(Bar.actPlayPause->text().toStdString(), Row.Play);
        Bar.actStepwise->trigger();
        // Moves the wave to its first step. Only the start has been reached there, hence 1 cell
        // and 0 grenades in the expected line.
        Driver.Key(Qt::Key_F6);
        const TWavePlayback& Playback = *Driver.Main->Playback;
        // The total comes from the replay being shown, so the rows need not change if the search
        // takes another number of steps on this maze.
        EXPECT_EQ(Bar.lblStatus->text().toStdString(),
                  QString::fromStdString(Row.Status).arg(Playback.Replay()->Steps()).toStdString());
        std::vector<std::string> Legend;
        // The first layer spends no grenade, so a limit of 2 gives layers 1 to 3. The legend names
        // the two ends of that range, which is why the rows say layer 1 and layer 3.
        for (const auto& [Colour, Label] : WaveColours::Legend(Playback.Limit())) {
            Legend.push_back(Label.toStdString());
        }
        EXPECT_EQ(Legend, Row.Legend);
        QTextDocument Shown;
        Shown.setHtml(Bar.lblLegend->text());
        // In plain text each picture becomes the character U+FFFC, and these are the colour
        // squares. Once they are removed, simplified() joins line breaks and runs of spaces into
        // single spaces, so the words can be compared as one line.
        EXPECT_EQ(Shown.toPlainText().remove(QChar(0xFFFC)).simplified().toStdString(), Row.Line);
        // The same action now offers to pause, since F5 has set the wave playing.
        Driver.Key(Qt::Key_F5);
        EXPECT_EQ(Bar.actPlayPause->text().toStdString(), Row.Pause);
        Driver.Key(Qt::Key_Escape);
    }
}

// Leaving a changed maze asks in the window's language, with the file's name in its place; the
// About box says what the program does.
TEST(FrameLanguage, TheQuestionsAndTheAboutBoxSpeakTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        // The file's name is Cyrillic in both rows: it is the user's own text and stays as it is,
        // while the sentence and the quotation marks around it change with the language.
        std::string Question, Changed;
        std::vector<std::string> Buttons;
        std::string AboutTitle, About;
        std::string Unreadable, Offer;
        std::vector<std::string> OfferButtons;
    } Rows[] = {
        {TLanguage::Russian,
         "Сохранить изменения?",
         "Лабиринт «задача.maze» изменён.",
         {"Сохранить", "Не сохранять", "Отмена"},
         "О программе",
         "Волновой алгоритм в лабиринте: находит путь от старта до финиша, на котором нужно "
         "взорвать меньше всего стен, и показывает его.",
         "Не удалось открыть «знаки.txt»:\n",
         "Указать, какие символы файла что значат?",
         {"Импорт…", "Отмена"}},
        {TLanguage::English,
         "Save changes?",
         "The maze “задача.maze” has changed.",
         {"Save", "Don’t save", "Cancel"},
         "About Prokhodchik",
         "The wave algorithm in a maze: it finds the way from the start to the finish that needs "
         "the fewest walls blown, and shows it.",
         "Could not open “знаки.txt”:\n",
         "Say what the file’s characters mean?",
         {"Import…", "Cancel"}},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Question);
        const TWindowLanguage Speaking(Row.Language);
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        const QString Path = Dir.filePath("задача.maze");
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // An open 2 × 2 maze with its marks in two opposite corners. The cell clicked later is in
        // neither of them, so putting a wall there is a real edit.
        File.write(QByteArray::fromStdString(
            WriteMaze(TMazeData{2, 2, {{0, 0}, {0, 0}}, {0, 0}, {1, 1}, 0, {}})));
        // Closing writes out what is still buffered; the maze is opened by its path next and must
        // be complete on disk.
        File.close();
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        TMazeFrame& Main = *Driver.Main;
        ASSERT_TRUE(Main.OpenFile(Path));
        // The edit is what makes the maze changed; without it New would have nothing to ask about.
        Driver.ChooseItem(Driver.Form->rg_inputtype, itByHand);
        Driver.ChooseItem(Driver.Form->rg_components, cmWall);
        ClickCell(Driver.Grid(), 1, 0);
        const TQuestion Asked = AskAndCancel([&] { Main.actNew->trigger(); });
        ASSERT_TRUE(Asked.Shown);
        EXPECT_EQ(Asked.Text, Row.Question);
        EXPECT_EQ(Asked.Detail, Row.Changed);
        EXPECT_EQ(Asked.Buttons, Row.Buttons);
        const TQuestion About = AskAndCancel([&] { Main.actAbout->trigger(); });
        ASSERT_TRUE(About.Shown);
        EXPECT_EQ(About.Title, Row.AboutTitle);
        // Looked for inside the text and not compared whole, because the box also carries the
        // version, which is checked next against the application's own.
        EXPECT_NE(About.Text.find(Row.About), std::string::npos) << About.Text;
        EXPECT_NE(About.Text.find(QCoreApplication::applicationVersion().toStdString()),
                  std::string::npos)
            << About.Text;
        // Cancelling New left the maze changed. It is marked clean here so that the next box to
        // come up is the import offer and not the save question again.
        Driver.Form->MarkClean();

        // A file of characters the reader does not know: the import is offered, the reader's
        // own reason after the file's name.
        const QString Signs = Dir.filePath("знаки.txt");
        QFile Odd(Signs);
        ASSERT_TRUE(Odd.open(QIODevice::WriteOnly));
        // The shape is a proper 2 × 2 square, so the question marks are the only thing to object
        // to.
        Odd.write("s?\n?f\n");
        Odd.close();
        // The offer comes up while the file is being opened, and since it is cancelled, opening
        // must report failure.
        const TQuestion Offer = AskAndCancel([&] { EXPECT_FALSE(Main.OpenFile(Signs)); });
        ASSERT_TRUE(Offer.Shown);
        EXPECT_EQ(Offer.Text.rfind(Row.Unreadable, 0), 0U) << Offer.Text;
        // Only the presence of a reason is checked, by the text being longer than its known
        // beginning; the reason's wording is left free.
        EXPECT_GT(Offer.Text.size(), Row.Unreadable.size()) << "no reason given";
        EXPECT_EQ(Offer.Detail, Row.Offer);
        EXPECT_EQ(Offer.Buttons, Row.OfferButtons);
    }
}

// A handed-in way counted with its noun's right form: 1, a few, many, and 21 as 1 in Russian.
TEST(FrameLanguage, TheStoredWaysCellsAreCountedInTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        std::vector<std::string> Notes;
    } Rows[] = {
        {TLanguage::Russian,
         {"Сохранён путь: 1 клетка", "Сохранён путь: 3 клетки", "Сохранён путь: 5 клеток",
          "Сохранён путь: 21 клетка"}},
        {TLanguage::English,
         {"Saved way: 1 cell", "Saved way: 3 cells", "Saved way: 5 cells", "Saved way: 21 cells"}},
    };
    // A snake through an open 5 × 5 maze from its top left corner: its first N cells are a way.
    std::vector<TCellPos> Snake;
    for (int R = 0; R < 5; ++R) {
        for (int I = 0; I < 5; ++I) {
            // Even rows run left to right and odd rows back again, so neighbours in the list
            // always share a side: row 0 ends at (0, 4), row 1 starts at (1, 4) and ends at (1,
            // 0), and row 2 starts at (2, 0).
            Snake.push_back({R, R % 2 == 0 ? I : 4 - I});
        }
    }
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Notes.front());
        const TWindowLanguage Speaking(Row.Language);
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        // Found by type and object name together; null if either does not match.
        auto* Note = Driver.Main->findChild<TStoredWayNote*>("StoredWayNote");
        ASSERT_NE(Note, nullptr);
        std::vector<std::string> Seen;
        // The counts stand in the order of the rows' notes. They must not exceed the 25 cells of
        // the snake, from which each way is cut.
        for (const std::size_t Cells : {1U, 3U, 5U, 21U}) {
            TMazeData Maze{5,      5,      std::vector<std::vector<int>>(5, std::vector<int>(5, 0)),
                           {0, 0}, {4, 4}, 0,
                           {}};
            // The 21st cell is (4, 0), so even the longest of these ways stops short of the corner
            // (4, 4); the note counts the stored cells whether or not they lead all the way.
            Maze.Way.assign(Snake.begin(), Snake.begin() + static_cast<std::ptrdiff_t>(Cells));
            const QString Path = Dir.filePath(QString("сдано-%1.maze").arg(Cells));
            QFile File(Path);
            ASSERT_TRUE(File.open(QIODevice::WriteOnly));
            File.write(QByteArray::fromStdString(WriteMaze(Maze)));
            File.close();
            ASSERT_TRUE(Driver.Main->OpenFile(Path));
            Seen.push_back(Note->lblNote->text().toStdString());
        }
        EXPECT_EQ(Seen, Row.Notes);
        // Read after the loop, so it must match the last file opened, the one with 21 cells.
        EXPECT_EQ(Note->btnCheck->accessibleDescription().toStdString(), Row.Notes.back());
    }
}

// The check panel's answer carries the engine's own line, in the window's language.
TEST(FrameLanguage, TheCheckPanelsAnswerSpeaksTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        std::string Show, Hide, Shown, Hopeless;
    } Rows[] = {
        {TLanguage::Russian, "Показать ответ", "Скрыть ответ",
         "Путь поиска показан на поле. Гранат потрачено: 1.", "Ответ поиска: Безысходность."},
        {TLanguage::English, "Show answer", "Hide answer",
         "The search’s way is shown on the field. Grenades spent: 1.",
         "The search’s answer: No way out."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Show);
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        // The first element spells out std::pair because the list's type is taken from it; the
        // plain braces of the second are then converted to that type. Both rounds run on the same
        // form, with a limit that is just enough and one that is too small.
        for (const auto& [Grenades, Said] : {std::pair{"1", Row.Shown}, {"0", Row.Hopeless}}) {
            SCOPED_TRACE(Grenades);
            Driver.DrawMaze("s#f\n###\n###");
            Driver.Type(Driver.Form->se_countGrenade, Grenades);
            Driver.Main->findChild<QAction*>("actCheckWay")->setChecked(true);
            auto* Check = Driver.Main->findChild<TWayCheckMode*>("WayCheckMode");
            ASSERT_NE(Check, nullptr);
            // Checked in the second round too, so the button must have gone back from hiding to
            // showing after the panel was closed.
            EXPECT_EQ(Check->btnAnswer->text().toStdString(), Row.Show);
            QTest::mouseClick(Check->btnAnswer, Qt::LeftButton);
            EXPECT_EQ(Check->lblVerdict->text().toStdString(), Said);
            EXPECT_EQ(Check->btnAnswer->text().toStdString(), Row.Hide);
            // Ends the round with the panel closed, so that the next maze is drawn outside the
            // check and the action is switched on anew.
            QTest::mouseClick(Check->btnClose, Qt::LeftButton);
        }
    }
}

// What the frame says of an opened rectangle (its sides in their order) and of a click with no way
// of input chosen, in each language.
TEST(FrameLanguage, TheFramesMessagesSpeakTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        // In Hint, %1 is the component a click puts and %2 the way of input to choose; both are
        // filled with the captions the form itself shows.
        std::string Squared, Hint;
    } Rows[] = {
        {TLanguage::Russian, "«r.txt»: лабиринт 2 × 3 дополнен стенами до квадрата 3 × 3.",
         "Клик ставит «%1». Чтобы рисовать стены, старт и финиш, выберите способ ввода «%2»."},
        {TLanguage::English, "“r.txt”: the 2 × 3 maze is filled out with walls to a 3 × 3 square.",
         "A click puts “%1”. To draw walls, the start and the finish, choose the input “%2”."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Squared);
        const TWindowLanguage Speaking(Row.Language);
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        const QString Path = Dir.filePath("r.txt");
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // Two rows of three columns. The sides differ, so naming them in the wrong order would
        // show, and the message must speak of a third row added to make the square.
        File.write("s..\n.#f\n");
        File.close();
        TFormDriver Driver(TFrame::Framed);
        ASSERT_TRUE(Driver.Active);
        const std::vector<TSeenMessage> Seen =
            AnswerBoxes([&] { Driver.Main->OpenFile(Path); }, {});
        // Asserted before the first element is read, and it also rules out a second message about
        // the same file.
        ASSERT_EQ(Seen.size(), 1U);
        EXPECT_EQ(Seen[0].Text.toStdString(), Row.Squared);

        TForm1& Form = *Driver.Form;
        // No way of input is chosen after the file is opened, which is the state the hint is for.
        // As the group is hidden, its item is set directly and not by a click.
        ASSERT_TRUE(Form.rg_components->isHidden());
        Form.rg_components->SetItemIndex(cmEmpty);
        QStatusBar& Status = *Driver.Main->statusBar();
        // Clears whatever the status bar was showing, so the text read below can only come from
        // the click.
        Status.clearMessage();
        ClickCell(Driver.Grid(), 0, 0);
        // Passing both texts in one arg call fills %1 and %2 together, so a percent sign inside
        // the first caption could not be taken for a place to fill.
        EXPECT_EQ(Status.currentMessage().toStdString(),
                  QString::fromStdString(Row.Hint)
                      .arg(Form.rg_components->Item(cmEmpty)->text(),
                           Form.rg_inputtype->Item(itByHand)->text())
                      .toStdString());
        Form.MarkClean();
    }
}

} // namespace
