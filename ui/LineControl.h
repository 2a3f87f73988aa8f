#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QWidget;

// A line control as the layouts have them: a horizontal line `width` pixels
// thick from x1 to x2 at y (layout units of its container, both ends drawn),
// in `colour`. Lines take no mouse events: a press on one is a press on what
// lies below.
QFrame *makeLineControl(QWidget *parent, const QString &name, double x1, double x2, double y,
                        const QColor &colour, int width = 1);
