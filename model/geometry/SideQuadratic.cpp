// The side quadratic: the one test of whether the cylinder sticks out.
#include "model/geometry/SideQuadratic.h"

// Puts the side line into the circle's equation and judges the crossing by the discriminant's
// sign.
SideQuadratic sideQuadratic(double coneHeight, double cylHeight, double cylRadius,
                            double sideSlope) {
    const double H = coneHeight;
    const double h = cylHeight;
    const double r = cylRadius;
    const double s = sideSlope;
    SideQuadratic q;
    q.a = 1 + s * s;
    q.b = 2 * s * (H - h);
    q.c = (H - h) * (H - h) - r * r;
    q.discriminant = q.b * q.b - 4 * q.a * q.c;
    return q;
}

bool sticksOut(const Dimensions &d) {
    const double sideSlope = -d.coneHeight / d.coneRadius;
    // Strictly above 0: a cylinder that just touches the side gives a double root and does not
    // stick out.
    return sideQuadratic(d.coneHeight, d.cylHeight, d.cylRadius, sideSlope).discriminant > 0;
}
