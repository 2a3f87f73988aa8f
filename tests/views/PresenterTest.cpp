// The presenter of the scene driven with fake views: what each event tells
// the two views, the panel and the seams.
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"
#include "tests/views/FakeViews.h"
#include "views/ScenePresenter.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The scene wired to fakes, with counters behind its two callbacks. The order of members matters:
// scene is built from references to the members above it, and members are constructed in the order
// they are declared. The callbacks capture this, so a copied rig would still count into the
// original; pass it by reference.
struct PresenterRig {
    TestPlatform test;
    FakePanel panel;
    ModelState model;
    FakePlanSideView planSide;
    FakeFrontView front;
    int analysisClosed = 0;
    ScenePresenter scene{model,    test.platform, panel,
                         planSide, front,         [this] { ++analysisClosed; }};
    int changes = 0;

    PresenterRig() {
        setStartupValues(model.parameters);
        // The geometry gets its surface sizes here, before a test draws into it.
        setViewGeometry(scene.geometry(), planSideSurfaceWidth, planSideSurfaceHeight,
                        frontSurfaceWidth, frontSurfaceHeight);
        scene.changed = [this] { ++changes; };
        // Time passes in a test just when it calls the fake timer's tick(); this handler turns
        // such a call into one step of the run.
        panel.timer.setHandler([this] { scene.tick(); });
    }
    // Resets first, then draws, and hands back the reason if the parameters are refused. The reset
    // happens even when the drawing is then refused.
    Refusal redraw() {
        resetForParameters(scene);
        return scene.drawStaticScene();
    }
    void startRun() {
        // The start takes a random draw, so a fixed value is queued before it to make the run
        // repeatable.
        test.random.queue = {0.5f};
        scene.startRun();
    }
    // A stopped timer does not pass the call on, so n is the most steps the run can advance, not a
    // promise that it does.
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            panel.timer.tick();
    }
    // The boxes in the order shown, title and text joined, so that one comparison covers number,
    // order and wording.
    QStringList boxes() const {
        QStringList texts;
        for (const ShownBox &box : test.boxes.shown)
            texts << box.title + ": " + box.text;
        return texts;
    }
};

// One row of the table: act drives a fresh rig, and the remaining fields are the state expected
// afterwards. The rows are filled by position, so a field added or moved here shifts their values.
struct EventCase {
    const char *name;
    std::function<void(PresenterRig &)> act;
    QStringList boxes;
    int changes;
    RunCursor cursor;
    bool timerOn;
    std::array<bool, 3> buttons; // question, graph, save
    const char *lastPanelCall;
};

class PresenterEvents : public testing::TestWithParam<EventCase> {};

TEST_P(PresenterEvents, TellTheViewsAndThePanel) {
    const EventCase &c = GetParam();
    PresenterRig rig;
    c.act(rig);
    EXPECT_EQ(rig.boxes(), c.boxes);
    EXPECT_EQ(rig.changes, c.changes);
    EXPECT_EQ(rig.model.run.cursor, c.cursor);
    EXPECT_EQ(rig.panel.timer.isEnabled(), c.timerOn);
    EXPECT_EQ(rig.planSide.buttons, c.buttons);
    EXPECT_EQ(rig.panel.calls.empty() ? "" : rig.panel.calls.back(), std::string(c.lastPanelCall));
}

// Written as boxes() joins them, with the title in front of the text.
const QString inserted = QStringLiteral("information: 挿入終了！");
const QString extracted = QStringLiteral("information: 挿出終了！");

