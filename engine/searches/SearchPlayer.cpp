// The four replays behind one shape: the wave's own replay and words, and the other searches'.
#include "SearchPlayer.h"

#include "FrontierExplain.h"
#include "SearchFigures.h"
#include "ULabirint.h"
#include "WaveExplain.h"

#include <algorithm>
#include <utility>

namespace {

// A trace and its replay, owned together: the replay keeps a reference to the trace, so the
// trace is held apart on the heap. Moving and the step's cells are the same for every search.
template <class TTrace, class TReplay> class TReplayPlayer : public TSearchPlayer {
public:
    TReplayPlayer(std::unique_ptr<TTrace> Trace, std::int32_t N, TStepKind Kind)
        : FTrace(std::move(Trace)), FReplay(*FTrace, N, Kind) {}

    std::int32_t Side() const override { return FReplay.Side(); }
    std::int32_t Steps() const override { return FReplay.Steps(); }
    std::int32_t Step() const override { return FReplay.Step(); }
    std::vector<TCellPos> GoTo(std::int32_t K) override { return FReplay.GoTo(K); }
    std::vector<TCellPos> SetStepKind(TStepKind Kind) override { return FReplay.SetStepKind(Kind); }

    TCellPos Current() const override { return FReplay.Current(); }
    TCellPos Looked() const override { return FReplay.Looked(); }
    bool Found() const override { return FReplay.Found(); }

protected:
    // Declared before FReplay because members are built in this order: the replay's constructor
    // reads the trace through this pointer. Destruction runs the other way, so the replay goes
    // before the trace it refers to.
    std::unique_ptr<TTrace> FTrace;
    TReplay FReplay;
};

// Runs FindExit once to record the wave, then answers each question from the replay at its present
// step, turning the wave's own cells and queues into the shape shared with the other searches.
class TWavePlayer final : public TReplayPlayer<TWaveTrace, TWaveReplay> {
public:
    TWavePlayer(const TMatr& Map, std::int32_t N, TCellPos Start, TCellPos Finish,
                std::int32_t Limit, TStepKind Kind)
        : TReplayPlayer(Record(Map, N, Start, Finish, Limit), N, Kind) {}

    TSearchKind Search() const override { return TSearchKind::LayeredWave; }

    TPlayerCell Cell(TCellPos P) const override {
        const TReplayCell& C = FReplay.Cell(P);
        const bool Queued = FReplay.Queued(P) != TQueued::None;
        // A wave number other than 0 means the cell was reached. It counts as taken once its
        // number is positive and it waits in neither queue; a blown cell is a wall that lies on
        // the way.
        return {C.Wave, C.Wave != 0, Queued, C.Wave > 0 && !Queued, C.Way, C.Way && C.Wall};
    }
    std::vector<TPlayerQueue> Queues(std::size_t Most) const override {
        return {Queue(TQueueKind::WaveQueue, FReplay.WaveQueue(), Most),
                Queue(TQueueKind::WallQueue, FReplay.WallQueue(), Most)};
    }
    bool NoWay() const override { return FReplay.Hopeless(); }
    std::vector<TCellPos> Way() const override {
        std::vector<TCellPos> Cells;
        const auto& Events = FTrace->Events();
        // Reads backwards from the end of the step shown, so the cells come out in the reverse of
        // the order they were painted in. Before the painting starts, the first event met is of
        // another kind and the result is empty; in the middle of it, the result holds the cells
        // painted so far.
        for (std::size_t I = FReplay.StepEnd(); I > 0; --I) {
            if (Events[I - 1].Kind != TWaveTrace::TKind::Way) {
                break; // the way is painted last, in one run of events
            }
            Cells.push_back(Events[I - 1].Cell);
        }
        return Cells;
    }

