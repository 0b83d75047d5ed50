// Runs GoogleTest inside a QApplication, with the look every pixel test expects.
#include "Application.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Headless unless told otherwise, also when ctest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Settings (recent files) go to a folder of the run's own, never the user's.
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication App(argc, argv);
    SetUpApplication();
    return RUN_ALL_TESTS();
}
