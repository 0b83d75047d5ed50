// The compared searches' recording and its replay: each event applied forwards and undone
// backwards, so a step either way costs only the events between.
#include "FrontierTrace.h"

#include "ReplaySteps.h"

#include "PlainBfs.h"
#include "WallDijkstra.h"
#include "ZeroOneBfs.h"

#include <algorithm>

void TFrontierObserver::SearchStarted(TCellPos, TCellPos, std::int32_t) {}
void TFrontierObserver::CellTaken(TCellPos, std::int32_t) {}
void TFrontierObserver::EntrySkipped(TCellPos) {}
void TFrontierObserver::NeighbourLooked(TCellPos, std::int32_t, TProbe, std::int32_t, std::int32_t,
                                        TPlace) {}
void TFrontierObserver::FinishReached(std::int32_t) {}
void TFrontierObserver::NoWayFound() {}
void TFrontierObserver::WayPainted(TCellPos, bool) {}

namespace {

using TKind = TFrontierTrace::TKind;

// Builds the events that are not looks. The probe, place, direction and known cost are fillers
// there, and Value means what the kind makes of it: a cost for Taken and Finish, a blown flag for
// Way.
TFrontierTrace::TEvent Event(TKind Kind, TCellPos Cell = {}, std::int32_t Value = 0) {
    return {Kind, TProbe::Outside, TPlace::None, 0, Cell, Value, -1};
}

} // namespace

void TFrontierTrace::SearchStarted(TCellPos Start, TCellPos Finish, std::int32_t Limit) {
    // A trace holds one search: starting another drops the events of the one before.
    FEvents.clear();
    FStart = Start;
    FFinish = Finish;
    FLimit = Limit;
    FEvents.push_back(Event(TKind::Start, Start));
}

void TFrontierTrace::CellTaken(TCellPos Cell, std::int32_t Cost) {
    FEvents.push_back(Event(TKind::Taken, Cell, Cost));
}

void TFrontierTrace::EntrySkipped(TCellPos Cell) {
    // The observer call brings no cost, so Value stays 0 here and the replay takes the real cost
    // from its own queue.
    FEvents.push_back(Event(TKind::Skipped, Cell));
}

void TFrontierTrace::NeighbourLooked(TCellPos Cell, std::int32_t Direction, TProbe Outcome,
                                     std::int32_t Cost, std::int32_t Known, TPlace Place) {
    // Known is recorded so that Undo can put back the cost the neighbour had before the look.
    FEvents.push_back(
        {TKind::Look, Outcome, Place, static_cast<std::int8_t>(Direction), Cell, Cost, Known});
}

void TFrontierTrace::FinishReached(std::int32_t Cost) {
    // The call names no cell, so the finish given to SearchStarted is used.
    FEvents.push_back(Event(TKind::Finish, FFinish, Cost));
}

void TFrontierTrace::NoWayFound() {
    FEvents.push_back(Event(TKind::NoWay));
}

void TFrontierTrace::WayPainted(TCellPos Cell, bool Blown) {
    FEvents.push_back(Event(TKind::Way, Cell, Blown ? 1 : 0));
}

TFrontierTrace TraceFrontierSearch(TSearchKind Search, const TMatr& Map, std::int32_t N,
                                   TCellPos Start, TCellPos Finish, std::int32_t Limit) {
    TFrontierTrace Trace(Search);
    switch (Search) {
    case TSearchKind::ZeroOneBfs:
        (void)SearchZeroOneBfs(Map, N, Start, Finish, Limit, &Trace);
        break;
    case TSearchKind::WallDijkstra:
        (void)SearchWallDijkstra(Map, N, Start, Finish, Limit, &Trace);
        break;
    case TSearchKind::PlainBfs:
        (void)SearchPlainBfs(Map, N, Start, Finish, &Trace);
        break;
    // The layered wave doesn't report to this observer, so its trace comes back empty.
    case TSearchKind::LayeredWave:
        break;
    }
    return Trace;
}

TFrontierReplay::TFrontierReplay(const TFrontierTrace& Trace, std::int32_t N, TStepKind Kind)
    : FTrace(Trace), FSide(std::max(N, 0)), FKind(Kind),
      FHeap(Trace.Search() == TSearchKind::WallDijkstra) {
    // A negative side counts as 0, which gives an empty grid.
    FCells.assign(At(FSide) * At(FSide), TFrontierCell{});
    FindStarts();
    // Step 0 is already applied once the replay is built, so the start is in the queue before any
    // move.
    const std::size_t To = Boundary(0);
    for (; FApplied < To; ++FApplied) {
        Apply(FTrace.Events()[FApplied]);
    }
}

