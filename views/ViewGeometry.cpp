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

PlanMapping planMapping(const ViewGeometry &g) {
    return {g.planCenterX, g.planCenterY, drawScale};
}

SideMapping sideMapping(const ViewGeometry &g) {
    return {g.viewCenterX, g.sideBaseY, g.sideCylBottomY, drawScale};
}

FrontMapping frontMapping(const ViewGeometry &g) {
    return {g.frontCenterX, g.frontBaseY, g.frontCylCenterY, drawScale};
}
