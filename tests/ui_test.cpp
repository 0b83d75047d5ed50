// Tests of the form, driven as a user drives it: clicks, keys, the buttons, the message box.
#include "Fonts.h"
#include "FormDriver.h"
#include "Label.h"
#include "ProgramIcon.h"
#include "QtHelpers.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "UGeneral.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

// Joins the gtest fixture to the form driver by public inheritance, so a test body can use Form,
// Grid() and the drawing and clicking helpers directly. gtest builds a fresh fixture object for
// each test. Mazes are compared as text, one character for a cell and a line for a row: '.' is
// free, '#' a wall, 's' the start, 'f' the finish. Screen() adds 'o' and 'x' for a way through
// free cells and broken walls, with 'S' and 'F' for painted ends.
struct FormFixture : testing::Test, TFormDriver {
    // A fatal failure in SetUp makes gtest skip the test body, so no test drives the form while
    // Active is false.
    void SetUp() override { ASSERT_TRUE(Active); }
};

// The desktop's font at twice Qt's default: the whole form grows twice, as at twice the
// resolution, and while it is open a change of the font is followed at once.
TEST(FormScale, TwiceTheDefaultFontDoublesTheWholeFormAndItsFaces) {
    // The application font is shared by the whole process, so it is saved here and put back as the
    // last change. This is a plain TEST because the font must be set before the first form is
    // built.
    const QFont Before = QApplication::font();
    // Compares a form with its design at a whole-number scale. For example, btn_Task at 104, 288
    // with size 81 x 25 must stand at 208, 576 with size 162 x 50 when Times is 2.
    auto Check = [](TForm1& Form, int Times) {
        const std::pair<QWidget*, QRect> Designed[] = {
            {Form.rg_inputtype, {104, 184, 89, 81}}, {Form.rg_components, {8, 280, 81, 97}},
            {Form.se_size, {8, 200, 65, 22}},        {Form.se_countGrenade, {8, 240, 65, 22}},
            {Form.btn_Task, {104, 288, 81, 25}},     {Form.btn_clear, {104, 320, 81, 25}},
            {Form.btn_exit, {104, 352, 81, 25}},
        };
        for (const auto& [Control, Rect] : Designed) {
            // Position and size are scaled apart, because QRect's right and bottom edges lie at
            // left + width - 1 and top + height - 1, and scaling those corners would be off by a
            // pixel.
            EXPECT_EQ(Control->geometry(), QRect(Rect.topLeft() * Times, Rect.size() * Times))
                << Control->metaObject()->className();
        }
        // For these labels and the grid only the position is exact: label sizes depend on the
        // face, and the grid's size follows the window, which here may be larger than its minimum.
        EXPECT_EQ(Form.lbl3->pos(), QPoint(8, 8) * Times);
        EXPECT_EQ(Form.lbl1->pos(), QPoint(8, 184) * Times);
        EXPECT_EQ(Form.SG_Map->pos(), QPoint(200, 8) * Times);
        EXPECT_EQ(QFontInfo(Form.font()).pixelSize(), 11 * Times);
        EXPECT_EQ(Form.SG_Map->CellSize(), 10 * Times);
        EXPECT_EQ(Form.minimumSize(), QSize(484, 412) * Times);
        // Every label still holds its text whole at its own size, measured in its face as it
        // is now, not as the label last measured it.
        for (TLabel* Label : {Form.lbl1, Form.lbl2, Form.lbl3, Form.lbl4}) {
            const QFontMetrics Metrics(Label->font());
            for (const QString& Line : Label->Lines()) {
                EXPECT_LE(Metrics.horizontalAdvance(Line), Label->width()) << Line.toStdString();
            }
            // The larger of the two line measures is used, since a face may have a line spacing
            // smaller than its height; a label must be tall enough under either.
            EXPECT_LE(Label->Lines().size() * std::max(Metrics.height(), Metrics.lineSpacing()),
                      Label->height());
        }
    };
    // Starts as a copy of the saved font, so that only the point size differs and any change in
    // layout comes from the size alone.
    QFont Twice = Before;
    Twice.setPointSizeF(2 * DefaultPointSize);
    QApplication::setFont(Twice);
    {
        // This form is built while the doubled font is already set, which tests the scaling at
        // construction. The inner scope destroys it before the font goes back.
        TForm1 Form;
        EXPECT_EQ(Form.Scale(), 2);
        EXPECT_EQ(Form.size(), QSize(536, 453) * 2);
        Check(Form, 2);
    }
    QApplication::setFont(Before);
    // The second form is built at the normal size and stays open through both changes of font, so
    // it tests growing and shrinking in place.
    TForm1 Form;
    EXPECT_EQ(Form.Scale(), 1);
    Check(Form, 1);
    QApplication::setFont(Twice);
    // The check waits until pending events are handled, so that a reaction to the new font that
    // arrives as a posted event has taken place.
    QApplication::processEvents();
    Check(Form, 2);
    EXPECT_EQ(Form.size(), QSize(536, 453) * 2);
    // Going back to the saved font both restores the state for later tests and proves that a grown
    // form returns to exactly its designed places.
    QApplication::setFont(Before);
    QApplication::processEvents();
    Check(Form, 1);
}