    std::vector<std::string> Lines(TLanguage Language) const override {
        return WaveExplain::Lines(Language);
    }
    // The explanation is worked out anew from the replay on each call, here and in the methods
    // below, so nothing has to be refreshed after GoTo or SetStepKind.
    int Line() const override { return WaveExplain::Explain(FReplay).Main; }
    std::vector<int> AlsoLines() const override {
        const WaveExplain::TExplanation E = WaveExplain::Explain(FReplay);
        return {E.Also.begin(), E.Also.end()};
    }
    std::string Sentence(TLanguage Language) const override {
        return WaveExplain::Sentence(FReplay, Language);
    }
    std::vector<int> ExecutedLines() const override {
        const std::vector<WaveExplain::TLine> Lines =
            WaveExplain::ExecutedLines(WaveExplain::Explain(FReplay));
        return {Lines.begin(), Lines.end()};
    }
    std::vector<TStepVariable> Variables() const override {
        return WaveExplain::Explain(FReplay).Variables;
    }
    bool Holds(const TStopPoint& Stop) const override {
        return WaveExplain::Holds(Stop, WaveExplain::Explain(FReplay));
    }

private:
    // Static because it runs while the base class's arguments are being prepared, before any
    // member exists. The trace must be complete by then, since the replay is built on it.
    static std::unique_ptr<TWaveTrace> Record(const TMatr& Map, std::int32_t N, TCellPos Start,
                                              TCellPos Finish, std::int32_t Limit) {
        auto Trace = std::make_unique<TWaveTrace>();
        TNullSurface Screen;
        // Limit comes before N here, the reverse of Record's own parameters; both are integers, so
        // a swap would still compile. FindExit gets a plain pointer to the trace, and ownership
        // stays with this function until the return.
        FindExit(Screen, Map, Limit, N, Start, Finish, Screen, Trace.get());
        return Trace;
    }
    static TPlayerQueue Queue(TQueueKind Kind, const std::deque<TQueueItem>& Items,
                              std::size_t Most) {
        // The size is that of the whole queue, while the entries stop at Most: ten items with Most
        // = 3 give three entries and a size of 10.
        TPlayerQueue Out{Kind, {}, Items.size()};
        for (std::size_t I = 0; I < Items.size() && I < Most; ++I) {
            Out.Entries.push_back({Items[I].Cell, Items[I].Wave});
        }
        return Out;
    }
};

// Covers the three searches that TraceFrontierSearch records. The trace it returns is placed on
// the heap before the replay is built, so the address the replay refers to stays the same.
class TFrontierPlayer final : public TReplayPlayer<TFrontierTrace, TFrontierReplay> {
public:
    TFrontierPlayer(TSearchKind Search, const TMatr& Map, std::int32_t N, TCellPos Start,
                    TCellPos Finish, std::int32_t Limit, TStepKind Kind)
        : TReplayPlayer(std::make_unique<TFrontierTrace>(
                            TraceFrontierSearch(Search, Map, N, Start, Finish, Limit)),
                        N, Kind) {}

    TSearchKind Search() const override { return FTrace->Search(); }

    TPlayerCell Cell(TCellPos P) const override {
        const TFrontierCell& C = FReplay.Cell(P);
        // Reached is tested with >= 0 because 0 is a real cost, the start's own, and -1 marks a
        // cell not reached. Queued and taken can both hold: in the 0-1 deque a dearer entry may
        // still wait after the cell was taken through a cheaper one.
        return {C.Cost, C.Cost >= 0, C.Queued > 0, C.Taken, C.Way, C.Blown};
    }
    std::vector<TPlayerQueue> Queues(std::size_t Most) const override {
        // Any search other than the first two falls through to the plain queue, so a new kind of
        // search with another frontier needs its own case here.
        const TQueueKind Kind = Search() == TSearchKind::ZeroOneBfs     ? TQueueKind::Deque
                                : Search() == TSearchKind::WallDijkstra ? TQueueKind::Heap
                                                                        : TQueueKind::Queue;
        return {{Kind, FReplay.Queue(Most), FReplay.QueueSize()}};
    }
    bool NoWay() const override { return FReplay.NoWay(); }
    std::vector<TCellPos> Way() const override { return FReplay.Way(); }

