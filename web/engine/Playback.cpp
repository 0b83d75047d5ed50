// The recorded run and its replay, told step by step as JSON.
#include "Playback.h"

#include "Input.h"
#include "Json.h"
#include "QuizWords.h"
#include "StepFacts.h"
#include "ULabirint.h"

namespace web {

// Runs the search once, records it, and then answers the page from the recording. When the maze,
// the points or the limit fail the checks, the constructor leaves FReplay null, and the other
// methods test for that where they need a run. Otherwise FindExit fills FTrace and FReplay is
// built from it, with a step for each look or each cell. GoTo moves the replay and describes where
// it stands, StopStep moves it and puts it back, and the quiz calls work on FQuiz, which QuizStart
// sets up from the same replay.
TPlayback::TPlayback(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                     std::int32_t StartCol, std::int32_t FinishRow, std::int32_t FinishCol,
                     std::int32_t Limit, bool ByLook) {
    const std::optional<TMatr> Map = MapOf(Cells, N);
    const TCellPos Start{StartRow, StartCol};
    const TCellPos Finish{FinishRow, FinishCol};
    if (!Map || !FreeCell(*Map, N, Start) || !FreeCell(*Map, N, Finish) || Start == Finish ||
        Limit < 0) {
        return;
    }
    FTrace = std::make_unique<TWaveTrace>();
    TNullSurface Screen;
    // The search runs to its end here, before any replay exists. Of its output only the trace is
    // kept; Screen is a local that goes away with the constructor.
    FindExit(Screen, *Map, Limit, N, Start, Finish, Screen, FTrace.get());
    FReplay =
        std::make_unique<TWaveReplay>(*FTrace, N, ByLook ? TStepKind::ByLook : TStepKind::ByCell);
}

std::int32_t TPlayback::Steps() const {
    // Without a run the count is 0, so the page may ask before it knows whether the maze was
    // accepted.
    return FReplay ? FReplay->Steps() : 0;
}

std::int32_t TPlayback::NextLayerStep() const {
    return FReplay ? FReplay->NextLayerStep() : 0;
}

namespace {

// Written from the front of the queue to its back, each item as row, column and wave.
void Queue(TJson& Out, const std::deque<TQueueItem>& Items) {
    Out.Open('[');
    for (const TQueueItem& Item : Items) {
        Out.Open('[').Number(Item.Cell.Row).Number(Item.Cell.Col).Number(Item.Wave).Close(']');
    }
    Out.Close(']');
}

// Eight numbers told apart by place alone: row, column, wave, spent, wall, way, queued, layer
// seed. The yes-or-no ones are 1 or 0. The page reads them by position, so a new value belongs at
// the end.
void CellLook(TJson& Out, const TWaveReplay& Replay, TCellPos P) {
    const TReplayCell& C = Replay.Cell(P);
    Out.Open('[').Number(P.Row).Number(P.Col).Number(C.Wave).Number(C.Spent);
    Out.Number(C.Wall ? 1 : 0).Number(C.Way ? 1 : 0);
    Out.Number(static_cast<std::int64_t>(Replay.Queued(P)));
    Out.Number(Replay.IsLayerSeed(P) ? 1 : 0).Close(']');
}

} // namespace

std::string TPlayback::GoTo(std::int32_t K, bool Whole, const std::string& Language) {
    if (!FReplay) {
        return R"({"ok":false,"text":"no run to replay"})";
    }
    TWaveReplay& Replay = *FReplay;
    // Must come before everything below: it moves the replay, and all later reads describe the
    // step it stands on. It also returns the changed cells, which CellsJson needs.
    const std::vector<TCellPos> Changed = Replay.GoTo(K);
    TJson Out;
    // The step is read back from the replay, not copied from K.
    Out.Open('{').Key("ok").Bool(true).Key("step").Number(Replay.Step());
    Out.Key("steps").Number(Replay.Steps()).Key("layer").Number(Replay.Layer());
    Out.Key("reached").Number(Replay.Reached()).Key("found").Bool(Replay.Found());
    Out.Key("hopeless").Bool(Replay.Hopeless()).Key("current").Pos(Replay.Current());
    const std::int32_t N = Replay.Side();
    // Pos tests only for a negative row and knows nothing of the side, so the looked-at cell goes
    // through OnGrid with N first.
    Out.Key("looked").Pos(OnGrid(Replay.Looked(), N));
    CellsJson(Out, N, Whole, Changed,
              [&Replay](TJson& On, TCellPos P) { CellLook(On, Replay, P); });
    Out.Key("waveQueue");
    Queue(Out, Replay.WaveQueue());
    Out.Key("wallQueue");
    Queue(Out, Replay.WallQueue());
    Out.Key("wavePeak").Number(static_cast<std::int64_t>(Replay.WavePeak()));
    Out.Key("wallPeak").Number(static_cast<std::int64_t>(Replay.WallPeak()));
    // Explained once for the current step, so the marked lines, the variables and the sentence all
    // speak of the same moment.
    const WaveExplain::TExplanation Step = WaveExplain::Explain(Replay);
    Out.Key("main").Number(Step.Main).Key("also").Open('[');
    for (const WaveExplain::TLine Line : Step.Also) {
        Out.Number(Line);
    }
    Out.Close(']');
    const TLanguage Lang = LanguageFromLocale(Language);
    VariablesJson(Out, Step.Variables, Lang);
    Out.Key("sentence").String(WaveExplain::Sentence(Step, Lang)).Close('}');
    return Out.Take();
}

std::int32_t TPlayback::StopStep(std::int32_t Kind, std::int32_t Row, std::int32_t Col) {
    if (!FReplay) {
        return 0;
    }
    // The replay is borrowed to find the stop: its step is kept, it runs ahead, the step reached
    // is read, and it goes back. Shown at 5 with a stop at 12, this returns 12 and leaves the
    // replay at 5. Without the return trip it would no longer match what the page shows.
    const std::int32_t Shown = FReplay->Step();
    WaveExplain::RunUntil(*FReplay, StopOf(Kind, Row, Col));
    const std::int32_t Reached = FReplay->Step();
    FReplay->GoTo(Shown);
    return Reached;
}

// Needs no run, so it works even when the maze was refused. The answer is a bare array without
// "ok".
std::string TPlayback::Lines(const std::string& Language) {
    TJson Out;
    Out.Open('[');
    for (const std::string& Line : WaveExplain::Lines(LanguageFromLocale(Language))) {
        Out.String(Line);
    }
    Out.Close(']');
    return Out.Take();
}

namespace {

std::string_view KindKey(TQuestionKind Kind) {
    switch (Kind) {
    case TQuestionKind::Cell:
        return "cell";
    case TQuestionKind::Wave:
        return "wave";
    case TQuestionKind::Walls:
        return "walls";
    case TQuestionKind::Grenades:
        return "grenades";
    }
    return "cell";
}

void Cells(TJson& Out, const std::vector<TCellPos>& List) {
    Out.Open('[');
    for (const TCellPos P : List) {
        Out.Pos(P);
    }
    Out.Close(']');
}

// The question waiting and the score, inside an object already opened.
void QuizState(TJson& Out, const TQuiz& Quiz, TLanguage Language) {
    Out.Key("question");
    // A null pointer means that no question is waiting, and the page gets null in its place.
    if (const TQuestion* Q = Quiz.Question()) {
        Out.Open('{').Key("kind").String(KindKey(Q->Kind)).Key("step").Number(Q->Step);
        Out.Key("cell").Pos(Q->Cell).Key("layer").Number(Q->Layer).Key("limit").Number(Q->Limit);
        Out.Key("inOrder").Bool(Q->InOrder).Key("text").String(QuestionText(*Q, Language));
        Out.Close('}');
    } else {
        Out.Null();
    }
    const TQuizScore Score = Quiz.Score();
    Out.Key("score").Open('[').Number(Score.Right).Number(Score.Asked).Close(']');
    Out.Key("scoreText").String(ScoreText(Score, Language));
}

// Writes every field whatever the kind of question, so the page has to pick the one that fits the
// kind.
void AnswerValue(TJson& Out, const TAnswer& A) {
    Out.Open('{').Key("cell").Pos(A.Cell).Key("number").Number(A.Number);
    Out.Key("noWay").Bool(A.NoWay).Key("cells");
    Cells(Out, A.Cells);
    Out.Close('}');
}

} // namespace

std::string TPlayback::QuizStart(bool AskCell, bool AskWave, bool AskWalls, bool AskGrenades,
                                 std::int32_t Frequency, std::int32_t K, bool WallsInOrder,
                                 const std::string& Language) {
    TJson Out;
    Out.Open('{');
    // Without a run the quiz is not started, but its state is still written, so the answer keeps
    // its shape.
    if (FReplay) {
        TQuizOptions Options;
        Options.AskCell = AskCell;
        Options.AskWave = AskWave;
        Options.AskWalls = AskWalls;
        Options.AskGrenades = AskGrenades;
        // 1 asks at every K-th step and 2 at the ends of layers; any other number, 0 included,
        // asks at every step.
        Options.Frequency = Frequency == 1   ? TQuizFrequency::EveryKth
                            : Frequency == 2 ? TQuizFrequency::LayerEnds
                                             : TQuizFrequency::EveryStep;
        Options.K = K;
        Options.WallsInOrder = WallsInOrder;
        FQuiz.Start(*FReplay, Options);
        // The face is where the replay is: questions about steps it has passed are not asked.
        FQuiz.PassTo(FReplay->Step());
    }
    QuizState(Out, FQuiz, LanguageFromLocale(Language));
    Out.Close('}');
    return Out.Take();
}

std::string TPlayback::QuizAnswer(std::int32_t Row, std::int32_t Col, std::int32_t Number,
                                  bool NoWay, const std::vector<std::int32_t>& Flat,
                                  const std::string& Language) {
    const TLanguage Lang = LanguageFromLocale(Language);
    TAnswer Given{{Row, Col}, Number, NoWay, {}};
    // Row and column pairs, as in a way: a last number without a partner is dropped.
    for (std::size_t I = 0; I + 1 < Flat.size(); I += 2) {
        Given.Cells.push_back({Flat[I], Flat[I + 1]});
    }
    TJson Out;
    Out.Open('{');
    // Answer may give no verdict; then the keys of this block are left out and only the quiz state
    // is sent.
    if (const std::optional<TVerdict> V = FQuiz.Answer(Given)) {
        Out.Key("right").Bool(V->Right).Key("text").String(VerdictText(*V, Lang));
        Out.Key("sentence").String(WaveExplain::Sentence(V->Why, Lang));
        Out.Key("asked").Number(V->Question.Step).Key("expected");
        AnswerValue(Out, V->Expected);
        Out.Key("missing");
        Cells(Out, V->Missing);
        Out.Key("extra");
        Cells(Out, V->Extra);
    }
    // Written after Answer has run, so the question and the score are those that hold once this
    // answer is counted.
    QuizState(Out, FQuiz, Lang);
    Out.Close('}');
    return Out.Take();
}

void TPlayback::QuizPassTo(std::int32_t Step) {
    // Only the quiz is told of the step; the replay does not move.
    FQuiz.PassTo(Step);
}

} // namespace web
