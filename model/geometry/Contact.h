#pragma once

#include "model/ModelState.h"

// The contacts per whole degree of face angle in run order (by decreasing
// depth) and their analysis rows (by increasing angle).
void buildContactTable(ModelState &m);
