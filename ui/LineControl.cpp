#include "ui/LineControl.h"

#include "ui/Layout.h"

#include <QFrame>

QFrame *makeLineControl(QWidget *parent, const QString &name, double x1, double x2, double y,
                        const QColor &colour, int width) {
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    setLayoutLineWidth(line, width);
    setTextColour(line, colour);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The line is `width` pixels thick about y, and both its ends are drawn:
    // one pixel more than x2 - x1.
    const double pixel = layoutUnitsPerPixel;
    placeControl(line, x1, y - width * pixel / 2, x2 - x1 + pixel, width * pixel);
    return line;
}
