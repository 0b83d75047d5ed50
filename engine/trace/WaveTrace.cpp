// Recording a run of the search, and moving through it: forwards by applying the events of each
// step, backwards by replaying from the start (a 50 x 50 run is some ten thousand events).
#include "WaveTrace.h"

#include "ReplaySteps.h"

#include "ULabirint.h"

#include <algorithm>
#include <limits>

TWaveTrace::TWaveTrace(std::int32_t Side) {
    if (Side > 0) {
        FSteps.reserve(At(Side) * At(Side));
    }
}

void TWaveTrace::SearchStarted(TCellPos Start, TCellPos Finish, std::int32_t Limit) {
    FStart = Start;
    FFinish = Finish;
    FLimit = Limit;
}

void TWaveTrace::Add(const TEvent& Event) {
    ++FCount;
    if (Event.Kind == TKind::Layer) {
        FLayer = Event.Value;
    }
    FOthers.push_back({FSteps.size(), Event});
    FStepOpen = false;
}

void TWaveTrace::LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds) {
    const auto Begin = static_cast<std::uint32_t>(FSeeds.size());
    FSeeds.insert(FSeeds.end(), Seeds.begin(), Seeds.end());
    Add({TKind::Layer,
         false,
         TLook::Wave,
         {},
         0,
         Grenades,
         Begin,
         static_cast<std::uint32_t>(FSeeds.size())});
}

void TWaveTrace::CellTaken(TCellPos Cell) {
    ++FCount;
    FSteps.push_back({Cell, 0, 0, 0, 0});
    FStepOpen = true;
}

void TWaveTrace::NeighbourLooked(TCellPos Cell, std::int32_t Direction, TLook Outcome) {
    if (FStepOpen) {
        TStep& S = FSteps.back();
        if (Direction == S.Count + 1 && Direction <= 4) {
            const TOffset& D = Directions[At(Direction - 1)];
            if (Cell == TCellPos{S.Cell.Row + D.Row, S.Cell.Col + D.Col}) {
                S.Looks = static_cast<std::uint8_t>(S.Looks | static_cast<unsigned>(Outcome)
                                                                  << (2 * S.Count));
                ++S.Count;
                ++FCount;
                return;
            }
        }
    }
    Add({TKind::Look, false, Outcome, Cell, 0, Direction, 0, 0});
}

void TWaveTrace::CellMarked(TCellPos Cell, bool IsWall, std::int32_t Wave, std::int32_t Spent) {
    if (FStepOpen && FSteps.back().Count > 0) {
        TStep& S = FSteps.back();
        const unsigned Last = S.Count - 1U;
        const auto Look = static_cast<TLook>((static_cast<unsigned>(S.Looks) >> (2 * Last)) & 3U);
        const TOffset& D = Directions[Last];
        const bool Fits =
            (S.Marked & (1U << Last)) == 0 && Look == (IsWall ? TLook::Wall : TLook::Wave) &&
            Cell == TCellPos{S.Cell.Row + D.Row, S.Cell.Col + D.Col} &&
            (IsWall ? Wave < 0 && Wave != std::numeric_limits<std::int32_t>::min() : Wave > 0) &&
            Spent == FLayer + (IsWall ? 1 : 0) &&
            (S.MarkWave == 0 || S.MarkWave == (IsWall ? -Wave : Wave));
        if (Fits) {
            S.MarkWave = IsWall ? -Wave : Wave;
            S.Marked = static_cast<std::uint8_t>(S.Marked | (1U << Last));
            ++FCount;
            return;
        }
    }
    // Not what the look gives (the start's own mark, or a caller's order): kept in full.
    Add({TKind::Marked, IsWall, TLook::Wave, Cell, Wave, Spent, 0, 0});
}

void TWaveTrace::FinishReached(std::int32_t Grenades) {
    Add({TKind::Finish, false, TLook::Wave, {}, 0, Grenades, 0, 0});
}

void TWaveTrace::LimitRunOut(std::int32_t Grenades) {
    Add({TKind::Hopeless, false, TLook::Wave, {}, 0, Grenades, 0, 0});
}

void TWaveTrace::WayPainted(TCellPos Cell, bool Blown) {
    Add({TKind::Way, Blown, TLook::Wave, Cell, 0, 0, 0, 0});
}

