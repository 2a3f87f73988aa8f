#pragma once

#include "model/solid/Solid.h"
#include "ui/Form.h"

#include <functional>
#include <future>

class QAction;
class QLabel;
class QVBoxLayout;
class SolidView;

// Whether an OpenGL context can be had on this display.
bool openGLAvailable();
// The answer of `check` (whether OpenGL can be had), asked on a thread of
// its own from now on. Asking loads the OpenGL driver, the slow part of
// starting OpenGL (Mesa's software renderer: about 30 ms), which so goes on
// beside whatever comes meanwhile.
std::shared_future<bool> askForOpenGL(std::function<bool()> check = openGLAvailable);

// The solid view window: the cone, the cylinder and the contact curve in 3D,
// turnable with the mouse. The drawing is made once the window has first been
// painted, white, so that the windows shown before it are drawn before OpenGL
// starts, once `openGL` has told that it can be had; where it cannot the
// window says so.
class SolidWindow : public Form {
    Q_OBJECT
public:
    explicit SolidWindow(QWidget *parent = nullptr,
                         std::shared_future<bool> openGL = askForOpenGL());

    // Show this scene from now on and redraw.
    void showScene(const SolidScene &scene);
    // Move the frame right of the front view's frame when the screen has
    // room, else below the panel's.
    void placeBeside(const QWidget &frontView, const QWidget &panel);
    // The size the window opens with at the display scale in force.
    QSize laidOutSize() const override;

    // The drawing, once made; null before the first showing and without OpenGL.
    SolidView *solidDrawing = nullptr;
    // The notice shown instead of the drawing without OpenGL; null otherwise.
    QLabel *noOpenGLNotice = nullptr;
    // 円柱を隠す and 円錐を隠す, checked while hidden; the keys C and K toggle
    // them. For the view's context menu.
    QAction *hideCylinderAction;
    QAction *hideConeAction;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void retranslate() override;

private:
    void makeDrawing();
    void showNotice();
    void showHidden();

    std::shared_future<bool> m_openGL;
    QVBoxLayout *m_layout;
    SolidScene m_scene;
    bool m_drawingAsked = false;
};
