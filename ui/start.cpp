#include "Appearance.h"
#include "Program.h"
#include "RealPlatform.h"

#include <QApplication>

// Main of module start: the real seams (the random source is seeded from the
// clock as it is made), then the program's start-up; from then on events.
int main(int argc, char **argv)
{
    choosePlatform();
    QApplication app(argc, argv);
    applyProgramLook(app);
    RealPlatform real;
    Program program(real.platform);
    program.start();
    return app.exec();
}
