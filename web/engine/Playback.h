// The wave step by step for the web page: one real run recorded, replayed to any step, each step
// told as JSON with its explanation, exactly as the window's panel reads it.
#pragma once

#include "Quiz.h"
#include "WaveExplain.h"
#include "WaveTrace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace web {

class TPlayback {
public:
    // Solve's arguments; ByLook: one look at a neighbour a step. A maze or points that break the
    // search's rules give a playback of no steps (Valid() false).
    TPlayback(std::string_view Cells, std::int32_t N, std::int32_t StartRow, std::int32_t StartCol,
              std::int32_t FinishRow, std::int32_t FinishCol, std::int32_t Limit, bool ByLook);

    [[nodiscard]] bool Valid() const { return FReplay != nullptr; }
    [[nodiscard]] std::int32_t Steps() const;
    [[nodiscard]] std::int32_t NextLayerStep() const;

    // Moves to step K (brought within 0 to Steps()) and tells it, the sentence in Language
    // ("ru", "en", a locale name as LanguageFromLocale reads it): {"step":k,"steps":S,
    // "layer":L,"reached":R,"found":bool,"hopeless":bool,"current":[r,c]|null,
    // "looked":[r,c]|null,"cells":[[r,c,wave,spent,wall,way,queued,seed],...],
    // "waveQueue":[[r,c,wave],...],"wallQueue":[...],"wavePeak":P,"wallPeak":P,"main":line,
    // "also":[lines],"variables":[{"name":"C","value":"(2, 3), wave 4"},...],"sentence":"..."}
    // (the pseudocode's variables as the step leaves them). Cells lists the cells whose look
    // changed, or every cell when Whole; queued is 0 none, 1 the wave queue, 2 the wall queue.
    [[nodiscard]] std::string GoTo(std::int32_t K, bool Whole, const std::string& Language);

    // The step a run forward from the step shown stops at (at least the next, at most the last):
    // Kind 0 the finish reached, 1 the next wall touched, 2 the cell (Row, Col) taken. The replay
    // stays where it is; the page then goes to that step.
    [[nodiscard]] std::int32_t StopStep(std::int32_t Kind, std::int32_t Row, std::int32_t Col);

    // The pseudocode in Language, numbered from 1: ["line 1", ...].
    [[nodiscard]] static std::string Lines(const std::string& Language);

    // «Угадай шаг» over this run, from the step shown. Frequency 0 every step, 1 every K-th,
    // 2 layer ends. {"question":Q|null,"score":[right,asked],"scoreText":"..."}, Q being
    // {"kind":"cell|wave|walls|grenades","step":S,"cell":[r,c]|null,"layer":L,"limit":K,
    // "text":"..."}: it is asked while step S - 1 is shown.
    [[nodiscard]] std::string QuizStart(bool AskCell, bool AskWave, bool AskWalls, bool AskGrenades,
                                        std::int32_t Frequency, std::int32_t K, bool WallsInOrder,
                                        const std::string& Language);
    // The answer to the question waiting (its kind decides what is read: a cell, a number, no
    // way, the cells r0,c0,r1,c1...). {"right":bool,"text":"...","sentence":"...",
    // "expected":{...},"missing":[[r,c]...],"extra":[...]} beside QuizStart's fields for the next
    // question; {"question":null,...} alone when none is waiting.
    [[nodiscard]] std::string QuizAnswer(std::int32_t Row, std::int32_t Col, std::int32_t Number,
                                         bool NoWay, const std::vector<std::int32_t>& Cells,
                                         const std::string& Language);
    // The face jumped to step Step: questions up to it are dropped unasked.
    void QuizPassTo(std::int32_t Step);

private:
    std::unique_ptr<TWaveTrace> FTrace;
    std::unique_ptr<TWaveReplay> FReplay;
    TQuiz FQuiz;
};

} // namespace web
