// A paused run stepped and scrubbed through its entries: every view shows
// what the tick of the entry drew, and "resume" goes on from there.
#include "tests/views/SceneRig.h"

#include <QSlider>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// What the views show after a tick: both drawings since their last clear,
// the readouts, the markers and the movement lines, and where the run stands
// (which the solid view follows).
struct Shown {
    std::vector<Primitive> plan, front;
    QStringList readouts;
    std::vector<double> overlays;
    RunCursor cursor;
};

std::vector<Primitive> primitives(const DrawingSurface *surface) {
    return surface->drawing();
}

Shown shown(const SceneRig &rig) {
    const PlanSideWindow &d = rig.draw;
    const FrontViewWindow &f = rig.draw2;
    Shown s{primitives(d.planSideDrawing()),
            primitives(f.frontDrawing()),
            {f.contactReadout(0)->text(), f.contactReadout(1)->text(), f.contactReadout(2)->text(),
             f.faceAngleReadout()->text(), f.lambdaReadout()->text(), f.kappaReadout()->text()},
            {d.headMarker(0)->left(), d.headMarker(0)->top(), d.headMarker(1)->left(),
             d.headMarker(1)->top(), f.headMarker()->left(), f.headMarker()->top()},
            rig.model.run.cursor};
    for (int i = 0; i < 3; ++i)
        for (const OverlayLine *line : {d.farGuideLine(i), d.nearGuideLine(i)})
            s.overlays.insert(s.overlays.end(), {line->x1(), line->y1(), line->x2(), line->y2()});
    return s;
}

void expectSame(const Shown &actual, const Shown &expected, const std::string &where) {
    EXPECT_TRUE(actual.plan == expected.plan) << where << ": plan and side drawing";
    EXPECT_TRUE(actual.front == expected.front) << where << ": front drawing";
    EXPECT_EQ(actual.readouts, expected.readouts) << where;
    EXPECT_EQ(actual.overlays, expected.overlays) << where << ": markers and lines";
    // The end of the insertion stands at its last entry until the extraction
    // begins: the same picture, the phase not yet turned.
    if (actual.cursor.phase == expected.cursor.phase) {
        EXPECT_EQ(actual.cursor, expected.cursor) << where;
    }
}

// A run of the given parameters with the start's random draw fixed; rig
// views shown so that the window's keys reach it.
void startRun(SceneRig &rig) {
    rig.test.random.queue = {0.5f};
    rig.scene.startRun();
}

// What the views show after each tick of a whole run (0: right after the
// start).
std::vector<Shown> wholeRun(double R, double H, double h, double r) {
    SceneRig rig;
    rig.setParameters(R, H, h, r);
    rig.redraw();
    startRun(rig);
    std::vector<Shown> after{shown(rig)};
    while (rig.panel.timer.tick())
        after.push_back(shown(rig));
    return after;
}

struct StepCase {
    const char *name;
    double R, H, h, r;
    int pausedAfter; // ticks of the whole run
};

class Stepping : public testing::TestWithParam<StepCase> {};

TEST_P(Stepping, ForwardAndBackShowWhatTheTickDrew) {
    const StepCase &c = GetParam();
    const std::vector<Shown> ticks = wholeRun(c.R, c.H, c.h, c.r);
    ASSERT_LT(static_cast<std::size_t>(c.pausedAfter + 1), ticks.size());
    SceneRig rig;
    rig.setParameters(c.R, c.H, c.h, c.r);
    rig.redraw();
    startRun(rig);
    for (int i = 0; i < c.pausedAfter; ++i)
        rig.panel.timer.tick();
    rig.draw.stopButton()->click();
    ASSERT_TRUE(rig.model.run.paused);
    expectSame(shown(rig), ticks[c.pausedAfter], "paused");

    rig.draw.stepForwardButton()->click();
    expectSame(shown(rig), ticks[c.pausedAfter + 1], "one forward");
    rig.draw.stepBackButton()->click();
    expectSame(shown(rig), ticks[c.pausedAfter], "and back");
    rig.draw.stepBackButton()->click();
    expectSame(shown(rig), ticks[c.pausedAfter - 1], "one back");
}

const std::size_t defaultEntries = 181;

INSTANTIATE_TEST_SUITE_P(
    Run, Stepping,
    testing::Values(StepCase{"early_in_the_insertion", 130, 260, 115, 55, 2},
                    StepCase{"where_the_front_view_stops", 130, 260, 115, 55, 94},
                    // The front view drawn afresh by the extraction's last tick.
                    StepCase{"in_the_extraction", 130, 260, 115, 55, 281},
                    StepCase{"beyond_the_front_view_in_the_extraction", 130, 260, 115, 55, 200},
                    StepCase{"widest_cylinder", 150, 300, 100, 100, 200}),
    [](const auto &p) { return std::string(p.param.name); });

