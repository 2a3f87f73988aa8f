#pragma once

// The four lengths that define a scene, in model units: the cone's base
// radius R and height H, the height h of the cylinder's axis above the cone's
// base and the cylinder's radius r.
struct Dimensions {
    double coneRadius = 0;
    double coneHeight = 0;
    double cylHeight = 0;
    double cylRadius = 0;
    bool operator==(const Dimensions &) const = default;
};
