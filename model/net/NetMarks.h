#pragma once

#include "model/geometry/ConeDevelopment.h"
#include "model/net/NetLabels.h"
#include "model/text/Text.h"

#include <vector>

// The paper model's match marks: numbered ticks at the same points of the
// meeting curve on the holes and on the tube's meeting lines, and the labels
// to place by them, each drawn about its part's own origin (mm).

// Ticks and the labels to place by them: tick k's number first at
// labels[k] (labels[k].tick is k), then the names.
struct MarkDrawing {
    std::vector<Polyline> ticks;
    std::vector<LabelRequest> labels;
};

// The cylinder's angles (radians) of the match marks: every 30 degrees where
// the meeting curve exists. Mark k is numbered k + 1.
std::vector<int> markNumbers(const Dimensions &d);
double markAngle(int number);

// The numbered match marks on both holes with their labels 前 and 後, each
// number's places on the paper beside its tick, away from the hole.
MarkDrawing holeMarks(const Dimensions &d, const ConeDevelopment &cone, const Translator &tr);
// The same marks on the tube's two meeting lines, the numbers towards the
// tube's ends.
MarkDrawing tubeMarks(const Dimensions &d, const TubeDevelopment &tube, const Translator &tr);
