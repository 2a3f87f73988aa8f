// buildRunTable: the contact points per degree of face angle, in run order, with
// the analysis rows.
#include "model/run/RunTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

constexpr std::size_t maxContacts = 181; // one per whole degree from 0 to 180
constexpr double radiansPerDegree = std::numbers::pi / 180;

AnalysisRow analysisRow(const Dimensions &d, double theta, const Contact &c) {
    const double H = d.coneHeight;
    const double h = d.cylHeight;
    const double r = d.cylRadius;
    const double k = d.coneRadius / d.coneHeight;
    const double absSlope = std::fabs(-d.coneHeight / d.coneRadius);
    const double pi = std::numbers::pi;
    AnalysisRow a;
    a.angle = theta / pi * 180;
    a.gap = ((H - h - r * std::sin(theta)) * k - r * std::cos(theta)) * std::cos(theta);
    a.insertedLength = (H - h + r) * k - c.z;
    a.headPoint = a.insertedLength * absSlope;
    a.sectorArea = r * r * theta;
    a.triangleArea = c.y * c.x;
    a.segmentArea = a.sectorArea - a.triangleArea;
    return a;
}

} // namespace

RunTable buildRunTable(const Dimensions &d) {
    const double H = d.coneHeight;
    const double h = d.cylHeight;
    const double r = d.cylRadius;
    const double k = d.coneRadius / d.coneHeight;
    RunTable table;
    table.contacts.reserve(maxContacts);
    table.analysis.reserve(maxContacts);

    // The sweep, by repeated addition of one degree.
    for (double theta = 0; theta <= std::numbers::pi; theta += radiansPerDegree) {
        const double cosT = std::cos(theta);
        const double sinT = std::sin(theta);
        // Admission: the cone's radius at the point's height is at least the
        // point's horizontal offset.
        const double admitRadius = (H - (h - r) - (r - r * cosT)) * k;
        const double admitOffset = r * sinT;
        const bool admitted = admitRadius * admitRadius - admitOffset * admitOffset >= 0 &&
                              table.contacts.size() < maxContacts;
        if (!admitted)
            continue;
        Contact c{r * sinT, r * cosT, 0};
        const double rho = (H - h + c.y) * k;
        // The admission test and this radicand are the same quantity formed
        // two ways; where rounding leaves this one a hair below 0 the face
        // point lies on the cone's front-view outline, at depth 0.
        const double radicand = rho * rho - c.x * c.x;
        c.z = radicand > 0 ? std::sqrt(radicand) : 0.0;
        table.contacts.push_back(c);
        table.analysis.push_back(analysisRow(d, theta, c));
    }

    // Run order: the deepest first; equal depths keep increasing angle.
    std::stable_sort(table.contacts.begin(), table.contacts.end(),
                     [](const Contact &a, const Contact &b) { return a.z > b.z; });
    return table;
}
