/*
 * Shared line drawing for the views, each call turning model values into pixels through the
 * mapping it is given.
 */
#include "views/SceneLines.h"

void drawFrontConeOutline(Canvas &front, const FrontMapping &map, const Parameters &p,
                          ViewGeometry &g) {
    const double R = p.coneRadius;
    const double baseY = map.y(0);
    front.line(map.x(-R), baseY, map.x(R), baseY, PaletteColour::Blue);
    g.frontApexY = map.y(p.coneHeight);
    front.line(map.x(-R), baseY, map.axisX, g.frontApexY, PaletteColour::Blue);
    front.line(map.x(R), baseY, map.axisX, g.frontApexY, PaletteColour::Blue);
}

void drawPlanEdge(Canvas &plan, const PlanMapping &map, double side, double lateral,
                  double lastContactDepth) {
    const double y = map.y(lateral);
    // Depths are pixels already and only take the sign of side, while lateral is in model units
    // and is scaled by the mapping.
    plan.line(map.centerX + side * cylinderEndOffset, y, map.centerX + side * lastContactDepth, y,
              PaletteColour::Blue);
}
