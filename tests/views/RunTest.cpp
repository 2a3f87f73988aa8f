/*
 * Plays whole runs through the real windows on recording canvases and checks what each tick draws
 * and reads out. Most tests draw the static scene, start a run with a chosen random draw, then let
 * tickOut step the fake timer and collect one TickRecord per tick. With the default parameters the
 * table has 181 contacts, shown forwards during insertion and backwards during extraction, so tick
 * i shows entry i up to 180 and entry 361 - i after that. The start must come before tickOut, and
 * drawing made by the start has to be read before tickOut, which forgets it.
 */
#include "tests/views/Primitives.h"
#include "tests/views/SceneRig.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// What one tick did: the step it was due to show, the primitives it alone drew, and the readouts
// as they stood afterwards, whether or not this tick wrote them.
struct TickRecord {
    RunPhase phase;
    std::size_t entry; // position in the run table of the entry the tick shows
    std::vector<Primitive> plan, front;
    QStringList readouts;
};

// The order x, y, z, theta, lambda, kappa is what the tests index by.
QStringList readouts(const FrontViewWindow &w) {
    return {w.contactReadout(0)->text(),  w.contactReadout(1)->text(), w.contactReadout(2)->text(),
            w.faceAngleReadout()->text(), w.lambdaReadout()->text(),   w.kappaReadout()->text()};
}

// Ticks runTimer until it stays disabled: the whole rest of the run.
std::vector<TickRecord> tickOut(SceneRig &rig, size_t most = 1000) {
    std::vector<TickRecord> ticks;
    // The limit is checked before the timer is touched, so tickOut(rig, 50) makes exactly 50 ticks
    // and a later call carries on with the next one. The default of 1000 only keeps a run that
    // fails to end from looping forever.
    while (ticks.size() < most) {
        // Empties the recordings so that the primitives copied below belong to this tick alone.
        rig.forgetDrawing();
        // Read before the tick, because the tick moves the cursor on.
        const RunCursor at = rig.model.run.cursor;
        const std::size_t count = rig.scene.runTable().contacts.size();
        // At the end of the run no entry is left to ask for, so count stands in for it. That
        // record is dropped, as the timer no longer ticks then.
        TickRecord t{at.phase, at.shown < count ? nextEntry(at, count) : count, {}, {}, {}};
        if (!rig.panel.timer.tick())
            break;
        t.plan = rig.plan.ops;
        t.front = rig.front.ops;
        t.readouts = readouts(rig.draw2);
        ticks.push_back(std::move(t));
    }
    return ticks;
}

// The contact at `entry` of the run's table (0 for the first).
const Contact &contactAt(const SceneRig &rig, std::size_t entry) {
    return rig.scene.runTable().contacts.at(entry);
}

// Face angle of a contact in whole degrees.
int angleOf(const SceneRig &rig, std::size_t entry) {
    // y counts downwards from the cylinder's axis, so 0° is the bottom of the face and 180° its
    // top: (0, 55) gives acos(1) = 0. Rounding takes off the error of the square root and arc
    // cosine.
    const double x = contactAt(rig, entry).x, y = contactAt(rig, entry).y;
    return static_cast<int>(std::lround(std::acos(y / std::hypot(x, y)) * 180 / std::numbers::pi));
}

// Goes by palette index; 0 is the black that the fill and the head lines use.
bool hasLineOfColour(const std::vector<Primitive> &ops, int colour) {
    return std::any_of(ops.begin(), ops.end(), [colour](const Primitive &p) {
        return p.kind == Primitive::Line && RecordingCanvas::index(p.colour) == colour;
    });
}

// Starts a run on a drawn scene, with `u` as the run's random draw.
void startRun(SceneRig &rig, float u = 0.5f) {
    rig.test.random.queue = {u};
    rig.scene.startRun();
}

