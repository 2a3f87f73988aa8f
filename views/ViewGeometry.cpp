/*
 * Turns surface sizes, dimensions and the run table into the pixel positions the drawings read.
 * The three setters build on each other: the surfaces fix the centres and base lines, the scene is
 * mapped through those, and the run uses the scene's half width.
 */
#include "views/ViewGeometry.h"

#include <cmath>

void setViewGeometry(ViewGeometry &g, double drawWidth, double drawHeight, double frontWidth,
                     double frontHeight) {
    g.drawWidth = drawWidth;
    g.drawHeight = drawHeight;
    g.frontWidth = frontWidth;
    g.frontHeight = frontHeight;
    g.viewCenterX = std::floor(drawWidth / 2);
    g.sideBaseY = drawHeight - 50;
    g.frontBaseY = frontHeight - 50;
    g.planCenterX = g.viewCenterX;
    g.planCenterY = 125;
    g.frontCenterX = std::floor(frontWidth / 2);
}

void setSceneGeometry(ViewGeometry &g, const Dimensions &d) {
    const double H = d.coneHeight;
    const double h = d.cylHeight;
    const double r = d.cylRadius;
    const double k = d.coneRadius / d.coneHeight;
    // The mappings are copies taken before the cylinder's positions below are set, so only their
    // functions based on centres and base lines may be used here.
    const PlanMapping top = planMapping(g);
    const SideMapping side = sideMapping(g);
    const FrontMapping front = frontMapping(g);

    g.frontApexY = front.y(H);
    g.halfWidthAtCylTop = side.length((H - (h + r)) * k);
    g.halfWidthAtCylBottom = side.length((H - (h - r)) * k);
    g.sideCylTopY = side.y(h + r);
    g.sideCylBottomY = side.y(h - r);
    g.frontCylCenterY = front.y(h);
    // The plan outline meets the cone where the cylinder's side edges (x = ±r
    // at the axis height) reach the cone surface.
    const double axisRadius = top.length((H - h) * k);
    // Pythagoras in the horizontal plane at the axis height. Cone height 200 and radius 100,
    // cylinder height 60 and radius 42: 35 and 21 pixels give a depth of 28.
    g.edgeMeetDepth = std::sqrt(axisRadius * axisRadius - top.length(r) * top.length(r));
    g.guideTopY = top.y(-h);
    g.guideBottomY = side.y(0);
}

void setRunGeometry(ViewGeometry &g, const RunTable &table) {
    const PlanMapping top = planMapping(g);
    const SideMapping side = sideMapping(g);
    const std::vector<Contact> &contacts = table.contacts;
    g.lastContactDepth = top.length(contacts.empty() ? 0 : contacts.back().z);
    // The axis cancels out, leaving the cylinder's end offset less the last contact's depth.
    g.extractLineOffset = side.x(0, -g.lastContactDepth) - side.x(0, -cylinderEndOffset);
    g.insertLineOffset = side.x(0, cylinderEndOffset) - side.x(0, g.halfWidthAtCylBottom);
}

PlanMapping planMapping(const ViewGeometry &g) {
    return {g.planCenterX, g.planCenterY, drawScale};
}

SideMapping sideMapping(const ViewGeometry &g) {
    return {g.viewCenterX, g.sideBaseY, g.sideCylBottomY, drawScale};
}

FrontMapping frontMapping(const ViewGeometry &g) {
    return {g.frontCenterX, g.frontBaseY, g.frontCylCenterY, drawScale};
}
