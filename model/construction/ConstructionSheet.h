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
// shows the elements with step <= K.

enum class SheetStroke {
    Outline,      // the cone and the cylinder
    CentreLine,   // axes and centre lines
    Trace,        // a cutting plane's trace in the side and front views
    Cut,          // the plane's circle and generators in the plan view
    Projection,   // thin projection lines
    CurveVisible, // the joined curve, solid
    CurveHidden,  // the joined curve, dashed
};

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

// A constructed point in one view with its caption: its name, in brackets
// where it is hidden; empty where it lies under a visible point of the view.
struct SheetPoint {
    DrawingView view = DrawingView::Plan;
    std::size_t step = 0;
    std::size_t point = 0; // index into Construction::points
    Point2 at;
    std::string caption;
    bool visible = true;
};

struct ConstructionSheet {
    double width = 0;
    double height = 0;
    std::vector<SheetLine> lines;
    std::vector<SheetCircle> circles;
    std::vector<SheetPoint> points;
};

// Where a point in space lies on the sheet in `view`.
Point2 sheetPosition(DrawingView view, const Point3 &p);

// The whole construction on the sheet.
ConstructionSheet constructionSheet(const Construction &c);

// The step the sheet shows for `requested` steps of a worksheet: all steps
// when `requested` is 0 or more than there are, else the first ones.
std::size_t shownStep(const Construction &c, int requested);