TEST(Run, DefaultRunShowsEveryEntryInThenOut) {
    SceneRig rig;
    rig.redraw();
    struct Seen {
        QString text;
        RunCursor cursor;
        bool timerOn;
        QString stopCaption;
    };
    std::vector<Seen> seen;
    rig.panel.calls.clear();
    // Runs while the box is open, in the middle of the tick that shows it. The cursor and timer
    // are therefore caught as the box finds them, before the phase changes.
    rig.test.boxes.onShow = [&](const ShownBox &box) {
        EXPECT_EQ(box.title, "information");
        EXPECT_EQ(box.icon, MessageIcon::Information);
        rig.draw.stopButton()->click(); // cannot pause what the box has stopped
        seen.push_back({box.text, rig.model.run.cursor, rig.panel.timer.isEnabled(),
                        rig.draw.stopButton()->text()});
    };
    startRun(rig);
    EXPECT_EQ(rig.panel.calls.front(), "lock");
    EXPECT_EQ(rig.panel.timer.interval(), 100);
    EXPECT_TRUE(rig.panel.timer.isEnabled());

    const std::vector<TickRecord> ticks = tickOut(rig);

    // One contact for each whole degree from 0 to 180.
    ASSERT_EQ(rig.scene.runTable().contacts.size(), 181u);
    ASSERT_EQ(ticks.size(), 362u);
    for (std::size_t i = 0; i < 362; ++i) {
        EXPECT_EQ(ticks[i].phase, i < 181 ? RunPhase::Insertion : RunPhase::Extraction) << i;
        // The last entry is shown twice in a row, at i = 180 and again at i = 181 (361 - 181 =
        // 180); the run then counts down to entry 0 at i = 361.
        EXPECT_EQ(ticks[i].entry, i < 181 ? i : 361 - i) << i;
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "挿入終了！");
    // After the tick of the last entry.
    EXPECT_EQ(seen[0].cursor, (RunCursor{RunPhase::Insertion, 181}));
    EXPECT_EQ(seen[1].text, "挿出終了！");
    // The extraction with all 181 entries shown, which is also where the cursor stays after the
    // run.
    EXPECT_EQ(seen[1].cursor, runEnd(181));
    for (const Seen &s : seen) {
        EXPECT_FALSE(s.timerOn);
        EXPECT_EQ(s.stopCaption, "stop");
    }

    EXPECT_EQ(rig.panel.calls.back(), "unlock");
    EXPECT_FALSE(rig.panel.timer.isEnabled());
    EXPECT_EQ(rig.model.run.cursor, runEnd(181));
    for (QPushButton *button :
         {rig.draw.saveButton(), rig.draw.questionButton(), rig.draw.graphButton()})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();

    // "stop" after the run changes nothing.
    rig.draw.stopButton()->click();
    EXPECT_EQ(rig.draw.stopButton()->text(), "stop");
    EXPECT_FALSE(rig.panel.timer.isEnabled());
}

TEST(Run, FirstTickShowsTheFaceLowestPoint) {
    SceneRig rig;
    rig.redraw();
    startRun(rig);
    const std::vector<TickRecord> ticks = tickOut(rig, 1);

    // The contact (0, 55, 100): depth 100 on the cylinder's bottom edge.
    expectPrimitives(ticks[0].plan, {
                                        pointOp(224, 341, 13),
                                        lineOp(224, 341, 224, 341, 0),
                                        lineOp(224, 341, 224, 341, 13),
                                        pointOp(224, 125, 13),
                                        pointOp(224, 125, 13),
                                    });
    // One black line of no width at the face's bottom, one chord, the face, the axes.
    expectPrimitives(ticks[0].front, {
                                         lineOp(174, 133, 174, 133, 0),
                                         lineOp(174, 133, 175, 133, 13),
                                         circleOp(174, 105.5, 27.5, 1),
                                         lineOp(174, 25, 174, 188, 11),
                                         lineOp(25, 105.5, 324, 105.5, 11),
                                     });
    // The outline ends 125 from the axis at x 174, so this line runs from 299 in to the contact at
    // 174 + 100 / 2 = 224.
    EXPECT_EQ(rig.draw.nearGuideLine(0)->x1(), 299);
    EXPECT_EQ(rig.draw.nearGuideLine(2)->x2(), 224);
    EXPECT_EQ(rig.draw.nearGuideLine(1)->x1(), 224);
    EXPECT_NEAR(rig.draw.farGuideLine(1)->x1(), 174 - 34.35 / 2, 0.01); // the last contact's depth
    // Markers sit with their top 2 above the point they mark: 125 - 2 here, 341 - 2 and 133 - 2
    // below.
    EXPECT_NEAR(rig.draw.headMarker(0)->top(), 123, drawingTolerance);
    EXPECT_EQ(rig.draw.headMarker(1)->top(), 339);
    EXPECT_EQ(rig.draw2.headMarker()->top(), 131);
    // Distances from the cylinder's end, 125 from the axis, to the contact: 125 - 17.18 = 107.82
    // for the last one, and 125 - 50 = 75 for the first.
    EXPECT_NEAR(rig.scene.geometry().extractLineOffset, 107.82, 0.01);
    EXPECT_EQ(rig.scene.geometry().insertLineOffset, 75);
}

