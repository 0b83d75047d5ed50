// Tests of the widget layer: the grid's events and painted layer, spin field, radio group,
// message box and idle event, all driven by real input events.
#include "Application.h"
#include "ApplicationEvents.h"
#include "Label.h"
#include "MessageBox.h"
#include "QtHelpers.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "SvgIcon.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QStyleOptionToolBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

namespace {

using TCellList = std::vector<std::pair<int, int>>;

// A shown grid that records every select-cell event and draws cells white with their text.
struct GridFixture : testing::Test {
    // Antialiasing is switched off so that glyph pixels take the ink colour itself instead of
    // shades between ink and fill. The small size keeps the text within the small cells.
    GridFixture() {
        Grid = std::make_unique<TStringGrid>();
        Grid->resize(200, 120);
        QFont Small = Grid->font();
        Small.setPixelSize(7);
        Small.setStyleStrategy(QFont::NoAntialias);
        Grid->setFont(Small);
        QObject::connect(Grid.get(), &TStringGrid::SelectCell,
                         [this](int C, int R, bool&) { Selected.emplace_back(C, R); });
        // The grid asks its owner to draw each cell through this handler. It fills the whole
        // rectangle before writing the text, so a cell with no painted layer over it shows white;
        // the later tests rely on that as the sign of an untouched cell.
        QObject::connect(Grid.get(), &TStringGrid::DrawCell,
                         [this](int C, int R, const QRect& Rect, TGridCanvas& Canvas) {
                             Canvas.SetBrushColor(QColor(Qt::white));
                             Canvas.FillRect(Rect);
                             Canvas.TextOut(Rect.left() + 2, Rect.top() + 2, Grid->Cells(C, R));
                         });
        Grid->show();
        Grid->setFocus();
        // An EXPECT is used because googletest's fatal assertions return from the function, which
        // a constructor does not allow. A failure here is therefore reported, but the test body
        // still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Grid.get()));
    }
    // Takes a plain int so that the step tables can store their keys as numbers; the cast back to
    // Qt::Key happens here alone.
    void Key(int K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QTest::keyClick(Grid.get(), static_cast<Qt::Key>(K), M);
    }
    std::unique_ptr<TStringGrid> Grid;
    // Cells in the order the events came, duplicates included. Comparing the whole list therefore
    // checks the number of events as well as their cells, and tests clear it between phases.
    TCellList Selected;
};

// A plain left press raises the event even when the cell is already current, so two clicks on (1,
// 1) give two entries.
TEST_F(GridFixture, LeftPressesSelectButNotShiftNorDoubleNorOtherButtons) {
    ClickCell(*Grid, 1, 1);
    ClickCell(*Grid, 1, 1); // the current cell again
    EXPECT_EQ(Selected, (TCellList{{1, 1}, {1, 1}}));
    Selected.clear();

    // Through the window, as the platform delivers it: press, release, press, double click.
    QWindow* Window = Grid->window()->windowHandle();
    // The event goes to the window and not to the viewport, so the cell's centre is taken from
    // viewport to global and then to window coordinates. Of the whole series only the first press
    // may count, hence a single (2, 2).
    QTest::mouseDClick(
        Window, Qt::LeftButton, Qt::NoModifier,
        Window->mapFromGlobal(Grid->viewport()->mapToGlobal(CellCentre(*Grid, 2, 2))));
    EXPECT_EQ(Selected, (TCellList{{2, 2}}));
    Selected.clear();

    // Shift stretches the selection from the current cell (2, 2) to (4, 3), while the right press
    // and the press far to the lower right change nothing. QRect built from two points includes
    // both corners, so the expected selection is 3 columns by 2 rows, and the current column stays
    // 2.
    ClickCell(*Grid, 4, 3, Qt::ShiftModifier);
    QTest::mouseClick(Grid->viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(*Grid, 3, 3));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 100));
    EXPECT_TRUE(Selected.empty());
    EXPECT_EQ(Grid->Selection(), QRect(QPoint(2, 2), QPoint(4, 3)));
    EXPECT_EQ(Grid->Col(), 2);
}

