#pragma once

#include "model/Dimensions.h"
#include "model/geometry/Polyline.h"
#include "model/text/Text.h"

#include <string>
#include <vector>

// The net of the pierced cone as drawn on paper, in millimetres at true
// scale (one model unit to the millimetre), x to the right and y downward
// from the sheet's top left: the cone's side with its holes and the tube with
// the lines where it passes through the cone, each with its glue tab and its
// caption.

// How an outline is drawn.
enum class NetStroke {
    Cut,      // solid: cut along it
    Removed,  // thin, filled: a part of the cone's side that is cut away
    Meeting,  // solid red: where the tube passes through the cone's side
    Fold,     // dashed: fold along it
    Matching, // dotted red: a line on the tube that meets a hole's edge; not cut
    Mark,     // thin solid: a printed mark (match ticks, the calibration square)
};

struct NetOutline {
    // The outline's name in the SVG: "cone" (or "cone-1", "cone-2", ... for a
    // cone in pieces), "hole-front", "hole-back", "cylinder", "cut-front",
    // "cut-back", "tabs", "folds"; in a paper model also "tabs-front",
    // "tabs-back", "marks" (the match ticks: the holes', then the tube's
    // lines', for each number of markNumbers its front tick, then its back
    // one) and, where a number stands off its tick, "leaders".
    std::string id;
    std::vector<Polyline> paths;
    bool closed = true;
    NetStroke stroke = NetStroke::Cut;
    bool filled = false;
    // Edges of paths[0] (edge i runs from point i to point i + 1) that are
    // fold lines: the "folds" outline draws them, the cut stroke leaves them
    // out.
    std::vector<std::size_t> foldEdges;
};

// One line of text: its baseline starts at `at`; `size` is the em height in
// mm. The line that states the scale is marked, for a sheet printed smaller.
struct NetText {
    std::string text;
    Point2 at;
    double size = 0;
    bool bold = false;
    bool scaleLine = false;
};

// A part of the net that is cut out on its own: the cone's side, the tube.
struct NetPart {
    std::string name;
    Box bounds;
    // Where the part is pieces of paper apart (the tube's two caps), each
    // piece's bounds, left to right; empty where it is one piece.
    std::vector<Box> pieces;
};

// What the net carries besides the development itself.
struct NetOptions {
    // The paper model: glue tabs on the tube along the meeting lines, match
    // marks, the holes labelled front and back, the instructions with the
    // calibration square, and the sheets' calibration.
    bool paperModel = false;
    bool baseDisc = false; // the cone's base as a disc, tabs on the side's arc
    bool endCaps = false;  // the tube's two ends as discs with tabs
    // Material thickness (mm, 0 to 3): the development is made on the mean
    // surface, half the thickness out from the drawn solid.
    double thickness = 0;
    // The ordinate table's equal divisions of the tube's circumference (12,
    // 16 or 24), printed on a sheet of its own; 0 for none.
    int ordinateDivisions = 0;
    // The seam, the cut of the cone's side, moved round the cone by this
    // azimuth (degrees, towards the back) within seamRange; the holes turn
    // on the sector with it.
    double seam = 0;
};

// The options of the paper model with everything else as chosen.
NetOptions paperModelOptions();

// The thinnest the thickness and the thickest (mm).
constexpr double thicknessMax = 3;

struct Net {
    Dimensions dimensions;
    NetOptions options;
    // The cylinder sticks out of the cone's side, so the side falls apart
    // into the pieces that remain.
    bool inPieces = false;
    std::vector<NetOutline> outlines;
    std::vector<NetText> texts;
    // The cone's side, then the tube; in a paper model the instructions
    // first, and the optional discs last.
    std::vector<NetPart> parts;
    // The paper model's calibration square (net mm), 50 mm a side.
    Box calibration;
    // Places where a strip of paper is narrower than thinStrip (net mm).
    std::vector<Point2> thinPlaces;
    double width = 0; // the sheet, margins included
    double height = 0;
};

// Glue tabs are this wide (mm).
constexpr double tabWidth = 8;

// The net for parameters d, its captions through `tr`.
Net buildNet(const Dimensions &d, const Translator &tr = untranslated());
// The net with `options`.
Net buildNet(const Dimensions &d, const NetOptions &options, const Translator &tr = untranslated());

// The solid whose development is the mean surface of material `thickness`
// mm thick laid on the outside of the one with parameters d.
Dimensions meanSurface(const Dimensions &d, double thickness);

// The side of the calibration square (mm) and the length of the scale bar.
constexpr double calibrationSide = 50;
constexpr double scaleBarLength = 100;
// A strip of paper narrower than this (mm) is warned of.
constexpr double thinStrip = 2;

// "紙が 2 mm より細くなる部分があります" when the net has thin places, else empty.
std::string thinWarning(const Net &net, const Translator &tr = untranslated());

// The outline named `id`, or null.
const NetOutline *findOutline(const Net &net, const std::string &id);

// "縮尺 1:1" at true scale, else the denominator as it is ("縮尺 1:3"): the
// ratio the drawing has, never rounded.
std::string scaleText(double denominator, const Translator &tr = untranslated());

// An estimate of the width (mm) of a line of text at em height `size`: a
// full em for each wide (Japanese) character, 0.6 em for the others.
double textWidth(const std::string &utf8, double size);
