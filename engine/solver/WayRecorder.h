// The search run where nobody looks, for whoever needs only its outcome (a check, a generator, a
// face that shows the way its own way): the way as the search paints it, and what it said.
#pragma once

#include "CellPos.h"
#include "Paint.h"
#include "SearchObserver.h"
#include "ULabirint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A cell of the way: a free cell, or a wall the way blows.
struct TWayMark {
    TCellPos Cell; // maze coordinates
    bool Blown = false;

    friend bool operator==(const TWayMark&, const TWayMark&) = default;
};

class TWayRecorder final : public TNullSurface, public TSearchObserver {
public:
    // FindExit on Maze, N x N, with this recorder as its surface, its messages and its observer.
    void Run(const TMatr& Maze, std::int32_t Limit, std::int32_t N, TCellPos Start,
             TCellPos Finish) {
        FindExit(*this, Maze, Limit, N, Start, Finish, *this, this);
    }
    // The same on a maze the caller no longer needs, released once the search has its own copy.
    void Run(TMatr&& Maze, std::int32_t Limit, std::int32_t N, TCellPos Start, TCellPos Finish) {
        FindExit(*this, std::move(Maze), Limit, N, Start, Finish, *this, this);
    }

    // Only the outcome and the way are kept: the search runs as one nobody watches.
    [[nodiscard]] bool WatchesSteps() const override { return false; }
    void ShowMessage(const std::string&) override { Answered = true; }
    void FinishReached(std::int32_t Grenades) override { Spent = Grenades; }
    void WayPainted(TCellPos Cell, bool Blown) override { Way.push_back({Cell, Blown}); }

    // The cells of the way the start first, as a file and a student count it.
    [[nodiscard]] std::vector<TCellPos> WayFromStart() const {
        std::vector<TCellPos> Cells;
        Cells.reserve(Way.size());
        for (auto Mark = Way.rbegin(); Mark != Way.rend(); ++Mark) {
            Cells.push_back(Mark->Cell);
        }
        return Cells;
    }

    // In the order painted: the finish first, the start last.
    std::vector<TWayMark> Way;
    // The search said its last line: Spent is then the grenades, or none for no way out.
    bool Answered = false;
    std::optional<std::int32_t> Spent;
};
