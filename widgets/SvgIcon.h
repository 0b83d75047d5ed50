// Icons drawn from an SVG only when a size is asked for, so that start-up renders nothing and
// needs neither an icon plugin nor the desktop's icon theme.
#pragma once

#include <QIcon>
#include <QString>

// File is a path, usually a resource (":/..."); the disabled look is the same picture faded.
QIcon SvgIcon(const QString& File);
