// The start-up values of the model, all from this one place.
#include "model/Startup.h"

#include <cmath>
#include <stdexcept>

namespace {

struct ParameterStart {
    Range range;
    double value;
};

// Index 0 coneRadius, 1 coneHeight, 2 cylHeight, 3 cylRadius.
constexpr ParameterStart parameterStarts[ModelState::parameterCount] = {
    {{50, 150}, 130},
    {{100, 300}, 260},
    {{10, 250}, 115},
    {{10, 100}, 55},
};

// The other parameter functions here reach the table through this lookup, so its range check
// guards them all: k = -1 or 4 throws before the array is indexed.
const ParameterStart &parameterStart(int k) {
    if (k < 0 || k >= ModelState::parameterCount)
        throw std::out_of_range("parameter index out of 0..3");
    return parameterStarts[k];
}

} // namespace

void setStartupConstants(ModelState &m, double knobHomeLeft) {
    // pi has to be set before radPerDeg, which is derived from it below.
    m.pi = 4 * std::atan(1.0);
    m.knobHomeLeft = knobHomeLeft;
    m.drawScale = 0.5;
    m.radPerDeg = m.pi / 180;
    m.timerInterval = 100;
}

// An index outside the table throws before either value is stored.
void setStartupParameter(ModelState &m, int k) {
    m.range(k) = parameterStart(k).range;
    m.parameter(k) = parameterStart(k).value;
}

Range startupRange(int k) {
    return parameterStart(k).range;
}

double startupValue(int k) {
    return parameterStart(k).value;
}

// The values are passed by position, so the table's index order must match the member order of
// Dimensions.
Dimensions startupDimensions() {
    return {startupValue(0), startupValue(1), startupValue(2), startupValue(3)};
}

void setViewGeometry(ModelState &m, double drawWidth, double drawHeight, double frontHeight) {
    m.drawWidth = drawWidth;
    m.drawHeight = drawHeight;
    m.frontHeight = frontHeight;
    // Rounded down to a whole pixel: a width of 349 gives 174. The plan and front centres copy
    // this value, so it is set before them.
    m.viewCenterX = std::floor(drawWidth / 2);
    m.sideBaseY = drawHeight - 50;
    m.frontBaseY = frontHeight - 50;
    m.planCenterX = m.viewCenterX;
    m.planCenterY = 125;
    m.frontCenterX = m.viewCenterX;
}

void setStartupValues(ModelState &m) {
    setStartupConstants(m);
    for (int k = 0; k < ModelState::parameterCount; ++k)
        setStartupParameter(m, k);
    setViewGeometry(m, planSideSurfaceWidth, planSideSurfaceHeight, frontSurfaceHeight);
}
