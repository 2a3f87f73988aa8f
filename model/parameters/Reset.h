#pragma once

// The user-interface side of a reset: what the windows do when the
// parameters have changed, so that nothing of the scene before stands beside
// the new one.
class ResetEffects {
public:
    virtual ~ResetEffects() = default;
    // Forget the run's contacts and analysis rows: an export after a reset
    // finds no data.
    virtual void forgetRun() = 0;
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
    void forgetRun() override {}
    void hideProtrusionLabels() override {}
    void clearReadouts() override {}
    void disableRunButtons() override {}
    void closeAnalysisWindows() override {}
};

// The reset after a parameter change: the user-interface effects, in order.
void resetForParameters(ResetEffects &ui);
