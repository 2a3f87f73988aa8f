#include "bench/StartupProbe.h"

// An empty Qt window, timed from main to its first paint: the yardstick of
// the program's start-up.
int main(int argc, char **argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(361, 353);
    PaintedProbe probe({&window}, clock);
    window.show();
    return app.exec();
}
