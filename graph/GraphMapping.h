#pragma once

#include "model/analysis/GraphScale.h"

// The graph's scale on its drawing: a face angle in degrees to a drawing
// pixel to the right, a length in mm to one upward, so that the axes' ends
// fall on the corners of the plot, the rectangle between the axes.
class GraphMapping {
public:
    GraphMapping(const GraphScale &scale, double left, double top, double right, double bottom);

    double x(double degrees) const;
    double y(double mm) const;

    // Where caption i (0 to graphSteps) of each axis stands: the same as the
    // mapped value, reckoned from the plot's corners so that the captions
    // fall on whole pixels wherever the plot's width does.
    double captionX(int i) const;
    double captionY(int i) const;

    const GraphScale &scale() const { return m_scale; }
    double left() const { return m_left; }
    double top() const { return m_top; }
    double right() const { return m_right; }
    double bottom() const { return m_bottom; }

private:
    GraphScale m_scale;
    double m_left, m_top, m_right, m_bottom;
    double m_perDegree, m_perMm;
};
