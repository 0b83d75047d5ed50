// The one application setup that the program, the tests and the benchmarks share.
#pragma once

// Before the application object exists: makes sure the process runs under a UTF-8 character
// locale, without which the window title reaches the legacy X11 property as mislabelled bytes.
void PrepareLocale();

// After the application object exists: its names, its look (Fusion, so pixels are the same on
// every machine) and its desktop identity.
void SetUpApplication();

#include <QLocale>
#include <QObject>
#include <QSettings>
#include <QTimer>
#include <QVariantMap>

// The program's settings, read once and written when the user has paused for a moment rather
// than at every change: a zoom or an opened file then costs a look-up, not a file written out.
class TSettings final : public QObject {
public:
    static constexpr int IdleMs = 1000;

    explicit TSettings(QObject* Parent = nullptr);
    ~TSettings() override;

    QVariant Value(const QString& Key, const QVariant& Default = {}) const;
    void SetValue(const QString& Key, const QVariant& Value);
    // Every setting gone, as on a fresh install.
    void Clear();
    // What is waiting goes to the file now.
    void Flush();

private:
    QSettings FStore;
    QVariantMap FPending;
    QTimer FIdle;
};

// The program's one settings object, made on first use and owned by the application, which
// writes it out on quitting.
TSettings& Settings();

// Qt's own texts (the file and print dialogs, the message buttons) in the language of Locale
// where Qt has it, else in Russian, as every text of ours is. Replaces what an earlier call put
// in; SetUpApplication makes the call for the user's locale. Returns the language put in, empty
// when no catalogue was found.
QString InstallQtTranslations(const QLocale& Locale);
