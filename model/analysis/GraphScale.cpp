/*
 * Turns a run into the data of the analysis graph and chooses axes with round captions that hold
 * them. The data's reach is collected first, then widened to the laid-out range, and only then
 * rounded to six equal steps, so the axes stay put for ordinary runs and grow for larger ones.
 * Both axes share one search and differ only in the table of steps they pass to it.
 */
#include "model/analysis/GraphScale.h"

#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace {

// A round step within a decade, and the ticks it is cut into.
struct RoundStep {
    double mantissa;
    int ticks;
};

// The search takes the first step that fits, so each table must stay in ascending order.
constexpr RoundStep angleSteps[] = {{1.5, 3}, {3, 3}, {4.5, 3}, {9, 3}};
constexpr RoundStep lengthSteps[] = {{1, 5}, {2, 4}, {2.5, 5}, {5, 5}};

constexpr GraphRange laidOutAngles{0, 180};
constexpr GraphRange laidOutLengths{0, 300};

// A hair of a step, so that a value a rounding error off a whole number of
// steps counts as on it.
constexpr double hair = 1e-9;

GraphAxis roundAxis(GraphRange range, std::span<const RoundStep> steps) {
    if (!std::isfinite(range.lowest) || !std::isfinite(range.highest))
        range = {0, 1};
    const double lo = range.lowest;
    // Equal ends would make the logarithm below take zero, so such a range is widened by one.
    const double hi = range.highest > lo ? range.highest : lo + 1;
    // The decade below the one of the least step, so that no shorter axis is
    // passed over; steps as large as doubles go.
    int decade = static_cast<int>(std::floor(std::log10((hi - lo) / graphSteps))) - 1;
    for (; decade < 300; ++decade) {
        const double unit = std::pow(10.0, decade);
        for (const RoundStep &s : steps) {
            const double step = s.mantissa * unit;
            // Rounding the start down can use up part of the axis, so the fit is tested from here
            // and not from lo. For -10 to 300, step 50 starts at -50 and ends at 250, too short;
            // step 100 runs from -100 to 500.
            const double lowest = std::floor(lo / step + hair) * step;
            // For 0 to 200 degrees, step 30 ends at 180 and fails, while 45 ends at 270 and is
            // taken, with a tick every 15.
            if (lowest + graphSteps * step >= hi - hair * step)
                return {lowest, lowest + graphSteps * step, step, step / s.ticks};
        }
    }
    // No round step below the decade limit fits: the range is cut evenly as it is, with one tick
    // per step.
    const double step = (hi - lo) / graphSteps;
    return {lo, hi, step, step};
}

struct Reach {
    bool any = false;
    GraphRange range;
    void take(double v) {
        if (!std::isfinite(v))
            return;
        // The first value replaces the default 0, so a lone 40 gives 40 to 40 and not 0 to 40.
        range.lowest = any ? std::min(range.lowest, v) : v;
        range.highest = any ? std::max(range.highest, v) : v;
        any = true;
    }
};

GraphRange joined(GraphRange a, GraphRange b) {
    return {std::min(a.lowest, b.lowest), std::max(a.highest, b.highest)};
}

double degrees(double radians) {
    return radians / std::numbers::pi * 180;
}

} // namespace

int GraphAxis::tickCount() const {
    // Rounding to the nearest whole number absorbs the error of the division: 0 to 180 by 10 gives
    // 18 intervals and 19 ticks. An axis not yet set has a tick step of 0 and no ticks.
    return tickStep > 0 ? static_cast<int>(std::lround((highest - lowest) / tickStep)) + 1 : 0;
}

std::string graphCaption(double value) {
    return plainText(value);
}

GraphData graphData(const Characteristics &c, const RunTable &table) {
    GraphData data;
    data.rows = table.analysis;
    // Shifted like the gap curve, so a half apex angle of 26.57 degrees is marked at 116.57.
    data.gapMarker = degrees(c.halfApexAngle) + graphGapShift;
    data.fullContactMarker = degrees(c.fullContactAngle);
    data.topContactMarker = degrees(c.topContactAngle);
    data.diameter = 2 * c.dimensions.cylRadius;
    return data;
}

GraphRange angleRange(const GraphData &data) {
    Reach reach;
    for (const AnalysisRow &row : data.rows) {
        reach.take(row.angle);
        if (row.angle <= graphGapShift)
            reach.take(row.angle + graphGapShift);
    }
    for (double marker : {data.gapMarker, data.fullContactMarker, data.topContactMarker})
        reach.take(marker);
    return reach.range;
}

GraphRange lengthRange(const GraphData &data) {
    Reach reach;
    for (const AnalysisRow &row : data.rows) {
        reach.take(row.insertedLength);
        reach.take(row.headPoint);
        // Gaps past the quarter turn are not drawn, so they must not stretch the axis; angleRange
        // uses the same limit.
        if (row.angle <= graphGapShift)
            reach.take(row.gap);
    }
    reach.take(data.diameter);
    return reach.range;
}

GraphScale graphScale(const GraphData &data) {
    return {angleAxis(joined(angleRange(data), laidOutAngles)),
            lengthAxis(joined(lengthRange(data), laidOutLengths))};
}

GraphAxis angleAxis(GraphRange range) {
    return roundAxis(range, angleSteps);
}

GraphAxis lengthAxis(GraphRange range) {
    return roundAxis(range, lengthSteps);
}
