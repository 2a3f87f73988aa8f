/*
 * Both overloads build on one helper for name, caption and focus, then either place the button at
 * given coordinates or only size it.
 */
#include "ui/Button.h"

#include "ui/Layout.h"

#include <QPushButton>

namespace {

QPushButton *newButton(QWidget *parent, const QString &name, const QString &caption) {
    // The parent deletes the button with itself; given a null parent, the caller owns it.
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, double left,
                        double top, double width, double height) {
    QPushButton *button = newButton(parent, name, caption);
    placeControl(button, left, top, width, height);
    return button;
}

QPushButton *makeButton(QWidget *parent, const QString &name, LaidOutSize size) {
    // Starts with no caption, so any text is set through the returned pointer.
    QPushButton *button = newButton(parent, name, QString());
    setLayoutSize(button, size.width, size.height);
    return button;
}
