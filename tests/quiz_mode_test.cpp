// «Угадай шаг» in the window, driven with real clicks and keys: whole mazes answered right and
// wrong, the verdicts, the score, and what the panel «Алгоритм» keeps back while a question waits.
#include "AlgorithmPanel.h"
#include "FormDriver.h"
#include "MazeText.h"
#include "Quiz.h"
#include "QuizMode.h"
#include "WaveBar.h"
#include "WavePlayback.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every kind of question comes up: cells taken, waves, one wall that starts layer 2, the finish.
constexpr const char* Walled = "s.#\n"
                               ".##\n"
                               "#.f";

struct TQuizDriver : TFormDriver {
    TQuizDriver() : TFormDriver(TFrame::Framed) {}

    void Load(const char* Text, int Limit) {
        const TMazeText Maze = ParseMaze(Text);
        Form->LoadMaze({Maze.N, Maze.N, Maze.Map, Maze.Start, Maze.Finish, Limit, {}}, QString());
        Idle();
    }
    QAction* Action(const char* Name) { return Main->findChild<QAction*>(Name); }
    TQuizMode& Mode() { return *Main->findChild<TQuizMode*>("QuizMode"); }
    const TWaveReplay& Replay() { return *Main->Playback->Replay(); }

    // Types a number as a student does, then Enter.
    void TypeNumber(int Value) {
        QSpinBox* Field = Mode().seNumber;
        Field->setFocus();
        Field->selectAll();
        QTest::keyClicks(Field, QString::number(Value));
        QTest::keyClick(Field, Qt::Key_Return);
    }

    // Answers the question waiting with Given through the panel and the grid.
    void Give(const TQuestion& Q, const TAnswer& Given) {
        switch (Q.Kind) {
        case TQuestionKind::Cell:
            ClickCell(Grid(), Given.Cell.Col, Given.Cell.Row);
            break;
        case TQuestionKind::Wave:
            TypeNumber(Given.Number);
            break;
        case TQuestionKind::Walls:
            for (const TCellPos Wall : Given.Cells) {
                ClickCell(Grid(), Wall.Col, Wall.Row);
            }
            QTest::mouseClick(Mode().btnAnswer, Qt::LeftButton);
            break;
        case TQuestionKind::Grenades:
            if (Given.NoWay) {
                QTest::mouseClick(Mode().chkNoWay, Qt::LeftButton);
                QTest::mouseClick(Mode().btnAnswer, Qt::LeftButton);
            } else {
                TypeNumber(Given.Number);
            }
            break;
        }
    }

    // Plays the whole maze, each answer right or each wrong; the kinds asked, in order met.
    std::vector<TQuestionKind> PlayThrough(bool Right) {
        // The right answers come from a quiz of its own over the same run.
        TQuiz Oracle;
        Oracle.Start(Replay(), Mode().ChosenOptions());
        return Answer(Oracle, Right);
    }
    // From the moment shown, every answer right.
    std::vector<TQuestionKind> PlayThroughFromHere() {
        TQuiz Oracle;
        Oracle.Start(Replay(), Mode().ChosenOptions());
        Oracle.PassTo(Replay().Step());
        return Answer(Oracle, true);
    }
    std::vector<TQuestionKind> Answer(TQuiz& Oracle, bool Right) {
        std::vector<TQuestionKind> Kinds;
        for (int Guard = 0; Guard < 500 && Mode().Quiz().Question() != nullptr; ++Guard) {
            const TQuestion Q = *Mode().Quiz().Question();
            EXPECT_EQ(Oracle.Question() != nullptr ? *Oracle.Question() : TQuestion{}, Q);
            // Asked before its step is shown.
            EXPECT_EQ(Replay().Step(), Q.Step - 1);
            const TAnswer Expected = Oracle.Answer({})->Expected;
            TAnswer Given = Expected;
            if (!Right) {
                switch (Q.Kind) {
                case TQuestionKind::Cell:
                    Given.Cell = Expected.Cell == TCellPos{2, 2} ? TCellPos{0, 0} : TCellPos{2, 2};
                    break;
                case TQuestionKind::Wave:
                    Given.Number = Expected.Number + 1;
                    break;
                case TQuestionKind::Walls:
                    Given.Cells = {{0, 1}};
                    break;
                case TQuestionKind::Grenades:
                    Given = Expected.NoWay ? TAnswer::OfNumber(0) : TAnswer::OfNoWay();
                    break;
                }
            }
            Give(Q, Given);
            Kinds.push_back(Q.Kind);
            EXPECT_EQ(Mode().lblVerdict->text().startsWith("Верно"), Right)
                << Mode().lblVerdict->text().toStdString();
            // Once the step's questions are answered the step itself is shown.
            const TQuestion* Next = Mode().Quiz().Question();
            if (Next == nullptr || Next->Step != Q.Step) {
                EXPECT_GE(Replay().Step(), Q.Step);
            }
        }
        return Kinds;
    }
};

