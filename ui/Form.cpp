#include "ui/Form.h"

#include "ui/DisplayScale.h"
#include "ui/DrawingSurface.h"
#include "ui/Icon.h"
#include "ui/Layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <QtMath>
#include <algorithm>

namespace {

QPointer<QWidget> hostWindow;

} // namespace

void Form::setHostWindow(QWidget *host) {
    hostWindow = host;
    // A host still to be shown takes them over once it is (showEvent).
    if (host && host->isVisible())
        showOverHost();
}

void Form::showOverHost() {
    // The window manager reads whom a window is transient for as it is
    // mapped, and stacks it above that window only when that one is mapped
    // first: a window open over the old host is shown again, over the new.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<Form *>(window);
        if (form && form->isVisible() && form->windowHandle() &&
            form->windowHandle()->transientParent() != form->transientHost()) {
            form->hide();
            form->show();
        }
    }
}

QWindow *Form::transientHost() const {
    if (!m_opensOverHost || !isWindow() || !hostWindow)
        return nullptr;
    const QWidget *host = hostWindow->window();
    return host != this ? host->windowHandle() : nullptr;
}

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window), m_scale(displayScale()) {
    setWindowTitle(QStringLiteral("Tobrane"));
    setWindowIcon(programIcon());
    setLayoutFont(this, proportionalFont(9, true));
}

void Form::setLayoutGeometry(double left, double top, double width, double height) {
    m_width = width;
    m_height = height;
    m_laidOutPlace = QPointF(left, top);
    setFixedSize(toPixels(width), toPixels(height));
    moveTo(left, top);
}

void Form::setLayoutPlace(double left, double top) {
    m_sizedByLayout = true;
    m_laidOutPlace = QPointF(left, top);
    constrainSize();
    moveTo(left, top);
}

void Form::setGrowsWhenLaidIn(DrawingSurface *drawing) {
    m_growing = drawing;
    drawing->setZoomFollowsSize(true);
    constrainSize();
}

void Form::constrainSize() {
    if (!m_sizedByLayout || !layout())
        return;
    if (m_shrunk && isWindow()) {
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    } else if (isWindow() || !m_growing) {
        m_shrunk = false;
        if (m_growing)
            m_growing->setMaximumHeight(QWIDGETSIZE_MAX);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        layout()->setSizeConstraint(QLayout::SetMinimumSize);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    activateLayouts();
}

void Form::activateLayouts() {
    // A layout's cached sizes are dropped only for the layout of the control
    // that changed, not for the inner layout that holds it.
    for (QLayout *inner : findChildren<QLayout *>())
        inner->invalidate();
    layout()->activate();
    for (QWidget *control : findChildren<QWidget *>())
        if (control->layout() && !control->isWindow())
            control->layout()->activate();
    for (DrawingSurface *drawing : findChildren<DrawingSurface *>())
        drawing->layOutAgain();
}

void Form::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (!m_growing || (isWindow() && !m_shrunk))
        return;
    const GrowingView view = growingView();
    const double zoom = fittingZoom(view, width(), height());
    m_growing->setMaximumHeight(
        std::max(m_growing->minimumSizeHint().height(), qCeil(view.drawingHeight * zoom)));
}

void Form::moveTo(double left, double top) {
    m_left = left;
    m_top = top;
    place();
}

void Form::place() {
    // A window laid into another one is placed by that one's layout.
    if (!isWindow())
        return;
    // Where a shown window goes matters; a hidden one is kept on the screen
    // once it is shown.
    m_placedAt = isVisible() ? placeOnScreen() : QPoint(toPixels(m_left), toPixels(m_top));
    move(m_placedAt);
}

void Form::showEvent(QShowEvent *event) {
    if (!event->spontaneous() && isWindow()) {
        // Before the window is mapped, so that the window manager stacks it
        // above its host from the first.
        if (m_opensOverHost)
            windowHandle()->setTransientParent(transientHost());
        // The host being shown: the windows open over another take it over
        // once it is mapped, at the next turn of the event loop.
        if (hostWindow == this)
            QMetaObject::invokeMethod(this, &Form::showOverHost, Qt::QueuedConnection);
        m_placedAt = placeOnScreen();
        move(m_placedAt);
    }
    QWidget::showEvent(event);
}

