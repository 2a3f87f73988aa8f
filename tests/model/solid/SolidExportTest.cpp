// The solids as closed meshes: closed and consistently oriented, no
// degenerate triangle, every vertex on the true surfaces, outward, with the
// volume of the cone less the part the cylinder takes, computed here
// independently by quadrature; the STL file, and admesh finds nothing to
// repair in it.
#include "model/solid/SolidExport.h"
#include "model/geometry/ConeDevelopment.h"
#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"
#include "tests/model/ClosedMeshCheck.h"
#include "tests/model/SolidVolumes.h"
#include "tests/support/Admesh.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct SolidCase {
    const char *name;
    Dimensions d;
    int conePieces;
};

const SolidCase cases[] = {
    {"start-up parameters", startupDimensions(), 1},
    {"r = 70 sticks out", {130, 260, 115, 70}, 2},
    {"thin cylinder", {130, 260, 115, 10}, 1},
    {"largest cone, wide cylinder", {150, 300, 110, 80}, 1},
    {"largest cone, sticking out", {150, 300, 110, 90}, 2},
    {"band reaches the apex", {150, 120, 70, 50}, 1},
    {"largest parameters, touching the base", {150, 300, 100, 100}, 2},
    // r = (H - h) R / sqrt(R^2 + H^2): the cylinder touches the cone's side
    // at two points, where the piece below meets the one above.
    {"tangent to the side", {75, 100, 50, 30}, 2},
    {"tangent to the side, largest cone", {150, 200, 100, 60}, 2},
    {"a hundredth inside tangency", {75, 100, 50, 29.99}, 1},
    {"a thousandth inside tangency", {75, 100, 50, 29.999}, 1},
    {"a hundredth past tangency", {75, 100, 50, 30.01}, 2},
};

class SolidExport : public testing::TestWithParam<SolidCase> {};

using mesh_check::cross;
using mesh_check::dot;
using mesh_check::manifoldFault;
using mesh_check::minus;
using mesh_check::signedVolume;

// The largest distance of a vertex from the surfaces it may lie on: the
// cone's side and base and the cylinder's side.
double offSurfaces(const Dimensions &d, const Point3 &p) {
    const double rho = (d.coneHeight - p.y) * d.coneRadius / d.coneHeight;
    const double side = std::fabs(std::hypot(p.x, p.z) - rho);
    const double base = std::hypot(p.x, p.z) <= d.coneRadius + 1e-9 ? std::fabs(p.y) : 1e9;
    const double tube = std::fabs(std::hypot(p.x, p.y - d.cylHeight) - d.cylRadius);
    return std::min({side, base, tube});
}

TEST_P(SolidExport, ConeBodiesAreClosedOutwardAndHoldTheRightVolume) {
    const Dimensions &d = GetParam().d;
    ASSERT_EQ(validate(d).refusal, Refusal::None);
    const std::vector<ClosedMesh> bodies = solidBodies(d, SolidPart::Cone);
    ASSERT_EQ(static_cast<int>(bodies.size()), GetParam().conePieces);
    double volume = 0;
    for (const ClosedMesh &body : bodies) {
        ASSERT_EQ(manifoldFault(body), "");
        for (const Point3 &p : body.vertices)
            ASSERT_LT(offSurfaces(d, p), 1e-9) << p.x << " " << p.y << " " << p.z;
        const double v = signedVolume(body);
        EXPECT_GT(v, 0);
        volume += v;
    }
    const double expected = solid_volumes::boredCone(d);
    EXPECT_NEAR(volume / expected, 1, 1e-3) << volume << " vs " << expected;
}

TEST_P(SolidExport, TubeIsClosedWithTheCylindersVolume) {
    const Dimensions &d = GetParam().d;
    const std::vector<ClosedMesh> both = solidBodies(d, SolidPart::Both);
    const std::vector<ClosedMesh> tube = solidBodies(d, SolidPart::Cylinder);
    ASSERT_EQ(tube.size(), 1u);
    ASSERT_EQ(static_cast<int>(both.size()), GetParam().conePieces + 1);
    EXPECT_EQ(both.back().triangles, tube.front().triangles);
    ASSERT_EQ(manifoldFault(tube.front()), "");
    EXPECT_NEAR(signedVolume(tube.front()) / solid_volumes::tube(d), 1, 1e-3);
}

