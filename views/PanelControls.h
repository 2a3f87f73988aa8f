#pragma once

class Timer;

// What a run does to the parameter panel.
class PanelControls {
public:
    virtual ~PanelControls() = default;
    // Run start: disable "draw", the eight labels and the four knobs, in that
    // order; hide the parameter diagram and show the pierced cone.
    virtual void lockForRun() = 0;
    // Run end: hide the pierced cone and show the diagram; enable the eight
    // labels, then the four knobs, then "draw" and "save".
    virtual void unlockAfterRun() = 0;
    // Disable the panel's "save" (part of every reset).
    virtual void disableSave() = 0;
    // The animation timer runTimer.
    virtual Timer &drawTimer() = 0;
};
