#pragma once

#include "model/ModelState.h"

// The user-interface side of a reset: what the windows do right after
// resetForParameters has re-derived the slopes and emptied the run's data.
class ResetEffects {
public:
    virtual ~ResetEffects() = default;
    // Hide the four protrusion coordinate labels of both view windows.
    virtual void hideProtrusionLabels() = 0;
    // Put the six readouts of the front view back to their start-up captions,
    // so that no value of a past run stands beside a new scene.
    virtual void clearReadouts() = 0;
    // Disable both "save" buttons and the "question" and "graph" buttons.
    virtual void disableRunButtons() = 0;
    // Close the question menu, the question window and the graph window.
    virtual void closeAnalysisWindows() = 0;
};

// Does nothing; for callers without windows.
class NoResetEffects : public ResetEffects {
public:
    void hideProtrusionLabels() override {}
    void clearReadouts() override {}
    void disableRunButtons() override {}
    void closeAnalysisWindows() override {}
};

// Reset after a parameter change: slope constants, the run's contacts and
// analysis rows emptied; then the user-interface effects, in order.
void resetForParameters(ModelState &m, ResetEffects &ui);
