// Finding a face for a family the window asks for, on machines that may lack it.
#pragma once

#include <QString>
#include <QStringList>

// The family itself when the system has it; else the first of Files that loads and offers it;
// else the first installed family of Fallbacks; else Family (Qt then picks its own substitute).
QString ResolveFamily(const QString& Family, const QStringList& Files,
                      const QStringList& Fallbacks);

class QFont;

// The point size Qt gives an application when the desktop names none: the size the designed form
// is drawn for.
inline constexpr double DefaultPointSize = 9;
// How much larger Font (the application's, from the desktop) is than that default, from 1 (the
// form exactly as designed) up to 4; the factor a form grows by, as under a higher resolution.
double DesktopFontScale(const QFont& Font);