TEST_F(GridFixture, DraggingStretchesTheSelectionWithoutSelecting) {
    QTest::mousePress(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(*Grid, 0, 0));
    // Built by hand to look like a move during a drag: the event has no button of its own, and the
    // held left button stands in the button mask. sendEvent delivers it at once, so the selection
    // has been stretched before the release follows.
    QMouseEvent Move(QEvent::MouseMove, CellCentre(*Grid, 3, 2),
                     Grid->viewport()->mapToGlobal(CellCentre(*Grid, 3, 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid->viewport(), &Move);
    QTest::mouseRelease(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(*Grid, 3, 2));
    // Only the press reports a cell. Neither the move nor the release over (3, 2) adds an entry,
    // though both corners of the drag end up in the selection.
    EXPECT_EQ(Selected, (TCellList{{0, 0}}));
    EXPECT_EQ(Grid->Selection(), QRect(QPoint(0, 0), QPoint(3, 2)));
}

TEST_F(GridFixture, KeysMoveTheCurrentCellAndOnlySpaceOrEnterSelect) {
    std::vector<std::pair<int, int>> Moved;
    QObject::connect(Grid.get(), &TStringGrid::CurrentMoved,
                     [&](int C, int R) { Moved.emplace_back(C, R); });
    // One key press and its expected outcome. The steps share one grid and each starts where the
    // previous one ended, so inserting or moving a row changes what the rows after it must expect.
    struct TStep {
        int Key;
        Qt::KeyboardModifiers Mods;
        std::pair<int, int> Current; // where the current cell is afterwards
        // Tells whether CurrentMoved is expected, exactly once and with the current cell. It is
        // also set for Space, Return and Enter, which leave the cell at (1, 0) yet raise the
        // signal together with the select event.
        bool Moves;                  // the current cell changed
        bool Selects;                // the handler was asked for the current cell
    };
    // 5 x 5 cells, all in view.
    const TStep Steps[] = {
        {Qt::Key_Left, Qt::NoModifier, {0, 0}, false, false},
        {Qt::Key_Up, Qt::NoModifier, {0, 0}, false, false},
        {Qt::Key_Right, Qt::NoModifier, {1, 0}, true, false},
        {Qt::Key_Down, Qt::ShiftModifier, {1, 1}, true, false},
        {Qt::Key_End, Qt::NoModifier, {4, 1}, true, false},
        {Qt::Key_Right, Qt::NoModifier, {4, 1}, false, false},
        {Qt::Key_Home, Qt::NoModifier, {0, 1}, true, false},
        {Qt::Key_PageDown, Qt::NoModifier, {0, 4}, true, false},
        {Qt::Key_PageUp, Qt::NoModifier, {0, 0}, true, false},
        {Qt::Key_End, Qt::ControlModifier, {4, 4}, true, false},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0}, true, false},
        {Qt::Key_PageDown, Qt::ControlModifier, {0, 4}, true, false},
        {Qt::Key_PageUp, Qt::ControlModifier, {0, 0}, true, false},
        {Qt::Key_Right, Qt::ControlModifier, {4, 0}, true, false},
        {Qt::Key_Left, Qt::ControlModifier, {0, 0}, true, false},
        {Qt::Key_Down, Qt::ControlModifier, {0, 0}, false, false},
        {Qt::Key_A, Qt::NoModifier, {0, 0}, false, false},
        {Qt::Key_Right, Qt::NoModifier, {1, 0}, true, false},
        {Qt::Key_Space, Qt::NoModifier, {1, 0}, true, true},
        {Qt::Key_Return, Qt::NoModifier, {1, 0}, true, true},
        {Qt::Key_Enter, Qt::KeypadModifier, {1, 0}, true, true},
        {Qt::Key_Space, Qt::ControlModifier, {1, 0}, false, false},
    };
    // For example, End from (1, 1) leads to (4, 1), and Right from there has nowhere to go, so it
    // must leave the cell in place and raise neither signal. Control with Down is likewise
    // expected to do nothing, although Control with Right jumps to the last column.
    for (const TStep& S : Steps) {
        SCOPED_TRACE(QKeySequence(S.Key | static_cast<int>(S.Mods)).toString().toStdString());
        // Both records are emptied before every key, so that each comparison sees the events of
        // that one step only.
        Selected.clear();
        Moved.clear();
        Key(S.Key, S.Mods);
        EXPECT_EQ(std::make_pair(Grid->Col(), Grid->Row()), S.Current);
        EXPECT_EQ(Selected, S.Selects ? TCellList{S.Current} : TCellList{});
        EXPECT_EQ(Moved, S.Moves ? TCellList{S.Current} : TCellList{});
    }
}

// The counts are raised to 50 so that the scroll bar has a range to move in; with the initial 5 x
// 5 cells everything is in view.
TEST_F(GridFixture, WheelScrollsAndSelectsNothing) {
    Grid->SetColCount(50);
    Grid->SetRowCount(50);
    const int Before = Grid->verticalScrollBar()->value();
    // Qt counts wheel angles in eighths of a degree, so 120 is one usual notch of 15 degrees, and
    // the minus sign scrolls towards the end. The pixel delta is left null, as with an ordinary
    // mouse wheel.
    QWheelEvent Wheel(QPointF(50, 50), Grid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid->viewport(), &Wheel);
    EXPECT_GT(Grid->verticalScrollBar()->value(), Before);
    EXPECT_TRUE(Selected.empty());
}

