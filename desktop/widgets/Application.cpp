// Names, style and locale of the application, set in one place.
#include "Application.h"

#include "Accessible.h"
#include "SvgIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleOption>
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

namespace {

// The key under which QPixmap::load caches a file's picture: the path, the file's time and
// size, and the pixmap type (0, a plain pixmap), each number as its bytes in memory order, the
// low hex digit of each byte first.
QString PixmapCacheKey(const QString& File) {
    const QFileInfo Info(File);
    QString Key = "qt_pixmap" + Info.absoluteFilePath();
    auto Hex = [&Key](auto Value) {
        unsigned char Bytes[sizeof(Value)];
        std::memcpy(Bytes, &Value, sizeof(Value));
        for (const unsigned char Byte : Bytes) {
            Key += QLatin1Char("0123456789abcdef"[Byte & 0xF]);
            Key += QLatin1Char("0123456789abcdef"[Byte >> 4]);
        }
    };
    Hex(static_cast<uint>(Info.lastModified().toSecsSinceEpoch()));
    Hex(static_cast<quint64>(Info.size()));
    Hex(static_cast<uint>(0));
    return Key;
}

// Fusion, with the few pictures a window's bars and panels ask for at start-up drawn from our
// own SVGs and its group box frame read without the image format plugins, which would make a
// large share of the start-up; the tool bar painted so that it needs no helper threads.
class TProgramStyle final : public QProxyStyle {
public:
    TProgramStyle() : QProxyStyle("Fusion") {}
    void drawPrimitive(PrimitiveElement Which, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override {
        if (Which == PE_FrameGroupBox) {
            CacheGroupBoxPicture();
        }
        QProxyStyle::drawPrimitive(Which, Option, Painter, Widget);
    }
    void drawControl(ControlElement Which, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget) const override {
        if (Which != CE_ToolBar) {
            QProxyStyle::drawControl(Which, Option, Painter, Widget);
            return;
        }
        // Clipped to the bar, its translucent edge lines are blended in this thread. Unclipped,
        // Qt splits the pixels of a line longer than about a hundred among helper threads it
        // starts for the purpose, at many times the cost of the whole bar.
        Painter->save();
        Painter->setClipRect(Option->rect, Qt::IntersectClip);
        QProxyStyle::drawControl(Which, Option, Painter, Widget);
        Painter->restore();
    }
    QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option,
                       const QWidget* Widget) const override {
        switch (Which) {
        case SP_ToolBarHorizontalExtensionButton:
            return Cached(FMoreHorizontal, ":/style/more-horizontal.svg");
        case SP_ToolBarVerticalExtensionButton:
            return Cached(FMoreVertical, ":/style/more-vertical.svg");
        case SP_TitleBarCloseButton:
        case SP_DockWidgetCloseButton:
            return Cached(FClose, ":/style/close.svg");
        case SP_TitleBarNormalButton:
            return Cached(FFloat, ":/style/float.svg");
        default:
            return QProxyStyle::standardIcon(Which, Option, Widget);
        }
    }

private:
    // Puts Fusion's group box frame in the pixmap cache, read by the built-in PNG reader alone:
    // left to QPixmap, the first PNG read asks every image format plugin whether it reads PNG,
    // and so loads them all. Should the key not match, Fusion reads the file itself as before.
    void CacheGroupBoxPicture() const {
        const QString File = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
        if (FGroupBoxKey.isEmpty()) {
            FGroupBoxKey = PixmapCacheKey(File);
        }
        if (QPixmap Cached; QPixmapCache::find(FGroupBoxKey, &Cached)) {
            return;
        }
        QImageReader Reader(File, "png");
        Reader.setAutoDetectImageFormat(false);
        const QImage Picture = Reader.read();
        if (!Picture.isNull()) {
            QPixmapCache::insert(FGroupBoxKey, QPixmap::fromImage(Picture));
        }
    }
    static QIcon Cached(QIcon& Icon, const char* File) {
        if (Icon.isNull()) {
            Icon = SymbolIcon(QString::fromLatin1(File));
        }
        return Icon;
    }
    mutable QIcon FMoreHorizontal, FMoreVertical, FClose, FFloat;
    mutable QString FGroupBoxKey;
};

} // namespace

