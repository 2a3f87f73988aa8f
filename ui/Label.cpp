/*
 * Makes the labels of the layouts and turns left presses on them into the clicked signal. Both
 * forms of makeLabel build the label through newLabel and differ in the last step: one gives it a
 * place of its own, the other a fixed size for a layout manager to work with. Font, place, size
 * and border go through the setters of ui/Layout, so relayout can make them again.
 */
#include "ui/Label.h"

#include "ui/Layout.h"

#include <QMouseEvent>

void ClickLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event) {
    // The second press of a double click comes only here; QLabel's handler
    // would pass it on to mousePressEvent and count it twice.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // Accepted, so that the second press does not go on to the parent widget.
    event->accept();
}

namespace {

ClickLabel *newLabel(QWidget *parent, const QString &caption, const QFont &font,
                     const QColor &colour) {
    auto *label = new ClickLabel(caption, parent);
    // A caption such as "<b>" is shown as written, not read as markup.
    label->setTextFormat(Qt::PlainText);
    setLayoutFont(label, font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    setTextColour(label, colour);
    return label;
}

} // namespace

ClickLabel *makeLabel(QWidget *parent, const QString &caption, double left, double top,
                      double width, double height, const QFont &font, const QColor &colour) {
    ClickLabel *label = newLabel(parent, caption, font, colour);
    placeControl(label, left, top, width, height);
    return label;
}

ClickLabel *makeLabel(QWidget *parent, const QString &caption, LaidOutSize size, const QFont &font,
                      const QColor &colour) {
    ClickLabel *label = newLabel(parent, caption, font, colour);
    setLayoutSize(label, size.width, size.height);
    return label;
}

void setSingleBorder(QLabel *label) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    setLayoutLineWidth(label, 1);
}
