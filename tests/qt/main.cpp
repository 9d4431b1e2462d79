// The Qt tests need one application object for the whole run; Qt's window-less platform
// lets them run without a display.

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/qt/application.h"
#include "ui/qt/font_resolution.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", TEST_PLATFORM);
    // The windows remember their places, and the game its players, in a settings file of the
    // tests' own, one for each run of the program: ctest runs the tests side by side, each in a
    // process of its own, and one test must not read what another has just written.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid()) return 1;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    QApplication app(argc, argv);
    registerFontSubstitutes();
    installTranslations();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