// The chords of the meeting curves keep to the tolerance: the true curve's
// point halfway between two neighbouring angles lies near their chord.
TEST_P(SolidExport, MeetingCurvesKeepToTheChordTolerance) {
    const Dimensions &d = GetParam().d;
    const std::vector<double> t = meetingAngles(d);
    const SideBand band = sideBand(d);
    ASSERT_GT(t.size(), 64u);
    EXPECT_EQ(t.front(), 0);
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        ASSERT_LT(t[k], t[k + 1]);
        if (band.present && t[k] == band.from)
            continue; // across the band, where the curves are not met
        const auto at = [&](double a) {
            const SpacePoint p = meetingPoint(d, a, true);
            return Point3{p.x, p.y, p.z};
        };
        const Point3 a = at(t[k]), b = at(t[k + 1]), m = at((t[k] + t[k + 1]) / 2);
        const Point3 ab = minus(b, a), am = minus(m, a);
        const double chord = std::sqrt(dot(ab, ab));
        if (chord < 0.005)
            continue; // not divided further
        const Point3 c = cross(ab, am);
        EXPECT_LE(std::sqrt(dot(c, c)) / chord, solidChordTolerance + 1e-9) << "at t = " << t[k];
    }
}

// The lines the solid view draws: on the cone's side and on the cylinder's
// at once, one closed line a curve, or two open ones where the cylinder
// sticks out or touches the side.
TEST_P(SolidExport, MeetingCurvesLieOnBothSurfaces) {
    const Dimensions &d = GetParam().d;
    const std::vector<std::vector<Point3>> lines = meetingCurves(d);
    const bool inPieces = GetParam().conePieces == 2;
    const bool band = sideBand(d).present || inPieces;
    ASSERT_EQ(lines.size(), inPieces ? 4u : 2u);
    for (const std::vector<Point3> &line : lines) {
        for (const Point3 &p : line) {
            const double rho = (d.coneHeight - p.y) * d.coneRadius / d.coneHeight;
            ASSERT_NEAR(std::hypot(p.x, p.z), rho, 1e-9);
            ASSERT_NEAR(std::hypot(p.x, p.y - d.cylHeight), d.cylRadius, 1e-9);
        }
        const Point3 gap = minus(line.front(), line.back());
        if (band)
            EXPECT_NEAR(line.front().z, 0, 1e-6); // where it meets the other curve
        else
            EXPECT_LT(std::sqrt(dot(gap, gap)), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, SolidExport, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<SolidCase> &param) {
                             std::string name = param.param.name;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

std::uint32_t readCount(const std::string &bytes, std::size_t at) {
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i)
        n = n << 8 | static_cast<unsigned char>(bytes[at + i]);
    return n;
}

TEST(SolidStl, HoldsEveryTriangleTurnedUpright) {
    const std::vector<ClosedMesh> bodies = solidBodies(startupDimensions(), SolidPart::Both);
    std::size_t triangles = 0;
    for (const ClosedMesh &b : bodies)
        triangles += b.triangles.size();
    const std::string stl = binaryStl(bodies);
    ASSERT_EQ(stl.size(), 84 + 50 * triangles);
    EXPECT_EQ(readCount(stl, 80), triangles);
    EXPECT_NE(stl.substr(0, 5), "solid"); // an ASCII STL begins so
    // The first triangle's first vertex, in the file's axes.
    const Point3 p = printerAxes(bodies.front().vertices[bodies.front().triangles[0][0]]);
    float x = 0, y = 0, z = 0;
    std::memcpy(&x, stl.data() + 96, 4);
    std::memcpy(&y, stl.data() + 100, 4);
    std::memcpy(&z, stl.data() + 104, 4);
    EXPECT_EQ(x, static_cast<float>(p.x));
    EXPECT_EQ(y, static_cast<float>(p.y));
    EXPECT_EQ(z, static_cast<float>(p.z));
}

TEST(SolidStl, AdmeshFindsNothingToRepair) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    for (const SolidCase &c : cases) {
        for (const SolidPart part : {SolidPart::Cone, SolidPart::Cylinder}) {
            const std::filesystem::path file = dir / "tobrane_solid_test.stl";
            std::ofstream(file, std::ios::binary) << binaryStl(solidBodies(c.d, part));
            const admesh::Report report = admesh::check(file);
            std::filesystem::remove(file);
            ASSERT_TRUE(report.ran) << "admesh (scripts/setup.sh installs it): " << report.text;
            SCOPED_TRACE(std::string(c.name) + (part == SolidPart::Cone ? ", cone" : ", tube"));
            const int bodies = part == SolidPart::Cone ? c.conePieces : 1;
            EXPECT_EQ(report.value("Number of parts"), bodies) << report.text;
            for (const char *label : admesh::repairs)
                EXPECT_EQ(report.value(label), 0) << label << "\n" << report.text;
        }
    }
}

} // namespace
