// contactset: the contact, mirror and analysis tables.
#include "model/Contact.h"
#include "model/Judge.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using model_test::startupState;
using model_test::stateWith;

namespace {

const double pi = 4 * std::atan(1.0);

// Column of the contact table whose point is at face angle `deg` (by its x, y).
int columnOfAngle(const ModelState &m, int deg) {
    const double theta = deg * pi / 180;
    for (int i = 1; i <= m.results.contactCount; ++i)
        if (std::fabs(m.results.contactX[i] - m.parameters.cylRadius * std::sin(theta)) < 1e-9 &&
            std::fabs(m.results.contactY[i] - m.parameters.cylRadius * std::cos(theta)) < 1e-9)
            return i;
    return 0;
}

} // namespace

TEST(Contactset, DefaultTable) {
    ModelState m = startupState();
    judgeset(m);
    contactset(m);
    ASSERT_EQ(m.results.contactCount, 181);
    EXPECT_GT(m.results.scanAngle, pi);
    EXPECT_LT(m.results.scanAngle, pi + m.constants.radPerDeg);

    // Entry 1: the lowest face point.
    EXPECT_EQ(m.results.contactX[1], 0);
    EXPECT_EQ(m.results.contactY[1], 55);
    EXPECT_EQ(m.results.contactZ[1], 100);
    // Entries 1 to 94: 0 to 93 degrees in order.
    for (int i = 1; i <= 94; ++i)
        EXPECT_EQ(columnOfAngle(m, i - 1), i) << i;
    // Entry 95: the highest point.
    EXPECT_EQ(columnOfAngle(m, 180), 95);
    EXPECT_NEAR(m.results.contactY[95], -55, 1e-12);
    EXPECT_NEAR(m.results.contactZ[95], 45, 1e-12);
    // Entry 181: 122 degrees.
    EXPECT_EQ(columnOfAngle(m, 122), 181);
    EXPECT_NEAR(m.results.contactX[181], 46.64, 0.005);
    EXPECT_NEAR(m.results.contactY[181], -29.15, 0.005);
    EXPECT_NEAR(m.results.contactZ[181], 34.35, 0.005);
    // Column 0 stays 0.
    EXPECT_EQ(m.results.contactZ[0], 0);
    EXPECT_EQ(m.results.analysisTable[0][0], 0);

    for (int i = 2; i <= m.results.contactCount; ++i)
        ASSERT_LE(m.results.contactZ[i], m.results.contactZ[i - 1]) << i;
    // The mirror: negated x, same y and depth, all taken.
    for (int i = 1; i <= m.results.contactCount; ++i) {
        ASSERT_EQ(m.results.mirrorX[i], -m.results.contactX[i]);
        ASSERT_EQ(m.results.mirrorY[i], m.results.contactY[i]);
        ASSERT_EQ(m.results.mirrorZ[0][i], m.results.contactZ[i]);
        ASSERT_EQ(m.results.mirrorZ[1][i], 1);
    }
}

TEST(Contactset, DefaultAnalysisColumns) {
    ModelState m = startupState();
    judgeset(m);
    contactset(m);
    const auto &a = m.results.analysisTable;
    const double c1[7] = {0, 17.5, 0, 0, 0, 0, 0};
    for (int row = 0; row < 7; ++row)
        EXPECT_NEAR(a[row][1], c1[row], 1e-12) << row;
    const double c46[7] = {45, 10.015, 16.685, 33.369, 55.0 * 55 * pi / 4, 55.0 * 55 / 2, 863.329};
    const double tol46[7] = {1e-9, 5e-4, 5e-4, 5e-4, 1e-9, 1e-9, 5e-4};
    for (int row = 0; row < 7; ++row)
        EXPECT_NEAR(a[row][46], c46[row], tol46[row]) << row;
    const double c181[7] = {180, -127.5, 55, 110, 55.0 * 55 * pi, 0, 55.0 * 55 * pi};
    for (int row = 0; row < 7; ++row)
        EXPECT_NEAR(a[row][181], c181[row], 1e-9) << row;
    // Angle order, not depth order.
    for (int n = 1; n <= 181; ++n)
        ASSERT_NEAR(a[0][n], n - 1, 1e-9);
    // Row 1 at the half apex angle would be minGap; at 45 degrees it is larger.
    EXPECT_GT(a[1][46], m.results.minGap);
}

TEST(Contactset, StickingOutSkipsTheAnglesOutsideTheCone) {
    ModelState m = stateWith(130, 260, 115, 70);
    judgeset(m);
    contactset(m);
    ASSERT_EQ(m.results.contactCount, 137);
    for (int n = 1; n <= 95; ++n)
        EXPECT_NEAR(m.results.analysisTable[0][n], n - 1, 1e-9);
    for (int n = 96; n <= 137; ++n)
        EXPECT_NEAR(m.results.analysisTable[0][n], 139 + (n - 96), 1e-9);
    EXPECT_EQ(m.results.analysisTable[0][138], 0);
}

TEST(Contactset, EqualDepthsKeepIncreasingAngle) {
    struct Case {
        double h, r;
        int first, second; // angles, in table order
        bool exactTie;
    };
    const Case cases[] = {
        // 120 and 180 degrees both at depth 55 exactly.
        {110, 40, 120, 180, true},
        // 90 degrees lands a hair below 45 (the swept angle's rounding), so
        // 180 degrees, at 45, comes first.
        {110, 60, 180, 90, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << " r " << c.r);
        ModelState m = stateWith(130, 260, c.h, c.r);
        judgeset(m);
        contactset(m);
        const int i = columnOfAngle(m, c.first);
        const int j = columnOfAngle(m, c.second);
        ASSERT_GT(i, 0);
        ASSERT_GT(j, 0);
        EXPECT_EQ(j, i + 1);
        if (c.exactTie)
            EXPECT_EQ(m.results.contactZ[i], m.results.contactZ[j]);
        else
            EXPECT_GT(m.results.contactZ[i], m.results.contactZ[j]);
    }
}

TEST(Contactset, ThinCylinderIsInAngleOrder) {
    // r = 20: fullContactAngle is 180 degrees, the depth falls all the way up.
    ModelState m = stateWith(130, 260, 115, 20);
    judgeset(m);
    ASSERT_EQ(m.results.fullContactAngle, pi);
    contactset(m);
    ASSERT_EQ(m.results.contactCount, 181);
    for (int i = 1; i <= 181; ++i)
        EXPECT_EQ(columnOfAngle(m, i - 1), i) << i;
}
