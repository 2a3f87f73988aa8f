#pragma once

#include "ui/Canvas.h"

#include <QRectF>

class QPainter;

// The canvas onto any painter: the drawing surface's image, a picture file or
// a printed page. Lines, circles and points one pixel wide without
// antialiasing, as the views have always been drawn; `area` is what clear()
// fills with white.
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter &painter, const QRectF &area) : m_painter(painter), m_area(area) {}

    void clear() override;
    void line(double x1, double y1, double x2, double y2, PaletteColour colour) override;
    void circle(double x, double y, double radius, PaletteColour colour) override;
    void point(double x, double y, PaletteColour colour) override;

private:
    QPainter &m_painter;
    QRectF m_area;
};
