// «Угадай шаг»: before a step of the wave is shown, the student answers a question about it. The
// questions, their right answers and the verdicts are read from a replay of the real run.
#pragma once

#include "CellPos.h"
#include "WaveExplain.h"
#include "WaveTrace.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

enum class TQuestionKind : std::uint8_t {
    Cell,    // which cell leaves the wave queue next
    Wave,    // which wave number a free cell gets when the wave reaches it
    Walls,   // at a layer's end: which walls, blown, start the next layer
    Grenades // at the end of the search: how many grenades the way needs, or none is possible
};

// How often questions come. EveryStep: at every step that has one of the kinds asked. EveryKth:
// only at steps K, 2K, 3K ... of the replay. LayerEnds: only at the steps that end a layer. The
// grenades question comes at the end whatever the frequency, as it is asked once.
enum class TQuizFrequency : std::uint8_t { EveryStep, EveryKth, LayerEnds };

// The choices the mode's panel offers.
struct TQuizOptions {
    bool AskCell = true;
    bool AskWave = true;
    bool AskWalls = true;
    bool AskGrenades = true;
    TQuizFrequency Frequency = TQuizFrequency::EveryStep;
    std::int32_t K = 2; // EveryKth: 1 to MaxK
    // The walls are named in the order the wall queue holds them (the order they were touched,
    // which is the order they start the next layer); off, any order of the same walls is right.
    bool WallsInOrder = false;

    static constexpr std::int32_t MaxK = 1000;
    friend bool operator==(const TQuizOptions&, const TQuizOptions&) = default;
};

// One question. Cells in maze coordinates (0-based); layers counted from 0.
struct TQuestion {
    TQuestionKind Kind = TQuestionKind::Cell;
    // The replay's step the question is about: it is asked while step Step - 1 is shown, and the
    // face shows step Step once it is answered.
    std::int32_t Step = 0;
    TCellPos Cell;          // Wave: the cell asked about; otherwise (-1, -1)
    std::int32_t Layer = 0; // the layer of the step; Walls: the layer used up
    std::int32_t Limit = 0; // the run's grenade limit
    bool InOrder = false;   // Walls: the order counts

    friend bool operator==(const TQuestion&, const TQuestion&) = default;
};

// An answer to a question; the question's kind says which field is read.
struct TAnswer {
    TCellPos Cell;               // Cell
    std::int32_t Number = 0;     // Wave; Grenades unless NoWay
    bool NoWay = false;          // Grenades: no way within the limit
    std::vector<TCellPos> Cells; // Walls

    static TAnswer OfCell(TCellPos C) { return {C, 0, false, {}}; }
    static TAnswer OfNumber(std::int32_t N) { return {{}, N, false, {}}; }
    static TAnswer OfNoWay() { return {{}, 0, true, {}}; }
    static TAnswer OfCells(std::vector<TCellPos> Cs) { return {{}, 0, false, std::move(Cs)}; }
    friend bool operator==(const TAnswer&, const TAnswer&) = default;
};

// What became of one answer, and why: Why is the explanation of the step asked about, so a face
// can show its sentence.
struct TVerdict {
    TQuestion Question;
    bool Right = false;
    TAnswer Given;
    TAnswer Expected;
    // Walls: the walls that go but were not named, and the cells named that do not go, in the
    // order given; both empty and Right false means the order was wrong.
    std::vector<TCellPos> Missing;
    std::vector<TCellPos> Extra;
    WaveExplain::TExplanation Why;
};

// Right answers out of questions asked; 0 <= Right <= Asked.
struct TQuizScore {
    std::int32_t Right = 0;
    std::int32_t Asked = 0;

    friend bool operator==(const TQuizScore&, const TQuizScore&) = default;
};

// One quiz over one replay. It walks a replay of its own over the same trace, so the face's
// replay is never moved; the trace must outlive the quiz.
class TQuiz {
public:
    TQuiz();
    ~TQuiz();
    TQuiz(TQuiz&&) noexcept;
    TQuiz& operator=(TQuiz&&) noexcept;

    // Begins again over Replay's run, in Replay's step kind, with a score of 0 of 0; gives the
    // first question, or none when the options ask nothing of this run. K is kept within 1..MaxK.
    const TQuestion* Start(const TWaveReplay& Replay, const TQuizOptions& Options);
    // The question waiting for an answer; nullptr before Start and after the last one.
    [[nodiscard]] const TQuestion* Question() const;
    // Judges Given against the question waiting, counts it and moves to the next question; none
    // when no question is waiting.
    std::optional<TVerdict> Answer(const TAnswer& Given);
    // The face has moved on to step Step (a jump, a layer skipped): questions about steps up to
    // Step are dropped unasked and not counted.
    void PassTo(std::int32_t Step);
    // The face's replay has changed how finely it moves (TWaveReplay::SetStepKind): the quiz goes
    // on in that kind from the step Replay shows, keeping its score; the questions waiting are
    // made again for the steps of the new kind.
    void FollowStepKind(const TWaveReplay& Replay);

    [[nodiscard]] TQuizScore Score() const { return FScore; }
    [[nodiscard]] const TQuizOptions& Options() const { return FOptions; }

private:
    struct TPending {
        TQuestion Question;
        TAnswer Right;
    };
    // Reads the steps after the last one read until one gives questions, or the run ends.
    void Fill();
    // Queues the questions step Step asks, Why being what it did.
    void AskAbout(std::int32_t Step, const WaveExplain::TExplanation& Why);
    bool Asks(std::int32_t Step, const WaveExplain::TExplanation& Why) const;

    std::unique_ptr<TWaveReplay> FReplay;
    TQuizOptions FOptions;
    TQuizScore FScore;
    std::vector<TPending> FPending; // the questions of step FRead, in the order asked
    std::size_t FNext = 0;          // the first of FPending not asked yet
    WaveExplain::TExplanation FWhy; // of step FRead
    std::int32_t FRead = 0;         // the last step read
};
