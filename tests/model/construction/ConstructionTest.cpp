// The meeting curve constructed by cutting planes, against both surfaces and
// the program's contact table.
#include "model/construction/Construction.h"
#include "model/construction/ConstructionSheet.h"
#include "model/construction/ConstructionSvg.h"
#include "model/geometry/Characteristics.h"
#include "model/geometry/SideQuadratic.h"
#include "model/parameters/Validation.h"
#include "model/run/RunTable.h"
#include "model/solid/SolidMesh.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace {

struct ConstructionCase {
    const char *name;
    Dimensions d;
};

const ConstructionCase constructionCases[] = {
    {"start-up values", {130, 260, 115, 55}},
    {"thin cylinder r 10", {130, 260, 115, 10}},
    {"thick cylinder r 75 in a wide cone", {150, 260, 120, 75}},
    {"low cylinder standing on the base", {130, 260, 40, 40}},
    {"high cylinder under the apex", {130, 260, 200, 25}},
    // The side slope -3/4 makes the discriminant exactly 0.
    {"cylinder just touches the side", {140, 105, 50, 44}},
    {"r 70 sticks out", {130, 260, 115, 70}},
};

void PrintTo(const ConstructionCase &c, std::ostream *out) {
    *out << c.name;
}

double coneResidual(const Dimensions &d, const Point3 &p) {
    return std::hypot(p.x, p.z) - (d.coneHeight - p.y) * d.coneRadius / d.coneHeight;
}

double cylinderResidual(const Dimensions &d, const Point3 &p) {
    return std::hypot(p.x, p.y - d.cylHeight) - d.cylRadius;
}

double segmentDistance(const Point3 &p, const Point3 &a, const Point3 &b) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double len2 = ux * ux + uy * uy + uz * uz;
    double t = len2 > 0 ? ((p.x - a.x) * ux + (p.y - a.y) * uy + (p.z - a.z) * uz) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * ux, p.y - a.y - t * uy, p.z - a.z - t * uz);
}

// The contact table's right half in order of face angle, in the
// construction's coordinates (the table's y counts down from the axis).
struct TableEntry {
    double angle;
    Point3 p;
};

std::vector<TableEntry> contactCurve(const Dimensions &d) {
    std::vector<TableEntry> out;
    for (const Contact &c : buildRunTable(d).contacts)
        out.push_back({std::atan2(c.x, c.y), {c.x, d.cylHeight - c.y, c.z}});
    std::sort(out.begin(), out.end(),
              [](const TableEntry &a, const TableEntry &b) { return a.angle < b.angle; });
    return out;
}

class ConstructionCurve : public ::testing::TestWithParam<ConstructionCase> {};

TEST_P(ConstructionCurve, PointsLieOnBothSurfacesAndOnTheContactCurve) {
    const Dimensions d = GetParam().d;
    ASSERT_EQ(validate(d).refusal, Refusal::None);
    const Construction c = buildConstruction(d);
    const std::vector<TableEntry> table = contactCurve(d);
    ASSERT_GE(c.planes.size(), 5u);
    ASSERT_FALSE(c.points.empty());
    const double step = std::numbers::pi / 180;
    for (const ConstructedPoint &q : c.points) {
        SCOPED_TRACE(q.name + " at y " + std::to_string(q.y));
        const Point3 p{q.x, q.y, q.z};
        EXPECT_LE(std::fabs(coneResidual(d, p)), 1e-9);
        EXPECT_LE(std::fabs(cylinderResidual(d, p)), 1e-9);
        // The table holds the right front quarter; by symmetry the point's
        // image there lies between two entries one degree apart, except
        // beyond the last entry before a joining level. Where the depth
        // falls to 0 (it goes as a square root) the table's chords stray
        // furthest: 0.14 where the cylinder touches the side.
        const Point3 image{std::fabs(q.x), q.y, std::fabs(q.z)};
        const double angle = std::atan2(image.x, d.cylHeight - image.y);
        for (std::size_t i = 0; i + 1 < table.size(); ++i) {
            if (table[i].angle <= angle + 1e-12 && angle <= table[i + 1].angle + 1e-12 &&
                table[i + 1].angle - table[i].angle < 1.5 * step) {
                EXPECT_LE(segmentDistance(image, table[i].p, table[i + 1].p), 0.2);
                break;
            }
        }
    }
}

