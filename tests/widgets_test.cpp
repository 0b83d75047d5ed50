// Tests of the widget layer: the grid's events and painted layer, spin field, radio group,
// message box and idle event, all driven by real input events.
#include "ApplicationEvents.h"
#include "MessageBox.h"
#include "QtHelpers.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "StringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TCellList = std::vector<std::pair<int, int>>;

// A shown grid that records every select-cell event and draws cells white with their text.
struct GridFixture : testing::Test {
    GridFixture() {
        Grid = std::make_unique<TStringGrid>();
        Grid->resize(200, 120);
        QFont Small = Grid->font();
        Small.setPixelSize(7);
        Small.setStyleStrategy(QFont::NoAntialias);
        Grid->setFont(Small);
        QObject::connect(Grid.get(), &TStringGrid::SelectCell,
                         [this](int C, int R, bool&) { Selected.emplace_back(C, R); });
        QObject::connect(Grid.get(), &TStringGrid::DrawCell,
                         [this](int C, int R, const QRect& Rect, TGridCanvas& Canvas) {
                             Canvas.Brush = Qt::white;
                             Canvas.FillRect(Rect);
                             Canvas.TextOut(Rect.left() + 2, Rect.top() + 2, Grid->Cells(C, R));
                         });
        Grid->show();
        Grid->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Grid.get()));
    }
    void Key(int K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QTest::keyClick(Grid.get(), static_cast<Qt::Key>(K), M);
    }
    std::unique_ptr<TStringGrid> Grid;
    TCellList Selected;
};

TEST_F(GridFixture, LeftPressesSelectButNotShiftNorDoubleNorOtherButtons) {
    ClickCell(*Grid, 1, 1);
    ClickCell(*Grid, 1, 1); // the current cell again
    EXPECT_EQ(Selected, (TCellList{{1, 1}, {1, 1}}));
    Selected.clear();

    // Through the window, as the platform delivers it: press, release, press, double click.
    QWindow* Window = Grid->window()->windowHandle();
    QTest::mouseDClick(
        Window, Qt::LeftButton, Qt::NoModifier,
        Window->mapFromGlobal(Grid->viewport()->mapToGlobal(CellCentre(*Grid, 2, 2))));
    EXPECT_EQ(Selected, (TCellList{{2, 2}}));
    Selected.clear();

    ClickCell(*Grid, 4, 3, Qt::ShiftModifier);
    QTest::mouseClick(Grid->viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(*Grid, 3, 3));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 100));
    EXPECT_TRUE(Selected.empty());
    EXPECT_EQ(Grid->Selection(), QRect(QPoint(2, 2), QPoint(4, 3)));
    EXPECT_EQ(Grid->Col(), 2);
}

TEST_F(GridFixture, DraggingStretchesTheSelectionWithoutSelecting) {
    QTest::mousePress(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(*Grid, 0, 0));
    QMouseEvent Move(QEvent::MouseMove, CellCentre(*Grid, 3, 2),
                     Grid->viewport()->mapToGlobal(CellCentre(*Grid, 3, 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid->viewport(), &Move);
    QTest::mouseRelease(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(*Grid, 3, 2));
    EXPECT_EQ(Selected, (TCellList{{0, 0}}));
    EXPECT_EQ(Grid->Selection(), QRect(QPoint(0, 0), QPoint(3, 2)));
}

TEST_F(GridFixture, KeysMoveTheCurrentCellAndSelectOnlyWhenItMoves) {
    struct TStep {
        int Key;
        Qt::KeyboardModifiers Mods;
        std::pair<int, int> Expected; // (-1, -1): no event
    };
    // 5 x 5 cells, all in view.
    const TStep Steps[] = {
        {Qt::Key_Left, Qt::NoModifier, {-1, -1}},
        {Qt::Key_Up, Qt::NoModifier, {-1, -1}},
        {Qt::Key_Right, Qt::NoModifier, {1, 0}},
        {Qt::Key_Down, Qt::ShiftModifier, {1, 1}},
        {Qt::Key_End, Qt::NoModifier, {4, 1}},
        {Qt::Key_Right, Qt::NoModifier, {-1, -1}},
        {Qt::Key_Home, Qt::NoModifier, {0, 1}},
        {Qt::Key_PageDown, Qt::NoModifier, {0, 4}},
        {Qt::Key_PageUp, Qt::NoModifier, {0, 0}},
        {Qt::Key_End, Qt::ControlModifier, {4, 4}},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0}},
        {Qt::Key_PageDown, Qt::ControlModifier, {0, 4}},
        {Qt::Key_PageUp, Qt::ControlModifier, {0, 0}},
        {Qt::Key_Right, Qt::ControlModifier, {4, 0}},
        {Qt::Key_Left, Qt::ControlModifier, {0, 0}},
        {Qt::Key_Down, Qt::ControlModifier, {-1, -1}},
        {Qt::Key_A, Qt::NoModifier, {-1, -1}},
    };
    for (const TStep& S : Steps) {
        SCOPED_TRACE(QKeySequence(S.Key | static_cast<int>(S.Mods)).toString().toStdString());
        Selected.clear();
        Key(S.Key, S.Mods);
        if (S.Expected.first < 0) {
            EXPECT_TRUE(Selected.empty());
        } else {
            EXPECT_EQ(Selected, TCellList{S.Expected});
            EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), S.Expected);
        }
    }
}

