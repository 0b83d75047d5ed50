// Any of the four compared searches step by step for the web page, through the engine's one
// player shape, each step told as JSON.
#pragma once

#include "SearchPlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace web {

class TSearchRun {
public:
    // Kind 0 the layered wave, 1 the 0-1 search, 2 Dijkstra, 3 the plain search; Solve's other
    // arguments. Input the searches refuse gives a run of no steps (Valid() false).
    TSearchRun(std::int32_t Kind, std::string_view Cells, std::int32_t N, std::int32_t StartRow,
               std::int32_t StartCol, std::int32_t FinishRow, std::int32_t FinishCol,
               std::int32_t Limit, bool ByLook);

    [[nodiscard]] bool Valid() const { return FPlayer != nullptr; }
    [[nodiscard]] std::int32_t Steps() const { return FPlayer ? FPlayer->Steps() : 0; }

    // Moves to step K: {"step":k,"steps":S,"found":bool,"noWay":bool,"grenades":G,
    // "current":[r,c]|null,"looked":[r,c]|null,"cells":[[r,c,cost,reached,queued,taken,way,
    // blown],...] (the changed ones, or all when Whole),"queues":[{"name":"...","size":n,
    // "items":[[r,c,key],...]},...],"main":line,"also":[lines],"variables":[{"name":"C",
    // "value":"..."},...],"sentence":"..."}.
    [[nodiscard]] std::string GoTo(std::int32_t K, bool Whole, const std::string& Language);
    // The step a run forward from the step shown stops at, as TPlayback::StopStep; the run stays.
    [[nodiscard]] std::int32_t StopStep(std::int32_t Kind, std::int32_t Row, std::int32_t Col);
    // The search's own pseudocode: ["line 1", ...].
    [[nodiscard]] std::string Lines(const std::string& Language) const;

private:
    std::unique_ptr<TSearchPlayer> FPlayer;
};

} // namespace web