TEST_F(FormFixture, StartsWithAnEmptyFiveByFiveMazeAndNothingToSolve) {
    // The button's enabled state is brought up to date in an idle moment, so tests call Idle()
    // before they look at it.
    Idle();
    EXPECT_EQ(Form->windowTitle(), "Проходчик");
    EXPECT_EQ(Grid().ColCount(), 5);
    EXPECT_EQ(Grid().RowCount(), 5);
    EXPECT_EQ(State(), ".....\n.....\n.....\n.....\n.....");
    EXPECT_EQ(Screen(), State());
    // Row and column -1 mean that the maze has no start or no finish.
    EXPECT_EQ(StartPos, (TCellPos{-1, -1}));
    EXPECT_EQ(FinishPos, (TCellPos{-1, -1}));
    EXPECT_FALSE(Form->btn_Task->isEnabled());
    EXPECT_FALSE(Form->rg_components->isVisible());
    EXPECT_EQ(Form->rg_components->ItemIndex(), cmEmpty);
    // An ItemIndex of -1 means that no item of the group is checked.
    EXPECT_EQ(Form->rg_inputtype->ItemIndex(), -1);
    EXPECT_EQ(Form->se_size->Text(), "5");
    EXPECT_EQ(Form->se_countGrenade->Text(), "0");
}

TEST_F(FormFixture, ControlsStandWhereTheFormPutsThem) {
    struct TPlace {
        QWidget* Widget;
        QRect Rect;
    };
    const TPlace Places[] = {
        {Form->lbl1, {8, 184, 92, 13}},           {Form->lbl2, {8, 224, 73, 13}},
        {Form->lbl3, {8, 8, 196, 143}},           {Form->lbl4, {8, 168, 52, 13}},
        {Form->rg_inputtype, {104, 184, 89, 81}}, {Form->rg_components, {8, 280, 81, 97}},
        {Form->se_size, {8, 200, 65, 22}},        {Form->se_countGrenade, {8, 240, 65, 22}},
        {Form->btn_Task, {104, 288, 81, 25}},     {Form->btn_clear, {104, 320, 81, 25}},
        {Form->btn_exit, {104, 352, 81, 25}},     {Form->SG_Map, {200, 8, 322, 433}},
    };
    // Other controls must match their rectangle exactly, while a label may be up to 4 pixels wider
    // and any amount taller than its design.
    for (const TPlace& P : Places) {
        // Labels may grow to hold their text in a wider face; they never move or shrink.
        const QRect Is = P.Widget->geometry();
        if (qobject_cast<TLabel*>(P.Widget) != nullptr) {
            EXPECT_EQ(Is.topLeft(), P.Rect.topLeft());
            EXPECT_GE(Is.width(), P.Rect.width());
            EXPECT_LE(Is.width(), P.Rect.width() + 4);
            EXPECT_GE(Is.height(), P.Rect.height());
        } else {
            EXPECT_EQ(Is, P.Rect) << P.Widget->metaObject()->className();
        }
    }
    EXPECT_EQ(
        Form->lbl3->Lines(),
        QStringList({"УСЛОВИЕ:", "Волновой алгоритм в лабиринте. ", "Поиск пути выхода. ",
                     "Несколько стенок можно разрушить", "с помощью гранат. Найти выход из ",
                     "лабиринта, не экономя гранаты", "", "ПОСЛЕ РЕШЕНИЯ: ", "выводится путь, ",
                     "красные ячейки - разрушеные стены, ", "зеленые- просто путь по свободным"}));
    EXPECT_EQ(Form->rg_inputtype->title(), "Способ ввода ");
    EXPECT_EQ(Form->rg_components->title(), "Компоненты");

    // The grid follows the window on all four sides; the window stops at its smallest size.
    Form->resize(800, 600);
    // The margins are fixed at 200 and 14 across, 8 and 12 down, which gives 586 x 580 here. The
    // same margins give the designed 322 x 433 in a window of 536 x 453.
    EXPECT_EQ(Form->SG_Map->geometry(), QRect(200, 8, 800 - 200 - 14, 600 - 8 - 12));
    Form->resize(100, 100);
    // Asking for less than the minimum must stop at 484 x 412, the same minimum that the scale
    // test expects at scale 1.
    EXPECT_EQ(Form->size(), QSize(500 - 16, 450 - 38));
}

