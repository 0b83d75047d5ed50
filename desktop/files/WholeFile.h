// The window's one way to write a file: whole or not at all, and a device or a pipe as it is.
#pragma once

#include <QByteArray>
#include <QString>

// Writes Bytes to Path through a temporary file renamed over it, so a failed write never leaves
// half a file; a device or a pipe is written into as it is, never replaced by a file. Empty on
// success, else the system's reason.
[[nodiscard]] QString WriteFileWhole(const QString& Path, const QByteArray& Bytes);
