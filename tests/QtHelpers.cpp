// Helpers for the widget and window tests.
#include "QtHelpers.h"

#include "StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

// Lets tests work widgets with simulated input and read the outcome back from pixels, dialogs and
// files. The cell readers take a picture grabbed earlier but work out the cell's place from the
// grid as it stands, so the grid must not scroll or resize in between. The dialog helpers start a
// 5 ms timer before running the action: a modal dialog holds the action in its own event loop,
// where the timer still fires and can answer it. The action's return then ends the polling.
void Idle() {
    QEventLoop Loop;
    // A timer that is not yet due makes the loop wait at least once.
    QTimer::singleShot(1, &Loop, &QEventLoop::quit);
    Loop.exec();
}

QPoint CellCentre(const TStringGrid& Grid, int ACol, int ARow) {
    return Grid.VisibleCellRect(ACol, ARow).center();
}

// A clipped cell has a smaller visible rectangle than its whole one, so equal sizes mean there is
// nothing to scroll.
void ScrollTo(TStringGrid& Grid, int ACol, int ARow) {
    const QRect Whole = Grid.CellQRect(ACol, ARow);
    if (Grid.VisibleCellRect(ACol, ARow).size() == Whole.size()) {
        return;
    }
    const QSize Area = Grid.viewport()->size();
    // Aims the cell's corner at the middle of the viewport: with left 600 and a width of 400 the
    // bar is set to 400. The scroll bar clamps values outside its range, so cells near an edge
    // need no special case.
    Grid.horizontalScrollBar()->setValue(Whole.left() - Area.width() / 2);
    Grid.verticalScrollBar()->setValue(Whole.top() - Area.height() / 2);
}

// The centre is worked out after the scroll, as scrolling moves the cell within the viewport.
void ClickCell(TStringGrid& Grid, int ACol, int ARow, Qt::KeyboardModifiers Modifiers) {
    ScrollTo(Grid, ACol, ARow);
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Modifiers, CellCentre(Grid, ACol, ARow));
}

QImage GridPicture(TStringGrid& Grid) {
    return Grid.viewport()->grab().toImage();
}