TEST_F(GridFixture, FewerCountsMoveAnOutsideCurrentCellInsideAndSayWhere) {
    // Puts the current cell at (4, 4), the corner that both cuts below will leave outside.
    Key(Qt::Key_End, Qt::ControlModifier);
    Selected.clear();
    Grid->SetColCount(3);
    Grid->SetRowCount(2);
    // Each count acts on its own, which gives two events. With 3 columns the cell goes from (4, 4)
    // to (2, 4), its row still being valid; with 2 rows it then goes to (2, 1).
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
    // Shrinking to 3 columns removes the text of column 4 for good. Growing back to 5 must show an
    // empty cell, not the old "s".
    Grid->SetColCount(3);
    Grid->SetColCount(5);
    EXPECT_EQ(Grid->Cells(4, 4), "");
    // Texts in two distant rows show that ClearColumn goes through the column and does not stop at
    // its first cell.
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
    // This canvas paints a layer kept by the grid on top of what the DrawCell handler draws. The
    // reference is used for several cells, and the brush colour set on it holds until the next
    // SetBrushColor.
    TPaintCanvas& Canvas = Grid->Canvas();
    Canvas.SetBrushColor(clPathFree);
    const TRect Near = Grid->CellRect(1, 1);
    Canvas.FillRect(Near);
    Canvas.TextOut(Near.Left + 2, Near.Top + 2, "s");
    Canvas.SetBrushColor(clPathWall);
    Canvas.FillRect(Grid->CellRect(2, 1));
    // Painting a cell that is scrolled out must be remembered too. The check after scrolling to
    // the far corner finds it red, so the layer has to follow the cells and not the places on the
    // screen.
    Canvas.FillRect(Grid->CellRect(29, 29)); // out of view for now
    const QColor Green = ToQColor(clPathFree);
    const QColor Red = ToQColor(clPathWall);

    // Cells (1, 1) and (2, 1) must show the painted layer, with the letter still on the first.
    // Cell (3, 1) was never painted and must stay white, which shows that the layer does not
    // spread to its neighbours.
    auto Check = [&](const char* When) {
        SCOPED_TRACE(When);
        const QImage P = GridPicture(*Grid);
        EXPECT_TRUE(SameColour(CellFill(P, *Grid, 1, 1), Green));
        EXPECT_TRUE(CellHasLetter(P, *Grid, 1, 1));
        EXPECT_TRUE(SameColour(CellFill(P, *Grid, 2, 1), Red));
        EXPECT_TRUE(SameColour(CellFill(P, *Grid, 3, 1), Qt::white));
    };
    Check("painted");
    // repaint() redraws the viewport immediately, without waiting for the event loop, and hiding
    // and showing forces another round. The DrawCell handler fills cells white on such paints, so
    // the layer must be laid over them again every time.
    Grid->viewport()->repaint();
    Grid->hide();
    Grid->show();
    Check("after a system repaint and being uncovered");
    // With both bars at their maximum the last cell, (29, 29), is in view and its red can be read
    // for the first time.
    Grid->verticalScrollBar()->setValue(Grid->verticalScrollBar()->maximum());
    Grid->horizontalScrollBar()->setValue(Grid->horizontalScrollBar()->maximum());
    EXPECT_TRUE(SameColour(CellFill(GridPicture(*Grid), *Grid, 29, 29), Red));
    Grid->verticalScrollBar()->setValue(0);
    Grid->horizontalScrollBar()->setValue(0);
    Check("scrolled away and back");

    Grid->SetCells(3, 3, "f"); // a text change alone keeps the way
    Check("after a text elsewhere changed");
    // Unlike a text change, this call drops the whole layer, so both painted cells go back to the
    // white that the handler gives them.
    Grid->MazeChanged();
    EXPECT_TRUE(SameColour(CellFill(GridPicture(*Grid), *Grid, 1, 1), Qt::white));
    EXPECT_TRUE(SameColour(CellFill(GridPicture(*Grid), *Grid, 2, 1), Qt::white));
    EXPECT_FALSE(Grid->HasPaintedLayer());
}

TEST_F(GridFixture, DrawsSilverLinesAndAFocusRectangleOnlyWhileFocused) {
    ClickCell(*Grid, 2, 1);
    const QImage P = GridPicture(*Grid);
    // The grid line right of the first column runs through pixel column 10, and the one below the
    // first row through pixel row 10. The other coordinate, 5, keeps each sample clear of the
    // crossing of the two lines.
    EXPECT_TRUE(SameColour(P.pixelColor(10, 5), QColor(192, 192, 192)));
    EXPECT_TRUE(SameColour(P.pixelColor(5, 10), QColor(192, 192, 192)));
    // Dark dots on each of the four edges of the current cell, and nowhere else in it.
    auto DarkOnEdges = [&](const QImage& Picture) {
        const QRect R = Grid->VisibleCellRect(2, 1);
        int Top = 0, Bottom = 0, Left = 0, Right = 0, Inside = 0;
        // Each comparison adds 0 or 1 to its counter. A dark corner pixel counts for both edges it
        // lies on, while Inside takes only pixels strictly between the edges. The cell has no
        // text, so ink cannot be mistaken for the focus rectangle.
        for (int Y = R.top(); Y <= R.bottom(); ++Y) {
            for (int X = R.left(); X <= R.right(); ++X) {
                const bool Dark = Picture.pixelColor(X, Y).lightness() < 128;
                Top += Dark && Y == R.top();
                Bottom += Dark && Y == R.bottom();
                Left += Dark && X == R.left();
                Right += Dark && X == R.right();
                Inside += Dark && X > R.left() && X < R.right() && Y > R.top() && Y < R.bottom();
            }
        }
        return std::vector<int>{Top, Bottom, Left, Right, Inside};
    };
    const std::vector<int> Focused = DarkOnEdges(P);
    // Entries 0 to 3 are the top, bottom, left and right edges; entry 4 counts the inside and must
    // be zero.
    for (std::size_t Edge = 0; Edge < 4; ++Edge) {
        EXPECT_GT(Focused[Edge], 0) << "edge " << Edge;
    }
    EXPECT_EQ(Focused[4], 0);
    // Without focus the current cell stays where it is but must have no dark pixel left, neither
    // on an edge nor inside.
    Grid->clearFocus();
    EXPECT_EQ(DarkOnEdges(GridPicture(*Grid)), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(GridFixture, KeysKeepTheCurrentCellInView) {
    Grid->SetColCount(50);
    Grid->SetRowCount(50);
    // Compares the part of the current cell that is in view with the size of a whole cell. A cell
    // cut by the viewport's edge gives a smaller rectangle, so being partly visible is not enough.
    // Cell (0, 0) serves as the measure for all cells.
    auto WhollyInView = [&] {
        return Grid->VisibleCellRect(Grid->Col(), Grid->Row()).size() ==
               Grid->CellQRect(0, 0).size();
    };
    struct TStep {
        int Key;
        Qt::KeyboardModifiers Mods;
        int Repeat;
    };
    // The route starts at (0, 0), goes to (30, 30), jumps to (49, 49), climbs 45 rows to (49, 4),
    // returns to (0, 4), pages down three times and ends at (0, 0). It thus makes the view follow
    // in all four directions, by single steps and by jumps.
    const TStep Steps[] = {
        {Qt::Key_Down, Qt::NoModifier, 30},    {Qt::Key_Right, Qt::NoModifier, 30},
        {Qt::Key_End, Qt::ControlModifier, 1}, {Qt::Key_Up, Qt::NoModifier, 45},
        {Qt::Key_Home, Qt::NoModifier, 1},     {Qt::Key_PageDown, Qt::NoModifier, 3},
        {Qt::Key_Home, Qt::ControlModifier, 1}};
    for (const TStep& S : Steps) {
        for (int I = 0; I < S.Repeat; ++I) {
            Key(S.Key, S.Mods);
            // Checked after every single key and not just at the end of a run, because a later
            // step could bring the cell back into view and hide the miss. The assertion ends the
            // test at the first one.
            ASSERT_TRUE(WhollyInView())
                << QKeySequence(S.Key | static_cast<int>(S.Mods)).toString().toStdString() << " at "
                << Grid->Col() << "," << Grid->Row();
        }
    }
    // Being in view is not enough at the origin: Control with Home must bring both scroll bars
    // back to their start.
    EXPECT_EQ(Grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Grid->horizontalScrollBar()->value(), 0);
}

// Records the rectangles a widget is asked to paint.
struct TPaintLog : QObject {
    // The log only watches the widget and does not own it. Qt drops an event filter when the
    // filter object is destroyed, so a log may end before its widget.
    explicit TPaintLog(QWidget* Watched) { Watched->installEventFilter(this); }
    // Returning false lets the event go on to the widget, which then paints as usual. Returning
    // true would swallow the paint and leave the widget undrawn.
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            Rects.push_back(static_cast<QPaintEvent*>(Event)->rect());
            Painted += static_cast<QPaintEvent*>(Event)->region();
        }
        return false;
    }
    // The bounding rectangle of each paint event, in order. It can be larger than what was really
    // painted when the event covers separate areas.
    std::vector<QRect> Rects;
    // The exact area of all paint events since the log was made, joined together. Nothing resets
    // it, so a log has to be created after the paints that should not count.
    QRegion Painted;
};

