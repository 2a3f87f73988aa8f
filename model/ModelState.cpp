// The four parameters and their ranges reached by their panel index 0..3.
#include "model/ModelState.h"

#include <stdexcept>

namespace {

using ParameterField = double ModelState::*;
using RangeField = Range ModelState::*;

// The position is the panel index, so index 2 reaches cylHeight. rangeFields must keep the same
// order, or a parameter would be paired with another one's range.
constexpr ParameterField parameterFields[ModelState::parameterCount] = {
    &ModelState::coneRadius, &ModelState::coneHeight, &ModelState::cylHeight,
    &ModelState::cylRadius};
constexpr RangeField rangeFields[ModelState::parameterCount] = {
    &ModelState::coneRadiusRange, &ModelState::coneHeightRange, &ModelState::cylHeightRange,
    &ModelState::cylRadiusRange};

// Runs before the subscript, so -1 or 4 throws instead of reading outside the tables.
int checkedIndex(int index) {
    if (index < 0 || index >= ModelState::parameterCount)
        throw std::out_of_range("parameter index out of 0..3");
    return index;
}

} // namespace

// The reference is to the member itself: assigning through it changes this state, without
// comparing the value with its range.
double &ModelState::parameter(int index) {
    return this->*parameterFields[checkedIndex(index)];
}

double ModelState::parameter(int index) const {
    return this->*parameterFields[checkedIndex(index)];
}

Range &ModelState::range(int index) {
    return this->*rangeFields[checkedIndex(index)];
}

const Range &ModelState::range(int index) const {
    return this->*rangeFields[checkedIndex(index)];
}
