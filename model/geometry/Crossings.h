#pragma once

#include "model/Dimensions.h"

#include <string>

// Where the cylinder's circle in the front view (centre (0, h), radius r)
// meets the cone's right side line y = H + s x: two points when the cylinder
// sticks out of the cone's side, one when it touches it, none when it lies
// inside. x is the distance from the cone axis, y the height above the base,
// model units.
struct SideCrossings {
    int count = 0;
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
};

SideCrossings sideCrossings(const Dimensions &d);

// The caption of crossing n (1 or 2) with its coordinate named `axis` ("z"
// in the side view, "x" in the front view): z1=69.790 y1=120.420.
std::string crossingCaption(const std::string &axis, int n, double x, double y);
