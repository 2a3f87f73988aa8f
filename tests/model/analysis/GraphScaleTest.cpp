// The analysis graph's axes: the ranges its data reach, the round steps they
// are cut into, the ticks and the captions.
#include "model/analysis/GraphScale.h"
#include "tests/support/CaseName.h"
#include "tests/support/ModelAfterRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Steps such as 0.1 and 0.2 have no exact binary value, so axis ends built from them are compared
// with this margin.
constexpr double tolerance = 1e-9;

// An axis case gives a data range and the axis expected from it: the lower end, the captioned step
// and the finer tick step. The upper end is not listed because it follows as lowest + graphSteps *
// step.
struct AxisCase {
    std::string name;
    bool angles; // degrees, else mm
    GraphRange range;
    double lowest, step, tickStep;
    std::vector<std::string> captions;
};

void PrintTo(const AxisCase &c, std::ostream *os) {
    *os << c.name;
}

class GraphAxisTest : public ::testing::TestWithParam<AxisCase> {};

// Besides the listed numbers, this checks the rule behind them, that the axis encloses its range
// at both ends.
TEST_P(GraphAxisTest, RoundStepsTicksAndCaptions) {
    const AxisCase &c = GetParam();
    const GraphAxis axis = c.angles ? angleAxis(c.range) : lengthAxis(c.range);
    EXPECT_NEAR(axis.lowest, c.lowest, tolerance);
    EXPECT_NEAR(axis.step, c.step, tolerance);
    EXPECT_NEAR(axis.highest, c.lowest + graphSteps * c.step, tolerance);
    EXPECT_NEAR(axis.tickStep, c.tickStep, tolerance);
    // Ticks are counted at both ends, so 180 / 10 gives 19. The quotient is rounded because one
    // like 1.8 / 0.1 may land just below a whole number, and cutting it off would lose a tick.
    EXPECT_EQ(axis.tickCount(), std::lround(graphSteps * c.step / c.tickStep) + 1);
    EXPECT_LE(axis.lowest, c.range.lowest);
    EXPECT_GE(axis.highest, c.range.highest);
    std::vector<std::string> captions;
    // Captions stand at the steps, not at the ticks, and include both ends: seven for six steps.
    for (int i = 0; i <= graphSteps; ++i)
        captions.push_back(graphCaption(axis.value(i)));
    EXPECT_EQ(captions, c.captions);
}

