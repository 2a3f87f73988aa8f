#pragma once

// The kernels in their straight, panel-by-panel form, kept as the
// reference that the fast forms must match bit for bit (tests) and as the
// baseline of the benchmark. calc_func_literal computes every intermediate
// quantity in its order, with the powers of 0.5 as powers, the rate
// -dz/dtheta in kinds 1, 4, 5 and r sin(theta) in kind 3, and without the
// end-point rule at the domain's edge (it gives NaN or infinity there).

#include "model/Kernels.h"
#include "model/ModelState.h"

#include <cmath>
#include <cstdint>

namespace model_detail {

inline double calc_func_literal(const ModelState &m, double theta, int16_t kind) {
    const double H = m.parameters.coneHeight, h = m.parameters.cylHeight,
                 r = m.parameters.cylRadius;
    const double k = m.results.radiusPerHeight, s = m.results.sideSlope, pi = m.constants.pi;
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
    case 1:
        return (theta * (r * r) - faceDrop * faceX) * fallRate;
    case 2:
        return (phi * (rho * rho) - z * faceX) * (r * std::sin(theta));
    case 3: {
        const double d = m.quiz.q6Depth;
        if (rho * rho - d * d >= 0) {
            const double v = Acos(d / rho);
            return (v * (rho * rho) - d * std::pow(rho * rho - d * d, 0.5)) * (r * std::sin(theta));
        }
        return 0;
    }
    case 4:
        return (theta * (r * r) + std::fabs(faceDrop * faceX)) * fallRate;
    case 5:
        return (pi * (r * r) - (theta * (r * r) + std::fabs(faceDrop * faceX))) * (-fallRate);
    case 6:
        return 2 * phi * rho * std::pow(1 + k * k, 0.5) * (r * std::sin(theta));
    default:
        return 0;
    }
}

// integral_simpson panel by panel: 3n integrand evaluations, each
// shared panel end evaluated twice. `f(m, theta, kind)` is the integrand.
template <class Integrand>
double integral_simpson_literal_with(const ModelState &m, double lower, double upper, int32_t n,
                                     int16_t kind, Integrand f) {
    double sum = 0;
    if (n < 1)
        return 0;
    const int16_t bound = static_cast<int16_t>(n);
    const int32_t n6 = static_cast<int32_t>(static_cast<uint32_t>(n) * 6u);
    for (int i = 1; i <= bound; ++i) {
        const double left = f(m, lower + (upper - lower) / n * (i - 1), kind);
        const double right = f(m, lower + (upper - lower) / n * i, kind);
        const double mid =
            f(m, ((lower + (upper - lower) / n * (i - 1)) + (lower + (upper - lower) / n * i)) / 2,
              kind);
        sum = sum + (upper - lower) / n6 * (left + mid * 4 + right);
    }
    return sum;
}

// The literal Simpson form over the program's calc_func.
inline double integral_simpson_literal(const ModelState &m, double lower, double upper, int32_t n,
                                       int16_t kind) {
    return integral_simpson_literal_with(m, lower, upper, n, kind, calc_func);
}

} // namespace model_detail
