/*
 * Maps angles and lengths linearly onto a rectangle, angles from the left edge and lengths up from
 * the bottom edge; each range of the scale must have a highest value different from its lowest.
 */
#include "graph/GraphMapping.h"

GraphMapping::GraphMapping(const GraphScale &scale, double left, double top, double right,
                           double bottom)
    : m_scale(scale), m_left(left), m_top(top), m_right(right), m_bottom(bottom),
      m_perDegree((right - left) / (scale.angle.highest - scale.angle.lowest)),
      m_perMm((bottom - top) / (scale.length.highest - scale.length.lowest)) {}

double GraphMapping::x(double degrees) const {
    return m_left + (degrees - m_scale.angle.lowest) * m_perDegree;
}

double GraphMapping::y(double mm) const {
    return m_bottom - (mm - m_scale.length.lowest) * m_perMm;
}

double GraphMapping::captionX(int i) const {
    return m_left + (m_right - m_left) / graphSteps * i;
}

double GraphMapping::captionY(int i) const {
    // Step 0 lies on the bottom edge and step graphSteps on the top.
    return m_bottom - (m_bottom - m_top) / graphSteps * i;
}