TEST_P(ConstructionCurve, PlanHidesExactlyThePartBelowTheAxis) {
    const Dimensions d = GetParam().d;
    const Construction c = buildConstruction(d);
    bool hidden = false, visible = false;
    for (const CurvePiece &piece : c.curve) {
        for (const Point3 &p : piece.points) {
            EXPECT_LE(std::fabs(coneResidual(d, p)), 1e-9);
            EXPECT_LE(std::fabs(cylinderResidual(d, p)), 1e-9);
        }
        if (piece.view != DrawingView::Plan) {
            EXPECT_TRUE(piece.visible);
            continue;
        }
        (piece.visible ? visible : hidden) = true;
        for (const Point3 &p : piece.points) {
            if (piece.visible) {
                EXPECT_GE(p.y, d.cylHeight - 1e-9);
            } else {
                EXPECT_LE(p.y, d.cylHeight + 1e-9);
            }
        }
    }
    EXPECT_TRUE(visible);
    EXPECT_TRUE(hidden);
    for (const ConstructedPoint &q : c.points)
        EXPECT_EQ(q.visibleInPlan, q.y >= d.cylHeight);
}

TEST_P(ConstructionCurve, JoiningLevelsWhereTheCylinderSticksOut) {
    const Dimensions d = GetParam().d;
    const Construction c = buildConstruction(d);
    const std::size_t joining =
        std::count_if(c.planes.begin(), c.planes.end(),
                      [](const CuttingPlane &p) { return p.kind == PlaneKind::Joining; });
    const SideQuadratic q =
        sideQuadratic(d.coneHeight, d.cylHeight, d.cylRadius, -d.coneHeight / d.coneRadius);
    EXPECT_EQ(joining, q.discriminant > 0 ? 2u : q.discriminant == 0 ? 1u : 0u);
    for (std::size_t i = 0; i < c.planes.size(); ++i) {
        const std::vector<std::size_t> own = pointsOfPlane(c, i);
        const CuttingPlane &p = c.planes[i];
        // Touching planes give their points once: one generator at the top
        // and bottom, one depth where the loops join.
        const bool single = p.halfWidth == 0;
        const bool flat = p.kind == PlaneKind::Joining;
        EXPECT_EQ(own.size(), (single ? 1u : 2u) * (flat ? 1u : 2u)) << p.number;
        if (i > 0) {
            EXPECT_LT(p.level, c.planes[i - 1].level);
        }
    }
    // Where it sticks out the curve is two loops joined at those levels, each
    // crossing from the front to the back.
    if (q.discriminant > 0) {
        for (const CurvePiece &piece : c.curve) {
            if (piece.view == DrawingView::Plan) {
                EXPECT_GT(piece.points.size(), 2u);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConstructionCurve, ::testing::ValuesIn(constructionCases),
                         caseName<::testing::TestParamInfo<ConstructionCase>>);

TEST(ConstructionSteps, EachPlaneTracedCutFoundAndProjectedInTurn) {
    const Construction c = buildConstruction({130, 260, 115, 55}, 3);
    ASSERT_EQ(c.steps.size(), 2 + 4 * c.planes.size());
    EXPECT_EQ(c.steps.front().kind, StepKind::Scene);
    EXPECT_EQ(c.steps.back().kind, StepKind::Curve);
    for (std::size_t i = 0; i < c.planes.size(); ++i) {
        EXPECT_EQ(c.steps[1 + 4 * i].kind, StepKind::Trace);
        EXPECT_EQ(c.steps[2 + 4 * i].kind, StepKind::Cut);
        EXPECT_EQ(c.steps[3 + 4 * i].kind, StepKind::Points);
        EXPECT_EQ(c.steps[4 + 4 * i].kind, StepKind::Projections);
        EXPECT_EQ(c.steps[1 + 4 * i].plane, i);
    }
    // Three even planes: the middle one is the axis's.
    EXPECT_EQ(c.planes.size(), 5u);
    EXPECT_EQ(c.planes[2].kind, PlaneKind::CylinderAxis);
    EXPECT_EQ(buildConstruction({130, 260, 115, 55}, 1).planes.size(),
              buildConstruction({130, 260, 115, 55}, 3).planes.size());
    EXPECT_EQ(buildConstruction({130, 260, 115, 55}, 99).planes.size(), 24u + 3u);
}

// The planes' levels as the readouts measure heights, from the cylinder's
// axis; every point of the plane named, the back ones with a b.
TEST(ConstructionSteps, TextsNameThePlaneItsCircleGeneratorsAndPoints) {
    const Construction c = buildConstruction({130, 260, 115, 55});
    // Plane 3 of eight even planes from the top: 55 - 2 * 110 / 9.
    const std::size_t cut = 2 + 4 * 2;
    EXPECT_EQ(stepText(c, cut),
              "平面 3 (y = 30.6)：円錐を半径 57.2 の円で、円柱を x = ±45.7 の2本の母線で切る。");
    EXPECT_EQ(stepText(c, cut + 1),
              "平面 3 (y = 30.6)：円と母線の交点 3, 3′, 3b, 3b′ が曲線上の点。");
    EXPECT_EQ(stepText(c, 2),
              "平面 1 (y = 55.0)：円錐を半径 45.0 の円で、円柱を x = 0 の1本の母線で切る。");
    EXPECT_EQ(stepText(c, c.steps.size()), "");
}

TEST(ConstructionSheetTest, StepsShowTheirElementsAndTheSvgCarriesThePoints) {
    const Construction c = buildConstruction({130, 260, 115, 55}, 3);
    const ConstructionSheet sheet = constructionSheet(c);
    const std::size_t last = c.steps.size() - 1;
    EXPECT_EQ(shownStep(c, 0), last);
    EXPECT_EQ(shownStep(c, 5), 5u);
    const std::string all = constructionSvg(c, sheet, last);
    const std::regex point(
        R"re(<circle class="point"[^>]*data-x="(-?[0-9.]+)" data-y="(-?[0-9.]+)" data-z="(-?[0-9.]+)" data-plane="([0-9]+)" data-visible="([01])")re");
    std::size_t circles = 0;
    for (auto it = std::sregex_iterator(all.begin(), all.end(), point);
         it != std::sregex_iterator(); ++it) {
        const Point3 p{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])};
        EXPECT_LE(std::fabs(coneResidual(c.dimensions, p)), 2e-3);
        ++circles;
    }
    EXPECT_EQ(circles, 3 * c.points.size());
    EXPECT_NE(all.find("class=\"curve-hidden\""), std::string::npos);
    EXPECT_NE(all.find("<g id=\"front\""), std::string::npos);
    // The worksheet of the first two steps: one trace, no points, no curve.
    const std::string two = constructionSvg(c, sheet, 2);
    EXPECT_EQ(two.find("class=\"point\""), std::string::npos);
    EXPECT_EQ(two.find("curve-"), std::string::npos);
    EXPECT_NE(two.find("class=\"trace\""), std::string::npos);
    EXPECT_NE(two.find("class=\"cut\""), std::string::npos);
    // The traces and the generators are dash-dotted, not drawn as outlines.
    for (const char *kind : {"trace", "generator"})
        EXPECT_TRUE(std::regex_search(
            two, std::regex(std::string("<path class=\"") + kind + "\"[^>]*stroke-dasharray=")))
            << kind;
    EXPECT_FALSE(std::regex_search(two, std::regex(R"(class="outline"[^>]*stroke-dasharray=)")));
}

TEST(ConstructionSheetTest, AVisiblePointIsDrawnOverTheHiddenOneItHides) {
    const Construction c = buildConstruction({130, 260, 115, 55});
    const ConstructionSheet sheet = constructionSheet(c);
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < sheet.points.size(); ++i)
        for (std::size_t j = 0; j < sheet.points.size(); ++j) {
            const SheetPoint &v = sheet.points[i], &o = sheet.points[j];
            if (v.view == o.view && v.visible && !o.visible && v.at.x == o.at.x &&
                v.at.y == o.at.y) {
                ++hidden;
                EXPECT_LT(j, i) << c.points[o.point].name << " drawn over "
                                << c.points[v.point].name;
            }
        }
    // In the side view the points right of the axis, in the front view the
    // back ones.
    EXPECT_GT(hidden, 0u);
}

} // namespace

