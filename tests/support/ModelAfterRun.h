#pragma once

#include "model/ModelState.h"
#include "model/geometry/Contact.h"
#include "model/geometry/Judge.h"
#include "model/lesson/Worksheet.h"
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"
#include "model/run/Run.h"

// The model as a finished run leaves it, by the core's own rule
// (modelAfterRunOf): the start-up values with the four lengths `d` (the start-up
// ones by default), a reset, the characteristic quantities, the contact table
// and the Q6 boundary at `q6Fraction`.
inline ModelState modelAfterRun(const Dimensions &d = startupDimensions(),
                                double q6Fraction = 0.5) {
    return modelAfterRunOf(d, q6Fraction);
}

// The same with only the cylinder's radius changed.
inline ModelState modelAfterRunWithRadius(double cylRadius) {
    Dimensions d = startupDimensions();
    d.cylRadius = cylRadius;
    return modelAfterRun(d);
}