TEST(Run, StartCarriesThePlanOutlineToTheLastContact) {
    SceneRig rig;
    rig.redraw();
    rig.forgetDrawing();
    startRun(rig, 0.0f); // q6Fraction 0.5

    // The last contact (122°) lies 34.35 deep: 17.18 drawing units.
    const double d = rig.scene.geometry().lastContactDepth;
    EXPECT_NEAR(d, 17.18, 0.005);
    // Guards the iterator arithmetic below, which would be undefined on a shorter list.
    ASSERT_GE(rig.plan.ops.size(), 4u);
    // The outline is the last thing the start draws in this view: two edges on each side, at 125 ±
    // 27.5, half the radius of 55 being 27.5.
    expectPrimitives({rig.plan.ops.end() - 4, rig.plan.ops.end()},
                     {lineOp(49, 152.5, 174 - d, 152.5, 1), lineOp(49, 97.5, 174 - d, 97.5, 1),
                      lineOp(299, 152.5, 174 + d, 152.5, 1), lineOp(299, 97.5, 174 + d, 97.5, 1)});
    for (const OverlayLine *line : {rig.draw.farGuideLine(1), rig.draw.farGuideLine(2)}) {
        EXPECT_EQ(line->x1(), 174 - d);
        EXPECT_EQ(line->x2(), 174 - d);
        EXPECT_EQ(line->y1(), 125 - 115 * 0.5);
        EXPECT_EQ(line->y2(), rig.scene.geometry().sideBaseY);
    }

    // Q6's region up to half the radius.
    EXPECT_EQ(rig.model.quiz.q6Fraction, 0.5);
    // The fraction is a share of the radius measured up from the bottom of the face, so one half
    // gives acos(1 - 0.5) = 60°.
    EXPECT_EQ(rig.scene.runTable().q6AngleTo, q6AngleTo(0.5));
}

TEST(Run, ReadoutsPadTheirFiguresToFive) {
    SceneRig rig;
    rig.redraw();
    startRun(rig);
    const std::vector<TickRecord> ticks = tickOut(rig);

    // x, y, z, theta, lambda, kappa after the insertion tick at each angle;
    // empty: not looked at.
    const struct {
        // The y readout counts upwards, against the sign in the table: the contact at y = 55 reads
        // -55.0. Kappa shows dots up to 93° and has a value from 94° on.
        int angle;
        std::vector<QString> expected;
    } rows[] = {
        {0, {"x=  0.0", "y=-55.0", "z=100.0", "θ=  0.0", "λ=  0.0", "κ=....."}},
        {93, {"", "", "", "θ= 93.0", "", "κ=....."}},
        {94, {"x= 54.9", "y=  3.8", "z= 44.4", "θ= 94.0", "λ= 51.0", "κ=170.0"}},
        {121, {"", "", "", "θ=121.0", "", "κ=122.7"}},
    };
    for (const auto &row : rows) {
        // The phase has to be part of the search, since the same angle comes by again on the way
        // out.
        const auto tick = std::find_if(ticks.begin(), ticks.end(), [&](const TickRecord &t) {
            return t.phase == RunPhase::Insertion && angleOf(rig, t.entry) == row.angle;
        });
        ASSERT_NE(tick, ticks.end()) << row.angle;
        for (int i = 0; i < 6; ++i)
            if (!row.expected[i].isEmpty()) {
                EXPECT_EQ(tick->readouts[i], row.expected[i]) << row.angle << "° readout " << i;
            }
    }
}

