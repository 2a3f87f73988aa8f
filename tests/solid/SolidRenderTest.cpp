// The solid view's pixels, drawn into a framebuffer object with OpenGL.
#include "model/construction/Construction.h"
#include "tests/model/SolidStates.h"
#include "tests/solid/Colours.h"
#include "tests/solid/OffscreenRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace solid_test;

namespace {

constexpr int side = 420;

QRgb pixelAt(const QImage &image, const Point3 &p) {
    return image.pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

// The traced contact at face angle `degrees`, right of the axis.
Point3 contactAt(const SolidScene &s, int degrees) {
    for (const TracedContact &t : s.nearContacts)
        if (std::lround(t.faceAngle * 180 / std::numbers::pi) == degrees)
            return t.point;
    ADD_FAILURE() << "no contact at " << degrees << " degrees";
    return {};
}

bool anyPixel(const QImage &image, bool (*test)(QRgb)) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                return true;
    return false;
}

class SolidRender : public testing::Test {
protected:
    void SetUp() override {
        if (!offscreen.ready())
            GTEST_SKIP() << "no OpenGL context here; these tests run under Xvfb";
    }
    OffscreenRender offscreen{side, side};
};

} // namespace

// What shows at the face's centre. From the front the line of sight runs
// inside the cylinder until it leaves its side, outside the cone: the
// cylinder, never the cone it is cut into. From behind, the cone's far side
// hides the face while the face is inside, until it comes out.
TEST_F(SolidRender, WhatShowsAtTheCentreOfTheFace) {
    const Camera behind{-145, 20, 1};
    struct Case {
        std::string name;
        solid_test::SolidState model;
        Camera camera;
        bool seeThrough;
        bool cylinder; // else the cone
    };
    const Case cases[] = {
        {"after the run", finishedRun(), startupCamera(), false, true},
        {"mid-insertion", duringRun(RunPhase::Insertion, 59), startupCamera(), false, true},
        {"mid-insertion, see-through", duringRun(RunPhase::Insertion, 59), startupCamera(), true,
         true},
        {"largest scene mid-insertion", duringRun(RunPhase::Insertion, 89, 150, 300, 100, 100),
         startupCamera(), false, true},
        {"mid-insertion from behind", duringRun(RunPhase::Insertion, 59), behind, false, false},
        // Depth 72.5 on the axis: the far side of the cone at the cylinder's height.
        {"extraction begun, from behind", duringRun(RunPhase::Extraction, 11), behind, false,
         false},
        {"face out of the far side", duringRun(RunPhase::Extraction, 171), behind, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SolidScene s = c.model.scene();
        const QImage image = offscreen.render(s, c.camera, c.seeThrough);
        const Point3 centre =
            projectToViewport({0, s.dimensions.cylHeight, s.faceDepth}, c.camera, s, side, side);
        const QRgb pixel = pixelAt(image, centre);
        EXPECT_EQ(isCylinder(pixel), c.cylinder) << QColor(pixel).name().toStdString();
        EXPECT_EQ(isCone(pixel), !c.cylinder) << QColor(pixel).name().toStdString();
    }
}

TEST_F(SolidRender, CurveInMagentaOnTheCone) {
    const Camera camera = startupCamera();
    // After the whole insertion: the side point (90 degrees) and the top of
    // the face (180 degrees) are in sight, on the cone where the cylinder enters.
    const SolidScene s = duringRun(RunPhase::Extraction, 0).scene();
    const QImage image = offscreen.render(s, camera);
    for (int degrees : {90, 180}) {
        SCOPED_TRACE(degrees);
        const Point3 contact = contactAt(s, degrees);
        const Point3 p = projectToViewport(contact, camera, s, side, side);
        EXPECT_TRUE(isMagenta(pixelAt(image, p))) << QColor(pixelAt(image, p)).name().toStdString();
        // A few pixels further out from the cylinder's axis lies the cone.
        const Point3 axis =
            projectToViewport({0, s.dimensions.cylHeight, contact.z}, camera, s, side, side);
        const double dx = p.x - axis.x, dy = p.y - axis.y, length = std::hypot(dx, dy);
        const Point3 beyond{p.x + 4 * dx / length, p.y + 4 * dy / length, 0};
        EXPECT_TRUE(isCone(pixelAt(image, beyond)))
            << QColor(pixelAt(image, beyond)).name().toStdString();
    }
    // A reset clears the curve.
    EXPECT_FALSE(anyPixel(offscreen.render(resetState().scene(), camera), isMagenta));
}

TEST_F(SolidRender, PiercingPointsInRedWhereTheCylinderSticksOut) {
    const Camera camera = startupCamera();
    const SolidScene out = resetState(130, 260, 115, 70).scene();
    const QImage image = offscreen.render(out, camera);
    ASSERT_EQ(out.piercings.size(), 4u);
    // The two crossings right of the axis face the camera.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(
            isRed(pixelAt(image, projectToViewport(out.piercings[i], camera, out, side, side))))
            << i;
    EXPECT_FALSE(anyPixel(offscreen.render(resetState().scene(), camera), isRed));
}