// Lists the events that open a step. For Start, Taken, Look, Look, Taken the openings are 1, 4 by
// cell and 1, 2, 3, 4 by look. Start opens none, as it belongs to step 0. Must run again whenever
// FKind changes.
void TFrontierReplay::FindStarts() {
    FStarts.clear();
    const auto& Events = FTrace.Events();
    for (std::size_t I = 0; I < Events.size(); ++I) {
        switch (Events[I].Kind) {
        case TKind::Start:
            break;
        case TKind::Look:
            if (FKind == TStepKind::ByLook) {
                FStarts.push_back(I);
            }
            break;
        default:
            FStarts.push_back(I);
            break;
        }
    }
}

std::size_t TFrontierReplay::Boundary(std::int32_t K) const {
    return StepBoundary(FStarts, K, FTrace.Events().size());
}

void TFrontierReplay::PushEntry(TFrontierEntry E, TPlace Place) {
    // Queued is a count and not a flag, so a cell with two entries still shows as queued after one
    // of them leaves.
    ++FCells[Index(E.Cell)].Queued;
    if (FHeap) {
        FHeapEntries.insert(HeapKey(E));
    } else if (Place == TPlace::Front) {
        FDeque.push_front(E);
    } else {
        FDeque.push_back(E);
    }
}

// Takes back the last push. The deque drops whatever stands at that end without comparing it with
// E, so this is right only when events are undone strictly in reverse.
void TFrontierReplay::UnpushEntry(TFrontierEntry E, TPlace Place) {
    --FCells[Index(E.Cell)].Queued;
    if (FHeap) {
        FHeapEntries.erase(HeapKey(E));
    } else if (Place == TPlace::Front) {
        FDeque.pop_front();
    } else {
        FDeque.pop_back();
    }
}

void TFrontierReplay::PopFront() {
    if (FHeap) {
        if (!FHeapEntries.empty()) {
            // The first entry in the heap's order is the cheapest, and its second part is the
            // cell's flat index.
            const std::int64_t Flat = FHeapEntries.begin()->second;
            --FCells[At(static_cast<std::int32_t>(Flat))].Queued;
            FHeapEntries.erase(FHeapEntries.begin());
        }
    } else if (!FDeque.empty()) {
        --FCells[Index(FDeque.front().Cell)].Queued;
        FDeque.pop_front();
    }
}

// In the deque the entry returns to the front it left; in the heap the place is ignored and the
// key puts it back where it was.
void TFrontierReplay::UnpopFront(TFrontierEntry E) {
    PushEntry(E, TPlace::Front);
}

void TFrontierReplay::Apply(const TFrontierTrace::TEvent& E) {
    switch (E.Kind) {
    case TKind::Start:
        FCells[Index(E.Cell)].Cost = 0;
        PushEntry({E.Cell, 0}, TPlace::Back);
        break;
    case TKind::Taken:
        // The entry comes off the replay's own queue while the cell comes from the event. They
        // agree only as long as the queue here, ties in the heap included, is ordered as the
        // search orders its own.
        PopFront();
        FCells[Index(E.Cell)].Taken = true;
        ++FTaken;
        break;
    case TKind::Skipped: {
        // The entry has to be read before it is popped: the event lacks its cost, and Undo needs
        // the entry whole. FDropped works as a stack, matching the reverse order of undoing.
        const std::vector<TFrontierEntry> Front = Queue(1);
        FDropped.push_back(Front.empty() ? TFrontierEntry{E.Cell, 0} : Front.front());
        PopFront();
        break;
    }
    case TKind::Look:
        // Only a joining look changes the state; the other outcomes are kept for the explanations.
        if (E.Probe == TProbe::Joined) {
            FCells[Index(E.Cell)].Cost = E.Value;
            PushEntry({E.Cell, E.Value}, E.Place);
        }
        break;
    case TKind::Finish:
        FFound = true;
        break;
    case TKind::NoWay:
        FNoWay = true;
        break;
    case TKind::Way: {
        TFrontierCell& C = FCells[Index(E.Cell)];
        C.Way = true;
        C.Blown = E.Blown();
        ++FWayCells;
        break;
    }
    }
}

// Reverses Apply for the event applied last, so each case must restore everything its twin there
// changes.
void TFrontierReplay::Undo(const TFrontierTrace::TEvent& E) {
    switch (E.Kind) {
    case TKind::Start:
        UnpushEntry({E.Cell, 0}, TPlace::Back);
        FCells[Index(E.Cell)].Cost = -1;
        break;
    case TKind::Taken:
        FCells[Index(E.Cell)].Taken = false;
        --FTaken;
        UnpopFront({E.Cell, E.Value});
        break;
    case TKind::Skipped:
        UnpopFront(FDropped.back());
        FDropped.pop_back();
        break;
    case TKind::Look:
        if (E.Probe == TProbe::Joined) {
            UnpushEntry({E.Cell, E.Value}, E.Place);
            // Puts back the earlier cost, or -1 if this look was the first to reach the cell.
            FCells[Index(E.Cell)].Cost = E.Known;
        }
        break;
    case TKind::Finish:
        FFound = false;
        break;
    case TKind::NoWay:
        FNoWay = false;
        break;
    case TKind::Way: {
        TFrontierCell& C = FCells[Index(E.Cell)];
        C.Way = false;
        C.Blown = false;
        --FWayCells;
        break;
    }
    }
}

