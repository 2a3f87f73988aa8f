#include "Appearance.h"
#include "Program.h"
#include "RealPlatform.h"

#include <QApplication>
#include <csignal>

// Main of module start: the real seams (the random source is seeded from the
// clock as it is made), then the program's start-up; from then on events.
int main(int argc, char **argv) {
    // Under a file size limit a write fails with EFBIG, which the export
    // reports, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    choosePlatform();
    QApplication app(argc, argv);
    applyProgramLook(app);
    RealPlatform real;
    Program program(real.platform);
    program.start();
    return app.exec();
}
