#pragma once

#include "model/ModelState.h"

// Contact points per degree of face angle, ordered by decreasing depth, with
// the mirror and the analysis tables.
void contactset(ModelState &m);
