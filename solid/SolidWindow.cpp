/*
 * Shows the solid in a window that starts out plain white and gets its drawing later. The first
 * paint event queues makeDrawing(), which puts in either a SolidView or, without OpenGL, a notice;
 * a view that reports a failure is replaced by the notice as well. The scene and the hide choices
 * are kept in the window, so they can be set before the view exists and are passed on when it is
 * made.
 */
#include "solid/SolidWindow.h"

#include "model/placement/WindowPlacement.h"
#include "solid/SolidView.h"
#include "ui/Layout.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QOpenGLContext>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int clientSize = 420; // logical pixels, width and height

ScreenRect screenRect(const QRect &r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

} // namespace

bool openGLAvailable() {
    QOpenGLContext context;
    return context.create();
}

SolidWindow::SolidWindow(QWidget *parent, std::shared_ptr<OpenGLStart> openGL)
    : Form(parent), m_openGL(std::move(openGL)), m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("SolidWindow"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(laidOutSize());
    // The program draws into this window at any time.
    setKeptOpenOnTitleBarClose(true);
    // Both actions must exist before retranslate() below, which sets their texts without a null
    // check.
    hideCylinderAction = new QAction(this);
    hideConeAction = new QAction(this);
    for (QAction *hide : {hideCylinderAction, hideConeAction}) {
        hide->setCheckable(true);
        connect(hide, &QAction::toggled, this, &SolidWindow::showHidden);
    }
    retranslate();
}

void SolidWindow::showHidden() {
    if (solidDrawing)
        solidDrawing->setHidden(hideCylinderAction->isChecked(), hideConeAction->isChecked());
}

void SolidWindow::keyPressEvent(QKeyEvent *event) {
    // The view passes on keys it does not use, so C and K arrive here while it has the focus; with
    // Ctrl or another modifier they go to Form.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_C) {
        hideCylinderAction->toggle();
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_K) {
        hideConeAction->toggle();
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}

void SolidWindow::retranslate() {
    setAccessibleName(tr("立体図"));
    hideCylinderAction->setText(tr("円柱を隠す(&C)"));
    hideConeAction->setText(tr("円錐を隠す(&K)"));
    if (noOpenGLNotice)
        noOpenGLNotice->setText(tr("立体図を表示するにはOpenGLが必要です"));
}

void SolidWindow::showScene(const SolidScene &scene) {
    m_scene = scene;
    if (solidDrawing)
        solidDrawing->showScene(scene);
}

QSize SolidWindow::laidOutSize() const {
    const int side = toPixels(clientSize * layoutUnitsPerPixel);
    return {side, side};
}

void SolidWindow::placeBeside(const QWidget &frontView, const QWidget &panel) {
    const QScreen *screen = frontView.screen();
    if (!screen)
        return;
    // Before the window is first shown its frame is not known; the front
    // view's frame margins stand in for its own.
    const QSize margins = frontView.frameGeometry().size() - frontView.size();
    // With a front view of 500 by 400 in a frame of 516 by 439 the margins are 16 by 39, so a
    // window of 420 by 420 not yet shown is placed as 436 by 459.
    const QSize frame = isVisible() ? frameGeometry().size() : size() + margins;
    const ScreenPoint p = solidWindowPlace(
        screenRect(screen->availableGeometry()), screenRect(frontView.frameGeometry()),
        screenRect(panel.frameGeometry()), frame.width(), frame.height());
    moveTo(toLayoutUnits(p.x), toLayoutUnits(p.y));
}

void SolidWindow::paintEvent(QPaintEvent *event) {
    Form::paintEvent(event);
    // Starting OpenGL takes a while (Mesa's software renderer: about a
    // tenth of a second); the windows shown before this one are drawn by now.
    if (m_drawingAsked)
        return;
    // Set before the timer fires, since a second paint in between would queue another
    // makeDrawing() and so a second view or notice.
    m_drawingAsked = true;
    QTimer::singleShot(0, this, &SolidWindow::makeDrawing);
}

void SolidWindow::makeDrawing() {
    if (!m_openGL->available()) {
        showNotice();
        return;
    }
    solidDrawing = new SolidView(m_openGL->takeContext(), this);
    solidDrawing->showScene(m_scene);
    showHidden();
    // Queued, as the signal comes from inside the view's own drawing; showNotice() takes the view
    // away only once that has returned.
    connect(solidDrawing, &SolidView::openGLFailed, this, &SolidWindow::showNotice,
            Qt::QueuedConnection);
    m_layout->addWidget(solidDrawing);
    solidDrawing->show();
    // Laid into another window, the view leaves that window's focus where
    // it is ("draw" on the panel).
    if (isWindow())
        solidDrawing->setFocus();
}

void SolidWindow::showNotice() {
    if (solidDrawing) {
        solidDrawing->hide();
        solidDrawing->deleteLater();
        // Null from here on, so showScene() and showHidden() leave the old view alone until
        // deleteLater() takes effect.
        solidDrawing = nullptr;
    }
    noOpenGLNotice = new QLabel(this);
    noOpenGLNotice->setObjectName(QStringLiteral("noOpenGLNotice"));
    noOpenGLNotice->setAlignment(Qt::AlignCenter);
    noOpenGLNotice->setWordWrap(true);
    // Gives the label its text, which needs noOpenGLNotice to be set already.
    retranslate();
    m_layout->addWidget(noOpenGLNotice);
    noOpenGLNotice->show();
}
