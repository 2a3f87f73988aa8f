// The run's rules: the Q6 boundary, the cursor's stepping.
#include "model/run/Run.h"
#include "model/run/RunCursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Q6Boundary, FractionFromOneSinglePrecisionDraw) {
    const struct {
        // The draw stays a float because its rounding decides the result: 0.35f lies just below
        // 0.35, so 1.2 times it, cut to hundredths, is 0.41. The other cases show 0.24 raised by
        // half to 0.74, 0.6 kept, and 1.08 held at 1.
        float u;
        double fraction;
    } cases[] = {
        {0.2f, 0.74},   {0.5f, 0.6},   {0.9f, 1.0}, {0.0f, 0.5},
        {0.9999f, 1.0}, {0.35f, 0.41}, // 1.2 times the draw in double: 0.41999..., not 0.42
    };
    for (const auto &c : cases)
        EXPECT_NEAR(q6FractionOf(c.u), c.fraction, 1e-12) << c.u;
}

TEST(RunCursor, InThenOutWithTheEndOfEachPhase) {
    RunCursor cursor;
    const std::size_t count = 3;
    std::vector<RunEvent> events;
    std::vector<std::size_t> shown;
    std::vector<std::size_t> ticks;
    for (int tick = 0; tick < 6; ++tick) {
        ticks.push_back(ticksShown(cursor, count));
        // The two conversions must invert each other. At the turn, 3 ticks must give the
        // extraction's start, not the insertion's end.
        EXPECT_EQ(cursorAfter(ticks.back(), count), cursor);
        EXPECT_EQ(pendingEnd(cursor, count), RunEvent::Continues);
        // Read before advance, which moves the cursor past this entry.
        shown.push_back(nextEntry(cursor, count));
        events.push_back(advance(cursor, count));
        if (events.back() == RunEvent::InsertionEnded) {
            EXPECT_EQ(cursor, (RunCursor{RunPhase::Insertion, 3})) << "until the extraction begins";
            EXPECT_EQ(pendingEnd(cursor, count), RunEvent::InsertionEnded);
            // advance does not change phase by itself; the caller does it here.
            cursor = extractionStart();
        }
    }
    // The extraction takes the entries back from the last to the first.
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1, 2, 2, 1, 0}));
    EXPECT_EQ(ticks, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(events, (std::vector<RunEvent>{RunEvent::Continues, RunEvent::Continues,
                                             RunEvent::InsertionEnded, RunEvent::Continues,
                                             RunEvent::Continues, RunEvent::ExtractionEnded}));
    EXPECT_EQ(cursor, runEnd(count));
    EXPECT_EQ(pendingEnd(cursor, count), RunEvent::ExtractionEnded);
    EXPECT_EQ(ticksShown(cursor, count), 6u);
}

} // namespace
