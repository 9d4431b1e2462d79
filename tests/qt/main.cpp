// The Qt tests need one application object for the whole run; Qt's window-less platform
// lets them run without a display.

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "ui/qt/font_resolution.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", TEST_PLATFORM);
    // The windows remember their places in a settings file of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    registerFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
