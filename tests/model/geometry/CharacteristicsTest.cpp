// computeCharacteristics: characteristic quantities, V and S, their labels.
#include "model/geometry/Characteristics.h"
#include "model/geometry/Kernels.h"
#include "model/text/NumberText.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/KernelLiteral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using model_detail::integrand_literal;
using model_detail::integrateSimpson_literal_with;
using model_test::degrees;

namespace {
const double pi = std::numbers::pi;
// Cone radius 130, cone height 260, cylinder axis height 115, cylinder radius 55. Height over
// radius is exactly 2, so many expected values below reduce to simple fractions.
const Dimensions startup{130, 260, 115, 55};
} // namespace

TEST(Characteristics, StartupParameters) {
    const Characteristics c = computeCharacteristics(startup);
    EXPECT_FALSE(c.sticksOut);
    EXPECT_EQ(c.crossings.count, 0);
    EXPECT_EQ(c.halfApexAngle, std::atan(0.5));
    // The largest radius that still fits is the distance from the cylinder's axis to the cone's
    // side: (260 - 115) * sin(atan(0.5)) = 64.846. The gap is what radius 55 leaves of it, 9.846.
    EXPECT_EQ(fixedText(c.minGap, 3), "9.846");
    EXPECT_EQ(fixedText(c.maxRadius, 3), "64.846");
    EXPECT_EQ(plainText(c.maxRadius), "64.8459713474939");
    // The cosine is -(260 - 115) / (55 * (1 + 2^2)), with 2 the cone's height over its radius.
    EXPECT_EQ(c.fullContactAngle, Acos(-145.0 / 275));
    EXPECT_EQ(fixedText(degrees(c.fullContactAngle), 3), "121.821");
    // 275 u^2 + 290 u + 15 = 0, discriminant 260^2, roots -3/55 and -1.
    EXPECT_TRUE(c.hasTopContact);
    EXPECT_NEAR(c.topContactAngle, Acos(-3.0 / 55), 1e-15);
    EXPECT_EQ(fixedText(degrees(c.topContactAngle), 3), "93.127");

    // V is the volume of the cylinder inside the cone (see VolumeCheckTest).
    ASSERT_TRUE(c.inserted);
    // A reference into c, reached only when the assertion above has found a value to dereference.
    const VolumeAndArea &j = *c.inserted;
    EXPECT_EQ(fixedText(j.volume, 3), "306546.626");
    EXPECT_EQ(fixedText(j.area, 3), "11770.678");
    // Compared exactly, so the total must be added in this order: floating-point sums depend on
    // it. The rounded parts in the tooltip add up to 306546.625, one unit off the caption's last
    // digit.
    EXPECT_EQ(j.volume, j.v1 + j.v2 + j.v3 + j.v4 + j.v5);
    EXPECT_EQ(j.area, j.s1 + j.s2);

    // One blank after "V=" (ten characters), two after "S=" (nine).
    const LabelText volume = volumeLabel(c);
    EXPECT_EQ(volume.caption, "V= 306546.626");
    EXPECT_EQ(volume.tooltip, "円柱先端面のすべてが挿入・接触したときの挿入総体積 V (mm³)"
                              "(内訳：V1=100417.553, V2=75593.703, V3=107327.430, "
                              "V4=18571.749, V5=4636.190)");
    EXPECT_TRUE(volume.visible);
    const LabelText area = areaLabel(c);
    EXPECT_EQ(area.caption, "S=  11770.678");
    // The ratio at the end is S over the cylinder's end face: 11770.678 / (pi * 55^2) = 1.239.
    EXPECT_EQ(area.tooltip,
              "円柱先端面のすべてが挿入・接触したときの挿入接点で囲まれた円錐表面積 S (mm²)"
              "(内訳：S1=9637.754, S2=2132.924)、円柱先端面積比=1.239");
    EXPECT_TRUE(area.visible);
}

TEST(Characteristics, StickingOutHidesVAndS) {
    const Characteristics c = computeCharacteristics({130, 260, 115, 70});
    EXPECT_TRUE(c.sticksOut);
    EXPECT_EQ(c.crossings.count, 2);
    // The fitting radius does not depend on the cylinder's own, so the gap is 64.846 - 70,
    // negative once the cylinder sticks out.
    EXPECT_EQ(fixedText(c.minGap, 3), "-5.154");
    EXPECT_TRUE(c.hasTopContact);
    // With radius 70 the quadratic is 350 u^2 + 290 u - 60 = 0, with roots 12/70 and -1. The
    // positive root puts the angle below 90 degrees.
    EXPECT_EQ(fixedText(std::cos(c.topContactAngle), 6), "0.171429");
    EXPECT_EQ(fixedText(degrees(c.topContactAngle), 3), "80.129");
    EXPECT_EQ(fixedText(degrees(c.fullContactAngle), 3), "114.474");
    EXPECT_FALSE(c.inserted);
    const LabelText volume = volumeLabel(c);
    const LabelText area = areaLabel(c);
    // The number is padded to eleven characters, so 0.000 follows six blanks.
    EXPECT_EQ(volume.caption, "V=      0.000");
    EXPECT_EQ(area.caption, "S=      0.000");
    EXPECT_EQ(volume.tooltip, "");
    EXPECT_EQ(area.tooltip, "");
    EXPECT_FALSE(volume.visible);
    EXPECT_FALSE(area.visible);
}

