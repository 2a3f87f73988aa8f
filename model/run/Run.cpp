// The run's rules over the contact table.
#include "model/run/Run.h"

#include "model/geometry/Kernels.h"

#include <cmath>
#include <numbers>

double q6FractionOf(float u) {
    // The product is formed in double from the float draw, so 0.9f gives
    // 1.0799999..., which floors to 1.07 before the clamp.
    double fraction = 1.2 * static_cast<double>(u);
    fraction = std::floor(fraction * 100) / 100;
    if (fraction > 1)
        fraction = 1;
    else if (fraction < 0.3)
        fraction += 0.5;
    return fraction;
}

double q6AngleTo(double fraction) {
    return Acos(1 - fraction);
}

ContactTick contactTick(const Dimensions &d, const RunTable &table, std::size_t position) {
    const Contact &c = table.contacts.at(position);
    ContactTick t;
    t.x = c.x;
    t.y = c.y;
    t.z = c.z;
    // The contact turned a quarter turn about the vertical axis, then a
    // quarter turn about the depth axis: (z, y, -x), then (z, x, y).
    const double alpha = std::numbers::pi / 2;
    const double side1 = t.z * std::sin(alpha) + t.x * std::cos(alpha);
    const double side2 = t.y;
    const double side3 = t.z * std::cos(alpha) - t.x * std::sin(alpha);
    t.sideZ = side1;
    t.sideY = side2;
    t.planZ = side1;
    t.planX = side2 * std::cos(alpha) - side3 * std::sin(alpha);
    t.faceAngle = Acos(t.y / std::sqrt(t.x * t.x + t.y * t.y));
    const double sideSlope = -d.coneHeight / d.coneRadius;
    t.headHeight = (table.contacts.front().z - t.z) * std::abs(sideSlope);
    t.headLevel = t.headHeight - d.cylRadius;
    return t;
}

bool fillsQ6Region(const Characteristics &c, const RunTable &table, const ContactTick &t) {
    return !c.sticksOut && table.q6AngleTo && t.faceAngle <= *table.q6AngleTo;
}

double q6FillTop(const Dimensions &d, const ContactTick &t) {
    const double diameter = 2 * d.cylRadius;
    return diameter >= t.headHeight ? t.headHeight : diameter;
}
