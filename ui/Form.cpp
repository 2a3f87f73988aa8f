#include "Form.h"

#include "Icon.h"
#include "Layout.h"

#include <QKeyEvent>
#include <QPushButton>

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Tobrane"));
    setWindowIcon(programIcon());
    setFont(proportionalFont(9, true));
}

void Form::setLayoutGeometry(double left, double top, double width, double height) {
    setFixedSize(toPixels(width), toPixels(height));
    moveTo(left, top);
}

void Form::moveTo(double left, double top) {
    m_left = left;
    m_top = top;
    move(toPixels(left), toPixels(top));
}

void Form::setDefaultButton(QPushButton *button) {
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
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
    QWidget::keyPressEvent(event);
}

void Form::moveEvent(QMoveEvent *event) {
    // A move by the user or the window manager: keep the new place, but keep
    // the exact layout value when the pixels are still those it rounds to.
    const QPoint frame = pos();
    if (frame != QPoint(toPixels(m_left), toPixels(m_top))) {
        m_left = frame.x() * layoutUnitsPerPixel;
        m_top = frame.y() * layoutUnitsPerPixel;
    }
    QWidget::moveEvent(event);
}