// Copies at most Most entries in the order they would leave, without changing the queue.
std::vector<TFrontierEntry> TFrontierReplay::Queue(std::size_t Most) const {
    std::vector<TFrontierEntry> Out;
    Out.reserve(std::min(Most, QueueSize()));
    if (FHeap) {
        for (auto It = FHeapEntries.begin(); It != FHeapEntries.end() && Out.size() < Most; ++It) {
            const auto Flat = static_cast<std::int32_t>(It->second);
            // The key holds the cell row by row: with a side of 5, 13 is row 2, column 3.
            Out.push_back({{Flat / FSide, Flat % FSide}, It->first});
        }
    } else {
        for (auto It = FDeque.begin(); It != FDeque.end() && Out.size() < Most; ++It) {
            Out.push_back(*It);
        }
    }
    return Out;
}

std::size_t TFrontierReplay::QueueSize() const {
    return FHeap ? FHeapEntries.size() : FDeque.size();
}

TCellPos TFrontierReplay::Current() const {
    const auto& Events = FTrace.Events();
    // A look step's cell is the one taken a few events before it.
    for (std::size_t I = StepEnd(); I > 0; --I) {
        const TFrontierTrace::TEvent& E = Events[I - 1];
        switch (E.Kind) {
        // Looks are stepped over back to the event that made them, so every look step from one
        // cell names that same cell.
        case TKind::Look:
            continue;
        case TKind::Start:
        case TKind::NoWay:
            return {-1, -1};
        default:
            return E.Cell;
        }
    }
    return {-1, -1};
}

TCellPos TFrontierReplay::Looked() const {
    const auto& Events = FTrace.Events();
    const std::size_t Begin = StepBegin();
    // By cell no step begins with a look, so this gives (-1, -1) for all of them.
    if (FStep > 0 && Begin < Events.size() && Events[Begin].Kind == TKind::Look) {
        return Events[Begin].Cell;
    }
    return {-1, -1};
}

std::vector<TCellPos> TFrontierReplay::Way() const {
    std::vector<TCellPos> Cells;
    const auto& Events = FTrace.Events();
    // Goes back from the last applied event, so the cell painted last comes first. The count of
    // painted cells ends the walk early, and at once while nothing is painted.
    for (std::size_t I = FApplied; I > 0 && Cells.size() < FWayCells; --I) {
        if (Events[I - 1].Kind == TKind::Way) {
            Cells.push_back(Events[I - 1].Cell);
        }
    }
    return Cells;
}

std::int32_t TFrontierReplay::Grenades() const {
    std::int32_t Blown = 0;
    for (const TCellPos P : Way()) {
        Blown += Cell(P).Blown ? 1 : 0;
    }
    return Blown;
}

std::vector<TCellPos> TFrontierReplay::GoTo(std::int32_t K) {
    // Both cells are read before the move, while the replay still stands on the old step.
    return Move(K, Looked(), Current());
}

std::vector<TCellPos> TFrontierReplay::Move(std::int32_t K, TCellPos OldLooked,
                                            TCellPos OldCurrent) {
    // A step out of range goes to the nearest end.
    K = std::clamp(K, 0, Steps());
    const std::size_t From = FApplied;
    const std::size_t To = Boundary(K);
    const auto& Events = FTrace.Events();
    for (; FApplied < To; ++FApplied) {
        Apply(Events[FApplied]);
    }
    // Only one of the two loops runs. Going from 10 applied events to 7 undoes events 9, 8 and 7,
    // in that order.
    for (; FApplied > To; --FApplied) {
        Undo(Events[FApplied - 1]);
    }
    FStep = K;
    TChangedCells Changed(FSide);
    // The same events count in both directions, since undoing an event touches the cells that
    // applying it did.
    for (std::size_t I = std::min(From, To); I < std::max(From, To); ++I) {
        const auto& E = Events[I];
        // A look that passes a cell over changes nothing; the one looked at is added below.
        if (E.Kind != TKind::NoWay && (E.Kind != TKind::Look || E.Probe == TProbe::Joined)) {
            Changed.Add(E.Cell);
        }
    }
    // The highlighted cells can change without any event touching them, so the old and the new
    // ones are added too.
    Changed.Add(OldCurrent);
    Changed.Add(Current());
    Changed.Add(OldLooked);
    Changed.Add(Looked());
    return std::move(Changed).Sorted();
}

std::vector<TCellPos> TFrontierReplay::SetStepKind(TStepKind Kind) {
    if (Kind == FKind) {
        return {};
    }
    const TCellPos OldLooked = Looked(); // while FStep still names a step of the old kind
    const TCellPos OldCurrent = Current();
    FKind = Kind;
    FindStarts();
    // The new steps divide the same events differently, so Move may still apply or undo some to
    // reach a boundary of the new kind.
    return Move(StepHolding(FStarts, FApplied, FTrace.Events().size()), OldLooked, OldCurrent);
}
