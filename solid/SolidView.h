#pragma once

#include "model/solid/Camera.h"
#include "model/solid/Solid.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPoint>
#include <QWidget>

#include <memory>

class SolidRenderer;

// The drawing of the solid: shows a scene through the orbiting camera.
// Left drag turns it, the wheel zooms, a double click puts the start-up
// camera back; with the focus, the arrow keys turn it by 5 degrees, + and -
// zoom, Home puts the start-up camera back and T makes the cone see-through.
// Each frame is drawn with OpenGL offscreen, read back and painted as a
// picture: the window stays an ordinary one, which the window system shows
// at once and which is never built anew for OpenGL. It draws only when the
// scene, the camera or its size changes.
class SolidView : public QWidget {
    Q_OBJECT
public:
    // Draws with `context`, which belongs to this thread and is current
    // nowhere; without one the view makes its own at its first frame.
    explicit SolidView(std::unique_ptr<QOpenGLContext> context = {}, QWidget *parent = nullptr);
    ~SolidView() override;

    // Show this scene from now on.
    void showScene(const SolidScene &scene);

    const Camera &camera() const { return m_camera; }
    bool seeThrough() const { return m_seeThrough; }
    // Leave the cylinder, or the cone, out of the drawing from now on.
    void setHidden(bool cylinder, bool cone);
    // Frames drawn so far.
    int framesDrawn() const { return m_frames; }
    // The view as it stands rendered anew at `pixels` device pixels, lines
    // and marks as thick for that size as on the screen; null where OpenGL
    // cannot draw.
    QImage renderedImage(const QSize &pixels);

signals:
    // No context could be had, or it could not run the view's shaders.
    void openGLFailed();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The name, tool tip and description in the interface's language.
    void retranslate();
    void setCamera(const Camera &camera);
    // The frame shown is drawn anew at the next paint.
    void redraw();
    // The context made current, with the renderer started at the first
    // call; false where OpenGL cannot draw.
    bool makeCurrent();
    void start();
    // The view drawn at `pixels` device pixels, `ratio` of them to a
    // logical pixel; null where OpenGL cannot draw.
    QImage draw(const QSize &pixels, double ratio);

    QOffscreenSurface m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<SolidRenderer> m_renderer;
    bool m_started = false;
    SolidScene m_scene;
    bool m_sceneLoaded = false;
    // The frame on the screen, until the scene, the camera or the size
    // changes.
    QImage m_frame;
    bool m_frameCurrent = false;
    Camera m_camera = startupCamera();
    bool m_seeThrough = false;
    bool m_hideCylinder = false;
    bool m_hideCone = false;
    bool m_dragging = false;
    QPoint m_dragFrom;
    int m_frames = 0;
};
