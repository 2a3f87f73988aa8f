#include "views/SceneDrawing.h"

#include "model/run/Section.h"

namespace {

constexpr auto blue = PaletteColour::Blue;
constexpr auto cyan = PaletteColour::LightCyan;
constexpr auto magenta = PaletteColour::LightMagenta;

// The cone's outline in the front view: its base, then its left and right
// side lines up to the apex.
void paintFrontConeOutline(Canvas &front, const FrontMapping &map, const Dimensions &p,
                           const ViewGeometry &g) {
    const double R = p.coneRadius;
    const double baseY = map.y(0);
    front.line(map.x(-R), baseY, map.x(R), baseY, blue);
    front.line(map.x(-R), baseY, map.axisX, g.frontApexY, blue);
    front.line(map.x(R), baseY, map.axisX, g.frontApexY, blue);
}

// The front view's cylinder circle and its two guide lines through the
// cylinder's centre, over whatever the view shows.
void paintFrontDecoration(Canvas &front, const FrontMapping &map, const Dimensions &p,
                          const ViewGeometry &g) {
    front.circle(map.axisX, g.frontCylCenterY, map.length(p.cylRadius), blue);
    front.line(map.axisX, 25, map.axisX, g.frontHeight - 25, cyan);
    front.line(25, g.frontCylCenterY, g.frontWidth - 25, g.frontCylCenterY, cyan);
}

// One of the plan view's cylinder edges outside the cone, on the far (-1) or
// near (+1) side of the cone axis, at `lateral` model units from the centre
// line: from the cylinder's end to `depth` pixels from the axis.
void paintPlanEdge(Canvas &plan, const PlanMapping &map, double side, double lateral,
                   double depth) {
    const double y = map.y(lateral);
    plan.line(map.centerX + side * cylinderEndOffset, y, map.centerX + side * depth, y, blue);
}

// Chords about the front view's cylinder axis; `extendRight` pixels more on
// the right, so that a chord of no width still marks its pixel.
void paintChords(Canvas &front, const FrontMapping &map, const std::vector<Chord> &chords,
                 PaletteColour colour, double extendRight) {
    for (const Chord &c : chords) {
        const double y = map.yAboveCylinderAxis(c.level);
        front.line(map.x(-c.halfWidth), y, map.x(c.halfWidth) + extendRight, y, colour);
    }
}

// The front view section for one contact: while extracting the view is drawn
// afresh, while inserting the chords build up.
void paintFrontSection(const Characteristics &c, const ViewGeometry &g, RunPhase phase,
                       const ContactTick &t, Canvas &front) {
    const FrontMapping map = frontMapping(g);
    if (phase == RunPhase::Extraction) {
        front.clear();
        paintFrontConeOutline(front, map, c.dimensions, g);
    }
    paintChords(front, map, blackSection(c, t), PaletteColour::Black, 0);
    paintChords(front, map, insertedSegment(c, t, phase), magenta, 1);
    paintFrontDecoration(front, map, c.dimensions, g);
}

} // namespace

void paintStaticScene(const Dimensions &d, const ViewGeometry &g, Canvas &plan, Canvas &front) {
    const double R = d.coneRadius;
    const double H = d.coneHeight;
    const double h = d.cylHeight;
    const double r = d.cylRadius;
    const PlanMapping top = planMapping(g);
    const SideMapping side = sideMapping(g);
    const FrontMapping view = frontMapping(g);
    const double sideBaseY = side.y(0);

    plan.line(side.x(-R), sideBaseY, side.x(R), sideBaseY, blue);
    const double sideApexY = side.y(H);
    plan.line(side.x(-R), sideBaseY, side.axisX, sideApexY, blue);
    plan.line(side.x(R), sideBaseY, side.axisX, sideApexY, blue);
    paintFrontConeOutline(front, view, d, g);
    plan.circle(top.centerX, top.centerY, top.length(R), blue);

    for (const double end : {-1.0, 1.0}) {
        const double endX = side.x(0, end * cylinderEndOffset);
        plan.line(endX, g.sideCylBottomY, side.x(0, end * g.halfWidthAtCylBottom), g.sideCylBottomY,
                  blue);
        plan.line(endX, g.sideCylTopY, side.x(0, end * g.halfWidthAtCylTop), g.sideCylTopY, blue);
        plan.line(endX, g.sideCylBottomY, endX, g.sideCylTopY, blue);
    }

    for (const double end : {-1.0, 1.0}) {
        paintPlanEdge(plan, top, end, r, g.edgeMeetDepth);
        paintPlanEdge(plan, top, end, -r, g.edgeMeetDepth);
        const double endX = top.centerX + end * cylinderEndOffset;
        plan.line(endX, top.y(r), endX, top.y(-r), blue);
    }

    plan.line(side.axisX, 25, side.axisX, g.drawHeight - 25, cyan);
    plan.line(25, top.centerY, g.drawWidth - 25, top.centerY, cyan);
    const double sideCylCenterY = side.y(h);
    plan.line(25, sideCylCenterY, g.drawWidth - 25, sideCylCenterY, cyan);
    paintFrontDecoration(front, view, d, g);
}

void paintRunStart(const Dimensions &d, const ViewGeometry &g, Canvas &plan) {
    const PlanMapping top = planMapping(g);
    const double r = d.cylRadius;
    for (const double end : {-1.0, 1.0}) {
        paintPlanEdge(plan, top, end, r, g.lastContactDepth);
        paintPlanEdge(plan, top, end, -r, g.lastContactDepth);
    }
}

void paintEntry(const Characteristics &c, const RunTable &table, const ViewGeometry &g,
                RunPhase phase, const ContactTick &t, Canvas &plan, Canvas *front) {
    const PlanMapping top = planMapping(g);
    const SideMapping side = sideMapping(g);
    const double r = c.dimensions.cylRadius;
    // The face goes in on the near side of the axis and comes out on the far side.
    const double direction = phase == RunPhase::Insertion ? 1 : -1;

    const double sideX = side.x(direction * t.sideZ);
    const double sideY = side.yAboveCylinderBottom(r - t.sideY);
    plan.point(sideX, sideY, magenta);
    if (phase == RunPhase::Insertion && fillsQ6Region(c, table, t)) {
        // Q6's region in the side view: black above the contact up to the
        // head point (at most the cylinder's top edge), light magenta below.
        plan.line(sideX, sideY, sideX, side.yAboveCylinderBottom(q6FillTop(c.dimensions, t)),
                  PaletteColour::Black);
        plan.line(sideX, sideY, sideX, side.yAboveCylinderBottom(0), magenta);
    }
    const double planX = top.x(direction * t.planZ);
    plan.point(planX, top.y(-t.planX), magenta);
    plan.point(planX, top.y(t.planX), magenta);

    if (front && drawsFrontSection(c, t))
        paintFrontSection(c, g, phase, t, *front);
}
