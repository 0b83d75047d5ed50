// Loads a missing face from a known file before falling back to an installed look-alike.
#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>

QString ResolveFamily(const QString& Family, const QStringList& Files,
                      const QStringList& Fallbacks) {
    if (QFontDatabase::hasFamily(Family)) {
        return Family;
    }
    for (const QString& File : Files) {
        if (!QFile::exists(File)) {
            continue;
        }
        const int Id = QFontDatabase::addApplicationFont(File);
        if (Id >= 0 && QFontDatabase::applicationFontFamilies(Id).contains(Family)) {
            return Family;
        }
    }
    for (const QString& Fallback : Fallbacks) {
        if (QFontDatabase::hasFamily(Fallback)) {
            return Fallback;
        }
    }
    return Family;
}