TEST_F(FormFixture, TabVisitsTheControlsInTheFormsOrder) {
    ChooseItem(Form->rg_inputtype, itByHand); // shows the components, so every control is visited
    // Focus begins in the group just before the first expected stop, so the first Tab must land in
    // the components.
    Form->rg_inputtype->Item(0)->setFocus();
    // A group is one stop, at its checked item: «Пусто» is checked from the start.
    const QWidget* Expected[] = {Form->rg_components->Item(cmEmpty),
                                 Form->se_size,
                                 Form->se_countGrenade,
                                 Form->btn_Task,
                                 Form->btn_clear,
                                 Form->btn_exit,
                                 Form->SG_Map};
    // Tab skips disabled widgets and the empty maze leaves this button disabled, so it is enabled
    // by hand to be one of the stops.
    Form->btn_Task->setEnabled(true);
    for (const QWidget* Next : Expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* Now = QApplication::focusWidget();
        // A field's own line edit stands for the field.
        while (Now != nullptr && Now != Next && Now->parentWidget() != Form) {
            Now = Now->parentWidget();
        }
        // A radio button is a child of its group and not of the form, so it is compared with the
        // focused widget itself. After a miss the climb would have ended at some outer control,
        // which says less in the failure message.
        if (Next->parentWidget() != Form) {
            Now = QApplication::focusWidget();
        }
        EXPECT_EQ(Now, Next);
    }
}

TEST_F(FormFixture, EveryTextIsWholeAndHasItsGlyphs) {
    const QString Family = TForm1::FaceFamily();
    const QFontInfo Info(Form->font());
    // QFontInfo reports the face really in use, not the one asked for, so a silent substitution by
    // the font system fails here.
    EXPECT_EQ(Info.family(), Family);
    for (TLabel* Label : {Form->lbl1, Form->lbl2, Form->lbl3, Form->lbl4}) {
        const QFontMetrics Metrics(Label->font());
        const QStringList Lines = Label->Lines();
        SCOPED_TRACE(Lines.first().toStdString());
        EXPECT_LE(static_cast<int>(Lines.size()) * Label->LinePitch(), Label->height());
        for (const QString& Line : Lines) {
            EXPECT_LE(Metrics.horizontalAdvance(Line), Label->width()) << Line.toStdString();
            for (const QChar Ch : Line) {
                // Characters are looked up in the label's own face, since a glyph borrowed from a
                // fallback font would still be drawn and go unnoticed.
                EXPECT_TRUE(Metrics.inFont(Ch)) << QString(Ch).toStdString();
            }
        }
    }
    for (QPushButton* Button : {Form->btn_Task, Form->btn_clear, Form->btn_exit}) {
        // The 8 pixels leave room around the caption for the button's frame.
        EXPECT_LE(Button->fontMetrics().horizontalAdvance(Button->text()) + 8, Button->width());
    }
    for (TRadioGroup* Group : {Form->rg_inputtype, Form->rg_components}) {
        for (int I = 0; I < Group->Count(); ++I) {
            QRadioButton* Item = Group->Item(I);
            // A radio button's size hint includes its round mark and the gap before the text, so
            // this checks more than the text's width.
            EXPECT_LE(Item->sizeHint().width(), Item->width()) << Item->text().toStdString();
            EXPECT_LE(Item->geometry().bottom(), Group->height()) << Item->text().toStdString();
        }
    }
}

TEST_F(FormFixture, HandEditingKeepsStartAndFinishApartAndFree) {
    DrawMaze("s#.\n.#.\n..f");
    Idle();
    EXPECT_EQ(State(), "s#.\n.#.\n..f");
    // Letters() holds the start and finish but leaves walls out, so the two walls in column 1
    // appear as free cells.
    EXPECT_EQ(Letters(), "s..\n...\n..f");
    EXPECT_EQ(Screen(), "s#.\n.#.\n..f");
    EXPECT_TRUE(Form->btn_Task->isEnabled());

    // One click and what must follow it. Rows build on each other, each starting from the maze the
    // one before left, so a row can't be moved or removed alone. TaskEnabled is true just where
    // After holds both letters.
    struct TClick {
        int Component;
        int Row;
        int Col;
        const char* After;
        bool TaskEnabled;
    };
    const TClick Clicks[] = {
        {cmStart, 2, 2, ".#.\n.#.\n..s", false}, // the start takes the finish's cell
        {cmFinish, 0, 1, ".f.\n.#.\n..s", true}, // a finish on a wall frees it
        {cmWall, 2, 2, ".f.\n.#.\n..#", false},  // a wall on the start removes it
        {cmEmpty, 1, 1, ".f.\n...\n..#", false}, // "Пусто" frees a wall
        {cmStart, 0, 0, "sf.\n...\n..#", true},
        {cmStart, 1, 0, ".f.\ns..\n..#", true},  // the old start loses its letter
        {cmEmpty, 0, 1, "...\ns..\n..#", false}, // "Пусто" on the finish removes it
    };
    for (const TClick& Click : Clicks) {
        SCOPED_TRACE(Click.After);
        ChooseItem(Form->rg_components, Click.Component);
        // ClickCell takes the column first, while the table and TCellPos give the row first.
        ClickCell(Grid(), Click.Col, Click.Row);
        Idle();
        EXPECT_EQ(State(), Click.After);
        EXPECT_EQ(Screen(), Click.After);
        EXPECT_EQ(Form->btn_Task->isEnabled(), Click.TaskEnabled);
    }
}

