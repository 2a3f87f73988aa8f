// computeCharacteristics: characteristic quantities, V and S, their labels.
#include "model/geometry/Judge.h"
#include "model/analysis/WholeVolume.h"
#include "model/geometry/Kernels.h"
#include "model/run/Run.h"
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
using model_test::startupState;
using model_test::stateWith;

namespace {
// Angles are compared with EXPECT_EQ further down, so this must be the very double that Acos
// returns when it clamps an argument below -1.
const double pi = std::numbers::pi;
}

TEST(Characteristics, StartupParameters) {
    ModelState m = startupState();
    computeCharacteristics(m);
    const JudgeParts &j = m.results.judge;
    // Putting the side line y = 260 - 2x into the circle x^2 + (y - 115)^2 = 55^2 gives 5x^2 -
    // 580x + 18000 = 0. Since 580^2 = 336400 is less than 4 * 5 * 18000 = 360000, there is no real
    // root and the cylinder stays inside.
    EXPECT_EQ(m.results.sideQuadA, 5);
    EXPECT_EQ(m.results.sideQuadB, -580);
    EXPECT_EQ(j.sideQuadC, 145.0 * 145 - 55.0 * 55);
    EXPECT_LT(m.results.sideDiscriminant, 0);
    EXPECT_EQ(m.results.halfApexAngle, std::atan(0.5));
    // The gap is maxRadius less the radius: 145 / sqrt(5) = 64.846, less 55 leaves 9.846. It turns
    // negative once the cylinder sticks out.
    EXPECT_EQ(fixedText(m.results.minGap, 3), "9.846");
    EXPECT_EQ(fixedText(m.results.maxRadius, 3), "64.846");
    EXPECT_EQ(plainText(m.results.maxRadius), "64.8459713474939");
    // The contact depth squared is quadratic in the cosine of the angle, and its vertex lies at
    // -145/275 = -0.527. The depth is least there, so that point of the face touches last.
    EXPECT_EQ(m.results.fullContactAngle, Acos(-145.0 / 275));
    EXPECT_EQ(fixedText(degrees(m.results.fullContactAngle), 3), "121.821");
    // 275 u^2 + 290 u + 15 = 0, discriminant 260^2, roots -3/55 and -1.
    EXPECT_EQ(j.topQuadA, 275);
    EXPECT_EQ(j.topQuadB, 290);
    EXPECT_EQ(j.topQuadC, 15);
    EXPECT_EQ(j.topDiscriminant, 260.0 * 260);
    EXPECT_NEAR(m.results.topContactCos, -3.0 / 55, 1e-16);
    // The second value repeats the first unless the first root is the top point itself; the thin
    // cylinder below takes that other branch.
    EXPECT_EQ(j.topContactCos2, m.results.topContactCos);
    EXPECT_EQ(fixedText(degrees(m.results.topContactAngle), 3), "93.127");

    // V is the volume of the cylinder inside the cone (see VolumeCheckTest).
    EXPECT_EQ(fixedText(j.insertedVolume, 3), "306546.626");
    EXPECT_EQ(fixedText(j.enclosedArea, 3), "11770.678");
    // Exact equality holds only while the sum is taken in this order, because floating-point
    // addition is not associative.
    EXPECT_EQ(j.insertedVolume, j.volumeV1 + j.volumeV2 + j.volumeV3 + j.volumeV4 + j.volumeV5);
    EXPECT_EQ(j.enclosedArea, j.areaS1 + j.areaS2);

    // One blank after "V=" (ten characters), two after "S=" (nine).
    EXPECT_EQ(m.results.volumeLabel.caption, "V= 306546.626");
    // The parts are rounded one by one, so the printed ones may miss the total in the last digit:
    // here they add up to 306546.625, not .626.
    EXPECT_EQ(m.results.volumeLabel.tooltip,
              "円柱先端面のすべてが挿入・接触したときの挿入総体積 V (mm³)"
              "(内訳：V1=100417.553, V2=75593.703, V3=107327.430, "
              "V4=18571.749, V5=4636.190)");
    EXPECT_TRUE(m.results.volumeLabel.visible);
    EXPECT_EQ(m.results.areaLabel.caption, "S=  11770.678");
    // The closing ratio is S over the area of the face disk: 11770.678 / (pi * 55^2) = 1.239.
    EXPECT_EQ(m.results.areaLabel.tooltip,
              "円柱先端面のすべてが挿入・接触したときの挿入接点で囲まれた円錐表面積 S (mm²)"
              "(内訳：S1=9637.754, S2=2132.924)、円柱先端面積比=1.239");
    EXPECT_TRUE(m.results.areaLabel.visible);
}

