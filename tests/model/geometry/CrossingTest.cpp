// Where the cylinder meets the cone's side line in the front view.
#include "model/geometry/Characteristics.h"
#include "model/geometry/Crossings.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct CrossingCase {
    const char *name;
    double R, H, h, r;
    int count;
    const char *sideCaptions[2];  // as the side view window labels them
    const char *frontCaptions[2]; // as the front view window labels them
};

const CrossingCase crossingCases[] = {
    {"start-up values lie inside", 130, 260, 115, 55, 0, {}, {}},
    {"r 70 sticks out twice",
     130,
     260,
     115,
     70,
     2,
     {"z1=69.790 y1=120.420", "z2=46.210 y2=167.580"},
     {"x1=69.790 y1=120.420", "x2=46.210 y2=167.580"}},
    // The side slope -3/4 makes the touching radius 4/5 of H - h, and every
    // term of the discriminant exact: it is 0.
    {"r 44 at R 140 H 105 h 50 touches once",
     140,
     105,
     50,
     44,
     1,
     {"z1=26.400 y1=85.200"},
     {"x1=26.400 y1=85.200"}},
};

void PrintTo(const CrossingCase &c, std::ostream *out) {
    *out << c.name;
}

class Crossing : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(Crossing, PointsAndCaptions) {
    const CrossingCase &c = GetParam();
    const SideCrossings crossings = sideCrossings({c.R, c.H, c.h, c.r});
    const Characteristics characteristics = computeCharacteristics({c.R, c.H, c.h, c.r});
    EXPECT_EQ(characteristics.crossings.count, c.count);
    EXPECT_EQ(characteristics.sticksOut, c.count == 2);
    ASSERT_EQ(crossings.count, c.count);
    const double xs[2] = {crossings.x1, crossings.x2};
    const double ys[2] = {crossings.y1, crossings.y2};
    for (int i = 0; i < c.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(crossingCaption("z", i + 1, xs[i], ys[i]), c.sideCaptions[i]);
        EXPECT_EQ(crossingCaption("x", i + 1, xs[i], ys[i]), c.frontCaptions[i]);
        // On the side line and on the cylinder's circle.
        EXPECT_NEAR(ys[i], c.H - c.H / c.R * xs[i], 1e-9);
        EXPECT_NEAR(xs[i] * xs[i] + (ys[i] - c.h) * (ys[i] - c.h), c.r * c.r, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Crossings, Crossing, ::testing::ValuesIn(crossingCases),
                         [](const auto &p) { return caseName(p); });

TEST(Crossings, WarningNamesTheLargestRadiusThatFits) {
    EXPECT_EQ(protrusionWarning(computeCharacteristics({130, 260, 115, 70})),
              "円柱が円錐からはみ出します！\r\n"
              "円柱の太さの補正を推奨します。\r\n"
              "（64.846以下）\r\n"
              "併せて、はみ出す部分の座標を表示します。");
}

} // namespace
