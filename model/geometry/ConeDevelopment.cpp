// The cone's side and the cylinder's side unrolled onto paper.
#include "model/geometry/ConeDevelopment.h"

#include "model/geometry/SideQuadratic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// Points of curves and arcs lie within this distance (mm) of the true line.
constexpr double tolerance = 0.002;
// The fewest steps in the cylinder's angle along one hole outline.
constexpr int outlineSteps = 720;
// The fewest steps along any one stretch of a curve.
constexpr int stretchSteps = 16;

Point2 mirrored(Point2 p) {
    return {-p.x, p.y};
}

// The sector point of the front branch at the cylinder's angle t, on paper.
// Seen from the front the front branch has azimuths -pi/2 .. pi/2; a full turn
// added puts them into the sector's range, around 2 pi.
struct FrontBranch {
    const Dimensions &d;
    Sector sector;

    Point2 operator()(double t) const {
        const SpacePoint p = meetingPoint(d, t, true);
        const double azimuth = std::atan2(p.x, p.z) + 2 * pi;
        return onPaper(sector, sectorPoint(d, p.y, azimuth));
    }
};

// Points of the sector's arc from angle `from` to angle `to`, the point at
// `from` included and the one at `to` left out.
void appendArc(Polyline &out, const Sector &s, double from, double to) {
    // The chord of angle step a lies L (1 - cos(a/2)) inside the arc.
    const double step = 2 * std::acos(1 - tolerance / s.radius);
    const int n = std::max(8, static_cast<int>(std::ceil(std::fabs(to - from) / step)));
    for (int i = 0; i < n; ++i)
        out.push_back(onPaper(s, {s.radius, from + (to - from) * i / n}));
}

// Steps for two stretches of a curve of angle spans a and b: at least
// outlineSteps together, shared by span.
std::pair<int, int> shareSteps(double a, double b) {
    const double total = a + b;
    const auto part = [&](double span) {
        return std::max(stretchSteps, static_cast<int>(std::ceil(outlineSteps * span / total)));
    };
    return {part(a), b > 0 ? part(b) : 0};
}

Polyline wholeSector(const Sector &s) {
    Polyline out{{0, 0}};
    appendArc(out, s, 0, s.angle);
    out.push_back(onPaper(s, {s.radius, s.angle}));
    return out;
}

// Below the band: up the first edge, along the back half of the band's lower
// edge (its front half `lower` mirrored, backwards) and its front half, down
// the second edge and back along the arc. Both halves share their point on the
// sector's middle.
Polyline pieceBelow(const Sector &s, const Polyline &lower) {
    Polyline below{onPaper(s, {s.radius, 0})};
    for (auto p = lower.rbegin(); p != lower.rend(); ++p)
        below.push_back(mirrored(*p));
    below.insert(below.end(), lower.begin() + 1, lower.end());
    appendArc(below, s, s.angle, 0);
    return below;
}

// Above the band: from the apex down the first edge, along the back half of
// the band's upper edge (its front half `upper` mirrored) and its front half
// backwards, and up the second edge.
Polyline pieceAbove(const Polyline &upper) {
    Polyline above{{0, 0}};
    for (const Point2 &p : upper)
        above.push_back(mirrored(p));
    above.insert(above.end(), upper.rbegin() + 1, upper.rend());
    return above;
}

// The cylinder wider than the cone at some heights: the band between them is
// cut away, and the piece below and the piece above it remain.
void developInPieces(const Dimensions &d, ConeDevelopment &c) {
    const FrontBranch front{d, c.sector};
    const double t1 = c.band.from;
    const double t2 = c.band.to;
    // The band reaches the apex when the cylinder's top line passes through it.
    const double bandTop = d.cylHeight - d.cylRadius * std::cos(t2);
    const bool upperPiece = d.coneHeight - bandTop > 1e-9 * d.coneHeight;
    const auto [lowerSteps, upperSteps] = shareSteps(2 * t1, upperPiece ? 2 * (pi - t2) : 0);

    // The front half of the band's lower edge (azimuth 3 pi/2 up to 5 pi/2)
    // and of its upper edge (5 pi/2 back to 3 pi/2).
    Polyline lower;
    sampleCurve(front, -t1, t1, lowerSteps, tolerance, lower);
    Polyline upper;
    if (upperPiece)
        sampleCurve(front, t2, 2 * pi - t2, upperSteps, tolerance, upper);
    else
        upper.push_back({0, 0});

    c.holeFront = lower;
    c.holeFront.insert(c.holeFront.end(), upper.begin(), upper.end());
    for (const Point2 &p : c.holeFront)
        c.holeBack.push_back(mirrored(p));
    c.pieces.push_back(pieceBelow(c.sector, lower));
    if (upperPiece)
        c.pieces.push_back(pieceAbove(upper));
}

} // namespace

Sector sectorOf(const Dimensions &d) {
    const double L = std::hypot(d.coneRadius, d.coneHeight);
    return {L, 2 * pi * d.coneRadius / L};
}

