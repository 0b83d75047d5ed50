// The designed form in each language: its captions, the search's answer, the grid's cell names and
// the undo steps, read from the real widgets.
#include "Application.h"
#include "FormDriver.h"
#include "Label.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// For trace messages only. A language other than Russian is reported as English, so a third one
// would need its own case here.
const char* Named(TLanguage Language) {
    return Language == TLanguage::Russian ? "Russian" : "English";
}

std::vector<std::string> Items(const TRadioGroup& Group) {
    std::vector<std::string> Texts{Group.title().toStdString()};
    for (int I = 0; I < Group.Count(); ++I) {
        Texts.push_back(Group.Item(I)->text().toStdString());
    }
    return Texts;
}

TEST(FormLanguage, TheCaptionsSpeakTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        std::string Title;
        std::string Task;
        // The order matters beyond the comparison with the labels: places 1 and 2 are used again
        // as the accessible names of the size and grenade fields.
        std::vector<std::string> Labels; // lbl4, lbl1, lbl2
        std::vector<std::string> InputType, Components, Buttons;
    } Rows[] = {
        {TLanguage::Russian,
         "Проходчик",
         "УСЛОВИЕ:\nВолновой алгоритм в лабиринте. \nПоиск пути выхода. \nНесколько стенок можно "
         "разрушить\nс помощью гранат. Найти выход из \nлабиринта, не экономя гранаты\n\nПОСЛЕ "
         "РЕШЕНИЯ: \nвыводится путь, \nкрасные ячейки - разрушеные стены, \nзеленые- просто путь "
         "по свободным",
         {"РЕШЕНИЕ:", "Размер лабиринта", "Кол-во гранат"},
         {"Способ ввода ", "Вручную", "Рандомно"},
         {"Компоненты", "Старт", "Финиш", "Стена", "Пусто"},
         {"Задача", "Очистить", "Выход"}},
        {TLanguage::English,
         "Prokhodchik",
         "TASK:\nThe wave algorithm in a maze.\nFinding the way out.\nSome walls can be blown "
         "up\nwith grenades. Find the way out\nof the maze, sparing no grenades\n\nAFTER "
         "SOLVING:\nthe way is shown,\nred cells are blown walls,\ngreen ones the way over free "
         "cells",
         {"ANSWER:", "Maze size", "Grenade limit"},
         {"Input", "By hand", "At random"},
         {"Components", "Start", "Finish", "Wall", "Empty"},
         {"Solve", "Clear", "Exit"}},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Named(Row.Language));
        // Declared before the driver, so the language is set when the form is built, and the
        // driver is destroyed first when the row ends. Each row builds a new form, so no caption
        // is carried over from the previous language.
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver;
        TForm1& Form = *Driver.Form;
        EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), Row.Title);
        EXPECT_EQ(Form.windowTitle().toStdString(), Row.Title);
        EXPECT_EQ(Form.lbl3->Caption().toStdString(), Row.Task);
        EXPECT_EQ((std::vector<std::string>{Form.lbl4->Caption().toStdString(),
                                            Form.lbl1->Caption().toStdString(),
                                            Form.lbl2->Caption().toStdString()}),
                  Row.Labels);
        EXPECT_EQ(Items(*Form.rg_inputtype), Row.InputType);
        EXPECT_EQ(Items(*Form.rg_components), Row.Components);
        EXPECT_EQ((std::vector<std::string>{Form.btn_Task->text().toStdString(),
                                            Form.btn_clear->text().toStdString(),
                                            Form.btn_exit->text().toStdString()}),
                  Row.Buttons);
        // A screen reader names the two fields by their captions, in the same language.
        EXPECT_EQ(Form.se_size->accessibleName().toStdString(), Row.Labels[1]);
        EXPECT_EQ(Form.se_countGrenade->accessibleName().toStdString(), Row.Labels[2]);
    }
}