INSTANTIATE_TEST_SUITE_P(
    Presenter, PresenterEvents,
    testing::Values(EventCase{"static_scene",
                              [](PresenterRig &r) { r.redraw(); },
                              {},
                              1,
                              RunCursor{RunPhase::Insertion, 0},
                              false,
                              {false, false, false},
                              "disableSave"},
                    EventCase{"refusal",
                              [](PresenterRig &r) {
                                  // The cone is 72.5 wide to each side at the height of the
                                  // cylinder's axis, (260 - 115) / 2, so 73 is just over the limit
                                  // the box names. A refused scene reports no change, yet the
                                  // reset has already disabled saving.
                                  r.model.parameters.cylRadius = 73;
                                  r.redraw();
                              },
                              {QStringLiteral("Error: 円柱の太さが不正です！\r\n（72.500以下）")},
                              0,
                              RunCursor{RunPhase::Insertion, 0},
                              false,
                              {false, false, false},
                              "disableSave"},
                    EventCase{"run_start",
                              [](PresenterRig &r) { r.startRun(); },
                              {},
                              2,
                              RunCursor{RunPhase::Insertion, 0},
                              true,
                              {false, false, false},
                              "disableSave"},
                    EventCase{"insertion_tick",
                              [](PresenterRig &r) {
                                  // The start alone reports two changes, and each tick adds one: 2
                                  // + 1 = 3.
                                  r.startRun();
                                  r.ticks(1);
                              },
                              {},
                              3,
                              RunCursor{RunPhase::Insertion, 1},
                              true,
                              {false, false, false},
                              "disableSave"},
                    EventCase{"end_of_insertion",
                              [](PresenterRig &r) {
                                  r.startRun();
                                  // One tick for each of the 181 entries. The last one also shows
                                  // the box and turns the run round, so the cursor is already at
                                  // the start of the extraction and the timer is on again.
                                  r.ticks(181);
                              },
                              {inserted},
                              183,
                              RunCursor{RunPhase::Extraction, 0},
                              true,
                              {false, false, false},
                              "disableSave"},
                    EventCase{"extraction_tick",
                              [](PresenterRig &r) {
                                  r.startRun();
                                  // Two ticks past the turn, hence 2 in the new phase and 2 + 183
                                  // = 185 changes.
                                  r.ticks(183);
                              },
                              {inserted},
                              185,
                              RunCursor{RunPhase::Extraction, 2},
                              true,
                              {false, false, false},
                              "disableSave"},
                    EventCase{"end_of_run",
                              [](PresenterRig &r) {
                                  r.startRun();
                                  // In and out again, 2 * 181 ticks. This time the timer stays off
                                  // after the box, and the quiz, graph and save buttons open.
                                  r.ticks(362);
                              },
                              {inserted, extracted},
                              364,
                              RunCursor{RunPhase::Extraction, 181},
                              false,
                              {true, true, true},
                              "unlock"},
                    EventCase{"stopped",
                              [](PresenterRig &r) {
                                  r.startRun();
                                  r.ticks(10);
                                  // Stopping is not reported as a change: the count stays at 2 +
                                  // 10 = 12.
                                  r.scene.stopOrResume();
                                  r.ticks(5); // the timer stands still
                              },
                              {},
                              12,
                              RunCursor{RunPhase::Insertion, 10},
                              false,
                              {false, false, false},
                              "disableSave"},
                    EventCase{"resumed",
                              [](PresenterRig &r) {
                                  r.startRun();
                                  r.ticks(10);
                                  r.scene.stopOrResume();
                                  // The second call undoes the first, and the run goes on from 10
                                  // to 15 without a new start.
                                  r.scene.stopOrResume();
                                  r.ticks(5);
                              },
                              {},
                              17,
                              RunCursor{RunPhase::Insertion, 15},
                              true,
                              {false, false, false},
                              "disableSave"}),
    [](const auto &p) { return std::string(p.param.name); });

// The start locks the panel before its reset; the static scene's outputs
// reach both views.
TEST(Presenter, StaticSceneAndRunStartReachBothViews) {
    PresenterRig rig;
    // At this radius the cylinder pokes through the cone, which gives the scene crossing points to
    // label.
    rig.model.parameters.cylRadius = 70;
    ASSERT_EQ(rig.redraw(), Refusal::None);
    // Both labelled points lie on the cone's slant, y = 260 - 2x, and on the circle of radius 70
    // about height 115: 260 - 2 * 69.790 = 120.420 here, and 260 - 2 * 46.210 = 167.580 in the
    // front view.
    EXPECT_EQ(rig.planSide.labels[0], QStringLiteral("z1=69.790 y1=120.420"));
    EXPECT_EQ(rig.front.labels[1], QStringLiteral("x2=46.210 y2=167.580"));
    EXPECT_EQ(rig.planSide.markers[1], (Point2{174 + rig.scene.geometry().halfWidthAtCylBottom,
                                               rig.scene.geometry().sideCylBottomY}));
    EXPECT_EQ(rig.planSide.canvas.ops.front(), clearOp());
    EXPECT_EQ(rig.front.canvas.ops.front(), clearOp());
    // One redraw closes the analysis exactly once.
    EXPECT_EQ(rig.analysisClosed, 1);

    // A thinner cylinder that stays inside the cone. The scene is not redrawn by hand, so what
    // follows shows that the start does its own reset and drawing.
    rig.model.parameters.cylRadius = 55;
    // Drops the calls of the first redraw, so the exact list below holds those of the start alone.
    rig.panel.calls.clear();
    rig.startRun();
    EXPECT_EQ(rig.panel.calls, (std::vector<std::string>{"lock", "disableSave"}));
    // The label is gone, not merely changed: without crossing points there is no text to hold.
    EXPECT_FALSE(rig.planSide.labels[0]);
    EXPECT_EQ(rig.front.readouts, QStringList(6, QStringLiteral("caption")));
    // The far lines 1 and 2 wait where the extraction begins.
    const double start = 174 - rig.scene.geometry().lastContactDepth;
    EXPECT_EQ(rig.planSide.lines[0][1].x, start);
    EXPECT_EQ(rig.planSide.lines[0][2].x, start);
    EXPECT_EQ(rig.planSide.lines[0][0].x, 174 - cylinderEndOffset);
}

} // namespace
