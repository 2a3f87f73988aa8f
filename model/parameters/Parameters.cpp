// The four parameters and their ranges reached by their panel index 0..3.
#include "model/parameters/Parameters.h"

#include <stdexcept>

namespace {

using ParameterField = double Parameters::*;
using RangeField = Range Parameters::*;

// Members by panel index. rangeFields must keep the same order, or an index would pair one
// parameter's value with another's range.
constexpr ParameterField parameterFields[Parameters::count] = {
    &Parameters::coneRadius, &Parameters::coneHeight, &Parameters::cylHeight,
    &Parameters::cylRadius};
constexpr RangeField rangeFields[Parameters::count] = {
    &Parameters::coneRadiusRange, &Parameters::coneHeightRange, &Parameters::cylHeightRange,
    &Parameters::cylRadiusRange};

// All four accessors pass their index through here before using a table, so -1 or 4 throws instead
// of reading outside the array.
int checkedIndex(int index) {
    if (index < 0 || index >= Parameters::count)
        throw std::out_of_range("parameter index out of 0..3");
    return index;
}

} // namespace

// The reference writes straight into this object, with no check against the parameter's range.
double &Parameters::parameter(int index) {
    return this->*parameterFields[checkedIndex(index)];
}

double Parameters::parameter(int index) const {
    return this->*parameterFields[checkedIndex(index)];
}

Range &Parameters::range(int index) {
    return this->*rangeFields[checkedIndex(index)];
}

const Range &Parameters::range(int index) const {
    return this->*rangeFields[checkedIndex(index)];
}
