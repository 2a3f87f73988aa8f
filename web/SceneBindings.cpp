// The run and its two views as the page sees them: the run's table, the
// frame of the plan/side and the front view at any cursor, what one tick
// changes of the frame, the run's speeds and the views' own texts.
#include "PageCore.h"

#include "model/geometry/Characteristics.h"
#include "model/parameters/Validation.h"
#include "model/run/Run.h"
#include "model/run/RunCursor.h"
#include "model/run/RunSpeed.h"
#include "model/run/RunTable.h"
#include "model/run/SceneFrame.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <optional>

namespace {

using emscripten::val;

// The scene a page plays: its characteristics, the table of its run with
// Q6's region from the run's draw, and the start frame emptied of all a tick
// leaves alone, from which a tick's changes are read. Computed once for a
// set and a draw and kept for the ticks and steps that follow; the page
// hands over both with every call, and another set or draw is computed
// afresh. A negative draw is no run: the static scene.
struct PlayedScene {
    Dimensions dimensions;
    double q6Fraction = -1;
    Characteristics characteristics;
    RunTable table;
    SceneFrame blank;
};

// A primitive no frame holds: where it is left after a tick, the tick left
// that part as it was.
const ScenePrimitive untouched{Shape::Disc, 0, 0, 0, 0, -1, Ink::Black, Dash::Solid};

bool sameSet(const Dimensions &a, const Dimensions &b) {
    return a.coneRadius == b.coneRadius && a.coneHeight == b.coneHeight &&
           a.cylHeight == b.cylHeight && a.cylRadius == b.cylRadius;
}

// The scene of `d` with the run drawn at `q6Fraction`; none for a set the
// panel refuses.
const PlayedScene *playedScene(const Dimensions &d, double q6Fraction) {
    static std::optional<PlayedScene> kept;
    if (kept && sameSet(kept->dimensions, d) && kept->q6Fraction == q6Fraction)
        return &*kept;
    kept.reset();
    if (validate(d).refusal != Refusal::None)
        return nullptr;
    PlayedScene s{d, q6Fraction, computeCharacteristics(d), {}, {}};
    if (q6Fraction >= 0) {
        s.table = buildRunTable(d);
        s.table.q6AngleTo = q6AngleTo(q6Fraction);
    }
    s.blank = sceneFrame(s.characteristics, s.table, {});
    for (FrameDrawing *drawing : {&s.blank.planSide, &s.blank.front}) {
        drawing->base.clear();
        drawing->top.clear();
        drawing->captions.clear();
        std::fill(drawing->guides.begin(), drawing->guides.end(), untouched);
        std::fill(drawing->markers.begin(), drawing->markers.end(), untouched);
    }
    kept = std::move(s);
    return &*kept;
}

RunCursor cursorOf(int phase, double shown, std::size_t count) {
    const double within = std::clamp(shown, 0.0, static_cast<double>(count));
    return {phase == 1 ? RunPhase::Extraction : RunPhase::Insertion,
            static_cast<std::size_t>(within)};
}

int phaseNumber(RunPhase phase) {
    return phase == RunPhase::Extraction ? 1 : 0;
}

// Primitives as one Float64Array, eight numbers each: shape (0 line,
// 1 circle, 2 point, 3 disc), x1, y1, x2, y2, radius, ink (0 black, 1 blue,
// 2 light cyan, 3 light magenta, 4 red, 5 pale blue), dash (0 solid,
// 1 dotted); a part a tick left as it was has shape -1.
val primitives(const std::vector<ScenePrimitive> &parts) {
    std::vector<double> flat;
    flat.reserve(parts.size() * 8);
    for (const ScenePrimitive &p : parts) {
        flat.insert(flat.end(),
                    {p == untouched ? -1.0 : static_cast<double>(p.shape), p.x1, p.y1, p.x2, p.y2,
                     p.radius, static_cast<double>(p.ink), static_cast<double>(p.dash)});
    }
    return floatArray(flat);
}

val captions(const std::vector<FrameCaption> &all) {
    val array = val::array();
    for (const FrameCaption &c : all) {
        val caption = val::object();
        caption.set("left", c.left);
        caption.set("top", c.top);
        caption.set("width", c.width);
        caption.set("height", c.height);
        caption.set("text", c.text);
        caption.set("ink", static_cast<int>(c.ink));
        caption.set("framed", c.framed);
        array.call<void>("push", caption);
    }
    return array;
}

val drawing(const FrameDrawing &d) {
    val out = val::object();
    out.set("width", d.width);
    out.set("height", d.height);
    out.set("base", primitives(d.base));
    out.set("trace", primitives(d.trace));
    out.set("top", primitives(d.top));
    out.set("guides", primitives(d.guides));
    out.set("markers", primitives(d.markers));
    out.set("captions", captions(d.captions));
    return out;
}

val label(const LabelText &l) {
    val out = val::object();
    out.set("caption", l.caption);
    out.set("tooltip", l.tooltip);
    out.set("visible", l.visible);
    return out;
}

val stepping(const FrameStepping &s) {
    val out = val::object();
    out.set("phase", phaseNumber(s.phase));
    out.set("shown", static_cast<double>(s.shown));
    out.set("count", static_cast<double>(s.count));
    return out;
}

val frameValue(const SceneFrame &f) {
    val out = val::object();
    out.set("planSide", drawing(f.planSide));
    out.set("front", drawing(f.front));
    out.set("readouts", textArray(f.readouts));
    out.set("volume", label(f.volume));
    out.set("area", label(f.area));
    out.set("stepping", stepping(f.stepping));
    return out;
}

// The frame of the static scene of a set; null for a set the panel refuses.
val staticFrame(double R, double H, double h, double r, const std::string &language) {
    const PlayedScene *s = playedScene(dimensionsOf(R, H, h, r), -1);
    if (!s)
        return val::null();
    return frameValue(sceneFrame(s->characteristics, s->table, {}, translatorFor(language)));
}

// The frame of the run drawn at `q6Fraction` where it stands after `shown`
// entries of `phase` (0 the insertion, 1 the extraction).
val runFrame(double R, double H, double h, double r, double q6Fraction, int phase, double shown,
             const std::string &language) {
    const PlayedScene *s = playedScene(dimensionsOf(R, H, h, r), std::max(0.0, q6Fraction));
    if (!s)
        return val::null();
    const RunCursor cursor = cursorOf(phase, shown, s->table.contacts.size());
    return frameValue(sceneFrame(s->characteristics, s->table, cursor, translatorFor(language)));
}

// What the tick at a cursor changes of the frame there: the event (0 the
// run goes on, 1 the insertion ended, 2 the extraction), the cursor after
// it, what it adds to the traces (the front view's begun afresh where
// `frontRestarted`), the movement lines and markers it moves (the others
// with shape -1) and the readouts it writes (the others empty).
val runTick(double R, double H, double h, double r, double q6Fraction, int phase, double shown) {
    const PlayedScene *s = playedScene(dimensionsOf(R, H, h, r), std::max(0.0, q6Fraction));
    if (!s)
        return val::null();
    RunCursor cursor = cursorOf(phase, shown, s->table.contacts.size());
    SceneFrame f = s->blank;
    f.front.trace = {untouched};
    f.readouts = {};
    const RunEvent event = applyTick(f, s->characteristics, s->table, cursor);
    const bool frontRestarted = f.front.trace.empty() || !(f.front.trace.front() == untouched);
    if (!frontRestarted)
        f.front.trace.erase(f.front.trace.begin());
    val out = val::object();
    out.set("event", static_cast<int>(event));
    out.set("phase", phaseNumber(cursor.phase));
    out.set("shown", static_cast<double>(cursor.shown));
    out.set("planSideTrace", primitives(f.planSide.trace));
    out.set("frontTrace", primitives(f.front.trace));
    out.set("frontRestarted", frontRestarted);
    out.set("planSideGuides", primitives(f.planSide.guides));
    out.set("planSideMarkers", primitives(f.planSide.markers));
    out.set("frontMarkers", primitives(f.front.markers));
    out.set("readouts", textArray(f.readouts));
    return out;
}

// The run's table: its contacts in run order (x, y, z) and its analysis rows
// in increasing face angle (angle, gap, inserted length, head point, sector,
// triangle and segment area), flat.
val runTable(double R, double H, double h, double r) {
    const Dimensions d = dimensionsOf(R, H, h, r);
    if (validate(d).refusal != Refusal::None)
        return val::null();
    const RunTable table = buildRunTable(d);
    std::vector<double> contacts, rows;
    for (const Contact &c : table.contacts)
        contacts.insert(contacts.end(), {c.x, c.y, c.z});
    for (const AnalysisRow &a : table.analysis)
        rows.insert(rows.end(), {a.angle, a.gap, a.insertedLength, a.headPoint, a.sectorArea,
                                 a.triangleArea, a.segmentArea});
    val out = val::object();
    out.set("count", static_cast<double>(table.contacts.size()));
    out.set("contacts", floatArray(contacts));
    out.set("analysis", floatArray(rows));
    return out;
}

double q6Fraction(double u) {
    return q6FractionOf(static_cast<float>(u));
}

val speeds() {
    val out = val::array();
    for (const double speed : runSpeeds)
        out.call<void>("push", speed);
    return out;
}

int tickMilliseconds(double speed) {
    return tickInterval(laidOutTickInterval, speed);
}

double startSpeed(double kept) {
    return chosenRunSpeed(kept > 0 ? std::optional(kept) : std::nullopt);
}

} // namespace

EMSCRIPTEN_BINDINGS(tobrane_scene) {
    using namespace emscripten;
    function("runTable", &runTable);
    function("staticFrame", &staticFrame);
    function("runFrame", &runFrame);
    function("runTick", &runTick);
    function("q6Fraction", &q6Fraction);
    function("runSpeeds", &speeds);
    function("tickInterval", &tickMilliseconds);
    function("startSpeed", &startSpeed);
}
