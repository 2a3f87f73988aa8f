#pragma once

#include "model/Contact.h"
#include "model/Judge.h"
#include "model/ModelState.h"
#include "model/Reset.h"
#include "model/Run.h"
#include "model/Startup.h"

// The model as a finished run leaves it, through the program's own
// operations: the start-up values with the four lengths `d` (the start-up
// ones by default), a reset, the characteristic quantities, the contact table
// and the Q6 boundary at `q6Fraction`.
inline ModelState modelAfterRun(const Dimensions &d = startupDimensions(),
                                double q6Fraction = 0.5) {
    ModelState m;
    setStartupValues(m);
    m.parameters.coneRadius = d.coneRadius;
    m.parameters.coneHeight = d.coneHeight;
    m.parameters.cylHeight = d.cylHeight;
    m.parameters.cylRadius = d.cylRadius;
    NoResetEffects noEffects;
    resetForParameters(m, noEffects);
    computeCharacteristics(m);
    setQ6Boundary(m, q6Fraction);
    buildContactTable(m);
    return m;
}

// The same with only the cylinder's radius changed.
inline ModelState modelAfterRunWithRadius(double cylRadius) {
    Dimensions d = startupDimensions();
    d.cylRadius = cylRadius;
    return modelAfterRun(d);
}
