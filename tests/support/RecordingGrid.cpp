// Records the solver's painting and turns it into an ASCII picture of the way.
#include "RecordingGrid.h"

std::string TRecordingGrid::CellText(std::int32_t ACol, std::int32_t ARow) const {
    const TCellPos P{ARow, ACol};
    if (P == FMaze.Start) {
        return "s";
    }
    if (P == FMaze.Finish) {
        return "f";
    }
    return "";
}

// The colour stays in force for the FillRect calls that follow, so it has to be set before them.
void TRecordingGrid::SetBrushColor(TColor Color) {
    FBrush = Color;
    Log.push_back("brush " + std::to_string(Color.R) + "," + std::to_string(Color.G) + "," +
                  std::to_string(Color.B));
}

void TRecordingGrid::FillRect(const TRect& Rect) {
    Log.push_back("fill " + std::to_string(Rect.Left) + "," + std::to_string(Rect.Top) + "," +
                  std::to_string(Rect.Right) + "," + std::to_string(Rect.Bottom));
    // Whole division by the pitch gives the cell back: Left 22 and Top 11 are column 2, row 1.
    Fills.push_back({{Rect.Top / Pitch, Rect.Left / Pitch}, FBrush});
}

void TRecordingGrid::TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) {
    Log.push_back("text " + std::to_string(X) + "," + std::to_string(Y) + " '" + Text + "'");
}

std::string TRecordingGrid::Picture() const {
    std::string Text = MazeToText(FMaze);
    for (const TFill& F : Fills) {
        // A row of the text takes N characters and a line break: with N = 3, row 2, column 1 is at
        // 2 * 4 + 1 = 9.
        const auto Index = static_cast<std::size_t>(F.Cell.Row * (FMaze.N + 1) + F.Cell.Col);
        char& Ch = Text[Index];
        if (F.Color == clPathFree) {
            // A cell painted twice no longer shows its first letter, so it turns into '?'.
            Ch = Ch == 's' ? 'S' : Ch == 'f' ? 'F' : Ch == '.' ? 'o' : '?';
        } else if (F.Color == clPathWall) {
            Ch = Ch == '#' ? 'x' : '?';
        } else {
            Ch = '?';
        }
    }
    return Text;
}