TEST(Run, EntriesBeyondTheFullContactAngleLeaveTheFrontView) {
    SceneRig rig;
    rig.redraw();
    startRun(rig);
    const std::vector<TickRecord> ticks = tickOut(rig);
    const double fullContactDegrees =
        rig.scene.characteristics().fullContactAngle * 180 / std::numbers::pi; // 121.8

    // Safe to seed with the first tick, because entry 0 lies at 0°, well inside the full contact
    // angle.
    QStringList before = ticks[0].readouts;
    for (const TickRecord &t : ticks) {
        const double x = contactAt(rig, t.entry).x, y = contactAt(rig, t.entry).y;
        // Uses the unrounded angle, as the limit of 121.8° falls between two entries: 121° is
        // still drawn and 122° is not.
        const bool beyond =
            std::acos(y / std::hypot(x, y)) * 180 / std::numbers::pi > fullContactDegrees;
        EXPECT_EQ(t.front.empty(), beyond) << "entry " << t.entry;
        if (beyond) {
            EXPECT_EQ(t.readouts, before) << "entry " << t.entry;
        }
        // Moves along with the run, so a skipped entry is compared with the tick just before it
        // and not with the first one.
        before = t.readouts;
        // The plan and side views always show the entry.
        EXPECT_FALSE(t.plan.empty());
    }
    // During insertion the tick number equals the entry number, so these index both.
    for (std::size_t entry : {94, 99, 104, 180})
        EXPECT_TRUE(ticks[entry].front.empty()) << entry;
    // Entry and angle agree up to 93 only; after that the table jumps to 180° at entry 94 and
    // finishes at 122°.
    EXPECT_EQ(angleOf(rig, 180), 122);
    EXPECT_EQ(angleOf(rig, 94), 180);
}

TEST(Run, ExtractionRedrawsTheFrontViewFromScratch) {
    SceneRig rig;
    rig.redraw();
    startRun(rig);
    const std::vector<TickRecord> ticks = tickOut(rig);

    // First extraction tick: the last entry (122°) again, the insertion's picture stands.
    ASSERT_EQ(ticks[181].entry, 180u);
    // 122° is beyond the full contact angle, so this tick leaves the front view alone and the
    // clearing falls to the next one.
    EXPECT_TRUE(ticks[181].front.empty());

    const TickRecord &next = ticks[182];
    ASSERT_EQ(angleOf(rig, next.entry), 121);
    // Four primitives are read from the front and the third from the end, so seven keep the two
    // apart.
    ASSERT_GE(next.front.size(), 7u);
    // After the clearing comes the cone's outline, 130 / 2 = 65 to each side of x 174 and 260 / 2
    // = 130 high.
    expectPrimitives({next.front.begin(), next.front.begin() + 4},
                     {clearOp(), lineOp(109, 163, 239, 163, 1), lineOp(109, 163, 174, 33, 1),
                      lineOp(239, 163, 174, 33, 1)});
    // The whole segment below the contact, one line per model unit from the
    // face's bottom (-55) up to the contact's height.
    const double y = contactAt(rig, next.entry).y;
    const auto magenta =
        std::count_if(next.front.begin(), next.front.end(),
                      [](const Primitive &p) { return p.colour == PaletteColour::LightMagenta; });
    // At 121° y is about -28.3, so floor(28.3 + 55) + 1 = 84 lines. The one added counts the line
    // at the very bottom.
    EXPECT_EQ(magenta, static_cast<long>(std::floor(-y + 55)) + 1);
    EXPECT_TRUE(hasLineOfColour(next.front, 0));
    // The face and then the two axes come last, as on the first insertion tick, so the fill does
    // not cover them.
    EXPECT_EQ(next.front[next.front.size() - 3], circleOp(174, 105.5, 27.5, 1));
    // Extraction plots on the far side of the axis.
    EXPECT_LT(next.plan[0].x1, 174);
}

// A random draw, the fraction it must give, and the last whole degree still filled. The angle may
// not exceed 93, because the test compares it directly with entry numbers.
struct FillCase {
    const char *name;
    float u;
    double q6Fraction;
    int lastFilledAngle;
};

class SideViewFill : public testing::TestWithParam<FillCase> {};