struct QuizFixture : testing::Test, TQuizDriver {
    void SetUp() override { ASSERT_TRUE(Active); }
};

// A whole maze answered right scores every answer, all four kinds asked, the last the grenades;
// answered wrong, it scores none and still asks them all.
TEST_F(QuizFixture, AWholeMazeAnsweredScoresEachRightAnswer) {
    for (const bool Right : {true, false}) {
        SCOPED_TRACE(Right ? "right" : "wrong");
        Load(Walled, 1);
        Action("actQuiz")->setChecked(true);
        ASSERT_TRUE(Main->findChild<QDockWidget*>("QuizDock")->isVisible());
        ASSERT_TRUE(Mode().Active());
        const std::vector<TQuestionKind> Kinds = PlayThrough(Right);
        const std::set<TQuestionKind> Met(Kinds.begin(), Kinds.end());
        EXPECT_EQ(Met.size(), 4U);
        ASSERT_FALSE(Kinds.empty());
        EXPECT_EQ(Kinds.back(), TQuestionKind::Grenades);
        const auto N = static_cast<std::int32_t>(Kinds.size());
        const std::int32_t Scored = Right ? N : 0;
        EXPECT_EQ(Mode().Quiz().Score(), (TQuizScore{Scored, N}));
        EXPECT_EQ(Mode().lblScore->text(), QString("Верных ответов: %1 из %2.").arg(Scored).arg(N));
        if (Right) {
            EXPECT_TRUE(Mode().lblVerdict->text().startsWith(
                "Верно: нужна 1 граната.\nФиниш (3, 3) отмечен"))
                << Mode().lblVerdict->text().toStdString();
        }
        Action("actQuiz")->setChecked(false);
        Main->Playback->Stop();
    }
}

