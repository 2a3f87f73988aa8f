#pragma once

#include "model/construction/ConstructionSheet.h"

// Places every label of `sheet` (its `at`, `box` and `leader`) from what it
// names (its `anchor`), in the order of the labels.
void placeLabels(ConstructionSheet &sheet);
