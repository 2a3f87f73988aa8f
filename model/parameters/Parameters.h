#pragma once

#include "model/Dimensions.h"

// The four parameters the panel sets, with their ranges. Lengths are model
// units.

struct Range {
    double min = 0;
    double max = 0;
};

// The four parameters with their ranges, reached by name or by their panel
// index 0..3 (coneRadius, coneHeight, cylHeight, cylRadius).
struct Parameters {
    static constexpr int count = 4;

    double coneRadius = 0; // R
    Range coneRadiusRange;
    double coneHeight = 0; // H
    Range coneHeightRange;
    double cylHeight = 0; // h, the cylinder axis above the cone base
    Range cylHeightRange;
    double cylRadius = 0; // r
    Range cylRadiusRange;

    double &parameter(int index);
    double parameter(int index) const;
    Range &range(int index);
    const Range &range(int index) const;

    // The four lengths as a plain value.
    Dimensions dimensions() const { return {coneRadius, coneHeight, cylHeight, cylRadius}; }
};
