#include "app/Program.h"
#include "bench/StartupProbe.h"
#include "solid/SolidView.h"
#include "ui/Appearance.h"
#include "ui/RealPlatform.h"

#include <QOpenGLWidget>
#include <QTimer>

// The program's start-up, timed from main to the three flat views and the
// panel painted, and on to the solid view's first frame drawn with OpenGL
// (or its notice painted where there is none); the process then ends.
int main(int argc, char **argv) {
    QElapsedTimer clock;
    clock.start();
    choosePlatform();
    QApplication app(argc, argv);
    applyProgramLook(app);
    RealPlatform real;
    Program program(real.platform);
    PaintedProbe flat({&program.config, &program.draw, &program.draw2}, clock, false);
    program.start();
    // The solid view makes its drawing once it has first been painted.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        SolidView *view = program.solid.solidDrawing;
        if (view && view->framesDrawn() == 0)
            return;
        if (!view && !program.solid.noOpenGLNotice)
            return;
        std::printf("solid_ms %.3f\n", clock.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        app.quit();
    });
    poll.start(1);
    return app.exec();
}
