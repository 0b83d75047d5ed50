// The panel's menu «На бумагу»: the run that plays as a printed table or a CSV, and the pictures
// of each layer's end saved to a folder or printed as one handout.
#pragma once

#include "MazeImage.h"
#include "TracePrint.h"
#include "WavePlayback.h"
#include "WaveTrace.h"

#include <QMenu>

#include <memory>
#include <vector>

class QToolButton;
class QWidget;

// The moments of a run a handout shows: the end of each layer (its last step, the touched walls
// still waiting) and the run's last step (the way, or no way out), each its own replay and
// overlay, with its layer and grenades as the words under its picture.
struct TLayerMoments {
    std::vector<std::unique_ptr<TWaveReplay>> Replays;
    std::vector<std::unique_ptr<TWaveOverlay>> Overlays;
    std::vector<TShownMoment> Moments;
    std::vector<std::int32_t> Steps; // the replay's step of each moment
};

// Trace must outlive the moments; N is the maze's side, Limit the run's grenade limit.
TLayerMoments LayerMoments(const TWaveTrace& Trace, std::int32_t N, std::int32_t Limit);

// The run the playback shows, for its table's sheet: the maze and the limit it was recorded on.
TTraceSheet RunSheet(const TWavePlayback& Playback);

// The menu «Волна на бумагу» with four actions (object names actTracePrint, actTraceCsv,
// actLayerPictures, actLayerPrint) on the wave that plays, their dialogs over Parent; they are
// disabled while nothing or another search plays.
QMenu* MakeRunOnPaperMenu(TWavePlayback& Playback, QWidget* Parent);

// A tool button «На бумагу» (object name RunOnPaper) with that menu, disabled, its tip saying why,
// while the wave does not play; returned in a holder with a small margin.
QWidget* MakeRunOnPaperButton(TWavePlayback& Playback, QWidget* Parent);
