#pragma once

#include "model/solid/Solid.h"

#include <vector>

// Vertex data of the solid view as plain float arrays, ready for a vertex
// buffer. Lengths are model units.

// Triangles, six floats a vertex: the position x y z on the surface, then the
// surface's outward unit normal there. Seen from outside, each triangle runs
// counter-clockwise.
struct SurfaceMesh {
    static constexpr int stride = 6;
    std::vector<float> vertices;
    int vertexCount() const { return static_cast<int>(vertices.size()) / stride; }
};

// Segments drawn as bands of a fixed width on the screen: two triangles a
// segment, seven floats a vertex: this end x y z, the other end x y z, and
// the side of the band (+1 or -1) the vertex is pushed to.
struct LineMesh {
    static constexpr int stride = 7;
    std::vector<float> vertices;
    int vertexCount() const { return static_cast<int>(vertices.size()) / stride; }
};

// Round marks facing the viewer: two triangles a mark, five floats a vertex:
// the mark's centre x y z and the corner u v (each -1 or +1).
struct MarkerMesh {
    static constexpr int stride = 5;
    std::vector<float> vertices;
    int vertexCount() const { return static_cast<int>(vertices.size()) / stride; }
};

struct SolidMeshes {
    SurfaceMesh coneSide;
    SurfaceMesh coneBase;
    SurfaceMesh cylinderSide;
    SurfaceMesh cylinderFace; // the front face, at faceDepth, facing the far side
    SurfaceMesh cylinderEnd;  // the other end, at endDepth, facing the viewer
    LineMesh edges;           // the cone's base circle and the cylinder's two rims
    LineMesh curve;           // the traced contact curve, both sides of the cone
    LineMesh meetingCurves;   // where the whole cylinder's side meets the cone's
    MarkerMesh piercings;
    SurfaceMesh cuttingDisc; // the cutting plane, facing up
    LineMesh cuttingLines;   // the cone's circle and the generators on it
    MarkerMesh constructedPoints;
};

// How far the cutting plane's disc reaches beyond the cone's base radius.
constexpr double cuttingDiscMargin = 1.25;

// Straight pieces of every circle of the meshes.
constexpr int solidSegments = 128;

struct Segment {
    Point3 from;
    Point3 to;
};

// The traced contact curve as segments: contacts of neighbouring whole
// degrees of face angle are joined, on both halves of the face; the halves
// meet at the face's lowest and highest points, where a contact is its own
// mirror image. A gap in the angles (a cylinder that sticks out) stays open.
std::vector<Segment> curveSegments(const std::vector<TracedContact> &contacts);

// Every mesh of the scene.
SolidMeshes solidMeshes(const SolidScene &scene);
