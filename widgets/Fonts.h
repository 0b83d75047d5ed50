// Finding a face for a family the window asks for, on machines that may lack it.
#pragma once

#include <QString>
#include <QStringList>

// The family itself when the system has it; else the first of Files that loads and offers it;
// else the first installed family of Fallbacks; else Family (Qt then picks its own substitute).
QString ResolveFamily(const QString& Family, const QStringList& Files,
                      const QStringList& Fallbacks);