TEST_F(GridFixture, AChangeAtSomeCellsRepaintsThemAndThePaintedLayerAlone) {
    Grid->SetColCount(12);
    Grid->SetRowCount(8);
    Grid->SetCells(1, 2, "s");
    TPaintCanvas& Canvas = Grid->Canvas();
    Canvas.SetBrushColor(clPathWall);
    Canvas.FillRect(Grid->CellRect(4, 1));
    Canvas.FillRect(Grid->CellRect(5, 1));
    // Lets the pending paints finish, so that the log installed further down does not pick up work
    // left over from this setup.
    Idle();
    // Makes sure that the layer really is on the screen. Otherwise the later check that (4, 1) is
    // white would hold without anything having been removed.
    ASSERT_TRUE(SameColour(CellFill(GridOnScreen(*Grid), *Grid, 4, 1), ToQColor(clPathWall)));

    // The owner draws (1, 2) dark from now on, as a maze whose cell became a wall.
    QObject::connect(Grid.get(), &TStringGrid::DrawCell,
                     [](int C, int R, const QRect& Rect, TGridCanvas& Owner) {
                         // Qt calls connected functions in the order of their connection, so the
                         // fixture's handler has already painted the cell white with its "s" when
                         // this one covers it in black.
                         if (C == 1 && R == 2) {
                             Owner.SetBrushColor(QColor(Qt::black));
                             Owner.FillRect(Rect);
                         }
                     });
    TPaintLog Log(Grid->viewport());
    // The grid has 12 columns and 8 rows, so (40, 40) and (-1, 0) lie outside. They must neither
    // disturb the call nor cause any painting.
    Grid->MazeChangedAt({{1, 2}, {40, 40}, {-1, 0}});
    const QImage Screen = GridOnScreen(*Grid);
    const QRegion Painted = Log.Painted; // before a fresh paint of the whole grid below
    EXPECT_FALSE(Grid->HasPaintedLayer());
    // What stands on the screen after the partial repaint must equal a complete fresh paint, so
    // nothing stale may remain. The fresh picture is brought to RGB32 because QImages of different
    // formats do not compare equal.
    EXPECT_EQ(Screen, GridPicture(*Grid).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(SameColour(CellFill(Screen, *Grid, 1, 2), Qt::black));
    EXPECT_TRUE(SameColour(CellFill(Screen, *Grid, 4, 1), Qt::white));
    // The changed cell has to be redrawn, and so do the two cells of the painted layer, since
    // removing the layer uncovers what lies under them.
    const QRegion Allowed =
        QRegion(Grid->CellQRect(1, 2)) + Grid->CellQRect(4, 1) + Grid->CellQRect(5, 1);
    // An empty region would pass the subtraction below, so it is ruled out first.
    EXPECT_FALSE(Painted.isEmpty());
    EXPECT_TRUE((Painted - Allowed).isEmpty()) << "more than the changed cells was drawn";
}

// The letters' ink is the theme's where it stands out on the cell's fill, else black or white:
// a dark theme's near-white text must not vanish on a white cell.
TEST(GridCanvas, LettersAndMarksStandOutOnTheirOwnFill) {
    struct TCase {
        const char* Name;
        QColor Preferred, Fill, Ink;
    };
    const TCase Cases[] = {
        {"light theme, white cell", Qt::black, Qt::white, Qt::black},
        {"dark theme, white cell", QColor(238, 238, 236), Qt::white, Qt::black},
        {"dark theme, black cell", QColor(238, 238, 236), Qt::black, QColor(238, 238, 236)},
        {"light theme, black cell", Qt::black, Qt::black, Qt::white},
        {"light theme, the way's green", Qt::black, ToQColor(clPathFree), Qt::black},
        {"light theme, a blown wall", Qt::black, ToQColor(clPathWall), Qt::black},
        {"high contrast yellow text, white cell", Qt::yellow, Qt::white, Qt::black},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // InkOn takes the fill first and the preferred ink second, the reverse of the order in the
        // table. The theme's ink of 238, 238, 236 is kept on black but replaced by black on white,
        // where the two are nearly alike.
        EXPECT_EQ(InkOn(C.Fill, C.Preferred), C.Ink);
        // And through a real canvas: the letter's darkest or lightest pixel is that ink.
        QImage Cell(20, 20, QImage::Format_RGB32);
        QPainter P(&Cell);
        QFont Font;
        Font.setPixelSize(14);
        // Needed for the exact colour comparison below: with antialiasing, a thin stroke might
        // have no pixel of the pure ink at all.
        Font.setStyleStrategy(QFont::NoAntialias);
        TGridCanvas Canvas(P, Font, C.Preferred);
        Canvas.SetBrushColor(C.Fill);
        Canvas.FillRect(Cell.rect());
        Canvas.TextOut(2, 2, QString("s"));
        // Painting is ended before the image is read, so that everything drawn is in it.
        P.end();
        bool Found = false;
        // One matching pixel is enough. On a white cell with black ink, for instance, a black
        // pixel can only come from the letter, as the fill has none.
        for (int Y = 0; Y < 20 && !Found; ++Y) {
            for (int X = 0; X < 20 && !Found; ++X) {
                Found = Cell.pixelColor(X, Y) == C.Ink;
            }
        }
        EXPECT_TRUE(Found);
    }
}

// Tool bar symbols are drawn in the palette's button text, so a dark theme does not hide them.
TEST(SymbolIcon, FollowsThePaletteWhileAPictureKeepsItsColours) {
    // The palette belongs to the whole application, so it is saved here and put back after the
    // loop. The loop uses only EXPECTs; a fatal assertion there would leave the test before the
    // palette is restored and pass a changed theme on to later tests.
    const QPalette Before = QGuiApplication::palette();
    // Collects the distinct colours of the fully opaque pixels. The partly transparent ones at the
    // smoothed edges are left out, so a symbol in a single colour gives a set with one entry.
    auto Inks = [](const QIcon& Icon) {
        const QImage Picture = Icon.pixmap(QSize(16, 16)).toImage();
        std::set<QRgb> Seen;
        for (int Y = 0; Y < Picture.height(); ++Y) {
            for (int X = 0; X < Picture.width(); ++X) {
                const QColor C = Picture.pixelColor(X, Y);
                if (C.alpha() == 255) {
                    Seen.insert(C.rgb());
                }
            }
        }
        return Seen;
    };
    for (const QColor Ink : {QColor(Qt::white), QColor(Qt::black), QColor(255, 255, 0)}) {
        QPalette Theme = Before;
        Theme.setColor(QPalette::ButtonText, Ink);
        QGuiApplication::setPalette(Theme);
        // The icon is made anew after each palette change. Comparing whole sets demands that the
        // ink is present and also that no other opaque colour remains from the file.
        EXPECT_EQ(Inks(SymbolIcon(":/style/close.svg")), std::set<QRgb>{Ink.rgb()});
    }
    QGuiApplication::setPalette(Before);
    // The same file as a picture keeps the colour it was drawn in.
    EXPECT_EQ(Inks(SvgIcon(":/style/close.svg")), std::set<QRgb>{QColor(0x2e, 0x34, 0x36).rgb()});
}

TEST(GridRepaints, AFocusChangeRepaintsOnlyTheFocusRectangle) {
    QWidget Window;
    auto* Grid = new TStringGrid(&Window);
    Grid->setGeometry(0, 0, 200, 120);
    Grid->SetColCount(50);
    Grid->SetRowCount(50);
    // A second widget that can take the focus, placed below the grid so that its own repaint does
    // not touch the grid's area.
    auto* Button = new QPushButton("x", &Window);
    Button->setGeometry(0, 130, 40, 20);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Grid->setFocus();
    // Showing the window and giving the first focus cause paints of their own. They are worked off
    // before the logs start.
    Idle();
    TPaintLog Viewport(Grid->viewport());
    TPaintLog Horizontal(Grid->horizontalScrollBar());
    TPaintLog Vertical(Grid->verticalScrollBar());
    // The button takes the focus from the grid first and the grid then gets it back, so both
    // removing and drawing the rectangle are covered.
    for (QWidget* Next : std::initializer_list<QWidget*>{Button, Grid}) {
        Viewport.Rects.clear();
        Next->setFocus();
        Idle();
        ASSERT_FALSE(Viewport.Rects.empty());
        for (const QRect& R : Viewport.Rects) {
            // The current cell of a new grid is (0, 0), so every repainted rectangle has to lie
            // within that cell.
            EXPECT_TRUE(Grid->CellQRect(0, 0).contains(R))
                << R.x() << "," << R.y() << " " << R.width() << "x" << R.height();
        }
    }
    // These two logs are not cleared between the passes, so they answer for both focus changes
    // together.
    EXPECT_TRUE(Horizontal.Rects.empty());
    EXPECT_TRUE(Vertical.Rects.empty());
}

struct TSpinCase {
    const char* Text;
    int Value;
};

TEST(TSpinEdit, ReadsAnyTextAsANumberWithinTheRange) {
    // The arguments are the lower limit, the upper limit and the starting value. No row expects 5,
    // so a field that simply kept its earlier value on unreadable text would be noticed.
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
    // Text that is no whole number gives the lower limit: "7a" reads as 1 and not as 7. A leading
    // space or plus sign is accepted, and numbers too long for an int still go to the limit on
    // their own side, 50 or 1.
    for (const TSpinCase& C : Cases) {
        Size.SetText(C.Text);
        EXPECT_EQ(Size.Value(), C.Value) << '"' << C.Text << '"';
    }
    // With a range that starts at zero, empty text gives 0, which shows that the fallback is the
    // lower limit and not a fixed 1.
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
    // With the old "5" selected, the first key replaces it. The texts seen are then "9" and "99"
    // instead of "5" with digits added.
    Field->selectAll();
    QTest::keyClicks(Field, "99");
    // Every key raises Change, and 99 may stand in the field while the user is still typing,
    // although it is over the limit of 50.
    EXPECT_EQ(Seen, (std::vector<QString>{"9", "99"}));
    // Moving the focus away is what corrects the text. The correction raises Change as well, so a
    // listener ends up with the same "50" that the field shows.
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
    // The style decides where the arrow buttons are, so the test describes the field to it and
    // asks for the up arrow's rectangle instead of assuming a position. Both steps are marked as
    // possible, since the value is 49 here.
    Option.initFrom(Field);
    Option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    Option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect Up =
        Field->style()->subControlRect(QStyle::CC_SpinBox, &Option, QStyle::SC_SpinBoxUp, Field);
    QTest::mouseClick(Field, Qt::LeftButton, Qt::NoModifier, Up.center());
    EXPECT_EQ(Field->Text(), "50");
}

TEST(TSpinEdit, ArrowsShowWhetherTheyCanStepAsSoonAsTheValueChanges) {
    QWidget Window;
    auto* Field = new TSpinEdit(0, 10, 0, &Window);
    Field->setGeometry(0, 0, 65, 22);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    // What the screen shows now, against what a fresh paint of the field shows.
    auto OnScreen = [&] {
        Idle();
        return Window.windowHandle()->screen()->grabWindow(Window.winId(), 0, 0, 65, 22).toImage();
    };
    // grab() renders the field anew, so it shows the present state whether or not the field asked
    // for a repaint. That makes it the measure for the screen.
    auto Fresh = [&] { return Field->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    struct TStep {
        const char* What;
        std::function<void()> Act;
    };
    // The steps build on each other: the value goes from 0 to 3, 10, 9, 10 and 0. It so leaves and
    // reaches both limits, where one of the arrows changes between usable and not.
    const TStep Steps[] = {
        {"typed 3 over 0",
         [&] {
             Field->setFocus();
             Field->selectAll();
             QTest::keyClicks(Field, "3");
         }},
        {"typed 10",
         [&] {
             Field->selectAll();
             QTest::keyClicks(Field, "10");
         }},
        {"stepped down from the top", [&] { QTest::keyClick(Field, Qt::Key_Down); }},
        {"stepped up to the top", [&] { QTest::keyClick(Field, Qt::Key_Up); }},
        {"set to the bottom", [&] { Field->SetValue(0); }},
    };
    for (const TStep& S : Steps) {
        SCOPED_TRACE(S.What);
        S.Act();
        const QImage Screen = OnScreen().convertToFormat(QImage::Format_RGB32);
        const QImage Expected = Fresh();
        // The arrows sit at the right end; the text with its cursor may blink.
        const QRect Arrows(Expected.width() - 18, 0, 18, Expected.height());
        EXPECT_EQ(Screen.copy(Arrows), Expected.copy(Arrows));
    }
}

// A label too small for its text grows to hold it once shown, and again when its face grows,
// whatever it measured before.
TEST(TLabel, GrowsToHoldItsLinesInTheFaceItIsShownIn) {
    QWidget Window;
    Window.resize(400, 200);
    auto* Label = new TLabel("УСЛОВИЕ:\nВолновой алгоритм в лабиринте. ", {8, 8, 10, 10}, &Window);
    // The metrics are made from the label's present font on each call, so the same check serves
    // before and after the font change. Each line must fit the width and all lines together the
    // height.
    auto Holds = [Label] {
        const QFontMetrics Metrics(Label->font());
        bool Whole = true;
        for (const QString& Line : Label->Lines()) {
            Whole = Whole && Metrics.horizontalAdvance(Line) <= Label->width();
        }
        return Whole && Label->Lines().size() * Metrics.height() <= Label->height();
    };
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EXPECT_TRUE(Holds()) << Label->width() << " x " << Label->height();
    QFont Larger = Label->font();
    // QFontInfo gives the size in pixels that is really used. QFont::pixelSize() is -1 for a font
    // set in points and could not be doubled.
    Larger.setPixelSize(2 * QFontInfo(Larger).pixelSize());
    // The font is set on the window and has to reach the label by inheritance. No events are
    // processed before the next check, so the label must grow while the font change is being
    // handled.
    Window.setFont(Larger);
    EXPECT_TRUE(Holds()) << Label->width() << " x " << Label->height();
}

TEST(TRadioGroup, ItemsStandInsideTheFrameBelowItsTopLine) {
    QWidget Window;
    auto* Four = new TRadioGroup("Компоненты", {"Старт", "Финиш", "Стена", "Пусто"}, &Window);
    Four->setGeometry(0, 0, 81, 97);
    auto* Two = new TRadioGroup("Способ ввода ", {"Вручную", "Рандомно"}, &Window);
    Two->setGeometry(100, 0, 89, 81);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    for (TRadioGroup* Group : {Four, Two}) {
        // The frame's top line is the first row, from the top, darker than the face all along;
        // the caption above it has gaps between its letters.
        const QImage P = Group->grab().toImage();
        // The face colour is read at half the width and 10 pixels above the bottom edge, below the
        // items' texts.
        const QColor Face = P.pixelColor(P.width() / 2, P.height() - 10);
        int FrameTop = -1;
        for (int Y = 0; Y < P.height() && FrameTop < 0; ++Y) {
            bool Line = true;
            for (int X = 4; X < P.width() - 4 && Line; ++X) {
                // A pixel counts as part of the line only if it is more than 8 darker than the
                // face: with a face of 240 it has to be below 232. The 4 pixels at either side are
                // skipped, and one lighter pixel rules the row out.
                Line = P.pixelColor(X, Y).lightness() + 8 < Face.lightness();
            }
            FrameTop = Line ? Y : -1;
        }
        // Stays -1 when no row qualifies. The test stops then, as every item would lie below a
        // line at -1.
        ASSERT_GE(FrameTop, 0);
        for (int I = 0; I < Group->Count(); ++I) {
            const QRect Item = Group->Item(I)->geometry();
            SCOPED_TRACE(Group->Item(I)->text().toStdString());
            EXPECT_GT(Item.top(), FrameTop);
            EXPECT_LT(Item.bottom(), Group->height() - 2);
            if (I > 0) {
                // QRect's bottom is the last row that still belongs to the rectangle, so a greater
                // top means that neighbouring items do not overlap.
                EXPECT_GT(Item.top(), Group->Item(I - 1)->geometry().bottom());
            }
        }
    }
}

TEST(TRadioGroup, TabStopsAtTheCheckedItemOrTheFirst) {
    QWidget Window;
    auto* Group = new TRadioGroup("Компоненты", {"Старт", "Финиш", "Стена", "Пусто"}, &Window);
    Group->setGeometry(0, 0, 81, 97);
    auto* Before = new QPushButton("a", &Window);
    Before->setGeometry(100, 0, 30, 20);
    // Qt's tab order follows creation by default, and this button is created after the group. The
    // chain puts it directly before the first item, with the other items following in order.
    QWidget::setTabOrder(Before, Group->Item(0));
    for (int I = 0; I + 1 < Group->Count(); ++I) {
        QWidget::setTabOrder(Group->Item(I), Group->Item(I + 1));
    }
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    // -1 stands for no checked item, where Tab must go to the first one. Going from 3 to 1
    // afterwards shows that the stop follows the checked item backwards too.
    for (const int Checked : {-1, 3, 1}) {
        SCOPED_TRACE(Checked);
        Group->SetItemIndex(Checked);
        Before->setFocus();
        QTest::keyClick(Before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Group->Item(Checked < 0 ? 0 : Checked));
    }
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
        // A radio button reacts only on its indicator and label, not on the empty space beside
        // them. A point 8 pixels from the left at half height hits that part whatever the item's
        // width.
        QTest::mouseClick(Group->Item(I), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, Group->Item(I)->height() / 2));
    };
    ClickItem(1);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Group->ItemIndex(), 1);
    // Clicking the item that is already checked changes nothing, so it must not count as a second
    // choice.
    ClickItem(1);
    EXPECT_EQ(Clicks, 1);
    Group->SetItemIndex(-1);
    EXPECT_EQ(Group->ItemIndex(), -1);
    // Qt does not let the checked button of an exclusive set be unchecked on its own, so the
    // buttons themselves are looked at here and not just the index.
    EXPECT_FALSE(Group->Item(0)->isChecked() || Group->Item(1)->isChecked());
    Group->SetItemIndex(0);
    EXPECT_EQ(Clicks, 1);
    // The count is still 1 after all the changes made by the program. Once the choice is cleared,
    // a click on item 1 is a change again and brings it to 2, although item 1 was also the user's
    // last choice.
    Group->SetItemIndex(-1);
    ClickItem(1); // the same item as before, chosen afresh
    EXPECT_EQ(Clicks, 2);
}

