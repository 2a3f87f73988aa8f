#pragma once

#include "ModelState.h"

#include <QLabel>
#include <QString>
#include <string>

// The model's texts (UTF-8) as shown in the windows.
inline QString shown(const std::string &text) {
    return QString::fromStdString(text);
}

// Caption, tool tip and visibility of a label the model built, in that order.
inline void applyLabelText(QLabel *label, const LabelText &text) {
    label->setText(shown(text.caption));
    label->setToolTip(shown(text.tooltip));
    label->setVisible(text.visible);
}
