#include "ui/Appearance.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs the tests of the windows in one application object, on the offscreen
// platform's screen of the tests unless another platform was chosen, with
// settings in a folder of their own that goes at the end.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TOBRANE_TEST_PLATFORM);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    applyProgramLook(app);
    return RUN_ALL_TESTS();
}
