#pragma once

#include "model/Dimensions.h"
#include "model/geometry/Polyline.h"

#include <vector>

// The cone's side and the cylinder's side unrolled onto paper, one model unit
// to the millimetre.
//
// The cone's side becomes a circular sector of radius L = sqrt(R^2 + H^2) and
// angle 2 pi R / L, cut along the generator at azimuth pi/2 (the cone's right
// side in the front view), so that the holes around the front (azimuth 0) and
// around the back (azimuth pi) both lie whole on it. Azimuths are measured
// from the front (+z) towards +x and taken from pi/2 round to 5 pi/2.
//
// On paper the sector's apex is the origin and its middle points down (+y);
// its angle runs from its first straight edge (azimuth pi/2, on the left)
// counter-clockwise round to its second (azimuth 5 pi/2, on the right). Seen
// so, the paper shows the cone's outside: printed side out.

// The sector: its radius L (mm) and its angle (radians).
struct Sector {
    double radius = 0;
    double angle = 0;
};

// The sector of the cone with parameters d.
Sector sectorOf(const Dimensions &d);

// A point of the sector: distance from the apex (mm) and angle from the first
// straight edge (radians).
struct SectorPoint {
    double distance = 0;
    double angle = 0;
};

// Where the point of the cone's side at `height` (mm above the base) and
// `azimuth` (radians, pi/2 to 5 pi/2) lies on the sector.
SectorPoint sectorPoint(const Dimensions &d, double height, double azimuth);
// The sector point on paper (mm, apex at the origin).
Point2 onPaper(const Sector &s, SectorPoint p);

// A point of the curve where the cylinder's side meets the cone, at the
// cylinder's angle t (0 the lowest line): x = r sin t, y = h - r cos t,
// z = +-sqrt(rho(y)^2 - x^2) on the front (+) or back (-) branch, rho(y) the
// cone's radius at height y. z is 0 where the cone is narrower than |x|.
struct SpacePoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

// The point of the meeting curve at angle t (radians), in model units.
SpacePoint meetingPoint(const Dimensions &d, double t, bool front);

// Where the cylinder sticks out of the cone's side: for t strictly between
// `from` and `to` (radians, both within pi/2 .. pi) the line of the cylinder's
// side at angle t, and its mirror at 2 pi - t, passes beside the cone, and at
// the heights h - r cos t the whole ring of the cone lies inside the cylinder.
// Present exactly when the program's protrusion test says so; the two angles
// meet where the cylinder only just sticks out.
struct SideBand {
    bool present = false;
    double from = 0;
    double to = 0;
};

// The band for parameters d; not present when the cylinder fits.
SideBand sideBand(const Dimensions &d);

// The cone's side on paper: the two hole outlines and the pieces of the side
// that remain, each outline closed (its last point joins its first).
struct ConeDevelopment {
    Sector sector;
    SideBand band;
    // Around the front and around the back. Where the cylinder sticks out
    // they are the parts of the cut-away band in front of and behind the
    // cone's axis (the plane z = 0), each closed by two straight pieces of
    // generator.
    Polyline holeFront;
    Polyline holeBack;
    // The whole sector, or, where the cylinder sticks out, the piece below
    // the band and the one above it (the latter left out when the band
    // reaches the apex). Every piece begins with its stretch of the first
    // straight edge: the segment from its point 0 to its point 1.
    std::vector<Polyline> pieces;
};

// The development of the cone's side; hole outlines with at least 720 points
// each, more where they turn sharply; arcs to within 0.002 mm.
ConeDevelopment developCone(const Dimensions &d);

// The cylinder's side on paper: a rectangle 2 pi r wide (the angle t times r
// from the left) by the tube's length (the cone's depth at the lowest line plus
// r at either end), the front end at the top; and the two lines where the tube
// passes through the cone's side, z(t) on the front and on the back branch.
struct TubeDevelopment {
    double width = 0;
    double length = 0;
    Polyline outline; // top left, top right, bottom right, bottom left
    std::vector<Polyline> cutFront;
    std::vector<Polyline> cutBack;
};

// The development of the tube for parameters d (mm).
TubeDevelopment developTube(const Dimensions &d);
