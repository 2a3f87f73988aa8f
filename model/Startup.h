#pragma once

#include "model/Dimensions.h"
#include "model/ModelState.h"

// Inner sizes in pixels of the two drawing surfaces as laid out.
constexpr double planSideSurfaceWidth = 349;
constexpr double planSideSurfaceHeight = 421;
constexpr double frontSurfaceWidth = 349;
constexpr double frontSurfaceHeight = 213;
constexpr double knobHomeLeftAsLaidOut = 2595; // layout units

// Constants of the start-up: pi, knob home, scale, angle step, timer interval.
void setStartupConstants(ModelState &m, double knobHomeLeft = knobHomeLeftAsLaidOut);
// Range and start-up value of parameter k (0..3).
void setStartupParameter(ModelState &m, int k);
// View geometry from the inner sizes of picDraw and picDraw2 (pixels).
void setViewGeometry(ModelState &m, double drawWidth, double drawHeight, double frontHeight);
// Everything the start-up puts into the model before its first initialset.
void setStartupValues(ModelState &m);
// The range and the start-up value of parameter k (0..3), as the start-up sets them.
Range startupRange(int k);
double startupValue(int k);
// The four start-up values.
Dimensions startupDimensions();
