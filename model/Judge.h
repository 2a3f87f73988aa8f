#pragma once

#include "model/ModelState.h"

// Characteristic quantities of the configuration, V and S with their labels.
void judgeset(ModelState &m);
