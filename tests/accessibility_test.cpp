// What a screen reader gets of the window, read in-process through Qt's accessibility interfaces:
// the grid as a table of named cells, the fields' names and values, the labels' texts, and the
// events that tell it where the cursor is and what changed.
#include "Accessible.h"
#include "AlgorithmPanel.h"
#include "FormDriver.h"
#include "GenerateDialog.h"
#include "Label.h"
#include "WaveBar.h"
#include "WavePlayback.h"
#include "WayCheckMode.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every accessibility event while it lives, as (kind, the name of what it is about).
struct TEventLog {
    // Name is copied when the event arrives, so it keeps what the reader would have heard even if
    // the cell is renamed later. Object only identifies the source: Told compares the pointer and
    // never follows it.
    struct TSeen {
        QAccessible::Event Kind;
        QString Name;
        QObject* Object;
    };
    // Qt hands events to its own update handler only while a screen reader listens, which no
    // headless run has: the log watches what our widgets tell Qt instead.
    TEventLog() {
        // The handler holds this, so the log has to stay at one address for as long as it is
        // installed; that is why copying is deleted below.
        WatchAccessibleEvents([this](QAccessibleEvent& Event) {
            QAccessibleInterface* Target = Event.accessibleInterface();
            Seen.push_back({Event.type(),
                            Target != nullptr ? Target->text(QAccessible::Name) : QString(),
                            Event.object()});
        });
    }
    // An empty handler takes ours away. Without this, an event raised after the test would be
    // written into a destroyed log.
    ~TEventLog() { WatchAccessibleEvents({}); }
    TEventLog(const TEventLog&) = delete;
    TEventLog& operator=(const TEventLog&) = delete;

    // The names of the events of this kind, in order.
    std::vector<std::string> Names(QAccessible::Event Kind) const {
        // With no event of the kind the result is empty, so comparing it with a full list checks
        // number and order as well as the words.
        std::vector<std::string> Out;
        for (const TSeen& S : Seen) {
            if (S.Kind == Kind) {
                Out.push_back(S.Name.toStdString());
            }
        }
        return Out;
    }
    // Looks for the object rather than its name, so it also serves widgets whose name is empty or
    // changes. How often and when the event came does not matter here; use Names for that.
    bool Told(QAccessible::Event Kind, const QObject* About) const {
        return std::any_of(Seen.begin(), Seen.end(),
                           [&](const TSeen& S) { return S.Kind == Kind && S.Object == About; });
    }

    // Open to the tests: one clears it between two phases, another fills it from a handler of its
    // own.
    std::vector<TSeen> Seen;
};

// By default the form stands alone, without the main window; tests that need the player, the panel
// or the menus derive from this and ask for the framed one.
struct AccessibleForm : testing::Test, TFormDriver {
    explicit AccessibleForm(TFrame Frame = TFrame::FormAlone) : TFormDriver(Frame) {}
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test sends keys to an
    // inactive window.
    void SetUp() override { ASSERT_TRUE(Active); }
    // The interface belongs to Qt, so callers must not delete it. It can be null, hence the
    // ASSERT_NE before most uses.
    static QAccessibleInterface* Of(QObject* Object) {
        return QAccessible::queryAccessibleInterface(Object);
    }
    QAccessibleTableInterface* Table() {
        QAccessibleInterface* Grid = Of(&this->Grid());
        return Grid != nullptr ? Grid->tableInterface() : nullptr;
    }
    // Row comes first and both count from 0, while ClickCell takes the column first and the spoken
    // name counts from 1: CellName(0, 1) gives "строка 1, столбец 2". There is no null check, so
    // ask only for cells inside the maze.
    std::string CellName(int Row, int Col) {
        return Table()->cellAt(Row, Col)->text(QAccessible::Name).toStdString();
    }
};