TEST(ConstructionInSolid, ThePlaneInHandAndThePointsFoundSoFar) {
    const Construction c = buildConstruction({130, 260, 115, 55}, 3);
    SolidScene scene;
    scene.dimensions = c.dimensions;
    showInSolid(scene, c, 0);
    EXPECT_FALSE(scene.cuttingPlaneShown);
    EXPECT_TRUE(scene.constructedPoints.empty());
    // Plane 2's cut: its disc and lines at its level, plane 1's points found.
    showInSolid(scene, c, 6);
    ASSERT_TRUE(scene.cuttingPlaneShown);
    EXPECT_EQ(scene.cuttingLevel, c.planes[1].level);
    EXPECT_EQ(scene.constructedPoints.size(), pointsOfPlane(c, 0).size());
    const SolidMeshes meshes = solidMeshes(scene);
    ASSERT_GT(meshes.cuttingDisc.vertexCount(), 0);
    for (int v = 0; v < meshes.cuttingDisc.vertexCount(); ++v)
        EXPECT_FLOAT_EQ(meshes.cuttingDisc.vertices[SurfaceMesh::stride * v + 1],
                        static_cast<float>(c.planes[1].level));
    EXPECT_EQ(meshes.constructedPoints.vertexCount(),
              6 * static_cast<int>(scene.constructedPoints.size()));
    // The joined curve: every point, no plane.
    showInSolid(scene, c, c.steps.size() - 1);
    EXPECT_FALSE(scene.cuttingPlaneShown);
    EXPECT_EQ(scene.constructedPoints.size(), c.points.size());
    EXPECT_EQ(solidMeshes(scene).cuttingDisc.vertexCount(), 0);
}
