// The front view's section: readouts, κ and the chords that fill it.
#include "model/run/Section.h"

#include "model/geometry/Kernels.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

std::string readout(const char *prefix, double value) {
    return prefix + padLeft(fixedText(value, 1), 5);
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

Kappa kappa(const Characteristics &c, double faceAngle) {
    Kappa q;
    if (faceAngle <= c.topContactAngle)
        return q;
    q.reached = true;
    const double H = c.dimensions.coneHeight;
    const double h = c.dimensions.cylHeight;
    const double r = c.dimensions.cylRadius;
    const double k = c.dimensions.coneRadius / c.dimensions.coneHeight;
    const double u = std::cos(faceAngle);
    // A v^2 + B v + C = 0 in v = cos κ.
    const double A = r * (1 + k * k);
    const double B = 2 * (H - h) * (k * k);
    const double C = -2 * (H - h) * (k * k) * u - r * (1 + k * k) * (u * u);
    const double discriminant = B * B - 4 * A * C;
    if (discriminant > 0) {
        q.found = true;
        q.angle = Acos((-B - std::sqrt(discriminant)) / (2 * A));
    }
    return q;
}

bool drawsFrontSection(const Characteristics &c, const ContactTick &t) {
    return t.faceAngle <= c.fullContactAngle;
}

Readouts readouts(const Characteristics &c, const ContactTick &t) {
    const double H = c.dimensions.coneHeight;
    const double h = c.dimensions.cylHeight;
    const double k = c.dimensions.coneRadius / c.dimensions.coneHeight;
    Readouts out;
    out.x = readout("x=", t.x);
    out.y = readout("y=", -t.y);
    out.z = readout("z=", t.z);
    out.theta = readout("θ=", degrees(Acos(t.y / std::sqrt(t.x * t.x + t.y * t.y))));
    out.lambda = readout("λ=", degrees(Acos(t.z / ((H - h + t.y) * k))));
    const Kappa q = kappa(c, t.faceAngle);
    if (!q.reached)
        out.kappa = "κ=.....";
    else if (q.found)
        out.kappa = readout("κ=", degrees(q.angle));
    return out;
}

std::vector<Chord> blackSection(const Characteristics &c, const ContactTick &t) {
    const double H = c.dimensions.coneHeight;
    const double h = c.dimensions.cylHeight;
    const double r = c.dimensions.cylRadius;
    const double k = c.dimensions.coneRadius / c.dimensions.coneHeight;
    const double e = t.headLevel;
    std::vector<Chord> chords;
    // The cone's radius at the head point's height equals the contact depth:
    // the face plane cuts the cone at that distance from the axis.
    const double depthRadius = (H - h - e) * k;
    for (double l = e; l >= -t.y; l -= 1) {
        if (e > r && l > r)
            continue; // the head point lies above the face: only the face is cut
        const double coneRadius = (H - h - l) * k;
        // Zero at the head point itself; kept from going a hair below by rounding.
        double half = std::sqrt(std::max(0.0, coneRadius * coneRadius - depthRadius * depthRadius));
        if (e > r)
            half = std::min(half, std::sqrt(r * r - l * l));
        chords.push_back({l, half});
    }
    return chords;
}

std::vector<Chord> insertedSegment(const Characteristics &c, const ContactTick &t, RunPhase phase) {
    if (phase == RunPhase::Insertion)
        return {{-t.y, t.x}};
    const double r = c.dimensions.cylRadius;
    std::vector<Chord> chords;
    for (double a = -r; a <= -t.y; a += 1)
        chords.push_back({a, std::sqrt(r * r - a * a)});
    return chords;
}
