#pragma once

#include "model/solid/Camera.h"
#include "model/solid/Solid.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QPoint>

#include <memory>

class SolidRenderer;

// The drawing of the solid: shows a scene through the orbiting camera.
// Left drag turns it, the wheel zooms, a double click puts the start-up
// camera back; with the focus, the arrow keys turn it by 5 degrees, + and -
// zoom, Home puts the start-up camera back and T makes the cone see-through.
// It draws only when the scene or the camera changes.
class SolidView : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit SolidView(QWidget *parent = nullptr);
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
    // and marks as thick for that size as on the screen; null before OpenGL
    // has started or where it cannot.
    QImage renderedImage(const QSize &pixels);

signals:
    // The context could not run the view's shaders.
    void openGLFailed();

protected:
    void changeEvent(QEvent *event) override;
    void initializeGL() override;
    void paintGL() override;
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
    // The context is made anew when the window moves to another screen: the
    // renderer goes with the old one.
    void contextGoing();
    void releaseRenderer();

    std::unique_ptr<SolidRenderer> m_renderer;
    bool m_usable = false;
    SolidScene m_scene;
    bool m_sceneLoaded = false;
    Camera m_camera = startupCamera();
    bool m_seeThrough = false;
    bool m_hideCylinder = false;
    bool m_hideCone = false;
    bool m_dragging = false;
    QPoint m_dragFrom;
    int m_frames = 0;
};
