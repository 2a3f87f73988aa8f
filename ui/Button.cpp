/*
 * Creates a push button that a non-null parent owns and deletes, so the caller must not keep the
 * pointer beyond the parent.
 */
#include "ui/Button.h"

#include "ui/Layout.h"

#include <QPushButton>

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, double left,
                        double top, double width, double height) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    placeControl(button, left, top, width, height);
    return button;
}
