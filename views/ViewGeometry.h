#pragma once

#include "model/Dimensions.h"
#include "model/run/RunTable.h"
#include "model/solid/Solid.h"

// Where the views put the scene: pixels of their drawing surfaces, origin top
// left, y downward; a model length is drawn as its value times drawScale. The
// views own this geometry and compute it before they draw: the start-up sets
// the first group from the surfaces, each static scene the second for the
// parameters in force (setSceneGeometry), each run start the third
// (setRunGeometry). Drawing only reads it.
struct ViewGeometry {
    // The surfaces: planSideDrawing (plan view above, side view below) and
    // frontDrawing (front view).
    double drawWidth = 0;
    double drawHeight = 0;
    double frontWidth = 0;
    double frontHeight = 0;
    double viewCenterX = 0; // the cone axis in the plan and side views
    double sideBaseY = 0;   // the cone's base line in the side view
    double frontBaseY = 0;  // the cone's base line in the front view
    double planCenterX = 0; // the cone axis seen from above
    double planCenterY = 0;
    double frontCenterX = 0; // the cylinder's centre in the front view

    // The static scene.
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
};

// Inner sizes in pixels of the two drawing surfaces as laid out.
constexpr double planSideSurfaceWidth = 349;
constexpr double planSideSurfaceHeight = 421;
constexpr double frontSurfaceWidth = 349;
constexpr double frontSurfaceHeight = 213;

// Pixels per model unit in every view.
constexpr double drawScale = 0.5;

// How far the cylinder's two ends lie from the cone axis in the plan and side
// views (pixels): the static cylinder passes right through the cone.
constexpr double cylinderEndOffset = cylinderEndDistance * drawScale;

// The first group from the inner sizes of planSideDrawing and frontDrawing (pixels).
void setViewGeometry(ViewGeometry &g, double drawWidth, double drawHeight, double frontWidth,
                     double frontHeight);

// The second group for the parameters in force.
void setSceneGeometry(ViewGeometry &g, const Dimensions &d);

// The third group for the run table just built.
void setRunGeometry(ViewGeometry &g, const RunTable &table);

// The plan view: depth to the right of the cone axis, the lateral offset
// downward from the centre line.
struct PlanMapping {
    double centerX, centerY, scale;
    double x(double depth) const { return centerX + depth * scale; }
    double y(double lateral) const { return centerY + lateral * scale; }
    double length(double l) const { return l * scale; }
};

// The side view: depth to the right of the cone axis, height upward from the
// base line; `offset` pixels added to the axis before the depth.
struct SideMapping {
    double axisX, baseY, cylBottomY, scale;
    double x(double depth, double offset = 0) const { return axisX + offset + depth * scale; }
    double y(double height) const { return baseY - height * scale; }
    // Height measured from the cylinder's bottom edge.
    double yAboveCylinderBottom(double up) const { return cylBottomY - up * scale; }
    double length(double l) const { return l * scale; }
};

// The front view: the distance from the cone axis to the right, height upward
// from the base line.
struct FrontMapping {
    double axisX, baseY, cylCenterY, scale;
    double x(double lateral) const { return axisX + lateral * scale; }
    double y(double height) const { return baseY - height * scale; }
    // Height measured from the cylinder's axis.
    double yAboveCylinderAxis(double up) const { return cylCenterY - up * scale; }
    double length(double l) const { return l * scale; }
};

PlanMapping planMapping(const ViewGeometry &g);
SideMapping sideMapping(const ViewGeometry &g);
FrontMapping frontMapping(const ViewGeometry &g);
