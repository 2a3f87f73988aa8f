/*
 * Draws the still scene through SceneRig and checks what the recording canvases, labels, markers,
 * guide lines and message boxes hold afterwards. Each test builds its own rig, sets dimensions
 * where the start-up ones won't do, and calls redraw(), which resets and then draws. The
 * parameterised cases cover cylinders that fit in, touch or stick out of the cone, and dimensions
 * that are refused. The refusal test draws successfully first, so that there is a scene whose
 * survival can be checked.
 */
#include "tests/views/Primitives.h"
#include "tests/views/SceneRig.h"

#include <cmath>

namespace {

TEST(StaticScene, DefaultsDrawEveryViewInOrder) {
    SceneRig rig;
    ASSERT_EQ(rig.redraw(), Refusal::None);

    // cx 174, side base 371, front base 163, R 65 and r 27.5 drawing units.
    const double L = std::sqrt(36.25 * 36.25 - 27.5 * 27.5); // side edges meet the cone
    // One unit of the dimensions is half a drawing unit. The cylinder's axis is at 371 - 57.5 =
    // 313.5 in the side view, its edges at 341 and 286. There the cone reaches 50 and 22.5 from
    // its axis, so the edges stop at 174 - 50 = 124 and 174 - 22.5 = 151.5. In the plan view they
    // stop at 174 ± L, half the chord that lies 27.5 from the centre of a circle of radius 36.25.
    expectPrimitives(rig.plan.ops, {
                                       clearOp(),
                                       lineOp(109, 371, 239, 371, 1),
                                       lineOp(109, 371, 174, 241, 1),
                                       lineOp(239, 371, 174, 241, 1),
                                       circleOp(174, 125, 65, 1),
                                       lineOp(49, 341, 124, 341, 1),
                                       lineOp(49, 286, 151.5, 286, 1),
                                       lineOp(49, 341, 49, 286, 1),
                                       lineOp(299, 341, 224, 341, 1),
                                       lineOp(299, 286, 196.5, 286, 1),
                                       lineOp(299, 341, 299, 286, 1),
                                       lineOp(49, 152.5, 174 - L, 152.5, 1),
                                       lineOp(49, 97.5, 174 - L, 97.5, 1),
                                       lineOp(49, 152.5, 49, 97.5, 1),
                                       lineOp(299, 152.5, 174 + L, 152.5, 1),
                                       lineOp(299, 97.5, 174 + L, 97.5, 1),
                                       lineOp(299, 152.5, 299, 97.5, 1),
                                       lineOp(174, 25, 174, 396, 11),
                                       lineOp(25, 125, 324, 125, 11),
                                       lineOp(25, 313.5, 324, 313.5, 11),
                                   });
    // The cylinder is seen end-on here, so it is a circle, centred at 163 - 57.5 = 105.5. The apex
    // is at 163 - 130 = 33.
    expectPrimitives(rig.front.ops, {
                                        clearOp(),
                                        lineOp(109, 163, 239, 163, 1),
                                        lineOp(109, 163, 174, 33, 1),
                                        lineOp(239, 163, 174, 33, 1),
                                        circleOp(174, 105.5, 27.5, 1),
                                        lineOp(174, 25, 174, 188, 11),
                                        lineOp(25, 105.5, 324, 105.5, 11),
                                    });
    // The same length as L above, sqrt(557.8125), given to three places and so compared with a
    // tolerance.
    EXPECT_NEAR(rig.scene.geometry().edgeMeetDepth, 23.618, 5e-4);

    // Movement lines from above the plan view down to the side view's base.
    const std::pair<OverlayLine *, double> lines[] = {
        {rig.draw.farGuideLine(0), 49},  {rig.draw.nearGuideLine(0), 299},
        {rig.draw.farGuideLine(1), 124}, {rig.draw.nearGuideLine(1), 224},
        {rig.draw.farGuideLine(2), 124}, {rig.draw.nearGuideLine(2), 224},
    };
    // The outer pair stands 125 either side of 174; pairs 1 and 2 coincide at 50 either side,
    // where the cylinder's lower edge meets the cone. Whole and half numbers are exact in a
    // double, so plain equality will do.
    for (const auto &[line, x] : lines) {
        EXPECT_EQ(line->x1(), x);
        EXPECT_EQ(line->x2(), x);
        EXPECT_EQ(line->y1(), 67.5);
        EXPECT_EQ(line->y2(), 371);
    }
    // Markers, 4 x 4 pixels, centred on the first contact in each view.
    EXPECT_EQ(rig.draw.headMarker(0)->left(), 222);
    // Left and top are the centre less 2: (224, 125) in the plan view, and (224, 341) on the
    // cylinder's lower edge in the side view.
    EXPECT_EQ(rig.draw.headMarker(0)->top(), 123);
    EXPECT_EQ(rig.draw.headMarker(1)->left(), 222);
    EXPECT_EQ(rig.draw.headMarker(1)->top(), 339);
    // The centre is (174, 133), the lowest point of the circle: 105.5 + 27.5.
    EXPECT_EQ(rig.draw2.headMarker()->left(), 172);
    EXPECT_EQ(rig.draw2.headMarker()->top(), 131);

    EXPECT_TRUE(rig.test.boxes.shown.empty());
    // The expected text comes from the scene's own characteristics, so this checks that the label
    // receives the caption, not that the volume is right.
    EXPECT_EQ(rig.draw2.volumeReadout()->text(),
              QString::fromStdString(volumeLabel(rig.scene.characteristics()).caption));
    EXPECT_EQ(rig.draw2.areaReadout()->toolTip(),
              QString::fromStdString(areaLabel(rig.scene.characteristics()).tooltip));
    EXPECT_TRUE(showing(rig.draw2.volumeReadout()));
    EXPECT_TRUE(showing(rig.draw2.areaReadout()));
}

struct CrossingCase {
    const char *name;
    double R, H, h, r;
    bool warned;
    // Captions on PlanSideWindow, then on FrontViewWindow; empty: hidden.
    const char *draw0, *draw1, *front0, *front1;
};

class Crossings : public testing::TestWithParam<CrossingCase> {};

TEST_P(Crossings, LabelsShowWhereTheCylinderMeetsTheConeSide) {
    const CrossingCase &c = GetParam();
    SceneRig rig;
    rig.setParameters(c.R, c.H, c.h, c.r);
    // A cylinder that sticks out is warned about but not refused, so None is expected in every
    // case.
    ASSERT_EQ(rig.redraw(), Refusal::None);

    if (c.warned) {
        ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
        const ShownBox &box = rig.test.boxes.shown[0];
        EXPECT_EQ(box.title, "Alert");
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        // The limit in the text is the distance from the cylinder's axis to the cone's side line:
        // 130 * 145 / sqrt(130² + 260²) = 64.846. A radius of 70 exceeds it.
        EXPECT_EQ(box.text, QStringLiteral("円柱が円錐からはみ出します！\r\n"
                                           "円柱の太さの補正を推奨します。\r\n"
                                           "（64.846以下）\r\n"
                                           "併せて、はみ出す部分の座標を表示します。"));
        // With the warning, the volume and area readouts are hidden.
        EXPECT_FALSE(showing(rig.draw2.volumeReadout()));
        EXPECT_FALSE(showing(rig.draw2.areaReadout()));
    } else {
        EXPECT_TRUE(rig.test.boxes.shown.empty());
    }
    const std::pair<QLabel *, const char *> labels[] = {
        {rig.draw.crossingLabel(0), c.draw0},
        {rig.draw.crossingLabel(1), c.draw1},
        {rig.draw2.crossingLabel(0), c.front0},
        {rig.draw2.crossingLabel(1), c.front1},
    };
    for (const auto &[label, caption] : labels) {
        EXPECT_EQ(showing(label), *caption != '\0') << label->objectName().toStdString();
        if (*caption) {
            EXPECT_EQ(label->text(), caption);
        }
    }
    // The scene is drawn in every case.
    EXPECT_EQ(rig.plan.ops.size(), 20u);
    // Both counts equal the lengths of the lists for the default scene, so crossings add labels
    // but no recorded primitives.
    EXPECT_EQ(rig.front.ops.size(), 7u);
}

// For r = 70 the side line x = (260 - y) / 2 cuts the circle around height 115 at y = 120.420 and
// y = 167.580, giving x = 69.790 and 46.210. PlanSideWindow captions the same numbers with z. The
// touching case has one point, so its second labels stay hidden and no warning comes.
INSTANTIATE_TEST_SUITE_P(
    Scene, Crossings,
    testing::Values(CrossingCase{"defaults_fit", 130, 260, 115, 55, false, "", "", "", ""},
                    CrossingCase{"r70_sticks_out", 130, 260, 115, 70, true, "z1=69.790 y1=120.420",
                                 "z2=46.210 y2=167.580", "x1=69.790 y1=120.420",
                                 "x2=46.210 y2=167.580"},
                    // 2.6 r = H - h: the circle touches the side line in one point.
                    CrossingCase{"touching", 50, 120, 55, 25, false, "z1=23.077 y1=64.615", "",
                                 "x1=23.077 y1=64.615", ""}),
    [](const auto &p) { return std::string(p.param.name); });

struct RefusalCase {
    const char *name;
    double h, r;
    const char *message;
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, RefusedParametersLeaveTheScene) {
    const RefusalCase &c = GetParam();
    SceneRig rig;
    rig.setParameters(130, 260, 115, 70); // drawn, with its crossing labels
    ASSERT_EQ(rig.redraw(), Refusal::None);
    rig.forgetDrawing();
    // The first drawing raised the protrusion warning; it must go, or the count of one box below
    // would fail.
    rig.test.boxes.shown.clear();
    const QString volume = rig.draw2.volumeReadout()->text();
    const double markerLeft = rig.draw.headMarker(1)->left();
    const double lineX = rig.draw.nearGuideLine(1)->x1();

    rig.setParameters(130, 260, c.h, c.r);
    // Calls drawStaticScene() directly, because redraw() would reset first and hide the crossing
    // labels that have to survive.
    EXPECT_NE(rig.scene.drawStaticScene(), Refusal::None);

    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].title, "Error");
    EXPECT_EQ(rig.test.boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(rig.test.boxes.shown[0].text, QString::fromUtf8(c.message));
    EXPECT_TRUE(rig.plan.ops.empty());
    EXPECT_TRUE(rig.front.ops.empty());
    EXPECT_EQ(rig.draw2.volumeReadout()->text(), volume);
    // Still the caption for r = 70, the last dimensions accepted.
    EXPECT_EQ(rig.draw.crossingLabel(0)->text(), "z1=69.790 y1=120.420");
    EXPECT_TRUE(showing(rig.draw.crossingLabel(0)));
    EXPECT_EQ(rig.draw.headMarker(1)->left(), markerLeft);
    EXPECT_EQ(rig.draw.nearGuideLine(1)->x1(), lineX);
}

