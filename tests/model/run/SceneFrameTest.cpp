// The frames of the two views: built directly at any cursor, they are the
// frames a run reaches tick by tick.
#include "model/run/SceneFrame.h"
#include "model/run/Run.h"
#include "model/run/Section.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct FrameCase {
    const char *name;
    Dimensions d;
};

void PrintTo(const FrameCase &c, std::ostream *out) {
    *out << c.name;
}

const FrameCase frameCases[] = {
    {"start-up values", {130, 260, 115, 55}},
    {"largest scene", {150, 300, 100, 100}},
    {"thin cylinder", {130, 260, 115, 10}},
    {"low cylinder", {130, 260, 30, 25}},
    {"cylinder sticking out", {130, 260, 115, 70}},
    {"cylinder touching the side", {140, 105, 50, 44}},
};

RunTable runOf(const Dimensions &d) {
    RunTable table = buildRunTable(d);
    table.q6AngleTo = q6AngleTo(0.5);
    return table;
}

// Which part of two frames differs first, for the failure message.
std::string firstDifference(const SceneFrame &a, const SceneFrame &b) {
    const std::pair<const char *, bool> parts[] = {
        {"plan/side base", a.planSide.base == b.planSide.base},
        {"plan/side trace", a.planSide.trace == b.planSide.trace},
        {"plan/side guides", a.planSide.guides == b.planSide.guides},
        {"plan/side markers", a.planSide.markers == b.planSide.markers},
        {"front base", a.front.base == b.front.base},
        {"front trace", a.front.trace == b.front.trace},
        {"front top", a.front.top == b.front.top},
        {"front marker", a.front.markers == b.front.markers},
        {"readouts", a.readouts == b.readouts},
        {"stepping", a.stepping == b.stepping},
    };
    for (const auto &[name, same] : parts)
        if (!same)
            return name;
    return "elsewhere";
}

class Frames : public ::testing::TestWithParam<FrameCase> {};

// Every cursor of a whole run, among them the run's start, its first tick,
// the insertion's last, the extraction's start and first tick and the run's
// end: the frame built directly equals the frame the ticks before it built.
TEST_P(Frames, BuiltDirectlyEqualsSteppedTo) {
    const Characteristics c = computeCharacteristics(GetParam().d);
    const RunTable table = runOf(GetParam().d);
    const std::size_t count = table.contacts.size();
    RunCursor cursor;
    SceneFrame stepped = sceneFrame(c, table, cursor);
    std::vector<RunEvent> ends;
    while (cursor != runEnd(count)) {
        const RunEvent event = applyTick(stepped, c, table, cursor);
        if (event != RunEvent::Continues)
            ends.push_back(event);
        const SceneFrame direct = sceneFrame(c, table, cursor);
        ASSERT_TRUE(direct == stepped)
            << firstDifference(direct, stepped) << " at "
            << (cursor.phase == RunPhase::Insertion ? "insertion " : "extraction ") << cursor.shown;
    }
    EXPECT_EQ(ends, (std::vector<RunEvent>{RunEvent::InsertionEnded, RunEvent::ExtractionEnded}));
    // The end of the insertion is the extraction's start, but for the strip.
    SceneFrame inserted = sceneFrame(c, table, {RunPhase::Insertion, count});
    EXPECT_EQ(inserted.stepping, (FrameStepping{RunPhase::Insertion, count, count}));
    inserted.stepping = {RunPhase::Extraction, 0, count};
    EXPECT_TRUE(inserted == sceneFrame(c, table, extractionStart()));
}

INSTANTIATE_TEST_SUITE_P(SceneFrame, Frames, ::testing::ValuesIn(frameCases),
                         [](const auto &p) { return caseName(p); });

// Without a run the frame is the static scene, wherever the cursor stands.
TEST(SceneFrame, NoRunIsTheStaticScene) {
    const Characteristics c = computeCharacteristics({130, 260, 115, 55});
    const SceneFrame still = sceneFrame(c, {}, {});
    EXPECT_TRUE(still == sceneFrame(c, {}, {RunPhase::Extraction, 17}));
    EXPECT_EQ(still.planSide.width, 698);
    EXPECT_EQ(still.planSide.height, 842);
    EXPECT_EQ(still.front.width, 698);
    EXPECT_EQ(still.front.height, 426);
    EXPECT_TRUE(still.planSide.trace.empty());
    EXPECT_TRUE(still.front.trace.empty());
    EXPECT_EQ(still.planSide.guides.size(), 6u);
    EXPECT_EQ(still.planSide.markers.size(), 2u);
    EXPECT_EQ(still.front.markers.size(), 1u);
    EXPECT_TRUE(still.planSide.captions.empty());
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(still.readouts[i], readoutCaptions[i]);
    EXPECT_EQ(still.volume.caption, "V= 306546.626");
    EXPECT_EQ(still.stepping, (FrameStepping{RunPhase::Insertion, 0, 0}));
    RunCursor cursor;
    SceneFrame ticked = still;
    EXPECT_EQ(applyTick(ticked, c, {}, cursor), RunEvent::Continues);
    EXPECT_TRUE(ticked == still);
}

// A cylinder that sticks out is labelled where it crosses the cone's side in
// both drawings; one that touches, once.
TEST(SceneFrame, CrossingCaptions) {
    const SceneFrame out = sceneFrame(computeCharacteristics({130, 260, 115, 70}), {}, {});
    ASSERT_EQ(out.planSide.captions.size(), 2u);
    ASSERT_EQ(out.front.captions.size(), 2u);
    EXPECT_EQ(out.planSide.captions[0].text, "z1=69.790 y1=120.420");
    EXPECT_EQ(out.front.captions[1].text, "x2=46.210 y2=167.580");
    // As laid out: 240 and 2760 layout units from the left, 2295 x 255.
    EXPECT_EQ(out.planSide.captions[1].left, 368);
    EXPECT_EQ(out.planSide.captions[0].top, 800);
    EXPECT_EQ(out.front.captions[0].top, 384);
    EXPECT_EQ(out.front.captions[0].width, 306);
    EXPECT_EQ(out.front.captions[0].height, 34);
    EXPECT_FALSE(out.volume.visible);
    EXPECT_EQ(sceneFrame(computeCharacteristics({140, 105, 50, 44}), {}, {}).front.captions.size(),
              1u);
}

// The readouts follow the front view's section: at the run's start the
// captions; after the first tick the lowest contact; beyond the full
// contact angle they stay where the last section left them.
TEST(SceneFrame, ReadoutsOfTheLastSection) {
    const Characteristics c = computeCharacteristics({130, 260, 115, 55});
    const RunTable table = runOf({130, 260, 115, 55});
    EXPECT_EQ(sceneFrame(c, table, {}).readouts[0], "x=xxx.x");
    const SceneFrame first = sceneFrame(c, table, {RunPhase::Insertion, 1});
    EXPECT_EQ(first.readouts, (std::array<std::string, 6>{"x=  0.0", "y=-55.0", "z=100.0",
                                                          "θ=  0.0", "λ=  0.0", "κ=....."}));
    // Entry 94 (180 degrees) and the last, 180 (122 degrees), lie beyond
    // 121.8 degrees: no section, no new readout.
    for (const std::size_t shown : {94, 180}) {
        const SceneFrame section = sceneFrame(c, table, {RunPhase::Insertion, shown});
        EXPECT_EQ(sceneFrame(c, table, {RunPhase::Insertion, shown + 1}).readouts,
                  section.readouts);
        EXPECT_EQ(section.readouts[3], shown == 94 ? "θ= 93.0" : "θ=121.0");
    }
}

} // namespace
