#include "ui/LineControl.h"

#include "ui/Layout.h"

#include <QFrame>

QFrame *makeLineControl(QWidget *parent, const QString &name, double x1, double x2, double y,
                        const QColor &colour, int width) {
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(width);
    setTextColour(line, colour);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int left = toPixels(x1);
    line->setGeometry(left, toPixels(y) - width / 2, toPixels(x2) - left + 1, width);
    return line;
}
