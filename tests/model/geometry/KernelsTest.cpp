// The numeric kernels: Acos, integrateSimpson and integrand.
#include "model/geometry/Kernels.h"
#include "model/geometry/Characteristics.h"
#include "model/parameters/Startup.h"
#include "tests/support/KernelLiteral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {
const double pi = std::numbers::pi;

// The kernels over the lengths `m`, the integrand by its number (1 to 6;
// any other number is none), `depth` the fixed depth of the third.
Integrand integrand(int kind) {
    return static_cast<Integrand>(kind);
}
double value(const Dimensions &m, double theta, int kind, double depth = 0) {
    return integrand(integrandInputs(m, depth), theta, integrand(kind));
}
double integral(const Dimensions &m, double a, double b, int n, int kind, double depth = 0) {
    return integrateSimpson(integrandInputs(m, depth), a, b, n, integrand(kind));
}
double literalValue(const Dimensions &m, double theta, int kind, double depth) {
    return model_detail::integrand_literal(integrandInputs(m, depth), theta, integrand(kind));
}
double literalIntegral(const Dimensions &m, double a, double b, int n, int kind, double depth) {
    return model_detail::integrateSimpson_literal(integrandInputs(m, depth), a, b, n,
                                                  integrand(kind));
}
} // namespace

TEST(Acos, TotalOverAllRealsWithClamping) {
    struct Case {
        double x, expected;
    };
    const Case exact[] = {{0, pi / 2}, {1, 0}, {2, 0}, {-1, pi}, {-3, pi}, {1e300, 0}};
    for (const Case &c : exact) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Acos(c.x), c.expected);
    }
    // pi/3 and 2pi/3 hold only to the last place (atan of a quotient).
    const Case near[] = {{0.5, pi / 3}, {-0.5, 2 * pi / 3}, {std::sqrt(0.5), pi / 4}};
    for (const Case &c : near) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(Acos(c.x), c.expected, 4e-16 * c.expected);
    }
    for (double x = -1; x <= 1; x += 0.001) {
        const double a = Acos(x);
        ASSERT_GE(a, 0);
        ASSERT_LE(a, pi);
        ASSERT_NEAR(a, std::acos(x), 1e-13) << x;
    }
}

TEST(IntegralSimpson, CountsBoundsAndDirection) {
    const Dimensions m = startupDimensions();
    EXPECT_EQ(integral(m, 0, pi / 2, 0, 1), 0);
    EXPECT_EQ(integral(m, 0, pi / 2, -5, 1), 0);
    EXPECT_EQ(integral(m, 1, 1, simpsonIntervals, 6), 0);

    const double forward = integral(m, 0.3, 2.1, simpsonIntervals, 6);
    const double backward = integral(m, 2.1, 0.3, simpsonIntervals, 6);
    EXPECT_GT(forward, 0);
    EXPECT_NEAR(backward, -forward, 1e-12 * forward);

    // One panel is the plain Simpson rule.
    const double a = 0.2, b = 0.9;
    const double one =
        (b - a) / 6 * (value(m, a, 2) + 4 * value(m, (a + b) / 2, 2) + value(m, b, 2));
    EXPECT_DOUBLE_EQ(integral(m, a, b, 1, 2), one);
}