// At height 115 the cone's radius is 130 * 145 / 260 = 72.5, so 73 is too thick. A radius of 55 at
// height 50 goes below the base, and 230 + 31 = 261 passes the apex at 260. That last cylinder is
// also wider than the cone at its height, whose radius there is 15, yet the message about height
// is the one expected.
INSTANTIATE_TEST_SUITE_P(
    Scene, Refusals,
    testing::Values(
        RefusalCase{"too_thick", 115, 73, "円柱の太さが不正です！\r\n（72.500以下）"},
        RefusalCase{"below_the_base", 50, 55, "円柱の中心の高さと円柱の太さの関係が不正です！"},
        RefusalCase{"above_the_apex", 230, 31, "円柱の中心の高さと円柱の太さの関係が不正です！"}),
    [](const auto &p) { return std::string(p.param.name); });

// A radius of 70 brings up all four crossing labels, and the buttons are enabled by hand, so the
// checks after the reset see a real change rather than the initial state.
TEST(StaticScene, ResetHidesCrossingsAndDisablesRunButtons) {
    SceneRig rig;
    rig.setParameters(130, 260, 115, 70);
    ASSERT_EQ(rig.redraw(), Refusal::None);
    for (QPushButton *button :
         {rig.draw.saveButton(), rig.draw.questionButton(), rig.draw.graphButton()})
        button->setEnabled(true);

    resetForParameters(rig.scene);

    for (QLabel *label : {rig.draw.crossingLabel(0), rig.draw.crossingLabel(1),
                          rig.draw2.crossingLabel(0), rig.draw2.crossingLabel(1)})
        EXPECT_FALSE(showing(label));
    for (QPushButton *button :
         {rig.draw.saveButton(), rig.draw.questionButton(), rig.draw.graphButton()})
        EXPECT_FALSE(button->isEnabled());
    // The reset leaves the stop button alone.
    EXPECT_TRUE(rig.draw.stopButton()->isEnabled());
}

} // namespace
