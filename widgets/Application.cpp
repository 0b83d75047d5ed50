// Names, style and locale of the application, set in one place.
#include "Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

void PrepareLocale() {
    std::setlocale(LC_ALL, "");
    const char* Codeset = nl_langinfo(CODESET);
    if (Codeset != nullptr &&
        (std::strcmp(Codeset, "UTF-8") == 0 || std::strcmp(Codeset, "utf8") == 0)) {
        return;
    }
    // Only the character type changes; messages, numbers and dates keep the user's choice.
    // LC_ALL, when set, overrides every category, so it is the one to change then.
    const char* All = std::getenv("LC_ALL");
    ::setenv(All != nullptr && *All != '\0' ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
}

void SetUpApplication() {
    QCoreApplication::setApplicationName("prokhodchik");
    QCoreApplication::setOrganizationName("prokhodchik");
    QCoreApplication::setApplicationVersion(PROKH_VERSION);
    QGuiApplication::setApplicationDisplayName("Проходчик");
    QGuiApplication::setDesktopFileName("io.prokhodchik.prokhodchik");
    QApplication::setStyle("Fusion");
    InstallQtTranslations(QLocale::system());
}

QString InstallQtTranslations(const QLocale& Locale) {
    // The application owns the catalogue; the next call takes the earlier one out.
    static QPointer<QTranslator> Installed;
    delete Installed.data();
    auto* Catalogue = new QTranslator(QCoreApplication::instance());
    const QString Folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!Catalogue->load(Locale, "qt", "_", Folder) &&
        !Catalogue->load(QLocale(QLocale::Russian, QLocale::Russia), "qt", "_", Folder)) {
        delete Catalogue;
        return {};
    }
    QCoreApplication::installTranslator(Catalogue);
    Installed = Catalogue;
    return Catalogue->language();
}

TSettings::TSettings(QObject* Parent) : QObject(Parent) {
    FIdle.setSingleShot(true);
    FIdle.setInterval(IdleMs);
    connect(&FIdle, &QTimer::timeout, this, &TSettings::Flush);
}

TSettings::~TSettings() {
    Flush();
}

QVariant TSettings::Value(const QString& Key, const QVariant& Default) const {
    const auto Waiting = FPending.constFind(Key);
    return Waiting != FPending.constEnd() ? *Waiting : FStore.value(Key, Default);
}

void TSettings::SetValue(const QString& Key, const QVariant& Value) {
    FPending.insert(Key, Value);
    FIdle.start(); // each change puts the writing off again
}

void TSettings::Clear() {
    FIdle.stop();
    FPending.clear();
    FStore.clear();
    FStore.sync();
}

void TSettings::Flush() {
    FIdle.stop();
    if (FPending.isEmpty()) {
        return;
    }
    for (auto I = FPending.constBegin(); I != FPending.constEnd(); ++I) {
        FStore.setValue(I.key(), I.value());
    }
    FPending.clear();
    FStore.sync();
}

TSettings& Settings() {
    // A child of the application: written out and gone with it, and made anew for the next one
    // (the test programs make several).
    static QPointer<TSettings> Shared;
    if (Shared.isNull()) {
        Shared = new TSettings(QCoreApplication::instance());
    }
    return *Shared;
}
