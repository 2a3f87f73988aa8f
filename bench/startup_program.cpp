#include "app/Program.h"
#include "bench/StartupProbe.h"
#include "ui/Appearance.h"
#include "ui/RealPlatform.h"

#include <QLabel>
#include <QTimer>

// The program's start-up as the program starts, timed from main to the three
// flat views and the panel painted, and on to the solid view's first frame
// on the screen (or its notice shown where there is no OpenGL); the process
// then ends.
int main(int argc, char **argv) {
    QElapsedTimer clock;
    clock.start();
    choosePlatform();
    QApplication app(argc, argv);
    applyProgramLook(app);
    RealPlatform real;
    Program program(real.platform);
    PaintedProbe flat({&program.config, &program.draw, &program.draw2}, clock, false);
    FirstFrameProbe frame(clock);
    program.start();
    QTimer noOpenGL;
    QObject::connect(&noOpenGL, &QTimer::timeout, [&] {
        if (!program.solid.noOpenGLNotice)
            return;
        printFirstFrame(clock);
        app.quit();
    });
    noOpenGL.start(1);
    return app.exec();
}
