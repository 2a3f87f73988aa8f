// resetForParameters: the reset after every parameter change.
#include "model/parameters/Reset.h"

void resetForParameters(ResetEffects &ui) {
    ui.forgetRun();
    ui.hideProtrusionLabels();
    ui.clearReadouts();
    ui.disableRunButtons();
    ui.closeAnalysisWindows();
}
