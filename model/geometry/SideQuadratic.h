#pragma once

#include "model/Dimensions.h"

// The side quadratic a x^2 + b x + c = 0 of the front view: its roots are the
// x where the cylinder's circle (centre (0, h), radius r) meets the cone's
// right side line y = H + s x, with s = -H / R. A positive discriminant means
// two crossings: the cylinder sticks out of the cone's side.
struct SideQuadratic {
    double a = 0;
    double b = 0;
    double c = 0;
    double discriminant = 0;
};

// The side quadratic from H, h, r and the side slope s (-H / R).
SideQuadratic sideQuadratic(double coneHeight, double cylHeight, double cylRadius,
                            double sideSlope);

// Whether the cylinder sticks out of the cone's side: the very test of
// computeCharacteristics.
bool sticksOut(const Dimensions &d);