// The English is shorter: every caption keeps within the place the form designs for it, so no
// label grows into its neighbour and no button or item is cut off.
TEST(FormLanguage, TheEnglishCaptionsFitTheDesignedPlaces) {
    const TWindowLanguage Speaking(TLanguage::English);
    TFormDriver Driver;
    TForm1& Form = *Driver.Form;
    // The item checks below ask for visible radio buttons in both groups, and the components group
    // is hidden while no way of input is chosen.
    Driver.ChooseItem(Form.rg_inputtype, itByHand); // the components shown
    // Turns a width in design pixels into one at the form's scale, rounded to the nearest pixel by
    // adding 0.5 before the cast cuts the fraction off. At a scale of 1.5 a width of 73 gives
    // 109.5, then 110.0, so 110; at 1.25 it gives 91.25, then 91.75, so 91.
    const auto Designed = [&Form](int Pixels) {
        return static_cast<int>(Pixels * Form.Scale() + 0.5);
    };
    const struct {
        TLabel* Label;
        // In design pixels, before scaling; it goes through Designed before it is compared with a
        // real width.
        int Width;
    } Labels[] = {{Form.lbl3, 196}, {Form.lbl4, 52}, {Form.lbl1, 92}, {Form.lbl2, 73}};
    for (const auto& [Label, Width] : Labels) {
        SCOPED_TRACE(Label->Caption().toStdString());
        // Here the widget's own width is the measure, because a label can grow with its caption.
        // The buttons and groups below are measured the other way round, by their text against the
        // room they have.
        EXPECT_LE(Label->width(), Designed(Width));
    }
    for (QPushButton* Button : {Form.btn_Task, Form.btn_clear, Form.btn_exit}) {
        SCOPED_TRACE(Button->text().toStdString());
        // The 8 pixels are room beside the text and are not scaled: a caption 40 pixels wide asks
        // for a button of at least 48.
        EXPECT_LE(Button->fontMetrics().horizontalAdvance(Button->text()) + 8, Button->width());
    }
    for (TRadioGroup* Group : {Form.rg_inputtype, Form.rg_components}) {
        SCOPED_TRACE(Group->title().toStdString());
        // The title needs more spare room than a button's text, 16 pixels, since the frame is
        // drawn around it.
        EXPECT_LE(Group->fontMetrics().horizontalAdvance(Group->title()) + 16, Group->width());
        for (int I = 0; I < Group->Count(); ++I) {
            QRadioButton* Item = Group->Item(I);
            EXPECT_TRUE(Item->isVisible());
            // The item's text whole within the group's frame.
            EXPECT_LE(Item->x() + Item->sizeHint().width(), Group->width() - 2)
                << Item->text().toStdString();
        }
    }
}

// The box says what the search found, in the window's language, titled with the program's name;
// the printed answer keeps the same words.
TEST(FormLanguage, TheAnswerBoxSaysTheOutcomeInTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        // Kept as text because it is typed into the field as a user would type it; it also picks
        // the maze below.
        const char* Limit;
        std::string Answer;
        std::string Title;
    } Rows[] = {
        {TLanguage::Russian, "1", "Гранат потрачено: 1", "Проходчик"},
        {TLanguage::Russian, "0", "Безысходность", "Проходчик"},
        {TLanguage::English, "1", "Grenades spent: 1", "Prokhodchik"},
        {TLanguage::English, "0", "No way out", "Prokhodchik"},
        {TLanguage::English, "3", "Grenades spent: 2", "Prokhodchik"},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(std::string(Named(Row.Language)) + ", limit " + Row.Limit);
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver;
        ASSERT_TRUE(Driver.Active);
        // The row with limit 3 takes the larger maze, whose cheapest way runs along the top row
        // through two walls. Its answer is 2, not 3, which shows that the box tells the grenades
        // spent and not the limit.
        const bool TwoWalls = std::string(Row.Limit) == "3";
        // Everything but the start and finish is wall, so a detour costs more than the straight
        // way. In the small maze that way blows one wall: limit 1 is just enough, and limit 0
        // leaves no way.
        Driver.DrawMaze(TwoWalls ? "s##f\n####\n####\n####" : "s#f\n###\n###");
        Driver.Type(Driver.Form->se_countGrenade, Row.Limit);
        const TSeenMessage Box = Driver.PressTask();
        ASSERT_TRUE(Box.Shown);
        EXPECT_EQ(Box.Text.toStdString(), Row.Answer);
        EXPECT_EQ(Box.Title.toStdString(), Row.Title);
        // Told from the expected words themselves, so a row in a further language must add its "no
        // way" text here. Without a way the box still speaks, but LastAnswer is expected to be
        // empty.
        const bool Found = Row.Answer != "Безысходность" && Row.Answer != "No way out";
        EXPECT_EQ(Driver.Form->LastAnswer().toStdString(), Found ? Row.Answer : "");
    }
}

