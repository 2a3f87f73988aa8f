// buildContactTable: the contact points per degree of face angle, in run order, with
// the analysis rows.
#include "model/geometry/Contact.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

constexpr std::size_t maxContacts = 181; // one per whole degree from 0 to 180

} // namespace

void buildContactTable(ModelState &m) {
    const double H = m.parameters.coneHeight;
    const double h = m.parameters.cylHeight;
    const double r = m.parameters.cylRadius;
    const double k = m.results.radiusPerHeight;
    const double absSlope = std::fabs(m.results.sideSlope);

    std::vector<Contact> &contacts = m.results.contacts;
    std::vector<AnalysisRow> &analysis = m.results.analysis;
    contacts.clear();
    analysis.clear();
    const double pi = std::numbers::pi;
    const double step = m.constants.radPerDeg;
    if (!(step > 0))
        return; // the constants are not set: no angle to visit
    contacts.reserve(maxContacts);
    analysis.reserve(maxContacts);

    // The sweep, by repeated addition of one degree.
    m.results.scanAngle = 0;
    while (m.results.scanAngle <= pi) {
        const double theta = m.results.scanAngle;
        const double cosT = std::cos(theta);
        const double sinT = std::sin(theta);
        // Admission: the cone's radius at the point's height is at least the
        // point's horizontal offset.
        const double admitRadius = (H - (h - r) - (r - r * cosT)) * k;
        const double admitOffset = r * sinT;
        if (admitRadius * admitRadius - admitOffset * admitOffset >= 0 &&
            contacts.size() < maxContacts) {
            Contact c{r * sinT, r * cosT, 0};
            const double rho = (H - h + c.y) * k;
            // The admission test and this radicand are the same quantity formed
            // two ways; where rounding leaves this one a hair below 0 the face
            // point lies on the cone's front-view outline, at depth 0.
            const double radicand = rho * rho - c.x * c.x;
            c.z = radicand > 0 ? std::sqrt(radicand) : 0.0;
            contacts.push_back(c);

            AnalysisRow a;
            a.angle = theta / pi * 180;
            a.gap = ((H - h - r * sinT) * k - r * cosT) * cosT;
            a.insertedLength = (H - h + r) * k - c.z;
            a.headPoint = a.insertedLength * absSlope;
            a.sectorArea = r * r * theta;
            a.triangleArea = c.y * c.x;
            a.segmentArea = a.sectorArea - a.triangleArea;
            analysis.push_back(a);
        }
        m.results.scanAngle += step;
    }

    // Run order: the deepest first; equal depths keep increasing angle.
    std::stable_sort(contacts.begin(), contacts.end(),
                     [](const Contact &a, const Contact &b) { return a.z > b.z; });
}
