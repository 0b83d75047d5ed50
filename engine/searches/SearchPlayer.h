// Any of the four compared searches run once, recorded, and played step by step through one
// shape, so one player (the window's, the web page's) can show whichever the user picks.
#pragma once

#include "CellPos.h"
#include "Compare.h"
#include "FrontierTrace.h"
#include "WaveExplainFacts.h"
#include "WaveTrace.h"
#include "Words.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The look of one cell at a moment of a replay.
struct TPlayerCell {
    // The layered wave: the cell's wave (negative for a touched wall still waiting); the 0-1
    // search and Dijkstra: grenades spent to reach it; the plain search: its distance.
    std::int32_t Cost = 0;
    bool Reached = false; // it has a cost (the wave: a touched wall too)
    bool Queued = false;  // an entry of it waits in a queue
    bool Taken = false;   // it left the queue for good, its neighbours looked at
    bool Way = false;     // painted as part of the way
    bool Blown = false;   // on the way and a wall

    friend bool operator==(const TPlayerCell&, const TPlayerCell&) = default;
};

// Which queue a list of entries is.
enum class TQueueKind : std::uint8_t { WaveQueue, WallQueue, Deque, Heap, Queue };

// Its name as a panel heads it.
[[nodiscard]] std::string QueueName(TQueueKind Kind, TLanguage Language);

struct TPlayerQueue {
    TQueueKind Kind = TQueueKind::Queue;
    // Front first, at most the number asked for; Key is the cost the entry holds (the wave's
    // queues: the wave, negative in the wall queue). The heap in the order it hands entries out.
    std::vector<TFrontierEntry> Entries;
    std::size_t Size = 0; // all the entries waiting

    friend bool operator==(const TPlayerQueue&, const TPlayerQueue&) = default;
};

// Step 0 shows the start alone in its queue; Steps() the end of the run, the way painted when
// one was found. Cells in maze coordinates.
class TSearchPlayer {
public:
    virtual ~TSearchPlayer() = default;
    [[nodiscard]] virtual TSearchKind Search() const = 0;
    [[nodiscard]] virtual std::int32_t Side() const = 0;
    [[nodiscard]] virtual std::int32_t Steps() const = 0;
    [[nodiscard]] virtual std::int32_t Step() const = 0;
    // Moves to step K (brought within 0 to Steps()); returns the cells whose look changed,
    // sorted by row, then column.
    virtual std::vector<TCellPos> GoTo(std::int32_t K) = 0;
    // Changes how finely the replay moves, staying on the moment shown or going on to the end of
    // the step of the new kind that holds it. Returns the cells whose look changed.
    virtual std::vector<TCellPos> SetStepKind(TStepKind Kind) = 0;

    // P inside the maze.
    [[nodiscard]] virtual TPlayerCell Cell(TCellPos P) const = 0;
    // The queues the search holds, each with at most Most entries.
    [[nodiscard]] virtual std::vector<TPlayerQueue> Queues(std::size_t Most) const = 0;
    // The cell the step is about, and the neighbour a look step looked at; (-1, -1) for none.
    [[nodiscard]] virtual TCellPos Current() const = 0;
    [[nodiscard]] virtual TCellPos Looked() const = 0;
    // Whether the search has ended with a way, or with none.
    [[nodiscard]] virtual bool Found() const = 0;
    [[nodiscard]] virtual bool NoWay() const = 0;
    // The way painted so far, in its order from the start towards the finish, and the walls
    // blown on it: the whole way and the grenades at the end.
    [[nodiscard]] virtual std::vector<TCellPos> Way() const = 0;
    [[nodiscard]] std::int32_t Grenades() const;

    // The search's pseudocode (line 1 first), the line the step executes above all, the other
    // lines it executed (ascending), and what the step did in a sentence.
    [[nodiscard]] virtual std::vector<std::string> Lines(TLanguage Language) const = 0;
    [[nodiscard]] virtual int Line() const = 0;
    [[nodiscard]] virtual std::vector<int> AlsoLines() const = 0;
    [[nodiscard]] virtual std::string Sentence(TLanguage Language) const = 0;
    // The lines the step executed in the order it ran them, each as often as it ran.
    [[nodiscard]] virtual std::vector<int> ExecutedLines() const = 0;
    // The pseudocode's variables as the step leaves them.
    [[nodiscard]] virtual std::vector<TStepVariable> Variables() const = 0;
    // Whether the step shown is where a run forward to Stop ends.
    [[nodiscard]] virtual bool Holds(const TStopPoint& Stop) const = 0;

    // Goes forward at least one step, until Stop holds (or Holds(*this)) or the last step;
    // returns the cells whose look changed, sorted by row, then column.
    std::vector<TCellPos> RunUntil(const TStopPoint& Stop);
    std::vector<TCellPos> RunUntil(const std::function<bool(const TSearchPlayer&)>& Holds);
};

// Runs Search on the maze once, recorded, and gives its replay at step 0. Maze coordinates, the
// rules FindExit states; null for input the searches refuse.
[[nodiscard]] std::unique_ptr<TSearchPlayer> PlaySearch(TSearchKind Search, const TMatr& Map,
                                                        std::int32_t N, TCellPos Start,
                                                        TCellPos Finish, std::int32_t Limit,
                                                        TStepKind Kind = TStepKind::ByCell);
