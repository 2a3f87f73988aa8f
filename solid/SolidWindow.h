#pragma once

#include "model/solid/Solid.h"
#include "solid/OpenGLStart.h"
#include "ui/Form.h"

#include <memory>

class QAction;
class QLabel;
class QVBoxLayout;
class SolidView;

// Whether an OpenGL context can be had on this display.
bool openGLAvailable();

// The solid view window: the cone, the cylinder and the contact curve in 3D,
// turnable with the mouse. The drawing is made once the window has first been
// painted, white, so that the windows shown before it are drawn first, with
// the context `openGL` has made meanwhile; where none can be had the window
// says so.
class SolidWindow : public Form {
    Q_OBJECT
public:
    explicit SolidWindow(QWidget *parent = nullptr,
                         std::shared_ptr<OpenGLStart> openGL = std::make_shared<OpenGLStart>());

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

    std::shared_ptr<OpenGLStart> m_openGL;
    QVBoxLayout *m_layout;
    SolidScene m_scene;
    bool m_drawingAsked = false;
};
