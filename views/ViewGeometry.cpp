#include "views/ViewGeometry.h"

#include <cmath>

void setViewGeometry(ViewGeometry &g, double drawWidth, double drawHeight, double frontHeight) {
    g.drawWidth = drawWidth;
    g.drawHeight = drawHeight;
    g.frontHeight = frontHeight;
    g.viewCenterX = std::floor(drawWidth / 2);
    g.sideBaseY = drawHeight - 50;
    g.frontBaseY = frontHeight - 50;
    g.planCenterX = g.viewCenterX;
    g.planCenterY = 125;
    g.frontCenterX = g.viewCenterX;
}

PlanMapping planMapping(const ViewGeometry &g, const Constants &c) {
    return {g.planCenterX, g.planCenterY, c.drawScale};
}

SideMapping sideMapping(const ViewGeometry &g, const Constants &c) {
    return {g.viewCenterX, g.sideBaseY, g.sideCylBottomY, c.drawScale};
}

FrontMapping frontMapping(const ViewGeometry &g, const Constants &c) {
    return {g.frontCenterX, g.frontBaseY, g.frontCylCenterY, c.drawScale};
}
