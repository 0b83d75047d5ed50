// Loads a missing face from a known file before falling back to an installed look-alike.
#include "Fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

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

double DesktopFontScale(const QFont& Font) {
    // A font set in pixels is compared at the default's own pixel size, 96 pixels an inch.
    const double Ratio = Font.pointSizeF() > 0 ? Font.pointSizeF() / DefaultPointSize
                                               : Font.pixelSize() / (DefaultPointSize * 96 / 72);
    return std::clamp(Ratio, 1.0, 4.0);
}
