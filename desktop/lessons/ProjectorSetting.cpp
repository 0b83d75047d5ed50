// The projector setting: one choice that sets the grid's letters, the panels' fonts and the
// wave's tints together, and remembers itself.
#include "ProjectorSetting.h"

#include "Application.h"
#include "LessonHost.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WavePlayback.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>

#include <cmath>

namespace {

QFont Grown(QFont Font) {
    if (Font.pixelSize() > 0) {
        Font.setPixelSize(static_cast<int>(std::lround(Font.pixelSize() * ProjectorTextScale)));
    } else {
        Font.setPointSizeF(Font.pointSizeF() * ProjectorTextScale);
    }
    return Font;
}

// Letters is the grid's own font, the one the form gave it.
void Apply(TLessonHost& Host, const QFont& Letters, bool On) {
    WaveColours::UseTints(On ? ProjectorTints() : WaveColours::TWaveTints{});
    TStringGrid* Grid = Host.Form().SG_Map;
    Grid->setFont(On ? Grown(Letters) : Letters);
    Grid->viewport()->update();
    // Every panel beside the form, made or still to be made: what a dock is given its contents
    // inherit.
    const QFont Panels = Grown(QApplication::font());
    for (QDockWidget* Dock : Host.Window().findChildren<QDockWidget*>()) {
        Dock->setFont(On ? Panels : QFont());
        // A panel in view grows or shrinks with its text, as far as the form leaves room.
        if (Dock->isVisible() && !Dock->isFloating()) {
            const double Factor = On ? ProjectorTextScale : 1 / ProjectorTextScale;
            Host.Window().resizeDocks({Dock}, {static_cast<int>(Dock->width() * Factor)},
                                      Qt::Horizontal);
        }
    }
}

} // namespace

const WaveColours::TWaveTints& ProjectorTints() {
    static const WaveColours::TWaveTints Set{
        .Touched = QColor(0xFF, 0x80, 0x00), // a strong orange, black numbers on it
        .Seed = QColor(0x00, 0x50, 0x00),    // a dark green frame
        .Current = QColor(0x70, 0x00, 0x70), // a dark purple frame
        .Pointed = QColor(0x00, 0x00, 0x00),
        .BlownFrame = QColor(0x00, 0x00, 0x00),
        .Lightest = 88,
        .Darkest = 63,
        .NumberScale = ProjectorTextScale,
    };
    return Set;
}

QAction* InstallProjectorSetting(TLessonHost& Host) {
    auto* Act = new QAction(QCoreApplication::translate("ProjectorSetting", "Для проектора"),
                            &Host.Window());
    Act->setObjectName("actProjector");
    Act->setCheckable(true);
    Act->setStatusTip(QCoreApplication::translate(
        "ProjectorSetting", "Крупный текст на поле и в панелях, контрастные цвета волны"));
    Host.ViewMenu().addSeparator();
    Host.ViewMenu().addAction(Act);
    const QFont Letters = Host.Form().SG_Map->font();
    QObject::connect(Act, &QAction::toggled, &Host.Window(), [&Host, Letters](bool On) {
        Apply(Host, Letters, On);
        Settings().SetValue(ProjectorKey, On);
    });
    Act->setChecked(Settings().Value(ProjectorKey, false).toBool());
    return Act;
}