TEST_P(SideViewFill, InsertionFillsUpToTheQ6Boundary) {
    const FillCase &c = GetParam();
    SceneRig rig;
    rig.redraw();
    startRun(rig, c.u);
    EXPECT_DOUBLE_EQ(rig.model.quiz.q6Fraction, c.q6Fraction);
    const std::vector<TickRecord> ticks = tickOut(rig);

    // Entries 0 to 93 are the angles 0° to 93° in order.
    for (const TickRecord &t : ticks) {
        // Black lines in this view mean filling. They appear just on the way in and stop at the
        // boundary: acos(1 - 0.3) is 45.57°, so 45° is filled and 46° is not.
        const bool filled = t.phase == RunPhase::Insertion &&
                            t.entry <= static_cast<std::size_t>(c.lastFilledAngle);
        EXPECT_EQ(hasLineOfColour(t.plan, 0), filled) << "entry " << t.entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Run, SideViewFill,
                         testing::Values(FillCase{"fraction_0_3_to_45_6_degrees", 0.2525f, 0.3, 45},
                                         // acos(0) swept as 90° lies a hair above pi/2
                                         FillCase{"fraction_1_to_90_degrees", 0.9f, 1.0, 89}),
                         [](const auto &p) { return std::string(p.param.name); });

// The run start takes one draw for the Q6 boundary (the folding of the draw
// into a fraction has its table with the rule, in the model's tests).
TEST(Run, Q6FractionFromOneSinglePrecisionDraw) {
    const struct {
        float u;
        double fraction;
    } cases[] = {{0.9f, 1.0}, {0.35f, 0.41}};
    for (const auto &c : cases) {
        SceneRig rig;
        rig.redraw();
        startRun(rig, c.u);
        EXPECT_NEAR(rig.model.quiz.q6Fraction, c.fraction, 1e-12) << c.u;
        // The boundary is optional and is dereferenced here; these runs do have one. For 0.41 it
        // is acos(0.59), about 53.8°.
        EXPECT_NEAR(*rig.scene.runTable().q6AngleTo, std::acos(1 - c.fraction), 1e-12) << c.u;
        // A second draw would shift the values that later users of the random source get.
        EXPECT_EQ(rig.test.random.draws, 1);
    }
}

// The pauses fall on both sides of the turn at tick 181: 50 and 120 are insertion, 250 is
// extraction.
struct PauseCase {
    const char *name;
    size_t ticksBefore;
    bool byEnter; // Return pressed in PlanSideWindow instead of a click
};

class Pause : public testing::TestWithParam<PauseCase> {};

TEST_P(Pause, ResumeContinuesWithTheNextEntry) {
    const PauseCase &c = GetParam();
    SceneRig rig;
    rig.redraw();
    startRun(rig);
    rig.draw.show();
    const auto press = [&] {
        if (c.byEnter) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // Delivers the key at once and leaves ownership with the caller, so an event on the
            // stack is fine.
            QCoreApplication::sendEvent(&rig.draw, &key);
        } else {
            rig.draw.stopButton()->click();
        }
    };

    std::vector<TickRecord> ticks = tickOut(rig, c.ticksBefore);
    press();
    EXPECT_EQ(rig.draw.stopButton()->text(), "resume");
    // A refused tick also must not use up an entry; the check of the whole sequence below would
    // show the gap.
    EXPECT_FALSE(rig.panel.timer.tick());
    press();
    EXPECT_EQ(rig.draw.stopButton()->text(), "stop");
    EXPECT_TRUE(rig.panel.timer.isEnabled());
    // Joined to the ticks before the pause, the rest has to make up an unbroken run, with no entry
    // lost or shown twice.
    for (TickRecord &t : tickOut(rig))
        ticks.push_back(std::move(t));

    ASSERT_EQ(ticks.size(), 362u);
    for (std::size_t i = 0; i < 362; ++i)
        EXPECT_EQ(ticks[i].entry, i < 181 ? i : 361 - i) << i;
}

