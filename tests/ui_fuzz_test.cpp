// Seeded random user actions on the real window; after each one the maze state must hold together
// and every state the history gives back must be the one it recorded.
#include "FormDriver.h"

#include <QApplication>
#include <QScrollBar>
#include <QUndoStack>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

namespace {

// Half-typed and wrong input beside good numbers: nothing, a lone sign, letters, a leading space,
// digits with a letter, a number too long for 64 bits, and values on both sides of the size limits
// 1 and 50.
const char* const Typed[] = {"",   "-", "+", "abc", " 7", "0", "-5", "99999999999999999999",
                             "1",  "2", "3", "4",   "6",  "9", "12", "50",
                             "99", "7a"};

// Drives the window with random actions and keeps beside it a record of the document at each step
// of the undo history. Act makes one action, Faults looks at the maze and its picture, and
// HistoryFaults compares the document with the record.
struct UserFuzz : testing::Test, TFormDriver {
    std::mt19937 Random;
    std::deque<std::string> Recent; // the last actions, for the failure message

    // The distribution includes both its ends, hence Bound - 1; Bound must be at least 1.
    int Below(int Bound) { return std::uniform_int_distribution<int>(0, Bound - 1)(Random); }

    void Say(const std::string& What) {
        Recent.push_back(What);
        // Keeps the last 25 actions, enough to read in a failure message.
        if (Recent.size() > 25) {
            Recent.pop_front();
        }
    }

    void RandomCell(int& C, int& R) {
        C = Below(Grid().ColCount());
        R = Below(Grid().RowCount());
    }

    // One draw picks the action by bands of a hundred: below 22 a click, 22 to 24 a shift click,
    // and so on. All draws come from Random, so an added, removed or moved draw changes the whole
    // run that follows for a seed. Actions are noted by Say before they are carried out.
    void Act() {
        const int Roll = Below(100);
        int C = 0;
        int R = 0;
        if (Below(100) < 8) {
            // Now and then back or forth through the history instead.
            const bool Back = Below(3) != 0;
            Say(Back ? "undo" : "redo");
            // Tells the listener in WriteDownSteps that the index moves through states already
            // recorded. Without it an undo would overwrite the record with whatever it gave back,
            // and a wrong undo would pass.
            Moving = true;
            if (Back) {
                Form->Undo()->undo();
            } else {
                Form->Undo()->redo();
            }
            Moving = false;
            return;
        }
        if (Roll < 22) {
            RandomCell(C, R);
            Say("click " + std::to_string(C) + "," + std::to_string(R));
            ClickCell(Grid(), C, R);
        } else if (Roll < 25) {
            RandomCell(C, R);
            Say("shift click " + std::to_string(C) + "," + std::to_string(R));
            ClickCell(Grid(), C, R, Qt::ShiftModifier);
        } else if (Roll < 28) {
            RandomCell(C, R);
            Say("double click " + std::to_string(C) + "," + std::to_string(R));
            // The cell must be inside the viewport before its centre is turned into a point to
            // click.
            ScrollTo(Grid(), C, R);
            QWindow* Window = Form->window()->windowHandle();
            // The click goes to the native window, so the point is taken from the viewport to the
            // screen and from there into the window.
            QTest::mouseDClick(
                Window, Qt::LeftButton, Qt::NoModifier,
                Window->mapFromGlobal(Grid().viewport()->mapToGlobal(CellCentre(Grid(), C, R))));
        } else if (Roll < 44) {
            const Qt::Key Keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                    Qt::Key_Space,  Qt::Key_Return,   Qt::Key_1,    Qt::Key_2,
                                    Qt::Key_3,      Qt::Key_4};
            const Qt::Key K = Keys[Below(static_cast<int>(std::size(Keys)))];
            Qt::KeyboardModifiers M;
            // Ctrl and Shift are drawn apart, one time in four each, so both together come about
            // one time in sixteen.
            M.setFlag(Qt::ControlModifier, Below(4) == 0);
            M.setFlag(Qt::ShiftModifier, Below(4) == 0);
            Say("key " + std::to_string(K) + " mods " + std::to_string(M.toInt()));
            Grid().setFocus();
            QTest::keyClick(&Grid(), K, M);
        } else if (Roll < 49) {
            const int Delta = Below(2) == 0 ? -120 : 120;
            Say("wheel " + std::to_string(Delta));
            const QPointF At(30, 30);
            // The turn of 120 is one notch of a usual wheel, and its sign gives the direction.
            QWheelEvent Wheel(At, Grid().viewport()->mapToGlobal(At), QPoint(), QPoint(0, Delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Grid().viewport(), &Wheel);
        } else if (Roll < 54) {
            const Qt::Key K = Below(2) == 0 ? Qt::Key_Up : Qt::Key_Down;
            Say(std::string("size ") + (K == Qt::Key_Up ? "up" : "down"));
            Form->se_size->setFocus();
            QTest::keyClick(Form->se_size, K);
        } else if (Roll < 60) {
            const char* Text = Typed[Below(static_cast<int>(std::size(Typed)))];
            Say(std::string("size typed \"") + Text + "\"");
            Type(Form->se_size, Text);
        } else if (Roll < 65) {
            if (Below(2) == 0) {
                const char* Text = Typed[Below(static_cast<int>(std::size(Typed)))];
                Say(std::string("grenades typed \"") + Text + "\"");
                Type(Form->se_countGrenade, Text);
            } else {
                Say("grenades up");
                Form->se_countGrenade->setFocus();
                QTest::keyClick(Form->se_countGrenade, Qt::Key_Up);
            }
        } else if (Roll < 71) {
            const int Item = Below(2);
            Say("mode " + std::to_string(Item));
            ChooseItem(Form->rg_inputtype, Item);
        } else if (Roll < 82) {
            const int Item = Below(4);
            Say("component " + std::to_string(Item));
            // The item is drawn and noted even while the group is hidden, so a line in the log
            // does not prove that something was chosen.
            if (Form->rg_components->isVisible()) {
                ChooseItem(Form->rg_components, Item);
            }
        } else if (Roll < 85) {
            Say("clear");
            QTest::mouseClick(Form->btn_clear, Qt::LeftButton);
        } else if (Roll < 96) {
            Say("task");
            const TSeenMessage Seen = PressTask();
            // A press may bring no message; only the answered ones count as searches.
            if (Seen.Shown) {
                ++Searches;
            }
        } else {
            Say("tab");
            // With no widget in focus the key goes to the form.
            QWidget* Focus = QApplication::focusWidget();
            QTest::keyClick(Focus != nullptr ? Focus : Form, Qt::Key_Tab);
        }
    }

