#pragma once

#include "model/ModelState.h"
#include "model/text/Text.h"

// Characteristic quantities of the configuration, V and S with their labels,
// whose tool tips are in `tr`'s language.
void computeCharacteristics(ModelState &m, const Translator &tr = untranslated());

// The labels V and S of the front view for the results of the last
// computeCharacteristics: the volume (cubic model units) or area (square model units)
// right-aligned, the tool tip with its parts in `tr`'s language, shown
// unless the cylinder sticks out of the cone.
LabelText volumeLabel(const ModelState &m, const Translator &tr = untranslated());
LabelText areaLabel(const ModelState &m, const Translator &tr = untranslated());
