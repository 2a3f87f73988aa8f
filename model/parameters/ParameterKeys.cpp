// The keyboard's steps on a parameter.
#include "model/parameters/ParameterKeys.h"

#include <algorithm>

// Works out the value a key asks for and leaves the limits to requestedValue, which clamps it and
// reports whether anything changed. In 50..150, Up at 149.5 asks for 150.5 and gives 150; Up again
// gives nothing.
std::optional<double> keyedValue(ParameterKey key, double value, const Range &range) {
    double v = value;
    switch (key) {
    case ParameterKey::Up:
    case ParameterKey::Right:
        v = value + 1;
        break;
    case ParameterKey::Down:
    case ParameterKey::Left:
        v = value - 1;
        break;
    case ParameterKey::PageUp:
        v = value + 10;
        break;
    case ParameterKey::PageDown:
        v = value - 10;
        break;
    case ParameterKey::Home:
        v = range.min;
        break;
    case ParameterKey::End:
        v = range.max;
        break;
    }
    return requestedValue(v, value, range);
}

std::optional<double> requestedValue(double requested, double value, const Range &range) {
    // std::clamp requires min <= max; otherwise its behaviour is undefined.
    const double v = std::clamp(requested, range.min, range.max);
    if (v == value)
        return std::nullopt;
    return v;
}
