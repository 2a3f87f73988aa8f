// The front view's section during a run: readouts and κ.
#include "model/run/Section.h"
#include "tests/support/ModelAfterRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The contact depth of the face point at face angle t, straight from the
// cone: the section radius at its height against its offset from the axis.
double depthAt(const Characteristics &m, double t) {
    const Dimensions &p = m.dimensions;
    const double rho =
        (p.coneHeight - p.cylHeight + p.cylRadius * std::cos(t)) * (p.coneRadius / p.coneHeight);
    return std::sqrt(rho * rho - std::pow(p.cylRadius * std::sin(t), 2));
}

// κ lies on the face's upper branch where the cone has the same depth as at
// the contact: it is the other face angle of that depth.
TEST(Kappa, OtherFaceAngleOfTheSameDepth) {
    const Characteristics m = afterRun().characteristics;
    const double top = m.topContactAngle; // 93.127 degrees
    const double degree = std::numbers::pi / 180;
    for (const double deg : {94.0, 100.0, 110.0, 121.0}) {
        SCOPED_TRACE(deg);
        const Kappa k = kappa(m, deg * degree);
        ASSERT_TRUE(k.reached);
        ASSERT_TRUE(k.found);
        EXPECT_GT(k.angle, deg * degree);
        EXPECT_LE(k.angle, std::numbers::pi);
        EXPECT_NEAR(depthAt(m, k.angle), depthAt(m, deg * degree), 1e-9);
    }
    EXPECT_FALSE(kappa(m, top).reached);
    EXPECT_FALSE(kappa(m, 45 * degree).reached);
}

TEST(Kappa, ReadoutBeforeTheTopAndAfter) {
    const Characteristics m = afterRun().characteristics;
    ContactTick t;
    t.x = 55 * std::sin(1.0);
    t.y = 55 * std::cos(1.0);
    t.z = depthAt(m, 1.0);
    t.faceAngle = 1.0;
    const Readouts before = readouts(m, t);
    EXPECT_EQ(before.kappa, "κ=.....");
    EXPECT_EQ(before.theta, "θ= 57.3");

    const double after = 110 * std::numbers::pi / 180;
    t = {};
    t.x = 55 * std::sin(after);
    t.y = 55 * std::cos(after);
    t.z = depthAt(m, after);
    t.faceAngle = after;
    const Readouts r = readouts(m, t);
    ASSERT_TRUE(r.kappa.has_value());
    const double shown = std::stod(r.kappa->substr(std::string("κ=").size()));
    EXPECT_NEAR(shown, kappa(m, after).angle * 180 / std::numbers::pi, 0.05);
    EXPECT_EQ(r.y, "y= 18.8"); // upward positive: 55 cos 110° below the axis is -18.81
}

} // namespace
