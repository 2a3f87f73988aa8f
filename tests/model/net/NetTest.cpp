// The net keeps lengths and areas: the sector, the holes against the area S
// and the curve in space, the tube.
#include "model/net/Net.h"
#include "model/geometry/Characteristics.h"
#include "model/parameters/Validation.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/Integrate.h"
#include "tests/support/PaperMeasures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

const double pi = std::numbers::pi;

struct NetCase {
    const char *name;
    Dimensions d;
    std::size_t pieces; // 1 whole, 2 in pieces, 1 in pieces with the top cut away
    bool inPieces;
};

const NetCase netCases[] = {
    {"start-up values", {130, 260, 115, 55}, 1, false},
    {"cylinder standing on the base", {130, 260, 55, 55}, 1, false},
    {"flat wide cone", {150, 100, 40, 35}, 1, false},
    {"thin cylinder near the apex", {50, 300, 240, 9}, 1, false},
    {"cylinder just touches the side", {150, 200, 100, 60}, 1, false},
    {"sticks out by a hair", {150, 200, 100, 60.01}, 2, true},
    {"r = 70 sticks out", {130, 260, 115, 70}, 2, true},
    {"largest parameters stick out", {150, 300, 100, 100}, 2, true},
    {"band reaches the apex", {150, 100, 50, 50}, 1, true},
};

// The cone's radius at height y, and the curve where the cylinder's side
// meets it, as the geometry has them.
struct Scene {
    double R, H, h, r, k, L;
    explicit Scene(const Dimensions &d)
        : R(d.coneRadius), H(d.coneHeight), h(d.cylHeight), r(d.cylRadius), k(R / H),
          L(std::sqrt(R * R + H * H)) {}
    double rho(double y) const { return (H - y) * k; }
    // rho - |x| on the cylinder's side line at angle t: negative beside the cone.
    double clearance(double t) const { return rho(h - r * std::cos(t)) - r * std::sin(t); }
    std::array<double, 3> point(double t) const {
        const double x = r * std::sin(t), y = h - r * std::cos(t);
        return {x, y, std::sqrt(std::max(0.0, rho(y) * rho(y) - x * x))};
    }
};

// The right side's band where the cylinder passes beside the cone, found by
// bisection on both sides of the least clearance; empty when there is none.
std::pair<double, double> bandOf(const Scene &s) {
    // Golden-section search for the least clearance over 0 .. pi.
    double lo = 0, hi = pi;
    for (int i = 0; i < 200; ++i) {
        const double a = hi - (hi - lo) * 0.618, b = lo + (hi - lo) * 0.618;
        if (s.clearance(a) < s.clearance(b))
            hi = b;
        else
            lo = a;
    }
    const double least = (lo + hi) / 2;
    if (s.clearance(least) >= 0)
        return {0, 0};
    const auto root = [&](double inside, double outside) {
        for (int i = 0; i < 200; ++i) {
            const double m = (inside + outside) / 2;
            (s.clearance(m) < 0 ? inside : outside) = m;
        }
        return inside;
    };
    return {root(least, 0), root(least, pi)};
}

// The area of the cone's side in front of the plane z = 0 and inside the
// cylinder: at height y = h - r cos t the cylinder spans |x| <= w = r sin t,
// which on the ring of radius rho is the azimuths |phi| <= asin(w / rho), all
// of the front half where w >= rho; the side's slant makes a strip of height
// dy a strip L / H dy wide.
double frontHoleArea(const Scene &s, std::pair<double, double> band) {
    const auto strip = [&](double t) {
        const double y = s.h - s.r * std::cos(t), w = s.r * std::sin(t), rho = s.rho(y);
        const double half = w >= rho ? pi / 2 : std::asin(w / rho);
        return 2 * half * rho * s.L / s.H * s.r * std::sin(t);
    };
    std::vector<double> cuts{0, pi};
    if (band.second > band.first)
        cuts = {0, band.first, band.second, pi};
    double area = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        area += integrate(strip, cuts[i], cuts[i + 1], 1e-6);
    return area;
}

// The length in space of the hole's outline: the meeting curve over the
// angles where it exists and, for a cone in pieces, the two stretches of
// generator across the band.
double frontOutlineLength(const Scene &s, std::pair<double, double> band) {
    const auto curve = [&](double from, double to) {
        const int n = 400000;
        double sum = 0;
        auto prev = s.point(from);
        for (int i = 1; i <= n; ++i) {
            const auto p = s.point(from + (to - from) * i / n);
            sum += std::sqrt((p[0] - prev[0]) * (p[0] - prev[0]) +
                             (p[1] - prev[1]) * (p[1] - prev[1]) +
                             (p[2] - prev[2]) * (p[2] - prev[2]));
            prev = p;
        }
        return sum;
    };
    if (band.second <= band.first)
        return curve(0, 2 * pi);
    const double bottom = s.h - s.r * std::cos(band.first);
    const double top = std::min(s.H, s.h - s.r * std::cos(band.second));
    return curve(-band.first, band.first) + curve(band.second, 2 * pi - band.second) +
           2 * (top - bottom) * s.L / s.H;
}

std::vector<const NetOutline *> pieces(const Net &net) {
    std::vector<const NetOutline *> found;
    for (const NetOutline &o : net.outlines)
        if (o.id == "cone" || o.id.rfind("cone-", 0) == 0)
            found.push_back(&o);
    return found;
}

