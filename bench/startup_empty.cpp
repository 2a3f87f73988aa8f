#include "bench/StartupProbe.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

namespace {

// An OpenGL drawing that only clears, white.
class ClearedView : public QOpenGLWidget {
protected:
    void paintGL() override {
        QOpenGLFunctions *gl = context()->functions();
        gl->glClearColor(1, 1, 1, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
};

} // namespace

// An empty QOpenGLWidget window of the solid view's size that clears once,
// timed to that frame on the screen: the yardstick of the program's
// start-up to the solid view's first frame.
int main(int argc, char **argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    FirstFrameProbe probe(clock);
    ClearedView window;
    window.resize(420, 420);
    window.show();
    return app.exec();
}
