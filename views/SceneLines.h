#pragma once

#include "model/ModelState.h"
#include "ui/Canvas.h"
#include "views/ViewGeometry.h"

// Lines that more than one drawing of the views draws alike.

// The cone's outline in the front view: its base, then its left and right
// side lines up to the apex, whose height it keeps in the geometry.
void drawFrontConeOutline(Canvas &front, const FrontMapping &map, const Parameters &p,
                          ViewGeometry &g);

// One of the plan view's cylinder edges outside the cone, on the far (-1) or
// near (+1) side of the cone axis, at `lateral` model units from the centre
// line: from the cylinder's end to where it meets the cone.
void drawPlanEdge(Canvas &plan, const PlanMapping &map, double side, double lateral,
                  double lastContactDepth);
