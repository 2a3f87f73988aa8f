#pragma once

#include "model/geometry/Characteristics.h"
#include "ui/Label.h"

// Caption, tool tip and visibility of a label the model built, in that order.
inline void applyLabelText(QLabel *label, const LabelText &text) {
    label->setText(qtText(text.caption));
    label->setToolTip(qtText(text.tooltip));
    label->setVisible(text.visible);
}
