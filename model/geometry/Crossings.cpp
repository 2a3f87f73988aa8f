// The cylinder against the cone's side line in the front view.
#include "model/geometry/Crossings.h"

#include "model/geometry/SideQuadratic.h"
#include "model/text/NumberText.h"

#include <cmath>

SideCrossings sideCrossings(const Dimensions &d) {
    const double H = d.coneHeight;
    const double h = d.cylHeight;
    const double s = -d.coneHeight / d.coneRadius;
    const SideQuadratic q = sideQuadratic(H, h, d.cylRadius, s);
    SideCrossings c;
    if (q.discriminant > 0) {
        const double root = std::sqrt(q.discriminant);
        c.count = 2;
        c.x1 = (root - q.b) / (2 * q.a);
        c.x2 = (-q.b - root) / (2 * q.a);
        // Both heights lie on the side line y = H + s x, formed in two orders.
        c.y1 = s * c.x1 + (H - h) + h;
        c.y2 = (H - h) + s * c.x2 + h;
    } else if (q.discriminant == 0) {
        c.count = 1;
        c.x1 = -q.b / (2 * q.a);
        c.y1 = s * c.x1 + (H - h) + h;
    }
    return c;
}

std::string crossingCaption(const std::string &axis, int n, double x, double y) {
    const std::string index = plainText(n);
    return axis + index + "=" + fixedText(x, 3) + " y" + index + "=" + fixedText(y, 3);
}
