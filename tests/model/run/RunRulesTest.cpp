// The run's rules: the Q6 boundary, the ticks' stepping.
#include "model/run/Run.h"
#include "model/text/NumberText.h"
#include "tests/support/ModelAfterRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(Q6Boundary, FractionFromOneSinglePrecisionDraw) {
    const struct {
        float u;
        double fraction;
    } cases[] = {
        {0.2f, 0.74},   {0.5f, 0.6},   {0.9f, 1.0}, {0.0f, 0.5},
        {0.9999f, 1.0}, {0.35f, 0.41}, // 1.2 times the draw in double: 0.41999..., not 0.42
    };
    for (const auto &c : cases)
        EXPECT_NEAR(q6FractionOf(c.u), c.fraction, 1e-12) << c.u;
}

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
        ModelState m = modelAfterRun();
        m.quiz.blackVolume = 7;
        setQ6Boundary(m, c.fraction);
        EXPECT_EQ(m.quiz.q6Fraction, c.fraction);
        EXPECT_EQ(m.quiz.q6AngleFrom, 0);
        EXPECT_NEAR(m.quiz.q6AngleTo * 180 / std::numbers::pi, c.angleToDegrees, 1e-6);
        if (c.volume) {
            EXPECT_EQ(fixedText(m.quiz.q6Volume, 2), c.volume);
            EXPECT_EQ(fixedText(m.quiz.q6Ratio, 3), c.ratio);
        }
        EXPECT_GT(m.quiz.q6Volume, 0);
        EXPECT_FALSE(m.quiz.blackVolume) << "computed again for the new boundary";
    }
}

TEST(RunStep, InThenOutWithTheEndOfEachPhase) {
    RunState run;
    run.runIndex = 1;
    const int16_t count = 3;
    std::vector<RunEvent> events;
    std::vector<int16_t> shown;
    for (int tick = 0; tick < 6; ++tick) {
        shown.push_back(run.runIndex);
        events.push_back(stepRun(run, count));
        if (events.back() == RunEvent::InsertionEnded) {
            EXPECT_EQ(run.runIndex, 4) << "one past the last until the extraction begins";
            beginExtraction(run, count);
        }
    }
    EXPECT_EQ(shown, (std::vector<int16_t>{1, 2, 3, 3, 2, 1}));
    EXPECT_EQ(events, (std::vector<RunEvent>{RunEvent::Continues, RunEvent::Continues,
                                             RunEvent::InsertionEnded, RunEvent::Continues,
                                             RunEvent::Continues, RunEvent::ExtractionEnded}));
    EXPECT_EQ(run.runIndex, 0);
}

} // namespace
