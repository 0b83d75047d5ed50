// The program's icon, drawn from the same SVG that the desktop menu shows.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
