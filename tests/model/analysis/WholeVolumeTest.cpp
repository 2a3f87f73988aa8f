// Q6's boundary and the whole inserted volume of the quiz.
#include "model/analysis/WholeVolume.h"
#include "model/parameters/Startup.h"
#include "model/run/Run.h"
#include "model/text/NumberText.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(Q6Boundary, AnglesVolumeAndRatio) {
    const struct {
        double fraction;
        double angleToDegrees;
        const char *volume; // to two decimals
        const char *ratio;  // to three
    } cases[] = {{0.5, 60, "21105.87", "2.221"},
                 {1.0, 90, nullptr, nullptr},
                 {0.3, 45.572996, nullptr, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fraction);
        const Q6Boundary q6 = q6Boundary(startupDimensions(), c.fraction);
        EXPECT_EQ(q6.fraction, c.fraction);
        EXPECT_NEAR(q6.angleTo * 180 / std::numbers::pi, c.angleToDegrees, 1e-6);
        EXPECT_EQ(q6.angleTo, q6AngleTo(c.fraction));
        if (c.volume) {
            EXPECT_EQ(fixedText(q6.volume, 2), c.volume);
            EXPECT_EQ(fixedText(q6.ratio, 3), c.ratio);
        }
        EXPECT_GT(q6.volume, 0);
    }
}

// The two parts of the black volume at the boundary half way up the face.
TEST(WholeVolume, PartsOfTheDefaults) {
    const Q6Boundary q6 = q6Boundary(startupDimensions(), 0.5);
    const WholeVolume w = wholeVolume(startupDimensions(), q6);
    EXPECT_EQ(fixedText(w.part1, 2), "10810.46");
    EXPECT_EQ(fixedText(w.part2, 2), "10453.78");
}

} // namespace