void TWaveTrace::Decode(std::vector<TEvent>& Out) const {
    Out.clear();
    Out.reserve(FCount);
    std::int32_t Layer = -1;
    std::size_t Other = 0;
    auto Others = [&](std::size_t Before) {
        for (; Other < FOthers.size() && FOthers[Other].StepsBefore <= Before; ++Other) {
            const TEvent& E = FOthers[Other].Event;
            if (E.Kind == TKind::Layer) {
                Layer = E.Value;
            }
            Out.push_back(E);
        }
    };
    for (std::size_t I = 0; I < FSteps.size(); ++I) {
        Others(I);
        const TStep& S = FSteps[I];
        Out.push_back({TKind::Taken, false, TLook::Wave, S.Cell, 0, 0, 0, 0});
        for (unsigned L = 0; L < S.Count; ++L) {
            const TOffset& D = Directions[L];
            const TCellPos B{S.Cell.Row + D.Row, S.Cell.Col + D.Col};
            const auto Look = static_cast<TLook>((static_cast<unsigned>(S.Looks) >> (2 * L)) & 3U);
            Out.push_back({TKind::Look, false, Look, B, 0, static_cast<std::int32_t>(L + 1), 0, 0});
            if ((S.Marked & (1U << L)) != 0) {
                const bool Wall = Look == TLook::Wall;
                Out.push_back({TKind::Marked, Wall, TLook::Wave, B, Wall ? -S.MarkWave : S.MarkWave,
                               Layer + (Wall ? 1 : 0), 0, 0});
            }
        }
    }
    Others(FSteps.size());
}

const std::vector<TWaveTrace::TEvent>& TWaveTrace::Events() const {
    if (!FDecodedValid || FDecodedCount != FCount) {
        Decode(FDecoded);
        FDecodedCount = FCount;
        FDecodedValid = true;
    }
    return FDecoded;
}

std::size_t TWaveTrace::MemoryBytes() const {
    return FSteps.capacity() * sizeof(TStep) + FOthers.capacity() * sizeof(TOther) +
           FDecoded.capacity() * sizeof(TEvent) + FSeeds.capacity() * sizeof(TCellPos);
}

TWaveReplay::TWaveReplay(const TWaveTrace& Trace, std::int32_t N, TStepKind Kind)
    : FTrace(Trace), FSide(std::max(1, N)), FKind(Kind) {
    FindStarts();
    Reset();
    GoTo(0);
}

void TWaveReplay::FindStarts() {
    using TKind = TWaveTrace::TKind;
    FStarts.clear();
    const auto& Events = FTrace.Events();
    for (std::size_t I = 0; I < Events.size(); ++I) {
        const TWaveTrace::TEvent& E = Events[I];
        bool Starts = false;
        switch (E.Kind) {
        case TKind::Taken:
        case TKind::Finish:
        case TKind::Hopeless:
        case TKind::Way:
            Starts = true;
            break;
        case TKind::Layer:
            Starts = E.Value > 0; // layer 0 begins with the start, at step 0
            break;
        case TKind::Look:
            Starts = FKind == TStepKind::ByLook;
            break;
        case TKind::Marked:
            break;
        }
        if (Starts) {
            FStarts.push_back(I);
        }
    }
}

std::size_t TWaveReplay::Boundary(std::int32_t K) const {
    return StepBoundary(FStarts, K, FTrace.Events().size());
}

void TWaveReplay::Reset() {
    FCells.assign(At(FSide) * At(FSide), TReplayCell{});
    FIsSeed.assign(FCells.size(), 0);
    FQueued.assign(FCells.size(), 0);
    FLayerSeeds.clear();
    FWaveQueue.clear();
    FWallQueue.clear();
    FWavePeak = 0;
    FWallPeak = 0;
    FApplied = 0;
    FLayer = -1;
    FCurrent = {-1, -1};
    FReached = 0;
    FFound = false;
    FHopeless = false;
}

void TWaveReplay::Push(std::deque<TQueueItem>& Queue, std::size_t& Peak, TQueueItem Item,
                       TQueued Which) {
    Queue.push_back(Item);
    Peak = std::max(Peak, Queue.size());
    FQueued[Index(Item.Cell)] = static_cast<std::uint8_t>(Which);
}

void TWaveReplay::Apply(const TWaveTrace::TEvent& Event) {
    using TKind = TWaveTrace::TKind;
    switch (Event.Kind) {
    case TKind::Layer:
        StartLayer(Event);
        break;
    case TKind::Taken:
        FCurrent = Event.Cell;
        if (!FWaveQueue.empty()) {
            FQueued[Index(FWaveQueue.front().Cell)] = 0;
            FWaveQueue.pop_front();
        }
        break;
    case TKind::Look:
        break;
    case TKind::Marked:
        Mark(Event);
        break;
    case TKind::Finish:
        FFound = true;
        FCurrent = FTrace.Finish();
        break;
    case TKind::Hopeless:
        FHopeless = true;
        FCurrent = {-1, -1};
        break;
    case TKind::Way:
        FCells[Index(Event.Cell)].Way = true;
        FCurrent = Event.Cell;
        break;
    }
}