TEST_F(GridFixture, WheelScrollsAndSelectsNothing) {
    Grid->SetColCount(50);
    Grid->SetRowCount(50);
    const int Before = Grid->verticalScrollBar()->value();
    QWheelEvent Wheel(QPointF(50, 50), Grid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid->viewport(), &Wheel);
    EXPECT_GT(Grid->verticalScrollBar()->value(), Before);
    EXPECT_TRUE(Selected.empty());
}

TEST_F(GridFixture, FewerCountsMoveAnOutsideCurrentCellInsideAndSayWhere) {
    Key(Qt::Key_End, Qt::ControlModifier);
    Selected.clear();
    Grid->SetColCount(3);
    Grid->SetRowCount(2);
    EXPECT_EQ(Selected, (TCellList{{2, 4}, {2, 1}}));
    Selected.clear();
    Grid->SetColCount(10); // growing leaves the current cell where it is
    EXPECT_TRUE(Selected.empty());
}

TEST_F(GridFixture, TextsAreKeptByCellAndDroppedOutsideTheGrid) {
    Grid->SetCells(4, 4, "s");
    Grid->SetCells(7, 1, "x"); // outside: ignored
    EXPECT_EQ(Grid->Cells(4, 4), "s");
    EXPECT_EQ(Grid->Cells(7, 1), "");
    Grid->SetColCount(3);
    Grid->SetColCount(5);
    EXPECT_EQ(Grid->Cells(4, 4), "");
    Grid->SetCells(1, 0, "f");
    Grid->SetCells(1, 3, "s");
    Grid->ClearColumn(1);
    EXPECT_EQ(Grid->Cells(1, 0), "");
    EXPECT_EQ(Grid->Cells(1, 3), "");
}

TEST_F(GridFixture, PaintedLayerOutlivesSystemRepaintsUntilTheCellsAreRedrawn) {
    Grid->SetColCount(30);
    Grid->SetRowCount(30);
    Grid->SetCells(1, 1, "s");
    TPaintCanvas& Canvas = Grid->Canvas();
    Canvas.SetBrushColor(clPathFree);
    const TRect Near = Grid->CellRect(1, 1);
    Canvas.FillRect(Near);
    Canvas.TextOut(Near.Left + 2, Near.Top + 2, "s");
    Canvas.SetBrushColor(clPathWall);
    Canvas.FillRect(Grid->CellRect(2, 1));
    Canvas.FillRect(Grid->CellRect(29, 29)); // out of view for now
    const QColor Green(0, 128, 0);
    const QColor Red(255, 0, 0);

    auto Check = [&](const char* When) {
        SCOPED_TRACE(When);
        const QImage P = GridPicture(*Grid);
        EXPECT_TRUE(SameColour(CellFill(P, *Grid, 1, 1), Green));
        EXPECT_TRUE(CellHasLetter(P, *Grid, 1, 1));
        EXPECT_TRUE(SameColour(CellFill(P, *Grid, 2, 1), Red));
        EXPECT_TRUE(SameColour(CellFill(P, *Grid, 3, 1), Qt::white));
    };
    Check("painted");
    Grid->viewport()->repaint();
    Grid->hide();
    Grid->show();
    Check("after a system repaint and being uncovered");
    Grid->verticalScrollBar()->setValue(Grid->verticalScrollBar()->maximum());
    Grid->horizontalScrollBar()->setValue(Grid->horizontalScrollBar()->maximum());
    EXPECT_TRUE(SameColour(CellFill(GridPicture(*Grid), *Grid, 29, 29), Red));
    Grid->verticalScrollBar()->setValue(0);
    Grid->horizontalScrollBar()->setValue(0);
    Check("scrolled away and back");

    Grid->SetCells(2, 1, "");
    EXPECT_TRUE(SameColour(CellFill(GridPicture(*Grid), *Grid, 2, 1), Qt::white));
    EXPECT_TRUE(SameColour(CellFill(GridPicture(*Grid), *Grid, 1, 1), Green));
    Grid->Repaint();
    EXPECT_TRUE(SameColour(CellFill(GridPicture(*Grid), *Grid, 1, 1), Qt::white));
    EXPECT_FALSE(Grid->HasPaintedLayer());
}

TEST_F(GridFixture, DrawsSilverLinesAndAFocusRectangleOnTheCurrentCell) {
    const QImage P = GridPicture(*Grid);
    EXPECT_TRUE(SameColour(P.pixelColor(10, 5), QColor(192, 192, 192)));
    EXPECT_TRUE(SameColour(P.pixelColor(5, 10), QColor(192, 192, 192)));
    // The dotted frame inverts some pixels of the current cell's edge.
    int Dark = 0;
    for (int X = 0; X < 10; ++X) {
        Dark += P.pixelColor(X, 0).lightness() < 128 ? 1 : 0;
    }
    EXPECT_GT(Dark, 0);
    Grid->clearFocus();
    const QImage Unfocused = GridPicture(*Grid);
    EXPECT_TRUE(SameColour(Unfocused.pixelColor(0, 0), Qt::white));
}

