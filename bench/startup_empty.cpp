#include "bench/StartupProbe.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

namespace {

// Prints the first frame's milliseconds (printFirstFrame) once the first
// OpenGL drawing painted in the application has been composed into its
// window and the window's buffers swapped, the frame on the screen; then
// quits.
class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(const QElapsedTimer &clock) : m_clock(clock) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint || m_view)
            return false;
        m_view = qobject_cast<QOpenGLWidget *>(watched);
        if (m_view)
            connect(m_view, &QOpenGLWidget::frameSwapped, this, &FirstFrameProbe::swapped);
        return false;
    }

private:
    void swapped() {
        disconnect(m_view, nullptr, this, nullptr);
        printFirstFrame(m_clock);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

    const QElapsedTimer &m_clock;
    QOpenGLWidget *m_view = nullptr;
};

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