    // The document as the user sees it: the maze, the size field and the grenade field.
    std::string Document() const {
        // Takes the fields' text and not their values, so a half-typed entry counts as a change of
        // the document.
        return State() + "|" + Form->se_size->Text().toStdString() + "|" +
               Form->se_countGrenade->Text().toStdString();
    }

    // Each state of the history by its index, written down as the actions make it; after any
    // action the document must be the one written at the index the history stands at (an action
    // that changed it without a step would differ), and the history is clean exactly where the
    // document is the untitled start.
    void WriteDownSteps() {
        Writer = QObject::connect(Form->Undo(), &QUndoStack::indexChanged, [this](int Index) {
            if (!Moving) {
                // Cuts the record at the new step, just as a new action throws away the steps that
                // could be redone. With steps 0 to 5 recorded and the history back at 3, a new
                // action gives index 4: five entries stay and the last is written anew.
                ByIndex.resize(static_cast<std::size_t>(Index) + 1);
                ByIndex.back() = Document();
            }
        });
    }
    std::string HistoryFaults() {
        const auto At = static_cast<std::size_t>(Form->Undo()->index());
        std::string Out;
        // The bound is tested first, since an index beyond the record has nothing to compare with
        // and is a fault too.
        if (At >= ByIndex.size() || ByIndex[At] != Document()) {
            Out += "the state at step " + std::to_string(At) + " is not the one recorded:\n" +
                   (At < ByIndex.size() ? ByIndex[At] : std::string("(none)")) + "\n";
        }
        // Clean and equal to the start must go together, so either one without the other is
        // reported.
        if (Form->Undo()->isClean() != (Document() == Start)) {
            Out += Form->Undo()->isClean() ? "clean, but not the start; "
                                           : "the start, but not clean; ";
        }
        return Out;
    }