TEST_F(AccessibleForm, TheGridIsATableOfCellsNamedByRowColumnAndContent) {
    QAccessibleInterface* Grid = Of(&this->Grid());
    ASSERT_NE(Grid, nullptr);
    EXPECT_EQ(Grid->role(), QAccessible::Table);
    EXPECT_EQ(Grid->text(QAccessible::Name), "Лабиринт");
    ASSERT_NE(Table(), nullptr);
    DrawMaze("s#f\n#..\n...");
    EXPECT_EQ(Table()->rowCount(), 3);
    EXPECT_EQ(Table()->columnCount(), 3);
    // Three rows of three cells and nothing else: row or column headers among the children would
    // raise the count and shift the indexes checked below.
    EXPECT_EQ(Grid->childCount(), 9);
    EXPECT_EQ(Grid->text(QAccessible::Description), "строк: 3, столбцов: 3. " + TForm1::GridKeys());
    struct TCase {
        int Row, Col;
        const char* Name;
    };
    const TCase Cases[] = {
        {0, 0, "строка 1, столбец 1: пусто, старт"},
        {0, 1, "строка 1, столбец 2: стена"},
        {1, 2, "строка 2, столбец 3: пусто"},
        {0, 2, "строка 1, столбец 3: пусто, финиш"},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(CellName(C.Row, C.Col), C.Name);
        QAccessibleInterface* Cell = Table()->cellAt(C.Row, C.Col);
        EXPECT_EQ(Cell->role(), QAccessible::Cell);
        // Children are numbered row by row: the cell at row 1, column 2 is child 1 * 3 + 2 = 5.
        EXPECT_EQ(Grid->indexOfChild(Cell), C.Row * 3 + C.Col);
        EXPECT_EQ(Grid->child(C.Row * 3 + C.Col), Cell); // one object per cell, asked twice
        EXPECT_EQ(Cell->tableCellInterface()->rowIndex(), C.Row);
        EXPECT_EQ(Cell->tableCellInterface()->columnIndex(), C.Col);
        // Where it is on screen, for a reader that follows the cursor with a magnifier.
        EXPECT_EQ(Grid->childAt(Cell->rect().center().x(), Cell->rect().center().y()), Cell);
    }
    // Row 3 is just past the last of the three rows, 0 to 2: the answer is null, not the nearest
    // cell.
    EXPECT_EQ(Table()->cellAt(3, 0), nullptr);

    // The way found: its cells say so, a blown wall too.
    Form->se_countGrenade->SetValue(1);
    // Both neighbours of the start are walls, so a way needs a grenade. One through (0, 1) leads
    // straight to the finish at (0, 2); the other wall, (1, 0), stays off the way and keeps its
    // plain name.
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 1");
    EXPECT_EQ(CellName(0, 1), "строка 1, столбец 2: стена, путь, взорвана");
    EXPECT_EQ(CellName(0, 0), "строка 1, столбец 1: пусто, старт, путь");
    EXPECT_EQ(CellName(1, 0), "строка 2, столбец 1: стена");
}

TEST_F(AccessibleForm, MovingTheCursorTellsTheCellAndAPressItsNewContent) {
    DrawMaze("s..\n...\n..f");
    // The chosen component is what Space puts into the cell later, so this choice decides the
    // changed name expected below.
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 1, 1);
    ASSERT_TRUE(Grid().hasFocus());
    // Made only after the click, so the focus and content events the click may raise are not
    // counted. From the middle cell the keys then visit (1, 0), (0, 0) and, with Ctrl+End, (2, 2).
    TEventLog Log;
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    Key(Qt::Key_End, Qt::ControlModifier);
    // Space raises no focus event, so four keys give three names. The second still says "старт"
    // because it was recorded before Space replaced the start with a wall.
    EXPECT_EQ(
        Log.Names(QAccessible::Focus),
        (std::vector<std::string>{"строка 2, столбец 1: пусто", "строка 1, столбец 1: пусто, старт",
                                  "строка 3, столбец 3: пусто, финиш"}));
    // Space walled the start: the reader hears the cell again, as it now is.
    EXPECT_EQ(Log.Names(QAccessible::NameChanged),
              (std::vector<std::string>{"строка 1, столбец 1: стена"}));
    // The events tell of moves; a reader that attaches later asks the grid instead, and must get
    // the cell of the last move.
    QAccessibleInterface* Focused = Of(&Grid())->focusChild();
    ASSERT_NE(Focused, nullptr);
    EXPECT_EQ(Focused->text(QAccessible::Name), "строка 3, столбец 3: пусто, финиш");
    EXPECT_TRUE(Focused->state().focused);
}

