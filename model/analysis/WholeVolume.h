#pragma once

#include "model/ModelState.h"
#include "model/text/Text.h"

#include <string>

// The part of the inserted region of Q6 above the contact curve (black in the
// side view): its two volume parts, their sum blackVolume and the ratio of
// the whole inserted volume to the volume the face swept. Writes q6Depth,
// blackAngleFrom, blackAngleTo, blackVolume1, blackVolume2, blackVolume and
// wholeVolumeRatio; reads the Q6 boundary of the run (q6Fraction, q6AngleFrom,
// q6AngleTo, q6Volume). Volumes in cubic model units.
void computeBlackVolume(ModelState &m);

// The whole inserted volume, q6Volume + blackVolume, to three decimals.
std::string wholeVolumeCaption(const ModelState &m);
// "黒塗りつぶし部分のみの体積：" with the black volume and its two parts, in
// `tr`'s language.
std::string blackVolumeTip(const ModelState &m, const Translator &tr = untranslated());
// "全体積の円柱移動体積比：" with wholeVolumeRatio, in `tr`'s language.
std::string wholeVolumeRatioTip(const ModelState &m, const Translator &tr = untranslated());
