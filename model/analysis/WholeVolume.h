#pragma once

#include "model/Dimensions.h"
#include "model/text/Text.h"

#include <string>

// Q6's region: the part of the face below the chord `fraction` of the
// cylinder's radius above the face's lowest point (face angles 0 to angleTo,
// radians), drawn at the run's start. Volumes in cubic model units.

// The region with the volume the face sweeps of it below the contact curve
// and that volume's ratio to the face area.
struct Q6Boundary {
    double fraction = 0;
    double angleTo = 0;
    double volume = 0;
    double ratio = 0;
};

// Q6's boundary at `fraction` for the lengths `d`.
Q6Boundary q6Boundary(const Dimensions &d, double fraction);

// The part of the inserted region of Q6 above the contact curve (black in the
// side view): its two parts and their sum, and the ratio of the whole
// inserted volume to the volume the face swept.
struct WholeVolume {
    double blackVolume = 0;
    double part1 = 0;
    double part2 = 0;
    double ratio = 0;
};

// The whole volume of Q6 at the boundary `q6` for the lengths `d`.
WholeVolume wholeVolume(const Dimensions &d, const Q6Boundary &q6);

// The whole inserted volume, the volume below the contact curve and the
// black one, to three decimals.
std::string wholeVolumeCaption(const Q6Boundary &q6, const WholeVolume &w);
// "黒塗りつぶし部分のみの体積：" with the black volume and its two parts, in
// `tr`'s language.
std::string blackVolumeTip(const WholeVolume &w, const Translator &tr = untranslated());
// "全体積の円柱移動体積比：" with the ratio, in `tr`'s language.
std::string wholeVolumeRatioTip(const WholeVolume &w, const Translator &tr = untranslated());