TEST_F(AccessibleForm, LabelsFieldsAndGroupsSayWhatTheyShow) {
    struct TNamed {
        QObject* Object;
        QAccessible::Role Role;
        const char* Name;
    };
    // A label and the field beside it share one name, so a reader that lands on the field still
    // hears what the number means.
    const TNamed Named[] = {
        {Form->lbl1, QAccessible::StaticText, "Размер лабиринта"},
        {Form->lbl2, QAccessible::StaticText, "Кол-во гранат"},
        {Form->lbl4, QAccessible::StaticText, "РЕШЕНИЕ:"},
        {Form->se_size, QAccessible::SpinBox, "Размер лабиринта"},
        {Form->se_countGrenade, QAccessible::SpinBox, "Кол-во гранат"},
        // The caption keeps its designed trailing blank; the name has none.
        {Form->rg_inputtype, QAccessible::Grouping, "Способ ввода"},
        {Form->rg_components, QAccessible::Grouping, "Компоненты"},
    };
    for (const TNamed& N : Named) {
        SCOPED_TRACE(N.Name);
        QAccessibleInterface* I = Of(N.Object);
        ASSERT_NE(I, nullptr);
        EXPECT_EQ(I->role(), N.Role);
        EXPECT_EQ(I->text(QAccessible::Name).toStdString(), N.Name);
    }
    EXPECT_EQ(Form->rg_inputtype->title(), "Способ ввода ");
    // Only the two ends of the long text are compared, enough to show that it is not cut short.
    EXPECT_TRUE(Of(Form->lbl3)->text(QAccessible::Name).startsWith("УСЛОВИЕ: Волновой алгоритм"));
    EXPECT_TRUE(
        Of(Form->lbl3)->text(QAccessible::Name).endsWith("зеленые- просто путь по свободным"));
}

TEST_F(AccessibleForm, SpinFieldsGiveTheirValueAndRangeAndTellAChange) {
    struct TCase {
        TSpinEdit* Field;
        int Value, Min, Max;
    };
    // The values are those of a form nobody has touched yet, so this loop has to run before the
    // typing below.
    for (const TCase& C :
         {TCase{Form->se_size, 5, 1, 50}, TCase{Form->se_countGrenade, 0, 0, 10}}) {
        QAccessibleValueInterface* Value = Of(C.Field)->valueInterface();
        ASSERT_NE(Value, nullptr);
        EXPECT_EQ(Value->currentValue().toInt(), C.Value);
        EXPECT_EQ(Value->minimumValue().toInt(), C.Min);
        EXPECT_EQ(Value->maximumValue().toInt(), C.Max);
    }
    TEventLog Log;
    Type(Form->se_countGrenade, "7");
    EXPECT_EQ(Of(Form->se_countGrenade)->valueInterface()->currentValue().toInt(), 7);
    EXPECT_TRUE(Log.Told(QAccessible::ValueChanged, Form->se_countGrenade));
}

// The same helpers with the main window around the form, which gives the tests Main with its wave
// bar, algorithm panel and playback.
struct AccessibleWindow : AccessibleForm {
    AccessibleWindow() : AccessibleForm(TFrame::Framed) {}
};