TEST_F(FormFixture, ShiftClicksAndDragsEditNothingButThePressedCell) {
    DrawMaze("...\n...\n...");
    ChooseItem(Form->rg_components, cmWall);
    // Press, move and release are sent one by one so that the drag runs from cell 0, 0 to cell 2,
    // 2; only the pressed cell may become a wall.
    QTest::mousePress(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(Grid(), 0, 0));
    // A move event names no button of its own and lists the left one as held, which is how Qt
    // describes a drag.
    QMouseEvent Move(QEvent::MouseMove, CellCentre(Grid(), 2, 2),
                     Grid().viewport()->mapToGlobal(CellCentre(Grid(), 2, 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid().viewport(), &Move);
    QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, Qt::NoModifier,
                        CellCentre(Grid(), 2, 2));
    ClickCell(Grid(), 1, 2, Qt::ShiftModifier);
    EXPECT_EQ(State(), "#..\n...\n...");
    // The second press of a double click edits nothing more than the first.
    ChooseItem(Form->rg_components, cmStart);
    // The double click goes to the native window, so Qt itself finds the widget under it and
    // delivers the events. The cell's centre is therefore mapped from the viewport through global
    // to window coordinates.
    QWindow* Window = Form->window()->windowHandle();
    QTest::mouseDClick(
        Window, Qt::LeftButton, Qt::NoModifier,
        Window->mapFromGlobal(Grid().viewport()->mapToGlobal(CellCentre(Grid(), 2, 1))));
    EXPECT_EQ(State(), "#..\n..s\n...");
    // Letters stay in the grid's ink inside a selected range, with the focus elsewhere.
    Form->btn_clear->setFocus();
    EXPECT_EQ(Screen(), "#..\n..s\n...");
}

TEST_F(FormFixture, ArrowsMoveWithoutEditingAndSpaceOrEnterSetsTheChosenComponent) {
    DrawMaze("s...\n....\n....\n...f");
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 1, 0);
    // Moving over the start and the finish with «Стена» chosen leaves both where they are.
    for (const auto K : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End}) {
        QTest::keyClick(&Grid(), K);
    }
    // Ctrl+End and Ctrl+Home jump to the finish's and the start's corners. The current cell is
    // then 0, 0, which the first row of the table below relies on.
    QTest::keyClick(&Grid(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&Grid(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(State(), "s#..\n....\n....\n...f");
    // One step of a keyboard session: move, choose a component if asked, then set it. Rows share
    // the current cell and the maze. The third, for instance, moves from column 1 to 2 in row 1,
    // and key 1 with Enter brings the start there from the corner.
    struct TPress {
        Qt::Key Move;   // from the cell before
        Qt::Key Choose; // 0: the component stays
        Qt::Key Press;  // Space or Enter
        const char* After;
    };
    const TPress Presses[] = {
        {Qt::Key_Down, Qt::Key(0), Qt::Key_Space, "s#..\n#...\n....\n...f"},
        {Qt::Key_Right, Qt::Key_4, Qt::Key_Return, "s#..\n#...\n....\n...f"},
        {Qt::Key_Right, Qt::Key_1, Qt::Key_Enter, ".#..\n#.s.\n....\n...f"},
        {Qt::Key_Down, Qt::Key_2, Qt::Key_Space, ".#..\n#.s.\n..f.\n...."},
        {Qt::Key_Up, Qt::Key_3, Qt::Key_Space, ".#..\n#.#.\n..f.\n...."},
    };
    for (const TPress& P : Presses) {
        SCOPED_TRACE(P.After);
        QTest::keyClick(&Grid(), P.Move);
        if (P.Choose != Qt::Key(0)) {
            QTest::keyClick(&Grid(), P.Choose);
        }
        QTest::keyClick(&Grid(), P.Press);
        EXPECT_EQ(State(), P.After);
    }
    // The digit keys chose the item in the group too, and the fields keep their digits.
    EXPECT_EQ(Form->rg_components->ItemIndex(), cmWall);
    // Key 2 chose the finish while the grid had the focus. Here it must go into the field as text
    // and leave the wall chosen.
    Form->se_countGrenade->setFocus();
    QTest::keyClick(Form->se_countGrenade, Qt::Key_End);
    QTest::keyClick(Form->se_countGrenade, Qt::Key_Backspace);
    QTest::keyClick(Form->se_countGrenade, Qt::Key_2);
    EXPECT_EQ(Form->se_countGrenade->Text(), "2");
    EXPECT_EQ(Form->rg_components->ItemIndex(), cmWall);
}

// A dark theme's text colour is near-white: the letters must still stand out on white cells, on
// the way's green and in the selected current cell with the focus elsewhere.
TEST_F(FormFixture, InADarkThemeTheLettersStandOutOnTheirCells) {
    // The palette belongs to the application, so it is saved here and set back at the end for the
    // tests that follow.
    const QPalette Before = QApplication::palette();
    QPalette Dark = Before;
    for (const auto Role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText}) {
        Dark.setColor(Role, QColor(238, 238, 236));
    }
    Dark.setColor(QPalette::Base, QColor(35, 35, 35));
    Dark.setColor(QPalette::Window, QColor(53, 53, 53));
    QApplication::setPalette(Dark);
    QApplication::processEvents(); // the widgets take the new palette from a posted event
    // Proves that the near-white text colour reached the grid; without it the letters would pass
    // under the old palette and show nothing.
    ASSERT_EQ(Grid().palette().color(QPalette::Text), QColor(238, 238, 236));
    DrawMaze("s#.\n.#.\n..f");
    EXPECT_EQ(Screen(), "s#.\n.#.\n..f");
    Form->btn_clear->setFocus();
    EXPECT_EQ(Screen(), "s#.\n.#.\n..f");
    QApplication::setPalette(Before);
    QApplication::processEvents();
}

TEST_F(FormFixture, WheelScrollsALargeMazeWithoutEditingIt) {
    // Builds 50 rows of 50 free cells. The first row stands apart because each later one brings
    // its own leading line break, so the text has no empty last line.
    DrawMaze(std::string(50, '.') + [] {
        std::string Rest;
        for (int R = 1; R < 50; ++R) {
            Rest += "\n" + std::string(50, '.');
        }
        return Rest;
    }());
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 0, 0);
    // Taken after the click that set a wall at 0, 0. The wall component stays chosen, so a wheel
    // step that edited a cell would show up as a difference.
    const std::string Before = State();
    for (int Step = 0; Step < 5; ++Step) {
        // An angle of -120 is one notch of a common mouse wheel, turned towards the user, so the
        // loop scrolls five notches down.
        QWheelEvent Wheel(QPointF(50, 50), Grid().viewport()->mapToGlobal(QPointF(50, 50)),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Grid().viewport(), &Wheel);
    }
    EXPECT_GT(Grid().verticalScrollBar()->value(), 0);
    EXPECT_EQ(State(), Before);
}

