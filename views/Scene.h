#pragma once

#include "model/Reset.h"
#include "model/Run.h"
#include "model/Validation.h"
#include "ui/Platform.h"
#include "views/PanelControls.h"
#include "views/ViewGeometry.h"

#include <functional>

class frmDraw;
class frmDraw2;

// What the drawing of the scene and a run work on: the model, the seams, the
// reset's window effects, the parameter panel and the two view windows, and
// the views' own geometry.
struct Scene {
    Scene(ModelState &state, Platform &seams, ResetEffects &effects, PanelControls &controls,
          frmDraw &planSide, frmDraw2 &frontView)
        : model(state), platform(seams), reset(effects), panel(controls), draw(planSide),
          draw2(frontView) {}

    ModelState &model;
    Platform &platform;
    ResetEffects &reset;
    PanelControls &panel;
    frmDraw &draw;
    frmDraw2 &draw2;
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
Refusal objectdraw(Scene &scene);

// "draw": lock the panel, redraw, draw the Q6 boundary, build the contact
// table, draw the guide lines and start tmrDraw.
void runStart(Scene &scene);

// One tick of tmrDraw: one entry of the contact table, insertion or extraction.
void drawTick(Scene &scene);

// The front view section and the six readouts for one contact.
void sectiondraw(Scene &scene, RunPhase phase, const ContactTick &tick);

// "stop" / "resume" on frmDraw.
void stopClick(Scene &scene);

// Ticks of tmrDraw run drawTick and "stop" runs stopClick; the scene must
// outlive the panel's timer and frmDraw.
void connectRun(Scene &scene);
