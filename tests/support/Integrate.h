#pragma once

#include <cmath>
#include <functional>

// An independent reference for the program's integrals: adaptive Simpson
// quadrature of f over [a, b] to `tolerance`, nothing shared with the
// program's fixed-panel kernels.
inline double adaptiveSimpson(const std::function<double(double)> &f, double a, double b, double fa,
                              double fm, double fb, double whole, double tolerance, int depth) {
    const double m = (a + b) / 2, flm = f((a + m) / 2), frm = f((m + b) / 2);
    const double left = (m - a) / 6 * (fa + 4 * flm + fm);
    const double right = (b - m) / 6 * (fm + 4 * frm + fb);
    if (depth <= 0 || std::fabs(left + right - whole) <= 15 * tolerance)
        return left + right + (left + right - whole) / 15;
    return adaptiveSimpson(f, a, m, fa, flm, fm, left, tolerance / 2, depth - 1) +
           adaptiveSimpson(f, m, b, fm, frm, fb, right, tolerance / 2, depth - 1);
}

inline double integrate(const std::function<double(double)> &f, double a, double b,
                        double tolerance) {
    const double fa = f(a), fb = f(b), fm = f((a + b) / 2);
    return adaptiveSimpson(f, a, b, fa, fm, fb, (b - a) / 6 * (fa + 4 * fm + fb), tolerance, 40);
}