QPoint Form::placeOnScreen() const {
    QPoint wanted(toPixels(m_left), toPixels(m_top));
    const QSize frame = frameGeometry().size();
    if (hostWindow && hostWindow != this && m_opensOverHost && hostWindow->isVisible())
        wanted = hostWindow->frameGeometry().center() - QPoint(frame.width(), frame.height()) / 2;
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return wanted;
    // Where the screen is too small the window keeps to its top left corner.
    const QRect area = shownOn->availableGeometry();
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

void Form::applyDisplayScale() {
    // The size a layout manager keeps, taken before anything changes: larger
    // fonts or a larger least size would already grow the window.
    const double scale = displayScale();
    const double ratio = scale / m_scale;
    const QSize least = minimumSize() * ratio;
    const QSize wanted = size() * ratio;
    setFont(scaledLayoutFont(this));
    relayout(this);
    if (m_sizedByLayout && layout()) {
        // A window of its own shrunk at the old scale is laid out whole
        // again; the program shrinks it anew where the screen needs it.
        if (m_shrunk) {
            m_shrunk = false;
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            constrainSize();
        }
        activateLayouts();
    } else {
        if (m_width > 0) {
            setFixedSize(toPixels(m_width), toPixels(m_height));
        } else {
            if (layout())
                layout()->setContentsMargins(layout()->contentsMargins() * ratio);
            setMinimumSize(least);
            resize(wanted);
        }
        for (DrawingSurface *drawing : findChildren<DrawingSurface *>())
            drawing->layOutAgain();
    }
    m_scale = scale;
    place();
    displayScaleChanged();
}

void Form::setDefaultButton(QPushButton *button) {
    if (m_defaultButton)
        m_defaultButton->removeEventFilter(this);
    m_defaultButton = button;
    if (!button)
        return;
    button->setDefault(true);
    button->installEventFilter(this);
    button->setFocus(Qt::OtherFocusReason);
}

bool Form::eventFilter(QObject *watched, QEvent *event) {
    // The default button enabled again takes back a focus that was parked on
    // the window while it was disabled.
    if (watched == m_defaultButton && event->type() == QEvent::EnabledChange &&
        m_defaultButton->isEnabled() && focusWidget() == this)
        m_defaultButton->setFocus(Qt::OtherFocusReason);
    return QWidget::eventFilter(watched, event);
}

bool Form::focusNextPrevChild(bool next) {
    // A focused control that is being disabled would hand the focus on along
    // the Tab chain, to whatever comes next (on the panel, "quit"), where the
    // next Enter would press it. The focus goes to the default button
    // instead, or, while that is disabled too, to the window itself, where
    // Enter still means the default button.
    QWidget *focused = focusWidget();
    if (focused && focused != this && !focused->isEnabled()) {
        if (m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible())
            m_defaultButton->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Form::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        emit retranslated();
    }
    if (event->type() == QEvent::ParentChange)
        constrainSize();
    QWidget::changeEvent(event);
}

void Form::closeEvent(QCloseEvent *event) {
    // The title bar's close box comes from the window system, the program's
    // own closing does not.
    if (m_keptOpen && event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void Form::showInFront() {
    show();
    raise();
    activateWindow();
}

void Form::keyPressEvent(QKeyEvent *event) {
    // The keypad's Enter comes with the keypad modifier.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A button with the focus takes Enter itself; elsewhere Enter presses
        // the default button.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        QPushButton *button = focused ? focused : m_defaultButton;
        if (button && button->isEnabled() && button->isVisible())
            button->click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_escapeButton) {
        if (m_escapeButton->isEnabled() && m_escapeButton->isVisible())
            m_escapeButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Form::event(QEvent *event) {
    if (event->type() == QEvent::Paint)
        noticeFrame();
    return QWidget::event(event);
}

void Form::noticeFrame() {
    // The window manager's frame comes some time after the window was shown:
    // the client moves into it, or is first painted there.
    const QSize margins = frameGeometry().size() - size();
    if (!isWindow() || margins == m_frameMargins)
        return;
    const bool framedNow = m_frameMargins.isNull();
    m_frameMargins = margins;
    // Told once the event at hand is over: windows may be moved and resized then.
    if (framedNow)
        QMetaObject::invokeMethod(this, &Form::framed, Qt::QueuedConnection);
}

QSize Form::laidOutSize() const {
    // A shrunk window's drawing asks for less room: its laid-out size is the
    // one it had before.
    if (m_shrunk)
        return m_unshrunkSize;
    if (m_sizedByLayout && layout())
        return layout()->totalSizeHint();
    return m_width > 0 ? QSize(toPixels(m_width), toPixels(m_height)) : size();
}

QPoint Form::laidOutPlace() const {
    if (!m_laidOutPlace)
        return frameGeometry().topLeft();
    return {toPixels(m_laidOutPlace->x()), toPixels(m_laidOutPlace->y())};
}

void Form::setShrunkSize(const QSize &size) {
    if (!m_growing || !isWindow() || !m_sizedByLayout || !layout())
        return;
    const QSize laidOut = laidOutSize();
    if (size.width() >= laidOut.width() && size.height() >= laidOut.height()) {
        if (m_shrunk) {
            m_shrunk = false;
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            constrainSize();
        }
        return;
    }
    if (!m_shrunk)
        m_unshrunkSize = laidOut;
    m_shrunk = true;
    constrainSize();
    setFixedSize(size);
}

void Form::moveEvent(QMoveEvent *event) {
    noticeFrame();
    // A move by the user or the window manager: keep the new place, but keep
    // the exact layout value when the pixels are still those it rounds to.
    const QPoint frame = pos();
    if (frame != m_placedAt && isWindow() && !(hostWindow && m_opensOverHost)) {
        m_left = toLayoutUnits(frame.x());
        m_top = toLayoutUnits(frame.y());
        m_placedAt = frame;
    }
    QWidget::moveEvent(event);
}

GrowingView Form::growingView() const {
    const double scale = displayScale();
    // What the layout asks for around the drawing, whatever height the
    // drawing is held to.
    const QSize whole = layout()->sizeHint();
    const QLayoutItem *item = layout()->itemAt(layout()->indexOf(m_growing));
    const QSize asked = item ? item->sizeHint() : m_growing->sizeHint();
    const QSize drawing = m_growing->sizeHint();
    GrowingView view;
    view.drawingWidth = drawing.width();
    view.drawingHeight = drawing.height();
    view.fixedWidth = whole.width() - asked.width();
    view.fixedHeight = whole.height() - asked.height();
    view.shortSide = std::min(m_growing->innerWidth(), m_growing->innerHeight()) * scale;
    // What does not grow, the drawing at its least: the controls below it.
    view.leastWidth = layout()->minimumSize().width();
    return view;
}
