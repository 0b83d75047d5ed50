// «Вид → Для проектора»: the grid's and the panels' text larger and the wave in high-contrast
// tints, for a class reading one screen from across the room; kept between runs.
#pragma once

class QAction;
class TLessonHost;
namespace WaveColours {
struct TWaveTints;
}

// How much larger the grid's letters and numbers and the panels' text grow.
inline constexpr double ProjectorTextScale = 1.5;
// The settings' key the choice is kept under.
inline constexpr const char* ProjectorKey = "view/projector";

// Light layers, yet clearly off a free cell's white, under black numbers (7:1 and more); marks
// dark enough to show on every layer (3:1 and more); none told apart by red against green.
const WaveColours::TWaveTints& ProjectorTints();

// Adds the checkable item to the view menu and puts back the choice of the last run.
QAction* InstallProjectorSetting(TLessonHost& Host);
