// Drives the real form, alone or in its frame, as a user does and reads back its state, texts and
// pixels.
#pragma once

#include "Application.h"
#include "MazeFrame.h"
#include "QtHelpers.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WaveBar.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// Two wall columns (6 and 13) across a 20 x 20 maze, the start and the finish in opposite
// corners: layers that end with twenty walls and a long way back, the longest the panel says.
inline std::string TwoWallColumns20() {
    std::string Text;
    for (int R = 0; R < 20; ++R) {
        for (int C = 0; C < 20; ++C) {
            Text += R == 0 && C == 0     ? 's'
                    : R == 19 && C == 19 ? 'f'
                    : C == 6 || C == 13  ? '#'
                                         : '.';
        }
        Text += R < 19 ? "\n" : "";
    }
    return Text;
}

// The form alone, as designed, or inside the program's frame with its menu bar.
enum class TFrame { FormAlone, Framed };

struct TFormDriver {
    explicit TFormDriver(TFrame Frame = TFrame::FormAlone) {
        if (Frame == TFrame::Framed) {
            Settings().Clear(); // every test starts from a fresh install: no zoom, no recent files
            auto Made = std::make_unique<TMazeFrame>();
            Main = Made.get();
            Form = Main->Form();
            Shown = std::move(Made);
        } else {
            auto Alone = std::make_unique<TForm1>();
            Form = Alone.get();
            Shown = std::move(Alone);
        }
        Form1 = Form;
        Shown->show();
        Shown->activateWindow();
        Active = QTest::qWaitForWindowActive(Shown.get());
    }
    ~TFormDriver() { Form1 = nullptr; }
    TFormDriver(const TFormDriver&) = delete;
    TFormDriver& operator=(const TFormDriver&) = delete;

    TStringGrid& Grid() { return *Form->SG_Map; }
    bool Active = false; // the window got the focus, as the key tests need

    // A key as the window gets it, wherever the focus is.
    void Key(int K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QWidget* Focus = QApplication::focusWidget();
        QTest::keyClick(Focus != nullptr ? Focus : Shown.get(), static_cast<Qt::Key>(K), M);
    }
    // The window back in front after a box or a dialog took the focus.
    void Reactivate() {
        Shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Shown.get()));
    }

    void ChooseItem(TRadioGroup* Group, int Item) {
        QRadioButton* Button = Group->Item(Item);
        QTest::mouseClick(Button, Qt::LeftButton, Qt::NoModifier, QPoint(7, Button->height() / 2));
    }

    // Replaces the field's text as a user does: select it all, then type over it.
    void Type(TSpinEdit* Field, const QString& Text) {
        Field->setFocus();
        Field->selectAll();
        if (Text.isEmpty()) {
            QTest::keyClick(Field, Qt::Key_Delete);
        } else {
            QTest::keyClicks(Field, Text);
        }
    }

    // Sets the size and draws the maze cell by cell by hand, letters last.
    void DrawMaze(const std::string& Text) {
        const auto N =
            static_cast<int>(Text.find('\n') == std::string::npos ? Text.size() : Text.find('\n'));
        Type(Form->se_size, QString::number(N));
        Grid().setFocus();
        ChooseItem(Form->rg_inputtype, itByHand);
        for (const int Component : {cmWall, cmStart, cmFinish}) {
            const char Wanted = Component == cmWall ? '#' : Component == cmStart ? 's' : 'f';
            ChooseItem(Form->rg_components, Component);
            for (int R = 0; R < N; ++R) {
                for (int C = 0; C < N; ++C) {
                    if (Text[static_cast<std::size_t>(R * (N + 1) + C)] == Wanted) {
                        ClickCell(Grid(), C, R);
                    }
                }
            }
        }
    }

    // The start closed in by two walls ("s#.\n#..\n..f") with a limit of 2, its cells 20 pixels,
    // the wave begun stepwise and Steps steps taken (Framed only): the pixel tests' tints.
    void StepClosedMazeAt20Pixels(int Steps) {
        DrawMaze("s#.\n#..\n..f");
        Type(Form->se_countGrenade, "2");
        Idle();
        Grid().SetCellSize(20);
        Main->Wave->actStepwise->trigger();
        for (int I = 0; I < Steps; ++I) {
            Key(Qt::Key_F6);
        }
    }

    // The maze state as ASCII: '#' wall, '.' free, 's' and 'f' where StartPos and FinishPos are.
    std::string State() const {
        std::string Out;
        for (std::size_t R = 0; R < Map.size(); ++R) {
            if (R > 0) {
                Out += '\n';
            }
            for (std::size_t C = 0; C < Map[R].size(); ++C) {
                const TCellPos P{static_cast<int>(R), static_cast<int>(C)};
                Out += P == StartPos ? 's' : P == FinishPos ? 'f' : Map[R][C] == 1 ? '#' : '.';
            }
        }
        return Out;
    }

    // The cell texts as ASCII: the letter, or '.' for an empty cell.
    std::string Letters() {
        std::string Out;
        for (int R = 0; R < Grid().RowCount(); ++R) {
            if (R > 0) {
                Out += '\n';
            }
            for (int C = 0; C < Grid().ColCount(); ++C) {
                const QString T = Grid().Cells(C, R);
                Out += T.isEmpty() ? std::string(".") : T.toStdString();
            }
        }
        return Out;
    }

    // What the grid shows, read from its pixels: '#' black, '.' white, 'o' green, 'x' red, '?'
    // anything else; a letter shows as 's'/'f' on white and 'S'/'F' on green.
    std::string Screen(const QImage& Picture) {
        std::string Out;
        for (int R = 0; R < Grid().RowCount(); ++R) {
            if (R > 0) {
                Out += '\n';
            }
            for (int C = 0; C < Grid().ColCount(); ++C) {
                const QColor Fill = CellFill(Picture, Grid(), C, R);
                char Ch = SameColour(Fill, Qt::black)              ? '#'
                          : SameColour(Fill, Qt::white)            ? '.'
                          : SameColour(Fill, ToQColor(clPathFree)) ? 'o'
                          : SameColour(Fill, ToQColor(clPathWall)) ? 'x'
                                                                   : '?';
                if ((Ch == 'o' || Ch == 'x') && Grid().Cells(C, R).isEmpty()) {
                    // A cell of the way with no letter carries its dot or cross instead.
                    Ch = CellHasWayMark(Picture, Grid(), C, R) ? Ch : '?';
                } else if (CellHasLetter(Picture, Grid(), C, R)) {
                    const char L =
                        Grid().Cells(C, R).isEmpty() ? '?' : Grid().Cells(C, R).toLatin1()[0];
                    Ch = Ch == 'o' ? static_cast<char>(L - 'a' + 'A') : Ch == '.' ? L : '?';
                }
                Out += Ch;
            }
        }
        return Out;
    }
    std::string Screen() { return Screen(GridPicture(Grid())); }

    TSeenMessage PressTask() {
        Idle();
        return AnswerMessage([this] { QTest::mouseClick(Form->btn_Task, Qt::LeftButton); },
                             &Grid());
    }

    std::unique_ptr<QWidget> Shown; // the top-level window
    TForm1* Form = nullptr;
    TMazeFrame* Main = nullptr; // with TFrame::Framed only
};
