#pragma once

#include "model/Dimensions.h"
#include "model/parameters/Parameters.h"

// Range and start-up value of parameter k (0..3).
void setStartupParameter(Parameters &p, int k);
// The parameters' ranges and start-up values: everything the start-up puts
// into the parameters before the first scene.
void setStartupValues(Parameters &p);
// The range and the start-up value of parameter k (0..3), as the start-up sets them.
Range startupRange(int k);
double startupValue(int k);
// The four start-up values.
Dimensions startupDimensions();
