// The recorded run and its replay, told step by step as JSON.
#include "Playback.h"

#include "Input.h"
#include "Json.h"
#include "ULabirint.h"

namespace web {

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
    FindExit(Screen, *Map, Limit, N, Start, Finish, Screen, FTrace.get());
    FReplay =
        std::make_unique<TWaveReplay>(*FTrace, N, ByLook ? TStepKind::ByLook : TStepKind::ByCell);
}

std::int32_t TPlayback::Steps() const {
    return FReplay ? FReplay->Steps() : 0;
}

std::int32_t TPlayback::NextLayerStep() const {
    return FReplay ? FReplay->NextLayerStep() : 0;
}

namespace {

void Queue(TJson& Out, const std::deque<TQueueItem>& Items) {
    Out.Open('[');
    for (const TQueueItem& Item : Items) {
        Out.Open('[').Number(Item.Cell.Row).Number(Item.Cell.Col).Number(Item.Wave).Close(']');
    }
    Out.Close(']');
}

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
    const std::vector<TCellPos> Changed = Replay.GoTo(K);
    TJson Out;
    Out.Open('{').Key("ok").Bool(true).Key("step").Number(Replay.Step());
    Out.Key("steps").Number(Replay.Steps()).Key("layer").Number(Replay.Layer());
    Out.Key("reached").Number(Replay.Reached()).Key("found").Bool(Replay.Found());
    Out.Key("hopeless").Bool(Replay.Hopeless()).Key("current").Pos(Replay.Current());
    // A look may fall one beyond the maze: the page frames only cells it has.
    const TCellPos Looked = Replay.Looked();
    const std::int32_t N = Replay.Side();
    const bool LookedInside =
        Looked.Row >= 0 && Looked.Col >= 0 && Looked.Row < N && Looked.Col < N;
    Out.Key("looked").Pos(LookedInside ? Looked : TCellPos{});
    Out.Key("cells").Open('[');
    if (Whole) {
        for (std::int32_t R = 0; R < N; ++R) {
            for (std::int32_t C = 0; C < N; ++C) {
                CellLook(Out, Replay, {R, C});
            }
        }
    } else {
        for (const TCellPos P : Changed) {
            CellLook(Out, Replay, P);
        }
    }
    Out.Close(']').Key("waveQueue");
    Queue(Out, Replay.WaveQueue());
    Out.Key("wallQueue");
    Queue(Out, Replay.WallQueue());
    Out.Key("wavePeak").Number(static_cast<std::int64_t>(Replay.WavePeak()));
    Out.Key("wallPeak").Number(static_cast<std::int64_t>(Replay.WallPeak()));
    const WaveExplain::TExplanation Step = WaveExplain::Explain(Replay);
    Out.Key("main").Number(Step.Main).Key("also").Open('[');
    for (const WaveExplain::TLine Line : Step.Also) {
        Out.Number(Line);
    }
    Out.Close(']')
        .Key("sentence")
        .String(WaveExplain::Sentence(Step, LanguageFromLocale(Language)))
        .Close('}');
    return Out.Take();
}

std::string TPlayback::Lines(const std::string& Language) {
    TJson Out;
    Out.Open('[');
    for (const std::string& Line : WaveExplain::Lines(LanguageFromLocale(Language))) {
        Out.String(Line);
    }
    Out.Close(']');
    return Out.Take();
}

} // namespace web
