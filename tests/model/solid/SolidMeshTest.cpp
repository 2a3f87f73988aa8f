// The solid view's meshes: every vertex on its surface, normals outward,
// triangles counter-clockwise from outside; the contact curve's segments.
#include "model/solid/SolidMesh.h"
#include "tests/model/SolidStates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

using solid_test::duringRun;
using solid_test::finishedRun;
using solid_test::resetState;

namespace {

struct Vec {
    double x, y, z;
};

Vec at(const std::vector<float> &v, int offset) {
    return {v[offset], v[offset + 1], v[offset + 2]};
}
Vec minus(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// How far a point lies off a surface (model units), and the surface's
// outward normal there.
struct Surface {
    std::function<double(Vec)> offset;
    std::function<Vec(Vec)> normal;
};

const double tolerance = 1e-3; // float coordinates of lengths up to 300

void expectOnSurface(const SurfaceMesh &mesh, const Surface &surface) {
    ASSERT_GT(mesh.vertexCount(), 0);
    ASSERT_EQ(mesh.vertexCount() % 3, 0);
    const auto &v = mesh.vertices;
    for (int i = 0; i < mesh.vertexCount(); i += 3) {
        const int base = i * SurfaceMesh::stride;
        const Vec a = at(v, base), b = at(v, base + 6), c = at(v, base + 12);
        // Counter-clockwise seen from outside: the triangle's own normal points
        // the way of the surface's.
        const Vec turn = cross(minus(b, a), minus(c, a));
        // Normals are smooth across triangles: each is within half a segment
        // of the surface's normal at the triangle's middle.
        const Vec middle{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        const Vec outward = surface.normal(middle);
        ASSERT_GT(dot(turn, outward), 0) << "triangle " << i / 3;
        for (int k = 0; k < 3; ++k) {
            const Vec p = at(v, base + k * 6);
            const Vec n = at(v, base + k * 6 + 3);
            ASSERT_NEAR(surface.offset(p), 0, tolerance) << "vertex " << i + k;
            ASSERT_NEAR(dot(n, n), 1, 1e-6);
            ASSERT_GT(dot(n, outward), 0.999) << "vertex " << i + k;
        }
    }
}

} // namespace

TEST(SolidMesh, VerticesOnTheSurfaces) {
    struct Case {
        std::string name;
        solid_test::SolidState model;
    };
    const Case cases[] = {
        {"start-up values, after a reset", resetState()},
        {"largest scene, mid-insertion", duringRun(RunPhase::Insertion, 89, 150, 300, 100, 100)},
        {"thin cylinder low down, extracting",
         duringRun(RunPhase::Extraction, 161, 50, 100, 10, 10)},
        {"r = 70 sticks out, after the run", finishedRun(130, 260, 115, 70)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SolidScene s = c.model.scene();
        const Dimensions &d = s.dimensions;
        const double R = d.coneRadius, H = d.coneHeight, h = d.cylHeight, r = d.cylRadius;
        const SolidMeshes m = solidMeshes(s);
        const double slant = std::hypot(R, H);
        const Surface coneSide{
            [&](Vec p) { return std::hypot(p.x, p.z) - (H - p.y) * R / H; },
            [&](Vec p) {
                const double rho = std::hypot(p.x, p.z);
                return Vec{H * p.x / rho / slant, R / slant, H * p.z / rho / slant};
            }};
        expectOnSurface(m.coneSide, coneSide);
        const Surface coneBase{
            [&](Vec p) { return std::fabs(p.y) + std::max(0.0, std::hypot(p.x, p.z) - R); },
            [](Vec) {
                return Vec{0, -1, 0};
            }};
        expectOnSurface(m.coneBase, coneBase);
        const auto withinLength = [&](Vec p) {
            return std::max({0.0, s.faceDepth - p.z, p.z - s.endDepth});
        };
        const Surface cylinderSide{
            [&](Vec p) { return std::fabs(std::hypot(p.x, p.y - h) - r) + withinLength(p); },
            [&](Vec p) {
                return Vec{p.x / r, (p.y - h) / r, 0};
            }};
        expectOnSurface(m.cylinderSide, cylinderSide);
        const auto disc = [&](double z, double facing) {
            return Surface{[=](Vec p) {
                               return std::fabs(p.z - z) +
                                      std::max(0.0, std::hypot(p.x, p.y - h) - r);
                           },
                           [=](Vec) {
                               return Vec{0, 0, facing};
                           }};
        };
        expectOnSurface(m.cylinderFace, disc(s.faceDepth, -1));
        expectOnSurface(m.cylinderEnd, disc(s.endDepth, +1));
    }
}

TEST(SolidMesh, CurveClosedAfterTheInsertionAndOpenWhereTheCylinderSticksOut) {
    struct Case {
        std::string name;
        solid_test::SolidState model;
        std::size_t segments;
        int openEnds;
    };
    const Case cases[] = {
        {"nothing traced after a reset", resetState(), 0, 0},
        {"first ten degrees", duringRun(RunPhase::Insertion, 10), 2 * 9, 2},
        {"whole insertion: one closed loop", duringRun(RunPhase::Extraction, 0), 2 * 180, 0},
        // 0 to 94 and 139 to 180 degrees are admitted: two arcs, four ends.
        {"r = 70 sticks out", duringRun(RunPhase::Extraction, 0, 130, 260, 115, 70), 2 * (94 + 41),
         4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SolidScene s = c.model.scene();
        const std::vector<Segment> segments = curveSegments(s.nearContacts);
        EXPECT_EQ(segments.size(), c.segments);
        // Ends are matched to a millionth: the face's highest point is swept a
        // hair before pi, so it and its mirror differ in the last digits.
        std::map<std::tuple<double, double, double>, int> ends;
        const auto key = [](const Point3 &p) {
            return std::tuple{std::round(p.x * 1e6), std::round(p.y * 1e6), std::round(p.z * 1e6)};
        };
        const double H = s.dimensions.coneHeight, k = s.dimensions.coneRadius / H;
        for (const Segment &g : segments)
            for (const Point3 &p : {g.from, g.to}) {
                ++ends[key(p)];
                // On the cone and on the cylinder's side.
                EXPECT_NEAR(std::hypot(p.x, p.z), (H - p.y) * k, 1e-9);
                EXPECT_NEAR(std::hypot(p.x, p.y - s.dimensions.cylHeight), s.dimensions.cylRadius,
                            1e-9);
                EXPECT_GE(p.z, 0);
            }
        int open = 0;
        for (const auto &[point, count] : ends) {
            EXPECT_LE(count, 2);
            open += count == 1;
        }
        EXPECT_EQ(open, c.openEnds);
        // Each segment becomes one band of six vertices.
        EXPECT_EQ(solidMeshes(s).curve.vertexCount(), static_cast<int>(6 * segments.size()));
    }
}