TEST_F(AccessibleWindow, AStepTheStatusLineAndAVerdictAreToldWithoutTheFocus) {
    DrawMaze("s#\n.f");
    Idle();
    // F8 opens the algorithm panel, whose sentence is checked below. It is pressed before the log
    // exists, so texts set on opening are not mistaken for those of the step.
    Key(Qt::Key_F8);
    TEventLog Log;
    Key(Qt::Key_F6);
    ASSERT_NE(Main->Playback->Replay(), nullptr);
    QLabel* Status = Main->Wave->lblStatus;
    QLabel* Sentence = Main->Algorithm->lblSentence;
    EXPECT_TRUE(Log.Told(QAccessible::TextUpdated, Status));
    EXPECT_TRUE(Log.Told(QAccessible::TextUpdated, Sentence));
    // The last words told are those the window shows now, the line first.
    const std::vector<std::string> Told = Log.Names(QAccessible::TextUpdated);
    // Guards the Told.end() - 2 below, which would point before the start of a shorter list.
    // Earlier updates are allowed; only the last two are compared.
    ASSERT_GE(Told.size(), 2U);
    EXPECT_EQ(
        std::vector<std::string>(Told.end() - 2, Told.end()),
        (std::vector<std::string>{Status->text().toStdString(), Sentence->text().toStdString()}));
    // The cells the wave has reached carry their wave number.
    EXPECT_EQ(CellName(0, 0), "строка 1, столбец 1: пусто, старт, волна 1");
    EXPECT_EQ(CellName(1, 0), "строка 2, столбец 1: пусто, волна 2");
    // The step has reached the start and the cell below it, but not yet the finish, so the finish
    // is named without a wave.
    EXPECT_EQ(CellName(1, 1), "строка 2, столбец 2: пусто, финиш");
    // The panel's highlighted line is the list's current one.
    QListWidget* Code = Main->Algorithm->lstCode;
    ASSERT_NE(Code->currentItem(), nullptr);
    EXPECT_TRUE(Code->currentItem()->font().bold());
    // The legend's squares are read as words; the slider by its name.
    EXPECT_TRUE(Of(Main->Wave->lblLegend)->text(QAccessible::Name).startsWith("Слой"));
    QAccessibleInterface* Speed = Of(Main->Wave->sldSpeed);
    EXPECT_EQ(Speed->text(QAccessible::Name), "Скорость волны, шагов в секунду");
    ASSERT_NE(Speed->valueInterface(), nullptr);
    EXPECT_EQ(Speed->valueInterface()->minimumValue().toInt(), 1);
    EXPECT_EQ(Speed->valueInterface()->maximumValue().toInt(), 500);
    EXPECT_EQ(Speed->valueInterface()->currentValue().toInt(), Main->Playback->Speed());
    Speed->valueInterface()->setCurrentValue(100);
    // The speed set through the interface need not come out as exactly 100: anything from 100 to
    // 110 passes.
    EXPECT_GE(Main->Playback->Speed(), 100);
    EXPECT_LE(Main->Playback->Speed(), 110);
    EXPECT_TRUE(Log.Told(QAccessible::ValueChanged, Main->Wave->sldSpeed));
    // Leaves the replay before F9 turns to checking a way.
    Key(Qt::Key_Escape);

    Key(Qt::Key_F9);
    auto* Check = Main->findChild<TWayCheckMode*>("WayCheckMode");
    ASSERT_NE(Check, nullptr);
    ASSERT_TRUE(Check->Active());
    // Drops the replay's events, since the comparison at the end expects the verdict to be the
    // only text told.
    Log.Seen.clear();
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_Down);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    // Without this, an empty verdict announced as an empty name would satisfy the comparison
    // below.
    ASSERT_FALSE(Check->lblVerdict->text().isEmpty());
    // The whole list is compared, so a verdict told twice, or another text told beside it, fails
    // the test.
    EXPECT_EQ(Log.Names(QAccessible::TextUpdated),
              (std::vector<std::string>{Check->lblVerdict->text().toStdString()}));
}