struct TSizeCase {
    const char* Typed;
    int N;                 // the maze at once
    const char* TextAfter; // once the field has lost the focus
};

TEST_F(FormFixture, SizeFieldTurnsAnyTextIntoASizeFromOneToFifty) {
    const TSizeCase Cases[] = {
        {"", 1, "1"},
        {"0", 1, "1"},
        {"99", 50, "50"},
        {"12", 12, "12"},
        {"abc", 1, "1"},
        {"-5", 1, "1"},
        {"-", 1, "1"},
        {"+", 1, "1"},
        {"+3", 3, "3"},
        {" 7", 7, "7"},
        {"99999999999999999999", 50, "50"},
    };
    // Each text is checked twice: the maze must have its new size while the field still has the
    // focus, and the field's text must be put right once it loses it. The twenty nines exceed a
    // 64-bit integer yet must count as too large and give 50, not fall to 1 as "abc" does.
    for (const TSizeCase& C : Cases) {
        SCOPED_TRACE(std::string("typed \"") + C.Typed + "\"");
        Type(Form->se_size, C.Typed);
        EXPECT_EQ(Grid().ColCount(), C.N);
        EXPECT_EQ(Grid().RowCount(), C.N);
        EXPECT_EQ(Map.size(), static_cast<std::size_t>(C.N));
        Grid().setFocus();
        EXPECT_EQ(Form->se_size->Text(), C.TextAfter);
        EXPECT_EQ(Grid().ColCount(), C.N);
    }
    // An emptied field shows 1 selected, so the next digit replaces it.
    Form->se_size->setFocus();
    Form->se_size->selectAll();
    QTest::keyClick(Form->se_size, Qt::Key_Backspace);
    EXPECT_EQ(Form->se_size->Text(), "1");
    QTest::keyClick(Form->se_size, '7');
    EXPECT_EQ(Form->se_size->Text(), "7");
    EXPECT_EQ(Grid().ColCount(), 7);

    Type(Form->se_countGrenade, "");
    EXPECT_EQ(Form->se_countGrenade->Text(), "0");
    // Too large a limit is cut down in the same way: 25 reads 10 after the focus has left the
    // field.
    Type(Form->se_countGrenade, "25");
    Grid().setFocus();
    EXPECT_EQ(Form->se_countGrenade->Text(), "10");
}

