#pragma once

#include "ModelState.h"
#include "model/Dimensions.h"

#include <cstdint>

// The user-interface side of a reset: what the windows do right after
// initialset has re-derived the slopes and cleared the tables.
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

// Reset after a parameter change: slope constants, tables made anew and
// emptied, contactCount 0; then the user-interface effects, in order.
void initialset(ModelState &m, ResetEffects &ui);

// Arc cosine in [0, pi] for every real argument; outside -1..1 clamped.
double Acos(double x);
// Composite Simpson rule over the face angle of integrand `kind`.
double integral_simpson(const ModelState &m, double lower, double upper, int32_t intervals,
                        int16_t kind);
// The six integrands over the face angle theta (radians); 0 for other kinds.
double calc_func(const ModelState &m, double theta, int16_t kind);

// Characteristic quantities of the configuration, V and S with their labels.
void judgeset(ModelState &m);
// Contact points per degree of face angle, ordered by decreasing depth, with
// the mirror and the analysis tables.
void contactset(ModelState &m);

// Number of Simpson intervals every integral of the program uses.
constexpr int32_t simpsonIntervals = 10000;
