// contactset: the contact points per degree of face angle, ordered by depth,
// with the mirror table and the analysis table.
#include "model/Contact.h"
#include "model/Reset.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr int maxContacts = 181; // one per whole degree from 0 to 180

// The tables are sized by initialset; make sure every column written here
// exists even if a caller skipped it.
void ensureTableSize(ModelState &m, std::size_t size) {
    auto grow = [size](std::vector<double> &t) {
        if (t.size() < size)
            t.resize(size, 0.0);
    };
    grow(m.results.contactX);
    grow(m.results.contactY);
    grow(m.results.contactZ);
    grow(m.results.mirrorX);
    grow(m.results.mirrorY);
    for (auto &row : m.results.mirrorZ)
        grow(row);
    for (auto &row : m.results.analysisTable)
        grow(row);
}

} // namespace

void contactset(ModelState &m) {
    const double H = m.parameters.coneHeight;
    const double h = m.parameters.cylHeight;
    const double r = m.parameters.cylRadius;
    const double k = m.results.radiusPerHeight;
    const double absSlope = std::fabs(m.results.sideSlope);

    // 1.
    m.results.contactCount = 0;
    // 2. The sweep, by repeated addition of one degree.
    const double pi = m.constants.pi;
    const double step = m.constants.radPerDeg;
    if (!(step > 0))
        return; // the constants are not set: no angle to visit
    ensureTableSize(m, maxContacts + 2);
    m.results.scanAngle = 0;
    while (m.results.scanAngle <= pi) {
        const double theta = m.results.scanAngle;
        const double cosT = std::cos(theta);
        const double sinT = std::sin(theta);
        // 2.1 Admission: the cone's radius at the point's height is at least
        // the point's horizontal offset.
        const double admitRadius = (H - (h - r) - (r - r * cosT)) * k;
        const double admitOffset = r * sinT;
        if (admitRadius * admitRadius - admitOffset * admitOffset >= 0 &&
            m.results.contactCount < maxContacts) {
            // 2.2
            m.results.contactCount = static_cast<int16_t>(m.results.contactCount + 1);
            const int n = m.results.contactCount;
            m.results.mirrorX[n] = r * sinT;
            m.results.mirrorY[n] = r * cosT;
            const double rho = (H - h + m.results.mirrorY[n]) * k;
            // The admission test and this radicand are the same quantity formed
            // two ways; where rounding leaves this one a hair below 0 the face
            // point lies on the cone's front-view outline, at depth 0.
            const double radicand = rho * rho - m.results.mirrorX[n] * m.results.mirrorX[n];
            m.results.mirrorZ[0][n] = radicand > 0 ? std::sqrt(radicand) : 0.0;
            m.results.mirrorZ[1][n] = 0;
            // 2.3 The analysis rows.
            auto &a = m.results.analysisTable;
            a[0][n] = theta / pi * 180;
            a[1][n] = ((H - h - r * sinT) * k - r * cosT) * cosT;
            a[2][n] = (H - h + r) * k - m.results.mirrorZ[0][n];
            a[3][n] = a[2][n] * absSlope;
            a[4][n] = r * r * theta;
            a[5][n] = m.results.mirrorY[n] * m.results.mirrorX[n];
            a[6][n] = a[4][n] - a[5][n];
        }
        m.results.scanAngle += step;
    }

    // 3. Ordering by decreasing depth, by selection: strict comparison and an
    // upward scan keep equal depths in increasing angle.
    const int count = m.results.contactCount;
    for (int i = 1; i <= count; ++i) {
        double best = -999999;
        int pick = 0;
        for (int j = 1; j <= count; ++j) {
            if (m.results.mirrorZ[1][j] == 0 && m.results.mirrorZ[0][j] > best) {
                best = m.results.mirrorZ[0][j];
                pick = j;
            }
        }
        m.results.mirrorZ[1][pick] = 1;
        m.results.contactX[i] = m.results.mirrorX[pick];
        m.results.contactY[i] = m.results.mirrorY[pick];
        m.results.contactZ[i] = m.results.mirrorZ[0][pick];
    }

    // 4. The mirror copy.
    for (int j = 1; j <= count; ++j) {
        m.results.mirrorX[j] = -m.results.contactX[j];
        m.results.mirrorY[j] = m.results.contactY[j];
        m.results.mirrorZ[0][j] = m.results.contactZ[j];
    }
}
