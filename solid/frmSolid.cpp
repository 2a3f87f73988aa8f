#include "solid/frmSolid.h"

#include "model/WindowPlacement.h"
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

frmSolid::frmSolid(QWidget *parent, std::function<bool()> openGLCheck)
    : Form(parent), m_layout(new QVBoxLayout(this)) {
    // Loading the OpenGL driver is the slow part of starting it (Mesa's
    // software renderer: most of a tenth of a second); it goes on beside the
    // start-up of the other windows.
    m_openGLProbe = std::async(std::launch::async, std::move(openGLCheck));
    setObjectName(QStringLiteral("frmSolid"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(toPixels(clientSize * layoutUnitsPerPixel), toPixels(clientSize * layoutUnitsPerPixel));
    // The program draws into this window at any time.
    setKeptOpenOnTitleBarClose(true);
    mnuHideCylinder = new QAction(this);
    mnuHideCone = new QAction(this);
    for (QAction *hide : {mnuHideCylinder, mnuHideCone}) {
        hide->setCheckable(true);
        connect(hide, &QAction::toggled, this, &frmSolid::showHidden);
    }
    retranslate();
}

void frmSolid::showHidden() {
    if (picSolid)
        picSolid->setHidden(mnuHideCylinder->isChecked(), mnuHideCone->isChecked());
}

void frmSolid::keyPressEvent(QKeyEvent *event) {
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_C) {
        mnuHideCylinder->toggle();
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_K) {
        mnuHideCone->toggle();
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}

void frmSolid::retranslate() {
    setAccessibleName(tr("立体図"));
    mnuHideCylinder->setText(tr("円柱を隠す(&C)"));
    mnuHideCone->setText(tr("円錐を隠す(&K)"));
    if (lblNoOpenGL)
        lblNoOpenGL->setText(tr("立体図を表示するにはOpenGLが必要です"));
}

void frmSolid::showScene(const SolidScene &scene) {
    m_scene = scene;
    if (picSolid)
        picSolid->showScene(scene);
}

void frmSolid::placeBeside(const QWidget &frontView, const QWidget &panel) {
    const QScreen *screen = frontView.screen();
    if (!screen)
        return;
    // Before the window is first shown its frame is not known; the front
    // view's frame margins stand in for its own.
    const QSize margins = frontView.frameGeometry().size() - frontView.size();
    const QSize frame = isVisible() ? frameGeometry().size() : size() + margins;
    const ScreenPoint p = solidWindowPlace(
        screenRect(screen->availableGeometry()), screenRect(frontView.frameGeometry()),
        screenRect(panel.frameGeometry()), frame.width(), frame.height());
    moveTo(toLayoutUnits(p.x), toLayoutUnits(p.y));
}

void frmSolid::paintEvent(QPaintEvent *event) {
    Form::paintEvent(event);
    // Starting OpenGL takes a while (Mesa's software renderer: about a
    // tenth of a second); the windows shown before this one are drawn by now.
    if (m_drawingAsked)
        return;
    m_drawingAsked = true;
    QTimer::singleShot(0, this, &frmSolid::makeDrawing);
}

void frmSolid::makeDrawing() {
    if (!m_openGLProbe.get()) {
        showNotice();
        return;
    }
    picSolid = new SolidView(this);
    picSolid->showScene(m_scene);
    showHidden();
    connect(picSolid, &SolidView::openGLFailed, this, &frmSolid::showNotice, Qt::QueuedConnection);
    m_layout->addWidget(picSolid);
    picSolid->show();
    picSolid->setFocus();
}

void frmSolid::showNotice() {
    if (picSolid) {
        picSolid->hide();
        picSolid->deleteLater();
        picSolid = nullptr;
    }
    lblNoOpenGL = new QLabel(this);
    lblNoOpenGL->setObjectName(QStringLiteral("lblNoOpenGL"));
    lblNoOpenGL->setAlignment(Qt::AlignCenter);
    lblNoOpenGL->setWordWrap(true);
    retranslate();
    m_layout->addWidget(lblNoOpenGL);
    lblNoOpenGL->show();
}
