#include "ui/PainterCanvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// One drawing pixel wide, and never less than one pixel of the device: a
// drawing shown smaller than laid out would otherwise lose the points and
// lines that fall between the device's pixel centres.
QPen palettePen(const QPainter &painter, PaletteColour colour) {
    QPen pen(paletteColour(colour));
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    const QTransform t = painter.combinedTransform();
    if (std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())) < 1)
        pen.setCosmetic(true);
    return pen;
}

} // namespace

void PainterCanvas::clear() {
    m_painter.save();
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(m_area, Qt::white);
    m_painter.restore();
}

void PainterCanvas::line(double x1, double y1, double x2, double y2, PaletteColour colour) {
    m_painter.setPen(palettePen(m_painter, colour));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterCanvas::circle(double x, double y, double radius, PaletteColour colour) {
    m_painter.setPen(palettePen(m_painter, colour));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(QPointF(x, y), radius, radius);
}

void PainterCanvas::point(double x, double y, PaletteColour colour) {
    m_painter.setPen(palettePen(m_painter, colour));
    m_painter.drawPoint(QPointF(x, y));
}