struct ScrubCase {
    const char *name;
    int pausedAfter;
    int chosen; // entry of the phase shown on the slider
    // Where the run stands on resuming; none: it has ended.
    std::optional<RunCursor> next;
    QStringList boxes; // shown on resuming
};

class Scrubbing : public testing::TestWithParam<ScrubCase> {};

TEST_P(Scrubbing, ResumeGoesOnFromTheEntryChosen) {
    const ScrubCase &c = GetParam();
    const std::vector<Shown> ticks = wholeRun(130, 260, 115, 55);
    SceneRig rig;
    rig.redraw();
    startRun(rig);
    for (int i = 0; i < c.pausedAfter; ++i)
        rig.panel.timer.tick();
    rig.draw.stopButton()->click();
    rig.test.boxes.shown.clear();
    QSlider *slider = rig.draw.entrySlider();
    ASSERT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->maximum(), static_cast<int>(defaultEntries));
    slider->setValue(c.chosen);
    const int before = c.pausedAfter > static_cast<int>(defaultEntries) ? 181 : 0;
    expectSame(shown(rig), ticks[before + c.chosen], "scrubbed");
    EXPECT_EQ(rig.scene.shownEntry(), c.chosen);

    rig.draw.stopButton()->click();
    QStringList boxes;
    for (const ShownBox &box : rig.test.boxes.shown)
        boxes << box.text;
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_FALSE(slider->isEnabled());
    if (!c.next) {
        EXPECT_FALSE(rig.panel.timer.isEnabled());
        EXPECT_EQ(rig.panel.calls.back(), "unlock");
        return;
    }
    EXPECT_EQ(rig.model.run.cursor, *c.next);
    ASSERT_TRUE(rig.panel.timer.tick());
    expectSame(shown(rig), ticks[before + c.chosen + 1], "the tick after");
}

INSTANTIATE_TEST_SUITE_P(
    Run, Scrubbing,
    testing::Values(
        ScrubCase{"back_in_the_insertion", 120, 40, RunCursor{RunPhase::Insertion, 40}, {}},
        ScrubCase{"ahead_in_the_insertion", 20, 90, RunCursor{RunPhase::Insertion, 90}, {}},
        ScrubCase{"to_the_end_of_the_insertion", 20, 181, extractionStart(), {"挿入終了！"}},
        ScrubCase{"in_the_extraction", 300, 10, RunCursor{RunPhase::Extraction, 10}, {}},
        ScrubCase{"to_the_end_of_the_run", 300, 181, std::nullopt, {"挿出終了！"}}),
    [](const auto &p) { return std::string(p.param.name); });

// While the run goes on and outside a run the strip is disabled and a step
// changes nothing.
TEST(Stepping, OnlyAPausedRunSteps) {
    SceneRig rig;
    rig.redraw();
    const auto expectStill = [&](const char *where) {
        for (QWidget *control : std::initializer_list<QWidget *>{
                 rig.draw.stepBackButton(), rig.draw.stepForwardButton(), rig.draw.entrySlider()})
            EXPECT_FALSE(control->isEnabled())
                << where << " " << control->objectName().toStdString();
        const RunCursor cursor = rig.model.run.cursor;
        rig.forgetDrawing();
        rig.scene.step(1);
        rig.scene.showEntry(5);
        EXPECT_EQ(rig.model.run.cursor, cursor) << where;
        EXPECT_TRUE(rig.plan.ops.empty()) << where;
    };
    expectStill("before a run");
    startRun(rig);
    rig.panel.timer.tick();
    expectStill("running");
    rig.draw.stopButton()->click();
    EXPECT_TRUE(rig.draw.stepForwardButton()->isEnabled());
    EXPECT_TRUE(rig.draw.stepBackButton()->isEnabled());
    rig.draw.stopButton()->click();
    expectStill("resumed");
    while (rig.panel.timer.tick()) {
    }
    expectStill("after the run");
}

// ← and → step the paused run wherever the focus is in the window.
TEST(Stepping, ArrowKeysStepThePausedRun) {
    SceneRig rig;
    rig.redraw();
    rig.draw.show();
    rig.draw.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.draw));
    startRun(rig);
    for (int i = 0; i < 30; ++i)
        rig.panel.timer.tick();
    QTest::keyClick(rig.draw.stopButton(), Qt::Key_Right);
    EXPECT_EQ(rig.model.run.cursor, (RunCursor{RunPhase::Insertion, 30})) << "running: no step";
    rig.draw.stopButton()->click();
    QTest::keyClick(rig.draw.stopButton(), Qt::Key_Right);
    QTest::keyClick(rig.draw.stopButton(), Qt::Key_Right);
    QTest::keyClick(rig.draw.stopButton(), Qt::Key_Left);
    EXPECT_EQ(rig.scene.shownEntry(), 31);
    EXPECT_EQ(rig.draw.entrySlider()->value(), 31);
}

} // namespace
