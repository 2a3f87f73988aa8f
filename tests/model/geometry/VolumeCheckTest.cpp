// V against a direct computation of the volume of the
// part of the cylinder inside the cone when the whole face has touched.
#include "model/geometry/Characteristics.h"
#include "tests/support/Integrate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

const double pi = std::numbers::pi;

// Volume of { (x, y, z): (x, y) in the face disk, zMin <= z, x^2 + z^2 <=
// rho(y)^2 }, with rho(y) = (H - y) k the cone's radius at height y and zMin
// the least contact depth over the face. The length along z at (x, y) is
// max(0, sqrt(rho^2 - x^2) - zMin); its integral over x is taken in closed
// form, the one over y by adaptive quadrature in y = h - r cos t, split where
// the integrand has kinks.
double directVolume(double R, double H, double h, double r) {
    const double k = R / H;
    const double d = H - h;
    // Contact depth squared over u = cos(theta): a convex quadratic.
    const double qa = (k * k + 1) * r * r, qb = 2 * k * k * d * r, qc = k * k * d * d - r * r;
    const double u = std::clamp(-qb / (2 * qa), -1.0, 1.0);
    const double zMin = std::sqrt(std::max(0.0, qa * u * u + qb * u + qc));

    auto slice = [&](double y) { // integral over x at height y
        const double rho = (H - y) * k;
        const double w = std::sqrt(std::max(0.0, r * r - (y - h) * (y - h)));
        if (rho <= zMin)
            return 0.0;
        const double a = std::sqrt(rho * rho - zMin * zMin);
        const double b = std::min(w, a);
        const double root = std::sqrt(std::max(0.0, rho * rho - b * b));
        const double arcs = (b * root + rho * rho * std::asin(std::min(1.0, b / rho))) / 2;
        return 2 * (arcs - zMin * b);
    };
    auto integrand = [&](double t) { return slice(h - r * std::cos(t)) * r * std::sin(t); };

    // Kinks: where the half width w meets a, and where rho = zMin.
    std::vector<double> breaks = {0, pi};
    auto addHeight = [&](double y) {
        if (y > h - r && y < h + r)
            breaks.push_back(std::acos(std::clamp((h - y) / r, -1.0, 1.0)));
    };
    addHeight(H - zMin / k);
    // r^2 - (y - h)^2 = (H - y)^2 k^2 - zMin^2
    const double A = -(1 + k * k), B = 2 * h + 2 * k * k * H,
                 C = r * r - h * h - k * k * H * H + zMin * zMin;
    const double disc = B * B - 4 * A * C;
    if (disc >= 0) {
        addHeight((-B + std::sqrt(disc)) / (2 * A));
        addHeight((-B - std::sqrt(disc)) / (2 * A));
    }
    std::sort(breaks.begin(), breaks.end());
    double volume = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i)
        volume += integrate(integrand, breaks[i], breaks[i + 1], 1e-7);
    return volume;
}

} // namespace

TEST(VolumeCheck, MendedVolumeIsTheVolumeInsideTheCone) {
    struct Set {
        double R, H, h, r;
    };
    const Set sets[] = {
        {130, 260, 115, 55},         // the defaults
        {130, 260, 115, 10},         // full contact at the top of the face
        {87.5, 143.25, 61.75, 33.3}, // fractional values
        {150, 300, 200, 40},
        {60, 280, 90, 12.75},
        {130, 260, 115, 64.8459713474939}, // touching the cone side
    };
    for (const Set &s : sets) {
        SCOPED_TRACE(testing::Message() << s.R << " " << s.H << " " << s.h << " " << s.r);
        const Characteristics c = computeCharacteristics({s.R, s.H, s.h, s.r});
        ASSERT_TRUE(c.inserted);
        const double direct = directVolume(s.R, s.H, s.h, s.r);
        EXPECT_NEAR(c.inserted->volume, direct, 1e-6 * direct);
    }
    // The defaults' volume to the shown digits.
    EXPECT_NEAR(directVolume(130, 260, 115, 55), 306546.626, 5e-4);
}