TEST(MessageBox, PlainModalBoxTitledByTheProgramCentredAndIdleKeepsRunning) {
    TApplicationEvents Events;
    int Idles = 0;
    // Done must arrive as true each time; this handler leaves it so and only counts.
    QObject::connect(&Events, &TApplicationEvents::Idle, [&](bool& Done) {
        EXPECT_TRUE(Done);
        ++Idles;
    });
    QRect Where;
    const TSeenMessage Seen = AnswerMessage([&] {
        // ShowMessage does not return while the box is open, so its place is read by a timer that
        // fires inside the box's own event loop.
        QTimer::singleShot(20, [&] {
            if (QWidget* Box = QApplication::activeModalWidget()) {
                Where = Box->frameGeometry();
            }
        });
        TMessageBoxOut Out(nullptr);
        // Reset right before the box opens, so that idle events from before it do not count.
        Idles = 0;
        Out.ShowMessage("Гранат потрачено: 3");
    });
    EXPECT_TRUE(Seen.Shown);
    EXPECT_EQ(Seen.Title, "Проходчик");
    EXPECT_EQ(Seen.Text, "Гранат потрачено: 3");
    EXPECT_EQ(Seen.Buttons, 1);
    EXPECT_FALSE(Seen.HasIcon);
    EXPECT_GT(Idles, 0);
    // The rectangle stays invalid if no modal box was active when the timer fired, and the
    // position is then not judged.
    if (Where.isValid()) {
        const QPoint Centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The distance is the horizontal and the vertical offset added up: 2 and 2 still pass, 3
        // and 2 do not. This leaves room for rounding and uneven frames.
        EXPECT_LE((Where.center() - Centre).manhattanLength(), 4);
    }
}

} // namespace

