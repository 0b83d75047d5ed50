// Tests of «Угадай шаг»: whole small mazes answered right and wrong, which questions the options
// give, the walls asked as a set or in order, the words in both languages and the score's text.
#include "MazeText.h"
#include "Quiz.h"
#include "QuizRecord.h"
#include "QuizWords.h"
#include "RandomMazes.h"
#include "RecordedRun.h"
#include "RecordingGrid.h"
#include "ULabirint.h"
#include "WaveExplain.h"
#include "WaveTrace.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Cells in failure messages as (row, column), 0-based as the solver keeps them.
void PrintTo(const TCellPos& P, std::ostream* Out) {
    *Out << "{" << P.Row << ", " << P.Col << "}";
}

namespace {

// The start closed in by two walls, the finish behind them: one layer's end, then seven cells.
constexpr const char* Closed = "s#.\n#..\n..f";

using K = TQuestionKind;

// What a question asks and its right answer, as the test writes them.
struct TAsked {
    TQuestionKind Kind;
    // Steps count from 1, because step 0 is the replay before anything has happened. Several
    // questions can share one step: in Closed, step 3 has three.
    std::int32_t Step;
    TCellPos Cell; // Wave: the cell asked about
    // Compared with the verdict's Expected as a whole, so the walls must stand here in the order
    // of the wall queue, even where the quiz would accept them in another order.
    TAnswer Right;
};

// The questions of Closed with a limit of 1, every kind at every step, by cell (0-based cells):
// worked out by hand from the search's rules, not read back from the program.
std::vector<TAsked> ClosedQuestions() {
    // Every answer sits in the slot its kind reads: a cell in Cell, a wave in Number, walls in
    // Cells. The question's own Cell stays {0, 0} unless it is a wave question.
    auto Cell = [](std::int32_t S, TCellPos C) {
        return TAsked{K::Cell, S, {}, TAnswer::OfCell(C)};
    };
    // S is the step of the cell being taken, not of the cell asked about. C receives its wave
    // during that step, so C is asked about before it is taken itself.
    auto Wave = [](std::int32_t S, TCellPos C, std::int32_t W) {
        return TAsked{K::Wave, S, C, TAnswer::OfNumber(W)};
    };
    // The start is wave 1 and both walls around it are wave 2, so the cells beyond them get 3,
    // then 4, and the finish 5. Neighbours are looked at left, right, up, down, which is why (0,
    // 2) comes before (1, 1) in step 3. A wave is asked only for a cell reached for the first
    // time: step 7 takes (2, 0), whose right neighbour (2, 1) already has its wave from step 6, so
    // that step has a cell question alone. The totals are 7 cells, 6 waves, 1 set of walls and 1
    // grenade question, 15 in all.
    return {
        Cell(1, {0, 0}),
        {K::Walls, 2, {}, TAnswer::OfCells({{0, 1}, {1, 0}})},
        Cell(3, {0, 1}),
        Wave(3, {0, 2}, 3),
        Wave(3, {1, 1}, 3),
        Cell(4, {1, 0}),
        Wave(4, {2, 0}, 3),
        Cell(5, {0, 2}),
        Wave(5, {1, 2}, 4),
        Cell(6, {1, 1}),
        Wave(6, {2, 1}, 4),
        Cell(7, {2, 0}),
        Cell(8, {1, 2}),
        Wave(8, {2, 2}, 5),
        {K::Grenades, 9, {}, TAnswer::OfNumber(1)},
    };
}

// An answer no question of any kind can take as right.
TAnswer Wrong(TQuestionKind Kind) {
    // Each value lies outside what the small mazes here can give. Row 7 is off the grid, waves
    // begin at 1, {2, 2} is the free finish cell of Closed, and 9 grenades is more than the limits
    // of 0 and 1 used with this helper.
    switch (Kind) {
    case K::Cell:
        return TAnswer::OfCell({7, 7});
    case K::Wave:
        return TAnswer::OfNumber(0);
    case K::Walls:
        return TAnswer::OfCells({{2, 2}});
    case K::Grenades:
        return TAnswer::OfNumber(9);
    }
    // Reached for no named kind; it gives the function a value on every path.
    return {};
}

// The sentence of the replay's step Step, as the panel would say it there.
std::string SentenceAt(const TRun& Run, std::int32_t Step) {
    // A replay of its own is moved, so the run's replay keeps its place. It takes the run's step
    // kind because the same step number means another moment by cell than by look.
    TWaveReplay R(Run.Trace, Run.Maze.N, Run.Replay->StepKind());
    R.GoTo(Step);
    return WaveExplain::Sentence(R);
}

// The questions are compared one by one with the table made by hand, so a question that is
// missing, added or out of order shows up at its own number.
TEST(QuizPlay, AWholeMazeAnsweredRightScoresAllAsked) {
    const TRun Run(Closed, 1);
    const std::vector<TAsked> Expected = ClosedQuestions();
    TQuiz Quiz;
    // Empty braces are the default options: all four kinds, at every step, walls in any order. The
    // hand-made table holds for these options only.
    const TQuestion* Q = Quiz.Start(*Run.Replay, {});
    std::size_t I = 0;
    for (; Q != nullptr && I < Expected.size(); ++I, Q = Quiz.Question()) {
        SCOPED_TRACE("question " + std::to_string(I + 1));
        EXPECT_EQ(Q->Kind, Expected[I].Kind);
        EXPECT_EQ(Q->Step, Expected[I].Step);
        EXPECT_EQ(Q->Cell, Expected[I].Cell);
        EXPECT_EQ(Q->Limit, 1);
        const std::optional<TVerdict> V = Quiz.Answer(Expected[I].Right);
        ASSERT_TRUE(V.has_value());
        EXPECT_TRUE(V->Right);
        EXPECT_EQ(V->Expected, Expected[I].Right);
        EXPECT_EQ(Quiz.Score(),
                  (TQuizScore{static_cast<std::int32_t>(I + 1), static_cast<std::int32_t>(I + 1)}));
    }
    EXPECT_EQ(I, Expected.size());
    EXPECT_EQ(Q, nullptr) << "a question beyond the end";
    EXPECT_EQ(Quiz.Score(), (TQuizScore{15, 15}));
    // The face's own replay stays where it was.
    EXPECT_EQ(Run.Replay->Step(), 0);
}

// Wrong answers must not change which questions follow: the same 15 come in the same order, and
// only the first number of the score stays at 0.
TEST(QuizPlay, AWholeMazeAnsweredWrongScoresNoneAndEachVerdictCarriesTheAnswerAndWhy) {
    for (const TStepKind Kind : {TStepKind::ByCell, TStepKind::ByLook}) {
        SCOPED_TRACE(Kind == TStepKind::ByCell ? "by cell" : "by neighbour");
        const TRun Run(Closed, 1, Kind);
        // The table numbers its steps by cell. By look a step is a single neighbour, so the
        // numbers differ while kinds, order and right answers agree. That is why Step is not
        // compared with the table in this test.
        const std::vector<TAsked> Expected = ClosedQuestions();
        TQuiz Quiz;
        Quiz.Start(*Run.Replay, {});
        std::int32_t LastStep = 0;
        std::size_t I = 0;
        for (; Quiz.Question() != nullptr && I < Expected.size(); ++I) {
            SCOPED_TRACE("question " + std::to_string(I + 1));
            // A copy, because Answer moves the quiz on to the next question and the verdict is
            // compared with this one afterwards.
            const TQuestion Q = *Quiz.Question();
            EXPECT_EQ(Q.Kind, Expected[I].Kind);
            // Equal steps are allowed, since the questions about one step follow each other; only
            // going back would be an error.
            EXPECT_GE(Q.Step, LastStep);
            LastStep = Q.Step;
            const std::optional<TVerdict> V = Quiz.Answer(Wrong(Q.Kind));
            ASSERT_TRUE(V.has_value());
            EXPECT_FALSE(V->Right);
            EXPECT_EQ(V->Question, Q);
            EXPECT_EQ(V->Given, Wrong(Q.Kind));
            EXPECT_EQ(V->Expected, Expected[I].Right);
            // Why is the step asked about, not the one shown while asking, nor the next.
            EXPECT_EQ(WaveExplain::Sentence(V->Why), SentenceAt(Run, Q.Step));
        }
        EXPECT_EQ(I, Expected.size());
        EXPECT_EQ(Quiz.Question(), nullptr);
        EXPECT_EQ(Quiz.Score(), (TQuizScore{0, 15}));
    }
}

// The table checks how kinds and frequency combine by counting questions. The count works because
// Score().Asked grows with each answer, right or wrong.
TEST(QuizPlay, TheOptionsChooseWhichQuestionsComeAndHowOften) {
    TQuizOptions None;
    None.AskCell = None.AskWave = None.AskWalls = None.AskGrenades = false;
    // Takes a pointer to one of the Ask flags and turns on that flag alone, starting from None, so
    // a case names the single kind it wants.
    auto Only = [&](bool TQuizOptions::*Flag) {
        TQuizOptions O = None;
        O.*Flag = true;
        return O;
    };
    // O is taken by value and changed, so the caller's options stay as they were. The default Kth
    // only matters for EveryKth; the layer-end case that writes 2 does so to reach the third
    // argument.
    auto Every = [](TQuizFrequency F, std::int32_t Kth = 2, TQuizOptions O = {}) {
        O.Frequency = F;
        O.K = Kth;
        return O;
    };
    using F = TQuizFrequency;
    struct TCase {
        const char* Name;
        const char* Maze;
        std::int32_t Limit;
        TStepKind Kind;
        TQuizOptions Options;
        std::int32_t Asked;
    };
    // The frequency thins out the cell, wave and wall questions by step number, but the grenade
    // question at the end comes under any frequency as long as its kind is on. So a K of 1000
    // still gives 1 question. With cells only and a K of 3, steps 3 and 6 give one cell each and
    // step 9, the end, gives none: 2. At layer ends with cells only nothing is left to ask, since
    // no cell is taken at a layer's end.
    const TCase Cases[] = {
        {"every kind, every step", Closed, 1, TStepKind::ByCell, {}, 15},
        {"every kind, every step, by neighbour", Closed, 1, TStepKind::ByLook, {}, 15},
        {"the cells taken", Closed, 1, TStepKind::ByCell, Only(&TQuizOptions::AskCell), 7},
        {"the waves", Closed, 1, TStepKind::ByCell, Only(&TQuizOptions::AskWave), 6},
        {"the walls", Closed, 1, TStepKind::ByCell, Only(&TQuizOptions::AskWalls), 1},
        {"the grenades", Closed, 1, TStepKind::ByCell, Only(&TQuizOptions::AskGrenades), 1},
        {"nothing", Closed, 1, TStepKind::ByCell, None, 0},
        // Steps 2, 4, 6, 8: the walls, then a cell and its wave three times; the end as ever.
        {"every 2nd step", Closed, 1, TStepKind::ByCell, Every(F::EveryKth, 2), 8},
        // Steps 3, 6, 9: a cell and two waves, a cell and a wave, the end.
        {"every 3rd step", Closed, 1, TStepKind::ByCell, Every(F::EveryKth, 3), 6},
        {"every 1st step is every step", Closed, 1, TStepKind::ByCell, Every(F::EveryKth, 1), 15},
        {"a K of 0 is taken as 1", Closed, 1, TStepKind::ByCell, Every(F::EveryKth, 0), 15},
        {"a K beyond the run: the end alone", Closed, 1, TStepKind::ByCell,
         Every(F::EveryKth, 1000), 1},
        {"every 3rd step without the end", Closed, 1, TStepKind::ByCell,
         Every(F::EveryKth, 3, Only(&TQuizOptions::AskCell)), 2},
        {"layer ends and the end", Closed, 1, TStepKind::ByCell, Every(F::LayerEnds), 2},
        {"layer ends, cells only", Closed, 1, TStepKind::ByCell,
         Every(F::LayerEnds, 2, Only(&TQuizOptions::AskCell)), 0},
        // The start alone, two walls, no grenade: its cell, then «Безысходность».
        {"a hopeless maze", "s#\n#f", 0, TStepKind::ByCell, {}, 2},
        {"a hopeless maze has no layer end to ask", "s#\n#f", 0, TStepKind::ByCell,
         Only(&TQuizOptions::AskWalls), 0},
        // The finish beside the start: the start, the waves of both its neighbours, no grenade.
        {"the finish beside the start", "sf\n..", 0, TStepKind::ByCell, {}, 4},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TRun Run(Case.Maze, Case.Limit, Case.Kind);
        TQuiz Quiz;
        Quiz.Start(*Run.Replay, Case.Options);
        std::int32_t Guard = 0;
        // The guard stops a quiz that fails to move on after an answer. The wrong count then fails
        // the check below instead of the test hanging.
        while (Quiz.Question() != nullptr && Guard++ < 1000) {
            Quiz.Answer(Wrong(Quiz.Question()->Kind));
        }
        EXPECT_EQ(Quiz.Score().Asked, Case.Asked);
    }
}

// Right and the two lists are separate results: Missing and Extra compare the walls as sets, while
// Right also looks at the order if it was asked for.
TEST(QuizPlay, TheWallsAreASetUnlessTheirOrderIsAsked) {
    struct TCase {
        const char* Name;
        std::vector<TCellPos> Given;
        bool InOrder;
        bool Right;
        std::vector<TCellPos> Missing;
        std::vector<TCellPos> Extra;
    };
    // The wall queue of Closed holds (0, 1), then (1, 0). Naming them the other way round under
    // InOrder is wrong although both lists stay empty, and the verdict's wording relies on that to
    // say that only the order is off. Naming (0, 1) and (1, 1) misses (1, 0) and adds (1, 1), so
    // both lists have one cell.
    const TCase Cases[] = {
        {"in the queue's order", {{0, 1}, {1, 0}}, false, true, {}, {}},
        {"in another order", {{1, 0}, {0, 1}}, false, true, {}, {}},
        {"in the queue's order, asked so", {{0, 1}, {1, 0}}, true, true, {}, {}},
        {"in another order, asked in order", {{1, 0}, {0, 1}}, true, false, {}, {}},
        {"one left out", {{1, 0}}, false, false, {{0, 1}}, {}},
        {"one too many", {{0, 1}, {2, 2}, {1, 0}}, false, false, {}, {{2, 2}}},
        {"one for another", {{0, 1}, {1, 1}}, true, false, {{1, 0}}, {{1, 1}}},
        {"none named", {}, false, false, {{0, 1}, {1, 0}}, {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TRun Run(Closed, 1);
        TQuizOptions Options;
        // With the other kinds off the walls question comes first, so no answers are needed to
        // reach it.
        Options.AskCell = Options.AskWave = Options.AskGrenades = false;
        Options.WallsInOrder = Case.InOrder;
        TQuiz Quiz;
        const TQuestion* Q = Quiz.Start(*Run.Replay, Options);
        ASSERT_NE(Q, nullptr);
        EXPECT_EQ(Q->Kind, K::Walls);
        EXPECT_EQ(Q->InOrder, Case.InOrder);
        const std::optional<TVerdict> V = Quiz.Answer(TAnswer::OfCells(Case.Given));
        ASSERT_TRUE(V.has_value());
        EXPECT_EQ(V->Right, Case.Right);
        EXPECT_EQ(V->Missing, Case.Missing);
        EXPECT_EQ(V->Extra, Case.Extra);
    }
}

// The answer is either a number or no way at all, and the two never match each other: zero
// grenades means a free path exists, which is different from having no way.
TEST(QuizPlay, TheGrenadesAnswerIsANumberOrNoWay) {
    struct TCase {
        const char* Name;
        const char* Maze;
        std::int32_t Limit;
        TAnswer Given;
        bool Right;
    };
    // No way is judged against the limit of the run. In the two-by-two maze with both free
    // neighbours walled, one grenade would open a path, but with a limit of 0 the search gives up,
    // so the answer 1 is wrong there.
    const TCase Cases[] = {
        {"one grenade needed, one said", Closed, 1, TAnswer::OfNumber(1), true},
        {"one grenade needed, none said", Closed, 1, TAnswer::OfNumber(0), false},
        {"one grenade needed, no way said", Closed, 1, TAnswer::OfNoWay(), false},
        {"none needed, none said", "s.\n.f", 2, TAnswer::OfNumber(0), true},
        {"none needed, no way said", "s.\n.f", 2, TAnswer::OfNoWay(), false},
        {"no way within the limit, no way said", "s#\n#f", 0, TAnswer::OfNoWay(), true},
        {"no way within the limit, the grenades beyond it said", "s#\n#f", 0, TAnswer::OfNumber(1),
         false},
    };
    TQuizOptions Options;
    // Only the grenade question is left, so it is both the first and the last one of each run.
    Options.AskCell = Options.AskWave = Options.AskWalls = false;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TRun Run(Case.Maze, Case.Limit);
        TQuiz Quiz;
        const TQuestion* Q = Quiz.Start(*Run.Replay, Options);
        ASSERT_NE(Q, nullptr);
        EXPECT_EQ(Q->Kind, K::Grenades);
        // Asked before the step that ends the search: the finish marked, or the limit run out.
        TWaveReplay AtStep(Run.Trace, Run.Maze.N);
        // Q->Step is a number in the run's step kind, so this replay has to count the same way;
        // both are built with the kind left at its default.
        AtStep.GoTo(Q->Step);
        const WaveExplain::TEvent Ends = WaveExplain::Explain(AtStep).Event;
        EXPECT_TRUE(Ends == WaveExplain::TEvent::Finish || Ends == WaveExplain::TEvent::Hopeless);
        const std::optional<TVerdict> V = Quiz.Answer(Case.Given);
        ASSERT_TRUE(V.has_value());
        EXPECT_EQ(V->Right, Case.Right);
        EXPECT_EQ(Quiz.Question(), nullptr);
    }
}

// The quiz's final answer is checked against the message that the search itself gave, over 300
// mazes, and each run is then asked a second time with the answers learned.
TEST(QuizPlay, OnRandomMazesTheEndsAnswerIsWhatTheSearchSays) {
    for (std::uint32_t Seed = 1; Seed <= 300; ++Seed) {
        // Sizes run from 2 to 8 and limits from 0 to 3. Seed 1, for example, is a maze of size 3
        // with limit 1, by look. Limit and step kind both follow the seed's parity, so by cell is
        // met with limits 0 and 2, by look with 1 and 3.
        const auto N = static_cast<std::int32_t>(2 + Seed % 7);
        const auto Limit = static_cast<std::int32_t>(Seed % 4);
        const TRun Run(RandomTestMaze(Seed, N, 0.4), Limit,
                       Seed % 2 == 0 ? TStepKind::ByCell : TStepKind::ByLook);
        SCOPED_TRACE("seed " + std::to_string(Seed) + "\n" + MazeToText(Run.Maze));
        // The search reports its result once; that single message is what the end's answer is
        // compared with below.
        ASSERT_EQ(Run.Grid.Messages.size(), 1U);
        TQuiz Quiz;
        Quiz.Start(*Run.Replay, {});
        std::vector<TAnswer> Answers;
        std::optional<TAnswer> End;
        while (Quiz.Question() != nullptr && Answers.size() < 10000) {
            // The value given does not matter here. Any answer brings back a verdict with the
            // right one in Expected, which is collected for the second pass.
            const std::optional<TVerdict> V = Quiz.Answer(TAnswer::OfNumber(-1));
            ASSERT_TRUE(V.has_value());
            Answers.push_back(V->Expected);
            if (V->Question.Kind == K::Grenades) {
                // End is filled by the grenade question only, so finding it already set means the
                // end was asked about twice.
                EXPECT_FALSE(End.has_value()) << "asked twice";
                End = V->Expected;
            }
        }
        ASSERT_TRUE(End.has_value());
        // A missing number stands for no way. The line is built in Russian because the message
        // recorded from the run is in Russian.
        EXPECT_EQ(AnswerLine(TLanguage::Russian,
                             End->NoWay ? std::nullopt : std::optional<std::int32_t>(End->Number)),
                  Run.Grid.Messages.front());
        // The same run asked again gives the same questions: every answer learned is right.
        Quiz.Start(*Run.Replay, {});
        // The answers are given blindly in the order learned. A question that differed from the
        // first pass, or one more or fewer, would break the full score or the check that none is
        // left.
        for (const TAnswer& A : Answers) {
            Quiz.Answer(A);
        }
        EXPECT_EQ(Quiz.Question(), nullptr);
        const auto Asked = static_cast<std::int32_t>(Answers.size());
        EXPECT_EQ(Quiz.Score(), (TQuizScore{Asked, Asked}));
    }
}

// An empty trace has no step to ask about, not even an end, so Start returns null and the score
// begins at 0 of 0 like any other.
TEST(QuizPlay, ARunWithNothingRecordedAsksNothing) {
    const TWaveTrace Empty;
    const TWaveReplay Replay(Empty, 3);
    TQuiz Quiz;
    EXPECT_EQ(Quiz.Start(Replay, {}), nullptr);
    EXPECT_EQ(Quiz.Score(), (TQuizScore{0, 0}));
}

// PassTo drops the questions of every step up to and including the one given. Dropped questions
// are not counted as asked, so the score changes through Answer alone.
TEST(QuizPlay, AJumpDropsTheQuestionsPassedAndNothingIsAnsweredOutOfTurn) {
    const TRun Run(Closed, 1);
    TQuiz Quiz;
    EXPECT_EQ(Quiz.Question(), nullptr) << "before Start";
    // With no question waiting Answer returns an empty optional and leaves the score alone; the
    // same holds once the last question is gone.
    EXPECT_FALSE(Quiz.Answer(TAnswer::OfCell({0, 0})).has_value());
    Quiz.Start(*Run.Replay, {});
    Quiz.Answer(TAnswer::OfCell({0, 0}));
    // The face jumps to the next layer, to step 2: the walls question about step 2 is gone, and
    // the first one about step 3 waits.
    Quiz.PassTo(2);
    ASSERT_NE(Quiz.Question(), nullptr);
    EXPECT_EQ(Quiz.Question()->Kind, K::Cell);
    EXPECT_EQ(Quiz.Question()->Step, 3);
    // Half-way through step 3's questions the face goes on to step 4: step 5's questions come.
    Quiz.Answer(TAnswer::OfCell({0, 1}));
    // This drops the two wave questions left from step 3 and both questions of step 4. Two
    // questions were answered before it, so the score stays 2 of 2.
    Quiz.PassTo(4);
    ASSERT_NE(Quiz.Question(), nullptr);
    EXPECT_EQ(Quiz.Question()->Step, 5);
    EXPECT_EQ(Quiz.Score(), (TQuizScore{2, 2}));
    // A step back leaves the question waiting.
    Quiz.PassTo(1);
    EXPECT_EQ(Quiz.Question()->Step, 5);
    // The number of steps is also the number of the last step, so the grenade question at step 9
    // is dropped with the rest.
    Quiz.PassTo(Run.Replay->Steps());
    EXPECT_EQ(Quiz.Question(), nullptr);
    EXPECT_FALSE(Quiz.Answer(TAnswer::OfNumber(1)).has_value());
    EXPECT_EQ(Quiz.Score(), (TQuizScore{2, 2}));
    // Starting again begins the score again.
    Quiz.Start(*Run.Replay, {});
    EXPECT_EQ(Quiz.Score(), (TQuizScore{0, 0}));
    EXPECT_EQ(Quiz.Question()->Step, 1);
}

// Changing the step kind renumbers the steps, so the waiting questions are made again while the
// answers already counted are kept.
TEST(QuizPlay, AChangeOfStepKindGoesOnFromTheSameMoment) {
    TRun Run(Closed, 1);
    TQuiz Quiz;
    Quiz.Start(*Run.Replay, {});
    Quiz.Answer(TAnswer::OfCell({0, 0}));
    Quiz.Answer(TAnswer::OfCells({{0, 1}, {1, 0}}));
    // The face shows the layer's end (step 2 by cell) and turns to one look a step: the same
    // moment is step 6 there (the cell taken, its four looks, the layer's end).
    Run.Replay->GoTo(2);
    // The order matters: the replay is moved to its moment and turned first, and FollowStepKind
    // then reads both the new kind and the new step from it.
    Run.Replay->SetStepKind(TStepKind::ByLook);
    ASSERT_EQ(Run.Replay->Step(), 6);
    Quiz.FollowStepKind(*Run.Replay);
    struct TNext {
        TQuestionKind Kind;
        std::int32_t Step;
        TAnswer Right;
    };
    // (0, 1) is taken at step 7; it looks left (8), right at (0, 2) (9), up (10), down at (1, 1).
    const TNext Expected[] = {
        {K::Cell, 7, TAnswer::OfCell({0, 1})},
        {K::Wave, 9, TAnswer::OfNumber(3)},
        {K::Wave, 11, TAnswer::OfNumber(3)},
    };
    for (const TNext& Next : Expected) {
        ASSERT_NE(Quiz.Question(), nullptr);
        EXPECT_EQ(Quiz.Question()->Kind, Next.Kind);
        EXPECT_EQ(Quiz.Question()->Step, Next.Step);
        EXPECT_TRUE(Quiz.Answer(Next.Right)->Right);
    }
    // Two answers by cell and three by look: the count runs on across the change.
    EXPECT_EQ(Quiz.Score(), (TQuizScore{5, 5}));
    // The same kind again changes nothing.
    const TQuestion Waiting = *Quiz.Question();
    Quiz.FollowStepKind(*Run.Replay);
    EXPECT_EQ(*Quiz.Question(), Waiting);
}

// The first question of Kind in Closed, and its verdicts for the right answer and for Wrong.
struct TSaid {
    TQuestion Question;
    TVerdict Right;
    TVerdict Wrong;
};
// WrongAnswer comes from the caller because the wording depends on how the answer is wrong, for
// instance a wall left out or only the order mixed up.
TSaid FirstOf(TQuestionKind Kind, TAnswer WrongAnswer, bool InOrder = false) {
    const TRun Run(Closed, 1);
    TQuizOptions Options;
    Options.WallsInOrder = InOrder;
    TQuiz Quiz;
    Quiz.Start(*Run.Replay, Options);
    const std::vector<TAsked> Expected = ClosedQuestions();
    std::size_t I = 0;
    while (Quiz.Question()->Kind != Kind) {
        Quiz.Answer(Expected[I++].Right);
    }
    TSaid Out{*Quiz.Question(), {}, {}};
    TQuiz Again;
    Again.Start(*Run.Replay, Options);
    for (std::size_t J = 0; J < I; ++J) {
        Again.Answer(Expected[J].Right);
    }
    Out.Right = *Quiz.Answer(Expected[I].Right);
    Out.Wrong = *Again.Answer(WrongAnswer);
    return Out;
}

// The texts count rows and columns from 1 while the code counts from 0: the wave question about
// {0, 2} speaks of (1, 3).
TEST(QuizWords, EachQuestionAndVerdictInBothLanguages) {
    // The (1, 1) in these verdicts is the start, {0, 0}. It is not the wrong cell given here, {1,
    // 1}, which would be written (2, 2).
    const TSaid Cell = FirstOf(K::Cell, TAnswer::OfCell({1, 1}));
    const TSaid Wave = FirstOf(K::Wave, TAnswer::OfNumber(2));
    // One wall named rightly, one left out and one free cell added, so a single verdict shows both
    // lists: (2, 1) not named and (3, 3) not in the queue.
    const TSaid Walls = FirstOf(K::Walls, TAnswer::OfCells({{0, 1}, {2, 2}}));
    // The right walls in reverse order. Nothing is missing or extra, which gives the separate
    // sentence about the order of the queue.
    const TSaid Ordered = FirstOf(K::Walls, TAnswer::OfCells({{1, 0}, {0, 1}}), true);
    const TSaid Grenades = FirstOf(K::Grenades, TAnswer::OfNoWay());
    using L = TLanguage;
    struct TCase {
        std::string Said;
        const char* Expected;
    };
    const TCase Cases[] = {
        {QuestionText(Cell.Question, L::Russian),
         "Какую клетку возьмём из очереди волны следующей?"},
        {QuestionText(Cell.Question, L::English), "Which cell is taken from the wave queue next?"},
        {VerdictText(Cell.Right, L::Russian), "Верно: берём (1, 1)."},
        {VerdictText(Cell.Right, L::English), "Right: (1, 1) is taken."},
        {VerdictText(Cell.Wrong, L::Russian), "Неверно: следующей берём (1, 1)."},
        {VerdictText(Cell.Wrong, L::English), "Wrong: (1, 1) is taken next."},

        {QuestionText(Wave.Question, L::Russian), "Какую волну получит (1, 3)?"},
        {QuestionText(Wave.Question, L::English), "Which wave does (1, 3) get?"},
        {VerdictText(Wave.Right, L::Russian), "Верно: (1, 3) получает волну 3."},
        {VerdictText(Wave.Right, L::English), "Right: (1, 3) gets wave 3."},
        {VerdictText(Wave.Wrong, L::Russian), "Неверно: (1, 3) получает волну 3, а не 2."},
        {VerdictText(Wave.Wrong, L::English), "Wrong: (1, 3) gets wave 3, not 2."},

        {QuestionText(Walls.Question, L::Russian),
         "Слой 1 исчерпан. Какие стены начнут слой 2? Порядок не важен."},
        {QuestionText(Walls.Question, L::English),
         "Layer 1 is used up. Which walls start layer 2? Any order will do."},
        {QuestionText(Ordered.Question, L::Russian),
         "Слой 1 исчерпан. Какие стены начнут слой 2? Назовите их по порядку очереди стен."},
        {QuestionText(Ordered.Question, L::English),
         "Layer 1 is used up. Which walls start layer 2? Name them in the order of the wall "
         "queue."},
        {VerdictText(Walls.Right, L::Russian), "Верно: слой 2 начинают 2 стены: (1, 2), (2, 1)."},
        {VerdictText(Walls.Right, L::English), "Right: 2 walls start layer 2: (1, 2), (2, 1)."},
        {VerdictText(Walls.Wrong, L::Russian),
         "Неверно: слой 2 начинают 2 стены: (1, 2), (2, 1). Не названы: (2, 1). Не из очереди "
         "стен: (3, 3)."},
        {VerdictText(Walls.Wrong, L::English),
         "Wrong: 2 walls start layer 2: (1, 2), (2, 1). Not named: (2, 1). Not in the wall "
         "queue: (3, 3)."},
        {VerdictText(Ordered.Wrong, L::Russian),
         "Неверно: стены те, но в очереди стен они стоят так: (1, 2), (2, 1)."},
        {VerdictText(Ordered.Wrong, L::English),
         "Wrong: the walls are right, but the wall queue holds them in this order: (1, 2), "
         "(2, 1)."},

        {QuestionText(Grenades.Question, L::Russian),
         "Сколько гранат нужно на путь к финишу? Предел — 1; если его не хватит, ответ — "
         "«Безысходность»."},
        {QuestionText(Grenades.Question, L::English),
         "How many grenades does the way to the finish need? The limit is 1; if it is not "
         "enough, the answer is “No way out”."},
        {VerdictText(Grenades.Right, L::Russian), "Верно: нужна 1 граната."},
        {VerdictText(Grenades.Right, L::English), "Right: 1 grenade is needed."},
        {VerdictText(Grenades.Wrong, L::Russian), "Неверно: путь есть, нужна 1 граната."},
        {VerdictText(Grenades.Wrong, L::English), "Wrong: there is a way, 1 grenade is needed."},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Case.Said, Case.Expected);
    }
}

TEST(QuizWords, NumbersTakeTheirFormsAndNoWayNamesTheLimit) {
    using L = TLanguage;
    // Builds a verdict by hand without running a search, so that counts and limits can be chosen
    // freely. Right follows from comparing the two answers, as VerdictText chooses its opening
    // word by it.
    auto Grenades = [](std::int32_t Limit, TAnswer Expected, TAnswer Given) {
        TVerdict V;
        V.Question = {K::Grenades, 9, {}, 0, Limit, false};
        V.Expected = std::move(Expected);
        V.Given = std::move(Given);
        V.Right = V.Expected == V.Given;
        return V;
    };
    struct TCase {
        TVerdict Verdict;
        L Language;
        const char* Expected;
    };
    // Russian needs three forms after a number: 1 граната, 3 гранаты, 5 or 0 гранат. After «в
    // пределах» the case changes, so 1 becomes гранаты and 2 гранат. A limit of 0 has its own
    // wording, without a number, in both languages.
    const TCase Cases[] = {
        {Grenades(3, TAnswer::OfNumber(3), TAnswer::OfNumber(3)), L::Russian,
         "Верно: нужны 3 гранаты."},
        {Grenades(5, TAnswer::OfNumber(5), TAnswer::OfNumber(2)), L::Russian,
         "Неверно: нужно 5 гранат."},
        {Grenades(0, TAnswer::OfNumber(0), TAnswer::OfNumber(0)), L::Russian,
         "Верно: нужно 0 гранат."},
        {Grenades(0, TAnswer::OfNumber(0), TAnswer::OfNumber(0)), L::English,
         "Right: 0 grenades are needed."},
        {Grenades(1, TAnswer::OfNoWay(), TAnswer::OfNoWay()), L::Russian,
         "Верно: в пределах 1 гранаты пути нет — «Безысходность»."},
        {Grenades(2, TAnswer::OfNoWay(), TAnswer::OfNumber(3)), L::Russian,
         "Неверно: в пределах 2 гранат пути нет — «Безысходность»."},
        {Grenades(2, TAnswer::OfNoWay(), TAnswer::OfNumber(3)), L::English,
         "Wrong: there is no way within 2 grenades: “No way out”."},
        {Grenades(0, TAnswer::OfNoWay(), TAnswer::OfNoWay()), L::Russian,
         "Верно: без гранат пути нет — «Безысходность»."},
        {Grenades(0, TAnswer::OfNoWay(), TAnswer::OfNoWay()), L::English,
         "Right: there is no way without grenades: “No way out”."},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(VerdictText(Case.Verdict, Case.Language), Case.Expected);
    }
    EXPECT_EQ(ScoreText({7, 10}, L::Russian), "Верных ответов: 7 из 10.");
    EXPECT_EQ(ScoreText({7, 10}, L::English), "Right answers: 7 of 10.");
    // With nothing asked yet the text is a sentence of its own and not 0 of 0.
    EXPECT_EQ(ScoreText({0, 0}, L::Russian), "Вопросов ещё не было.");
    EXPECT_EQ(QuizKindName(K::Walls, L::Russian), "Какие стены начнут слой");
    EXPECT_EQ(QuizKindName(K::Walls, L::English), "Which walls start a layer");
    using F = TQuizFrequency;
    EXPECT_EQ(QuizFrequencyName(F::EveryKth, 3, L::Russian), "на каждом 3-м шаге");
    EXPECT_EQ(QuizFrequencyName(F::EveryKth, 3, L::English), "once every 3 steps");
    // A K of 1 reads as every step, the same as the quiz treats it when choosing questions.
    EXPECT_EQ(QuizFrequencyName(F::EveryKth, 1, L::English), "at every step");
    // The K passed along is ignored here, since a layer's end has no interval to name.
    EXPECT_EQ(QuizFrequencyName(F::LayerEnds, 2, L::Russian), "только в конце слоя");
}

// Each case is checked both ways: the record must give exactly this text, and the text must read
// back as an equal record.
TEST(QuizRecord, TheScoreAndOptionsComeBackFromTheirText) {
    // Starts from a score of 7 of 10 with default options and lets the case change only what it is
    // about.
    auto With = [](auto Change) {
        TQuizRecord R{{7, 10}, {}};
        Change(R.Options);
        return R;
    };
    struct TCase {
        const char* Name;
        TQuizRecord Record;
        const char* Text;
    };
    // K is set only together with EveryKth. The lines "every step" and "every layer" carry no
    // number, so another K could not come back from them and the records would differ.
    const TCase Cases[] = {
        {"the defaults", With([](TQuizOptions&) {}),
         "quiz 7 10\nask cell wave walls grenades\nevery step\nwalls any\n"},
        {"every 3rd step, walls in order", With([](TQuizOptions& O) {
             O.Frequency = TQuizFrequency::EveryKth;
             O.K = 3;
             O.WallsInOrder = true;
         }),
         "quiz 7 10\nask cell wave walls grenades\nevery 3\nwalls in-order\n"},
        {"layer ends, two kinds", With([](TQuizOptions& O) {
             O.Frequency = TQuizFrequency::LayerEnds;
             O.AskCell = O.AskWave = false;
         }),
         "quiz 7 10\nask walls grenades\nevery layer\nwalls any\n"},
        {"no kind",
         With([](TQuizOptions& O) { O.AskCell = O.AskWave = O.AskWalls = O.AskGrenades = false; }),
         "quiz 7 10\nask none\nevery step\nwalls any\n"},
        {"nothing asked yet", TQuizRecord{{0, 0}, {}},
         "quiz 0 0\nask cell wave walls grenades\nevery step\nwalls any\n"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(QuizRecordText(Case.Record), Case.Text);
        const TQuizRecordRead Read = ReadQuizRecord(Case.Text);
        EXPECT_EQ(Read.Fault, TQuizRecordFault::None) << "line " << Read.Line;
        ASSERT_TRUE(Read.Record.has_value());
        EXPECT_EQ(*Read.Record, Case.Record);
    }
}

TEST(QuizRecord, ABadTextIsRefusedAtItsFirstWrongLine) {
    using F = TQuizRecordFault;
    struct TCase {
        const char* Text;
        F Fault;
        std::int32_t Line;
    };
    // The score line must come first and holds exactly two plain whole numbers, the first no
    // larger than the second. A sign, a letter stuck to a digit, a third number or a value too big
    // for 32 bits is a bad score. Repeated covers a whole line given twice as well as one kind
    // named twice within ask. An ask line must name something, and none cannot stand beside a
    // kind.
    const TCase Cases[] = {
        {"", F::NoScore, 1},
        {"\n\n", F::NoScore, 2},
        {"ask cell\nquiz 1 2\n", F::NoScore, 1},
        {"quiz 8 7\n", F::BadScore, 1},
        {"quiz -1 7\n", F::BadScore, 1},
        {"quiz +1 7\n", F::BadScore, 1},
        {"quiz 1 99999999999\n", F::BadScore, 1},
        {"quiz 1\n", F::BadScore, 1},
        {"quiz 1 2 3\n", F::BadScore, 1},
        {"quiz 1x 2\n", F::BadScore, 1},
        {"quiz 1 2\nscore 3\n", F::UnknownLine, 2},
        {"quiz 1 2\nquiz 1 2\n", F::Repeated, 2},
        {"quiz 1 2\nask cell\nask wave\n", F::Repeated, 3},
        {"quiz 1 2\nask cell cell\n", F::Repeated, 2},
        {"quiz 1 2\nask\n", F::BadValue, 2},
        {"quiz 1 2\nask none cell\n", F::BadValue, 2},
        {"quiz 1 2\nask cells\n", F::BadValue, 2},
        {"quiz 1 2\nevery 0\n", F::BadValue, 2},
        {"quiz 1 2\nevery 1001\n", F::BadValue, 2},
        {"quiz 1 2\nevery\n", F::BadValue, 2},
        {"quiz 1 2\nevery step 2\n", F::BadValue, 2},
        {"quiz 1 2\nwalls some\n", F::BadValue, 2},
        {"quiz 1 2\n\nwalls any\nwalls any\n", F::Repeated, 4},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        const TQuizRecordRead Read = ReadQuizRecord(Case.Text);
        // A refused text gives no record at all, not even when its score line was read well before
        // the fault.
        EXPECT_FALSE(Read.Record.has_value());
        EXPECT_EQ(Read.Fault, Case.Fault);
        EXPECT_EQ(Read.Line, Case.Line);
    }
}

TEST(QuizRecord, ARefusalSaysItsLineInBothLanguages) {
    using L = TLanguage;
    struct TCase {
        const char* Text;
        L Language;
        const char* Expected;
    };
    // The text is built from the fault and the line number in the read result. A text that reads
    // well has no fault and gives an empty string, so the caller may show the result as it is.
    const TCase Cases[] = {
        {"ask cell\n", L::Russian, "Строка 1: счёт должен начинаться строкой «quiz ВЕРНО ЗАДАНО»."},
        {"ask cell\n", L::English,
         "Line 1: the score must begin with the line “quiz RIGHT ASKED”."},
        {"quiz 3 2\n", L::Russian,
         "Строка 1: счёт — два целых числа от 0, и верных не больше, чем заданных."},
        {"quiz 1 2\nscore 1\n", L::English,
         "Line 2: an unknown line; ask, every and walls follow the score."},
        {"quiz 1 2\nevery 0\n", L::Russian,
         "Строка 2: значение, которого эта строка не допускает."},
        {"quiz 1 2\nask cell\nask cell\n", L::English, "Line 3: this was given above already."},
        {"quiz 1 2\n", L::Russian, ""},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(QuizRecordFaultText(ReadQuizRecord(Case.Text), Case.Language), Case.Expected);
    }
}

// The lines after the score may come in any order, here every before ask, and so may the kinds
// within ask. Tabs, runs of spaces, Windows line ends and a blank line change nothing.
TEST(QuizRecord, ThePartsLeftOutKeepTheirDefaultsAndSpacingIsFree) {
    const TQuizRecordRead Read =
        ReadQuizRecord("  quiz\t3   4 \r\n\r\n every 5\r\nask  wave\tcell\r\n");
    ASSERT_TRUE(Read.Record.has_value()) << "line " << Read.Line;
    TQuizOptions Expected;
    // An ask line replaces the whole set of kinds, so the two not named are off, whereas leaving
    // the line out would keep all four. The walls line is absent here, so WallsInOrder keeps its
    // default.
    Expected.AskWalls = Expected.AskGrenades = false;
    Expected.Frequency = TQuizFrequency::EveryKth;
    Expected.K = 5;
    EXPECT_EQ(*Read.Record, (TQuizRecord{{3, 4}, Expected}));
}

} // namespace
