#pragma once

#include "model/Dimensions.h"
#include "model/geometry/Characteristics.h"
#include "model/run/RunTable.h"

#include <cstddef>

// The rules of a run: the boundary of question Q6 drawn at its start and
// what each tick shows of the contact table.

// Distance of the cylinder's two ends from the cone axis in the static
// scene (model units): the static cylinder passes right through the cone.
constexpr double cylinderEndDistance = 250;

// The fraction of the cylinder's radius that bounds Q6's region, from one
// uniform single-precision draw u in [0, 1): 1.2 u in whole hundredths,
// folded into 0.30 .. 1.00.
double q6FractionOf(float u);

// The face angle (radians, from 0 at the face's lowest point) up to which Q6's
// region reaches at `fraction`: Acos(1 - fraction).
double q6AngleTo(double fraction);

// One contact of the run as a tick shows it, model units.
struct ContactTick {
    double x = 0, y = 0, z = 0;  // the contact (y downward from the cylinder axis)
    double sideZ = 0, sideY = 0; // side view: depth and downward offset
    double planZ = 0, planX = 0; // plan view: depth and lateral offset
    double faceAngle = 0;        // radians, 0 at the face's lowest point
    double headHeight = 0;       // head point above the cylinder's bottom edge
    double headLevel = 0;        // head point above the cylinder axis
};

// The contact at `position` (0 for the first) of the table of a run of `d`.
ContactTick contactTick(const Dimensions &d, const RunTable &table, std::size_t position);

// Whether an insertion tick at `t` fills Q6's region in the side view, and up
// to which height above the cylinder's bottom edge (the head point, at most
// the cylinder's top edge).
bool fillsQ6Region(const Characteristics &c, const RunTable &table, const ContactTick &t);
double q6FillTop(const Dimensions &d, const ContactTick &t);