// A change is seen at once by the program and reaches the file only when the user pauses, or
// when the program asks; clearing forgets what was waiting too.
TEST(Settings, ChangesWaitForAPauseBeforeReachingTheFile) {
    TSettings Store;
    // Values stored by an earlier run would otherwise look as if they had been written by this
    // one.
    Store.Clear();
    // QSettings objects for the same file within one program see each other's changes at once,
    // even unsaved ones. An invalid answer therefore means that the store is still holding the
    // change back itself.
    auto InFile = [] { return QSettings().value("cellSize"); };
    Store.SetValue("cellSize", 24);
    Store.SetValue("cellSize", 30);
    EXPECT_EQ(Store.Value("cellSize").toInt(), 30);
    EXPECT_FALSE(InFile().isValid());
    // Returns as soon as the value appears; five times the pause is just the limit for slow
    // machines. Of the two quick changes, only the last one, 30, may arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return InFile().isValid(); }, 5 * TSettings::IdleMs));
    EXPECT_EQ(InFile().toInt(), 30);
    Store.SetValue("cellSize", 12);
    // Writes what is waiting without the pause, so the next line can check the file directly.
    Store.Flush();
    EXPECT_EQ(InFile().toInt(), 12);
    Store.SetValue("recentFiles", QStringList{"/a.maze"});
    Store.Clear();
    EXPECT_FALSE(Store.Value("recentFiles").isValid());
    EXPECT_FALSE(Store.Value("cellSize").isValid());
    // Waits beyond the pause to give a leftover delayed write the chance to happen. The cellSize
    // of 12 that Flush had written must still be gone afterwards.
    QTest::qWait(TSettings::IdleMs + 200);
    EXPECT_FALSE(InFile().isValid());
}

