// Start-up values, the parameters by index, resetForParameters.
#include "model/geometry/Contact.h"
#include "model/geometry/Judge.h"
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

using model_test::startupState;

TEST(StartupValues, ConstantsAndParameters) {
    ModelState m;
    setStartupValues(m);
    EXPECT_EQ(m.constants.radPerDeg, std::numbers::pi / 180);
    EXPECT_EQ(m.constants.timerInterval, 100);

    const double values[] = {130, 260, 115, 55};
    const Range ranges[] = {{50, 150}, {100, 300}, {10, 250}, {10, 100}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.parameters.parameter(k), values[k]);
        EXPECT_EQ(m.parameters.range(k).min, ranges[k].min);
        EXPECT_EQ(m.parameters.range(k).max, ranges[k].max);
    }
}

TEST(ModelStateParameters, IndexAndFieldNameReachTheSameValueAndRange) {
    ModelState m;
    setStartupValues(m);
    double Parameters::*fields[] = {&Parameters::coneRadius, &Parameters::coneHeight,
                                    &Parameters::cylHeight, &Parameters::cylRadius};
    Range Parameters::*rangeFields[] = {&Parameters::coneRadiusRange, &Parameters::coneHeightRange,
                                        &Parameters::cylHeightRange, &Parameters::cylRadiusRange};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        m.parameters.parameter(k) = 70.25 + k;
        EXPECT_EQ(m.parameters.*fields[k], 70.25 + k);
        m.parameters.*fields[k] = 12.5 * k;
        const ModelState &cm = m;
        EXPECT_EQ(cm.parameters.parameter(k), 12.5 * k);
        EXPECT_EQ(&m.parameters.range(k), &(m.parameters.*rangeFields[k]));
        EXPECT_EQ(&cm.parameters.range(k), &(m.parameters.*rangeFields[k]));
    }
    EXPECT_THROW(m.parameters.parameter(4), std::out_of_range);
    EXPECT_THROW(m.parameters.range(-1), std::out_of_range);
}

TEST(ResetForParameters, SlopesAndTablesOfTheStartupValues) {
    const ModelState m = startupState();
    EXPECT_EQ(m.results.sideSlope, -2);
    EXPECT_EQ(m.results.radiusPerHeight, 0.5);
    // One contact per whole degree from 0 to 180 once a run starts; none yet.
    EXPECT_EQ(std::floor(std::numbers::pi / m.constants.radPerDeg), 180);
    for (const auto &[name, table] : model_test::tables(m)) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(table.empty());
    }
}

TEST(ResetForParameters, ClearsTablesAndCountAfterARun) {
    ModelState m = startupState();
    computeCharacteristics(m);
    buildContactTable(m);
    ASSERT_EQ(m.results.contacts.size(), 181u);
    ASSERT_NE(m.results.contacts[0].z, 0);
    const double volume = m.results.judge.insertedVolume;
    const double angle = m.results.topContactAngle;

    NoResetEffects ui;
    resetForParameters(m, ui);
    for (const auto &[name, table] : model_test::tables(m)) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(table.empty());
    }
    // The characteristic quantities and parameters stay.
    EXPECT_EQ(m.results.judge.insertedVolume, volume);
    EXPECT_EQ(m.results.topContactAngle, angle);
    EXPECT_EQ(m.parameters.cylRadius, 55);
}

namespace {

// Records the effects with what the model had done when each came.
class RecordingEffects : public ResetEffects {
public:
    explicit RecordingEffects(const ModelState &m) : m_(m) {}
    std::vector<std::string> calls;
    void hideProtrusionLabels() override { record("hide"); }
    void clearReadouts() override { record("readouts"); }
    void disableRunButtons() override { record("disable"); }
    void closeAnalysisWindows() override { record("close"); }

private:
    void record(const std::string &what) {
        // The slopes and the emptied run data come before any effect.
        const bool done =
            m_.results.sideSlope == -m_.parameters.coneHeight / m_.parameters.coneRadius &&
            m_.results.contacts.empty() && m_.results.analysis.empty();
        calls.push_back(what + (done ? "" : " (too early)"));
    }
    const ModelState &m_;
};

} // namespace

TEST(ResetForParameters, UserInterfaceEffectsFollowInOrder) {
    ModelState m;
    setStartupValues(m);
    m.results.contacts.assign(17, Contact{});
    RecordingEffects ui(m);
    resetForParameters(m, ui);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"hide", "readouts", "disable", "close"}));
    // Again, with nothing open: the same four calls, nothing else happens.
    m.parameters.coneRadius = 100;
    resetForParameters(m, ui);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"hide", "readouts", "disable", "close", "hide",
                                                  "readouts", "disable", "close"}));
    EXPECT_EQ(m.results.radiusPerHeight, 100.0 / 260);
}
