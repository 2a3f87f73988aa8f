// Start-up values, the parameters by index, initialset.
#include "model/Contact.h"
#include "model/Judge.h"
#include "model/Reset.h"
#include "model/Startup.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using model_test::startupState;

// The four values and ranges are listed in index order: cone radius, cone height, cylinder height,
// cylinder radius. The comparisons are exact, so pi has to come out as the same double as 4 *
// atan(1), not merely close to it.
TEST(StartupValues, ConstantsParametersAndViewGeometry) {
    ModelState m;
    setStartupValues(m);
    EXPECT_EQ(m.pi, 4 * std::atan(1.0));
    EXPECT_EQ(m.radPerDeg, m.pi / 180);
    EXPECT_EQ(m.drawScale, 0.5);
    EXPECT_EQ(m.timerInterval, 100);
    EXPECT_EQ(m.knobHomeLeft, 2595);

    const double values[] = {130, 260, 115, 55};
    const Range ranges[] = {{50, 150}, {100, 300}, {10, 250}, {10, 100}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.parameter(k), values[k]);
        EXPECT_EQ(m.range(k).min, ranges[k].min);
        EXPECT_EQ(m.range(k).max, ranges[k].max);
    }

    EXPECT_EQ(m.drawWidth, 349);
    EXPECT_EQ(m.drawHeight, 421);
    EXPECT_EQ(m.frontHeight, 213);
    EXPECT_EQ(m.viewCenterX, 174);
    EXPECT_EQ(m.sideBaseY, 371);
    EXPECT_EQ(m.frontBaseY, 163);
    EXPECT_EQ(m.planCenterX, 174);
    EXPECT_EQ(m.planCenterY, 125);
    EXPECT_EQ(m.frontCenterX, 174);
}

// 2700 differs from the 2595 that the start-up values give, so the check passes only if the
// argument reaches the field.
TEST(StartupValues, KnobHomeIsTakenAsGiven) {
    ModelState m;
    setStartupConstants(m, 2700);
    EXPECT_EQ(m.knobHomeLeft, 2700);
}

TEST(ModelStateParameters, IndexAndFieldNameReachTheSameValueAndRange) {
    ModelState m;
    setStartupValues(m);
    double ModelState::*fields[] = {&ModelState::coneRadius, &ModelState::coneHeight,
                                    &ModelState::cylHeight, &ModelState::cylRadius};
    Range ModelState::*rangeFields[] = {&ModelState::coneRadiusRange, &ModelState::coneHeightRange,
                                        &ModelState::cylHeightRange, &ModelState::cylRadiusRange};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // A write through the index must show in the field, and a write to the field must show
        // through the index. Each k gets its own numbers (70.25, 71.25 and so on, then 0, 12.5,
        // 25, 37.5), so two swapped indices would fail.
        m.parameter(k) = 70.25 + k;
        EXPECT_EQ(m.*fields[k], 70.25 + k);
        m.*fields[k] = 12.5 * k;
        // The const reference picks the const overloads, which have their own index mapping to
        // check.
        const ModelState &cm = m;
        EXPECT_EQ(cm.parameter(k), 12.5 * k);
        // Addresses are compared, so returning a copy, or another range with equal bounds, would
        // not pass.
        EXPECT_EQ(&m.range(k), &(m.*rangeFields[k]));
        EXPECT_EQ(&cm.range(k), &(m.*rangeFields[k]));
    }
    // Valid indices are 0 to 3; these are the first one past either end.
    EXPECT_THROW(m.parameter(4), std::out_of_range);
    EXPECT_THROW(m.range(-1), std::out_of_range);
}

TEST(Initialset, SlopesAndTablesOfTheStartupValues) {
    const ModelState m = startupState();
    // -260 / 130 = -2 and 130 / 260 = 0.5, both exact in binary, so no tolerance is needed.
    EXPECT_EQ(m.sideSlope, -2);
    EXPECT_EQ(m.radiusPerHeight, 0.5);
    // N = floor(pi / radPerDeg) + 2 = 182: indices 0..182.
    EXPECT_EQ(std::floor(m.pi / m.radPerDeg), 180);
    for (const auto &[name, table] : model_test::tables(m)) {
        SCOPED_TRACE(name);
        EXPECT_EQ(table->size(), 183u);
    }
}

TEST(Initialset, ClearsTablesAndCountAfterARun) {
    ModelState m = startupState();
    judgeset(m);
    contactset(m);
    // Without these two checks the test could pass on tables that had been empty all along.
    ASSERT_EQ(m.contactCount, 181);
    ASSERT_NE(m.contactZ[1], 0);
    // Both are read before the reset, to be compared with what is left after it.
    const double volume = m.judge.insertedVolume;
    const double angle = m.topContactAngle;

    NoResetEffects ui;
    initialset(m, ui);
    for (const auto &[name, table] : model_test::tables(m)) {
        SCOPED_TRACE(name);
        ASSERT_EQ(table->size(), 183u);
        for (double v : *table)
            ASSERT_EQ(v, 0);
    }
    // No count without data.
    EXPECT_EQ(m.contactCount, 0);
    // The characteristic quantities and parameters stay.
    EXPECT_EQ(m.judge.insertedVolume, volume);
    EXPECT_EQ(m.topContactAngle, angle);
    EXPECT_EQ(m.cylRadius, 55);
}

namespace {

// Records the effects with what the model had done when each came.
class RecordingEffects : public ResetEffects {
public:
    // Keeps a reference, not a copy, so each call sees the model as it stands at that moment. The
    // model must outlive the recorder.
    explicit RecordingEffects(const ModelState &m) : m_(m) {}
    std::vector<std::string> calls;
    void hideProtrusionLabels() override { record("hide"); }
    void clearReadouts() override { record("readouts"); }
    void disableRunButtons() override { record("disable"); }
    void closeAnalysisWindows() override { record("close"); }

private:
    void record(const std::string &what) {
        // Steps 1 and 2 are done before any effect.
        const bool done = m_.sideSlope == -m_.coneHeight / m_.coneRadius &&
                          m_.contactZ.size() == 183 && m_.contactCount == 0;
        // An effect that comes too early changes its own text, so the comparison of the call list
        // catches wrong timing as well as wrong order.
        calls.push_back(what + (done ? "" : " (too early)"));
    }
    const ModelState &m_;
};

} // namespace

TEST(Initialset, UserInterfaceEffectsFollowInOrder) {
    ModelState m;
    setStartupValues(m);
    // A leftover count, so the recorder finds 0 only if initialset cleared it before the first
    // effect.
    m.contactCount = 17;
    RecordingEffects ui(m);
    initialset(m, ui);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"hide", "readouts", "disable", "close"}));
    // Again, with nothing open: the same four calls, nothing else happens.
    m.coneRadius = 100;
    // The changed radius makes the slope -2.6, so the recorder also notices a slope left over from
    // the first call. The list is not emptied in between, hence eight entries.
    initialset(m, ui);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"hide", "readouts", "disable", "close", "hide",
                                                  "readouts", "disable", "close"}));
    EXPECT_EQ(m.radiusPerHeight, 100.0 / 260);
}
