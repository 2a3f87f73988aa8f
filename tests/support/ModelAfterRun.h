#pragma once

#include "model/Contact.h"
#include "model/Judge.h"
#include "model/ModelState.h"
#include "model/Reset.h"
#include "model/Run.h"
#include "model/Startup.h"
#include "model/Worksheet.h"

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
