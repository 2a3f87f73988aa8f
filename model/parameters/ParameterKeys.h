#pragma once

#include "model/parameters/Parameters.h"

#include <optional>

// The keys that change the parameter the panel's keyboard focus is on.
enum class ParameterKey { Up, Right, Down, Left, PageUp, PageDown, Home, End };

// The value `key` gives a parameter at `value` within `range` (model units):
// Up and Right one more, Down and Left one less, Page Up ten more, Page Down
// ten less, Home the minimum and End the maximum, each clamped to the range,
// never wrapping round. Empty when the key leaves the value as it is.
std::optional<double> keyedValue(ParameterKey key, double value, const Range &range);

// The value a parameter at `value` takes when `requested` is asked for (a
// screen reader setting the slider): the request clamped to the range; empty
// when that leaves the value as it is.
std::optional<double> requestedValue(double requested, double value, const Range &range);
