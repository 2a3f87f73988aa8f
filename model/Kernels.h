#pragma once

#include "model/ModelState.h"

#include <cstdint>

// Number of Simpson intervals every integral of the program uses.
constexpr int32_t simpsonIntervals = 10000;

// Arc cosine in [0, pi] for every real argument; outside -1..1 clamped.
double Acos(double x);
// Composite Simpson rule over the face angle of integrand `kind`.
double integral_simpson(const ModelState &m, double lower, double upper, int32_t intervals,
                        int16_t kind);
// The six integrands over the face angle theta (radians); 0 for other kinds.
double calc_func(const ModelState &m, double theta, int16_t kind);
