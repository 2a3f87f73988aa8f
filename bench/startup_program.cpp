#include "app/Program.h"
#include "bench/StartupProbe.h"
#include "solid/SolidView.h"
#include "ui/Appearance.h"
#include "ui/RealPlatform.h"

#include <QLabel>
#include <QTimer>

namespace {

// Prints the first frame's milliseconds (printFirstFrame) once the solid
// view has painted its first frame and its window has been flushed to the
// window system, the frame on the screen (or once the notice is shown where
// there is no OpenGL); then quits.
class SolidFrameProbe : public QObject {
public:
    SolidFrameProbe(const SolidWindow &window, const QElapsedTimer &clock)
        : m_window(window), m_clock(clock) {
        qApp->installEventFilter(this);
        connect(&m_noOpenGL, &QTimer::timeout, this, [this] {
            if (m_window.noOpenGLNotice)
                done();
        });
        m_noOpenGL.start(1);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The paint and the flush of the window's backing store that follows
        // it are one event: what is queued meanwhile comes after both.
        if (event->type() == QEvent::Paint && watched == m_window.solidDrawing)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_window.solidDrawing && m_window.solidDrawing->framesDrawn() > 0)
                        done();
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    void done() {
        if (m_done)
            return;
        m_done = true;
        printFirstFrame(m_clock);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

    const SolidWindow &m_window;
    const QElapsedTimer &m_clock;
    QTimer m_noOpenGL;
    bool m_done = false;
};

} // namespace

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
    SolidFrameProbe frame(program.solid, clock);
    program.start();
    return app.exec();
}