struct TSpinCase {
    const char* Text;
    int Value;
};

TEST(TSpinEdit, ReadsAnyTextAsANumberWithinTheRange) {
    TSpinEdit Size(1, 50, 5);
    const TSpinCase Cases[] = {{"", 1},
                               {"-", 1},
                               {"+", 1},
                               {"abc", 1},
                               {" 7", 7},
                               {"0", 1},
                               {"-5", 1},
                               {"99", 50},
                               {"12", 12},
                               {"7a", 1},
                               {"+3", 3},
                               {"99999999999999999999", 50},
                               {"-99999999999999999999", 1}};
    for (const TSpinCase& C : Cases) {
        Size.SetText(C.Text);
        EXPECT_EQ(Size.Value(), C.Value) << '"' << C.Text << '"';
    }
    TSpinEdit Grenades(0, 10, 0);
    Grenades.SetText("");
    EXPECT_EQ(Grenades.Value(), 0);
    Grenades.SetText("11");
    EXPECT_EQ(Grenades.Value(), 10);
}

TEST(TSpinEdit, TypingRaisesChangeAndLeavingPutsBackTheNearestLimit) {
    QWidget Window;
    auto* Field = new TSpinEdit(1, 50, 5, &Window);
    auto* Other = new QLineEdit(&Window);
    Other->move(0, 40);
    std::vector<QString> Seen;
    QObject::connect(Field, &TSpinEdit::Change, [&] { Seen.push_back(Field->Text()); });
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Field->setFocus();
    Field->selectAll();
    QTest::keyClicks(Field, "99");
    EXPECT_EQ(Seen, (std::vector<QString>{"9", "99"}));
    Other->setFocus();
    EXPECT_EQ(Field->Text(), "50");
    EXPECT_EQ(Seen.back(), "50");

    Field->setFocus();
    QTest::keyClick(Field, Qt::Key_Up); // already at the top
    EXPECT_EQ(Field->Text(), "50");
    QTest::keyClick(Field, Qt::Key_Down);
    EXPECT_EQ(Field->Text(), "49");

    // The up arrow button steps by one.
    QStyleOptionSpinBox Option;
    Option.initFrom(Field);
    Option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    Option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect Up =
        Field->style()->subControlRect(QStyle::CC_SpinBox, &Option, QStyle::SC_SpinBoxUp, Field);
    QTest::mouseClick(Field, Qt::LeftButton, Qt::NoModifier, Up.center());
    EXPECT_EQ(Field->Text(), "50");
}

TEST(TRadioGroup, ClickComesOnlyFromAChangeByTheUser) {
    QWidget Window;
    auto* Group = new TRadioGroup("Способ ввода ", {"Вручную", "Рандомно"}, &Window);
    Group->setGeometry(0, 0, 89, 81);
    int Clicks = 0;
    QObject::connect(Group, &TRadioGroup::Click, [&] { ++Clicks; });
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EXPECT_EQ(Group->ItemIndex(), -1);
    auto ClickItem = [&](int I) {
        QTest::mouseClick(Group->Item(I), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, Group->Item(I)->height() / 2));
    };
    ClickItem(1);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Group->ItemIndex(), 1);
    ClickItem(1);
    EXPECT_EQ(Clicks, 1);
    Group->SetItemIndex(-1);
    EXPECT_EQ(Group->ItemIndex(), -1);
    EXPECT_FALSE(Group->Item(0)->isChecked() || Group->Item(1)->isChecked());
    Group->SetItemIndex(0);
    EXPECT_EQ(Clicks, 1);
    Group->SetItemIndex(-1);
    ClickItem(1); // the same item as before, chosen afresh
    EXPECT_EQ(Clicks, 2);
}

TEST(MessageBox, PlainModalBoxTitledByTheProgramCentredAndIdleKeepsRunning) {
    TApplicationEvents Events;
    int Idles = 0;
    QObject::connect(&Events, &TApplicationEvents::Idle, [&](bool& Done) {
        EXPECT_TRUE(Done);
        ++Idles;
    });
    QRect Where;
    const TSeenMessage Seen = AnswerMessage([&] {
        QTimer::singleShot(20, [&] {
            if (QWidget* Box = QApplication::activeModalWidget()) {
                Where = Box->frameGeometry();
            }
        });
        TMessageBoxOut Out(nullptr);
        Idles = 0;
        Out.ShowMessage("Гранат потрачено: 3");
    });
    EXPECT_TRUE(Seen.Shown);
    EXPECT_EQ(Seen.Title, "Проходчик");
    EXPECT_EQ(Seen.Text, "Гранат потрачено: 3");
    EXPECT_EQ(Seen.Buttons, 1);
    EXPECT_FALSE(Seen.HasIcon);
    EXPECT_GT(Idles, 0);
    if (Where.isValid()) {
        const QPoint Centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        EXPECT_LE((Where.center() - Centre).manhattanLength(), 4);
    }
}

} // namespace
