// The run's speed choices.
#include "model/run/RunSpeed.h"

#include <gtest/gtest.h>

TEST(RunSpeed, IntervalBetweenTicks) {
    // The base interval divided by the speed: 100 / 0.25 = 400, so a faster run has shorter gaps.
    const std::pair<double, int> cases[] = {{0.25, 400}, {0.5, 200}, {1, 100}, {2, 50}, {4, 25}};
    for (const auto &[speed, interval] : cases)
        EXPECT_EQ(tickInterval(100, speed), interval) << speed;
}

TEST(RunSpeed, KeptChoiceOnlyWhenOffered) {
    EXPECT_EQ(chosenRunSpeed(std::nullopt), 1);
    EXPECT_EQ(chosenRunSpeed(4.0), 4);
    EXPECT_EQ(chosenRunSpeed(0.25), 0.25);
    // Within the range but not an offered speed, so it falls back to 1.
    EXPECT_EQ(chosenRunSpeed(3.0), 1);
    EXPECT_EQ(chosenRunSpeed(-1.0), 1);
}
