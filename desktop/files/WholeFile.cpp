// The window's whole-file writer, shared by every «Сохранить…» and the variants.
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString WriteFileWhole(const QString& Path, const QByteArray& Bytes) {
    const QFileInfo Target(Path);
    if (Target.exists() && !Target.isFile() && !Target.isDir()) {
        // A file renamed over a device or a pipe would replace it for every program.
        QFile Device(Path);
        if (!Device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            Device.write(Bytes) != Bytes.size()) {
            return Device.errorString();
        }
        return {};
    }
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit()) {
        return File.errorString();
    }
    return {};
}
