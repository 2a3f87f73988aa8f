#pragma once

#include "model/Dimensions.h"
#include "model/solid/Solid.h"

#include <array>
#include <string>
#include <vector>

// The solids as closed triangle meshes for 3D printing, one model unit to the
// millimetre, in the model's axes: the cone stands on the plane y = 0 with its
// apex at y = H, the cylinder's axis runs along z at the height h.

// Which solids go into the file: the cone with the bore where the cylinder
// was, the whole cylinder, or both as bodies of their own.
enum class SolidPart { Cone, Cylinder, Both };

// A closed, oriented surface: every edge is shared by exactly two triangles,
// which run through it in opposite directions; seen from outside each
// triangle runs counter-clockwise.
struct ClosedMesh {
    std::vector<Point3> vertices;
    std::vector<std::array<int, 3>> triangles;
};

// The largest distance (mm) of the meshes' edges from the true surfaces and
// curves.
constexpr double solidChordTolerance = 0.05;

// The bodies of `part`: the cone with its two holes and the bore, which falls
// apart into the piece below the band and the one above it where the
// cylinder sticks out, and where it touches the cone's side into the piece
// below and the one above the two touching points, which the two share; the
// tube as long as on the net (the cone's depth at its
// lowest line plus r at either end). Both: the cone's bodies, then the tube.
std::vector<ClosedMesh> solidBodies(const Dimensions &d, SolidPart part);

// The cylinder's angles t (radians, 0 the lowest line, up to pi the highest)
// at which the meshes meet the two meeting curves: the band's ends where the
// cylinder sticks out, the touching points' angle where it touches the
// cone's side, and close enough that the chords between neighbours
// keep to the tolerance on both curves.
std::vector<double> meetingAngles(const Dimensions &d);

// The two meeting curves as polylines through the points of meetingAngles
// and their mirrors 2 pi - t: the front curve (z > 0), then the back one.
// Each is one closed line (its last point its first), or, where the cylinder
// sticks out or touches the side, a line below the band and one above it,
// whose ends meet the other curve's in the plane z = 0.
std::vector<std::vector<Point3>> meetingCurves(const Dimensions &d);

// The bodies as a binary STL file (little-endian, single-precision lengths
// in mm, one facet normal a triangle), turned so that the cone's axis is the
// file's z axis: x stays, the model's y becomes z and its z becomes -y.
std::string binaryStl(const std::vector<ClosedMesh> &bodies);

// A point of the model in the axes of the files: (x, -z, y).
Point3 printerAxes(const Point3 &p);
