// Start-up values, the parameters by index, resetForParameters.
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// A Parameters object is filled by setStartupValues, then its values and ranges are read by index
// and, in the next test, matched with the named fields. The last test hands resetForParameters a
// ResetEffects that writes down each call, so the order and number of effects can be compared as
// one list.
TEST(StartupValues, Parameters) {
    Parameters p;
    setStartupValues(p);
    const double values[] = {130, 260, 115, 55};
    const Range ranges[] = {{50, 150}, {100, 300}, {10, 250}, {10, 100}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.parameter(k), values[k]);
        EXPECT_EQ(p.range(k).min, ranges[k].min);
        EXPECT_EQ(p.range(k).max, ranges[k].max);
    }
}

TEST(Parameters, IndexAndFieldNameReachTheSameValueAndRange) {
    Parameters p;
    setStartupValues(p);
    // Both lists follow the index order 0 to 3, in which the cylinder's height comes before its
    // radius. A change of that order must be made in both.
    double Parameters::*fields[] = {&Parameters::coneRadius, &Parameters::coneHeight,
                                    &Parameters::cylHeight, &Parameters::cylRadius};
    Range Parameters::*rangeFields[] = {&Parameters::coneRadiusRange, &Parameters::coneHeightRange,
                                        &Parameters::cylHeightRange, &Parameters::cylRadiusRange};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Writing by index and reading by name, then the reverse, shows shared storage. The values
        // differ for each k, so swapped indices are noticed. Neither route clamps: index 1 takes
        // 71.25 although its range starts at 100.
        p.parameter(k) = 70.25 + k;
        EXPECT_EQ(p.*fields[k], 70.25 + k);
        p.*fields[k] = 12.5 * k;
        const Parameters &cp = p;
        EXPECT_EQ(cp.parameter(k), 12.5 * k);
        // Addresses are compared, since a second Range with equal numbers would pass a comparison
        // of values.
        EXPECT_EQ(&p.range(k), &(p.*rangeFields[k]));
        EXPECT_EQ(&cp.range(k), &(p.*rangeFields[k]));
    }
    // 4 is the first index past the end and -1 the last one before the start.
    EXPECT_THROW(p.parameter(4), std::out_of_range);
    EXPECT_THROW(p.range(-1), std::out_of_range);
}

namespace {

class RecordingEffects : public ResetEffects {
public:
    std::vector<std::string> calls;
    void forgetRun() override { calls.push_back("forget"); }
    void hideProtrusionLabels() override { calls.push_back("hide"); }
    void clearReadouts() override { calls.push_back("readouts"); }
    void disableRunButtons() override { calls.push_back("disable"); }
    void closeAnalysisWindows() override { calls.push_back("close"); }
};

} // namespace

TEST(ResetForParameters, UserInterfaceEffectsFollowInOrder) {
    RecordingEffects ui;
    resetForParameters(ui);
    EXPECT_EQ(ui.calls,
              (std::vector<std::string>{"forget", "hide", "readouts", "disable", "close"}));
    // Again, with nothing open: the same five calls, nothing else happens.
    resetForParameters(ui);
    // The recorder is not emptied between the calls, so the second reset adds its five words to
    // the first five.
    EXPECT_EQ(ui.calls,
              (std::vector<std::string>{"forget", "hide", "readouts", "disable", "close", "forget",
                                        "hide", "readouts", "disable", "close"}));
}
