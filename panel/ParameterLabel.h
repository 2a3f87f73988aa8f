#pragma once

#include "model/ModelState.h"
#include "model/parameters/ParameterKeys.h"
#include "ui/Label.h"

class QFocusFrame;

// A value label of the panel: the parameter's value as text, right-aligned
// in a single border, a click stepping it up. It is also the keyboard's way
// to its parameter: it takes the focus by Tab or by a click on it or on its
// name label, shows a focus frame around itself while it has it, and turns
// the arrow keys, Page Up, Page Down, Home and End into steps; F2 or a
// double click asks for the editor that takes a typed value. A screen
// reader sees it as a slider over the parameter's range.
class ParameterLabel : public ClickLabel {
    Q_OBJECT
public:
    ParameterLabel(const QString &caption, QWidget *parent);

    // The parameter as a slider has it: its value and range, model units.
    void setParameter(double value, const Range &range);
    double value() const { return m_value; }
    const Range &range() const { return m_range; }

signals:
    // A key for the parameter was pressed.
    void keyed(ParameterKey key);
    // A screen reader asks for the parameter to take `value`.
    void valueRequested(double value);
    // F2 (`afterClick` false) or a double click, whose first press was a
    // click (`afterClick` true), asks for the editor.
    void editRequested(bool afterClick);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0;
    Range m_range;
    QFocusFrame *m_focusFrame = nullptr;
};