// A screen reader hears each cell by its row, column and content in the window's language.
TEST(FormLanguage, TheCellsAreNamedInTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        std::string Grid;
        std::string Description;
        // The names of the first row's three cells, read before and after the search.
        std::vector<std::string> Before, After;
    } Rows[] = {
        {TLanguage::Russian,
         "Лабиринт",
         "строк: 3, столбцов: 3",
         {"строка 1, столбец 1: пусто, старт", "строка 1, столбец 2: стена",
          "строка 1, столбец 3: пусто, финиш"},
         {"строка 1, столбец 1: пусто, старт, путь", "строка 1, столбец 2: стена, путь, взорвана",
          "строка 1, столбец 3: пусто, финиш, путь"}},
        {TLanguage::English,
         "Maze",
         "rows: 3, columns: 3",
         {"row 1, column 1: empty, start", "row 1, column 2: wall",
          "row 1, column 3: empty, finish"},
         {"row 1, column 1: empty, start, way", "row 1, column 2: wall, way, blown",
          "row 1, column 3: empty, finish, way"}},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Named(Row.Language));
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver;
        ASSERT_TRUE(Driver.Active);
        Driver.DrawMaze("s#f\n###\n###");
        Driver.Type(Driver.Form->se_countGrenade, "1");
        // Qt keeps and owns this interface, so the test must not delete it. Both it and its table
        // part can be null, hence the two checks before they are used.
        QAccessibleInterface* Grid = QAccessible::queryAccessibleInterface(&Driver.Grid());
        ASSERT_NE(Grid, nullptr);
        ASSERT_NE(Grid->tableInterface(), nullptr);
        EXPECT_EQ(Grid->text(QAccessible::Name).toStdString(), Row.Grid);
        // Its size, then the keys its tool tip tells, in the same language.
        EXPECT_EQ(Grid->text(QAccessible::Description).toStdString(),
                  Row.Description + ". " + Driver.Grid().toolTip().toStdString());
        // Compares two truths, so it checks both languages: the English tip must begin with these
        // words, and the Russian one must not, which catches a tip left untranslated.
        EXPECT_EQ(Driver.Grid().toolTip().startsWith("In the maze:"),
                  Row.Language == TLanguage::English);
        // Asks the table afresh on each call, so the same lambda serves before and after the
        // search. The table counts from 0 and the spoken names from 1: cell (0, 1) is "row 1,
        // column 2".
        const auto Names = [Grid] {
            std::vector<std::string> Out;
            for (int C = 0; C < 3; ++C) {
                Out.push_back(
                    Grid->tableInterface()->cellAt(0, C)->text(QAccessible::Name).toStdString());
            }
            return Out;
        };
        EXPECT_EQ(Names(), Row.Before);
        // With one grenade the search goes straight through the wall in column 2, so all three
        // cells gain the way and the middle one is also blown.
        ASSERT_TRUE(Driver.PressTask().Shown);
        EXPECT_EQ(Names(), Row.After);
    }
}

// Each kind of step is named in the window's language, for «Отменить …» and «Повторить …».
TEST(FormLanguage, TheUndoStepsAreNamedInTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        std::vector<std::string> Steps; // size, limit, cell, clear, random
    } Rows[] = {
        {TLanguage::Russian,
         {"смену размера", "смену числа гранат", "правку клетки", "очистку", "случайный лабиринт"}},
        {TLanguage::English,
         {"size change", "grenade limit change", "cell edit", "clearing", "random maze"}},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Named(Row.Language));
        const TWindowLanguage Speaking(Row.Language);
        TFormDriver Driver;
        ASSERT_TRUE(Driver.Active);
        TForm1& Form = *Driver.Form;
        std::vector<std::string> Seen;
        // undoText names only the step that would be undone next, so this has to be called right
        // after each action; two actions in a row would leave the first one's name unseen.
        const auto Step = [&Seen, &Form] { Seen.push_back(Form.Undo()->undoText().toStdString()); };
        Driver.Type(Form.se_size, "4");
        Step();
        Driver.Type(Form.se_countGrenade, "2");
        Step();
        // The two choices prepare the click and are not recorded themselves; the name is read only
        // after the cell has been clicked.
        Driver.ChooseItem(Form.rg_inputtype, itByHand);
        Driver.ChooseItem(Form.rg_components, cmWall);
        ClickCell(Driver.Grid(), 1, 1);
        Step();
        QTest::mouseClick(Form.btn_clear, Qt::LeftButton);
        Step();
        // Choosing this item is the whole action, with no click after it. It is a real change
        // because input by hand was chosen above.
        Driver.ChooseItem(Form.rg_inputtype, itAtRandom);
        Step();
        EXPECT_EQ(Seen, Row.Steps);
    }
}

} // namespace
