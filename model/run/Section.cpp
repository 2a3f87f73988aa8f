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

Kappa kappa(const ModelState &m, double faceAngle) {
    Kappa q;
    if (faceAngle <= m.results.topContactAngle)
        return q;
    q.reached = true;
    const double H = m.parameters.coneHeight;
    const double h = m.parameters.cylHeight;
    const double r = m.parameters.cylRadius;
    const double k = m.results.radiusPerHeight;
    const double c = std::cos(faceAngle);
    q.quadA = r * (1 + k * k);
    q.quadB = 2 * (H - h) * (k * k);
    q.quadC = -2 * (H - h) * (k * k) * c - r * (1 + k * k) * (c * c);
    q.discriminant = q.quadB * q.quadB - 4 * q.quadA * q.quadC;
    if (q.discriminant > 0) {
        q.found = true;
        q.angle = Acos((-q.quadB - std::sqrt(q.discriminant)) / (2 * q.quadA));
    }
    return q;
}

Readouts readouts(const ModelState &m, const ContactTick &t) {
    const double H = m.parameters.coneHeight;
    const double h = m.parameters.cylHeight;
    const double k = m.results.radiusPerHeight;
    Readouts out;
    out.x = readout("x=", t.x);
    out.y = readout("y=", -t.y);
    out.z = readout("z=", t.z);
    out.theta = readout("θ=", degrees(Acos(t.y / std::sqrt(t.x * t.x + t.y * t.y))));
    out.lambda = readout("λ=", degrees(Acos(t.z / ((H - h + t.y) * k))));
    const Kappa q = kappa(m, t.faceAngle);
    if (!q.reached)
        out.kappa = "κ=.....";
    else if (q.found)
        out.kappa = readout("κ=", degrees(q.angle));
    return out;
}

std::vector<Chord> blackSection(const ModelState &m, const ContactTick &t) {
    const double H = m.parameters.coneHeight;
    const double h = m.parameters.cylHeight;
    const double r = m.parameters.cylRadius;
    const double k = m.results.radiusPerHeight;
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

std::vector<Chord> insertedSegment(const ModelState &m, const ContactTick &t, RunPhase phase) {
    if (phase == RunPhase::Insertion)
        return {{-t.y, t.x}};
    const double r = m.parameters.cylRadius;
    std::vector<Chord> chords;
    for (double a = -r; a <= -t.y; a += 1)
        chords.push_back({a, std::sqrt(r * r - a * a)});
    return chords;
}
