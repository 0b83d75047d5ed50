// The one application setup that the program, the tests and the benchmarks share.
#pragma once

// Before the application object exists: makes sure the process runs under a UTF-8 character
// locale, without which the window title reaches the legacy X11 property as mislabelled bytes.
void PrepareLocale();

#include "Words.h"

#include <QLocale>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <optional>

// After the application object exists: its names, its look (Fusion, so pixels are the same on
// every machine), its desktop identity and its language: Language when given (the tests name the
// one they check), else the one «Вид → Язык» holds, else the user's.
void SetUpApplication(std::optional<TLanguage> Language = std::nullopt);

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

// What «Вид → Язык» holds: the user's own language, or one chosen over it.
enum class TLanguageChoice : std::uint8_t { System, Russian, English };

// Languages as QLocale::uiLanguages() lists them, the user's first: the first Russian or English
// one decides; English when there is neither (the C locale, any other language, none at all).
[[nodiscard]] TLanguage LanguageOfUiLanguages(const QStringList& Languages);

// The choice as remembered in the settings; System when none was made.
[[nodiscard]] TLanguageChoice LanguageChoice();
// Remembered for the next start; the running window keeps its language.
void SetLanguageChoice(TLanguageChoice Choice);
// The language the next start will speak, as the remembered choice and the user's languages say.
[[nodiscard]] TLanguage NextStartLanguage();

// The language the window speaks, as the last SetUpApplication or InstallTranslations decided;
// the faces ask it for the engine's texts too, so both follow the one choice.
[[nodiscard]] TLanguage AppLanguage();

// «Проходчик» in the window's language: its untitled title, and the name every title ends with.
[[nodiscard]] QString ProgramTitle();

// The window's own catalogue and Qt's (the file and print dialogs, the message buttons) for
// Language, replacing what an earlier call put in; AppLanguage follows. Texts made after the call
// speak it.
void InstallTranslations(TLanguage Language);

// Qt's own texts alone in Language: Russian from Qt's Russian catalogue, English as Qt is written.
// Returns the language of the catalogue put in, empty when none was needed or found.
QString InstallQtTranslations(TLanguage Language);
