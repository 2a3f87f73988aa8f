/*
 * Holds the scale in force and the unscaled program font, and passes changes on to Qt's fonts and
 * the existing forms.
 */
#include "ui/DisplayScale.h"

#include "ui/Form.h"

#include <QApplication>
#include <QFont>
#include <QToolTip>

namespace {

double scale = 1;
QFont programFont;
bool programFontSet = false;

void applyProgramFont() {
    if (!programFontSet)
        return;
    QFont font = programFont;
    // Worked out from the unscaled font each time, so changes do not compound: 9 points become
    // 13.5 at scale 1.5, then 18 at 2.
    font.setPointSizeF(programFont.pointSizeF() * scale);
    QApplication::setFont(font);
    QToolTip::setFont(font);
}

} // namespace

double displayScale() {
    return scale;
}

void setDisplayScale(double f) {
    scale = f;
    applyProgramFont();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form *>(window))
            form->applyDisplayScale();
        // The windows laid into one window of the program's.
        for (Form *form : window->findChildren<Form *>())
            form->applyDisplayScale();
    }
}

void setProgramFont(const QFont &font) {
    programFont = font;
    programFontSet = true;
    applyProgramFont();
}
