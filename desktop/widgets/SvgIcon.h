// Icons drawn from an SVG only when a size is asked for, so that start-up renders nothing and
// needs neither an icon plugin nor the desktop's icon theme.
#pragma once

#include <QIcon>
#include <QString>

// File is a path, usually a resource (":/..."); the disabled look is the same picture faded.
QIcon SvgIcon(const QString& File);
// A one-colour symbol (a tool bar's or a panel's button) drawn in the application palette's
// button text colour at the moment it is drawn, so that it stays visible in a dark or
// high-contrast theme; its own colours are ignored, its shape and transparency kept.
QIcon SymbolIcon(const QString& File);