TEST(IntegralSimpson, SharedPanelEndsGiveTheLiteralSumsBitForBit) {
    struct Set {
        double R, H, h, r;
    };
    const Set sets[] = {{130, 260, 115, 55}, {130, 260, 115, 10},  {87.5, 143.25, 61.75, 33.3},
                        {150, 300, 200, 40}, {60, 280, 90, 12.75}, {150, 100, 50, 50}};
    int compared = 0;
    for (const Set &s : sets) {
        const Dimensions m{s.R, s.H, s.h, s.r};
        const double depth = 0.7 * (s.H - s.h) * (s.R / s.H);
        const double full = computeCharacteristics(m).fullContactAngle;
        const double bounds[][2] = {{0, pi / 2}, {pi / 2, full}, {0, full},
                                    {full, pi},  {2.5, 0.25},    {0.1, 3.0}};
        for (int kind = 0; kind <= 7; ++kind) {
            for (const auto &bd : bounds) {
                for (int n : {1, 7, 1000, simpsonIntervals}) {
                    SCOPED_TRACE(testing::Message()
                                 << s.R << " " << s.H << " " << s.h << " " << s.r << " kind "
                                 << kind << " [" << bd[0] << ", " << bd[1] << "] n " << n);
                    const double fast = integral(m, bd[0], bd[1], n, kind, depth);
                    const double literal = literalIntegral(m, bd[0], bd[1], n, kind, depth);
                    if (!std::isfinite(literal))
                        continue; // the straight formulas fail at the domain's edge
                    ASSERT_EQ(fast, literal);
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST(CalcFunc, EqualsTheStraightFormulasInsideTheDomain) {
    struct Set {
        double R, H, h, r;
    };
    const Set sets[] = {{130, 260, 115, 55},
                        {130, 260, 115, 70},
                        {87.5, 143.25, 61.75, 33.3},
                        {150, 300, 200, 40},
                        {60, 280, 90, 12.75}};
    for (const Set &s : sets) {
        const Dimensions m{s.R, s.H, s.h, s.r};
        const double depth = 0.6 * (s.H - s.h) * (s.R / s.H);
        for (int i = 0; i <= 3000; ++i) {
            const double theta = pi * i / 3000;
            for (int kind = 1; kind <= 6; ++kind) {
                const double literal = literalValue(m, theta, kind, depth);
                if (!std::isfinite(literal))
                    continue; // outside the domain
                ASSERT_EQ(value(m, theta, kind, depth), literal)
                    << s.R << " " << s.H << " " << s.h << " " << s.r << " theta " << theta
                    << " kind " << kind;
            }
        }
    }
}

TEST(CalcFunc, ValuesAtTheStartupParameters) {
    const Dimensions m = startupDimensions();
    double depth = 30;
    for (int kind = 1; kind <= 6; ++kind)
        EXPECT_EQ(value(m, 0, kind, depth), 0) << kind; // -0 == 0 for kind 5
    for (int kind : {0, 7, -1, 32767})
        for (double theta : {0.0, 0.7, pi / 2, 2.9})
            EXPECT_EQ(value(m, theta, kind, depth), 0);

    // theta = pi/2: rho = 72.5, z = 47.236, depthRate = 84.416 = -2 dz/dtheta;
    // kinds 1, 4 and 5 use -dz/dtheta, half of it.
    const double rho = 72.5;
    const double z = std::sqrt(rho * rho - 55.0 * 55.0);
    EXPECT_NEAR(z, 47.236, 5e-4);
    const double depthRate = (2 * 55.0 * 145.0 * 0.25) / z;
    EXPECT_NEAR(depthRate, 84.416, 5e-4);
    const double k1 = value(m, pi / 2, 1);
    EXPECT_NEAR(k1, pi / 2 * 55 * 55 * depthRate / 2, 1e-9 * k1);
    EXPECT_NEAR(value(m, pi / 2, 4), k1, 1e-9 * k1);
    EXPECT_NEAR(value(m, pi / 2, 5), -k1, 1e-9 * k1);

    // Kind 3 is 0 where the fixed depth exceeds the section radius.
    depth = 80; // rho is at most (H - h + r) k = 100
    EXPECT_GT(value(m, 0.5, 3, depth), 0);
    for (double theta : {2.0, 2.5, 3.0, pi}) // rho <= 80 from about 74 degrees on
        EXPECT_EQ(value(m, theta, 3, depth), 0) << theta;
}

TEST(CalcFunc, FiniteAtTheEdgeOfTheDomain) {
    // A cylinder touching the cone side: z = 0 at fullContactAngle.
    Dimensions touching = startupDimensions();
    touching.cylRadius = computeCharacteristics(touching).maxRadius;
    const Characteristics c = computeCharacteristics(touching);
    ASSERT_FALSE(c.sticksOut);
    const double full = c.fullContactAngle;
    for (int kind = 1; kind <= 6; ++kind)
        EXPECT_TRUE(std::isfinite(value(touching, full, kind))) << kind;
    // The end value of kinds 4 and 5 is the limit from their side of the range.
    const double step = 1e-6;
    EXPECT_NEAR(value(touching, full, 4), value(touching, full - step, 4),
                1e-4 * value(touching, full - step, 4));
    EXPECT_NEAR(value(touching, full, 5), value(touching, full + step, 5),
                1e-4 * value(touching, full + step, 5));

    // cylRadius = (H - h) k: z = 0 at pi/2, where the depth's rate has no
    // finite limit; the apex case h + r = H with R = H: rho = 0 at pi.
    const Dimensions side{130, 260, 115, 145 * 0.5};
    const Dimensions apex{120, 120, 60, 60};
    for (const Dimensions *m : {&side, &apex})
        for (int kind = 1; kind <= 6; ++kind)
            for (double theta : {pi / 2, pi, 0.0, 2.0})
                EXPECT_TRUE(std::isfinite(value(*m, theta, kind)))
                    << m->cylRadius << " kind " << kind << " theta " << theta;
    // The Q6 volume of the run start ending at pi/2 (q6Fraction 1) is finite.
    EXPECT_TRUE(std::isfinite(integral(side, 0, Acos(0), simpsonIntervals, 1)));
}
