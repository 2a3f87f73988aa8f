#pragma once

#include "ui/Canvas.h"

#include <QString>

// The head-point markers of the plan and side view.
enum class PlanSideMarker { Plan, Side };

// The dotted movement lines: left of the cone axis (the far side, where the
// face comes out) and right of it (the near side, where it goes in).
enum class GuideSide { Far, Near };

// The buttons that need a finished run.
enum class RunButton { Question, Graph, Save };

// What the scene shows on the plan and side view's window.
class PlanSideView {
public:
    virtual ~PlanSideView() = default;
    // The drawing: the plan view above, the side view below.
    virtual Canvas &planSideCanvas() = 0;
    // Crossing label 0 or 1 shown with `text`; both hidden.
    virtual void showCrossingLabel(int index, const QString &text) = 0;
    virtual void hideCrossingLabels() = 0;
    // The marker centred on (x, y), pixels of the drawing.
    virtual void placeMarker(PlanSideMarker marker, double x, double y) = 0;
    // Movement line `index` (0 to 2) of `side` vertical at x, from `top` down
    // to `bottom`.
    virtual void placeGuideLine(GuideSide side, int index, double x, double top, double bottom) = 0;
    virtual void enableRunButton(RunButton button, bool enabled) = 0;
    // "stop" reads "resume" while the run is paused.
    virtual void showPaused(bool paused) = 0;
    // The step controls of a paused run at entry `shown` of the `count`
    // entries of the phase shown (0: none of them yet); `enabled` false
    // while running and outside a run.
    virtual void showStepping(bool enabled, int shown, int count) = 0;
};
