#include "panel/KnobLine.h"

#include "ui/LaidOutGeometry.h"
#include "ui/Layout.h"

#include <QPainter>

namespace laidOut = panelLayout;

namespace {

// The widget from the name label's right to the value label's left, as tall
// as the knob, in layout units of the panel's body.
constexpr LaidOutRect spanned{laidOut::nameLabel.right(), laidOut::knobAtMinimum.top,
                              laidOut::valueLabel.left - laidOut::nameLabel.right(),
                              laidOut::knobAtMinimum.height};

} // namespace

KnobLine::KnobLine(QWidget *parent, const QString &tag)
    : QWidget(parent), m_knob(new KnobPicture(this, tag)) {
    setLayoutSize(this, spanned.width, spanned.height);
    placeKnob(0);
}

double KnobLine::lineStart() {
    return laidOut::lineLeft - spanned.left;
}

double KnobLine::lineLength() {
    return laidOut::lineRight - laidOut::lineLeft;
}

void KnobLine::placeKnob(double offset) {
    placeControl(m_knob, laidOut::knobAtMinimum.left - spanned.left + offset, 0,
                 laidOut::knobAtMinimum.width, laidOut::knobAtMinimum.height);
}

void KnobLine::paintEvent(QPaintEvent *) {
    // One pixel thick about its height as laid out, both ends drawn: a pixel
    // longer than the line.
    const double pixel = layoutUnitsPerPixel;
    QPainter p(this);
    p.fillRect(toPixels(lineStart()), toPixels(laidOut::lineY - spanned.top - pixel / 2),
               toPixels(lineLength() + pixel), toPixels(pixel), layoutBlue);
}
