#pragma once

#include "model/Dimensions.h"
#include "model/geometry/Crossings.h"
#include "model/text/Text.h"

#include <optional>
#include <string>

// The characteristic quantities of a configuration: what the program shows
// of the cone and the cylinder before any run and what it decides with.
// Lengths are model units, angles radians.

// V, the volume of the cylinder inside the cone (cubic model units), with
// its five parts, and S, the cone's surface enclosed by the contact curve
// (square model units), with its two parts, as their tool tips list them.
struct VolumeAndArea {
    double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
    double volume = 0;
    double s1 = 0, s2 = 0;
    double area = 0;
};

struct Characteristics {
    Dimensions dimensions; // the four lengths they belong to
    double halfApexAngle = 0;
    double minGap = 0;    // the least gap between the cone's side and the cylinder
    double maxRadius = 0; // the largest radius that does not stick out
    // The face angle (0 at the face's lowest point) up to which the whole
    // face has gone into the cone.
    double fullContactAngle = 0;
    // The face angle at which the contact reaches the face's top, and whether
    // the quiz asks for it: not where that angle has a cosine of 0.
    double topContactAngle = 0;
    bool hasTopContact = false;
    // Where the cylinder crosses the cone's side in the front view: two
    // crossings when it sticks out, one when it touches.
    SideCrossings crossings;
    bool sticksOut = false;
    // V and S; none when the cylinder sticks out.
    std::optional<VolumeAndArea> inserted;
};

// The characteristic quantities of `d`.
Characteristics computeCharacteristics(const Dimensions &d);

// Caption, tool tip and visibility of a label whose text the core builds.
struct LabelText {
    std::string caption;
    std::string tooltip;
    bool visible = false;
    bool operator==(const LabelText &) const = default;
};

// The front view's labels of V and S: the volume (cubic model units) or area
// (square model units) right-aligned, 0 when the cylinder sticks out; the
// tool tip with its parts in `tr`'s language; shown unless the cylinder
// sticks out.
LabelText volumeLabel(const Characteristics &c, const Translator &tr = untranslated());
LabelText areaLabel(const Characteristics &c, const Translator &tr = untranslated());

// The warning shown when the cylinder sticks out, with the largest radius
// that would fit; lines joined by CR LF.
std::string protrusionWarning(const Characteristics &c, const Translator &tr = untranslated());