TEST(Characteristics, StickingOutKeepsTheParts) {
    ModelState m = startupState();
    computeCharacteristics(m);
    // This has to be a copy: the second call writes into the same results, and a reference would
    // compare them with themselves.
    const JudgeParts before = m.results.judge;
    // 70 is above the largest fitting radius of 64.846, so the next call finds a gap of -5.154.
    // The angles are still worked out anew, while the totals become 0, the labels are emptied and
    // hidden, and the parts keep the values for radius 55.
    m.parameters.cylRadius = 70;
    computeCharacteristics(m);
    EXPECT_GT(m.results.sideDiscriminant, 0);
    EXPECT_EQ(fixedText(m.results.minGap, 3), "-5.154");
    EXPECT_EQ(fixedText(m.results.topContactCos, 6), "0.171429");
    EXPECT_EQ(fixedText(degrees(m.results.topContactAngle), 3), "80.129");
    EXPECT_EQ(fixedText(degrees(m.results.fullContactAngle), 3), "114.474");
    EXPECT_EQ(m.results.judge.insertedVolume, 0);
    EXPECT_EQ(m.results.judge.enclosedArea, 0);
    EXPECT_EQ(m.results.judge.volumeV1, before.volumeV1);
    EXPECT_EQ(m.results.judge.volumeV5, before.volumeV5);
    EXPECT_EQ(m.results.judge.areaS2, before.areaS2);
    EXPECT_EQ(m.results.volumeLabel.caption, "V=      0.000");
    EXPECT_EQ(m.results.areaLabel.caption, "S=      0.000");
    EXPECT_EQ(m.results.volumeLabel.tooltip, "");
    EXPECT_EQ(m.results.areaLabel.tooltip, "");
    EXPECT_FALSE(m.results.volumeLabel.visible);
    EXPECT_FALSE(m.results.areaLabel.visible);
}

TEST(Characteristics, ThinCylinderTakesTheSecondRootAndFullContactAtTheTop) {
    ModelState m = stateWith(130, 260, 115, 10);
    computeCharacteristics(m);
    // Ratio -2.9 is clamped: the whole face has touched at its top.
    EXPECT_EQ(m.results.fullContactAngle, pi);
    // First root exactly -1: the tie rule takes -4.8, whose angle is pi.
    EXPECT_NEAR(m.results.topContactCos, -4.8, 1e-14);
    EXPECT_EQ(m.results.judge.topContactCos2, m.results.topContactCos);
    EXPECT_EQ(m.results.topContactAngle, pi);
    // With full contact at pi, the ranges of V4 and V5 run from pi to pi and are empty, so V
    // consists of the first three parts.
    EXPECT_EQ(m.results.judge.volumeV4, 0);
    EXPECT_EQ(m.results.judge.volumeV5, 0);
    EXPECT_GT(m.results.judge.insertedVolume, 0);
}

TEST(Characteristics, TopAngleIsNeverStale) {
    // A first root of exactly 0 is a real angle of 90 degrees, not the angle
    // of the parameters before; topContactCos 0 still tells the quiz "no such
    // angle".
    ModelState m = startupState();
    computeCharacteristics(m);
    ASSERT_NE(m.results.topContactAngle, pi / 2);
    // These lengths make the first root exactly 0: 1 - 2 * 0.25 * 150 / (1.25 * 60) = 1 - 1.
    m.parameters.cylHeight = 110;
    m.parameters.cylRadius = 60;
    computeCharacteristics(m);
    EXPECT_EQ(m.results.topContactCos, 0);
    EXPECT_EQ(m.results.topContactAngle, pi / 2);

    // A zero discriminant: the double root -1, the top point itself.
    ModelState z = stateWith(100, 100, 40, 30);
    computeCharacteristics(z);
    EXPECT_EQ(z.results.judge.topDiscriminant, 0);
    EXPECT_EQ(z.results.topContactCos, -1);
    EXPECT_EQ(z.results.topContactAngle, pi);
}

