#pragma once

#include "model/geometry/ConeDevelopment.h"
#include "model/net/Net.h"
#include "model/net/NetMarks.h"
#include "model/text/Text.h"

#include <vector>

// The parts of the paper model that the net adds to the development, each
// drawn about its part's own origin (mm).

// Glue tabs on the tube along one meeting line: cut along `cuts` (each the
// three outer sides of a tab), fold along `folds` (the tab's foot on the line).
struct TabDrawing {
    std::vector<Polyline> cuts;
    std::vector<Polyline> folds;
};

// The tube's tabs along the meeting lines of one side (front or back), going
// towards the tube's middle, the part that lies inside the cone.
TabDrawing meetingTabs(const TubeDevelopment &tube, bool front);

// The seam, the cut of the cone's side, moved round the cone by an azimuth
// (degrees, towards the back): the range it may take so that it passes
// between the holes and cuts neither; none (0 to 0) for a cone in pieces.
struct SeamRange {
    double from = 0, to = 0;
};
SeamRange seamRange(const Dimensions &d);

// Where a point of the sector drawn with the seam at its start lies with the
// seam moved by `seam` degrees: turned about the apex by the sector's angle
// of that azimuth.
Point2 turnedBySeam(const Dimensions &d, Point2 p, double seam);

// Points where the paper between a hole and the other hole, the seam or the
// base's arc is narrower than thinStrip, the seam moved by `seam` degrees.
// Where the cylinder sticks out, the places where a piece is narrower.
std::vector<Point2> thinPlaces(const Dimensions &d, const ConeDevelopment &cone, double seam);

// Places where the paper enclosed by the closed line `outline` is narrower
// than thinStrip: two stretches of its edge that lie far apart along it come
// that close to each other across paper. A corner sharper than about 30
// degrees counts as such a place.
std::vector<Point2> narrowPlaces(const Polyline &outline);

// Places of the tube narrower than thinStrip: between a meeting line and the
// tube's end beyond it, and between the tabs going in from the front and
// those going in from the back.
std::vector<Point2> tubeThinPlaces(const TubeDevelopment &tube, const TabDrawing &front,
                                   const TabDrawing &back);

// A disc of `radius` with glue tabs all round: the cut (one closed line round
// the tabs) and the fold (the disc's circle).
struct DiscDrawing {
    Polyline cut;
    Polyline fold;
};
DiscDrawing discWithTabs(double radius);

// The instructions: the legend of the lines, the steps of assembly, the
// calibration square and the scale bar, from the origin.
struct InstructionsDrawing {
    std::vector<NetText> texts;
    Polyline square;
    std::vector<Polyline> bar;
    Box bounds;
};
InstructionsDrawing instructions(const NetOptions &options, const Translator &tr);

// The calibration square, the scale bar and their captions with the square's
// top left at `at` (mm), as drawn on the instructions and on every sheet.
InstructionsDrawing calibration(Point2 at, const Translator &tr);

// A line of text of em height `size` centred on c.
NetText centredText(const std::string &text, Point2 c, double size, bool bold = false);
