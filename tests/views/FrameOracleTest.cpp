// The core's frames against what the two view windows show at the laid-out
// size: for a table of sets, the static scene and every cursor of a whole run
// (ticked, and stepped back and forth while paused), each frame mapped to
// pixels (half its millimetres) is what the presenter drew on its canvases,
// the movement lines, markers and crossing labels it placed and the readouts
// it wrote, exactly.
#include "model/run/Run.h"
#include "model/run/SceneFrame.h"
#include "tests/support/CaseName.h"
#include "tests/views/SceneRig.h"
#include "ui/Layout.h"
#include "ui/QtTranslator.h"

#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <tuple>

namespace {

// Half is a power of two, so scaling by it adds no rounding of its own. That is what lets the
// checks below compare doubles with EXPECT_EQ and no tolerance.
constexpr double pixelsPerMillimetre = 0.5;

// Takes only the four inks a drawing may use. Any other ink records a failure without stopping the
// test, and White is returned merely so that the comparison can go on.
PaletteColour paletteOf(Ink ink) {
    switch (ink) {
    case Ink::Black:
        return PaletteColour::Black;
    case Ink::Blue:
        return PaletteColour::Blue;
    case Ink::LightCyan:
        return PaletteColour::LightCyan;
    case Ink::LightMagenta:
        return PaletteColour::LightMagenta;
    default:
        ADD_FAILURE() << "a drawing's primitive in the markers' or the lines' colour";
        return PaletteColour::White;
    }
}

// The meaning of the third and fourth numbers depends on the shape: a line's end, a circle's
// radius and a zero, or two zeros for a point. A circle at (100, 60) with radius 30 mm becomes
// {Circle, 50, 30, 15, 0}.
Primitive pixelsOf(const ScenePrimitive &p) {
    const double k = pixelsPerMillimetre;
    EXPECT_EQ(p.dash, Dash::Solid);
    switch (p.shape) {
    case Shape::Line:
        return {DrawOp::Line, p.x1 * k, p.y1 * k, p.x2 * k, p.y2 * k, paletteOf(p.ink)};
    case Shape::Circle:
        return {DrawOp::Circle, p.x1 * k, p.y1 * k, p.radius * k, 0, paletteOf(p.ink)};
    case Shape::Point:
        return {DrawOp::Point, p.x1 * k, p.y1 * k, 0, 0, paletteOf(p.ink)};
    case Shape::Disc:
        // Discs belong to the markers, which expectMarker checks, so one met here leaves the
        // switch and is reported as a failure.
        break;
    }
    ADD_FAILURE() << "a disc in a drawing";
    return {};
}

// A drawing's base, trace and top in pixels, in paint order.
std::vector<Primitive> paintOrder(const FrameDrawing &d) {
    std::vector<Primitive> ops;
    // Pointers, so that the three lists are walked without being copied.
    for (const auto *part : {&d.base, &d.trace, &d.top})
        for (const ScenePrimitive &p : *part)
            ops.push_back(pixelsOf(p));
    return ops;
}

using OpKey = std::tuple<int, double, double, double, double, int>;

// Every field takes part, the colour too: the same line in another colour is a different primitive
// and hides nothing.
OpKey keyOf(const Primitive &p) {
    return {p.kind, p.x1, p.y1, p.x2, p.y2, static_cast<int>(p.colour)};
}

// Empty when `painted` is what the canvas `shown` holds, with only primitives
// left out that an identical later primitive of the canvas hides; else where
// they part.
std::string sameDrawing(const std::vector<Primitive> &shown,
                        const std::vector<Primitive> &painted) {
    // hidden[k]: an identical primitive comes after shown[k].
    std::vector<bool> hidden(shown.size());
    std::map<OpKey, bool> later;
    // Walking from the end, emplace fails exactly when the same key was already met, that is, when
    // a later copy exists. For a, b, a, c only index 0 is marked, so the last copy of a primitive
    // is never hidden. Testing before decrementing keeps the unsigned index valid and skips an
    // empty list.
    for (std::size_t k = shown.size(); k-- > 0;)
        hidden[k] = !later.emplace(keyOf(shown[k]), true).second;
    // Matched from the end, each painted primitive to the latest one of the
    // canvas; whatever is passed over must be hidden.
    std::size_t i = shown.size();
    // `i` stands one past the next canvas candidate; everything from `i` on is already matched or
    // hidden. With a, b, a, c shown and b, a, c painted, the matches are at 3, 2 and 1, leaving
    // index 0, which is hidden. With a, b, c painted, b meets the a at index 2, which is not
    // hidden, and the drawings part there.
    for (std::size_t j = painted.size(); j-- > 0;) {
        while (i > 0 && !(shown[i - 1] == painted[j])) {
            if (!hidden[i - 1]) {
                std::ostringstream out;
                out << "canvas primitive " << i - 1 << " of " << shown.size() << " " << shown[i - 1]
                    << " is not in the frame; frame primitive " << j << " of " << painted.size()
                    << " " << painted[j];
                return out.str();
            }
            --i;
        }
        // The canvas is used up while painted[j] is still without a partner.
        if (i == 0) {
            std::ostringstream out;
            out << "frame primitive " << j << " of " << painted.size() << " " << painted[j]
                << " is not on the canvas";
            return out.str();
        }
        // A matched canvas primitive is spent, so a primitive painted twice must also be on the
        // canvas twice.
        --i;
    }
    // What lies before the first match was passed over too and needs the same check. When nothing
    // is painted, this is the whole check, and it fails for any canvas that is not empty, whose
    // last primitive is never hidden.
    for (std::size_t k = 0; k < i; ++k)
        if (!hidden[k]) {
            std::ostringstream out;
            out << "canvas primitive " << k << " " << shown[k] << " is not in the frame";
            return out.str();
        }
    return {};
}

// The frame's ink and the control's colour are each held to pale blue on their own, because
// paletteOf has no entry for this ink.
void expectLine(const OverlayLine *line, const ScenePrimitive &p, const std::string &what) {
    const double k = pixelsPerMillimetre;
    EXPECT_EQ(p.shape, Shape::Line) << what;
    EXPECT_EQ(p.ink, Ink::PaleBlue) << what;
    EXPECT_EQ(p.dash, Dash::Dotted) << what;
    EXPECT_EQ(line->colour(), layoutPaleBlue) << what;
    EXPECT_TRUE(line->dotted()) << what;
    EXPECT_EQ(line->width(), 1) << what;
    EXPECT_EQ(line->x1(), p.x1 * k) << what;
    EXPECT_EQ(line->y1(), p.y1 * k) << what;
    EXPECT_EQ(line->x2(), p.x2 * k) << what;
    EXPECT_EQ(line->y2(), p.y2 * k) << what;
}

// The frame gives a centre and a radius, the control a bounding box. A disc centred at x = 100 mm
// with radius 4 mm must be 4 pixels wide with its left edge at 50 - 2 = 48.
void expectMarker(const OverlayShape *shape, const ScenePrimitive &p, const std::string &what) {
    const double k = pixelsPerMillimetre;
    EXPECT_EQ(p.shape, Shape::Disc) << what;
    EXPECT_EQ(p.ink, Ink::Red) << what;
    EXPECT_EQ(shape->colour(), layoutRed) << what;
    EXPECT_EQ(shape->width(), 2 * p.radius * k) << what;
    EXPECT_EQ(shape->height(), 2 * p.radius * k) << what;
    EXPECT_EQ(shape->left(), p.x1 * k - shape->width() / 2) << what;
    EXPECT_EQ(shape->top(), p.y1 * k - shape->height() / 2) << what;
}

void expectCaptions(const std::array<QLabel *, 2> &labels, const std::vector<FrameCaption> &c,
                    const std::string &what) {
    const double k = pixelsPerMillimetre;
    const int border = DrawingSurface::borderWidth;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QLabel *label = labels[i];
        // Label i carries caption i, and a label beyond the last caption must be hidden. A
        // mismatch leaves this helper only; the caller goes on.
        ASSERT_EQ(showing(label), i < c.size()) << what << " caption " << i;
        if (i >= c.size())
            continue;
        EXPECT_EQ(label->text().toStdString(), c[i].text) << what;
        // Each number is rounded by itself, and the border is added after rounding, to the
        // position but not to the size. A left of 21 mm gives 10.5, rounded to 11, plus the
        // border.
        EXPECT_EQ(label->geometry(),
                  QRect(qRound(c[i].left * k) + border, qRound(c[i].top * k) + border,
                        qRound(c[i].width * k), qRound(c[i].height * k)))
            << what;
        EXPECT_EQ(c[i].ink, Ink::Red) << what;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), layoutRed) << what;
        EXPECT_TRUE(c[i].framed) << what;
        EXPECT_EQ(label->frameShape(), QFrame::Box) << what;
    }
}

