#pragma once

// The volumes the exported solids should hold (mm^3), computed independently
// of their meshes: the cone less what the cylinder takes of it, by
// quadrature, and the tube as long as on the net.
#include "model/Dimensions.h"

#include <cmath>

namespace solid_volumes {

constexpr double pi = 3.14159265358979323846;

// The area of the cone's cross-section at height y that lies inside the
// cylinder: the disc of radius rho less everything beyond |x| = X.
inline double commonArea(double rho, double X) {
    if (X >= rho)
        return pi * rho * rho;
    return 2 * (X * std::sqrt(rho * rho - X * X) + rho * rho * std::asin(X / rho));
}

// The volume common to the cone and the cylinder, by Simpson's rule over the
// cylinder's angle t in `steps` (even) steps, with y = h - r cos t (which
// smooths the ends).
inline double commonVolume(const Dimensions &d, int steps = 20000) {
    double sum = 0;
    for (int i = 0; i <= steps; ++i) {
        const double t = pi * i / steps;
        const double y = d.cylHeight - d.cylRadius * std::cos(t);
        const double rho = (d.coneHeight - y) * d.coneRadius / d.coneHeight;
        const double weight = i == 0 || i == steps ? 1 : (i % 2 ? 4 : 2);
        sum += weight * commonArea(rho, d.cylRadius * std::sin(t)) * d.cylRadius * std::sin(t);
    }
    return sum * (pi / steps) / 3;
}

// The cone with its bore.
inline double boredCone(const Dimensions &d, int steps = 20000) {
    return pi * d.coneRadius * d.coneRadius * d.coneHeight / 3 - commonVolume(d, steps);
}

// The tube: the cone's depth at the cylinder's lowest line plus r at either
// end.
inline double tube(const Dimensions &d) {
    const double r = d.cylRadius;
    const double length = 2 * ((d.coneHeight - d.cylHeight + r) * d.coneRadius / d.coneHeight + r);
    return pi * r * r * length;
}

} // namespace solid_volumes
