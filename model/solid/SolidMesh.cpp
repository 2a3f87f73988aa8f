// The meshes of the solid view: cone, cylinder, edges, curve and marks.
#include "model/solid/SolidMesh.h"

#include "model/solid/SolidExport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const double pi = std::numbers::pi;

// Contacts are one whole degree of face angle apart; half a degree more
// leaves room for the rounding of the swept angle.
const double neighbourAngle = 1.5 * pi / 180;

struct Vertex {
    Point3 position;
    Point3 normal;
};

void put(std::vector<float> &out, const Point3 &p) {
    out.push_back(static_cast<float>(p.x));
    out.push_back(static_cast<float>(p.y));
    out.push_back(static_cast<float>(p.z));
}

void addTriangle(SurfaceMesh &mesh, const Vertex &a, const Vertex &b, const Vertex &c) {
    for (const Vertex *v : {&a, &b, &c}) {
        put(mesh.vertices, v->position);
        put(mesh.vertices, v->normal);
    }
}

double angleOf(int i) {
    return 2 * pi * i / solidSegments;
}

// The cone's side: one triangle a segment from the base circle to the apex.
// The apex takes the normal of the segment's middle, so that the shading
// stays smooth round the cone.
SurfaceMesh coneSide(const Dimensions &d) {
    const double R = d.coneRadius, H = d.coneHeight;
    const double slant = std::hypot(R, H);
    auto normalAt = [&](double phi) {
        return Point3{H * std::sin(phi) / slant, R / slant, H * std::cos(phi) / slant};
    };
    SurfaceMesh mesh;
    for (int i = 0; i < solidSegments; ++i) {
        const double a0 = angleOf(i), a1 = angleOf(i + 1);
        const Vertex b0{{R * std::sin(a0), 0, R * std::cos(a0)}, normalAt(a0)};
        const Vertex b1{{R * std::sin(a1), 0, R * std::cos(a1)}, normalAt(a1)};
        const Vertex apex{{0, H, 0}, normalAt((a0 + a1) / 2)};
        addTriangle(mesh, b0, b1, apex);
    }
    return mesh;
}

SurfaceMesh coneBase(const Dimensions &d) {
    const double R = d.coneRadius;
    const Point3 down{0, -1, 0};
    SurfaceMesh mesh;
    for (int i = 0; i < solidSegments; ++i) {
        const double a0 = angleOf(i), a1 = angleOf(i + 1);
        const Vertex b0{{R * std::sin(a0), 0, R * std::cos(a0)}, down};
        const Vertex b1{{R * std::sin(a1), 0, R * std::cos(a1)}, down};
        addTriangle(mesh, {{0, 0, 0}, down}, b1, b0);
    }
    return mesh;
}

// A point of the cylinder's rim at angle a, measured at the axis from the
// lowest point towards +x, like the face angle.
Point3 rimPoint(const Dimensions &d, double a, double z) {
    return {d.cylRadius * std::sin(a), d.cylHeight - d.cylRadius * std::cos(a), z};
}

SurfaceMesh cylinderSide(const SolidScene &s) {
    const Dimensions &d = s.dimensions;
    SurfaceMesh mesh;
    for (int i = 0; i < solidSegments; ++i) {
        const double a0 = angleOf(i), a1 = angleOf(i + 1);
        const Point3 n0{std::sin(a0), -std::cos(a0), 0};
        const Point3 n1{std::sin(a1), -std::cos(a1), 0};
        const Vertex back0{rimPoint(d, a0, s.faceDepth), n0};
        const Vertex back1{rimPoint(d, a1, s.faceDepth), n1};
        const Vertex front0{rimPoint(d, a0, s.endDepth), n0};
        const Vertex front1{rimPoint(d, a1, s.endDepth), n1};
        addTriangle(mesh, back0, front1, front0);
        addTriangle(mesh, back0, back1, front1);
    }
    return mesh;
}

// A disc of the cylinder at depth z; facing +z when `towardsViewer`.
SurfaceMesh cylinderDisc(const Dimensions &d, double z, bool towardsViewer) {
    const Point3 normal{0, 0, towardsViewer ? 1.0 : -1.0};
    const Vertex centre{{0, d.cylHeight, z}, normal};
    SurfaceMesh mesh;
    for (int i = 0; i < solidSegments; ++i) {
        const Vertex p0{rimPoint(d, angleOf(i), z), normal};
        const Vertex p1{rimPoint(d, angleOf(i + 1), z), normal};
        if (towardsViewer)
            addTriangle(mesh, centre, p0, p1);
        else
            addTriangle(mesh, centre, p1, p0);
    }
    return mesh;
}

void addLineVertex(LineMesh &mesh, const Point3 &here, const Point3 &other, float side) {
    put(mesh.vertices, here);
    put(mesh.vertices, other);
    mesh.vertices.push_back(side);
}

