#pragma once

#include "model/Dimensions.h"

#include <optional>
#include <vector>

// The run's data: the contacts of the cylinder's front face with the cone,
// one per admitted whole degree of face angle, in the order a run shows them,
// and what the analysis records of each.

// A point where the cylinder's front face meets the cone's side, model
// units: x across the face (right of the axis positive, as the viewer sees
// it), y below the cylinder's axis, z the depth in front of the cone's axis.
struct Contact {
    double x = 0;
    double y = 0;
    double z = 0;

    // The same point on the other half of the face.
    Contact mirrored() const { return {-x, y, z}; }
};

// What the analysis records of one whole degree of face angle: the angle
// (degrees, 0 at the face's lowest point), the gap a quarter turn further on,
// the length the face has gone in, the head point's height above the
// cylinder's bottom edge, and the inserted part of the face (square model
// units): the sector of twice the angle, the triangle of the chord, and the
// segment that is their difference.
struct AnalysisRow {
    double angle = 0;
    double gap = 0;
    double insertedLength = 0;
    double headPoint = 0;
    double sectorArea = 0;
    double triangleArea = 0;
    double segmentArea = 0;
};

// The contacts in run order (by decreasing depth, equal depths by increasing
// face angle) and the analysis rows by increasing face angle. An empty table
// is no run: the static scene.
struct RunTable {
    std::vector<Contact> contacts;
    std::vector<AnalysisRow> analysis;
    // The face angles from 0 up to this one are Q6's region, which the side
    // view fills while the face goes in; drawn at the run's start, none
    // before.
    std::optional<double> q6AngleTo;
};

// The table of a run of `d`, without Q6's region.
RunTable buildRunTable(const Dimensions &d);
