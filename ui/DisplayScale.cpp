#include "ui/DisplayScale.h"

#include "ui/Form.h"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QToolTip>
#include <vector>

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
    // Every window first: one laid out again may take others with it (the
    // popup menus of a part it makes anew), which are passed over then.
    std::vector<QPointer<Form>> forms;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form *>(window))
            forms.emplace_back(form);
        // The windows laid into one window of the program's.
        for (Form *form : window->findChildren<Form *>())
            forms.emplace_back(form);
    }
    for (const QPointer<Form> &form : forms)
        if (form)
            form->applyDisplayScale();
}

void setProgramFont(const QFont &font) {
    programFont = font;
    programFontSet = true;
    applyProgramFont();
}
