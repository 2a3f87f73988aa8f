#pragma once

// Inner working of the numeric kernels, shared by Kernels.cpp,
// Characteristics.cpp, the tests and the benchmark. Not part of the model's interface.
//
// The integrands are evaluated in two steps: facePoint() computes what every
// kind needs at a face angle (the face point, the section radius, the contact
// depth), and kindValue() the value of one kind from it. A kind only computes
// the intermediate quantities it uses (the arc cosine for kinds 2, 3 and 6, the
// rate factor for kinds 1, 4 and 5); every quantity it does use is formed by the
// same operations in the same order as the straight formulas, so the values are
// bit for bit those of the straight form (integrand_literal in the tests).

#include "model/geometry/Kernels.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace model_detail {

// The arc cosine of Acos, here so that the integrands can inline it.
inline double acosOf(double x) {
    constexpr double pi = std::numbers::pi;
    if (x == 0)
        return pi / 2;
    if (x >= 1)
        return 0;
    if (x <= -1)
        return pi;
    if (x > 0)
        return std::atan(std::sqrt(1 - x * x) / x);
    // -1 < x < 0 (and a NaN, which no caller passes).
    return std::atan(std::sqrt(1 - x * x) / x) + pi;
}

// The integrands' inputs with the sub-expressions that do not depend on the
// face angle formed once, by the same operations.
struct KernelInputs {
    double H, h, r, k, s, pi, fixedDepth;
    double coneAboveAxis; // H - h
    double r2;            // r^2
    double k2;            // k^2
    double twoRConeAbove; // 2 * r * (H - h)
    double slant;         // (1 + k^2)^0.5, formed only when asked for (kind 6)
    double piR2;          // pi * r^2
    double absS;          // |s|

    explicit KernelInputs(const IntegrandInputs &in, bool withSlant = true)
        : H(in.lengths.coneHeight), h(in.lengths.cylHeight), r(in.lengths.cylRadius),
          k(in.radiusPerHeight), s(in.sideSlope), pi(std::numbers::pi), fixedDepth(in.fixedDepth),
          coneAboveAxis(H - h), r2(r * r), k2(k * k), twoRConeAbove(2 * r * (H - h)),
          slant(withSlant ? std::pow(1 + k * k, 0.5) : 0.0), piR2(pi * (r * r)),
          absS(std::fabs(s)) {}
};

// The face point at face angle theta and the cone surface behind it.
struct FacePoint {
    double theta;
    double sinT, cosT;
    double faceX;    // r sin(theta)
    double faceDrop; // r cos(theta)
    double rho;      // section radius at the point's height
    double z;        // contact depth (0 at the edge of the domain)
    // True where the face point lies on the cone's outline as seen from the
    // front (z = 0 within rounding), or outside it.
    bool edge;
};

inline FacePoint facePoint(const KernelInputs &c, double theta) {
    FacePoint p;
    p.theta = theta;
    p.sinT = std::sin(theta);
    p.cosT = std::cos(theta);
    p.faceX = c.r * p.sinT;
    p.faceDrop = c.r * p.cosT;
    p.rho = (c.coneAboveAxis + p.faceDrop) * c.k;
    const double rho2 = p.rho * p.rho;
    const double x2 = p.faceX * p.faceX;
    const double radicand = rho2 - x2;
    // The radicand is a difference of two squares of size rho^2; where it is
    // within a few rounding errors of 0 the face point lies on the cone surface
    // in the plane of the cone axis (depth 0) and its computed sign says
    // nothing. Such a point, and one outside the cone, is taken as depth 0.
    p.edge = !(radicand > 64 * DBL_EPSILON * (rho2 + x2));
    p.z = p.edge ? 0.0 : std::pow(radicand, 0.5);
    return p;
}

// surfaceAngle (phi) = Acos(z / rho). At the edge the surface point lies on
// the section circle level with the cone axis, a quarter turn from the depth
// axis: phi = pi/2, which is also what Acos(0 / rho) gives for rho > 0 (and
// stands for the apex itself, rho = 0, where every term with phi has a factor
// rho).
inline double surfaceAngle(const KernelInputs &c, const FacePoint &p) {
    if (p.edge)
        return c.pi / 2;
    return acosOf(p.z / p.rho);
}