void TWaveReplay::StartLayer(const TWaveTrace::TEvent& Event) {
    FLayer = Event.Value;
    FCurrent = {-1, -1};
    const auto& Seeds = FTrace.Seeds();
    for (const TCellPos Old : FLayerSeeds) {
        FIsSeed[Index(Old)] = 0;
    }
    // The wave queue is empty here; the walls leave their queue, in order, for the wave's.
    for (const std::deque<TQueueItem>* Queue : {&FWaveQueue, &FWallQueue}) {
        for (const TQueueItem& Item : *Queue) {
            FQueued[Index(Item.Cell)] = 0;
        }
    }
    FWaveQueue.clear();
    FWallQueue.clear();
    FLayerSeeds.assign(Seeds.begin() + static_cast<std::ptrdiff_t>(Event.SeedsBegin),
                       Seeds.begin() + static_cast<std::ptrdiff_t>(Event.SeedsEnd));
    for (const TCellPos Seed : FLayerSeeds) {
        FIsSeed[Index(Seed)] = 1;
        TReplayCell& C = FCells[Index(Seed)];
        if (C.Wave < 0) {
            C.Wave = -C.Wave; // blown: it joins the wave
            ++FReached;
        }
        Push(FWaveQueue, FWavePeak, {Seed, C.Wave}, TQueued::Wave);
    }
}

void TWaveReplay::Mark(const TWaveTrace::TEvent& Event) {
    TReplayCell& C = FCells[Index(Event.Cell)];
    C = {Event.Wave, Event.Value, Event.Wall, false};
    if (Event.Wave > 0) {
        ++FReached;
        // The start is marked before layer 0 puts it in the queue as its seed.
        if (FLayer >= 0) {
            Push(FWaveQueue, FWavePeak, {Event.Cell, Event.Wave}, TQueued::Wave);
        }
    } else {
        Push(FWallQueue, FWallPeak, {Event.Cell, Event.Wave}, TQueued::Walls);
    }
}

TCellPos TWaveReplay::Looked() const {
    const auto& Events = FTrace.Events();
    const std::size_t Begin = StepBegin();
    if (FStep > 0 && Begin < Events.size() && Events[Begin].Kind == TWaveTrace::TKind::Look) {
        return Events[Begin].Cell;
    }
    return {-1, -1};
}

std::vector<TCellPos> TWaveReplay::GoTo(std::int32_t K) {
    return Move(K, Looked());
}

std::vector<TCellPos> TWaveReplay::Move(std::int32_t K, TCellPos OldLooked) {
    K = std::clamp(K, 0, Steps());
    const std::size_t From = FApplied;
    const std::size_t To = Boundary(K);
    const std::vector<TCellPos> OldSeeds = FLayerSeeds;
    const TCellPos OldCurrent = FCurrent;
    if (To < FApplied) {
        Reset();
    }
    const auto& Events = FTrace.Events();
    for (; FApplied < To; ++FApplied) {
        Apply(Events[FApplied]);
    }
    FStep = K;
    // What changes: every cell the events in between name, the cells the steps before and after
    // are about, and the seeds of the layers before and after.
    TChangedCells Changed(FSide);
    for (std::size_t I = std::min(From, To); I < std::max(From, To); ++I) {
        const auto& E = Events[I];
        if (E.Kind == TWaveTrace::TKind::Layer) {
            for (std::uint32_t S = E.SeedsBegin; S < E.SeedsEnd; ++S) {
                Changed.Add(FTrace.Seeds()[S]);
            }
        } else if (E.Kind != TWaveTrace::TKind::Hopeless && E.Kind != TWaveTrace::TKind::Look) {
            // A look changes no cell; the one looked at is added below.
            Changed.Add(E.Kind == TWaveTrace::TKind::Finish ? FTrace.Finish() : E.Cell);
        }
    }
    Changed.Add(OldCurrent);
    Changed.Add(FCurrent);
    Changed.Add(OldLooked);
    Changed.Add(Looked());
    if (OldSeeds != FLayerSeeds) {
        for (const TCellPos P : OldSeeds) {
            Changed.Add(P);
        }
        for (const TCellPos P : FLayerSeeds) {
            Changed.Add(P);
        }
    }
    return std::move(Changed).Sorted();
}

std::vector<TCellPos> TWaveReplay::SetStepKind(TStepKind Kind) {
    if (Kind == FKind) {
        return {};
    }
    const TCellPos OldLooked = Looked(); // while FStep still names a step of the old kind
    FKind = Kind;
    FindStarts();
    // The first step of the new kind that ends at or after the moment shown.
    return Move(StepHolding(FStarts, FApplied, FTrace.Events().size()), OldLooked);
}

std::int32_t TWaveReplay::NextLayerStep() const {
    const auto& Events = FTrace.Events();
    for (std::int32_t K = FStep + 1; K <= Steps(); ++K) {
        // Step K holds the events from Boundary(K - 1) up to Boundary(K).
        for (std::size_t I = Boundary(K - 1); I < Boundary(K); ++I) {
            if (Events[I].Kind == TWaveTrace::TKind::Layer && Events[I].Value > FLayer) {
                return K;
            }
        }
    }
    return Steps();
}
