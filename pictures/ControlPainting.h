#pragma once

#include <QFont>
#include <QPointF>

class QPainter;
class QWidget;

// `font` in the face and at the pixel size it has on the screen, so that text
// keeps its size against the drawing on any device and at any scale.
QFont pictureFont(const QFont &font);

// A label (its border and text) or a line control of a window painted onto
// `painter` with its top left at `at`, as it stands on the screen; other
// controls and hidden ones are not painted.
void paintControl(QPainter &painter, const QWidget &control, const QPointF &at);
