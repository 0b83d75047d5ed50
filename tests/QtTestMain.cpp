// Runs GoogleTest inside a QApplication, with the look every pixel test expects.
#include "Application.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Headless unless told otherwise, also when ctest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Settings (recent files, zoom) go to a folder of this run's own: never the user's, and
    // never one that test programs running side by side share (as Qt's test mode would).
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
    QApplication App(argc, argv);
    // The tests check the window's Russian texts whatever the machine's language; a test of the
    // English ones puts the English catalogue in itself.
    SetUpApplication(TLanguage::Russian);
    return RUN_ALL_TESTS();
}