TEST_F(FormFixture, SizeChangeDiscardsTheMazeAndTheMode) {
    Type(Form->se_size, "10");
    ChooseItem(Form->rg_inputtype, itAtRandom);
    EXPECT_EQ(Form->rg_inputtype->ItemIndex(), 1);
    // Two presses of Up in the field raise the size from 10 to 12, and each step counts as a
    // change of size.
    QTest::keyClick(Form->se_size, Qt::Key_Up);
    QTest::keyClick(Form->se_size, Qt::Key_Up);
    EXPECT_EQ(Grid().ColCount(), 12);
    // State() equals Letters() only when there are no walls; the next check then rules out letters
    // as well, so the maze is empty without spelling out 12 rows.
    EXPECT_EQ(State(), std::string(Letters()));
    EXPECT_EQ(State().find_first_not_of(".\n"), std::string::npos);
    EXPECT_EQ(Form->rg_inputtype->ItemIndex(), -1);
    EXPECT_FALSE(Form->rg_components->isVisible());

    // Shrinking past the current cell, with "Стена" or "Старт", still leaves an empty maze.
    for (const int Component : {cmWall, cmStart}) {
        DrawMaze("s.....\n......\n......\n......\n......\n.....f");
        ChooseItem(Form->rg_components, Component);
        // Replaces the finish in the last corner and makes it the current cell, so the shrink to 3
        // x 3 removes the cell that the grid stands on.
        ClickCell(Grid(), 5, 5);
        Type(Form->se_size, "3");
        Idle();
        EXPECT_EQ(State(), "...\n...\n...");
        EXPECT_EQ(Letters(), "...\n...\n...");
        EXPECT_EQ(StartPos, (TCellPos{-1, -1}));
        EXPECT_FALSE(Form->btn_Task->isEnabled());
        // The components were shown before the size changed and stay so; in the first half the
        // random mode had hidden them, and they stayed hidden.
        EXPECT_TRUE(Form->rg_components->isVisible());
    }
}

TEST_F(FormFixture, RandomMazeHasOneStartAndOneFinishOnFreeCells) {
    for (const int N : {2, 5, 8, 28}) {
        SCOPED_TRACE(N);
        Type(Form->se_size, QString::number(N));
        Grid().setFocus();
        ChooseItem(Form->rg_inputtype, itAtRandom);
        Idle();
        const std::string Maze = State();
        EXPECT_EQ(std::count(Maze.begin(), Maze.end(), 's'), 1);
        EXPECT_EQ(std::count(Maze.begin(), Maze.end(), 'f'), 1);
        // A 0 in Map is a free cell. The casts are needed because positions are signed, to allow
        // -1, while Map is indexed by an unsigned size.
        EXPECT_EQ(
            Map[static_cast<std::size_t>(StartPos.Row)][static_cast<std::size_t>(StartPos.Col)], 0);
        EXPECT_EQ(
            Map[static_cast<std::size_t>(FinishPos.Row)][static_cast<std::size_t>(FinishPos.Col)],
            0);
        EXPECT_EQ(Screen(), Maze);
        EXPECT_FALSE(Form->rg_components->isVisible());
        EXPECT_TRUE(Form->btn_Task->isEnabled());

        ChooseItem(Form->rg_inputtype, itAtRandom); // already chosen: nothing new
        EXPECT_EQ(State(), Maze);
    }
    // After "Очистить" the same choice draws a new maze; a 28 x 28 repeat is beyond chance.
    const std::string Old = State();
    QTest::mouseClick(Form->btn_clear, Qt::LeftButton);
    EXPECT_EQ(State().find_first_not_of(".\n"), std::string::npos);
    ChooseItem(Form->rg_inputtype, itAtRandom);
    EXPECT_NE(State(), Old);
    // "Вручную" keeps the maze and shows the components.
    const std::string Random = State();
    ChooseItem(Form->rg_inputtype, itByHand);
    EXPECT_EQ(State(), Random);
    EXPECT_TRUE(Form->rg_components->isVisible());
}

TEST_F(FormFixture, RandomMazeOfOneCellPlacesTheStartAlone) {
    // With a single cell the start takes the only place, so the finish keeps -1, -1 and there is
    // nothing to solve.
    Type(Form->se_size, "1");
    ChooseItem(Form->rg_inputtype, itAtRandom);
    Idle();
    EXPECT_EQ(State(), "s");
    EXPECT_EQ(Screen(), "s");
    EXPECT_EQ(FinishPos, (TCellPos{-1, -1}));
    EXPECT_FALSE(Form->btn_Task->isEnabled());
}

TEST_F(FormFixture, ClearEmptiesTheMazeAndKeepsSizeLimitAndComponents) {
    DrawMaze("s#\n#f");
    Type(Form->se_countGrenade, "3");
    ChooseItem(Form->rg_components, cmWall);
    QTest::mouseClick(Form->btn_clear, Qt::LeftButton);
    Idle();
    EXPECT_EQ(State(), "..\n..");
    EXPECT_EQ(Screen(), "..\n..");
    EXPECT_EQ(Form->rg_inputtype->ItemIndex(), -1);
    EXPECT_TRUE(Form->rg_components->isVisible());
    EXPECT_EQ(Form->se_countGrenade->Text(), "3");
    EXPECT_FALSE(Form->btn_Task->isEnabled());
    ClickCell(Grid(), 1, 0); // "Стена" still applies
    EXPECT_EQ(State(), ".#\n..");
}

// One search: the maze, the limit as typed into the field, the text of the box and the picture the
// grid must show.
struct TSolveCase {
    const char* Maze;
    const char* Limit;
    const char* Message;
    const char* Shown; // the grid once the box is closed
};

