// The solid view's camera: the fit distance, the orbit and zoom limits, and
// the matrices the view draws with against the projection the tests use.
#include "model/solid/Camera.h"
#include "tests/model/SolidStates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using solid_test::finishedRun;
using solid_test::resetState;

namespace {

const double pi = std::numbers::pi;

// The outline of the cone and of the whole cylinder, finer than the fit samples it.
std::vector<Point3> outline(const SolidScene &s) {
    const Dimensions &d = s.dimensions;
    // The apex, the base circle and the cylinder's two end circles are enough: a perspective view
    // keeps straight lines straight, so no point of the solids between them can appear farther
    // out.
    std::vector<Point3> points{{0, d.coneHeight, 0}};
    for (int i = 0; i < 3600; ++i) {
        const double a = 2 * pi * i / 3600;
        points.push_back({d.coneRadius * std::sin(a), 0, d.coneRadius * std::cos(a)});
        // The cylinder's axis runs along z at height cylHeight, so its end circles lie in planes
        // of constant z, while the cone's base lies in y = 0.
        for (double z : {-s.endDepth, s.endDepth})
            points.push_back(
                {d.cylRadius * std::sin(a), d.cylHeight - d.cylRadius * std::cos(a), z});
    }
    return points;
}

} // namespace

TEST(Camera, FitDistanceFillsTheMarginOfTheStartupView) {
    struct Case {
        std::string name;
        solid_test::SolidState model;
    };
    const Case cases[] = {
        {"start-up values", resetState()},
        {"largest scene", resetState(150, 300, 100, 100)},
        {"smallest cone, thin cylinder", resetState(50, 100, 10, 10)},
        {"flat wide cone", resetState(150, 100, 30, 20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SolidScene s = c.model.scene();
        const Camera camera = startupCamera();
        EXPECT_GT(fitDistance(s), 0);
        // In a square viewport of 2 x 2 pixels the view's middle is (1, 1):
        // every outline point lies within the margin, and one reaches it.
        double farthest = 0;
        for (const Point3 &p : outline(s)) {
            // With a viewport of 2 x 2, a pixel offset from the middle equals the fraction of the
            // half width or half height, so it compares directly with fitMargin.
            const Point3 q = projectToViewport(p, camera, s, 2, 2);
            farthest = std::max({farthest, std::fabs(q.x - 1), std::fabs(q.y - 1)});
            // Depth runs from 0 to 1 between the clipping planes; a point at or beyond either
            // limit would be cut from the drawing.
            EXPECT_GT(q.z, 0);
            EXPECT_LT(q.z, 1);
        }
        EXPECT_LE(farthest, fitMargin + 1e-9);
        // The bound above alone would also pass for a camera standing much too far away; this one
        // makes the fit tight.
        EXPECT_GT(farthest, fitMargin - 1e-3);
        // The look-at point is the middle of the view.
        const Point3 middle =
            projectToViewport({0, s.dimensions.coneHeight / 2, 0}, camera, s, 2, 2);
        EXPECT_NEAR(middle.x, 1, 1e-12);
        EXPECT_NEAR(middle.y, 1, 1e-12);
    }
}

TEST(Camera, StartupEyeTurnedTowardsPlusXAndRaised) {
    const SolidScene s = resetState().scene();
    const Point3 eye = eyePoint(startupCamera(), s);
    const double d = fitDistance(s);
    // Azimuth 35 is measured from +z towards +x and elevation 20 from the horizontal. At zoom 1
    // the eye is exactly the fit distance from the look-at point, whose height is 130, half the
    // cone's.
    EXPECT_NEAR(eye.x, d * std::cos(20 * pi / 180) * std::sin(35 * pi / 180), 1e-9);
    EXPECT_NEAR(eye.y, 130 + d * std::sin(20 * pi / 180), 1e-9);
    EXPECT_NEAR(eye.z, d * std::cos(20 * pi / 180) * std::cos(35 * pi / 180), 1e-9);
    // The light falls from the viewer's upper left front.
    const auto l = towardsLight(startupCamera());
    EXPECT_NEAR(l[0] * l[0] + l[1] * l[1] + l[2] * l[2], 1, 1e-6);
    EXPECT_GT(l[1], 0);
}

TEST(Camera, OrbitAndZoomLimits) {
    struct Case {
        std::string name;
        Camera from;
        // The turns are degrees added to the angles, while the zoom factor multiplies: 2 times 0.5
        // gives 1.
        double azimuthTurn, elevationTurn, zoomFactor;
        Camera expected;
    };
    const Camera start = startupCamera();
    const Case cases[] = {
        {"arrow right", start, 5, 0, 1, {40, 20, 1}},
        {"arrow up", start, 0, 5, 1, {35, 25, 1}},
        {"drag far up stops at 85", start, 0, 400, 1, {35, 85, 1}},
        {"drag far down stops at -85", start, 0, -400, 1, {35, -85, 1}},
        {"round past the back", start, 150, 0, 1, {-175, 20, 1}},
        {"a whole turn comes back", start, 360, 0, 1, {35, 20, 1}},
        {"backwards past the back", {-170, 0, 1}, -20, 0, 1, {170, 0, 1}},
        {"zoom in stops at 0.3", start, 0, 0, 0.01, {35, 20, 0.3}},
        {"zoom out stops at 3", start, 0, 0, 100, {35, 20, 3}},
        {"zoom within the limits", {35, 20, 2}, 0, 0, 0.5, {35, 20, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Camera turned = zoomed(orbited(c.from, c.azimuthTurn, c.elevationTurn), c.zoomFactor);
        EXPECT_NEAR(turned.azimuth, c.expected.azimuth, 1e-12);
        EXPECT_NEAR(turned.elevation, c.expected.elevation, 1e-12);
        EXPECT_NEAR(turned.zoom, c.expected.zoom, 1e-12);
    }
    const SolidScene s = resetState().scene();
    const Point3 target = lookAtPoint(s);
    for (double zoom : {zoomLimitNear, zoomLimitFar}) {
        const Point3 eye = eyePoint({35, 20, zoom}, s);
        // Zoom scales the eye's distance from the look-at point, so a smaller value is closer; the
        // angles do not affect that distance.
        EXPECT_NEAR(std::hypot(eye.x - target.x, eye.y - target.y, eye.z - target.z),
                    zoom * fitDistance(s), 1e-9);
    }
}

TEST(Camera, MatricesAgreeWithTheProjection) {
    const SolidScene s = finishedRun(150, 300, 100, 100).scene();
    const Camera cameras[] = {startupCamera(), {-120, 60, 0.5}, {80, -85, 2.5}};
    // Deliberately not square, so that a wrong or swapped aspect ratio shows up in x or y.
    const double width = 420, height = 300;
    for (const Camera &c : cameras) {
        const Matrix4 view = viewMatrix(c, s);
        const Matrix4 projection = projectionMatrix(c, s, width / height);
        for (const Point3 &p :
             {Point3{0, 300, 0}, Point3{150, 0, 0}, Point3{-80, 130, 250}, Point3{20, 40, -250}}) {
            double eye[4], clip[4];
            // The matrices are stored column by column: element (row, column) is at 4 * column +
            // row, and the translation is in 12 to 14. The point's fourth coordinate is 1, hence
            // the bare last term.
            for (int row = 0; row < 4; ++row)
                eye[row] =
                    view[row] * p.x + view[4 + row] * p.y + view[8 + row] * p.z + view[12 + row];
            for (int row = 0; row < 4; ++row)
                clip[row] = projection[row] * eye[0] + projection[4 + row] * eye[1] +
                            projection[8 + row] * eye[2] + projection[12 + row] * eye[3];
            const Point3 q = projectToViewport(p, c, s, width, height);
            // Dividing by clip[3] gives coordinates from -1 to 1, which are then scaled to pixels:
            // 0 maps to 210 of the 420 across.
            EXPECT_NEAR((clip[0] / clip[3] + 1) / 2 * width, q.x, 1e-3);
            // The sign is turned because viewport y grows downward while clip y grows upward.
            EXPECT_NEAR((1 - clip[1] / clip[3]) / 2 * height, q.y, 1e-3);
            EXPECT_NEAR((clip[2] / clip[3] + 1) / 2, q.z, 1e-4);
        }
    }
}