namespace {

// The settings' words for the choices, kept readable in the file.
constexpr const char* LanguageKey = "language";

TLanguage InstalledLanguage = TLanguage::English;
bool LanguageInstalled = false;

// Puts the catalogue Name_ru or Name_en from Folder in place of Slot's; false when there is none.
bool Replace(QPointer<QTranslator>& Slot, TLanguage Language, const QString& Name,
             const QString& Folder) {
    delete Slot.data(); // the application owns it until then
    auto* Catalogue = new QTranslator(QCoreApplication::instance());
    if (!Catalogue->load(Name + (Language == TLanguage::Russian ? "_ru" : "_en"), Folder)) {
        delete Catalogue;
        return false;
    }
    QCoreApplication::installTranslator(Catalogue);
    Slot = Catalogue;
    return true;
}

// The language chosen in «Вид → Язык», else the user's.
TLanguage ChosenLanguage() {
    switch (LanguageChoice()) {
    case TLanguageChoice::Russian:
        return TLanguage::Russian;
    case TLanguageChoice::English:
        return TLanguage::English;
    case TLanguageChoice::System:
        break;
    }
    return LanguageOfUiLanguages(QLocale::system().uiLanguages());
}

} // namespace

void SetUpApplication(std::optional<TLanguage> Language) {
    QCoreApplication::setApplicationName("prokhodchik");
    QCoreApplication::setOrganizationName("prokhodchik");
    QCoreApplication::setApplicationVersion(PROKH_VERSION);
    QGuiApplication::setDesktopFileName("io.prokhodchik.prokhodchik");
    QApplication::setStyle(new TProgramStyle);
    InstallTranslations(Language.value_or(ChosenLanguage()));
    InstallAccessibleWidgets();
}

TLanguage LanguageOfUiLanguages(const QStringList& Languages) {
    for (const QString& Name : Languages) {
        const QString Code = Name.section(QRegularExpression("[-_.@]"), 0, 0).toLower();
        if (Code == "ru") {
            return TLanguage::Russian;
        }
        if (Code == "en") {
            return TLanguage::English;
        }
    }
    return TLanguage::English;
}

TLanguageChoice LanguageChoice() {
    const QString Word = Settings().Value(LanguageKey).toString();
    return Word == "ru"   ? TLanguageChoice::Russian
           : Word == "en" ? TLanguageChoice::English
                          : TLanguageChoice::System;
}

void SetLanguageChoice(TLanguageChoice Choice) {
    Settings().SetValue(LanguageKey, Choice == TLanguageChoice::Russian   ? "ru"
                                     : Choice == TLanguageChoice::English ? "en"
                                                                          : "system");
    // A choice is worth keeping even if the program ends before the pause that writes it.
    Settings().Flush();
}

TLanguage NextStartLanguage() {
    return ChosenLanguage();
}

TLanguage AppLanguage() {
    return LanguageInstalled ? InstalledLanguage : ChosenLanguage();
}

void InstallTranslations(TLanguage Language) {
    static QPointer<QTranslator> Ours;
    // The source texts are Russian: the Russian catalogue holds only their plural forms.
    Replace(Ours, Language, "prokhodchik", ":/i18n");
    // The name the desktop shows beside every window's title, in the window's language.
    QGuiApplication::setApplicationDisplayName(
        QCoreApplication::translate("TMazeFrame", "Проходчик"));
    InstallQtTranslations(Language);
    InstalledLanguage = Language;
    LanguageInstalled = true;
    // Titles read "name — Проходчик" / "name — Prokhodchik", and the message boxes are titled so.
    QGuiApplication::setApplicationDisplayName(ProgramTitle());
}

QString ProgramTitle() {
    return QCoreApplication::translate("Application", "Проходчик");
}

QString InstallQtTranslations(TLanguage Language) {
    static QPointer<QTranslator> Qts;
    if (Language == TLanguage::English) {
        delete Qts.data(); // Qt is written in English
        return {};
    }
    return Replace(Qts, Language, "qt", QLibraryInfo::path(QLibraryInfo::TranslationsPath))
               ? Qts->language()
               : QString();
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