// Qt's own buttons and dialogs speak the window's language.
TEST(QtTranslations, QtsOwnTextsSpeakTheWindowsLanguage) {
    // The rows run in order and each starts from the language the previous one installed. The
    // English row thus also checks that the Russian texts are taken out again, and the last that
    // they can return.
    const struct {
        TLanguage Language;
        const char* Catalogue;
        const char* Cancel;
    } Rows[] = {
        {TLanguage::Russian, "ru", "Отмена"},
        {TLanguage::English, "", "Cancel"},   // Qt as it is written
        {TLanguage::Russian, "ru", "Отмена"}, // and back again
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Catalogue);
        // Only the first two letters of the returned name are compared, so a longer name of the
        // Russian catalogue passes too. For English the name must be empty.
        EXPECT_EQ(InstallQtTranslations(Row.Language).left(2), Row.Catalogue);
        // The box is built after the language is installed, because a standard button gets its
        // text when it is created.
        QMessageBox Box(QMessageBox::Question, "?", "?", QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(Box.button(QMessageBox::Cancel)->text(), Row.Cancel);
    }
    // Translations belong to the whole application, so the program's own language is put back for
    // the tests that follow.
    InstallQtTranslations(AppLanguage());
}

// The user's languages, first choice first: Russian for Russian, English for every other.
TEST(QtTranslations, TheUsersLanguagesGiveRussianOrEnglish) {
    const struct {
        QStringList Languages;
        TLanguage Expected;
    } Rows[] = {
        {{"ru-RU", "ru"}, TLanguage::Russian},
        {{"ru"}, TLanguage::Russian},
        {{"RU_ru"}, TLanguage::Russian},
        {{"en-GB", "en"}, TLanguage::English},
        {{"C"}, TLanguage::English},
        {{}, TLanguage::English},
        {{"de-DE", "de"}, TLanguage::English},
        {{"de-DE", "ru-RU"}, TLanguage::Russian}, // the first one we speak
        {{"en-US", "ru-RU"}, TLanguage::English},
        {{"rue"}, TLanguage::English}, // Rusyn is not Russian
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Languages.join(',').toStdString());
        // The first entry that is Russian or English decides and others are passed over: German
        // before Russian gives Russian, English before Russian gives English. With nothing
        // suitable, as with an empty list, the answer is English. Letter case and the kind of
        // separator make no difference.
        EXPECT_EQ(LanguageOfUiLanguages(Row.Languages), Row.Expected);
    }
}

