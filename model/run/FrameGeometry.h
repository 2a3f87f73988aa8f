#pragma once

// Inner working of sceneFrame, shared by SceneFrame.cpp and the tests: where
// the frames put the scene and the primitives of each of its parts. Not part
// of the core's interface.
//
// Millimetres of the drawings, x to the right and y down from the top left.
// Every coordinate is formed by the same operations, in the same order, as
// the views' laid-out pixels (0.5 pixels per model unit), with each constant
// twice the pixels' and a model unit a millimetre: scaling by two commutes
// with the rounding of every sum, product, quotient and square root, so the
// millimetres halved are those pixels bit for bit.

#include "model/Dimensions.h"
#include "model/geometry/Characteristics.h"
#include "model/run/Run.h"
#include "model/run/RunCursor.h"
#include "model/run/RunTable.h"
#include "model/run/SceneFrame.h"

#include <vector>

namespace frame_geometry {

// The drawings as laid out: 349 x 421 pixels (the plan view above, the side
// view below) and 349 x 213 (the front view).
constexpr double planSideWidth = 698;
constexpr double planSideHeight = 842;
constexpr double frontWidth = 698;
constexpr double frontHeight = 426;
constexpr double viewAxisX = 348;   // the cone axis in the plan and side views: 174 pixels
constexpr double sideBaseY = 742;   // the side view's base line, 50 pixels above the bottom
constexpr double planCentreY = 250; // the cone axis seen from above: 125 pixels down
constexpr double frontAxisX = 348;  // the cylinder's centre in the front view
constexpr double frontBaseY = 326;  // the front view's base line
constexpr double margin = 50;       // the centre lines stop 25 pixels short of the edges
constexpr double scale = 1;         // millimetres per model unit
// The plan and side views' cylinder ends, from the cone axis.
constexpr double cylinderEndOffset = cylinderEndDistance * scale;
// The marker discs: 4 pixels across.
constexpr double markerRadius = 4;
// The extra width of a chord of the inserted face on its right: one pixel,
// so that a chord of no width still marks its pixel.
constexpr double insertedChordExtension = 2;

// The plan view: depth to the right of the cone axis, the lateral offset
// downward from the centre line.
struct PlanMapping {
    double centerX, centerY;
    double x(double depth) const { return centerX + depth * scale; }
    double y(double lateral) const { return centerY + lateral * scale; }
    double length(double l) const { return l * scale; }
};

// The side view: depth to the right of the cone axis, height upward from the
// base line; `offset` added to the axis before the depth.
struct SideMapping {
    double axisX, baseY, cylBottomY;
    double x(double depth, double offset = 0) const { return axisX + offset + depth * scale; }
    double y(double height) const { return baseY - height * scale; }
    // Height measured from the cylinder's bottom edge.
    double yAboveCylinderBottom(double up) const { return cylBottomY - up * scale; }
    double length(double l) const { return l * scale; }
};

// The front view: the distance from the cone axis to the right, height upward
// from the base line.
struct FrontMapping {
    double axisX, baseY, cylCenterY;
    double x(double lateral) const { return axisX + lateral * scale; }
    double y(double height) const { return baseY - height * scale; }
    // Height measured from the cylinder's axis.
    double yAboveCylinderAxis(double up) const { return cylCenterY - up * scale; }
    double length(double l) const { return l * scale; }
};

// Where the scene of the parameters and the run of their table lie.
struct SceneGeometry {
    double frontApexY = 0;
    double halfWidthAtCylTop = 0;    // the cone's half width at the cylinder's top edge
    double halfWidthAtCylBottom = 0; // ... at its bottom edge: the first contact's depth
    double sideCylTopY = 0;
    double sideCylBottomY = 0;
    double frontCylCenterY = 0;
    double edgeMeetDepth = 0; // where the plan view's cylinder edges meet the cone
    double guideTopY = 0;     // the movement lines reach from above the plan view
    double guideBottomY = 0;  // down to the side view's base
    // A run: the depth of its last contact, to which the plan view's edges
    // are drawn in, and the movement lines' offsets from the face's depth.
    double lastContactDepth = 0;
    double insertLineOffset = 0;
    double extractLineOffset = 0;

    PlanMapping plan() const { return {viewAxisX, planCentreY}; }
    SideMapping side() const { return {viewAxisX, sideBaseY, sideCylBottomY}; }
    FrontMapping front() const { return {frontAxisX, frontBaseY, frontCylCenterY}; }
};

SceneGeometry sceneGeometry(const Dimensions &d, const RunTable &table);

// The static scene's plan and side view, in drawing order.
std::vector<ScenePrimitive> staticPlanSide(const Dimensions &d, const SceneGeometry &g);
// The front view's cone outline: its base, then its side lines up to the apex.
std::vector<ScenePrimitive> frontConeOutline(const Dimensions &d, const SceneGeometry &g);
// The front view's cylinder circle and the two centre lines through it.
std::vector<ScenePrimitive> frontDecoration(const Dimensions &d, const SceneGeometry &g);
// The run start: the plan view's cylinder edges drawn in to the last contact.
void appendRunStart(std::vector<ScenePrimitive> &plan, const Dimensions &d, const SceneGeometry &g);

// What one tick of `phase` draws for the contact `t` in the plan and side
// views: the contact (with Q6's region while inserting).
void appendEntry(std::vector<ScenePrimitive> &plan, const Characteristics &c, const RunTable &table,
                 const SceneGeometry &g, RunPhase phase, const ContactTick &t);
// The front view's section of that tick: the face plane's cut through the
// cone, then the inserted face.
void appendFrontSection(std::vector<ScenePrimitive> &front, const Characteristics &c,
                        const SceneGeometry &g, RunPhase phase, const ContactTick &t);

// The six movement lines of the static scene (far, then near), and the far
// lines 1 and 2 where the extraction will begin.
std::vector<ScenePrimitive> staticGuides(const SceneGeometry &g);
void placeRunStartGuides(std::vector<ScenePrimitive> &guides, const SceneGeometry &g);
// The plan and side views' markers on the first contact, and the front view's.
std::vector<ScenePrimitive> staticPlanSideMarkers(const SceneGeometry &g);
ScenePrimitive staticFrontMarker(const Dimensions &d, const SceneGeometry &g);
// The lines of `phase` and the three markers at the contact `t`.
void placeEntryOverlays(FrameDrawing &planSide, FrameDrawing &front, const SceneGeometry &g,
                        RunPhase phase, const ContactTick &t);

} // namespace frame_geometry