TEST_F(FormFixture, TaskPaintsTheWayAndReportsTheGrenades) {
    // In the first maze both neighbours of the start are walls. With one grenade the way breaks
    // the wall below and runs along the bottom row, giving 'x' and two 'o'. With none there is no
    // way, although 1, 1 is free, because a diagonal step is not allowed. In the last maze the
    // ends touch, so no cell lies between them.
    const TSolveCase Cases[] = {
        {"s#.\n#..\n..f", "1", "Гранат потрачено: 1", "S#.\nx..\nooF"},
        {"s#.\n#..\n..f", "0", "Безысходность", "s#.\n#..\n..f"},
        {"s..\n...\n..f", "0", "Гранат потрачено: 0", "S..\no..\nooF"},
        {"sf\n..", "0", "Гранат потрачено: 0", "SF\n.."},
    };
    for (const TSolveCase& C : Cases) {
        SCOPED_TRACE(C.Maze);
        DrawMaze(C.Maze);
        Type(Form->se_countGrenade, C.Limit);
        const std::string Before = State();
        const std::string LettersBefore = Letters();
        const TSeenMessage Seen = PressTask();
        ASSERT_TRUE(Seen.Shown);
        EXPECT_EQ(Seen.Text.toStdString(), C.Message);
        EXPECT_EQ(Seen.Title, "Проходчик");
        // The picture taken while the box was open must match the one after it closed, so the way
        // is painted before the message and outlasts it.
        EXPECT_EQ(Screen(Seen.GridWhileShown), C.Shown);
        EXPECT_EQ(Screen(), C.Shown);
        // The way exists only in what the grid shows: walls it breaks remain walls in the maze, so
        // the next search meets the same maze.
        EXPECT_EQ(State(), Before);
        EXPECT_EQ(Letters(), LettersBefore);
    }
}

TEST_F(FormFixture, TaskPressedBeforeTheIdleCheckCaughtUpDoesNothing) {
    // A click that removes the finish and a quick press of "Задача" can both come before the
    // next idle moment disables the button.
    DrawMaze("s.\n.f");
    ChooseItem(Form->rg_components, cmEmpty);
    ClickCell(Grid(), 1, 1);
    // Enabling by hand sets up the late button for certain, whether or not the click above already
    // let the idle check run. The press itself must then notice that the finish is gone.
    Form->btn_Task->setEnabled(true);
    const TSeenMessage Seen =
        AnswerMessage([this] { QTest::mouseClick(Form->btn_Task, Qt::LeftButton); }, &Grid());
    EXPECT_FALSE(Seen.Shown);
    EXPECT_EQ(State(), "s.\n..");
    EXPECT_EQ(Screen(), "s.\n..");
}

TEST_F(FormFixture, PaintedWayStaysUntilTheMazeIsRedrawn) {
    DrawMaze("s#.\n#..\n..f");
    Type(Form->se_countGrenade, "0");
    EXPECT_EQ(PressTask().Text, "Безысходность");
    Type(Form->se_countGrenade, "1"); // a new limit on the same maze
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 1");
    // Hiding, showing and repainting make the grid draw itself anew, so the way must come from
    // kept data and not from old pixels.
    Form->hide();
    Form->show();
    Grid().viewport()->repaint();
    EXPECT_EQ(Screen(), "S#.\nx..\nooF");
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 1"); // painted again over itself
    EXPECT_EQ(Screen(), "S#.\nx..\nooF");
    ChooseItem(Form->rg_components, cmEmpty);
    // The clicked cell is already free, so the maze does not change; the edit still drops the
    // painted way.
    ClickCell(Grid(), 2, 0);
    EXPECT_EQ(Screen(), "s#.\n#..\n..f");
}

TEST_F(FormFixture, EverySearchStartsFromTheMazeAsDrawn) {
    // A failure after a success must not leave the earlier way on the grid.
    DrawMaze("s##\n##.\n##f");
    Type(Form->se_countGrenade, "2");
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 2");
    EXPECT_EQ(Screen(), "S##\nxxo\n##F");
    Type(Form->se_countGrenade, "1");
    const TSeenMessage Seen = PressTask();
    EXPECT_EQ(Seen.Text, "Безысходность");
    EXPECT_EQ(Screen(Seen.GridWhileShown), "s##\n##.\n##f");
    EXPECT_EQ(Screen(), "s##\n##.\n##f");
}

TEST_F(FormFixture, MessageBoxSpeaksInTheWindowsFont) {
    DrawMaze("sf\n..");
    const TSeenMessage Seen = PressTask();
    ASSERT_TRUE(Seen.Shown);
    // Families are compared as resolved by the font system, so two different requests that end in
    // the same face count as equal.
    EXPECT_EQ(QFontInfo(Seen.Font).family(), QFontInfo(Form->font()).family());
    EXPECT_EQ(Seen.Font.pixelSize(), Form->font().pixelSize());
}

