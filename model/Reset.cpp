// initialset: the reset after every parameter change.
#include "model/Reset.h"

#include <cmath>
#include <cstddef>

namespace {

// N = floor(pi / radPerDeg) + 2 (182 with the start-up constants). Before the
// constants are set the quotient is not a number of any use; the tables are
// then given the start-up size.
std::size_t tableUpperIndex(const ModelState &m) {
    const double n = std::floor(m.constants.pi / m.constants.radPerDeg) + 2;
    if (!(n >= 2 && n <= 32767))
        return 182;
    return static_cast<std::size_t>(n);
}

} // namespace

void initialset(ModelState &m, ResetEffects &ui) {
    // Step 1: slope constants.
    m.results.sideSlope = -m.parameters.coneHeight / m.parameters.coneRadius;
    m.results.radiusPerHeight = m.parameters.coneRadius / m.parameters.coneHeight;

    // Step 2: the seven tables made anew, indices 0..N, every element 0.
    const std::size_t size = tableUpperIndex(m) + 1;
    m.results.contactX.assign(size, 0.0);
    m.results.contactY.assign(size, 0.0);
    m.results.contactZ.assign(size, 0.0);
    m.results.mirrorX.assign(size, 0.0);
    m.results.mirrorY.assign(size, 0.0);
    for (auto &row : m.results.mirrorZ)
        row.assign(size, 0.0);
    for (auto &row : m.results.analysisTable)
        row.assign(size, 0.0);
    // The count goes with the data it counts: an export after a reset finds
    // no data rather than rows of zeros.
    m.results.contactCount = 0;

    // The user-interface effects, right after, in this order.
    ui.hideProtrusionLabels();
    ui.clearReadouts();
    ui.disableRunButtons();
    ui.closeAnalysisWindows();
}
