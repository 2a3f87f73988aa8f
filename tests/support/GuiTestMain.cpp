#include "ui/Appearance.h"

#include <QApplication>
#include <gtest/gtest.h>

// Runs the tests of the windows in one application object, on the offscreen
// platform unless another one was chosen.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    applyProgramLook(app);
    return RUN_ALL_TESTS();
}