TEST_F(FormFixture, AClickEditPaintsOnceOnlyWhatChanged) {
    DrawMaze("s....\n.....\n.....\n.....\n....f");
    ChooseItem(Form->rg_components, cmWall);
    Grid().setFocus();
    Idle();
    // An event filter that counts the viewport's paint events and gathers the regions they cover.
    // It returns false, so each event still reaches the viewport and the grid is really drawn.
    struct TPaints : QObject {
        bool eventFilter(QObject*, QEvent* Event) override {
            if (Event->type() == QEvent::Paint) {
                ++Count;
                Painted += static_cast<QPaintEvent*>(Event)->region();
            }
            return false;
        }
        int Count = 0;
        QRegion Painted;
    } Paints;
    Grid().viewport()->installEventFilter(&Paints);
    std::pair Before{Grid().Col(), Grid().Row()};
    // The last two clicks hit the same cell: setting a wall on a wall must also cost one paint and
    // leave the wall in place.
    for (const auto& [C, R] : {std::pair{2, 2}, std::pair{3, 1}, std::pair{3, 1}}) {
        SCOPED_TRACE(testing::Message() << C << "," << R);
        Paints.Count = 0;
        Paints.Painted = QRegion();
        ClickCell(Grid(), C, R);
        Idle();
        EXPECT_EQ(Paints.Count, 1);
        // The edited cell and the focus leaving the one before: no other cell is drawn again.
        const QRegion Changed =
            QRegion(Grid().CellQRect(C, R)) + Grid().CellQRect(Before.first, Before.second);
        // Subtracting leaves what was painted beyond the two cells. It can't tell whether too
        // little was painted; the comparison below finds that.
        EXPECT_TRUE((Paints.Painted - Changed).isEmpty());
        // A cell left out of the repaint would keep old pixels on the screen and differ from a
        // picture drawn afresh. The format is converted because images of different formats need
        // not compare equal.
        EXPECT_EQ(GridOnScreen(Grid()), GridPicture(Grid()).convertToFormat(QImage::Format_RGB32));
        Before = {C, R};
    }
    EXPECT_EQ(Screen(), "s....\n...#.\n..#..\n.....\n....f");

    // An edit drops the painted way: every cell of it shows the plain maze again on the screen.
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 0");
    ChooseItem(Form->rg_components, cmEmpty);
    ClickCell(Grid(), 3, 1);
    EXPECT_EQ(GridOnScreen(Grid()), GridPicture(Grid()).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Screen(GridOnScreen(Grid())), "s....\n.....\n..#..\n.....\n....f");
}

TEST_F(FormFixture, WayOutOfViewShowsWhenScrolledIn) {
    std::string Maze;
    for (int R = 0; R < 50; ++R) {
        Maze += (R > 0 ? "\n" : "") + std::string(50, '.');
    }
    Maze[0] = 's';
    // No line break follows the last row, so the last character is the cell at row 49, column 49.
    Maze[Maze.size() - 1] = 'f';
    DrawMaze(Maze);
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 0");
    Grid().verticalScrollBar()->setValue(0);
    Grid().horizontalScrollBar()->setValue(0);
    EXPECT_TRUE(SameColour(CellFill(GridPicture(Grid()), Grid(), 0, 0), ToQColor(clPathFree)));
    // In a 50 x 50 maze the opposite corner needs both scroll bars at their end. The cell was out
    // of view, so its green and its letter must be drawn as it comes in.
    Grid().verticalScrollBar()->setValue(Grid().verticalScrollBar()->maximum());
    Grid().horizontalScrollBar()->setValue(Grid().horizontalScrollBar()->maximum());
    const QImage P = GridPicture(Grid());
    EXPECT_TRUE(SameColour(CellFill(P, Grid(), 49, 49), ToQColor(clPathFree)));
    EXPECT_TRUE(CellHasLetter(P, Grid(), 49, 49));
}

TEST(ProgramIcon, IsTheMazeWithARedWallAndAGreenWay) {
    const QImage Icon = ProgramIcon().pixmap(64, 64).toImage();
    // Fatal, because a null image has no pixels and the scan below would then report missing
    // colours instead of the real cause.
    ASSERT_FALSE(Icon.isNull());
    bool Red = false;
    bool Green = false;
    for (int Y = 0; Y < Icon.height(); ++Y) {
        for (int X = 0; X < Icon.width(); ++X) {
            const QColor C = Icon.pixelColor(X, Y);
            // One matching pixel anywhere is enough for each colour, so the test holds no matter
            // where the icon puts its wall and its way.
            Red = Red || SameColour(C, ToQColor(clPathWall));
            Green = Green || SameColour(C, ToQColor(clPathFree));
        }
    }
    EXPECT_TRUE(Red);
    EXPECT_TRUE(Green);
}

TEST_F(FormFixture, ExitClosesTheWindow) {
    QTest::mouseClick(Form->btn_exit, Qt::LeftButton);
    EXPECT_FALSE(Form->isVisible());
}

} // namespace