TEST(Characteristics, ThinCylinderTakesTheSecondRootAndFullContactAtTheTop) {
    const Characteristics c = computeCharacteristics({130, 260, 115, 10});
    // Ratio -2.9 is clamped: the whole face has touched at its top.
    EXPECT_EQ(c.fullContactAngle, pi);
    // First root exactly -1: the tie rule takes -4.8, whose angle is pi.
    EXPECT_TRUE(c.hasTopContact);
    EXPECT_EQ(c.topContactAngle, pi);
    ASSERT_TRUE(c.inserted);
    // Both parts are integrated from the full contact angle to pi; with that angle at pi the
    // interval is empty and they are exactly 0.
    EXPECT_EQ(c.inserted->v4, 0);
    EXPECT_EQ(c.inserted->v5, 0);
    EXPECT_GT(c.inserted->volume, 0);
}

TEST(Characteristics, TopAngleIsNeverStale) {
    // A first root of exactly 0 is a real angle of 90 degrees, not the angle
    // of the parameters before; the quiz does not ask for it.
    ASSERT_NE(computeCharacteristics(startup).topContactAngle, pi / 2);
    // Here the quadratic is 300 u^2 + 300 u = 0, with roots 0 and -1.
    const Characteristics c = computeCharacteristics({130, 260, 110, 60});
    EXPECT_FALSE(c.hasTopContact);
    EXPECT_EQ(c.topContactAngle, pi / 2);

    // A zero discriminant: the double root -1, the top point itself.
    const Characteristics z = computeCharacteristics({100, 100, 40, 30});
    EXPECT_TRUE(z.hasTopContact);
    EXPECT_EQ(z.topContactAngle, pi);
}

TEST(Characteristics, PartsAreTheLiteralIntegralsBitForBit) {
    const Dimensions sets[] = {{130, 260, 115, 55},
                               {130, 260, 115, 10},
                               {87.5, 143.25, 61.75, 33.3},
                               {150, 300, 200, 40},
                               {60, 280, 90, 12.75}};
    for (const Dimensions &d : sets) {
        SCOPED_TRACE(testing::Message() << d.coneRadius << " " << d.coneHeight << " " << d.cylHeight
                                        << " " << d.cylRadius);
        const Characteristics c = computeCharacteristics(d);
        // A failure here ends the whole test, leaving the remaining sets unchecked.
        ASSERT_TRUE(c.inserted);
        const double full = c.fullContactAngle;
        const int n = simpsonIntervals;
        const VolumeAndArea &j = *c.inserted;
        // Panel by panel over the straight formulas: 3n evaluations each.
        auto straight = [&](double a, double b, Integrand kind) {
            return integrateSimpson_literal_with(integrandInputs(d), a, b, n, kind,
                                                 integrand_literal);
        };
        EXPECT_EQ(j.v1, straight(0, pi / 2, Integrand::SegmentSweep));
        EXPECT_EQ(j.v2, straight(pi / 2, full, Integrand::LowerFaceSweep));
        EXPECT_EQ(j.v3, straight(0, full, Integrand::SectionSegment));
        // The same integrand as v3, split at the full contact angle; s1 and s2 share theirs
        // likewise. Integrating once from 0 to pi would place the Simpson nodes elsewhere and lose
        // the exact match.
        EXPECT_EQ(j.v4, straight(full, pi, Integrand::SectionSegment));
        EXPECT_EQ(j.v5, straight(full, pi, Integrand::UpperFaceSweep));
        EXPECT_EQ(j.s1, straight(0, full, Integrand::ConeSurface));
        EXPECT_EQ(j.s2, straight(full, pi, Integrand::ConeSurface));
    }
}

TEST(Characteristics, TouchingCylinderGivesFiniteVolumeAndArea) {
    Dimensions d = startup;
    // The radius is the computed double itself, not the printed 15 digits, so the gap is as near 0
    // as rounding allows.
    d.cylRadius = computeCharacteristics(startup).maxRadius;
    EXPECT_EQ(plainText(d.cylRadius), "64.8459713474939");
    const Characteristics c = computeCharacteristics(d); // zero within rounding
    ASSERT_TRUE(c.inserted);
    EXPECT_FALSE(c.sticksOut);
    EXPECT_TRUE(std::isfinite(c.inserted->volume));
    EXPECT_TRUE(std::isfinite(c.inserted->area));
    // The start-up volume, for radius 55: the wider cylinder at the same height must enclose more.
    EXPECT_GT(c.inserted->volume, 306546.626);
    EXPECT_TRUE(volumeLabel(c).visible);
}
