// A painting surface that records every call, for checking what the solver painted.
#pragma once

#include "MazeText.h"
#include "Paint.h"

#include <string>
#include <vector>

// Cells are 10 x 10 with a 1-pixel line, as on the real grid: cell (c, r) starts at (11c, 11r).
class TRecordingGrid : public TPaintGrid, public TPaintCanvas, public TMessageOut {
public:
    explicit TRecordingGrid(const TMazeText& Maze) : FMaze(Maze) {}

    static constexpr std::int32_t CellSize = 10;
    static constexpr std::int32_t Pitch = CellSize + 1;

    TRect CellRect(std::int32_t ACol, std::int32_t ARow) const override {
        return {ACol * Pitch, ARow * Pitch, ACol * Pitch + CellSize, ARow * Pitch + CellSize};
    }
    std::string CellText(std::int32_t ACol, std::int32_t ARow) const override;
    TPaintCanvas& Canvas() override { return *this; }

    void SetBrushColor(TColor Color) override;
    void FillRect(const TRect& Rect) override;
    void TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) override;
    void ShowMessage(const std::string& Text) override { Messages.push_back(Text); }

    struct TFill {
        TCellPos Cell;
        TColor Color;
    };

    // The maze with the painted cells over it: 'o' green free, 'x' red wall, and the start and
    // finish as 'S' and 'F' once painted green. Any other paint shows as '?'.
    std::string Picture() const;

    std::vector<std::string> Log; // every canvas call, in order
    std::vector<TFill> Fills;
    std::vector<std::string> Messages;

private:
    const TMazeText& FMaze;
    TColor FBrush;
};
