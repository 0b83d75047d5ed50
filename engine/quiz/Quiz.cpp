// The quiz over a replay: each step's questions and right answers come from that step's
// explanation, so what is asked is what the search did.
#include "Quiz.h"

#include <algorithm>

namespace {

using WaveExplain::TEvent;
using WaveExplain::TExplanation;

// Row by row, then by column. Sorted and the binary search in Without must use this same order, or
// lookups would miss cells that are there.
bool Before(TCellPos A, TCellPos B) {
    return A.Row != B.Row ? A.Row < B.Row : A.Col < B.Col;
}

// Sorting first puts equal cells side by side, which std::unique needs to drop repeats. A wall
// named twice thus counts once where order is free.
std::vector<TCellPos> Sorted(std::vector<TCellPos> Cells) {
    std::sort(Cells.begin(), Cells.end(), Before);
    Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
    return Cells;
}

// The cells of From that are not in Set (sorted), in From's order, each once.
std::vector<TCellPos> Without(const std::vector<TCellPos>& From, const std::vector<TCellPos>& Set) {
    std::vector<TCellPos> Out;
    for (const TCellPos C : From) {
        if (!std::binary_search(Set.begin(), Set.end(), C, Before) &&
            std::find(Out.begin(), Out.end(), C) == Out.end()) {
            Out.push_back(C);
        }
    }
    return Out;
}

void Judge(TVerdict& V) {
    switch (V.Question.Kind) {
    case TQuestionKind::Cell:
        V.Right = V.Given.Cell == V.Expected.Cell;
        break;
    case TQuestionKind::Wave:
        V.Right = V.Given.Number == V.Expected.Number;
        break;
    case TQuestionKind::Grenades:
        // Both sides must agree on whether a way exists. When none does, the number given is
        // ignored.
        V.Right = V.Given.NoWay == V.Expected.NoWay &&
                  (V.Expected.NoWay || V.Given.Number == V.Expected.Number);
        break;
    case TQuestionKind::Walls: {
        const std::vector<TCellPos> Right = Sorted(V.Expected.Cells);
        const std::vector<TCellPos> Given = Sorted(V.Given.Cells);
        // The expected walls go in unsorted so that Missing keeps their queue order; only the list
        // searched has to be sorted.
        V.Missing = Without(V.Expected.Cells, Given);
        V.Extra = Without(V.Given.Cells, Right);
        // In order, the raw lists must match, repeats included. For walls A, B the answer B, A, B
        // is right with order off and wrong with it on, though Missing and Extra are empty both
        // times.
        V.Right = V.Question.InOrder ? V.Given.Cells == V.Expected.Cells : Given == Right;
        break;
    }
    }
}

} // namespace

TQuiz::TQuiz() = default;
TQuiz::~TQuiz() = default;
TQuiz::TQuiz(TQuiz&&) noexcept = default;
TQuiz& TQuiz::operator=(TQuiz&&) noexcept = default;

const TQuestion* TQuiz::Start(const TWaveReplay& Replay, const TQuizOptions& Options) {
    FReplay = std::make_unique<TWaveReplay>(Replay.Trace(), Replay.Side(), Replay.StepKind());
    FOptions = Options;
    // The lower bound of 1 also keeps the remainder in Asks from dividing by zero.
    FOptions.K = std::clamp(FOptions.K, 1, TQuizOptions::MaxK);
    FScore = {};
    FPending.clear();
    FNext = 0;
    FRead = 0;
    Fill();
    return Question();
}

const TQuestion* TQuiz::Question() const {
    // Points into FPending, so it goes stale once an answer or a jump makes Fill clear the list.
    return FNext < FPending.size() ? &FPending[FNext].Question : nullptr;
}

bool TQuiz::Asks(std::int32_t Step, const TExplanation& Why) const {
    switch (FOptions.Frequency) {
    case TQuizFrequency::EveryStep:
        return true;
    case TQuizFrequency::EveryKth:
        return Step % FOptions.K == 0;
    case TQuizFrequency::LayerEnds:
        return Why.Event == TEvent::LayerEnd;
    }
    return false;
}