// The first question and a wrong answer to it, word for word, in each language: the verdict
// names the right cell and goes on with the step's own sentence; the step waits for the
// question of the wave it gives.
TEST(QuizWords, AWrongCellGetsTheRightOneAndTheStepsSentenceInTheWindowsLanguage) {
    const struct {
        TLanguage Language;
        std::string Question, Verdict, Next, Score, Title, Save;
    } Rows[] = {
        {TLanguage::Russian,
         "Какую клетку возьмём из очереди волны следующей?\nЩёлкните клетку на поле (или выберите "
         "её стрелками и нажмите Пробел).",
         "Неверно: следующей берём (1, 1).\nБерём (1, 1) из очереди волны: волна 1. Справа (1, 2) "
         "свободна — волна 2, в очередь волны. Снизу (2, 1) свободна — волна 2, в очередь волны.",
         "Какую волну получит (1, 2)?\nВведите число и нажмите Enter.", "Верных ответов: 0 из 1.",
         "Угадай шаг", "Сохранить с результатом…"},
        {TLanguage::English,
         "Which cell is taken from the wave queue next?\nClick the cell in the maze (or go to it "
         "with the arrows and press Space).",
         "Wrong: (1, 1) is taken next.\nTake (1, 1) from the wave queue: wave 1. Right: (1, 2) is "
         "free — wave 2, into the wave queue. Down: (2, 1) is free — wave 2, into the wave queue.",
         "Which wave does (1, 2) get?\nType a number and press Enter.", "Right answers: 0 of 1.",
         "Guess the step", "Save with the score…"},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Score);
        const TWindowLanguage Speaking(Row.Language);
        TQuizDriver Window;
        ASSERT_TRUE(Window.Active);
        Window.Load("s.\n.f", 0);
        Window.Action("actQuiz")->trigger();
        ASSERT_TRUE(Window.Mode().Active());
        EXPECT_EQ(Window.Mode().lblQuestion->text().toStdString(), Row.Question);
        ClickCell(Window.Grid(), 1, 0);
        EXPECT_EQ(Window.Mode().lblVerdict->text().toStdString(), Row.Verdict);
        EXPECT_EQ(Window.Mode().lblQuestion->text().toStdString(), Row.Next);
        EXPECT_EQ(Window.Replay().Step(), 0);
        EXPECT_EQ(Window.Mode().lblScore->text().toStdString(), Row.Score);
        EXPECT_EQ(Window.Main->findChild<QDockWidget*>("QuizDock")->windowTitle().toStdString(),
                  Row.Title);
        EXPECT_EQ(Window.Action("actQuiz")->text().toStdString(), Row.Title);
        EXPECT_EQ(Window.Mode().btnSave->text().toStdString(), Row.Save);
    }
}

// While a question waits the strip that holds its answer is hidden: the wave queue's front is the
// cell taken next, the wall queue the walls that start the next layer. They come back after it,
// and the window may close with a question waiting.
TEST_F(QuizFixture, TheStripThatHoldsTheAnswerIsHiddenWhileTheQuestionWaits) {
    Load(Walled, 1);
    Main->actAlgorithm->trigger();
    ASSERT_TRUE(Main->Algorithm->isVisible());
    Action("actQuiz")->trigger();
    TAlgorithmPanel& Panel = *Main->Algorithm;
    ASSERT_EQ(Mode().Quiz().Question()->Kind, TQuestionKind::Cell);
    EXPECT_FALSE(Panel.stripWave->isVisible());
    EXPECT_TRUE(Panel.stripWalls->isVisible());
    TQuiz Oracle;
    Oracle.Start(Replay(), Mode().ChosenOptions());
    std::set<TQuestionKind> Seen;
    while (Mode().Quiz().Question() != nullptr &&
           Mode().Quiz().Question()->Kind != TQuestionKind::Walls) {
        const TQuestion Q = *Mode().Quiz().Question();
        EXPECT_EQ(Panel.stripWave->isVisible(), Q.Kind != TQuestionKind::Cell);
        Seen.insert(Q.Kind);
        Give(Q, Oracle.Answer({})->Expected);
    }
    EXPECT_EQ(Seen.size(), 2U);
    ASSERT_NE(Mode().Quiz().Question(), nullptr);
    EXPECT_TRUE(Panel.stripWave->isVisible());
    EXPECT_FALSE(Panel.stripWalls->isVisible());
    EXPECT_FALSE(Panel.lblWallQueue->isVisible());
    // Ending the mode gives them back.
    QTest::mouseClick(Mode().btnClose, Qt::LeftButton);
    EXPECT_FALSE(Action("actQuiz")->isChecked());
    EXPECT_TRUE(Panel.stripWave->isVisible());
    EXPECT_TRUE(Panel.stripWalls->isVisible());
    // Again with a question waiting when the window goes.
    Action("actQuiz")->trigger();
    QTest::mouseClick(Mode().btnRestart, Qt::LeftButton);
    ASSERT_EQ(Mode().Quiz().Question()->Kind, TQuestionKind::Cell);
    EXPECT_FALSE(Panel.stripWave->isVisible());
}

