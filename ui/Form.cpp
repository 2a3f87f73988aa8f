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
    setFixedSize(toPixels(width), toPixels(height));
    moveTo(left, top);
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
    if (m_laidIn)
        restoreLaidOutPlaces();
    relayout(this);
    if (m_laidIn) {
        m_laidIn = false;
        startGrowing();
        growDrawing();
    } else if (m_width > 0) {
        setFixedSize(toPixels(m_width), toPixels(m_height));
    } else {
        if (layout())
            layout()->setContentsMargins(layout()->contentsMargins() * ratio);
        setMinimumSize(least);
        resize(wanted);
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
    if (event->type() == QEvent::ParentChange && m_growing)
        isWindow() ? stopGrowing() : startGrowing();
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

void Form::moveEvent(QMoveEvent *event) {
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
    const QRect d = m_laidIn ? m_drawingPlace : m_growing->geometry();
    GrowingView view;
    view.drawingWidth = (m_growing->innerWidth() + 2 * DrawingSurface::borderWidth) * scale;
    view.drawingHeight = (m_growing->innerHeight() + 2 * DrawingSurface::borderWidth) * scale;
    view.fixedWidth = toPixels(m_width) - d.width();
    view.fixedHeight = toPixels(m_height) - d.height();
    view.shortSide = std::min(m_growing->innerWidth(), m_growing->innerHeight()) * scale;
    // The controls below stay centred under the drawing: as wide as the
    // farthest of them reaches from its centre, on either side.
    const double centre = d.left() + d.width() / 2.0;
    double reach = 0;
    const auto reachOf = [&](const QRect &r) {
        if (r.top() >= d.top() + d.height())
            reach = std::max({reach, centre - r.left(), r.left() + r.width() - centre});
    };
    if (m_laidIn) {
        for (const LaidOutPlace &laidOut : m_laidOutPlaces)
            reachOf(laidOut.place);
    } else {
        for (const QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control != m_growing && !control->isWindow())
                reachOf(control->geometry());
    }
    view.leastWidth = 2 * reach + view.fixedWidth;
    return view;
}

void Form::takeLaidOutPlaces() {
    m_laidOutPlaces.clear();
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control != m_growing && !control->isWindow())
            m_laidOutPlaces.push_back({control, control->geometry()});
    m_drawingPlace = m_growing->geometry();
}

void Form::restoreLaidOutPlaces() {
    for (const LaidOutPlace &laidOut : m_laidOutPlaces)
        if (laidOut.control)
            laidOut.control->setGeometry(laidOut.place);
    m_growing->setGeometry(m_drawingPlace);
    m_growing->setZoom(1);
}

void Form::startGrowing() {
    if (m_laidIn)
        return;
    takeLaidOutPlaces();
    m_laidIn = true;
    const GrowingView view = growingView();
    setMinimumSize(qCeil(viewWidth(view, leastZoom)), qCeil(viewHeight(view, leastZoom)));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Form::stopGrowing() {
    if (!m_laidIn)
        return;
    m_laidIn = false;
    restoreLaidOutPlaces();
    setFixedSize(toPixels(m_width), toPixels(m_height));
}

void Form::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_laidIn)
        growDrawing();
}

void Form::growDrawing() {
    const GrowingView view = growingView();
    const double zoom = fittingZoom(view, width(), height());
    const double drawnWidth = view.drawingWidth * zoom;
    const int drawnHeight = qRound(view.drawingHeight * zoom);
    // The whole view centred across the window, the drawing centred in it.
    const double content = viewWidth(view, zoom);
    const QRect d = m_drawingPlace;
    const double left = std::max(0.0, (width() - content) / 2) + d.left() +
                        (content - (view.fixedWidth + drawnWidth)) / 2;
    m_growing->setGeometry(qRound(left), d.top(), qRound(drawnWidth), drawnHeight);
    m_growing->setZoom(zoom);
    const double centreShift = left + drawnWidth / 2 - (d.left() + d.width() / 2.0);
    for (const LaidOutPlace &laidOut : m_laidOutPlaces) {
        if (!laidOut.control)
            continue;
        const QRect &r = laidOut.place;
        QPoint to = r.topLeft() + QPoint(qRound(left) - d.left(), 0);
        if (r.top() >= d.top() + d.height())
            to = r.topLeft() + QPoint(qRound(centreShift), drawnHeight - d.height());
        else if (r.left() >= d.left() + d.width())
            to = r.topLeft() + QPoint(qRound(left + drawnWidth) - (d.left() + d.width()), 0);
        laidOut.control->move(to);
    }
}
