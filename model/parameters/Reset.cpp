// resetForParameters: the reset after every parameter change.
#include "model/parameters/Reset.h"

void resetForParameters(ModelState &m, ResetEffects &ui) {
    // The slope constants.
    m.results.sideSlope = -m.parameters.coneHeight / m.parameters.coneRadius;
    m.results.radiusPerHeight = m.parameters.coneRadius / m.parameters.coneHeight;

    // No contacts of a past run stand beside the new scene: an export after
    // a reset finds no data.
    m.results.contacts.clear();
    m.results.analysis.clear();

    // The user-interface effects, right after, in this order.
    ui.hideProtrusionLabels();
    ui.clearReadouts();
    ui.disableRunButtons();
    ui.closeAnalysisWindows();
}