// Moving on past a question drops it unasked; playing stops before the next step asked about.
TEST_F(QuizFixture, AJumpDropsTheQuestionsPassedAndPlayingStopsBeforeTheNext) {
    Load(Walled, 1);
    Action("actQuiz")->trigger();
    ASSERT_EQ(Mode().Quiz().Question()->Step, 1);
    Main->Wave->actNextLayer->trigger();
    const std::int32_t At = Replay().Step();
    EXPECT_GT(At, 1);
    ASSERT_NE(Mode().Quiz().Question(), nullptr);
    EXPECT_GT(Mode().Quiz().Question()->Step, At);
    EXPECT_EQ(Mode().Quiz().Score(), (TQuizScore{0, 0}));
    EXPECT_EQ(Replay().Step(), Mode().Quiz().Question()->Step - 1);

    // From the start again, played at full speed: the wave waits at the first question's step.
    QTest::mouseClick(Mode().btnRestart, Qt::LeftButton);
    EXPECT_EQ(Replay().Step(), 0);
    Main->Wave->sldSpeed->setValue(Main->Wave->sldSpeed->maximum());
    Main->Wave->actStepForward->trigger(); // past the first question, unasked
    const TQuestion Waiting = *Mode().Quiz().Question();
    // Played on to the end, the wave would show its message box: closed, so the test fails fast.
    QTimer::singleShot(4000, [] {
        if (QWidget* Box = QApplication::activeModalWidget()) {
            Box->close();
        }
    });
    Main->Wave->actPlayPause->trigger();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Main->Playback->State() != TPlayState::Playing; }, 3000));
    EXPECT_EQ(Main->Playback->State(), TPlayState::Paused);
    ASSERT_NE(Mode().Quiz().Question(), nullptr);
    EXPECT_EQ(*Mode().Quiz().Question(), Waiting);
    EXPECT_EQ(Replay().Step(), Waiting.Step - 1);
}

