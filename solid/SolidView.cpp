/*
 * Draws a scene offscreen with OpenGL, reads the frame back as an image and paints that image in
 * an ordinary widget. Input and setter calls change the camera or the drawing state and end in
 * redraw(), which only marks the frame stale and asks for a paint. The paint event then calls
 * draw(), which starts OpenGL the first time, loads the scene if it is new and renders. OpenGL
 * calls belong between makeCurrent() and doneCurrent(), since the context is not left current in
 * between.
 */
#include "solid/SolidView.h"

#include "solid/OpenGLDriver.h"
#include "solid/SolidRenderer.h"
#include "ui/PictureRole.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr double degreesPerPixel = 0.5; // a drag across the view turns it about 200 degrees
constexpr double keyTurn = 5;           // degrees
constexpr double zoomStep = 1.1;        // one wheel notch or one key press

} // namespace

SolidView::SolidView(std::unique_ptr<QOpenGLContext> context, QWidget *parent)
    : QWidget(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("solidDrawing"));
    readAsPicture(QStringLiteral("SolidView"));
    retranslate();
    setFocusPolicy(Qt::StrongFocus);
    // Each paint covers the whole view with its frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SolidView::retranslate() {
    setAccessibleName(tr("立体図"));
    setToolTip(tr("左ドラッグで回転、ホイールまたは＋／－で拡大・縮小、矢印キーで回転、"
                  "ダブルクリックまたはHomeで初期の向き、Tで円錐の透視") +
               tr("、Cで円柱を隠す、Kで円錐を隠す"));
    // The description ends with the tool tip, so the tip must be set first.
    setAccessibleDescription(tr("円錐と円柱と接点の描く曲線を立体で見た図。") + toolTip());
}

void SolidView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Without a renderer there is nothing to give back. The members then go in reverse order of
// declaration: renderer, context, surface.
SolidView::~SolidView() {
    // The renderer gives its buffers back in the context, before the context goes.
    if (m_renderer && m_context->makeCurrent(&m_surface)) {
        m_renderer->release();
        m_context->doneCurrent();
    }
}

// Runs once, as m_started is set before anything can fail: after a failure m_renderer stays null,
// and later calls of makeCurrent() return false without trying or signalling again.
void SolidView::start() {
    m_started = true;
    if (!m_context) {
        m_context = std::make_unique<QOpenGLContext>();
        if (!m_context->create()) {
            emit openGLFailed();
            return;
        }
    }
    // A context can be made current only on a surface of a compatible format, so the surface takes
    // the context's before it is created.
    m_surface.setFormat(m_context->format());
    m_surface.create();
    if (!m_context->makeCurrent(&m_surface)) {
        emit openGLFailed();
        return;
    }
    keepOpenGLDriversLoaded();
    m_renderer = std::make_unique<SolidRenderer>();
    if (!m_renderer->initialize()) {
        m_renderer->release();
        m_renderer.reset();
        emit openGLFailed();
    }
    m_context->doneCurrent();
}

bool SolidView::makeCurrent() {
    if (!m_started)
        start();
    return m_renderer && m_context->makeCurrent(&m_surface);
}

void SolidView::redraw() {
    m_frameCurrent = false;
    update();
}

void SolidView::showScene(const SolidScene &scene) {
    m_scene = scene;
    m_sceneLoaded = false;
    redraw();
}

void SolidView::setHidden(bool cylinder, bool cone) {
    m_hideCylinder = cylinder;
    m_hideCone = cone;
    redraw();
}

void SolidView::setCamera(const Camera &camera) {
    m_camera = camera;
    redraw();
}

// Camera, hiding and transparency go to the renderer with each frame, while the scene is loaded
// only after showScene() changed it, so turning the solid costs no reload.
QImage SolidView::draw(const QSize &pixels, double ratio) {
    if (pixels.isEmpty() || !makeCurrent())
        return {};
    if (!m_sceneLoaded) {
        m_renderer->setScene(m_scene);
        m_sceneLoaded = true;
    }
    m_renderer->setHidden(m_hideCylinder, m_hideCone);
    const QImage image = m_renderer->renderImage(m_camera, m_seeThrough, pixels, ratio);
    m_context->doneCurrent();
    return image;
}

void SolidView::paintEvent(QPaintEvent *) {
    // The size is taken afresh each frame, in device pixels.
    const double ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)),
                       static_cast<int>(std::lround(height() * ratio)));
    // At a ratio of 1.5 a view 420 wide needs 630 pixels, so a change of scale makes a new frame
    // as a resize does. If drawing fails, the last frame is painted again, or white if there is
    // none.
    if (!m_frameCurrent || m_frame.size() != pixels) {
        const QImage drawn = draw(pixels, ratio);
        if (!drawn.isNull()) {
            m_frame = drawn;
            m_frame.setDevicePixelRatio(ratio);
            m_frameCurrent = true;
            ++m_frames;
        }
    }
    QPainter painter(this);
    if (m_frame.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(QPointF(0, 0), m_frame);
}

QImage SolidView::renderedImage(const QSize &pixels) {
    if (width() <= 0)
        return {};
    // A view 420 wide rendered at 1260 pixels gets a ratio of 3. The frame on the screen and its
    // count are left alone.
    return draw(pixels, double(pixels.width()) / width());
}

void SolidView::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragFrom = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void SolidView::mouseMoveEvent(QMouseEvent *event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - m_dragFrom;
    // Moving the start along leaves only the step since the last event to turn by, as the camera
    // already holds the earlier steps.
    m_dragFrom = at;
    // Dragging right turns the solid to the right, so the eye goes left.
    setCamera(orbited(m_camera, -moved.x() * degreesPerPixel, moved.y() * degreesPerPixel));
}

void SolidView::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void SolidView::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        setCamera(startupCamera());
}

void SolidView::wheelEvent(QWheelEvent *event) {
    // 120 to a notch; forward brings the solid nearer.
    const double notches = event->angleDelta().y() / 120.0;
    // One notch forward zooms by 1 / 1.1, about 0.91, and one back by 1.1, so the two cancel; half
    // a notch forward, 60, gives about 0.95.
    if (notches != 0)
        setCamera(zoomed(m_camera, std::pow(zoomStep, -notches)));
    event->accept();
}

void SolidView::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    // The keys turn the solid as a drag the same way would.
    case Qt::Key_Left:
        setCamera(orbited(m_camera, keyTurn, 0));
        break;
    case Qt::Key_Right:
        setCamera(orbited(m_camera, -keyTurn, 0));
        break;
    case Qt::Key_Up:
        setCamera(orbited(m_camera, 0, -keyTurn));
        break;
    case Qt::Key_Down:
        setCamera(orbited(m_camera, 0, keyTurn));
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        setCamera(zoomed(m_camera, 1 / zoomStep));
        break;
    case Qt::Key_Minus:
        setCamera(zoomed(m_camera, zoomStep));
        break;
    case Qt::Key_Home:
        setCamera(startupCamera());
        break;
    case Qt::Key_T:
        m_seeThrough = !m_seeThrough;
        redraw();
        break;
    default:
        // QWidget ignores the key, so it goes on to the parent, where SolidWindow takes C and K.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
