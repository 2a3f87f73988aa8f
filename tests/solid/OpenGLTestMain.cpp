#include "solid/OpenGLDriver.h"
#include "ui/Appearance.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <gtest/gtest.h>

// Runs the tests of the solid view's drawing in one application object on
// the X server the test is started in; with TOBRANE_TEST_OPENGL_ES set, in
// OpenGL ES contexts (through EGL: QT_XCB_GL_INTEGRATION=xcb_egl).
int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsSet("TOBRANE_TEST_OPENGL_ES")) {
        QSurfaceFormat es;
        es.setRenderableType(QSurfaceFormat::OpenGLES);
        QSurfaceFormat::setDefaultFormat(es);
    }
    QApplication app(argc, argv);
    applyProgramLook(app);
    const int failed = RUN_ALL_TESTS();
    keepOpenGLDriversLoaded();
    return failed;
}
