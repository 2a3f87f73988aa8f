// Where the frames put the scene and what each of its parts draws.
#include "model/run/FrameGeometry.h"

#include "model/run/Section.h"

#include <cmath>

namespace frame_geometry {

namespace {

ScenePrimitive line(double x1, double y1, double x2, double y2, Ink ink) {
    return {Shape::Line, x1, y1, x2, y2, 0, ink, Dash::Solid};
}

// The second point has no use for a circle and stays 0. The radius is taken as a drawing length,
// so callers convert model lengths with the mapping's length() first.
ScenePrimitive circle(double x, double y, double radius, Ink ink) {
    return {Shape::Circle, x, y, 0, 0, radius, ink, Dash::Solid};
}

ScenePrimitive point(double x, double y, Ink ink) {
    return {Shape::Point, x, y, 0, 0, 0, ink, Dash::Solid};
}

ScenePrimitive guide(double x, double top, double bottom) {
    return {Shape::Line, x, top, x, bottom, 0, Ink::PaleBlue, Dash::Dotted};
}

ScenePrimitive marker(double x, double y) {
    return {Shape::Disc, x, y, 0, 0, markerRadius, Ink::Red, Dash::Solid};
}

// One of the plan view's cylinder edges outside the cone, on the far (-1) or
// near (+1) side of the cone axis, at `lateral` model units from the centre
// line: from the cylinder's end to `depth` from the axis.
ScenePrimitive planEdge(const PlanMapping &map, double side, double lateral, double depth) {
    // With the cone axis at 348, side -1 starts at 98 and side +1 at 598; depth is measured
    // outward on the chosen side, so one positive depth serves both ends.
    const double y = map.y(lateral);
    return line(map.centerX + side * cylinderEndOffset, y, map.centerX + side * depth, y,
                Ink::Blue);
}

// Chords about the front view's cylinder axis; `extendRight` more on the
// right.
void appendChords(std::vector<ScenePrimitive> &front, const FrontMapping &map,
                  const std::vector<Chord> &chords, Ink ink, double extendRight) {
    // The extension is added after mapping, in drawing millimetres, and to the right end alone: a
    // chord of half width 0 with extension 2 runs from 348 to 350 instead of vanishing.
    for (const Chord &c : chords) {
        const double y = map.yAboveCylinderAxis(c.level);
        front.push_back(line(map.x(-c.halfWidth), y, map.x(c.halfWidth) + extendRight, y, ink));
    }
}

// Index of movement line `index` (0 to 2) of the far (false) or near side.
std::size_t guideIndex(bool near, int index) {
    return static_cast<std::size_t>((near ? 3 : 0) + index);
}

} // namespace

// Derives the shared positions once for the other functions here. The mappings are copies: side
// and front are taken while sideCylBottomY and frontCylCenterY are still 0, so within this
// function they may serve for x, y and length, but not for heights measured from the cylinder.
SceneGeometry sceneGeometry(const Dimensions &d, const RunTable &table) {
    const double H = d.coneHeight;
    const double h = d.cylHeight;
    const double r = d.cylRadius;
    const double k = d.coneRadius / d.coneHeight;
    SceneGeometry g;
    const PlanMapping top = g.plan();
    const SideMapping side = g.side();
    const FrontMapping front = g.front();
    g.frontApexY = front.y(H);
    // The cone's half width at height z is (H - z) * k. With H = 200, R = 100, h = 80 and r = 30,
    // k is 0.5, giving 45 at the top edge (z = 110) and 75 at the bottom edge (z = 50).
    g.halfWidthAtCylTop = side.length((H - (h + r)) * k);
    g.halfWidthAtCylBottom = side.length((H - (h - r)) * k);
    g.sideCylTopY = side.y(h + r);
    g.sideCylBottomY = side.y(h - r);
    g.frontCylCenterY = front.y(h);
    // The plan outline meets the cone where the cylinder's side edges (x = ±r
    // at the axis height) reach the cone surface.
    const double axisRadius = top.length((H - h) * k);
    // Pythagoras in the horizontal plane at the axis height: a cone radius of 60 and r = 30 give
    // about 51.96. The cone radius there must be at least r, or the root is not a number.
    g.edgeMeetDepth = std::sqrt(axisRadius * axisRadius - top.length(r) * top.length(r));
    g.guideTopY = top.y(-h);
    g.guideBottomY = side.y(0);

    const SideMapping run = g.side();
    // An empty table has no last contact; depth 0 then stands in, which takes the run start's
    // edges right up to the cone axis.
    g.lastContactDepth = top.length(table.contacts.empty() ? 0 : table.contacts.back().z);
    g.extractLineOffset = run.x(0, -g.lastContactDepth) - run.x(0, -cylinderEndOffset);
    g.insertLineOffset = run.x(0, cylinderEndOffset) - run.x(0, g.halfWidthAtCylBottom);
    return g;
}

std::vector<ScenePrimitive> staticPlanSide(const Dimensions &d, const SceneGeometry &g) {
    const double R = d.coneRadius;
    const double r = d.cylRadius;
    const PlanMapping top = g.plan();
    const SideMapping side = g.side();
    const double baseY = side.y(0);
    const double apexY = side.y(d.coneHeight);
    std::vector<ScenePrimitive> plan = {line(side.x(-R), baseY, side.x(R), baseY, Ink::Blue),
                                        line(side.x(-R), baseY, side.axisX, apexY, Ink::Blue),
                                        line(side.x(R), baseY, side.axisX, apexY, Ink::Blue),
                                        circle(top.centerX, top.centerY, top.length(R), Ink::Blue)};
    // The values passed to side.x here are already drawing lengths, so they go in as the offset;
    // given as the depth they would be multiplied by scale a second time. The edges stop at the
    // cone's half width, leaving the stretch inside the cone undrawn.
    for (const double end : {-1.0, 1.0}) {
        const double endX = side.x(0, end * cylinderEndOffset);
        plan.push_back(line(endX, g.sideCylBottomY, side.x(0, end * g.halfWidthAtCylBottom),
                            g.sideCylBottomY, Ink::Blue));
        plan.push_back(line(endX, g.sideCylTopY, side.x(0, end * g.halfWidthAtCylTop),
                            g.sideCylTopY, Ink::Blue));
        plan.push_back(line(endX, g.sideCylBottomY, endX, g.sideCylTopY, Ink::Blue));
    }
    for (const double end : {-1.0, 1.0}) {
        plan.push_back(planEdge(top, end, r, g.edgeMeetDepth));
        plan.push_back(planEdge(top, end, -r, g.edgeMeetDepth));
        const double endX = top.centerX + end * cylinderEndOffset;
        plan.push_back(line(endX, top.y(r), endX, top.y(-r), Ink::Blue));
    }
    const double sideCylCenterY = side.y(d.cylHeight);
    // The vertical centre line runs from 50 to 792 and so crosses both views, which share one cone
    // axis. The centre lines come last and lie over the blue outlines.
    plan.push_back(line(side.axisX, margin, side.axisX, planSideHeight - margin, Ink::LightCyan));
    plan.push_back(line(margin, top.centerY, planSideWidth - margin, top.centerY, Ink::LightCyan));
    plan.push_back(
        line(margin, sideCylCenterY, planSideWidth - margin, sideCylCenterY, Ink::LightCyan));
    return plan;
}

std::vector<ScenePrimitive> frontConeOutline(const Dimensions &d, const SceneGeometry &g) {
    const FrontMapping map = g.front();
    const double R = d.coneRadius;
    const double baseY = map.y(0);
    return {line(map.x(-R), baseY, map.x(R), baseY, Ink::Blue),
            line(map.x(-R), baseY, map.axisX, g.frontApexY, Ink::Blue),
            line(map.x(R), baseY, map.axisX, g.frontApexY, Ink::Blue)};
}

std::vector<ScenePrimitive> frontDecoration(const Dimensions &d, const SceneGeometry &g) {
    const FrontMapping map = g.front();
    return {
        circle(map.axisX, g.frontCylCenterY, map.length(d.cylRadius), Ink::Blue),
        line(map.axisX, margin, map.axisX, frontHeight - margin, Ink::LightCyan),
        line(margin, g.frontCylCenterY, frontWidth - margin, g.frontCylCenterY, Ink::LightCyan)};
}

// Adds edges beside those of staticPlanSide instead of replacing them: both start at the
// cylinder's ends, but these run to the last contact's depth.
void appendRunStart(std::vector<ScenePrimitive> &plan, const Dimensions &d,
                    const SceneGeometry &g) {
    const PlanMapping top = g.plan();
    for (const double end : {-1.0, 1.0}) {
        plan.push_back(planEdge(top, end, d.cylRadius, g.lastContactDepth));
        plan.push_back(planEdge(top, end, -d.cylRadius, g.lastContactDepth));
    }
}

void appendEntry(std::vector<ScenePrimitive> &plan, const Characteristics &c, const RunTable &table,
                 const SceneGeometry &g, RunPhase phase, const ContactTick &t) {
    const PlanMapping top = g.plan();
    const SideMapping side = g.side();
    // The face goes in on the near side of the axis and comes out on the far side.
    const double direction = phase == RunPhase::Insertion ? 1 : -1;
    // The side view shows depth and height, so the symmetric pair of contacts falls on one point
    // here.
    const double sideX = side.x(direction * t.sideZ);
    // sideY counts downward from the cylinder axis, so the radius minus sideY is the height above
    // the bottom edge: with r = 30, a sideY of 30 gives 0 and a sideY of -30 gives 60.
    const double sideY = side.yAboveCylinderBottom(c.dimensions.cylRadius - t.sideY);
    plan.push_back(point(sideX, sideY, Ink::LightMagenta));
    if (phase == RunPhase::Insertion && fillsQ6Region(c, table, t)) {
        // Q6's region in the side view: black above the contact up to the
        // head point (at most the cylinder's top edge), light magenta below.
        plan.push_back(line(sideX, sideY, sideX,
                            side.yAboveCylinderBottom(q6FillTop(c.dimensions, t)), Ink::Black));
        // Both lines start at the contact; with magenta after black, the contact itself ends up
        // magenta.
        plan.push_back(line(sideX, sideY, sideX, side.yAboveCylinderBottom(0), Ink::LightMagenta));
    }
    const double planX = top.x(direction * t.planZ);
    // Seen from above, the two contacts lie at equal distances on either side of the centre line,
    // hence the mirrored planX.
    plan.push_back(point(planX, top.y(-t.planX), Ink::LightMagenta));
    plan.push_back(point(planX, top.y(t.planX), Ink::LightMagenta));
}

void appendFrontSection(std::vector<ScenePrimitive> &front, const Characteristics &c,
                        const SceneGeometry &g, RunPhase phase, const ContactTick &t) {
    const FrontMapping map = g.front();
    // The cone's cut goes first so that the inserted face is drawn over it.
    appendChords(front, map, blackSection(c, t), Ink::Black, 0);
    appendChords(front, map, insertedSegment(c, t, phase), Ink::LightMagenta,
                 insertedChordExtension);
}

std::vector<ScenePrimitive> staticGuides(const SceneGeometry &g) {
    const SideMapping side = g.side();
    const double first = g.halfWidthAtCylBottom;
    const double ends[3] = {cylinderEndOffset, first, first};
    std::vector<ScenePrimitive> guides;
    for (const double end : ends)
        guides.push_back(guide(side.x(0, -end), g.guideTopY, g.guideBottomY));
    for (const double end : ends)
        guides.push_back(guide(side.x(0, end), g.guideTopY, g.guideBottomY));
    return guides;
}

void placeRunStartGuides(std::vector<ScenePrimitive> &guides, const SceneGeometry &g) {
    const double extractionStart = g.side().x(0, -g.lastContactDepth);
    for (const int i : {1, 2})
        guides[guideIndex(false, i)] = guide(extractionStart, g.guideTopY, g.guideBottomY);
}

// The plan marker comes first and the side marker second; placeEntryOverlays relies on that order.
std::vector<ScenePrimitive> staticPlanSideMarkers(const SceneGeometry &g) {
    const double first = g.halfWidthAtCylBottom;
    return {marker(g.plan().centerX + first, g.plan().centerY),
            marker(g.side().x(0, first), g.sideCylBottomY)};
}

ScenePrimitive staticFrontMarker(const Dimensions &d, const SceneGeometry &g) {
    const FrontMapping front = g.front();
    // The first contact is the cylinder's lowest point, one radius below its axis: with h = 80 and
    // r = 30, y is 246 + 30 = 276.
    return marker(front.axisX, front.yAboveCylinderAxis(-d.cylRadius));
}

// Overwrites entries in place, so planSide must already hold six guides and two markers, and front
// one marker. Lines of the other phase keep their last position.
void placeEntryOverlays(FrameDrawing &planSide, FrameDrawing &front, const SceneGeometry &g,
                        RunPhase phase, const ContactTick &t) {
    const PlanMapping top = g.plan();
    const SideMapping side = g.side();
    const FrontMapping view = g.front();
    std::vector<ScenePrimitive> &guides = planSide.guides;
    if (phase == RunPhase::Insertion) {
        guides[guideIndex(true, 0)] =
            guide(side.x(t.z, g.insertLineOffset), g.guideTopY, g.guideBottomY);
        guides[guideIndex(true, 2)] = guide(side.x(t.z), g.guideTopY, g.guideBottomY);
    } else {
        guides[guideIndex(false, 0)] =
            guide(side.x(-t.z, -g.extractLineOffset), g.guideTopY, g.guideBottomY);
        guides[guideIndex(false, 2)] = guide(side.x(-t.z), g.guideTopY, g.guideBottomY);
    }
    const double direction = phase == RunPhase::Insertion ? 1 : -1;
    planSide.markers[0] = marker(top.x(direction * t.planZ), top.centerY);
    // The markers follow the head point on the centre plane, not the contacts. With the first
    // contact at depth 75, t.z = 60 and H / R = 2, headHeight is 30; for r = 30 headLevel is 0, so
    // both views show it level with the cylinder axis.
    planSide.markers[1] =
        marker(side.x(direction * t.sideZ), side.yAboveCylinderBottom(t.headHeight));
    front.markers[0] = marker(view.axisX, view.yAboveCylinderAxis(t.headLevel));
}

} // namespace frame_geometry
