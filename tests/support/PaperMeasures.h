#pragma once

// Measures the tests take of polylines and sheets on paper, in mm.
#include "model/geometry/Polyline.h"
#include "model/net/NetPages.h"

#include <cmath>
#include <cstddef>

// The area enclosed by a closed polyline (the last point joins the first), in
// mm^2; positive whichever way round it runs.
inline double enclosedArea(const Polyline &line) {
    // The shoelace sum, taken about the first point to keep the products
    // small.
    if (line.size() < 3)
        return 0;
    const Point2 o = line.front();
    double twice = 0;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const double ax = line[i].x - o.x, ay = line[i].y - o.y;
        const double bx = line[i + 1].x - o.x, by = line[i + 1].y - o.y;
        twice += ax * by - ay * bx;
    }
    return std::fabs(twice) / 2;
}

// The length of a polyline in mm; `closed` adds the segment back to the start.
inline double lengthOf(const Polyline &line, bool closed) {
    double sum = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        sum += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    if (closed && line.size() > 1)
        sum += std::hypot(line.front().x - line.back().x, line.front().y - line.back().y);
    return sum;
}

// Where a point of the net (mm) lies on the sheet (mm).
inline Point2 onSheet(const NetPage &page, Point2 netPoint) {
    return {page.origin.x + (netPoint.x - page.source.left) * page.scale,
            page.origin.y + (netPoint.y - page.source.top) * page.scale};
}
