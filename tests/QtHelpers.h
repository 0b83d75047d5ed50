// Driving real widgets from tests: idle moments, clicks on cells, pixels, modal messages.
#pragma once

#include "Application.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

class QWidget;
class TStringGrid;

// Runs the event loop until it has waited once, so the idle event has been raised.
void Idle();

// Replaces a field's text as a user does: everything selected, then typed over one key event a
// character (QTest::keyClicks refuses letters outside ASCII).
void TypeInto(QWidget* Field, const QString& Text);

// The centre of a visible cell, in the grid viewport's coordinates.
QPoint CellCentre(const TStringGrid& Grid, int ACol, int ARow);
// Scrolls as a user would until the whole cell is in view.
void ScrollTo(TStringGrid& Grid, int ACol, int ARow);
void ClickCell(TStringGrid& Grid, int ACol, int ARow,
               Qt::KeyboardModifiers Modifiers = Qt::NoModifier);

// What a person sees of the grid now, and one cell's fill (sampled clear of any letter).
QImage GridPicture(TStringGrid& Grid);
QColor CellFill(const QImage& Picture, const TStringGrid& Grid, int ACol, int ARow);
// What the screen shows of the grid's cells once pending paints are done, against GridPicture's
// fresh paint: a part repainted too little still shows what was there before.
QImage GridOnScreen(TStringGrid& Grid);
// True when the cell shows a mark in the letter's place: dark on a light fill, or any that
// stands out of a dark one.
bool CellHasLetter(const QImage& Picture, const TStringGrid& Grid, int ACol, int ARow);
// A dark mark at the middle of the cell: the way's dot or cross.
bool CellHasWayMark(const QImage& Picture, const TStringGrid& Grid, int ACol, int ARow);

struct TSeenMessage {
    bool Shown = false;
    QString Title;
    QString Text;
    int Buttons = 0;
    bool HasIcon = true;
    QFont Font;            // of the text
    QImage GridWhileShown; // the grid as it looked behind the box
    QSize Size;            // of the box as shown
    QFont TitleFont;       // the box's font, bold, as a title bar shows its title
};

// Runs Action, which is expected to open a modal message box; reads the box and presses OK.
TSeenMessage AnswerMessage(const std::function<void()>& Action, TStringGrid* Grid = nullptr);

// Runs Action; each modal message box it opens, in turn, is read and answered with the next of
// Presses (OK once they run out). What each box showed, in order.
std::vector<TSeenMessage> AnswerBoxes(const std::function<void()>& Action,
                                      const std::vector<int>& Presses);

bool SameColour(const QColor& A, const QColor& B);

// What a file dialog driven by TypeIntoFileDialog came to.
struct TFileDialogRun {
    bool Shown = false;
    QString Start;         // the name the dialog offered before anything was typed
    QStringList Questions; // the text of each question it asked, in order
    bool TimedOut = false;
};

// Runs Action, which is expected to open Qt's own (not the system's) file dialog modally: types
// Name into its name box and presses Enter, answers each question the dialog asks with the next
// of Presses (No once they run out, and then the dialog is cancelled). Gives up after seconds.
TFileDialogRun TypeIntoFileDialog(const std::function<void()>& Action, const QString& Name,
                                  const std::vector<int>& Presses);

// A fresh folder for a test's files, removed with the test.
struct TScratchFolder {
    // Writes Bytes to the file Name in the folder; its path.
    QString Write(const QString& Name, const std::string& Bytes);
    // The file's bytes, or "<none>" when it cannot be read.
    std::string Read(const QString& Path);

    QTemporaryDir Dir;
};

// The window made after it speaks Language; the suite's Russian comes back afterwards.
struct TWindowLanguage {
    explicit TWindowLanguage(TLanguage Language) { InstallTranslations(Language); }
    ~TWindowLanguage() { InstallTranslations(TLanguage::Russian); }
    TWindowLanguage(const TWindowLanguage&) = delete;
    TWindowLanguage& operator=(const TWindowLanguage&) = delete;
};