void TQuiz::Fill() {
    if (!FReplay) {
        return;
    }
    // Steps that ask nothing are passed over here. Afterwards either a question waits or FRead has
    // reached the last step.
    while (FNext >= FPending.size() && FRead < FReplay->Steps()) {
        FPending.clear();
        FNext = 0;
        const std::int32_t Step = ++FRead;
        FReplay->GoTo(Step);
        FWhy = WaveExplain::Explain(*FReplay);
        AskAbout(Step, FWhy);
    }
}

void TQuiz::AskAbout(std::int32_t Step, const TExplanation& Why) {
    const bool Here = Asks(Step, Why);
    const std::int32_t Limit = FReplay->Trace().Limit();
    auto Ask = [&](TQuestionKind Kind, TCellPos Cell, TAnswer Right) {
        FPending.push_back(
            {{Kind, Step, Cell, Why.Layer, Limit, FOptions.WallsInOrder}, std::move(Right)});
    };
    // Free cells the step marks: by cell, the looks of the cell taken; by neighbour, the one.
    auto AskWaves = [&] {
        if (!FOptions.AskWave || !Here) {
            return;
        }
        for (const WaveExplain::TLookFact& Look : Why.Looks) {
            if (Look.Event == TEvent::Free) {
                Ask(TQuestionKind::Wave, Look.Cell, TAnswer::OfNumber(Look.Wave));
            }
        }
    };
    switch (Why.Event) {
    case TEvent::Take:
        if (FOptions.AskCell && Here) {
            Ask(TQuestionKind::Cell, {}, TAnswer::OfCell(Why.Cell));
        }
        AskWaves();
        break;
    case TEvent::Free:
        AskWaves();
        break;
    case TEvent::LayerEnd:
        // An empty wall list still gives a question, whose right answer is no cells.
        if (FOptions.AskWalls && Here) {
            std::vector<TCellPos> Walls;
            for (const TQueueItem& Wall : Why.Walls) {
                Walls.push_back(Wall.Cell);
            }
            Ask(TQuestionKind::Walls, {}, TAnswer::OfCells(std::move(Walls)));
        }
        break;
    case TEvent::Finish:
        // The finish's layer is the grenades its way blows: the search reports the same.
        if (FOptions.AskGrenades) {
            Ask(TQuestionKind::Grenades, {}, TAnswer::OfNumber(Why.Layer));
        }
        break;
    case TEvent::Hopeless:
    case TEvent::NothingLeft:
        if (FOptions.AskGrenades) {
            Ask(TQuestionKind::Grenades, {}, TAnswer::OfNoWay());
        }
        break;
    default:
        break;
    }
}

std::optional<TVerdict> TQuiz::Answer(const TAnswer& Given) {
    if (Question() == nullptr) {
        return std::nullopt;
    }
    const TPending& P = FPending[FNext];
    // Copies the question, the right answer and FWhy before Fill runs, since Fill may clear
    // FPending, leaving P dangling, and overwrite FWhy with a later step's explanation.
    TVerdict V{P.Question, false, Given, P.Right, {}, {}, FWhy};
    Judge(V);
    ++FScore.Asked;
    FScore.Right += V.Right ? 1 : 0;
    ++FNext;
    Fill();
    return V;
}

void TQuiz::PassTo(std::int32_t Step) {
    if (!FReplay) {
        return;
    }
    // All pending questions belong to one step, so testing the next one decides for the rest.
    if (FNext < FPending.size() && FPending[FNext].Question.Step <= Step) {
        FNext = FPending.size();
    }
    // Never moves back. With step 5 waiting, PassTo(8) drops it and reads on from step 9, while
    // PassTo(3) changes nothing.
    FRead = std::max(FRead, std::min(Step, FReplay->Steps()));
    Fill();
}

void TQuiz::FollowStepKind(const TWaveReplay& Replay) {
    if (!FReplay || Replay.StepKind() == FReplay->StepKind()) {
        return;
    }
    FReplay->SetStepKind(Replay.StepKind());
    FPending.clear();
    FNext = 0;
    // Steps() is asked after the kind is switched, so the bound fits the new numbering. Unlike in
    // PassTo, FRead may go down here.
    FRead = std::clamp(Replay.Step(), 0, FReplay->Steps());
    Fill();
}
