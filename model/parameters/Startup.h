#pragma once

#include "model/Dimensions.h"
#include "model/ModelState.h"

// Constants of the start-up: the angle step and the timer interval.
void setStartupConstants(ModelState &m);
// Range and start-up value of parameter k (0..3).
void setStartupParameter(ModelState &m, int k);
// The constants and the parameters' ranges and start-up values: everything
// the start-up puts into the model before its first resetForParameters.
void setStartupValues(ModelState &m);
// The range and the start-up value of parameter k (0..3), as the start-up sets them.
Range startupRange(int k);
double startupValue(int k);
// The four start-up values.
Dimensions startupDimensions();