// Reads the screen itself instead of rendering the widget again, so the window must already be
// shown. Idle first gives pending paints a chance to run.
QImage GridOnScreen(TStringGrid& Grid) {
    Idle();
    QWidget* Viewport = Grid.viewport();
    QWidget* Window = Viewport->window();
    const QPoint At = Viewport->mapTo(Window, QPoint(0, 0));
    return Window->windowHandle()
        ->screen()
        ->grabWindow(Window->winId(), At.x(), At.y(), Viewport->width(), Viewport->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// One pixel stands for the whole fill: for a cell at (40, 20) it is (48, 21). It lies above the
// rows CellHasLetter scans, and the visible part must be more than 8 pixels wide.
QColor CellFill(const QImage& Picture, const TStringGrid& Grid, int ACol, int ARow) {
    const QRect R = Grid.VisibleCellRect(ACol, ARow);
    return Picture.pixelColor(R.left() + 8, R.top() + 1);
}

bool CellHasWayMark(const QImage& Picture, const TStringGrid& Grid, int ACol, int ARow) {
    const QRect R = Grid.VisibleCellRect(ACol, ARow);
    const QPoint Middle = QRectF(R).center().toPoint();
    // The mark's ink is chosen against the fill, dark or light: either stands apart from it.
    return std::abs(Picture.pixelColor(Middle).lightness() -
                    CellFill(Picture, Grid, ACol, ARow).lightness()) > 60;
}

bool CellHasLetter(const QImage& Picture, const TStringGrid& Grid, int ACol, int ARow) {
    const QRect R = Grid.VisibleCellRect(ACol, ARow);
    const QColor Fill = CellFill(Picture, Grid, ACol, ARow);
    // The bottom line is left out: the focus rectangle's dots run there. The letter's place
    // grows with the cells.
    for (int Y = R.top() + 2; Y < R.bottom(); ++Y) {
        // A cell 20 pixels wide is scanned from left + 2 to left + 10; one 12 wide still gets the
        // minimum, up to left + 7.
        for (int X = R.left() + 2; X <= R.left() + std::max(7, R.width() / 2); ++X) {
            const QColor C = Picture.pixelColor(X, Y);
            const int Distance = std::abs(C.red() - Fill.red()) +
                                 std::abs(C.green() - Fill.green()) +
                                 std::abs(C.blue() - Fill.blue());
            // Dark ink on a light fill, or light ink on a dark one.
            const bool Darker = C.lightness() < Fill.lightness();
            // On a light fill only darker pixels count, on a dark one lighter ones do too. Grey
            // 200 on white has a distance of 165 and is darker, so it counts as ink.
            if (Distance > 60 && (Darker || Fill.lightness() < 128)) {
                return true;
            }
        }
    }
    return false;
}

namespace {

// What a box shows as it is answered: the texts, the buttons' count, the icon, the size.
TSeenMessage SeenOf(const QMessageBox& Box) {
    TSeenMessage Seen;
    Seen.Shown = true;
    Seen.Title = Box.windowTitle();
    Seen.Text = Box.text();
    Seen.Buttons = static_cast<int>(Box.buttons().size());
    Seen.HasIcon = Box.icon() != QMessageBox::NoIcon;
    Seen.Size = Box.size();
    // Derived from the box's own font with bold set, not read from a title as drawn.
    Seen.TitleFont = Box.font();
    Seen.TitleFont.setBold(true);
    return Seen;
}

} // namespace

// Meant for an action that shows one box with an OK button: polling stops at the first box found.
// If none appears, the result keeps its default values.
TSeenMessage AnswerMessage(const std::function<void()>& Action, TStringGrid* Grid) {
    TSeenMessage Seen;
    QTimer Poll;
    Poll.setInterval(5);
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (Box == nullptr || !Box->isVisible()) {
            return;
        }
        Poll.stop();
        Seen = SeenOf(*Box);
        if (const auto* Label = Box->findChild<QLabel*>("qt_msgbox_label")) {
            Seen.Font = Label->font();
        }
        // Grabbed before the click, while the box is still open.
        if (Grid != nullptr) {
            Seen.GridWhileShown = GridPicture(*Grid);
        }
        if (QAbstractButton* Ok = Box->button(QMessageBox::Ok)) {
            QTest::mouseClick(Ok, Qt::LeftButton);
        }
    });
    Poll.start();
    Action();
    Poll.stop();
    return Seen;
}

// Answers boxes in the order they appear, and OK stands in where Presses runs out: with only No
// given, the first box gets No and the second OK.
std::vector<TSeenMessage> AnswerBoxes(const std::function<void()>& Action,
                                      const std::vector<int>& Presses) {
    std::vector<TSeenMessage> Seen;
    QTimer Poll;
    Poll.setInterval(5);
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (Box == nullptr || !Box->isVisible() || Box->property("answered").toBool()) {
            return;
        }
        // A box may still be the active modal widget at a later tick; the mark keeps it from being
        // recorded and pressed twice.
        Box->setProperty("answered", true);
        const std::size_t Index = Seen.size();
        Seen.push_back(SeenOf(*Box));
        const auto Press = static_cast<QMessageBox::StandardButton>(
            Index < Presses.size() ? Presses[Index] : QMessageBox::Ok);
        QAbstractButton* Button = Box->button(Press);
        if (Button == nullptr) {
            // Falls back to the first button; value(0) gives null for an empty list, hence the
            // check below.
            Button = Box->buttons().value(0);
        }
        if (Button != nullptr) {
            QTest::mouseClick(Button, Qt::LeftButton);
        }
    });
    Poll.start();
    Action();
    Poll.stop();
    return Seen;
}

