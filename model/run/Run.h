#pragma once

#include "model/ModelState.h"

#include <cstddef>

// The rules of a run: the boundary of question Q6 drawn at its start, what
// each tick shows of the contact table, and how the run moves on.

// The fraction of the cylinder's radius that bounds Q6's region, from one
// uniform single-precision draw u in [0, 1): 1.2 u in whole hundredths,
// folded into 0.30 .. 1.00.
double q6FractionOf(float u);

// The Q6 boundary at `fraction`: the face angles of the region (from 0 to
// Acos(1 - fraction)), the volume below the contact curve there and its ratio
// to the face area; blackVolume back to none.
void setQ6Boundary(ModelState &m, double fraction);

// One contact of the run as a tick shows it, model units.
struct ContactTick {
    double x = 0, y = 0, z = 0;  // the contact (y downward from the cylinder axis)
    double sideZ = 0, sideY = 0; // side view: depth and downward offset
    double planZ = 0, planX = 0; // plan view: depth and lateral offset
    double faceAngle = 0;        // radians, 0 at the face's lowest point
    double headHeight = 0;       // head point above the cylinder's bottom edge
    double headLevel = 0;        // head point above the cylinder axis
};

// The contact at `position` (0 for the first) of results.contacts.
ContactTick contactTick(const ModelState &m, std::size_t position);

// Whether an insertion tick at `t` fills Q6's region in the side view, and up
// to which height above the cylinder's bottom edge (the head point, at most
// the cylinder's top edge).
bool fillsQ6Region(const ModelState &m, const ContactTick &t);
double q6FillTop(const ModelState &m, const ContactTick &t);

enum class RunEvent { Continues, InsertionEnded, ExtractionEnded };

// The run moved on by one contact after a tick showed runIndex: on through
// the contacts while inserting, back while extracting. At the end of the
// insertion runIndex stands one past the last contact until beginExtraction.
RunEvent stepRun(RunState &run, std::size_t contactCount);
// The extraction starts at the last contact.
void beginExtraction(RunState &run, std::size_t contactCount);
