// One real run of the search recorded event by event, and its replay step by step: the layered
// wave as a student watches it, exact forwards and backwards.
#pragma once

#include "BlockMemory.h"
#include "CellPos.h"
#include "SearchObserver.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// The events of one run in order; Seeds of a layer event are Seeds[SeedsBegin, SeedsEnd).
class TWaveTrace final : public TSearchObserver {
public:
    enum class TKind : std::uint8_t { Layer, Taken, Look, Marked, Finish, Hopeless, Way };
    struct TEvent {
        TKind Kind;
        bool Wall;          // Marked: a wall touched; Way: a blown wall
        TLook Look;         // Look: what became of the neighbour
        TCellPos Cell;      // Taken, Look, Marked, Way
        std::int32_t Wave;  // Marked
        std::int32_t Value; // Marked: Spent; Look: direction; Layer, Finish, Hopeless: grenades
        std::uint32_t SeedsBegin;
        std::uint32_t SeedsEnd;
    };

    void SearchStarted(TCellPos Start, TCellPos Finish, std::int32_t Limit) override;
    void LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds) override;
    void CellTaken(TCellPos Cell) override;
    void NeighbourLooked(TCellPos Cell, std::int32_t Direction, TLook Outcome) override;
    void CellMarked(TCellPos Cell, bool IsWall, std::int32_t Wave, std::int32_t Spent) override;
    void FinishReached(std::int32_t Grenades) override;
    void LimitRunOut(std::int32_t Grenades) override;
    void WayPainted(TCellPos Cell, bool Blown) override;

    // Side, when known, reserves room for one taken cell a cell of the maze.
    TWaveTrace() = default;
    explicit TWaveTrace(std::int32_t Side);

    // The events in full, unpacked on the first call after the recording grew.
    const std::vector<TEvent>& Events() const;
    // As Events().size(), without unpacking.
    std::size_t EventCount() const { return FCount; }
    const std::vector<TCellPos>& Seeds() const { return FSeeds; }
    // The run's points (maze coordinates) and grenade limit; (-1, -1) and 0 before it starts.
    TCellPos Start() const { return FStart; }
    TCellPos Finish() const { return FFinish; }
    std::int32_t Limit() const { return FLimit; }
    // The bytes the recording holds on the heap.
    std::size_t MemoryBytes() const;

private:
    // A taken cell with its looks and the marks they gave, which follow from the mark of the
    // taken cell and the layer: the search's own events take 16 bytes a cell instead of some 170.
    struct TStep {
        TCellPos Cell;
        std::int32_t MarkWave; // the wave of every cell it marks (negated for a wall)
        std::uint8_t Looks;    // two bits a look, TLook, direction 1 in the lowest
        std::uint8_t Count;    // looks so far
        std::uint8_t Marked;   // a bit a look followed by its CellMarked
    };
    // Any other event, after the first StepsBefore steps.
    struct TOther {
        std::size_t StepsBefore;
        TEvent Event;
    };

    // Any event out of a step's pattern closes the step, so the order stays as it came.
    void Add(const TEvent& Event);
    void Decode(std::vector<TEvent>& Out) const;

    std::vector<TStep, TBlockAllocator<TStep>> FSteps; // a cell each: tens of megabytes
    std::vector<TOther> FOthers;
    bool FStepOpen = false;   // the last step may still take looks
    std::int32_t FLayer = -1; // of the last layer event
    std::size_t FCount = 0;
    mutable std::vector<TEvent> FDecoded;
    mutable std::size_t FDecodedCount = 0;
    mutable bool FDecodedValid = false;
    std::vector<TCellPos> FSeeds;
    TCellPos FStart;
    TCellPos FFinish;
    std::int32_t FLimit = 0;
};

// The look of one cell at a moment of the replay. Wave > 0: reached, in layer Spent; Wave < 0:
// a wall touched and waiting for the next layer; 0: not reached yet.
struct TReplayCell {
    std::int32_t Wave = 0;
    std::int32_t Spent = -1;
    bool Wall = false; // a wall of the maze (touched, or blown and reached)
    bool Way = false;  // painted as part of the way back (red when Wall, else green)

    friend bool operator==(const TReplayCell&, const TReplayCell&) = default;
};

// One cell waiting in a queue with its mark's wave: positive in the wave queue; negative in the
// wall queue, minus the wave the wall gets when it is blown.
struct TQueueItem {
    TCellPos Cell;
    std::int32_t Wave = 0;

    friend bool operator==(const TQueueItem&, const TQueueItem&) = default;
};

enum class TQueued : std::uint8_t { None, Wave, Walls };

// How finely a replay moves. ByCell: one cell taken from the wave queue with all four looks.
// ByLook: the taking, then each look at a neighbour, are steps of their own. In both, a layer's
// end, the finish reached and each cell of the way back are steps too.
enum class TStepKind : std::uint8_t { ByCell, ByLook };

