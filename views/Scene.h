#pragma once

#include "model/Reset.h"
#include "model/Run.h"
#include "model/Validation.h"
#include "ui/Platform.h"
#include "views/PanelControls.h"
#include "views/ViewGeometry.h"

#include <functional>

class PlanSideWindow;
class FrontViewWindow;

// What the drawing of the scene and a run work on: the model, the seams, the
// reset's window effects, the parameter panel and the two view windows, and
// the views' own geometry.
struct Scene {
    Scene(ModelState &state, Platform &seams, ResetEffects &effects, PanelControls &controls,
          PlanSideWindow &planSide, FrontViewWindow &frontView)
        : model(state), platform(seams), reset(effects), panel(controls), draw(planSide),
          draw2(frontView) {}

    ModelState &model;
    Platform &platform;
    ResetEffects &reset;
    PanelControls &panel;
    PlanSideWindow &draw;
    FrontViewWindow &draw2;
    ViewGeometry geometry;
    // Called whenever the scene the model holds has changed: a static scene
    // drawn, a run started, each tick of a run. Other views follow it here.
    std::function<void()> changed;
};

// Tell the scene's followers that it has changed.
inline void sceneChanged(const Scene &scene) {
    if (scene.changed)
        scene.changed();
}

// Validate the parameters and draw the static scene in all three views;
// Refusal::None when drawn, otherwise the refusal, whose box was shown and
// nothing drawn.
Refusal drawStaticScene(Scene &scene);

// "draw": lock the panel, redraw, draw the Q6 boundary, build the contact
// table, draw the guide lines and start runTimer.
void runStart(Scene &scene);

// One tick of runTimer: one entry of the contact table, insertion or extraction.
void drawTick(Scene &scene);

// The front view section and the six readouts for one contact.
void drawFrontSection(Scene &scene, RunPhase phase, const ContactTick &tick);

// "stop" / "resume" on PlanSideWindow.
void stopClick(Scene &scene);

// Ticks of runTimer run drawTick and "stop" runs stopClick; the scene must
// outlive the panel's timer and PlanSideWindow.
void connectRun(Scene &scene);