    // Returns all the faults found as one text, empty if there are none. A wrong size ends the
    // check at once, because everything below indexes the map by N.
    std::string Faults() {
        const int N = Grid().ColCount();
        std::ostringstream Out;
        // The field may hold a number outside the limits while the grid keeps within them: a value
        // of 99 calls for 50 cells a side.
        if (Grid().RowCount() != N || static_cast<int>(Map.size()) != N ||
            N != std::clamp(Form->se_size->Value(), 1, 50)) {
            Out << "grid " << N << "x" << Grid().RowCount() << ", map " << Map.size()
                << ", size field " << Form->se_size->Value() << "; ";
            return Out.str();
        }
        for (const auto& Row : Map) {
            if (static_cast<int>(Row.size()) != N) {
                return "map row of another length";
            }
        }
        auto Placed = [&](TCellPos P, const char* Name) {
            // Row -1 marks a start or finish not placed, which is no fault.
            if (P.Row == -1) {
                return;
            }
            if (P.Row < 0 || P.Col < 0 || P.Row >= N || P.Col >= N) {
                Out << Name << " outside; ";
            } else if (Map[static_cast<std::size_t>(P.Row)][static_cast<std::size_t>(P.Col)] != 0) {
                Out << Name << " on a wall; ";
            }
        };
        Placed(StartPos, "start");
        Placed(FinishPos, "finish");
        // Two positions not yet placed would also compare equal, so the start must be placed
        // first.
        if (StartPos.Row != -1 && StartPos == FinishPos) {
            Out << "start on the finish; ";
        }
        const QImage Picture = GridPicture(Grid());
        const bool Layer = Grid().HasPaintedLayer();
        for (int R = 0; R < N; ++R) {
            for (int C = 0; C < N; ++C) {
                const TCellPos P{R, C};
                const QString Want = P == StartPos ? "s" : P == FinishPos ? "f" : "";
                if (Grid().Cells(C, R) != Want) {
                    Out << "text at " << C << "," << R << "; ";
                }
                // A cell not shown whole has no reliable pixels. Its text has been checked above,
                // so only the colours and the letter are passed over.
                if (Grid().VisibleCellRect(C, R).size() != QSize(10, 10)) {
                    continue;
                }
                const bool Wall =
                    Map[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)] == 1;
                const QColor Fill = CellFill(Picture, Grid(), C, R);
                const bool Plain = SameColour(Fill, Wall ? Qt::black : Qt::white);
                // While a layer is painted a cell may show either the plain colour or the way's,
                // because this check does not know which cells the way covers.
                const bool Way =
                    Layer && SameColour(Fill, Wall ? ToQColor(clPathWall) : ToQColor(clPathFree));
                if (!Plain && !Way) {
                    Out << "pixel at " << C << "," << R << " is " << Fill.name().toStdString()
                        << "; ";
                }
                if (!Want.isEmpty() && !CellHasLetter(Picture, Grid(), C, R)) {
                    Out << "letter missing at " << C << "," << R << "; ";
                }
            }
        }
        // Waiting events are handled before the task button is read.
        Idle();
        if (Form->btn_Task->isEnabled() != (StartPos.Row != -1 && FinishPos.Row != -1)) {
            Out << "task button enabled wrongly; ";
        }
        return Out.str();
    }

    std::string History() const {
        std::string Text;
        for (const std::string& Line : Recent) {
            Text += "  " + Line + "\n";
        }
        return Text;
    }

    long Searches = 0;
    // The document at each index of the undo history; entry 0 is the start.
    std::vector<std::string> ByIndex;
    std::string Start;
    bool Moving = false; // an undo or redo is under way
    QMetaObject::Connection Writer;
    // The window outlives the record: the history empties itself when the window goes.
    ~UserFuzz() override { QObject::disconnect(Writer); }
};

// The seed can be set from outside to repeat a failure. Text that is not a number reads as 0.
std::uint32_t FirstSeed() {
    const char* Wanted = std::getenv("PROKH_FUZZ_SEED");
    return Wanted != nullptr ? static_cast<std::uint32_t>(std::strtoul(Wanted, nullptr, 10)) : 1U;
}

// By default 1500 actions for each of three seeds, 4500 in all. Text that is not a number gives 0,
// and then no action is made.
long ActionsPerSeed() {
    const char* Wanted = std::getenv("PROKH_FUZZ_ACTIONS");
    return Wanted != nullptr ? std::atol(Wanted) : 1500;
}

// The window and its history live on from seed to seed; only the generator and the action log
// begin anew. A later seed therefore starts from the maze the one before left, and started alone
// it may run differently.
TEST_F(UserFuzz, MazeStateHoldsTogetherAfterEveryAction) {
    long Actions = 0;
    Start = Document();
    // The start is written down by hand before listening begins, since the signal comes only when
    // the index changes.
    ByIndex = {Start};
    WriteDownSteps();
    for (std::uint32_t Seed = FirstSeed(); Seed < FirstSeed() + 3; ++Seed) {
        Random.seed(Seed);
        Recent.clear();
        // Typed before the loop and not noted in the log; the listener still records it if it
        // makes a step.
        Type(Form->se_size, "5");
        for (long I = 0; I < ActionsPerSeed(); ++I) {
            Act();
            ++Actions;
            const std::string Fault = Faults() + HistoryFaults();
            // Stops at the first fault, while the log still ends with the action that caused it.
            ASSERT_EQ(Fault, "") << "seed " << Seed << ", action " << I << "; last actions:\n"
                                 << History() << State();
        }
    }
    std::printf("fuzzed %ld actions, %ld searches answered\n", Actions, Searches);
}

} // namespace