// Caption and tooltip are compared even while the label is hidden.
void expectLabel(const QLabel *label, const LabelText &text, const std::string &what) {
    EXPECT_EQ(label->text().toStdString(), text.caption) << what;
    EXPECT_EQ(label->toolTip().toStdString(), text.tooltip) << what;
    EXPECT_EQ(showing(label), text.visible) << what;
}

// What the windows show against the frame of `c` and `table` at the cursor
// the run stands at.
void expectShown(const SceneRig &rig, const Characteristics &c, const RunTable &table,
                 const std::string &what) {
    // The cursor is read from the rig at each call, so the caller only has to move the run and
    // pass the table that belongs to it. A table without contacts stands for the scene before a
    // run.
    const RunCursor cursor = rig.model.run.cursor;
    SCOPED_TRACE(what +
                 (table.contacts.empty()
                      ? std::string(", no run")
                      : ", ticks " + std::to_string(ticksShown(cursor, table.contacts.size()))));
    const SceneFrame f = sceneFrame(c, table, cursor, programTranslator());
    const PlanSideWindow &planSide = rig.draw;
    const FrontViewWindow &front = rig.draw2;
    // sameDrawing returns an empty string for agreement, so a failure prints where the two part.
    EXPECT_EQ(sameDrawing(planSide.planSideDrawing()->drawing(), paintOrder(f.planSide)), "")
        << "plan and side view";
    EXPECT_EQ(sameDrawing(front.frontDrawing()->drawing(), paintOrder(f.front)), "")
        << "front view";
    EXPECT_EQ(f.planSide.width * pixelsPerMillimetre, planSide.planSideDrawing()->innerWidth());
    EXPECT_EQ(f.planSide.height * pixelsPerMillimetre, planSide.planSideDrawing()->innerHeight());
    EXPECT_EQ(f.front.width * pixelsPerMillimetre, front.frontDrawing()->innerWidth());
    EXPECT_EQ(f.front.height * pixelsPerMillimetre, front.frontDrawing()->innerHeight());

    // The six guides are the three far lines followed by the three near ones. The sizes are
    // asserted first because the indexing below relies on them.
    ASSERT_EQ(f.planSide.guides.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        expectLine(planSide.farGuideLine(i), f.planSide.guides[i], "far line " + std::to_string(i));
        expectLine(planSide.nearGuideLine(i), f.planSide.guides[3 + i],
                   "near line " + std::to_string(i));
    }
    ASSERT_EQ(f.planSide.markers.size(), 2u);
    ASSERT_EQ(f.front.markers.size(), 1u);
    EXPECT_TRUE(f.front.guides.empty());
    expectMarker(planSide.headMarker(0), f.planSide.markers[0], "plan marker");
    expectMarker(planSide.headMarker(1), f.planSide.markers[1], "side marker");
    expectMarker(front.headMarker(), f.front.markers[0], "front marker");
    expectCaptions({planSide.crossingLabel(0), planSide.crossingLabel(1)}, f.planSide.captions,
                   "plan and side view");
    expectCaptions({front.crossingLabel(0), front.crossingLabel(1)}, f.front.captions,
                   "front view");

    // The order must be that of the frame's readouts, which are compared by index.
    const QLabel *readouts[6] = {front.contactReadout(0), front.contactReadout(1),
                                 front.contactReadout(2), front.faceAngleReadout(),
                                 front.lambdaReadout(),   front.kappaReadout()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(readouts[i]->text().toStdString(), f.readouts[i]) << "readout " << i;
    expectLabel(front.volumeReadout(), f.volume, "V");
    expectLabel(front.areaReadout(), f.area, "S");
}

struct OracleCase {
    const char *name;
    Dimensions d;
};

// Without this, googletest would print the parameter as raw bytes.
void PrintTo(const OracleCase &c, std::ostream *out) {
    *out << c.name;
}

const OracleCase oracleCases[] = {
    {"start-up values", {130, 260, 115, 55}},
    {"largest scene", {150, 300, 100, 100}},
    {"thin cylinder", {130, 260, 115, 10}},
    {"low cylinder", {130, 260, 30, 25}},
    {"cylinder sticking out", {130, 260, 115, 70}},
    {"cylinder touching the side", {140, 105, 50, 44}},
};

class FrameOracle : public ::testing::TestWithParam<OracleCase> {};

TEST_P(FrameOracle, FramesAreWhatTheWindowsShow) {
    const Dimensions &d = GetParam().d;
    SceneRig rig;
    rig.setParameters(d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius);
    ASSERT_EQ(rig.redraw(), Refusal::None);
    const Characteristics c = computeCharacteristics(d);
    expectShown(rig, c, {}, "static scene");

    // One value serves both sides: it sets the expected table's final angle here and is queued
    // below as the run's random draw.
    const float draw = 0.37f;
    RunTable table = buildRunTable(d);
    table.q6AngleTo = q6AngleTo(q6FractionOf(draw));
    const std::size_t count = table.contacts.size();
    // Set before the run starts, so that the windows are also checked while an information box is
    // being shown, a moment the checks after each tick would miss.
    rig.test.boxes.onShow = [&](const ShownBox &box) {
        if (box.title == QStringLiteral("information"))
            expectShown(rig, c, table, "phase ended");
    };
    // Must be queued before startRun for the run to find it.
    rig.test.random.queue = {draw};
    rig.scene.startRun();
    expectShown(rig, c, table, "run started");
    // Paused now and then, the views stepped back and on and to entries of
    // the phase shown, then the run resumed.
    const std::size_t pauses[] = {1, 40, count, count + 1, count + count / 2};
    // Counted from 1, since it is raised before the comparison. With 100 contacts the run is
    // paused after ticks 1, 40, 100, 101 and 150.
    std::size_t ticks = 0;
    while (rig.panel.timer.tick()) {
        ++ticks;
        expectShown(rig, c, table, "ticked");
        if (std::find(std::begin(pauses), std::end(pauses), ticks) == std::end(pauses))
            continue;
        // The same button pauses here and resumes at the end of the loop body.
        rig.draw.stopButton()->click();
        // Kept before any stepping, since the steps add up to +5 and would leave the views
        // elsewhere. It is the last entry chosen below, which brings them back before the run
        // resumes.
        const int shown = rig.scene.shownEntry();
        for (const int delta : {-1, -1, 1, -5, 3, 8}) {
            rig.scene.step(delta);
            expectShown(rig, c, table, "stepped " + std::to_string(delta));
        }
        for (const int entry : {0, static_cast<int>(count) / 3, static_cast<int>(count), shown}) {
            rig.scene.showEntry(entry);
            expectShown(rig, c, table, "entry " + std::to_string(entry) + " chosen");
        }
        rig.draw.stopButton()->click();
    }
    // The pauses and steps must not have changed where the run ends.
    EXPECT_EQ(rig.model.run.cursor, runEnd(count));
    expectShown(rig, c, table, "run ended");
}

INSTANTIATE_TEST_SUITE_P(Views, FrameOracle, ::testing::ValuesIn(oracleCases),
                         [](const auto &p) { return caseName(p); });

// The comparison itself: a primitive left out is allowed only where the same
// one is drawn again later.
TEST(FrameOracle, OnlyHiddenPrimitivesMayBeLeftOut) {
    const Primitive a = lineOp(1, 2, 3, 4, 1), b = pointOp(5, 6, 13), c = circleOp(7, 8, 9, 11);
    EXPECT_EQ(sameDrawing({a, b, c}, {a, b, c}), "");
    EXPECT_EQ(sameDrawing({a, b, a, c}, {b, a, c}), "");
    EXPECT_NE(sameDrawing({a, b, a, c}, {a, b, c}), "") << "the later a is not hidden";
    EXPECT_NE(sameDrawing({a, b, c}, {a, c}), "") << "b is gone";
    // The walk stops at a: it differs from the painted b and has no later copy, so the message
    // names canvas primitive 0 and not the missing b.
    EXPECT_NE(sameDrawing({a, c}, {a, b, c}), "") << "b was never drawn";
    EXPECT_NE(sameDrawing({a, b, c}, {b, a, c}), "") << "out of order";
}

} // namespace
