#include "solid/SolidView.h"

#include "solid/OpenGLDriver.h"

#include "solid/SolidRenderer.h"
#include "ui/PictureRole.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr double degreesPerPixel = 0.5; // a drag across the view turns it about 200 degrees
constexpr double keyTurn = 5;           // degrees
constexpr double zoomStep = 1.1;        // one wheel notch or one key press

} // namespace

SolidView::SolidView(QWidget *parent) : QOpenGLWidget(parent) {
    setObjectName(QStringLiteral("solidDrawing"));
    readAsPicture(QStringLiteral("SolidView"));
    retranslate();
    setFocusPolicy(Qt::StrongFocus);
    // The renderer draws four samples to a pixel and its depth into a
    // framebuffer of its own, and averages them into the view's, which has
    // one sample.
}

void SolidView::retranslate() {
    setAccessibleName(tr("立体図"));
    setToolTip(tr("左ドラッグで回転、ホイールまたは＋／－で拡大・縮小、矢印キーで回転、"
                  "ダブルクリックまたはHomeで初期の向き、Tで円錐の透視") +
               tr("、Cで円柱を隠す、Kで円錐を隠す"));
    setAccessibleDescription(tr("円錐と円柱と接点の描く曲線を立体で見た図。") + toolTip());
}

void SolidView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QOpenGLWidget::changeEvent(event);
}

SolidView::~SolidView() {
    // The base class destroys the context after this part of the view is
    // gone: the renderer goes first, and the context's farewell finds no one.
    if (QOpenGLContext *c = context())
        disconnect(c, nullptr, this, nullptr);
    makeCurrent();
    releaseRenderer();
    doneCurrent();
}

void SolidView::releaseRenderer() {
    if (m_renderer)
        m_renderer->release();
    m_renderer.reset();
    m_sceneLoaded = false;
}

void SolidView::contextGoing() {
    makeCurrent();
    releaseRenderer();
    doneCurrent();
}

void SolidView::showScene(const SolidScene &scene) {
    m_scene = scene;
    m_sceneLoaded = false;
    update();
}

void SolidView::setHidden(bool cylinder, bool cone) {
    m_hideCylinder = cylinder;
    m_hideCone = cone;
    update();
}

void SolidView::setCamera(const Camera &camera) {
    m_camera = camera;
    update();
}

void SolidView::initializeGL() {
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SolidView::contextGoing,
            Qt::UniqueConnection);
    keepOpenGLDriversLoaded();
    m_renderer = std::make_unique<SolidRenderer>();
    m_usable = m_renderer->initialize();
    if (!m_usable) {
        m_renderer.reset();
        emit openGLFailed();
    }
}

void SolidView::paintGL() {
    // The size is taken afresh each frame, in device pixels.
    if (!m_usable || !m_renderer)
        return;
    if (!m_sceneLoaded) {
        m_renderer->setScene(m_scene);
        m_sceneLoaded = true;
    }
    const double ratio = devicePixelRatioF();
    m_renderer->setHidden(m_hideCylinder, m_hideCone);
    m_renderer->render(m_camera, m_seeThrough, static_cast<int>(std::lround(width() * ratio)),
                       static_cast<int>(std::lround(height() * ratio)), ratio);
    ++m_frames;
}

QImage SolidView::renderedImage(const QSize &pixels) {
    if (!m_usable || !m_renderer || width() <= 0 || pixels.isEmpty())
        return {};
    makeCurrent();
    if (!m_sceneLoaded) {
        m_renderer->setScene(m_scene);
        m_sceneLoaded = true;
    }
    m_renderer->setHidden(m_hideCylinder, m_hideCone);
    const QImage image =
        m_renderer->renderImage(m_camera, m_seeThrough, pixels, double(pixels.width()) / width());
    doneCurrent();
    return image;
}

void SolidView::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragFrom = event->position().toPoint();
    }
    QOpenGLWidget::mousePressEvent(event);
}

void SolidView::mouseMoveEvent(QMouseEvent *event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - m_dragFrom;
    m_dragFrom = at;
    // Dragging right turns the solid to the right, so the eye goes left.
    setCamera(orbited(m_camera, -moved.x() * degreesPerPixel, moved.y() * degreesPerPixel));
}

void SolidView::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QOpenGLWidget::mouseReleaseEvent(event);
}

void SolidView::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        setCamera(startupCamera());
}

void SolidView::wheelEvent(QWheelEvent *event) {
    // 120 to a notch; forward brings the solid nearer.
    const double notches = event->angleDelta().y() / 120.0;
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
        update();
        break;
    default:
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
