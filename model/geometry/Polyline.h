#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

// Points and polylines on paper: millimetres, x to the right, y downward.
struct Point2 {
    double x = 0;
    double y = 0;
};

using Polyline = std::vector<Point2>;

// An axis-parallel box; empty until a point is added.
struct Box {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    bool empty() const { return !(left <= right && top <= bottom); }
    double width() const { return empty() ? 0 : right - left; }
    double height() const { return empty() ? 0 : bottom - top; }
    void add(Point2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    void add(const Box &b) {
        if (b.empty())
            return;
        add(Point2{b.left, b.top});
        add(Point2{b.right, b.bottom});
    }
};

// The box of a polyline's points.
Box boundsOf(const Polyline &line);
// Whether p lies inside the closed polyline (even-odd rule).
bool encloses(const Polyline &closed, Point2 p);
// Whether the segment from a to b has a point in the box (edges included).
bool segmentMeetsBox(Point2 a, Point2 b, const Box &box);
// The same polyline shifted by (dx, dy).
Polyline shifted(Polyline line, double dx, double dy);

// Appends the points of the plane curve f(t) over [t0, t1] to `out`: the
// point at t0 when `withStart`, then the ends of `segments` equal steps in t,
// each step halved again (to a depth of 24) while its middle point lies more
// than `tolerance` mm off the chord. A curve that turns sharply thereby gets
// its points where it turns.
template <class F>
void sampleCurve(F f, double t0, double t1, int segments, double tolerance, Polyline &out,
                 bool withStart = true) {
    const auto refine = [&](auto &self, double a, Point2 pa, double b, Point2 pb,
                            int depth) -> void {
        const double m = (a + b) / 2;
        const Point2 pm = f(m);
        const double cx = pb.x - pa.x, cy = pb.y - pa.y;
        const double chord = std::hypot(cx, cy);
        const double mx = pm.x - pa.x, my = pm.y - pa.y;
        // Distance of the middle point from the chord, or from its start when
        // the chord has no length.
        const double off = chord > 0 ? std::fabs(cx * my - cy * mx) / chord : std::hypot(mx, my);
        if (off > tolerance && depth < 24) {
            self(self, a, pa, m, pm, depth + 1);
            self(self, m, pm, b, pb, depth + 1);
            return;
        }
        out.push_back(pb);
    };
    double a = t0;
    Point2 pa = f(t0);
    if (withStart)
        out.push_back(pa);
    for (int i = 1; i <= segments; ++i) {
        const double b = i == segments ? t1 : t0 + (t1 - t0) * i / segments;
        const Point2 pb = f(b);
        refine(refine, a, pa, b, pb, 0);
        a = b;
        pa = pb;
    }
}
