#pragma once

#include "Label.h"
#include "ModelState.h"

// Caption, tool tip and visibility of a label the model built, in that order.
inline void applyLabelText(QLabel *label, const LabelText &text) {
    label->setText(shown(text.caption));
    label->setToolTip(shown(text.tooltip));
    label->setVisible(text.visible);
}
