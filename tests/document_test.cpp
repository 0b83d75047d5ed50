// Tests of the maze as a document: the grenade limit in it, undo and redo from every control,
// what "unsaved" means after undoing opens, and steps that hold only what they changed.
#include "FormDriver.h"
#include "MazeHistory.h"

#include <QAction>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

struct DocumentFixture : testing::Test, TFormDriver, TScratchFolder {
    DocumentFixture() : TFormDriver(TFrame::Framed) {}
    void SetUp() override {
        ASSERT_TRUE(Active);
        ASSERT_TRUE(Dir.isValid());
    }

    // Opens with no question expected, answering whatever box the opening shows.
    void Open(const QString& Path) {
        AnswerBoxes([&] { Main->OpenFile(Path); }, {});
    }
    // The questions closing the window would ask; the first is cancelled, so the window stays.
    std::vector<TSeenMessage> QuestionsOnClose() {
        auto Seen = AnswerBoxes([&] { Main->close(); }, {QMessageBox::Cancel});
        Main->show();
        Activate();
        return Seen;
    }
    // The document as the user sees it: the maze, the size field and the grenade field.
    std::string Document() {
        return State() + "|" + Form->se_size->Text().toStdString() + "|" +
               Form->se_countGrenade->Text().toStdString();
    }
    QUndoStack& Undo() { return *Form->Undo(); }
    // The headless platform gives the activation back to no window when a message box closes,
    // and a window that is not active gets no shortcuts.
    void Activate() {
        Main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Main));
    }
    void PressUndo(QWidget* Focus) {
        Activate();
        Focus->setFocus();
        QTest::keyClick(Focus, Qt::Key_Z, Qt::ControlModifier);
    }
    void PressRedo(QWidget* Focus) {
        Activate();
        Focus->setFocus();
        QTest::keyClick(Focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

TEST_F(DocumentFixture, TheLimitIsAStepThatIsSavedAndAskedAbout) {
    DrawMaze("s.\n.f");
    ASSERT_TRUE(Main->SaveTo(Dir.filePath("m.maze")));
    const int Steps = Undo().count();
    Type(Form->se_countGrenade, "10"); // two keys, one number: one step
    EXPECT_EQ(Undo().count(), Steps + 1);
    EXPECT_TRUE(Main->isWindowModified());
    EXPECT_EQ(Undo().undoText(), "смену числа гранат");
    const std::vector<TSeenMessage> Asked = QuestionsOnClose();
    ASSERT_EQ(Asked.size(), 1U);
    EXPECT_EQ(Asked[0].Text, "Сохранить изменения?");

    PressUndo(&Grid());
    EXPECT_EQ(Form->se_countGrenade->Text(), "0");
    EXPECT_FALSE(Main->isWindowModified());
    EXPECT_TRUE(QuestionsOnClose().empty());
    PressRedo(&Grid());
    EXPECT_EQ(Form->se_countGrenade->Text(), "10");
    ASSERT_TRUE(Main->SaveTo(Dir.filePath("m.maze")));
    EXPECT_EQ(Read(Dir.filePath("m.maze")), "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 10\ns.\n.f\n");

    // The arrows of the field are steps too; undoing one never touches the maze.
    Form->se_countGrenade->setFocus();
    QTest::keyClick(Form->se_countGrenade, Qt::Key_Down);
    EXPECT_EQ(Form->se_countGrenade->Text(), "9");
    EXPECT_TRUE(Main->isWindowModified());
    PressUndo(&Grid());
    EXPECT_EQ(Document(), "s.\n.f|2|10");
}

TEST_F(DocumentFixture, ChangingTheLimitDropsAWayFoundUnderTheOldOne) {
    DrawMaze("s#f\n###\n...");
    Type(Form->se_countGrenade, "1");
    EXPECT_EQ(PressTask().Text, "Гранат потрачено: 1");
    ASSERT_TRUE(Grid().HasPaintedLayer());
    Type(Form->se_countGrenade, "0");
    EXPECT_FALSE(Grid().HasPaintedLayer());
    EXPECT_EQ(Screen(), State());
    EXPECT_EQ(Form->LastAnswer(), ""); // nothing for the print to give as the answer
    PressUndo(&Grid());
    EXPECT_EQ(Form->se_countGrenade->Text(), "1");
    EXPECT_FALSE(Grid().HasPaintedLayer());
}

// Ctrl+Z and Ctrl+Shift+Z undo and redo the document whichever control has the focus, and never
// undo the typing inside a field instead.
TEST_F(DocumentFixture, UndoKeysWorkFromEveryControl) {
    Type(Form->se_size, "3");
    Type(Form->se_countGrenade, "2");
    ChooseItem(Form->rg_inputtype, itByHand);
    ChooseItem(Form->rg_components, cmWall);
    // Every control of the window that can have the focus, the two fields among them.
    std::vector<QWidget*> Controls;
    for (QWidget* W : Main->findChildren<QWidget*>()) {
        if (W->focusPolicy() != Qt::NoFocus && W->isVisibleTo(Main) && W->isEnabled() &&
            W->focusProxy() == nullptr) {
            Controls.push_back(W);
        }
    }
    ASSERT_NE(std::find(Controls.begin(), Controls.end(), Form->se_size), Controls.end());
    ASSERT_NE(std::find(Controls.begin(), Controls.end(), Form->se_countGrenade), Controls.end());
    for (QWidget* Control : Controls) {
        SCOPED_TRACE(Control->metaObject()->className());
        const std::string Before = Document();
        ClickCell(Grid(), 1, 1);
        const std::string Edited = Document();
        ASSERT_NE(Edited, Before);
        PressUndo(Control);
        EXPECT_EQ(Document(), Before);
        PressRedo(Control);
        EXPECT_EQ(Document(), Edited);
        PressUndo(Control);
        EXPECT_EQ(Document(), Before);
    }
    // One arrow key in the size field wipes the maze; the undo key there brings it back.
    ClickCell(Grid(), 2, 2);
    const std::string Drawn = Document();
    Form->se_size->setFocus();
    QTest::keyClick(Form->se_size, Qt::Key_Up);
    EXPECT_EQ(Document(), "....\n....\n....\n....|4|2");
    PressUndo(Form->se_size);
    EXPECT_EQ(Document(), Drawn);
    EXPECT_EQ(Screen(), State());
    PressUndo(Form->se_size);
    // The field's own steps are the document's too: back through the limit and the size.
    PressUndo(Form->se_size);
    EXPECT_EQ(Document(), "...\n...\n...|3|0");
    PressUndo(Form->se_countGrenade);
    EXPECT_EQ(Document(), ".....\n.....\n.....\n.....\n.....|5|0");
    EXPECT_FALSE(Main->actUndo->isEnabled());
}

// With no input mode chosen a click still applies the hidden component, «Пусто»: it clears the
// cell, and undo brings the wall back.
TEST_F(DocumentFixture, AClickWithNoModeClearsACellThatUndoGivesBack) {
    Open(Write("w.txt", "s#\n#f\n"));
    ASSERT_FALSE(Form->rg_components->isVisible());
    ClickCell(Grid(), 1, 0);
    EXPECT_EQ(State(), "s.\n#f");
    EXPECT_EQ(Screen(), "s.\n#f");
    PressUndo(&Grid());
    EXPECT_EQ(State(), "s#\n#f");
    EXPECT_EQ(Screen(), "s#\n#f");
    EXPECT_FALSE(Main->isWindowModified());
}

// After undoing an open, the file opened before is shown as it was read: unchanged, nothing to
// ask. Undoing the first open gives back the untitled start.
TEST_F(DocumentFixture, UndoingOpensComesBackToCleanStates) {
    const QString A = Write("a.maze", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 3\ns#\n.f\n");
    const QString B = Write("b.txt", "s.#\n.#.\n#.f\n");
    Open(A);
    Open(B);
    EXPECT_EQ(Main->windowTitle(), "b.txt[*] — Проходчик");
    PressUndo(&Grid());
    EXPECT_EQ(Document(), "s#\n.f|2|3");
    EXPECT_EQ(Main->windowTitle(), "a.maze[*] — Проходчик");
    EXPECT_FALSE(Main->isWindowModified());
    EXPECT_TRUE(QuestionsOnClose().empty());
    PressUndo(&Grid());
    EXPECT_EQ(Document(), ".....\n.....\n.....\n.....\n.....|5|0");
    EXPECT_EQ(Main->windowTitle(), "Проходчик");
    EXPECT_TRUE(Undo().isClean());
    EXPECT_TRUE(QuestionsOnClose().empty());
    PressRedo(&Grid());
    PressRedo(&Grid());
    EXPECT_EQ(Main->windowTitle(), "b.txt[*] — Проходчик");
    EXPECT_FALSE(Main->isWindowModified());
}

// What was changed and not saved stays unsaved however the history is walked; what was saved
// is measured against the file as written, not as first read.
TEST_F(DocumentFixture, UndoingOpensKeepsWhatIsUnsavedUnsaved) {
    const QString A = Write("a.maze", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns.\n.f\n");
    const QString B = Write("b.maze", "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\nsf\n..\n");
    ChooseItem(Form->rg_inputtype, itByHand);
    ChooseItem(Form->rg_components, cmWall);
    ClickCell(Grid(), 4, 4); // the untitled maze is drawn on before any open
    Open(A);
    ClickCell(Grid(), 1, 0);
    Open(B); // the edit of a.maze is given up
    PressUndo(&Grid());
    EXPECT_EQ(State(), "s#\n.f");
    EXPECT_TRUE(Main->isWindowModified());
    EXPECT_EQ(QuestionsOnClose().size(), 1U);
    ASSERT_TRUE(Main->SaveTo(A));
    Open(B);
    PressUndo(&Grid());
    EXPECT_FALSE(Main->isWindowModified()); // a.maze as just saved
    PressUndo(&Grid());
    EXPECT_EQ(State(), "s.\n.f");
    EXPECT_TRUE(Main->isWindowModified()); // a.maze as first read: the file now holds the wall
    PressUndo(&Grid());
    EXPECT_EQ(Form->FileName(), "");
    EXPECT_FALSE(Undo().isClean()); // the untitled maze with its wall
    EXPECT_EQ(QuestionsOnClose().size(), 1U);
}

// «Создать» after an opened file is undone back to that file, unchanged.
TEST_F(DocumentFixture, UndoingANewMazeComesBackToTheFileClean) {
    Open(Write("a.txt", "s#\n.f\n"));
    Main->actNew->trigger();
    EXPECT_EQ(Main->windowTitle(), "Проходчик");
    PressUndo(&Grid());
    EXPECT_EQ(Main->windowTitle(), "a.txt[*] — Проходчик");
    EXPECT_FALSE(Main->isWindowModified());
    EXPECT_TRUE(QuestionsOnClose().empty());
}

// The input mode is part of what a step puts back: after undoing «Рандомно» the group shows the
// mode it had, so choosing «Рандомно» again draws a new maze; redo shows it chosen again.
TEST_F(DocumentFixture, UndoingARandomMazeShowsTheModeItFound) {
    Type(Form->se_size, "6");
    for (const int Before : {int(itNone), int(itByHand)}) {
        if (Before == itByHand) {
            ChooseItem(Form->rg_inputtype, itByHand);
        }
        const std::string Plain = Document();
        ChooseItem(Form->rg_inputtype, itAtRandom);
        const std::string Random = Document();
        ASSERT_NE(Random, Plain);
        PressUndo(Grid().viewport());
        EXPECT_EQ(Form->rg_inputtype->ItemIndex(), Before);
        EXPECT_EQ(Form->rg_components->isVisible(), Before == itByHand);
        EXPECT_FALSE(Form->rg_inputtype->Item(itAtRandom)->isChecked());
        EXPECT_EQ(Document(), Plain);
        PressRedo(Grid().viewport());
        EXPECT_EQ(Form->rg_inputtype->ItemIndex(), int(itAtRandom));
        EXPECT_EQ(Document(), Random);
        PressUndo(Grid().viewport());
        // A click on «Рандомно» again is a new maze, a step of its own.
        const int Steps = Undo().index();
        ChooseItem(Form->rg_inputtype, itAtRandom);
        EXPECT_EQ(Form->rg_inputtype->ItemIndex(), int(itAtRandom));
        EXPECT_EQ(Undo().index(), Steps + 1);
        EXPECT_NE(Document(), Plain);
        PressUndo(Grid().viewport());
    }
}

// Random sequences of the window's actions, each state written down by the history's index;
// walking back and forth must show each exactly as it was.
TEST_F(DocumentFixture, UndoAndRedoGiveBackEveryStateExactly) {
    std::mt19937 Random(7);
    auto Below = [&](int Bound) {
        return std::uniform_int_distribution<int>(0, Bound - 1)(Random);
    };
    std::vector<std::string> ByIndex{Document()};
    Type(Form->se_size, "6");
    ChooseItem(Form->rg_inputtype, itByHand);
    for (int I = 0; I < 600; ++I) {
        const int Roll = Below(100);
        if (Roll < 30) {
            const bool Back = Below(2) == 0;
            const int At = Undo().index();
            (Back ? Main->actUndo : Main->actRedo)->trigger();
            if (Undo().index() != At) {
                ASSERT_EQ(Document(), ByIndex[static_cast<std::size_t>(Undo().index())])
                    << "step " << I << (Back ? ", undo to " : ", redo to ") << Undo().index();
                ASSERT_EQ(Screen(), State()) << "step " << I;
            }
            continue;
        }
        if (Roll < 75) {
            if (Form->rg_components->isVisible()) {
                ChooseItem(Form->rg_components, Below(4));
            }
            ClickCell(Grid(), Below(Grid().ColCount()), Below(Grid().RowCount()));
        } else if (Roll < 82) {
            Type(Form->se_countGrenade, QString::number(Below(11)));
        } else if (Roll < 86) {
            Type(Form->se_size, QString::number(3 + Below(5)));
            ChooseItem(Form->rg_inputtype, itByHand);
        } else if (Roll < 92) {
            ChooseItem(Form->rg_inputtype, itAtRandom);
            ChooseItem(Form->rg_inputtype, itByHand);
        } else if (Roll < 95) {
            QTest::mouseClick(Form->btn_clear, Qt::LeftButton);
            ChooseItem(Form->rg_inputtype, itByHand);
        } else {
            Form->se_countGrenade->setFocus();
            QTest::keyClick(Form->se_countGrenade, Below(2) == 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        ByIndex.resize(static_cast<std::size_t>(Undo().index()) + 1);
        ByIndex.back() = Document();
    }
    // All the way back, then all the way forward.
    while (Undo().canUndo()) {
        Undo().undo();
        ASSERT_EQ(Document(), ByIndex[static_cast<std::size_t>(Undo().index())]);
    }
    while (Undo().canRedo()) {
        Undo().redo();
        ASSERT_EQ(Document(), ByIndex[static_cast<std::size_t>(Undo().index())]);
    }
}

// A step holds what its action changed: one cell for an edit of one cell, the whole mazes only
// when the dimensions differ, each field only when it differs.
TEST(StateChange, HoldsOnlyWhatDiffersAndGoesBothWays) {
    auto MazeState = [](int N, std::uint32_t Seed) {
        std::mt19937 Random(Seed);
        TMazeState State;
        State.Document.SizeText = QString::number(N);
        State.Document.Map.assign(At(N), std::vector<std::int32_t>(At(N), 0));
        for (auto& Row : State.Document.Map) {
            for (auto& Cell : Row) {
                Cell = static_cast<std::int32_t>(Random() % 2);
            }
        }
        State.Document.GrenadesText = "2";
        return State;
    };
    const TMazeState Drawn = MazeState(50, 1);
    TMazeState Edited = Drawn;
    Edited.Document.Map[7][9] ^= 1;
    const TStateChange One = Difference(Drawn, Edited);
    ASSERT_EQ(One.Cells.size(), 1U);
    EXPECT_EQ(One.Cells[0].Row, 7);
    EXPECT_EQ(One.Cells[0].Col, 9);
    EXPECT_EQ(One.Fields, nullptr);

    Edited.Document.Start = {7, 9};
    Edited.Document.GrenadesText = "3";
    const TStateChange WithFields = Difference(Drawn, Edited);
    ASSERT_NE(WithFields.Fields, nullptr);
    EXPECT_TRUE(WithFields.Fields->Start);
    EXPECT_TRUE(WithFields.Fields->GrenadesText);
    EXPECT_FALSE(WithFields.Fields->Finish || WithFields.Fields->SizeText ||
                 WithFields.Fields->FileName || WithFields.Fields->WholeMap);

    const std::pair<TMazeState, TMazeState> Pairs[] = {{Drawn, Edited},
                                                       {Drawn, MazeState(50, 2)},
                                                       {Drawn, MazeState(7, 3)},
                                                       {MazeState(1, 4), Drawn}};
    for (const auto& [Before, After] : Pairs) {
        const TStateChange Change = Difference(Before, After);
        EXPECT_EQ(Change.Fields && Change.Fields->WholeMap,
                  Before.Document.Map.size() != After.Document.Map.size());
        TMazeState Walked = After;
        Apply(Walked, Change, TDirection::Backward);
        EXPECT_TRUE(Walked.Document == Before.Document);
        Apply(Walked, Change, TDirection::Forward);
        EXPECT_TRUE(Walked.Document == After.Document);
    }
}

// The history alone, over a holder that is nothing but a state: what it needs of the form is
// only to take a state and to put one back.
struct THeldState final : TMazeStateHolder {
    TMazeState State;
    int Puts = 0;
    TMazeState TakeState() const override { return State; }
    void PutState(const TMazeState& Put) override {
        State = Put;
        ++Puts;
    }
};

struct HistoryFixture : testing::Test {
    THeldState Held;
    TMazeHistory History{Held};
    QUndoStack& Stack() { return *History.Stack(); }
    // One user action that sets the limit's text, as a keystroke in the field does.
    void TypeLimit(const char* Text) {
        TUserAction Action(History, "смену числа гранат", TStepMerge::LimitTyping);
        Held.State.Document.GrenadesText = Text;
    }
};

TEST_F(HistoryFixture, KeystrokesOfOneRoundAreOneStepAndTypingBackIsNone) {
    Held.State.Document.GrenadesText = "0";
    TypeLimit("1");
    TypeLimit("10");
    EXPECT_EQ(Stack().count(), 1);
    History.EndTyping();
    TypeLimit("2");
    EXPECT_EQ(Stack().count(), 2); // a round of its own
    TypeLimit("10");
    EXPECT_EQ(Stack().count(), 1); // back where the round began: no step left of it
    Stack().undo();
    EXPECT_EQ(Held.State.Document.GrenadesText, "0");
    Stack().redo();
    EXPECT_EQ(Held.State.Document.GrenadesText, "10");
}

TEST_F(HistoryFixture, NestedActionsAndRestoringMakeNoStepsOfTheirOwn) {
    Held.State.Document.Map = {{0, 0}, {0, 0}};
    {
        TUserAction Outer(History, "правку клетки");
        Held.State.Document.Map[0][1] = 1;
        {
            TUserAction Inner(History, "правку клетки");
            Held.State.Document.Map[1][0] = 1;
        }
        EXPECT_EQ(Stack().count(), 0); // the outer action is not over yet
    }
    ASSERT_EQ(Stack().count(), 1);
    // What the holder's handlers do while a state is put back is no action of the user's.
    struct TReacting final : TMazeStateHolder {
        TMazeHistory* History = nullptr;
        TMazeState State;
        TMazeState TakeState() const override { return State; }
        void PutState(const TMazeState& Put) override {
            TUserAction Reaction(*History, "смену размера");
            State = Put;
        }
    } Reacting;
    TMazeHistory Other(Reacting);
    Reacting.History = &Other;
    TMazeState Put = Held.State;
    Other.Restore(Put);
    EXPECT_EQ(Other.Stack()->count(), 0);
    EXPECT_FALSE(Other.Restoring());
    {
        TUserAction Touch(History, "правку клетки"); // changes nothing: no step
    }
    EXPECT_EQ(Stack().count(), 1);
    Stack().undo();
    EXPECT_EQ(Held.State.Document.Map, (TMatr{{0, 0}, {0, 0}}));
}

TEST_F(HistoryFixture, AStateEqualToWhatItsFileHoldsIsClean) {
    Held.State.Document.Map = {{0}};
    History.MarkClean(); // the untitled start
    {
        TUserAction Open(History, "открытие файла", TStepMerge::Never, TRecording::Always);
        Held.State.Document.FileName = "a.maze";
        Held.State.Document.Map = {{1}};
    }
    History.MarkClean();
    {
        TUserAction Edit(History, "правку клетки");
        Held.State.Document.Map = {{0}};
    }
    EXPECT_FALSE(Stack().isClean());
    {
        TUserAction Edit(History, "правку клетки");
        Held.State.Document.Map = {{1}};
    }
    EXPECT_TRUE(Stack().isClean()); // edited back to what a.maze holds
    Stack().undo();
    EXPECT_FALSE(Stack().isClean());
    Stack().undo();
    Stack().undo();
    EXPECT_EQ(Held.State.Document.FileName, "");
    EXPECT_TRUE(Stack().isClean()); // the untitled start again
}

} // namespace