TEST(GenerateDialog, NamesItsSeedItsTargetAndItsPreview) {
    TGenerateDialog Dialog(10, 42);
    struct TNamed {
        QWidget* Widget;
        const char* Name;
    };
    const TNamed Named[] = {{Dialog.Fields->edSeed, "Зерно"},
                            {Dialog.Fields->seGrenades, "Нужно гранат ровно"},
                            {Dialog.Preview, "Лабиринт, который получится"}};
    // The dialog is never shown here, so the names have to be in place as soon as it is
    // constructed.
    for (const TNamed& N : Named) {
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(N.Widget)->text(QAccessible::Name).toStdString(),
            N.Name);
    }
}

TEST_F(AccessibleWindow, TheHelpAndTheGridTellTheKeys) {
    QAction* Keys = Main->findChild<QAction*>("actGridKeys");
    ASSERT_NE(Keys, nullptr);
    EXPECT_TRUE(Main->mnuHelp->actions().contains(Keys));
    // Tooltip, help message and the grid's accessible description are all compared with the same
    // GridKeys text, so a key added there has to reach all three.
    EXPECT_EQ(Grid().toolTip(), TForm1::GridKeys());
    for (const char* Said : {"пробел или Enter", "1 — «Старт»", "4 — «Пусто»", "F9"}) {
        EXPECT_TRUE(TForm1::GridKeys().contains(QString::fromUtf8(Said))) << Said;
    }
    EXPECT_TRUE(Form->rg_components->Item(cmWall)->toolTip().startsWith("Клавиша 3"));
    // The action opens a modal box and does not return until it is closed, so it runs inside
    // AnswerMessage, which reads the box and presses OK.
    EXPECT_EQ(AnswerMessage([&] { Keys->trigger(); }).Text, TForm1::GridKeys());
}

TEST(AnnounceChange, TellsTheNewNameAndTheTextItReplaced) {
    QLabel Status;
    Status.setText("Слой 1");
    std::vector<std::pair<std::string, std::string>> Replaced;
    // Declared after Replaced, so it is destroyed first: its destructor removes the handler below
    // while the list that handler writes to still exists.
    TEventLog Log;
    // Takes the place of the log's own handler to catch the removed and inserted texts too, and
    // feeds the log by hand. The name is left empty because Told compares only kind and object.
    WatchAccessibleEvents([&](QAccessibleEvent& Event) {
        Log.Seen.push_back({Event.type(), {}, Event.object()});
        if (Event.type() == QAccessible::TextUpdated) {
            // The cast relies on the kind checked just above: Qt's TextUpdated events are of this
            // class.
            const auto& Update = static_cast<QAccessibleTextUpdateEvent&>(Event);
            Replaced.emplace_back(Update.textRemoved().toStdString(),
                                  Update.textInserted().toStdString());
        }
    });
    // Nothing has been announced for this label yet, so the removed text is empty although the
    // label already had words. The second call has to report "Слой 1" as removed, so the last text
    // told must be remembered between calls.
    AnnounceChange(&Status);
    Status.setText("Слой 2");
    AnnounceChange(&Status);
    EXPECT_TRUE(Log.Told(QAccessible::NameChanged, &Status));
    EXPECT_EQ(Replaced, (std::vector<std::pair<std::string, std::string>>{{"", "Слой 1"},
                                                                          {"Слой 1", "Слой 2"}}));
}

TEST(AccessibleCaption, DropsMnemonicsAndOuterBlanks) {
    struct TCase {
        const char* Caption;
        const char* Name;
    };
    // A single ampersand marks a mnemonic and goes, a doubled one stands for a real ampersand and
    // leaves one, and an empty caption stays empty.
    const TCase Cases[] = {{"Способ ввода ", "Способ ввода"},
                           {"&Лабиринт", "Лабиринт"},
                           {"A && B", "A & B"},
                           {"", ""}};
    for (const TCase& C : Cases) {
        EXPECT_EQ(AccessibleCaption(C.Caption).toStdString(), C.Name);
    }
}

} // namespace
