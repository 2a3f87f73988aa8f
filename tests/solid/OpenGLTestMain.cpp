#include "solid/OpenGLDriver.h"
#include "ui/Appearance.h"

#include <QApplication>
#include <gtest/gtest.h>

// Runs the tests of the solid view's drawing in one application object on
// the X server the test is started in.
int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    applyProgramLook(app);
    const int failed = RUN_ALL_TESTS();
    keepOpenGLDriversLoaded();
    return failed;
}