TEST_F(SolidRender, SameSceneAndCameraGiveTheSamePixels) {
    const SolidScene s = duringRun(RunPhase::Insertion, 119).scene();
    const Camera camera{-60, 40, 0.8};
    const QImage first = offscreen.render(s, camera, true);
    offscreen.render(resetState().scene(), startupCamera());
    EXPECT_EQ(offscreen.render(s, camera, true), first);
}

// Either solid left out: the other stays, and the meeting curves in navy
// with it, before any run.
TEST_F(SolidRender, HidingTheCylinderOrTheConeKeepsTheMeetingCurves) {
    const SolidScene s = resetState().scene();
    const Camera camera = startupCamera();
    const QImage whole = offscreen.render(s, camera);
    EXPECT_TRUE(anyPixel(whole, isCylinder));
    EXPECT_TRUE(anyPixel(whole, isCone));
    offscreen.setHidden(true, false);
    const QImage noCylinder = offscreen.render(s, camera);
    EXPECT_FALSE(anyPixel(noCylinder, isCylinder));
    EXPECT_TRUE(anyPixel(noCylinder, isCone));
    EXPECT_TRUE(anyPixel(noCylinder, isNavy));
    offscreen.setHidden(false, true);
    const QImage noCone = offscreen.render(s, camera);
    EXPECT_TRUE(anyPixel(noCone, isCylinder));
    EXPECT_FALSE(anyPixel(noCone, isCone));
    EXPECT_TRUE(anyPixel(noCone, isNavy));
    offscreen.setHidden(false, false);
    EXPECT_EQ(offscreen.render(s, camera), whole);
}

// Four samples to a pixel, averaged by the renderer into the one-sample
// framebuffer that the view has: the same pixels as the driver's own average
// of a four-sample framebuffer, every edge smoothed alike.
TEST_F(SolidRender, OneSampleFramebufferGetsTheDriversAverageOfFour) {
    SolidScene cutting = resetState().scene();
    showInSolid(cutting, buildConstruction({130, 260, 115, 55}, 3), 6);
    struct Case {
        std::string name;
        SolidScene scene;
        Camera camera;
        bool seeThrough;
        double devicePixelRatio;
    };
    const Case cases[] = {
        {"after the run", finishedRun().scene(), startupCamera(), false, 1},
        {"sticking out, turned, see-through", resetState(130, 260, 115, 70).scene(),
         Camera{-60, 40, 0.8}, true, 1},
        {"a cutting plane and its points at ratio 2", cutting, startupCamera(), false, 2},
    };
    OffscreenRender fourSamples{side, side, 4};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage averaged =
            fourSamples.render(c.scene, c.camera, c.seeThrough, c.devicePixelRatio);
        EXPECT_EQ(offscreen.render(c.scene, c.camera, c.seeThrough, c.devicePixelRatio), averaged);
    }
}
