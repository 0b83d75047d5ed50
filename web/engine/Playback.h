// The wave step by step for the web page: one real run recorded, replayed to any step, each step
// told as JSON with its explanation, exactly as the window's panel reads it.
#pragma once

#include "WaveExplain.h"
#include "WaveTrace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
    // "also":[lines],"sentence":"..."}. Cells lists the cells whose look changed, or every cell
    // when Whole; queued is 0 none, 1 the wave queue, 2 the wall queue.
    [[nodiscard]] std::string GoTo(std::int32_t K, bool Whole, const std::string& Language);

    // The pseudocode in Language, numbered from 1: ["line 1", ...].
    [[nodiscard]] static std::string Lines(const std::string& Language);

private:
    std::unique_ptr<TWaveTrace> FTrace;
    std::unique_ptr<TWaveReplay> FReplay;
};

} // namespace web