// The maze is only looked at while it is guessed: clicks and keys on the grid answer, never edit.
// The keyboard answers too: the arrows go to a cell, Space names it.
TEST_F(QuizFixture, TheGridAnswersAndIsNeverEdited) {
    Load(Walled, 1);
    // Drawing by hand, a wall chosen: a click or Space would set a wall, a digit its component.
    ChooseItem(Form->rg_inputtype, itByHand);
    ChooseItem(Form->rg_components, cmWall);
    const std::string Before = State();
    Action("actQuiz")->trigger();
    ASSERT_EQ(Mode().Quiz().Question()->Kind, TQuestionKind::Cell);
    Grid().setFocus();
    for (const Qt::Key K : {Qt::Key_3, Qt::Key_4, Qt::Key_Delete, Qt::Key_S}) {
        QTest::keyClick(&Grid(), K);
    }
    EXPECT_EQ(State(), Before);
    EXPECT_EQ(Mode().Quiz().Score().Asked, 0);
    ClickCell(Grid(), 1, 0); // wrong, and still no wall
    EXPECT_EQ(State(), Before);
    QTest::mouseClick(Mode().btnRestart, Qt::LeftButton);
    // The grid's cursor is on the start, the cell taken first.
    QTest::keyClick(&Grid(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_EQ(Mode().Quiz().Score(), (TQuizScore{1, 1}));
    EXPECT_EQ(State(), Before);
    // A question of a number takes no click; nor does the maze.
    ASSERT_EQ(Mode().Quiz().Question()->Kind, TQuestionKind::Wave);
    ClickCell(Grid(), 2, 2);
    EXPECT_EQ(Mode().Quiz().Score(), (TQuizScore{1, 1}));
    EXPECT_EQ(State(), Before);
    // Once the mode ends a click edits the maze again.
    Action("actQuiz")->trigger();
    EXPECT_FALSE(Mode().Active());
}

// Only at a layer's end: the questions are the walls that start each next layer, named here out
// of order and with a free cell among them; the verdict names the wall missed and the cell extra.
TEST_F(QuizFixture, AskedOnlyAtALayersEndTheWallsVerdictNamesWhatWasMissedAndWhatWasExtra) {
    Load(Walled, 1);
    Action("actQuiz")->trigger();
    QTest::mouseClick(Mode().btnOptions, Qt::LeftButton);
    ASSERT_TRUE(Mode().cbFrequency->isVisible());
    Mode().cbFrequency->setFocus();
    QTest::keyClick(Mode().cbFrequency, Qt::Key_End);
    QTest::mouseClick(Mode().chkGrenades, Qt::LeftButton);
    QTest::mouseClick(Mode().btnRestart, Qt::LeftButton);
    ASSERT_NE(Mode().Quiz().Question(), nullptr);
    EXPECT_EQ(Mode().Quiz().Options().Frequency, TQuizFrequency::LayerEnds);
    EXPECT_FALSE(Mode().Quiz().Options().AskGrenades);
    const TQuestion Q = *Mode().Quiz().Question();
    EXPECT_EQ(Q.Kind, TQuestionKind::Walls);
    Give(Q, TAnswer::OfCells({{1, 1}, {0, 2}, {0, 1}}));
    EXPECT_EQ(Mode().lblVerdict->text().split('\n').value(0).toStdString(),
              "Неверно: слой 2 начинают 3 стены: (1, 3), (2, 2), (3, 1). Не названы: (3, 1). Не из "
              "очереди стен: (1, 2).");
    EXPECT_EQ(Mode().Quiz().Question(), nullptr);
    EXPECT_EQ(Mode().lblScore->text().toStdString(), "Верных ответов: 0 из 1.");
    // The options chosen are the next panel's.
    const TQuizMode Next(*Main->Playback, Grid(), [] { return TMazeData{}; });
    EXPECT_EQ(Next.ChosenOptions(), Mode().Quiz().Options());
    EXPECT_EQ(Next.cbFrequency->currentIndex(), 2);
}

// The score is kept with the maze: written after its rows as the quiz's own lines, which the
// reader passes over, so the file opens again as the same maze. Leaving with an unsaved score asks.
TEST_F(QuizFixture, TheScoreIsSavedWithTheMazeAndTheFileOpensAgain) {
    Load("s.\n.f", 0);
    Action("actQuiz")->trigger();
    EXPECT_FALSE(Mode().Unsaved());
    ClickCell(Grid(), 0, 0);
    ASSERT_EQ(Mode().Quiz().Score(), (TQuizScore{1, 1}));
    EXPECT_TRUE(Mode().Unsaved());
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("Иванов.maze");
    QString Offered = "<none>";
    Mode().AskSavePath = [&](QWidget*, const QString& Suggested) {
        Offered = Suggested;
        return Path;
    };
    QTest::mouseClick(Mode().btnSave, Qt::LeftButton);
    EXPECT_FALSE(Mode().Unsaved());
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll().toStdString(), "PROKHODCHIK-MAZE 1\nsize 2\ngrenades 0\ns.\n.f\n"
                                            "quiz 1 1\nask cell wave walls grenades\nevery step\n"
                                            "walls any\n");
    EXPECT_EQ(Mode().lblVerdict->text(), "Лабиринт с результатом сохранён в «" + Path + "».");
    // One more answer, and leaving the window asks about it: answered with Save.
    ASSERT_EQ(Mode().Quiz().Question()->Kind, TQuestionKind::Wave);
    TypeNumber(2);
    EXPECT_TRUE(Mode().Unsaved());
    const std::vector<TSeenMessage> Seen = AnswerBoxes([&] { Main->close(); }, {QMessageBox::Save});
    ASSERT_EQ(Seen.size(), 1U);
    File.close();
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_TRUE(File.readAll().contains("quiz 2 2\n"));
    Main->show();
    ASSERT_TRUE(Main->OpenFile(Path));
    EXPECT_EQ(State(), "s.\n.f");
}

// A change between one cell and one look a step goes on from the moment shown, the score kept;
// the questions waiting are made again for the new steps.
TEST_F(QuizFixture, AChangeOfStepKindGoesOnWithTheScoreKept) {
    Load(Walled, 1);
    Main->Wave->actByCell->trigger();
    Action("actQuiz")->trigger();
    ClickCell(Grid(), 0, 0);
    const TQuizScore Before = Mode().Quiz().Score();
    ASSERT_EQ(Before, (TQuizScore{1, 1}));
    Main->Wave->actByLook->trigger();
    ASSERT_EQ(Replay().StepKind(), TStepKind::ByLook);
    EXPECT_EQ(Mode().Quiz().Score(), Before);
    ASSERT_NE(Mode().Quiz().Question(), nullptr);
    EXPECT_EQ(Replay().Step(), Mode().Quiz().Question()->Step - 1);
    // And it can be played to its end in the new kind, right answers counting.
    const std::vector<TQuestionKind> Kinds = PlayThroughFromHere();
    EXPECT_FALSE(Kinds.empty());
    const auto N = static_cast<std::int32_t>(Kinds.size());
    EXPECT_EQ(Mode().Quiz().Score(), (TQuizScore{N + 1, N + 1}));
}

// Marking a way and guessing the wave both take the grid: starting one ends the other, and the
// check keeps its own unsaved work.
TEST_F(QuizFixture, MarkingAWayAndGuessingTheWaveTakeTurns) {
    Load(Walled, 1);
    Action("actQuiz")->trigger();
    ASSERT_TRUE(Mode().Active());
    Action("actCheckWay")->trigger();
    EXPECT_FALSE(Action("actQuiz")->isChecked());
    EXPECT_FALSE(Mode().Active());
    EXPECT_FALSE(Main->findChild<QDockWidget*>("QuizDock")->isVisible());
    EXPECT_TRUE(Action("actCheckWay")->isChecked());
    Action("actQuiz")->trigger();
    EXPECT_FALSE(Action("actCheckWay")->isChecked());
    EXPECT_TRUE(Mode().Active());
}

// The wave stopped under a question, or the maze changed, ends the asking and says how to begin
// again; the score earned stays to be saved, and the grid edits again.
TEST_F(QuizFixture, AStoppedWaveEndsTheAskingButKeepsTheScore) {
    Load(Walled, 1);
    Action("actQuiz")->trigger();
    TQuiz Oracle;
    Oracle.Start(Replay(), Mode().ChosenOptions());
    // Stopped while walls are being picked, their frames over the wave.
    while (Mode().Quiz().Question() != nullptr &&
           Mode().Quiz().Question()->Kind != TQuestionKind::Walls) {
        Give(*Mode().Quiz().Question(), Oracle.Answer({})->Expected);
    }
    ClickCell(Grid(), 2, 0);
    ASSERT_EQ(Mode().Quiz().Score(), (TQuizScore{5, 5}));
    Main->Wave->actStop->trigger();
    EXPECT_FALSE(Mode().Active());
    EXPECT_EQ(Mode().lblQuestion->text(),
              "Волна остановлена. «Начать заново» начнёт вопросы сначала.");
    EXPECT_TRUE(Mode().Unsaved());
    EXPECT_EQ(Grid().Overlay(), nullptr);
    QTest::mouseClick(Mode().btnRestart, Qt::LeftButton);
    EXPECT_TRUE(Mode().Active());
    EXPECT_EQ(Mode().Quiz().Score(), (TQuizScore{0, 0}));
}

// «Алгоритм» opened only after the question was asked keeps its answer back as well.
TEST_F(QuizFixture, AlgorithmOpenedDuringAQuestionHidesItsAnswerToo) {
    Load(Walled, 1);
    Action("actQuiz")->trigger();
    ASSERT_EQ(Mode().Quiz().Question()->Kind, TQuestionKind::Cell);
    Main->actAlgorithm->trigger();
    ASSERT_TRUE(Main->Algorithm->isVisible());
    Idle();
    EXPECT_FALSE(Main->Algorithm->stripWave->isVisible());
    EXPECT_TRUE(Main->Algorithm->stripWalls->isVisible());
}

} // namespace
