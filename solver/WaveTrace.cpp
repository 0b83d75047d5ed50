// Recording a run of the search, and moving through it: forwards by applying the events of each
// step, backwards by replaying from the start (a 50 x 50 run is a few thousand events).
#include "WaveTrace.h"

#include <algorithm>
#include <set>

// Records a search as a flat list of events and rebuilds its state at any step. The trace only
// appends, keeping the seeds of all layers in one shared array. The replay notes where each Taken
// event lies, uses those places as step boundaries, and applies events in order to its cells,
// seeds and counters. GoTo is the way to move, and it reports which cells may look different
// afterwards.
void TWaveTrace::LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds) {
    // Taken before the insert, so the event owns the range from Begin up to the new size. With 5
    // seeds stored and 3 added it is 5 to 8, and offsets stay valid when the array grows.
    const auto Begin = static_cast<std::uint32_t>(FSeeds.size());
    FSeeds.insert(FSeeds.end(), Seeds.begin(), Seeds.end());
    FEvents.push_back(
        {TKind::Layer, false, {}, 0, Grenades, Begin, static_cast<std::uint32_t>(FSeeds.size())});
}

void TWaveTrace::CellTaken(TCellPos Cell) {
    FEvents.push_back({TKind::Taken, false, Cell, 0, 0, 0, 0});
}

void TWaveTrace::CellMarked(TCellPos Cell, bool IsWall, std::int32_t Wave, std::int32_t Spent) {
    FEvents.push_back({TKind::Marked, IsWall, Cell, Wave, Spent, 0, 0});
}

void TWaveTrace::FinishReached(std::int32_t Grenades) {
    FEvents.push_back({TKind::Finish, false, {}, 0, Grenades, 0, 0});
}

void TWaveTrace::LimitRunOut(std::int32_t Grenades) {
    FEvents.push_back({TKind::Hopeless, false, {}, 0, Grenades, 0, 0});
}

void TWaveTrace::WayPainted(TCellPos Cell, bool Blown) {
    FEvents.push_back({TKind::Way, Blown, Cell, 0, 0, 0, 0});
}

// Counts reserved capacity, not just the elements in use.
std::size_t TWaveTrace::MemoryBytes() const {
    return FEvents.capacity() * sizeof(TEvent) + FSeeds.capacity() * sizeof(TCellPos);
}

TWaveReplay::TWaveReplay(const TWaveTrace& Trace, std::int32_t N)
    : FTrace(Trace), FSide(std::max(1, N)) {
    const auto& Events = FTrace.Events();
    for (std::size_t I = 0; I < Events.size(); ++I) {
        if (Events[I].Kind == TWaveTrace::TKind::Taken) {
            FTaken.push_back(I);
        }
    }
    Reset();
    // Applies what precedes the first Taken event, so a new replay already shows the opening
    // layer.
    GoTo(0);
}

// Gives the number of events applied once step K is done. With Taken events at 1, 5 and 9 of 14
// and three steps, the boundaries are 1, 5, 9 and 14.
std::size_t TWaveReplay::Boundary(std::int32_t K) const {
    if (K >= Steps()) {
        return FTrace.Events().size();
    }
    return FTaken[At(K)];
}

void TWaveReplay::Reset() {
    FCells.assign(At(FSide) * At(FSide), TReplayCell{});
    FIsSeed.assign(FCells.size(), 0);
    FLayerSeeds.clear();
    FApplied = 0;
    FLayer = -1;
    FCurrent = {-1, -1};
    FReached = 0;
    FFound = false;
    FHopeless = false;
}

void TWaveReplay::Apply(const TWaveTrace::TEvent& Event) {
    using TKind = TWaveTrace::TKind;
    switch (Event.Kind) {
    case TKind::Layer: {
        FLayer = Event.Value;
        const auto& Seeds = FTrace.Seeds();
        // The old flags are cleared before the list is replaced; afterwards nothing would say
        // which ones to clear.
        for (const TCellPos Old : FLayerSeeds) {
            FIsSeed[Index(Old)] = 0;
        }
        FLayerSeeds.assign(Seeds.begin() + Event.SeedsBegin, Seeds.begin() + Event.SeedsEnd);
        for (const TCellPos Seed : FLayerSeeds) {
            FIsSeed[Index(Seed)] = 1;
            TReplayCell& C = FCells[Index(Seed)];
            if (C.Wave < 0) {
                C.Wave = -C.Wave; // blown: it joins the wave
                ++FReached;
            }
        }
        break;
    }
    case TKind::Taken:
        FCurrent = Event.Cell;
        break;
    case TKind::Marked: {
        TReplayCell& C = FCells[Index(Event.Cell)];
        C = {Event.Wave, Event.Value, Event.Wall};
        // A wall marked with a negative wave is not counted as reached yet; the Layer event that
        // turns it positive adds it.
        FReached += Event.Wave > 0 ? 1 : 0;
        break;
    }
    case TKind::Finish:
        FFound = true;
        break;
    case TKind::Hopeless:
        FHopeless = true;
        break;
    case TKind::Way:
        break;
    }
}

// Going forward applies only the events in between; going back resets and replays from the first
// event. K outside the range is clamped.
std::vector<TCellPos> TWaveReplay::GoTo(std::int32_t K) {
    K = std::clamp(K, 0, Steps());
    const std::size_t From = FApplied;
    const std::size_t To = Boundary(K);
    // Copied now because Reset clears both the seeds and the current cell.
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
    // What changes: every cell the events in between name, the cells taken before and after,
    // and the seeds of the layers before and after.
    std::set<std::pair<std::int32_t, std::int32_t>> Changed;
    auto Add = [&](TCellPos P) {
        // Drops positions off the maze, such as the (-1, -1) that stands for no current cell.
        if (P.Row >= 0 && P.Col >= 0 && P.Row < FSide && P.Col < FSide) {
            Changed.insert({P.Row, P.Col});
        }
    };
    for (std::size_t I = std::min(From, To); I < std::max(From, To); ++I) {
        const auto& E = Events[I];
        if (E.Kind == TWaveTrace::TKind::Layer) {
            for (std::uint32_t S = E.SeedsBegin; S < E.SeedsEnd; ++S) {
                Add(FTrace.Seeds()[S]);
            }
        } else if (E.Kind != TWaveTrace::TKind::Finish && E.Kind != TWaveTrace::TKind::Hopeless) {
            Add(E.Cell);
        }
    }
    Add(OldCurrent);
    Add(FCurrent);
    if (OldSeeds != FLayerSeeds) {
        for (const TCellPos P : OldSeeds) {
            Add(P);
        }
        for (const TCellPos P : FLayerSeeds) {
            Add(P);
        }
    }
    std::vector<TCellPos> Out;
    Out.reserve(Changed.size());
    for (const auto& [Row, Col] : Changed) {
        Out.push_back({Row, Col});
    }
    return Out;
}

// Finds the first later step that starts a higher layer, or the last step when there is none.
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