SectorPoint sectorPoint(const Dimensions &d, double height, double azimuth) {
    const double L = std::hypot(d.coneRadius, d.coneHeight);
    // Along a generator the slant distance from the apex grows with the
    // depth below it; round the cone an arc of azimuth a at radius rho is
    // a rho long, and on the sector it lies at distance rho L / R, so it
    // spans the angle a R / L.
    return {L * (d.coneHeight - height) / d.coneHeight, (azimuth - pi / 2) * d.coneRadius / L};
}

Point2 onPaper(const Sector &s, SectorPoint p) {
    const double direction = -pi / 2 - s.angle / 2 + p.angle;
    return {p.distance * std::cos(direction), -p.distance * std::sin(direction)};
}

SpacePoint meetingPoint(const Dimensions &d, double t, bool front) {
    SpacePoint p;
    p.x = d.cylRadius * std::sin(t);
    p.y = d.cylHeight - d.cylRadius * std::cos(t);
    const double rho = (d.coneHeight - p.y) * d.coneRadius / d.coneHeight;
    const double radicand = rho * rho - p.x * p.x;
    const double z = radicand > 0 ? std::sqrt(radicand) : 0.0;
    p.z = front ? z : -z;
    return p;
}

SideBand sideBand(const Dimensions &d) {
    SideBand band;
    if (!sticksOut(d))
        return band;
    // rho(y(t)) - r sin t = (H - h) k - r sqrt(1 + k^2) sin(t - a), with k =
    // R / H and a = atan k the half apex angle, is negative for sin(t - a) >
    // q = (H - h) sin(a) / r. A parameter set that passes validation keeps
    // the difference >= 0 at t = pi/2 and t = pi, so the band lies between.
    const double L = std::hypot(d.coneRadius, d.coneHeight);
    const double q = std::min(1.0, (d.coneHeight - d.cylHeight) * d.coneRadius / (L * d.cylRadius));
    const double halfApex = std::atan(d.coneRadius / d.coneHeight);
    band.present = true;
    band.from = std::max(pi / 2, halfApex + std::asin(q));
    band.to = std::min(pi, halfApex + pi - std::asin(q));
    if (band.to < band.from)
        band.from = band.to = (band.from + band.to) / 2;
    return band;
}

ConeDevelopment developCone(const Dimensions &d) {
    ConeDevelopment c;
    c.sector = sectorOf(d);
    c.band = sideBand(d);
    if (c.band.present) {
        developInPieces(d, c);
        return c;
    }
    sampleCurve(FrontBranch{d, c.sector}, 0, 2 * pi, outlineSteps, tolerance, c.holeFront);
    c.holeFront.pop_back(); // t = 2 pi is the start again
    // The back branch is the front one mirrored in the plane z = 0, and the
    // sector's middle is the generator at azimuth 3 pi/2, which lies in that
    // plane: on paper the back hole is the front one mirrored in the middle.
    c.holeBack.reserve(c.holeFront.size());
    for (const Point2 &p : c.holeFront)
        c.holeBack.push_back(mirrored(p));
    c.pieces.push_back(wholeSector(c.sector));
    return c;
}

TubeDevelopment developTube(const Dimensions &d) {
    TubeDevelopment tube;
    const double r = d.cylRadius;
    const double lowestDepth = (d.coneHeight - d.cylHeight + r) * d.coneRadius / d.coneHeight;
    const double frontEnd = lowestDepth + r;
    tube.width = 2 * pi * r;
    tube.length = 2 * frontEnd;
    tube.outline = {{0, 0}, {tube.width, 0}, {tube.width, tube.length}, {0, tube.length}};

    const auto line = [&](double t) {
        return Point2{r * t, frontEnd - meetingPoint(d, t, true).z};
    };
    const auto addStretch = [&](double from, double to, int steps) {
        Polyline stretch;
        sampleCurve(line, from, to, steps, tolerance, stretch);
        tube.cutFront.push_back(std::move(stretch));
    };
    const SideBand band = sideBand(d);
    if (!band.present) {
        addStretch(0, 2 * pi, outlineSteps);
    } else {
        // Beside the cone the tube meets nothing: the lines break off there.
        const auto [lowerSteps, upperSteps] = shareSteps(2 * band.from, 2 * (pi - band.to));
        addStretch(0, band.from, (lowerSteps + 1) / 2);
        if (band.to < pi)
            addStretch(band.to, 2 * pi - band.to, upperSteps);
        addStretch(2 * pi - band.from, 2 * pi, (lowerSteps + 1) / 2);
    }
    // The back branch has the opposite depth: the front line mirrored in the
    // tube's middle.
    for (const Polyline &front : tube.cutFront) {
        Polyline back;
        back.reserve(front.size());
        for (const Point2 &p : front)
            back.push_back({p.x, tube.length - p.y});
        tube.cutBack.push_back(std::move(back));
    }
    return tube;
}
