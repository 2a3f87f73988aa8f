#pragma once

#include "model/construction/Construction.h"
#include "model/geometry/Polyline.h"

#include <cstddef>
#include <string>
#include <vector>

// The construction drawn on one sheet, in model units (one to the
// millimetre), x to the right and y downward from the sheet's top left. The
// views stand as the program's view windows show them, at their scale and
// alignment: the plan view above the side view, both with the depth z to the
// right and the cone's axis on one vertical line; the front view left of the
// side view on the same base line, with x to the right. The plan view is seen
// from above (x upward). Projection lines run straight down from the plan to
// the side view, across from the front to the side view, and from the front
// view up to the 45-degree line and across to the plan view.
//
// Every element carries the first step that shows it: the sheet at step K
// shows the elements with step <= K. Each point is named in every view
// where it is not hidden under a visible point; each trace is numbered at
// both ends.

enum class SheetStroke {
    Outline,      // the cone and the cylinder
    CentreLine,   // axes and centre lines
    Trace,        // a cutting plane's trace in the side and front views
    Cut,          // the plane's circle in the plan view
    Generator,    // the generators it cuts from the cylinder, in the plan view
    Projection,   // thin projection lines
    CurveVisible, // the joined curve, solid
    CurveHidden,  // the joined curve, dashed
};

// The layer a stroke is drawn in, each layer over the ones before: the thin
// lines of the construction, then the outlines, then the curve.
int strokeLayer(SheetStroke stroke);
constexpr int strokeLayers = 3;

struct SheetLine {
    DrawingView view = DrawingView::Plan;
    SheetStroke stroke = SheetStroke::Outline;
    std::size_t step = 0;
    Polyline points;
};

struct SheetCircle {
    DrawingView view = DrawingView::Plan;
    SheetStroke stroke = SheetStroke::Outline;
    std::size_t step = 0;
    Point2 centre;
    double radius = 0;
};

// A constructed point in one view, a mark of the sheet's pointRadius.
struct SheetPoint {
    DrawingView view = DrawingView::Plan;
    std::size_t step = 0;
    std::size_t point = 0; // index into Construction::points
    Point2 at;
    bool visible = true;
};

// The text of the labels is set the sheet's labelSize high (its em),
// sheetLabelSize in the window; a character is as wide as a digit, 0.65 of
// that, but a bracket or a prime, 0.4: no wider in the faces the painters
// and the SVG use (Noto Sans CJK JP, IPA P Gothic, DejaVu Sans). A label's
// letters lie within its box, from 0.85 of the size above its baseline to
// 0.2 below.
constexpr double sheetLabelSize = 16;
constexpr double sheetPointRadius = 3;

// The box of `text` set `size` high with its baseline starting at `at`.
Box labelBox(const std::string &text, Point2 at, double size = sheetLabelSize);

enum class LabelKind {
    PointName,  // a point's name, in brackets where the view hides the point
    TraceStart, // a plane's number at the left end of its trace
    TraceEnd,   // and at its right end
};

// A label, placed so that its box meets no other label's box and no point's
// mark: beside what it names where there is room, else further off with a
// leader from what it names to it.
struct SheetLabel {
    DrawingView view = DrawingView::Plan;
    std::size_t step = 0;
    LabelKind kind = LabelKind::PointName;
    std::string text;
    bool hidden = false; // a hidden point's name
    Point2 anchor;       // the point named, or the end of the trace numbered
    Point2 at;           // where the text's baseline starts
    Box box;
    Polyline leader; // empty where the label stands beside what it names
};

// Where the views stand on a sheet, and how large its names and marks are,
// model units.
struct SheetLayout {
    double width = 0;
    double height = 0;
    double frontAxisX = 0;    // the cone's axis in the front view
    double planSideAxisX = 0; // and in the plan and side views
    double planCentreY = 0;   // the plan view's centre
    double baseY = 0;         // the base line of the side and front views
    double cylinderEnd = 0;   // the cylinder's ends from the cone's axis, plan and side views
    double overhang = 0;      // how far centre lines and traces reach beyond what they cross
    double labelSize = sheetLabelSize;
    double pointRadius = sheetPointRadius;
};

// The views as the program's view windows show them: side by side as their
// surfaces stand, the cylinder passing right through the cone.
SheetLayout windowLayout();

// The views of `d` for paper: as close as their names let them be, the
// cylinder's ends just beyond the cone, the names `labelSize` high and the
// marks and the reach of the lines in proportion.
SheetLayout paperLayout(const Dimensions &d, double labelSize);

struct ConstructionSheet {
    SheetLayout layout;
    double width = 0; // the layout's
    double height = 0;
    double labelSize = sheetLabelSize;
    double pointRadius = sheetPointRadius;
    std::vector<SheetLine> lines;
    std::vector<SheetCircle> circles;
    std::vector<SheetPoint> points;
    std::vector<SheetLabel> labels;
};

// Where a point in space lies on a sheet of `layout` in `view`.
Point2 sheetPosition(DrawingView view, const Point3 &p, const SheetLayout &layout = windowLayout());

// The whole construction on the sheet.
ConstructionSheet constructionSheet(const Construction &c,
                                    const SheetLayout &layout = windowLayout());

// The step the sheet shows for `requested` steps of a worksheet: all steps
// when `requested` is 0 or more than there are, else the first ones.
std::size_t shownStep(const Construction &c, int requested);
