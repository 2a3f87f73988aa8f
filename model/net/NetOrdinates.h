#pragma once

#include "model/Dimensions.h"
#include "model/net/NetPages.h"
#include "model/text/Text.h"

#include <optional>
#include <string>
#include <vector>

// The ordinate table for marking the net out by hand: the tube's
// circumference in equal divisions, and at each division the distances to
// the two meeting lines, on the tube and on the cone's side.

// One division: the cylinder's angle t (degrees, 0 the lowest line). On the
// tube: `along` the circumference from the seam, and from the front end (the
// tube's base line) the distance to the front and to the back meeting line.
// On the cone's side: where the same point of each hole lies, as the length
// along the base's arc from the first straight edge and the distance from the
// base along that generator. Empty beside the cone, where the tube meets
// nothing.
struct OrdinateRow {
    int number = 0;
    double degrees = 0;
    double along = 0;
    std::optional<double> tubeFront, tubeBack;
    std::optional<double> coneFrontArc, coneFrontUp, coneBackArc, coneBackUp;
};

// The divisions the table offers.
constexpr int ordinateChoices[] = {12, 16, 24};

// The rows for `divisions` equal divisions (mm), the cone's seam moved by
// `seam` degrees.
std::vector<OrdinateRow> ordinateRows(const Dimensions &d, int divisions, double seam = 0);

// The table as an A4 sheet of its own, upright, in mm to 0.1.
NetPage ordinatePage(const Dimensions &d, int divisions, double seam,
                     const Translator &tr = untranslated());