INSTANTIATE_TEST_SUITE_P(Run, Pause,
                         testing::Values(PauseCase{"in_insertion", 50, false},
                                         PauseCase{"in_extraction", 250, false},
                                         PauseCase{"by_enter", 120, true}),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(Run, WidestCylinderReadsSixCharacterFigures) {
    SceneRig rig;
    rig.setParameters(150, 300, 100, 100);
    ASSERT_EQ(rig.redraw(), Refusal::None);
    startRun(rig);
    const std::vector<TickRecord> ticks = tickOut(rig);
    ASSERT_FALSE(ticks.empty());
    // Six characters, one more than the padding provides for: the figure is written out in full
    // and not cut.
    EXPECT_EQ(ticks[0].readouts[1], "y=-100.0");

    // Head points above the face's top (above 100 over the axis) occur, and
    // no black line is ever drawn above the face's top edge at y 55 - 50.
    const double top = rig.scene.geometry().frontCylCenterY - 100 * drawScale;
    bool headAboveFace = false;
    for (const TickRecord &t : ticks) {
        // The height above the axis at which the cone is as wide as the contact is deep. The cone
        // rises 2 per unit of width (300 / 150) and the cylinder's bottom is at -100, so a contact
        // at depth 50 gives (150 - 50) * 2 - 100 = 100, the top of the face.
        const double headLevel = (contactAt(rig, 0).z - contactAt(rig, t.entry).z) * 2 - 100;
        headAboveFace = headAboveFace || (headLevel > 100 && !t.front.empty());
        for (const Primitive &p : t.front)
            if (p.kind == Primitive::Line && p.colour == PaletteColour::Black) {
                EXPECT_GE(p.y1, top - drawingTolerance) << "entry " << t.entry;
            }
    }
    // Without such a case the limit on the black lines would have been checked on nothing that
    // could break it.
    EXPECT_TRUE(headAboveFace);
}

// A parameter change puts the readouts back to their captions: no value of
// the last run stands beside the new scene.
TEST(Run, ResetClearsTheReadoutsOfTheLastRun) {
    SceneRig rig;
    rig.redraw();
    const QStringList captions = readouts(rig.draw2);
    EXPECT_EQ(captions, (QStringList{"x=xxx.x", "y=yyy.y", "z=zzz.z", QStringLiteral("θ=aaa.a"),
                                     QStringLiteral("λ=aaa.a"), QStringLiteral("κ=aaa.a")}));
    startRun(rig);
    tickOut(rig);
    // Makes sure the run did write the readouts; otherwise the last check would pass without a
    // reset.
    ASSERT_NE(readouts(rig.draw2), captions);

    rig.model.parameters.cylRadius = 50;
    ASSERT_EQ(rig.redraw(), Refusal::None);
    EXPECT_EQ(readouts(rig.draw2), captions);
}

TEST(Run, SecondRunStartsClean) {
    SceneRig rig;
    rig.redraw();
    std::vector<std::vector<Primitive>> runs[2];
    QImage pictures[2];
    for (int run = 0; run < 2; ++run) {
        rig.forgetDrawing();
        // Both runs need the same draw, because the fraction decides where the fill ends and so
        // what is drawn.
        startRun(rig, 0.5f);
        // The start's own drawing comes first in the list and must be saved now, before tickOut
        // empties the recordings.
        runs[run].push_back(rig.plan.ops);
        runs[run].push_back(rig.front.ops);
        for (const TickRecord &t : tickOut(rig)) {
            runs[run].push_back(t.plan);
            runs[run].push_back(t.front);
        }
        pictures[run] = rig.draw.planSideDrawing()->picture();
    }
    EXPECT_EQ(runs[0].front().front(), clearOp());
    EXPECT_TRUE(runs[0] == runs[1]);
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST(Run, CylinderStickingOutFillsNothingAndKeepsTheQuizClosed) {
    SceneRig rig;
    rig.setParameters(130, 260, 115, 70);
    rig.redraw();
    // Drops what the redraw showed, so the counts below cover the run alone.
    rig.test.boxes.shown.clear();
    // Opened by hand, so that finding it disabled afterwards proves the start closed it.
    rig.draw.questionButton()->setEnabled(true);
    startRun(rig);

    ASSERT_EQ(rig.test.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.test.boxes.shown[0].title, "Alert");
    EXPECT_TRUE(showing(rig.draw.crossingLabel(1)));
    EXPECT_FALSE(rig.draw.questionButton()->isEnabled());

    const std::vector<TickRecord> ticks = tickOut(rig);
    // The cylinder leaves the cone between about 94.4° and 138.7°, so the 44 whole degrees from 95
    // to 138 have no contact: 181 - 44 = 137 entries, shown in and out.
    EXPECT_EQ(ticks.size(), 2u * 137);
    for (const TickRecord &t : ticks)
        EXPECT_FALSE(hasLineOfColour(t.plan, 0)) << "entry " << t.entry;
    // The alert of the start and the two end-of-phase messages.
    ASSERT_EQ(rig.test.boxes.shown.size(), 3u);
    EXPECT_EQ(rig.test.boxes.shown[2].text, "挿出終了！");
    EXPECT_EQ(rig.panel.calls.back(), "unlock");
    EXPECT_TRUE(rig.draw.saveButton()->isEnabled());
    // Saving opens at the end of this run as usual, but the quiz and the graph stay shut, unlike
    // after a run whose cylinder fits.
    EXPECT_FALSE(rig.draw.questionButton()->isEnabled());
    EXPECT_FALSE(rig.draw.graphButton()->isEnabled());
}

} // namespace