// The rate -dz/dtheta at which the contact depth falls as the face angle grows:
// half of depthRate, which is -d(z^2)/dtheta / z = -2 dz/dtheta.
// `risingSide` selects the one-sided limit at an edge point, see below.
inline double depthFallRate(const KernelInputs &c, const FacePoint &p, bool risingSide) {
    const double sin2T = std::sin(2 * p.theta);
    const double numerator = (c.twoRConeAbove * p.sinT + c.r2 * sin2T) * c.k2 + c.r2 * sin2T;
    if (!p.edge) {
        const double depthRate = numerator / p.z; // -2 dz/dtheta
        return depthRate * 0.5;
    }
    // At z = 0 depthRate is 0/0 or a number over 0. The numerator is
    // -d(z^2)/dtheta. Two cases:
    // - It vanishes too (within rounding): z^2 has a double zero, the face
    //   point grazes the cone surface (a cylinder that just touches the cone
    //   side, at fullContactAngle). The depth has its minimum 0 there with a
    //   kink: it falls at the rate L = (d^2(z^2)/dtheta^2 / 2)^0.5 before the
    //   point and rises at the same rate after it. The end-point value is the
    //   one-sided limit from the integration range: +L for kinds 1 and 4,
    //   whose ranges end there (the face still advancing onto the last point),
    //   -L for kind 5, whose range starts there.
    // - Otherwise z^2 has a simple zero: the face point crosses the cone's
    //   front-view outline (cylRadius = (H - h) k at theta = pi/2), where the
    //   depth falls to 0 with a vertical tangent and the rate grows without
    //   bound (an integrable end singularity, like 1/sqrt(pi/2 - theta)). No
    //   finite limit exists; the end point is given the value 0, so it adds no
    //   volume of its own and the interior points carry the integral.
    // Outside the cone (a radicand well below 0) the face point meets no
    // surface and does not move it: also 0.
    const double scale = (c.twoRConeAbove * std::fabs(p.sinT) + c.r2 * std::fabs(sin2T)) * c.k2 +
                         c.r2 * std::fabs(sin2T);
    if (std::fabs(numerator) <= 1e-9 * scale) {
        const double sin2 = p.sinT * p.sinT;
        const double cos2 = p.cosT * p.cosT;
        const double half2nd =
            c.r2 * c.k2 * sin2 - p.rho * c.r * c.k * p.cosT - c.r2 * cos2 + c.r2 * sin2;
        const double L = half2nd > 0 ? std::sqrt(half2nd) : 0.0;
        return risingSide ? -L : L;
    }
    return 0.0;
}

// Values of the integrands at the face point. Kinds 1, 4 and 5 multiply a
// face area by the rate -dz/dtheta at which the face advances (the area
// already counts both halves of the face), so that they integrate to
// volumes. Kind 3 integrates the area of a horizontal cone section in front of
// the fixed depth over the heights of the chord, so its rate is that
// of the chord's height, r sin(theta).
inline double kind1(const KernelInputs &c, const FacePoint &p) {
    return (p.theta * c.r2 - p.faceDrop * p.faceX) * depthFallRate(c, p, false);
}

// Kinds 2 and 6 with phi = surfaceAngle(c, p) given, for callers that need both.
inline double kind2(const KernelInputs &c, const FacePoint &p, double phi) {
    return (phi * (p.rho * p.rho) - p.z * p.faceX) * (c.r * p.sinT);
}

inline double kind3(const KernelInputs &c, const FacePoint &p) {
    const double rho2 = p.rho * p.rho;
    const double d = c.fixedDepth;
    // rho = 0 is the apex: a section of no area.
    if (rho2 - d * d >= 0 && p.rho > 0) {
        const double v = acosOf(d / p.rho);
        return (v * rho2 - d * std::pow(rho2 - d * d, 0.5)) * (c.r * p.sinT);
    }
    return 0.0;
}

inline double kind4(const KernelInputs &c, const FacePoint &p) {
    return (p.theta * c.r2 + std::fabs(p.faceDrop * p.faceX)) * depthFallRate(c, p, false);
}

inline double kind5(const KernelInputs &c, const FacePoint &p) {
    return (c.piR2 - (p.theta * c.r2 + std::fabs(p.faceDrop * p.faceX))) *
           (-depthFallRate(c, p, true));
}

inline double kind6(const KernelInputs &c, const FacePoint &p, double phi) {
    return 2 * phi * p.rho * c.slant * (c.r * p.sinT);
}

inline double kindValue(const KernelInputs &c, const FacePoint &p, Integrand kind) {
    switch (kind) {
    case Integrand::SegmentSweep:
        return kind1(c, p);
    case Integrand::SectionSegment:
        return kind2(c, p, surfaceAngle(c, p));
    case Integrand::SectionBeyondDepth:
        return kind3(c, p);
    case Integrand::LowerFaceSweep:
        return kind4(c, p);
    case Integrand::UpperFaceSweep:
        return kind5(c, p);
    case Integrand::ConeSurface:
        return kind6(c, p, surfaceAngle(c, p));
    }
    return 0.0;
}

// Composite Simpson rule over several integrands at once, each
// shared panel end evaluated once (2n + 1 evaluations instead of 3n). Every
// node is formed by the panel-by-panel expression (lower + (upper - lower)/n*j),
// and every sum is accumulated panel by panel in the same order
// sum = sum + (upper - lower)/(n*6) * (left + mid*4 + right), so each result
// is bit for bit that of the panel-by-panel form. `f(theta)` returns the K
// integrand values at theta.
template <std::size_t K, class F>
std::array<double, K> simpsonMulti(double lower, double upper, int n, F f) {
    std::array<double, K> sum{};
    if (n < 1)
        return sum;
    const double step = (upper - lower) / n;
    const double weight = (upper - lower) / (6.0 * n);
    double xLeft = lower + step * 0;
    std::array<double, K> fLeft = f(xLeft);
    for (int i = 1; i <= n; ++i) {
        const double xRight = lower + step * i;
        const std::array<double, K> fRight = f(xRight);
        const std::array<double, K> fMid = f((xLeft + xRight) / 2);
        for (std::size_t q = 0; q < K; ++q)
            sum[q] = sum[q] + weight * (fLeft[q] + fMid[q] * 4 + fRight[q]);
        xLeft = xRight;
        fLeft = fRight;
    }
    return sum;
}

} // namespace model_detail
