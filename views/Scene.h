#pragma once

#include "model/Reset.h"
#include "panel/PanelControls.h"
#include "ui/Platform.h"

#include <cstdint>

class frmDraw;
class frmDraw2;

// What the drawing of the scene and a run work on: the model, the seams, the
// reset's window effects, the parameter panel and the two view windows.
struct Scene {
    ModelState &model;
    Platform &platform;
    ResetEffects &reset;
    PanelControls &panel;
    frmDraw &draw;
    frmDraw2 &draw2;
};

// Validate the parameters and draw the static scene in all three views;
// returns the errorFlag: 0 drawn, 1 refused (its box shown, nothing drawn).
int16_t objectdraw(Scene &scene);

// "draw": lock the panel, redraw, draw the Q6 boundary, build the contact
// table, draw the guide lines and start tmrDraw.
void runStart(Scene &scene);

// One tick of tmrDraw: one entry of the contact table, insertion or extraction.
void drawTick(Scene &scene);

// The front view section and the six readouts for one contact (x, y, z model
// units, y downward; faceAngle radians; headLevel above the cylinder axis).
void sectiondraw(Scene &scene, int16_t phase, double x, double y, double z, double faceAngle,
                 double headLevel);

// "stop" / "resume" on frmDraw.
void stopClick(Scene &scene);

// The reset's effects on the view windows: hide the four crossing labels.
void hideCrossingLabels(frmDraw &draw, frmDraw2 &draw2);

// The reset's effects on the view windows: disable "save", "question" and "graph".
void disableViewRunButtons(frmDraw &draw);

// Ticks of tmrDraw run drawTick and "stop" runs stopClick; the scene must
// outlive the panel's timer and frmDraw.
void connectRun(Scene &scene);