// Step 0 shows the start alone in the wave queue; step k the moment after the k-th step's
// events; the last step (Steps()) the end of the run, the way painted when one was found.
class TWaveReplay {
public:
    // Trace must outlive the replay; N is the maze's side.
    TWaveReplay(const TWaveTrace& Trace, std::int32_t N, TStepKind Kind = TStepKind::ByCell);

    std::int32_t Steps() const { return static_cast<std::int32_t>(FStarts.size()); }
    std::int32_t Step() const { return FStep; }
    // Moves to step K (brought within 0 to Steps()); returns the cells whose look changed,
    // sorted by row, then column.
    std::vector<TCellPos> GoTo(std::int32_t K);
    // The first step after this one whose layer is a later one, or the last step.
    std::int32_t NextLayerStep() const;
    TStepKind StepKind() const { return FKind; }
    // Changes how finely the replay moves, staying on the moment shown or going on to the end of
    // the step of the new kind that holds it. Returns the cells whose look changed.
    std::vector<TCellPos> SetStepKind(TStepKind Kind);

    const TReplayCell& Cell(TCellPos P) const { return FCells[Index(P)]; }
    std::int32_t Layer() const { return FLayer; }
    const std::vector<TCellPos>& LayerSeeds() const { return FLayerSeeds; }
    // Whether P is one of LayerSeeds(), at the cost of one look-up: painting asks for every cell.
    bool IsLayerSeed(TCellPos P) const { return FIsSeed[Index(P)] != 0; }
    // The cell the step is about: the cell taken (while its neighbours are looked at), the finish
    // once reached, the cell of the way just painted; (-1, -1) at step 0 and at a layer's end.
    TCellPos Current() const { return FCurrent; }
    // The neighbour a look step looked at (it may lie one beyond the maze); (-1, -1) otherwise.
    TCellPos Looked() const;
    // Free cells and blown walls reached so far.
    std::int32_t Reached() const { return FReached; }
    bool Found() const { return FFound; }
    bool Hopeless() const { return FHopeless; }
    std::int32_t Side() const { return FSide; }

    // The two queues as the search holds them at this step, front first, and the largest each
    // has been so far.
    const std::deque<TQueueItem>& WaveQueue() const { return FWaveQueue; }
    const std::deque<TQueueItem>& WallQueue() const { return FWallQueue; }
    std::size_t WavePeak() const { return FWavePeak; }
    std::size_t WallPeak() const { return FWallPeak; }
    TQueued Queued(TCellPos P) const { return static_cast<TQueued>(FQueued[Index(P)]); }

    const TWaveTrace& Trace() const { return FTrace; }
    // The events of the step shown are Trace().Events()[StepBegin(), StepEnd()).
    std::size_t StepBegin() const { return FStep == 0 ? 0 : Boundary(FStep - 1); }
    std::size_t StepEnd() const { return Boundary(FStep); }

private:
    std::size_t Index(TCellPos P) const { return At(P.Row) * At(FSide) + At(P.Col); }
    // The events of step K end here.
    std::size_t Boundary(std::int32_t K) const;
    void FindStarts();
    // GoTo, with the looked-at cell the old step showed.
    std::vector<TCellPos> Move(std::int32_t K, TCellPos OldLooked);
    void Reset();
    void Apply(const TWaveTrace::TEvent& Event);
    // A layer begins: the old seeds and queues go, the walls blown join the wave as its seeds.
    void StartLayer(const TWaveTrace::TEvent& Event);
    // A free cell joins the wave queue, a wall the walls' queue.
    void Mark(const TWaveTrace::TEvent& Event);
    void Push(std::deque<TQueueItem>& Queue, std::size_t& Peak, TQueueItem Item, TQueued Which);

    const TWaveTrace& FTrace;
    std::int32_t FSide;
    TStepKind FKind;
    std::vector<std::size_t> FStarts; // where each step after step 0 begins
    std::vector<TReplayCell> FCells;
    std::vector<TCellPos> FLayerSeeds;
    std::vector<std::uint8_t> FIsSeed; // a cell a flag, set for FLayerSeeds
    std::vector<std::uint8_t> FQueued; // a cell a TQueued
    std::deque<TQueueItem> FWaveQueue;
    std::deque<TQueueItem> FWallQueue;
    std::size_t FWavePeak = 0;
    std::size_t FWallPeak = 0;
    std::size_t FApplied = 0; // events applied
    std::int32_t FStep = 0;
    std::int32_t FLayer = -1;
    TCellPos FCurrent;
    std::int32_t FReached = 0;
    bool FFound = false;
    bool FHopeless = false;
};
