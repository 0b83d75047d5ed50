// The frame's side of the lesson tools: what they may ask of the window, and their wiring in.
#pragma once

class TMazeFrame;

// Installs the lesson menus and modes into Frame, with a host that lives as long as Frame.
void InstallLessons(TMazeFrame& Frame);
