// Makes the README's picture: the window with a solved maze, rendered offscreen.
#include "AlgorithmPanel.h"
#include "Application.h"
#include "MazeFrame.h"
#include "RadioGroup.h"
#include "SideBySide.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WavePlayback.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <random>
#include <utility>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The window as it first starts, whatever the user's kept choices (step kind, search,
    // projector, zoom): its settings go to a folder of this run's own.
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
    QApplication App(argc, argv);
    // The README's pictures are the Russian window; PROKH_SCREENSHOT_LANG=en the English one.
    SetUpApplication(qgetenv("PROKH_SCREENSHOT_LANG") == "en" ? TLanguage::English
                                                              : TLanguage::Russian);
    // PROKH_SCREENSHOT_POINTS=18: the desktop's font at that size.
    if (const double Points = qEnvironmentVariable("PROKH_SCREENSHOT_POINTS").toDouble();
        Points > 0) {
        QFont Desktop = QApplication::font();
        Desktop.setPointSizeF(Points);
        QApplication::setFont(Desktop);
    }
    // PROKH_SCREENSHOT_THEME=dark: the same pictures under a dark desktop theme.
    if (qgetenv("PROKH_SCREENSHOT_THEME") == "dark") {
        QPalette Dark;
        const QColor Window(53, 53, 53), Base(35, 35, 35), Text(238, 238, 236);
        for (const auto& [Role, Colour] : {std::pair{QPalette::Window, Window},
                                           {QPalette::WindowText, Text},
                                           {QPalette::Base, Base},
                                           {QPalette::AlternateBase, Window},
                                           {QPalette::Text, Text},
                                           {QPalette::Button, Window},
                                           {QPalette::ButtonText, Text},
                                           {QPalette::Highlight, QColor(42, 130, 218)},
                                           {QPalette::HighlightedText, Text}}) {
            Dark.setColor(Role, Colour);
        }
        QApplication::setPalette(Dark);
    }
    const QString Out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "docs/screenshot.png";

    // The program's own frame, with its menu, tool and status bars, around the designed form.
    TMazeFrame Main;
    TForm1& Form = *Main.Form();
    Form1 = &Form;
    Main.show();
    // Wide enough for the whole tool bar, as the pictures have always been.
    Main.resize(784, 563);
    Form.se_size->SetText("20");
    Form.rg_components->SetItemIndex(cmWall);
    std::mt19937 Random(2026);
    bool CanSelect = true;
    for (int R = 0; R < 20; ++R) {
        for (int C = 0; C < 20; ++C) {
            if (Random() % 100 < 42) {
                Form.SG_MapSelectCell(C, R, CanSelect);
            }
        }
    }
    Form.rg_components->SetItemIndex(cmStart);
    Form.SG_MapSelectCell(1, 1, CanSelect);
    Form.rg_components->SetItemIndex(cmFinish);
    Form.SG_MapSelectCell(18, 17, CanSelect);
    Form.rg_components->SetItemIndex(cmWall);
    Form.se_countGrenade->SetText("4");

    QString Said;
    QTimer::singleShot(50, [&] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Said = Box->text();
            Box->button(QMessageBox::Ok)->click();
        }
    });
    Form.btn_TaskClick();
    const bool Saved = Main.grab().save(Out);
    std::printf("%s: %s\n", qPrintable(Out), qPrintable(Said));
    if (argc <= 2) {
        Form1 = nullptr;
        return Saved ? 0 : 1;
    }

    // The second picture: the same maze, its wave played to the middle of layer 2, at 20-pixel
    // cells in a somewhat larger window.
    const QString Wave = QString::fromLocal8Bit(argv[2]);
    Main.Form()->SG_Map->SetCellSize(20);
    Main.resize(Main.width() + 100, Main.height() + 40);
    Main.Playback->Start(Main.Form()->CurrentMaze());
    Main.Playback->NextLayer();
    for (int I = 0; I < 40; ++I) {
        Main.Playback->StepForward();
    }
    QApplication::processEvents();
    const bool WaveSaved = Main.grab().save(Wave);
    std::printf("%s: %s\n", qPrintable(Wave), qPrintable(Main.Playback->StatusText()));
    bool PanelSaved = true;
    if (argc > 3) {
        // The third: the same moment with the panel «Алгоритм» beside the grid, the window taller
        // so that the pseudocode shows more of its lines above the step's variables.
        Main.resize(Main.width(), Main.height() + 160);
        Main.Algorithm->show();
        QApplication::processEvents();
        PanelSaved = Main.grab().save(QString::fromLocal8Bit(argv[3]));
        std::printf("%s\n", argv[3]);
    }
    Main.Playback->Stop();
    bool SideSaved = true;
    if (argc > 4) {
        // The fourth: «Рядом» over the same maze, the wave beside the 0-1 search, where they part.
        Main.findChild<QAction*>("actSideBySide")->trigger();
        auto* Side = Main.findChild<TSideBySide*>();
        Side->resize(1180, 720);
        for (int I = 0; I < 60; ++I) {
            Side->actStep->trigger();
        }
        QApplication::processEvents();
        SideSaved = Side->grab().save(QString::fromLocal8Bit(argv[4]));
        std::printf("%s: %s\n", argv[4], qPrintable(Side->lblStep->text()));
    }
    Form1 = nullptr;
    return Saved && WaveSaved && PanelSaved && SideSaved ? 0 : 1;
}