// The program's style reads Fusion's group box frame and paints the tool bar its own way, for a
// faster start: the pixels stay Fusion's own.
TEST(ProgramStyle, PaintsTheGroupBoxAndTheToolBarAsFusionDoes) {
    // The test owns this style, as QWidget::setStyle does not take it over. It is declared before
    // the window and so outlives the box that borrows it.
    const std::unique_ptr<QStyle> Fusion(QStyleFactory::create("Fusion"));
    ASSERT_NE(Fusion, nullptr);
    QMainWindow Window;
    QToolBar* Bar = Window.addToolBar("bar");
    auto* Box = new QGroupBox("Способ ввода ", &Window);
    Window.setCentralWidget(Box);
    Window.resize(536, 200);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    const QRect BarRect(0, 0, 536, 39);
    // Both styles get the same hand-made description of a single horizontal bar at the top, so any
    // difference in the pictures comes from the style and not from the window's layout.
    auto PaintBar = [&](const QStyle& Style) {
        QStyleOptionToolBar Option;
        Option.initFrom(Bar);
        Option.rect = BarRect;
        Option.state |= QStyle::State_Horizontal;
        Option.toolBarArea = Qt::TopToolBarArea;
        Option.positionOfLine = QStyleOptionToolBar::OnlyOne;
        Option.positionWithinLine = QStyleOptionToolBar::OnlyOne;
        QImage Picture(BarRect.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Filling it gives both styles the same ground under
        // whatever they leave unpainted or paint half transparent.
        Picture.fill(Bar->palette().window().color());
        QPainter P(&Picture);
        Style.drawControl(QStyle::CE_ToolBar, &Option, &P, Bar);
        return Picture;
    };
    EXPECT_EQ(PaintBar(*QApplication::style()), PaintBar(*Fusion));
    // Fusion first, reading the frame as Qt does, then ours from an emptied cache.
    QPixmapCache::clear();
    Box->setStyle(Fusion.get());
    const QImage FusionBox = Box->grab().toImage();
    // With no style of its own, the box goes back to the application's style, the one under test.
    Box->setStyle(nullptr);
    // Emptied once more so that the second picture cannot reuse pixmaps that Fusion has just
    // cached, which would make the two equal without the program's style drawing anything itself.
    QPixmapCache::clear();
    const QImage OurBox = Box->grab().toImage();
    EXPECT_EQ(OurBox, FusionBox);
}
