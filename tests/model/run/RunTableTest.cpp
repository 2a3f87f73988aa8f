// buildRunTable: the contacts in run order and the analysis rows.
#include "model/run/RunTable.h"
#include "model/geometry/Characteristics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

const double pi = std::numbers::pi;

// Number of the contact (1 for the first of the run) whose point is at face
// angle `deg` (by its x, y); 0 for none.
int columnOfAngle(const RunTable &table, double cylRadius, int deg) {
    const double theta = deg * pi / 180;
    const std::vector<Contact> &c = table.contacts;
    for (std::size_t i = 0; i < c.size(); ++i)
        if (std::fabs(c[i].x - cylRadius * std::sin(theta)) < 1e-9 &&
            std::fabs(c[i].y - cylRadius * std::cos(theta)) < 1e-9)
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

TEST(RunTable, DefaultTable) {
    const RunTable m = buildRunTable({130, 260, 115, 55});
    const std::vector<Contact> &c = m.contacts;
    ASSERT_EQ(c.size(), 181u);
    EXPECT_EQ(m.analysis.size(), 181u);
    EXPECT_FALSE(m.q6AngleTo);

    // Contact 1: the lowest face point.
    EXPECT_EQ(c[0].x, 0);
    EXPECT_EQ(c[0].y, 55);
    EXPECT_EQ(c[0].z, 100);
    // Contacts 1 to 94: 0 to 93 degrees in order.
    for (int i = 1; i <= 94; ++i)
        EXPECT_EQ(columnOfAngle(m, 55, i - 1), i) << i;
    // Contact 95: the highest point.
    EXPECT_EQ(columnOfAngle(m, 55, 180), 95);
    EXPECT_NEAR(c[94].y, -55, 1e-12);
    EXPECT_NEAR(c[94].z, 45, 1e-12);
    // Contact 181: 122 degrees.
    EXPECT_EQ(columnOfAngle(m, 55, 122), 181);
    EXPECT_NEAR(c[180].x, 46.64, 0.005);
    EXPECT_NEAR(c[180].y, -29.15, 0.005);
    EXPECT_NEAR(c[180].z, 34.35, 0.005);

    for (std::size_t i = 1; i < c.size(); ++i)
        ASSERT_LE(c[i].z, c[i - 1].z) << i;
    // The mirror: negated x, same y and depth.
    for (const Contact &p : c) {
        ASSERT_EQ(p.mirrored().x, -p.x);
        ASSERT_EQ(p.mirrored().y, p.y);
        ASSERT_EQ(p.mirrored().z, p.z);
    }
}

namespace {

std::array<double, 7> values(const AnalysisRow &a) {
    return {a.angle,      a.gap,          a.insertedLength, a.headPoint,
            a.sectorArea, a.triangleArea, a.segmentArea};
}

} // namespace

TEST(RunTable, DefaultAnalysisColumns) {
    const RunTable m = buildRunTable({130, 260, 115, 55});
    const std::vector<AnalysisRow> &a = m.analysis;
    const double c1[7] = {0, 17.5, 0, 0, 0, 0, 0};
    for (int row = 0; row < 7; ++row)
        EXPECT_NEAR(values(a[0])[row], c1[row], 1e-12) << row;
    const double c46[7] = {45, 10.015, 16.685, 33.369, 55.0 * 55 * pi / 4, 55.0 * 55 / 2, 863.329};
    const double tol46[7] = {1e-9, 5e-4, 5e-4, 5e-4, 1e-9, 1e-9, 5e-4};
    for (int row = 0; row < 7; ++row)
        EXPECT_NEAR(values(a[45])[row], c46[row], tol46[row]) << row;
    const double c181[7] = {180, -127.5, 55, 110, 55.0 * 55 * pi, 0, 55.0 * 55 * pi};
    for (int row = 0; row < 7; ++row)
        EXPECT_NEAR(values(a[180])[row], c181[row], 1e-9) << row;
    // Angle order, not depth order.
    for (int n = 1; n <= 181; ++n)
        ASSERT_NEAR(a[n - 1].angle, n - 1, 1e-9);
    // The gap at the half apex angle would be minGap; at 45 degrees it is larger.
    EXPECT_GT(a[45].gap, computeCharacteristics({130, 260, 115, 55}).minGap);
}

TEST(RunTable, StickingOutSkipsTheAnglesOutsideTheCone) {
    const RunTable m = buildRunTable({130, 260, 115, 70});
    ASSERT_EQ(m.contacts.size(), 137u);
    const std::vector<AnalysisRow> &a = m.analysis;
    ASSERT_EQ(a.size(), 137u);
    for (int n = 1; n <= 95; ++n)
        EXPECT_NEAR(a[n - 1].angle, n - 1, 1e-9);
    for (int n = 96; n <= 137; ++n)
        EXPECT_NEAR(a[n - 1].angle, 139 + (n - 96), 1e-9);
}

TEST(RunTable, EqualDepthsKeepIncreasingAngle) {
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
        const RunTable m = buildRunTable({130, 260, c.h, c.r});
        const int i = columnOfAngle(m, c.r, c.first);
        const int j = columnOfAngle(m, c.r, c.second);
        ASSERT_GT(i, 0);
        ASSERT_GT(j, 0);
        EXPECT_EQ(j, i + 1);
        const std::vector<Contact> &contacts = m.contacts;
        if (c.exactTie)
            EXPECT_EQ(contacts[i - 1].z, contacts[j - 1].z);
        else
            EXPECT_GT(contacts[i - 1].z, contacts[j - 1].z);
    }
}

TEST(RunTable, ThinCylinderIsInAngleOrder) {
    // r = 20: fullContactAngle is 180 degrees, the depth falls all the way up.
    ASSERT_EQ(computeCharacteristics({130, 260, 115, 20}).fullContactAngle, pi);
    const RunTable m = buildRunTable({130, 260, 115, 20});
    ASSERT_EQ(m.contacts.size(), 181u);
    for (int i = 1; i <= 181; ++i)
        EXPECT_EQ(columnOfAngle(m, 20, i - 1), i) << i;
}