// A band along the segment: the ends are pushed sideways by the band's half
// width, +1 and -1, and at the far end the sides swap because the shader
// measures the direction from the end it moves.
void addSegment(LineMesh &mesh, const Segment &s) {
    addLineVertex(mesh, s.from, s.to, +1);
    addLineVertex(mesh, s.from, s.to, -1);
    addLineVertex(mesh, s.to, s.from, +1);
    addLineVertex(mesh, s.from, s.to, +1);
    addLineVertex(mesh, s.to, s.from, +1);
    addLineVertex(mesh, s.to, s.from, -1);
}

template <typename PointAt> void addCircle(LineMesh &mesh, PointAt pointAt) {
    for (int i = 0; i < solidSegments; ++i)
        addSegment(mesh, {pointAt(angleOf(i)), pointAt(angleOf(i + 1))});
}

LineMesh edges(const SolidScene &s) {
    const Dimensions &d = s.dimensions;
    LineMesh mesh;
    addCircle(mesh, [&](double a) {
        return Point3{d.coneRadius * std::sin(a), 0, d.coneRadius * std::cos(a)};
    });
    addCircle(mesh, [&](double a) { return rimPoint(d, a, s.faceDepth); });
    addCircle(mesh, [&](double a) { return rimPoint(d, a, s.endDepth); });
    return mesh;
}

MarkerMesh markers(const std::vector<Point3> &points) {
    MarkerMesh mesh;
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const Point3 &p : points)
        for (const auto &corner : corners) {
            put(mesh.vertices, p);
            mesh.vertices.push_back(corner[0]);
            mesh.vertices.push_back(corner[1]);
        }
    return mesh;
}

// The cutting plane as a disc about the cone's axis, with the cone's circle
// and the generators across the disc.
void addCuttingPlane(SolidMeshes &m, const SolidScene &s) {
    const double y = s.cuttingLevel;
    const double disc = cuttingDiscMargin * s.dimensions.coneRadius;
    const Point3 up{0, 1, 0};
    for (int i = 0; i < solidSegments; ++i) {
        const double a0 = angleOf(i), a1 = angleOf(i + 1);
        addTriangle(m.cuttingDisc, {{0, y, 0}, up},
                    {{disc * std::sin(a1), y, disc * std::cos(a1)}, up},
                    {{disc * std::sin(a0), y, disc * std::cos(a0)}, up});
    }
    const double rho = s.cuttingConeRadius;
    addCircle(m.cuttingLines, [&](double a) {
        return Point3{rho * std::sin(a), y, rho * std::cos(a)};
    });
    const double a = s.cuttingHalfWidth;
    const double along = std::sqrt(std::max(0.0, disc * disc - a * a));
    for (double x : {a, -a})
        addSegment(m.cuttingLines, {{x, y, -along}, {x, y, along}});
}

} // namespace

std::vector<Segment> curveSegments(const std::vector<TracedContact> &contacts) {
    std::vector<const TracedContact *> byAngle;
    byAngle.reserve(contacts.size());
    for (const TracedContact &c : contacts)
        byAngle.push_back(&c);
    std::stable_sort(byAngle.begin(), byAngle.end(),
                     [](const auto *a, const auto *b) { return a->faceAngle < b->faceAngle; });
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < byAngle.size(); ++i) {
        const TracedContact &a = *byAngle[i - 1];
        const TracedContact &b = *byAngle[i];
        if (b.faceAngle - a.faceAngle > neighbourAngle)
            continue;
        segments.push_back({a.point, b.point});
        segments.push_back({a.mirror, b.mirror});
    }
    return segments;
}

SolidMeshes solidMeshes(const SolidScene &scene) {
    const Dimensions &d = scene.dimensions;
    SolidMeshes m;
    m.coneSide = coneSide(d);
    m.coneBase = coneBase(d);
    m.cylinderSide = cylinderSide(scene);
    m.cylinderFace = cylinderDisc(d, scene.faceDepth, false);
    m.cylinderEnd = cylinderDisc(d, scene.endDepth, true);
    m.edges = edges(scene);
    for (const auto *contacts : {&scene.nearContacts, &scene.farContacts})
        for (const Segment &s : curveSegments(*contacts))
            addSegment(m.curve, s);
    m.piercings = markers(scene.piercings);
    if (scene.cuttingPlaneShown)
        addCuttingPlane(m, scene);
    m.constructedPoints = markers(scene.constructedPoints);
    for (const std::vector<Point3> &line : meetingCurves(d))
        for (std::size_t i = 1; i < line.size(); ++i)
            addSegment(m.meetingCurves, {line[i - 1], line[i]});
    return m;
}