// The cases sit where the step has to change. Six steps of 30 end at 180, so 181 needs 45 and the
// axis runs to 270. From -12 to 300, steps of 50 starting at -50 would stop at 250, so the step is
// 100 and the axis runs from -100 to 500. A range of no width still gets a positive step: 7 to 7
// becomes 7 to 8.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphAxisTest,
    ::testing::Values(AxisCase{"the face's half turn",
                               true,
                               {0, 180},
                               0,
                               30,
                               10,
                               {"0", "30", "60", "90", "120", "150", "180"}},
                      AxisCase{"a little past the half turn",
                               true,
                               {0, 181},
                               0,
                               45,
                               15,
                               {"0", "45", "90", "135", "180", "225", "270"}},
                      AxisCase{"angles of no width at 0",
                               true,
                               {0, 0},
                               0,
                               0.3,
                               0.1,
                               {"0", "0.3", "0.6", "0.9", "1.2", "1.5", "1.8"}},
                      AxisCase{"lengths as laid out",
                               false,
                               {0, 300},
                               0,
                               50,
                               10,
                               {"0", "50", "100", "150", "200", "250", "300"}},
                      AxisCase{"a length just past 300",
                               false,
                               {0, 300.5},
                               0,
                               100,
                               20,
                               {"0", "100", "200", "300", "400", "500", "600"}},
                      AxisCase{"a length below zero",
                               false,
                               {-12, 300},
                               -100,
                               100,
                               20,
                               {"-100", "0", "100", "200", "300", "400", "500"}},
                      AxisCase{"short lengths, stepped by 2",
                               false,
                               {0, 0.9},
                               0,
                               0.2,
                               0.05,
                               {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2"}},
                      AxisCase{"lengths of no width at 7",
                               false,
                               {7, 7},
                               7,
                               0.2,
                               0.05,
                               {"7", "7.2", "7.4", "7.6", "7.8", "8", "8.2"}},
                      AxisCase{"a range past its first step's multiple",
                               false,
                               {26, 74},
                               20,
                               10,
                               2,
                               {"20", "30", "40", "50", "60", "70", "80"}}),
    caseName<::testing::TestParamInfo<AxisCase>>);

// Sets the four fields these cases vary. The others are not set here, so no expectation may rest
// on them.
AnalysisRow row(double angle, double gap, double length, double head) {
    AnalysisRow r;
    r.angle = angle;
    r.gap = gap;
    r.insertedLength = length;
    r.headPoint = head;
    return r;
}

struct ScaleCase {
    std::string name;
    std::vector<AnalysisRow> rows;
    double diameter;
    // The ends after rounding to steps, not the data's own limits: a lowest value of -1 gives an
    // axis from -100.
    GraphRange angles, lengths; // the axes' ends
};

void PrintTo(const ScaleCase &c, std::ostream *os) {
    *os << c.name;
}

class GraphScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// The markers are the same in each case and lie between 0 and 180 degrees, so they do not widen
// the angle axis. Differences between the cases come from the rows and the diameter.
TEST_P(GraphScaleTest, AxesTakeInTheDataAtLeastAsLaidOut) {
    const ScaleCase &c = GetParam();
    GraphData data;
    data.rows = c.rows;
    data.gapMarker = 116;
    data.fullContactMarker = 121;
    data.topContactMarker = 93;
    data.diameter = c.diameter;
    const GraphScale scale = graphScale(data);
    EXPECT_DOUBLE_EQ(scale.angle.lowest, c.angles.lowest);
    EXPECT_DOUBLE_EQ(scale.angle.highest, c.angles.highest);
    EXPECT_DOUBLE_EQ(scale.length.lowest, c.lengths.lowest);
    EXPECT_DOUBLE_EQ(scale.length.highest, c.lengths.highest);
}

// Comparisons with it are false, so how a minimum or maximum is written decides whether it spreads
// into the range.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Small data leave the axes at 0 to 180 and 0 to 300. A length of 420 or a diameter of 320 passes
// 300, which takes steps of 100 and an end at 600. A value below zero moves the lower end to -100
// and, with the same step, the upper end to 500. Rows or a diameter that are not numbers must
// leave both axes as laid out.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphScaleTest,
    ::testing::Values(
        ScaleCase{"no rows", {}, 110, {0, 180}, {0, 300}},
        ScaleCase{"a single row", {row(0, 0, 0, 0)}, 110, {0, 180}, {0, 300}},
        ScaleCase{
            "a long insertion", {row(0, 0, 0, 0), row(1, 10, 420, 30)}, 110, {0, 180}, {0, 600}},
        ScaleCase{"a wide face", {row(0, 0, 0, 0)}, 320, {0, 180}, {0, 600}},
        ScaleCase{"a head point below zero",
                  {row(0, 0, 0, 0), row(100, 0, 0, -1)},
                  110,
                  {0, 180},
                  {-100, 500}},
        // The gap is drawn for the face angles up to the quarter turn only.
        ScaleCase{"a gap below zero up to the quarter turn",
                  {row(0, -5, 0, 0)},
                  110,
                  {0, 180},
                  {-100, 500}},
        ScaleCase{"a gap below zero past the quarter turn",
                  {row(120, -40, 0, 0)},
                  110,
                  {0, 180},
                  {0, 300}},
        ScaleCase{"a value that is not a number",
                  {row(notANumber, notANumber, 0, notANumber)},
                  notANumber,
                  {0, 180},
                  {0, 300}}),
    caseName<::testing::TestParamInfo<ScaleCase>>);

// The start-up run fits the axes as laid out, and its markers are its
// characteristic angles in degrees.
TEST(GraphScale, StartupRunAsLaidOut) {
    const AfterRun m = afterRun();
    const GraphData data = graphData(m.characteristics, m.table);
    EXPECT_EQ(data.rows.size(), m.table.analysis.size());
    // 0.5 is the cone's radius over its height, 130 / 260, so the marker is about 116.6 degrees.
    EXPECT_NEAR(data.gapMarker, std::atan(0.5) * 180 / std::numbers::pi + 90, tolerance);
    // The depth sqrt(((145 + y) / 2)^2 - (55^2 - y^2)) is least at y = -29, and -29 / 55 equals
    // -145 / 275, which gives about 121.8 degrees.
    EXPECT_NEAR(data.fullContactMarker, std::acos(-145.0 / 275) * 180 / std::numbers::pi,
                tolerance);
    EXPECT_DOUBLE_EQ(data.diameter, 110);
    // Checked before any rounding to steps: the data alone must fit 0 to 300, or the laid-out axis
    // would be replaced by a coarser one.
    const GraphRange lengths = lengthRange(data);
    EXPECT_GE(lengths.lowest, 0);
    EXPECT_LE(lengths.highest, 300);
    const GraphScale scale = graphScale(data);
    EXPECT_EQ(scale.angle.highest, 180);
    EXPECT_EQ(scale.length.highest, 300);
    // Ticks every 10 on both axes, ends included: 180 / 10 + 1 = 19 and 300 / 10 + 1 = 31.
    EXPECT_EQ(scale.angle.tickCount(), 19);
    EXPECT_EQ(scale.length.tickCount(), 31);
}

} // namespace