    std::vector<std::string> Lines(TLanguage Language) const override {
        return FrontierExplain::Lines(Search(), Language);
    }
    int Line() const override { return FrontierExplain::Explain(FReplay).Main; }
    std::vector<int> AlsoLines() const override { return FrontierExplain::Explain(FReplay).Also; }
    std::string Sentence(TLanguage Language) const override {
        return FrontierExplain::Sentence(FReplay, Language);
    }
    std::vector<int> ExecutedLines() const override {
        return FrontierExplain::ExecutedLines(FrontierExplain::Explain(FReplay));
    }
    std::vector<TStepVariable> Variables() const override {
        return FrontierExplain::Explain(FReplay).Variables;
    }
    bool Holds(const TStopPoint& Stop) const override {
        return FrontierExplain::Holds(Stop, FrontierExplain::Explain(FReplay));
    }
};

} // namespace

// Counts over Way() and Cell(), which each player supplies, so the sum belongs to the step shown
// and is 0 while Way() is empty.
std::int32_t TSearchPlayer::Grenades() const {
    std::int32_t Blown = 0;
    for (const TCellPos P : Way()) {
        Blown += Cell(P).Blown ? 1 : 0;
    }
    return Blown;
}

std::vector<TCellPos> TSearchPlayer::RunUntil(const TStopPoint& Stop) {
    // The condition is asked of the player itself, so it sees the step the player has just moved
    // to. Stop is captured by reference and has to last only until this call returns.
    return RunUntil([&Stop](const TSearchPlayer& Player) { return Player.Holds(Stop); });
}

std::vector<TCellPos>
TSearchPlayer::RunUntil(const std::function<bool(const TSearchPlayer&)>& Holds) {
    // The parameter Holds hides the member function of that name, so the second lambda calls the
    // condition passed in. Moves go through the virtual GoTo, which leaves the player on the step
    // where the run ends.
    return RunForward(
        Step(), Steps(), [this](std::int32_t K) { return GoTo(K); },
        [this, &Holds] { return Holds(*this); });
}

std::string QueueName(TQueueKind Kind, TLanguage Language) {
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // added without a name.
    switch (Kind) {
    case TQueueKind::WaveQueue:
        return Say(Language, {"Очередь волны", "Wave queue"});
    case TQueueKind::WallQueue:
        return Say(Language, {"Очередь стен", "Wall queue"});
    case TQueueKind::Deque:
        return Say(Language, {"Дек", "Deque"});
    case TQueueKind::Heap:
        return Say(Language, {"Куча", "Heap"});
    case TQueueKind::Queue:
        return Say(Language, {"Очередь", "Queue"});
    }
    // Reached only with a value that matches none of the cases; the name is then empty.
    return {};
}

std::unique_ptr<TSearchPlayer> PlaySearch(TSearchKind Search, const TMatr& Map, std::int32_t N,
                                          TCellPos Start, TCellPos Finish, std::int32_t Limit,
                                          TStepKind Kind) {
    // The flat maze is built just to check the input and is dropped at once. Callers must be ready
    // for a null pointer, which is the answer to input that FlattenMaze refuses.
    if (!FlattenMaze(Map, N, Start, Finish)) {
        return nullptr;
    }
    // The wave has to branch off here, since TraceFrontierSearch does not record it. Either player
    // runs its whole search inside its constructor, so this call takes as long as the search and
    // its recording do.
    if (Search == TSearchKind::LayeredWave) {
        return std::make_unique<TWavePlayer>(Map, N, Start, Finish, Limit, Kind);
    }
    return std::make_unique<TFrontierPlayer>(Search, Map, N, Start, Finish, Limit, Kind);
}