// Least distance from the points of `a` to the points of `b`.
double leastDistance(const Polyline &a, const Polyline &b) {
    double least = INFINITY;
    for (const Point2 &p : a)
        for (const Point2 &q : b)
            least = std::min(least, std::hypot(p.x - q.x, p.y - q.y));
    return least;
}

// Least distance from the points of `line` to the line through a and b.
double leastDistanceToLine(const Polyline &line, Point2 a, Point2 b) {
    double least = INFINITY;
    const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
    for (const Point2 &p : line)
        least = std::min(least, std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / n);
    return least;
}

class NetGeometry : public testing::TestWithParam<NetCase> {};

void PrintTo(const NetCase &c, std::ostream *out) {
    *out << c.name;
}

} // namespace

TEST_P(NetGeometry, KeepsLengthsAndAreas) {
    const NetCase &c = GetParam();
    const Scene s(c.d);
    ASSERT_EQ(validate(c.d).refusal, Refusal::None);
    const Net net = buildNet(c.d);
    const Characteristics m = computeCharacteristics(c.d);
    // In pieces exactly when the program's protrusion test says so.
    ASSERT_EQ(net.inPieces, m.sticksOut);
    ASSERT_EQ(net.inPieces, c.inPieces);
    const auto cone = pieces(net);
    ASSERT_EQ(cone.size(), c.pieces);

    const NetOutline *front = findOutline(net, "hole-front");
    const NetOutline *back = findOutline(net, "hole-back");
    ASSERT_TRUE(front && back);
    EXPECT_GE(front->paths[0].size(), 720u);
    EXPECT_GE(back->paths[0].size(), 720u);

    // The sector is pi R L; where the cone is in pieces, the pieces and the
    // cut-away band together. The arc's chords, within 0.002 mm of it, take
    // about 4/3 0.002 / L of the area.
    const double sector = pi * s.R * s.L;
    double paper = 0;
    for (const NetOutline *o : cone)
        paper += enclosedArea(o->paths[0]);
    if (c.inPieces)
        paper += enclosedArea(front->paths[0]) + enclosedArea(back->paths[0]);
    EXPECT_NEAR(paper, sector, 5e-5 * sector);

    const auto band = bandOf(s);
    const double S = c.inPieces ? frontHoleArea(s, band) : m.inserted->area;
    if (!c.inPieces) { // the reference agrees with computeCharacteristics
        EXPECT_NEAR(frontHoleArea(s, band), S, 1e-6 * S);
    }
    EXPECT_NEAR(enclosedArea(front->paths[0]), S, 1e-3 * S);
    EXPECT_NEAR(enclosedArea(back->paths[0]), S, 1e-3 * S);

    const double curve = frontOutlineLength(s, band);
    EXPECT_NEAR(lengthOf(front->paths[0], true), curve, 1e-4 * curve);
    EXPECT_NEAR(lengthOf(back->paths[0], true), curve, 1e-4 * curve);

    const NetOutline *tube = findOutline(net, "cylinder");
    ASSERT_TRUE(tube);
    const Box rectangle = boundsOf(tube->paths[0]);
    EXPECT_NEAR(rectangle.width(), 2 * pi * s.r, 1e-9);
    // The cone's depth at the lowest line and r at either end.
    EXPECT_NEAR(rectangle.height(), 2 * s.rho(s.h - s.r) + 2 * s.r, 1e-9);
    EXPECT_NEAR(lengthOf(tube->paths[0], true), 2 * (rectangle.width() + rectangle.height()), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sets, NetGeometry, testing::ValuesIn(netCases),
                         [](const auto &p) { return caseName(p); });

// A cylinder that just touches the cone's side makes holes that meet at one
// point on each side: on the left side (the sector's middle) the two holes,
// on the right side each hole and the cut, and on the tube the two lines.
TEST(NetGeometry, HolesMeetWhereTheCylinderTouches) {
    struct Case {
        Dimensions d;
        double least; // mm between the holes at the sides and between the lines
    };
    // For the start-up values the lines on the tube come nearest at the full
    // contact angle, 2 x 34.35 mm apart (the depth of the contact table's last
    // entry, on either side).
    const Case cases[] = {{{150, 200, 100, 60}, 0}, {{130, 260, 115, 55}, 2 * 34.35}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.d.cylRadius);
        const Net net = buildNet(c.d);
        const Polyline &front = findOutline(net, "hole-front")->paths[0];
        const Polyline &back = findOutline(net, "hole-back")->paths[0];
        const Polyline &sector = findOutline(net, "cone")->paths[0];
        const double holes = leastDistance(front, back);
        const double toCut = leastDistanceToLine(front, sector.front(), sector.back());
        const double lines = leastDistance(findOutline(net, "cut-front")->paths[0],
                                           findOutline(net, "cut-back")->paths[0]);
        if (c.least == 0) {
            EXPECT_LT(holes, 0.05);
            EXPECT_LT(toCut, 0.05);
            EXPECT_LT(lines, 0.05);
        } else {
            EXPECT_GT(holes, 10);
            EXPECT_GT(toCut, 10);
            EXPECT_NEAR(lines, c.least, 0.02);
        }
    }
}
