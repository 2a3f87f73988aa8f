#pragma once

#include "model/Dimensions.h"
#include "model/geometry/Characteristics.h"
#include "model/run/Run.h"
#include "model/run/RunCursor.h"
#include "model/run/RunTable.h"

#include <vector>

// A point of the solid in model units: x to the right of the cone axis, y up
// from the cone's base, z the depth, positive towards the viewer.
struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A contact the run has traced: the point on the cone, its mirror image
// across the plane x = 0, and the face angle (radians, 0 at the lowest point).
struct TracedContact {
    Point3 point;
    Point3 mirror;
    double faceAngle = 0;
};

// What the solid view shows, built from the model. Lengths are model units.
struct SolidScene {
    Dimensions dimensions;
    // The cylinder reaches from its front face back to its end on the
    // viewer's side: faceDepth <= z <= endDepth.
    double faceDepth = 0;
    double endDepth = 0;
    // Contacts traced on the near side of the cone during the insertion and
    // on the far side during the extraction, each list in run order.
    std::vector<TracedContact> nearContacts;
    std::vector<TracedContact> farContacts;
    // Where a cylinder that sticks out crosses the cone's side (z = 0): the
    // crossings right of the axis, then their mirror images.
    std::vector<Point3> piercings;
    // The construction's cutting plane in hand, while the construction window
    // shows one: the horizontal plane y = level with the cone's circle and
    // the cylinder's generators x = +-halfWidth on it; and the points of the
    // curve the construction has found so far.
    bool cuttingPlaneShown = false;
    double cuttingLevel = 0;
    double cuttingConeRadius = 0;
    double cuttingHalfWidth = 0;
    std::vector<Point3> constructedPoints;
};

// z of the cylinder's front face where the run of `table` stands at `cursor`
// (model units): before a run (an empty table) and after it the cylinder
// passes right through the cone; while it goes in, the face stands at the
// depth of the contact shown last; while it comes out through the far side,
// at that depth behind the axis.
double faceDepth(const RunTable &table, RunCursor cursor);

// The solid scene of `c` before a run (an empty table), at any cursor of a
// run and after it.
SolidScene solidScene(const Characteristics &c, const RunTable &table, RunCursor cursor);
