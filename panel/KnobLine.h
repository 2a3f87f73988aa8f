#pragma once

#include "panel/PanelPictures.h"

#include <QWidget>

// A parameter's line with its knob, the slider of the panel's own look: a blue
// line one pixel thick as laid out, and the knob centred on it where the
// parameter's value lies. It spans the room between the name label and the
// value label; a press on the knob drags it, and the panel sets the value
// from where it is dropped.
class KnobLine : public QWidget {
    Q_OBJECT
public:
    // `tag` names the knob's drag ("size0".."size3").
    KnobLine(QWidget *parent, const QString &tag);

    KnobPicture *knob() const { return m_knob; }
    // Where the line starts, from the widget's left, and how long it is
    // (layout units).
    static double lineStart();
    static double lineLength();
    // The knob `offset` layout units along the line from where it stands at
    // the parameter's minimum.
    void placeKnob(double offset);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KnobPicture *m_knob;
};
