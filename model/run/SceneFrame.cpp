// sceneFrame and applyTick: what the two views show, at any cursor of a run.
#include "model/run/SceneFrame.h"

#include "model/run/FrameGeometry.h"
#include "model/run/Run.h"
#include "model/run/Section.h"

#include <algorithm>

namespace {

using namespace frame_geometry;

// The crossing labels' boxes as laid out, in layout units of 1/15 pixel:
// left of the first and of the second, their top in each drawing, width and
// height.
constexpr double captionLefts[2] = {240, 2760};
constexpr double planSideCaptionTop = 6000;
constexpr double frontCaptionTop = 2880;
constexpr double captionWidth = 2295;
constexpr double captionHeight = 255;

double layoutMillimetres(double layoutUnits) {
    return layoutUnits / 15 * 2;
}

std::vector<FrameCaption> crossingCaptions(const SideCrossings &c, const char *axis, double top) {
    const double xs[2] = {c.x1, c.x2};
    const double ys[2] = {c.y1, c.y2};
    std::vector<FrameCaption> captions;
    for (int i = 0; i < c.count; ++i)
        captions.push_back({layoutMillimetres(captionLefts[i]), layoutMillimetres(top),
                            layoutMillimetres(captionWidth), layoutMillimetres(captionHeight),
                            crossingCaption(axis, i + 1, xs[i], ys[i]), Ink::Red, true});
    return captions;
}

std::array<std::string, 6> laidOutReadouts() {
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = readoutCaptions[i];
    return texts;
}

// The readouts of the section at `t`, κ kept from `shown` where `t` has none.
void showReadouts(std::array<std::string, 6> &shown, const Readouts &r) {
    shown[0] = r.x;
    shown[1] = r.y;
    shown[2] = r.z;
    shown[3] = r.theta;
    shown[4] = r.lambda;
    if (r.kappa)
        shown[5] = *r.kappa;
}

// The frame before any tick: the static scene, and the run start's edges and
// far lines once a run has begun.
SceneFrame startFrame(const Characteristics &c, const RunTable &table, const Translator &tr) {
    const SceneGeometry g = sceneGeometry(c.dimensions, table);
    SceneFrame f;
    f.planSide.width = planSideWidth;
    f.planSide.height = planSideHeight;
    f.front.width = frontWidth;
    f.front.height = frontHeight;
    f.planSide.base = staticPlanSide(c.dimensions, g);
    f.front.base = frontConeOutline(c.dimensions, g);
    f.front.top = frontDecoration(c.dimensions, g);
    f.planSide.guides = staticGuides(g);
    f.planSide.markers = staticPlanSideMarkers(g);
    f.front.markers = {staticFrontMarker(c.dimensions, g)};
    if (!table.contacts.empty()) {
        appendRunStart(f.planSide.base, c.dimensions, g);
        placeRunStartGuides(f.planSide.guides, g);
    }
    f.planSide.captions = crossingCaptions(c.crossings, "z", planSideCaptionTop);
    f.front.captions = crossingCaptions(c.crossings, "x", frontCaptionTop);
    f.readouts = laidOutReadouts();
    f.volume = volumeLabel(c, tr);
    f.area = areaLabel(c, tr);
    f.stepping = {RunPhase::Insertion, 0, table.contacts.size()};
    return f;
}

// Tick `tick` of the run (0 for the first): its phase and the contact it shows.
struct RunTick {
    RunPhase phase;
    ContactTick contact;
};

RunTick runTick(const Characteristics &c, const RunTable &table, std::size_t tick) {
    const std::size_t count = table.contacts.size();
    const RunCursor at = cursorAfter(tick, count);
    return {at.phase, contactTick(c.dimensions, table, nextEntry(at, count))};
}

// The first tick whose front view section stands in the frame after `ticks`
// ticks: the last extraction tick that draws its section, which draws the
// view afresh, else the run's first.
std::size_t frontSectionStart(const Characteristics &c, const RunTable &table, std::size_t ticks) {
    const std::size_t count = table.contacts.size();
    for (std::size_t tick = ticks; tick > count; --tick)
        if (drawsFrontSection(c, runTick(c, table, tick - 1).contact))
            return tick - 1;
    return 0;
}

// The readouts of the last tick up to `ticks` that showed the front view's
// section, κ from the last that had one.
void showLastReadouts(std::array<std::string, 6> &shown, const Characteristics &c,
                      const RunTable &table, std::size_t ticks) {
    bool contactShown = false;
    for (std::size_t tick = ticks; tick-- > 0;) {
        const ContactTick t = runTick(c, table, tick).contact;
        if (!drawsFrontSection(c, t))
            continue;
        const Readouts r = readouts(c, t);
        if (!contactShown)
            showReadouts(shown, r);
        contactShown = true;
        if (r.kappa) {
            shown[5] = *r.kappa;
            return;
        }
    }
}

} // namespace

SceneFrame sceneFrame(const Characteristics &c, const RunTable &table, RunCursor cursor,
                      const Translator &tr) {
    SceneFrame f = startFrame(c, table, tr);
    const std::size_t count = table.contacts.size();
    if (count == 0)
        return f;
    const SceneGeometry g = sceneGeometry(c.dimensions, table);
    const std::size_t ticks = std::min(ticksShown(cursor, count), 2 * count);
    const std::size_t frontStart = frontSectionStart(c, table, ticks);
    for (std::size_t tick = 0; tick < ticks; ++tick) {
        const RunTick t = runTick(c, table, tick);
        appendEntry(f.planSide.trace, c, table, g, t.phase, t.contact);
        if (tick >= frontStart && drawsFrontSection(c, t.contact))
            appendFrontSection(f.front.trace, c, g, t.phase, t.contact);
    }
    showLastReadouts(f.readouts, c, table, ticks);
    if (ticks > 0)
        placeEntryOverlays(f.planSide, f.front, g, RunPhase::Insertion,
                           runTick(c, table, std::min(ticks, count) - 1).contact);
    if (ticks > count)
        placeEntryOverlays(f.planSide, f.front, g, RunPhase::Extraction,
                           runTick(c, table, ticks - 1).contact);
    f.stepping = {cursor.phase, cursor.shown, count};
    return f;
}

RunEvent applyTick(SceneFrame &frame, const Characteristics &c, const RunTable &table,
                   RunCursor &cursor) {
    const std::size_t count = table.contacts.size();
    if (count == 0)
        return RunEvent::Continues; // no run to go on with
    const RunEvent pending = pendingEnd(cursor, count);
    if (pending != RunEvent::Continues) {
        if (pending == RunEvent::InsertionEnded)
            cursor = extractionStart();
        frame.stepping = {cursor.phase, cursor.shown, count};
        return pending;
    }
    const SceneGeometry g = sceneGeometry(c.dimensions, table);
    const ContactTick t = contactTick(c.dimensions, table, nextEntry(cursor, count));
    appendEntry(frame.planSide.trace, c, table, g, cursor.phase, t);
    if (drawsFrontSection(c, t)) {
        // Coming out, the section is drawn afresh; going in, it builds up.
        if (cursor.phase == RunPhase::Extraction)
            frame.front.trace.clear();
        appendFrontSection(frame.front.trace, c, g, cursor.phase, t);
        showReadouts(frame.readouts, readouts(c, t));
    }
    placeEntryOverlays(frame.planSide, frame.front, g, cursor.phase, t);
    const RunEvent event = advance(cursor, count);
    if (event == RunEvent::InsertionEnded)
        cursor = extractionStart();
    frame.stepping = {cursor.phase, cursor.shown, count};
    return event;
}
