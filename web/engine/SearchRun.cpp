// The four searches' replays, told step by step as JSON.
#include "SearchRun.h"

#include "Input.h"
#include "Json.h"
#include "StepFacts.h"

namespace web {

// Builds one search player from the page's input and lets the page move along it and read each
// step as JSON. The constructor either makes the player or, for input it refuses, leaves it null,
// and then GoTo answers with ok false, StopStep with 0 and Lines with an empty list. The methods
// share that one player, so the step it stands on is the state between calls: GoTo changes it for
// good, StopStep changes it and puts it back.
TSearchRun::TSearchRun(std::int32_t Kind, std::string_view Cells, std::int32_t N,
                       std::int32_t StartRow, std::int32_t StartCol, std::int32_t FinishRow,
                       std::int32_t FinishCol, std::int32_t Limit, bool ByLook) {
    const std::optional<TMatr> Map = MapOf(Cells, N);
    // Kind has to be checked before the cast below, which would otherwise make a TSearchKind from
    // a number outside 0 to 3.
    if (!Map || Kind < 0 || Kind > 3 || Limit < 0) {
        return;
    }
    FPlayer =
        PlaySearch(static_cast<TSearchKind>(Kind), *Map, N, {StartRow, StartCol},
                   {FinishRow, FinishCol}, Limit, ByLook ? TStepKind::ByLook : TStepKind::ByCell);
}

namespace {

// The most entries of one queue told each step: a strip shows no more.
constexpr std::size_t MostShown = 400;

// The flags are written as 0 or 1, and the page tells the entries apart only by position. A cell
// (2, 3) of cost 1 that is reached and taken gives [2,3,1,1,0,1,0,0].
void CellLook(TJson& Out, const TSearchPlayer& Player, TCellPos P) {
    const TPlayerCell C = Player.Cell(P);
    Out.Open('[').Number(P.Row).Number(P.Col).Number(C.Cost).Number(C.Reached ? 1 : 0);
    Out.Number(C.Queued ? 1 : 0).Number(C.Taken ? 1 : 0).Number(C.Way ? 1 : 0);
    Out.Number(C.Blown ? 1 : 0).Close(']');
}

} // namespace

std::string TSearchRun::GoTo(std::int32_t K, bool Whole, const std::string& Language) {
    if (!FPlayer) {
        return R"({"ok":false,"text":"no run to replay"})";
    }
    const TLanguage Lang = LanguageFromLocale(Language);
    TSearchPlayer& P = *FPlayer;
    // The move comes first because everything below is read from the player as it now stands. For
    // the same reason the step told is P.Step(), not the K asked for.
    const std::vector<TCellPos> Changed = P.GoTo(K);
    const std::int32_t N = P.Side();
    TJson Out;
    Out.Open('{').Key("ok").Bool(true).Key("step").Number(P.Step()).Key("steps").Number(P.Steps());
    Out.Key("found").Bool(P.Found()).Key("noWay").Bool(P.NoWay());
    Out.Key("grenades").Number(P.Grenades());
    Out.Key("current").Pos(OnGrid(P.Current(), N)).Key("looked").Pos(OnGrid(P.Looked(), N));
    CellsJson(Out, N, Whole, Changed, [&P](TJson& On, TCellPos C) { CellLook(On, P, C); });
    Out.Key("queues").Open('[');
    // The size comes from Q.Size rather than from counting the items, as the entries asked for
    // stop at MostShown.
    for (const TPlayerQueue& Q : P.Queues(MostShown)) {
        Out.Open('{').Key("name").String(QueueName(Q.Kind, Lang));
        Out.Key("size").Number(static_cast<std::int64_t>(Q.Size)).Key("items").Open('[');
        for (const TFrontierEntry& E : Q.Entries) {
            Out.Open('[').Number(E.Cell.Row).Number(E.Cell.Col).Number(E.Key).Close(']');
        }
        Out.Close(']').Close('}');
    }
    Out.Close(']').Key("main").Number(P.Line()).Key("also").Open('[');
    for (const int Line : P.AlsoLines()) {
        Out.Number(Line);
    }
    Out.Close(']');
    VariablesJson(Out, P.Variables(), Lang);
    Out.Key("sentence").String(P.Sentence(Lang)).Close('}');
    return Out.Take();
}

std::int32_t TSearchRun::StopStep(std::int32_t Kind, std::int32_t Row, std::int32_t Col) {
    if (!FPlayer) {
        return 0;
    }
    const std::int32_t Shown = FPlayer->Step();
    FPlayer->RunUntil(StopOf(Kind, Row, Col));
    const std::int32_t Reached = FPlayer->Step();
    // Running ahead really moved the player, so it has to return before the answer is given; the
    // next GoTo then starts from the step the page still shows.
    FPlayer->GoTo(Shown);
    return Reached;
}

std::string TSearchRun::Lines(const std::string& Language) const {
    TJson Out;
    Out.Open('[');
    if (FPlayer) {
        for (const std::string& Line : FPlayer->Lines(LanguageFromLocale(Language))) {
            Out.String(Line);
        }
    }
    Out.Close(']');
    return Out.Take();
}

} // namespace web
