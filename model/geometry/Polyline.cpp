// Measures of polylines on paper.
#include "model/geometry/Polyline.h"

// Elementary geometry on point lists and boxes; the functions hold no state and do not call one
// another.
Box boundsOf(const Polyline &line) {
    Box b;
    for (const Point2 &p : line)
        b.add(p);
    return b;
}

bool encloses(const Polyline &closed, Point2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = closed.size() - 1; i < closed.size(); j = i++) {
        const Point2 a = closed[i], b = closed[j];
        // An edge counts when exactly one end has y above p.y, so a vertex shared by two edges is
        // not counted twice and a horizontal edge never reaches the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool segmentMeetsBox(Point2 a, Point2 b, const Box &box) {
    if (box.empty())
        return false;
    // Liang and Barsky: the part of a + s (b - a), 0 <= s <= 1, within each
    // pair of the box's sides in turn.
    double from = 0, to = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // Going from (0, 0) to (4, 0) with box sides at x = 1 and 3, from becomes 0.25 and to
        // 0.75.
        const double s = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, s);
        else
            to = std::min(to, s);
        if (from > to)
            return false;
    }
    return true;
}

Polyline shifted(Polyline line, double dx, double dy) {
    for (Point2 &p : line) {
        p.x += dx;
        p.y += dy;
    }
    return line;
}