// Each tick handles one thing, in this order: the time-out, a message box, then the file dialog
// itself. The name is typed once, and later ticks only answer questions or cancel.
TFileDialogRun TypeIntoFileDialog(const std::function<void()>& Action, const QString& Name,
                                  const std::vector<int>& Presses) {
    TFileDialogRun Run;
    bool Typed = false;
    bool Refused = false;
    QElapsedTimer Clock;
    Clock.start();
    QTimer Poll;
    Poll.setInterval(5);
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        QWidget* Modal = QApplication::activeModalWidget();
        // The clock starts before Action. Once 5 seconds have passed, each tick rejects whichever
        // dialog is on top, so nested ones close one by one and Action can return.
        if (Clock.elapsed() > 5000) {
            Run.TimedOut = true;
            if (auto* Dialog = qobject_cast<QDialog*>(Modal)) {
                Dialog->reject();
            }
            return;
        }
        if (auto* Box = qobject_cast<QMessageBox*>(Modal); Box != nullptr && Box->isVisible()) {
            if (Box->property("answered").toBool()) {
                return;
            }
            Box->setProperty("answered", true);
            const auto Index = static_cast<std::size_t>(Run.Questions.size());
            Run.Questions << Box->text();
            // Unlike AnswerBoxes, an unlisted question gets No.
            const auto Press = static_cast<QMessageBox::StandardButton>(
                Index < Presses.size() ? Presses[Index] : QMessageBox::No);
            // After No the file dialog may stay open, so a later tick cancels it. Only the latest
            // answer counts: a Yes clears the flag.
            Refused = Press == QMessageBox::No;
            if (QAbstractButton* Button = Box->button(Press)) {
                QTest::mouseClick(Button, Qt::LeftButton);
            } else {
                // Reached when the box lacks the wanted button; Refused still follows the wanted
                // answer, not the way the box closed.
                Box->reject();
            }
            return;
        }
        auto* Dialog = qobject_cast<QFileDialog*>(Modal);
        if (Dialog == nullptr || !Dialog->isVisible()) {
            return;
        }
        // This is the name of the line edit inside Qt's own file dialog; if it is not found,
        // polling goes on until the time-out.
        auto* Edit = Dialog->findChild<QLineEdit*>("fileNameEdit");
        if (Edit == nullptr) {
            return;
        }
        if (!Typed) {
            Typed = true;
            Run.Shown = true;
            // The name the dialog offered, read before typing replaces it.
            Run.Start = Edit->text();
            // Queued: the dialog's question runs its own loop, which the poll must still see.
            QMetaObject::invokeMethod(
                Edit,
                [Edit, Name] {
                    Edit->setFocus();
                    Edit->selectAll();
                    QTest::keyClicks(Edit, Name);
                    QTest::keyClick(Edit, Qt::Key_Return);
                },
                Qt::QueuedConnection);
        } else if (Refused) {
            Dialog->reject();
        }
    });
    Poll.start();
    Action();
    Poll.stop();
    return Run;
}

// Compares 8-bit red, green and blue and ignores alpha; QColor's own == also tells apart colours
// held in different specs.
bool SameColour(const QColor& A, const QColor& B) {
    return A.rgb() == B.rgb();
}

// An existing file is overwritten. The file closes as the function returns, so the bytes are
// flushed before the caller uses the path.
QString TScratchFolder::Write(const QString& Name, const std::string& Bytes) {
    const QString Path = Dir.filePath(Name);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes.data(), static_cast<qint64>(Bytes.size()));
    return Path;
}

// The marker tells a file that cannot be opened from an empty one, which gives an empty string.
std::string TScratchFolder::Read(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll().toStdString() : "<none>";
}

// Selecting all first makes the first character replace the old text; an empty Text therefore
// leaves the old text selected but in place. Characters travel as the events' text with no key
// code, so letters without a Qt key of their own can be typed too.
void TypeInto(QWidget* Field, const QString& Text) {
    Field->setFocus();
    QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar Ch : Text) {
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(Ch));
        QKeyEvent Release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(Field, &Press);
        QApplication::sendEvent(Field, &Release);
    }
}
