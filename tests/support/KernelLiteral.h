#pragma once

// The kernels in their straight, panel-by-panel form, kept as the
// reference that the fast forms must match bit for bit (tests) and as the
// baseline of the benchmark. integrand_literal computes every intermediate
// quantity in its order, with the powers of 0.5 as powers, the rate
// -dz/dtheta in kinds 1, 4, 5 and r sin(theta) in kind 3, and without the
// end-point rule at the domain's edge (it gives NaN or infinity there).

#include "model/geometry/Kernels.h"

#include <cmath>
#include <numbers>

namespace model_detail {

inline double integrand_literal(const IntegrandInputs &in, double theta, Integrand kind) {
    const double H = in.lengths.coneHeight, h = in.lengths.cylHeight, r = in.lengths.cylRadius;
    const double k = in.radiusPerHeight, s = in.sideSlope, pi = std::numbers::pi;
    const double faceX = r * std::sin(theta);
    const double faceDrop = r * std::cos(theta);
    const double rho = (H - h + faceDrop) * k;
    const double z = std::pow(rho * rho - faceX * faceX, 0.5);
    const double phi = Acos(z / rho);
    const double depthRate =
        ((2 * r * (H - h) * std::sin(theta) + r * r * std::sin(2 * theta)) * (k * k) +
         r * r * std::sin(2 * theta)) /
        z;
    const double fallRate = depthRate * 0.5; // -dz/dtheta
    (void)s;
    switch (kind) {
    case Integrand::SegmentSweep:
        return (theta * (r * r) - faceDrop * faceX) * fallRate;
    case Integrand::SectionSegment:
        return (phi * (rho * rho) - z * faceX) * (r * std::sin(theta));
    case Integrand::SectionBeyondDepth: {
        const double d = in.fixedDepth;
        if (rho * rho - d * d >= 0) {
            const double v = Acos(d / rho);
            return (v * (rho * rho) - d * std::pow(rho * rho - d * d, 0.5)) * (r * std::sin(theta));
        }
        return 0;
    }
    case Integrand::LowerFaceSweep:
        return (theta * (r * r) + std::fabs(faceDrop * faceX)) * fallRate;
    case Integrand::UpperFaceSweep:
        return (pi * (r * r) - (theta * (r * r) + std::fabs(faceDrop * faceX))) * (-fallRate);
    case Integrand::ConeSurface:
        return 2 * phi * rho * std::pow(1 + k * k, 0.5) * (r * std::sin(theta));
    }
    return 0;
}

// integrateSimpson panel by panel: 3n integrand evaluations, each
// shared panel end evaluated twice. `f(in, theta, kind)` is the integrand.
template <class F>
double integrateSimpson_literal_with(const IntegrandInputs &m, double lower, double upper, int n,
                                     Integrand kind, F f) {
    double sum = 0;
    if (n < 1)
        return 0;
    const double n6 = 6.0 * n;
    for (int i = 1; i <= n; ++i) {
        const double left = f(m, lower + (upper - lower) / n * (i - 1), kind);
        const double right = f(m, lower + (upper - lower) / n * i, kind);
        const double mid =
            f(m, ((lower + (upper - lower) / n * (i - 1)) + (lower + (upper - lower) / n * i)) / 2,
              kind);
        sum = sum + (upper - lower) / n6 * (left + mid * 4 + right);
    }
    return sum;
}

// The literal Simpson form over the program's integrand.
inline double integrateSimpson_literal(const IntegrandInputs &m, double lower, double upper, int n,
                                       Integrand kind) {
    return integrateSimpson_literal_with(m, lower, upper, n, kind, integrand);
}

} // namespace model_detail
