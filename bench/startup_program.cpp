#include "app/Program.h"
#include "bench/StartupProbe.h"
#include "ui/Appearance.h"
#include "ui/RealPlatform.h"

// The program's start-up, timed from main to the three windows painted.
int main(int argc, char **argv) {
    QElapsedTimer clock;
    clock.start();
    choosePlatform();
    QApplication app(argc, argv);
    applyProgramLook(app);
    RealPlatform real;
    Program program(real.platform);
    PaintedProbe probe({&program.config, &program.draw, &program.draw2}, clock);
    program.start();
    return app.exec();
}
