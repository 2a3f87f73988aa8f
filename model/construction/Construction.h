#pragma once

#include "model/Dimensions.h"
#include "model/solid/Solid.h"
#include "model/text/Text.h"

#include <cstddef>
#include <string>
#include <vector>

// The meeting curve of cone and cylinder constructed as it is drawn by hand:
// horizontal cutting planes y = c cut the cone in a circle of radius
// rho(c) = (H - c) R / H and the cylinder in the generators x = +-a,
// a = sqrt(r^2 - (c - h)^2); where they meet lie the points (+-a, c, +-z),
// z = sqrt(rho^2 - a^2). Coordinates are the core's: x to the right of the
// cone's axis, y the height above the base, z the depth towards the viewer;
// model units (one to the millimetre).

// Why a plane is among the planes.
enum class PlaneKind {
    Even,           // one of the evenly spaced planes
    CylinderTop,    // the cylinder's top generator, c = h + r
    CylinderBottom, // its bottom generator, c = h - r
    CylinderAxis,   // the level of its axis, c = h: the widest points in the plan view
    Joining,        // where the cylinder sticks out: the two loops of the curve join
};

struct CuttingPlane {
    int number = 0; // 1, 2, 3 ... from the top down
    PlaneKind kind = PlaneKind::Even;
    double level = 0;      // c
    double coneRadius = 0; // rho(c), the cone's circle
    double halfWidth = 0;  // a, the generators x = +-a
};

enum class DrawingView { Plan, Side, Front };

// One point of the curve. Its name is its plane's number, a b after it for
// a back point (z < 0) and primed for the mirror image left of the axis
// (x < 0): 3, 3′, 3b and 3b′. Every point has a name of its own, the same in
// every view and in the tables.
//
// Visibility, a point being visible where it lies on the visible part of both
// surfaces:
// - plan view, seen from above: the whole of the cone's side is seen, the
//   cylinder's upper half only, so points below the axis (y < h) are hidden;
// - side view, seen from the left (x < 0, so that the depth z grows to the
//   right as in the plan view above it): points with x > 0 are hidden behind
//   the cone and the cylinder;
// - front view, seen from the viewer (z > 0): points with z < 0 are hidden.
// In the side and front views each hidden point lies under a visible one.
struct ConstructedPoint {
    std::size_t plane = 0; // index into Construction::planes
    double x = 0, y = 0, z = 0;
    std::string name;
    bool visibleInPlan = false;
    bool visibleInSide = false;
    bool visibleInFront = false;
    bool visible(DrawingView view) const;
};

enum class StepKind {
    Scene,       // the cone and the cylinder in the three views
    Trace,       // the plane's trace in the side and front views
    Cut,         // its circle and generators in the plan view
    Points,      // the points where they meet, in the plan view
    Projections, // the points carried into the side and front views
    Curve,       // the points joined: solid where visible, dashed where hidden
};

struct ConstructionStep {
    StepKind kind = StepKind::Scene;
    std::size_t plane = 0; // for the plane's steps
};

// A piece of the joined curve as one view shows it: the exact meeting curve
// through the constructed points, all visible or all hidden there, its
// vertices so close that no chord strays 0.05 model units (the sheet's mm)
// from the curve, in space and so in every view.
struct CurvePiece {
    DrawingView view = DrawingView::Plan;
    bool visible = true;
    std::vector<Point3> points;
};

struct Construction {
    Dimensions dimensions;
    std::vector<CuttingPlane> planes;     // from the top down
    std::vector<ConstructedPoint> points; // in the order of the planes
    std::vector<ConstructionStep> steps;  // the scene first, the curve last
    std::vector<CurvePiece> curve;
};

// Where `p` lies as the program's readouts measure it: from the point where
// the cylinder's axis crosses the cone's axis (the cylinder's centre in the
// front view), x to the right, y up, z towards the viewer; model units.
Point3 readoutPosition(const Dimensions &d, const ConstructedPoint &p);

// The cone's radius rho(y) at height y (0 above the apex), model units.
double coneRadiusAt(const Dimensions &d, double y);

constexpr int minPlaneCount = 3;
constexpr int maxPlaneCount = 24;
constexpr int defaultPlaneCount = 8;

// The construction for `d` (parameters the panel accepts) with `evenPlanes`
// evenly spaced planes (clamped to 3..24) between the curve's lowest and
// highest points, and the special planes. With a `leastGap` (model units) no
// two planes lie closer: the cylinder's top and bottom generators are kept,
// then the axis and the joining levels where they keep the gap, then as many
// evenly spaced planes, up to `evenPlanes`, as keep it.
Construction buildConstruction(const Dimensions &d, int evenPlanes = defaultPlaneCount,
                               double leastGap = 0);

// The points' indices of plane `plane`.
std::vector<std::size_t> pointsOfPlane(const Construction &c, std::size_t plane);

// The explanation of step `step` in the interface's language.
std::string stepText(const Construction &c, std::size_t step,
                     const Translator &tr = untranslated());

// The title of the construction: "作図：切断平面による交線".
std::string constructionTitle(const Translator &tr = untranslated());

// What the points' names tell, for a legend beside the drawing: the plane's
// number, b for a back point, ′ for the left one, brackets for a hidden one.
std::string pointNamesLegend(const Translator &tr = untranslated());

// The solid view's share of step `step`: the plane in hand (none at the
// scene and at the joined curve) and the points found up to that step.
void showInSolid(SolidScene &scene, const Construction &c, std::size_t step);
