#pragma once

#include "model/Dimensions.h"

// Number of Simpson intervals every integral of the program uses.
constexpr int simpsonIntervals = 10000;

// The integrands over the face angle theta. The sweeps multiply a part of the
// face (both halves) by the rate at which the face advances and integrate to
// volumes; the sections integrate a horizontal cone section over the heights
// of the chord, to volumes; the cone surface integrates to an area.
enum class Integrand {
    SegmentSweep = 1,       // the face below the chord at theta (up to a quarter turn)
    SectionSegment = 2,     // the cone section in front of the contact chord
    SectionBeyondDepth = 3, // the cone section in front of a fixed depth
    LowerFaceSweep = 4,     // the face below the chord at theta (beyond a quarter turn)
    UpperFaceSweep = 5,     // the face above the chord at theta
    ConeSurface = 6,        // the band of the cone's surface in front of the chord
};

// What the integrands read, model units: the four lengths, the cone's slopes
// and, for Integrand::SectionBeyondDepth only, the fixed depth.
struct IntegrandInputs {
    Dimensions lengths;
    double radiusPerHeight = 0; // R / H
    double sideSlope = 0;       // -H / R
    double fixedDepth = 0;
};

// The lengths `d` with their slopes and `fixedDepth`.
IntegrandInputs integrandInputs(const Dimensions &d, double fixedDepth = 0);

// Arc cosine in [0, pi] for every real argument; outside -1..1 clamped.
double Acos(double x);
// Composite Simpson rule over the face angle of integrand `kind`.
double integrateSimpson(const IntegrandInputs &in, double lower, double upper, int intervals,
                        Integrand kind);
// The integrand's value at the face angle theta (radians); 0 for a value
// outside the six kinds.
double integrand(const IntegrandInputs &in, double theta, Integrand kind);
