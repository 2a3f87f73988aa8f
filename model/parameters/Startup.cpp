// The start-up values of the parameters, all from this one place.
#include "model/parameters/Startup.h"

#include <stdexcept>

namespace {

// Keeps each parameter's starting range and value together in one constant table, from which the
// functions below read by index. Every read goes through parameterStart, which throws on an index
// outside 0..3.
struct ParameterStart {
    Range range;
    double value;
};

// Index 0 coneRadius, 1 coneHeight, 2 cylHeight, 3 cylRadius.
constexpr ParameterStart parameterStarts[Parameters::count] = {
    {{50, 150}, 130},
    {{100, 300}, 260},
    {{10, 250}, 115},
    {{10, 100}, 55},
};

const ParameterStart &parameterStart(int k) {
    if (k < 0 || k >= Parameters::count)
        throw std::out_of_range("parameter index out of 0..3");
    return parameterStarts[k];
}

} // namespace

void setStartupParameter(Parameters &p, int k) {
    p.range(k) = parameterStart(k).range;
    p.parameter(k) = parameterStart(k).value;
}

Range startupRange(int k) {
    return parameterStart(k).range;
}

double startupValue(int k) {
    return parameterStart(k).value;
}

Dimensions startupDimensions() {
    // Filled by position, so the indices must follow the order of the fields in Dimensions: 130,
    // 260, 115, 55.
    return {startupValue(0), startupValue(1), startupValue(2), startupValue(3)};
}

// Overwrites all four values and ranges, whatever `p` held before.
void setStartupValues(Parameters &p) {
    for (int k = 0; k < Parameters::count; ++k)
        setStartupParameter(p, k);
}