TEST(Characteristics, PartsAreTheLiteralIntegralsBitForBit) {
    struct Set {
        double R, H, h, r;
    };
    const Set sets[] = {{130, 260, 115, 55},
                        {130, 260, 115, 10},
                        {87.5, 143.25, 61.75, 33.3},
                        {150, 300, 200, 40},
                        {60, 280, 90, 12.75}};
    for (const Set &s : sets) {
        SCOPED_TRACE(testing::Message() << s.R << " " << s.H << " " << s.h << " " << s.r);
        ModelState m = stateWith(s.R, s.H, s.h, s.r);
        computeCharacteristics(m);
        // The parts are refreshed only when the cylinder fits; for a set that sticks out, the
        // comparisons below would read values that were not computed for it.
        ASSERT_LE(m.results.sideDiscriminant, 0);
        const double full = m.results.fullContactAngle;
        const int32_t n = simpsonIntervals;
        const JudgeParts &j = m.results.judge;
        // Panel by panel over the straight formulas: 3n evaluations each.
        auto straight = [&](double a, double b, Integrand kind) {
            return integrateSimpson_literal_with(integrandInputs(m), a, b, n, kind,
                                                 integrand_literal);
        };
        // V1 and V2 meet at pi/2, while the other ranges meet at the full contact angle. That
        // angle lies above pi/2 for these sets because its cosine is negative.
        EXPECT_EQ(j.volumeV1, straight(0, pi / 2, Integrand::SegmentSweep));
        EXPECT_EQ(j.volumeV2, straight(pi / 2, full, Integrand::LowerFaceSweep));
        EXPECT_EQ(j.volumeV3, straight(0, full, Integrand::SectionSegment));
        EXPECT_EQ(j.volumeV4, straight(full, pi, Integrand::SectionSegment));
        EXPECT_EQ(j.volumeV5, straight(full, pi, Integrand::UpperFaceSweep));
        EXPECT_EQ(j.areaS1, straight(0, full, Integrand::ConeSurface));
        EXPECT_EQ(j.areaS2, straight(full, pi, Integrand::ConeSurface));
    }
}

TEST(Characteristics, TouchingCylinderGivesFiniteVolumeAndArea) {
    ModelState m = startupState();
    computeCharacteristics(m);
    // maxRadius depends on the cone and the axis height but not on the radius, so the value from
    // the first call still holds after this change.
    m.parameters.cylRadius = m.results.maxRadius;
    EXPECT_EQ(plainText(m.parameters.cylRadius), "64.8459713474939");
    computeCharacteristics(m);
    // Rounding could push the discriminant just above 0; the cylinder would then count as sticking
    // out and V would be 0.
    ASSERT_LE(m.results.sideDiscriminant, 0); // zero within rounding
    EXPECT_NEAR(m.results.sideDiscriminant, 0, 1e-9);
    EXPECT_TRUE(std::isfinite(m.results.judge.insertedVolume));
    EXPECT_TRUE(std::isfinite(m.results.judge.enclosedArea));
    // The thicker touching cylinder must hold more than the 306546.626 of radius 55, which also
    // rules out a total left over from the first call.
    EXPECT_GT(m.results.judge.insertedVolume, 306546.626);
    EXPECT_TRUE(m.results.volumeLabel.visible);
}

// The quiz's Q6 volumes: the boundary of the run start and the two parts
// of the answer evaluation.
TEST(Kernels, QuestionSixVolumesOfTheDefaults) {
    ModelState m = startupState();
    computeCharacteristics(m);
    setQ6Boundary(m, 0.5);
    EXPECT_EQ(fixedText(m.quiz.q6Volume, 2), "21105.87");

    computeBlackVolume(m);
    // The two parts are not a split of q6Volume: they add up to 21264.24, against 21105.87 above.
    EXPECT_EQ(fixedText(m.quiz.blackVolume1, 2), "10810.46");
    EXPECT_EQ(fixedText(m.quiz.blackVolume2, 2), "10453.78");
}
