#include "model/Kernels.h"
#include "model/NumberText.h"
#include "ui/DrawingSurface.h"
#include "views/Scene.h"
#include "views/ViewText.h"
#include "views/frmDraw2.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

// A readout: prefix, then the value with one decimal right-aligned in five.
QString readout(const char *prefix, double value) {
    return qtText(prefix + padLeft(fixedText(value, 1), 5));
}

double degrees(const ModelState &m, double radians) {
    return radians * 180 / m.pi;
}

// Cone outline of the front view, drawn again after the view was cleared.
void redrawConeOutline(ModelState &m, Canvas &front) {
    const double cx = m.viewCenterX;
    const double s = m.drawScale;
    const double R = m.coneRadius;
    front.line(cx - R * s, m.frontBaseY, cx + R * s, m.frontBaseY, 1);
    m.frontApexY = m.frontBaseY - m.coneHeight * s;
    front.line(cx - R * s, m.frontBaseY, cx, m.frontApexY, 1);
    front.line(cx + R * s, m.frontBaseY, cx, m.frontApexY, 1);
}

// The face plane's cut through the cone above the contact, from the head
// point e down to the contact's height -y, in steps of one model unit.
void drawBlackSection(const ModelState &m, Canvas &front, double y, double e) {
    const double H = m.coneHeight;
    const double h = m.cylHeight;
    const double r = m.cylRadius;
    const double k = m.radiusPerHeight;
    const double s = m.drawScale;
    // The cone's radius at the head point's height equals the contact depth:
    // the face plane cuts the cone at that distance from the axis.
    const double depthRadius = (H - h - e) * k;
    for (double l = e; l >= -y; l -= 1) {
        if (e > r && l > r)
            continue; // the head point lies above the face: only the face is cut
        const double coneRadius = (H - h - l) * k;
        // Zero at the head point itself; kept from going a hair below by rounding.
        double half = std::sqrt(std::max(0.0, coneRadius * coneRadius - depthRadius * depthRadius));
        if (e > r)
            half = std::min(half, std::sqrt(r * r - l * l));
        const double lineY = m.frontCylCenterY - l * s;
        front.line(m.frontCenterX - half * s, lineY, m.frontCenterX + half * s, lineY, 0);
    }
}

// The face below the contact, all of it inside the cone: one chord per tick
// while inserting (the chords build it up), the whole segment when extracting.
void drawInsertedSegment(const ModelState &m, Canvas &front, int16_t phase, double x, double y) {
    const double r = m.cylRadius;
    const double s = m.drawScale;
    const double fx = m.frontCenterX;
    if (phase == 0) {
        const double lineY = m.frontCylCenterY + y * s;
        front.line(fx - x * s, lineY, fx + x * s + 1, lineY, 13);
        return;
    }
    for (double a = -r; a <= -y; a += 1) {
        const double w = std::sqrt(r * r - a * a);
        const double lineY = m.frontCylCenterY - a * s;
        front.line(fx - w * s, lineY, fx + w * s + 1, lineY, 13);
    }
}

// kappa: the face angle on the upper branch that the cone reaches at the same
// depth as the contact; "....." until the contact has passed the face's top.
void showKappa(ModelState &m, QLabel *label, double faceAngle) {
    if (faceAngle <= m.topContactAngle) {
        label->setText(QStringLiteral("κ=....."));
        return;
    }
    const double H = m.coneHeight;
    const double h = m.cylHeight;
    const double r = m.cylRadius;
    const double k = m.radiusPerHeight;
    const double c = std::cos(faceAngle);
    m.kappaQuadA = r * (1 + k * k);
    m.kappaQuadB = 2 * (H - h) * (k * k);
    m.kappaQuadC = -2 * (H - h) * (k * k) * c - r * (1 + k * k) * (c * c);
    m.kappaDiscriminant = m.kappaQuadB * m.kappaQuadB - 4 * m.kappaQuadA * m.kappaQuadC;
    if (m.kappaDiscriminant > 0) {
        m.kappaAngle = Acos((-m.kappaQuadB - std::sqrt(m.kappaDiscriminant)) / (2 * m.kappaQuadA));
        label->setText(readout("κ=", degrees(m, m.kappaAngle)));
    } else {
        m.kappaAngle = 0;
    }
}

} // namespace

void sectiondraw(Scene &scene, int16_t phase, double x, double y, double z, double faceAngle,
                 double headLevel) {
    ModelState &m = scene.model;
    Canvas &front = *scene.draw2.picDraw2;
    if (phase == 1) {
        scene.draw2.picDraw2->clear();
        redrawConeOutline(m, front);
    }
    drawBlackSection(m, front, y, headLevel);
    drawInsertedSegment(m, front, phase, x, y);
    front.circle(m.frontCenterX, m.frontCylCenterY, m.cylRadius * m.drawScale, 1);
    front.line(m.viewCenterX, 25, m.viewCenterX, m.frontHeight - 25, 11);
    front.line(25, m.frontCylCenterY, m.drawWidth - 25, m.frontCylCenterY, 11);

    frmDraw2 &w = scene.draw2;
    const double H = m.coneHeight;
    const double h = m.cylHeight;
    const double k = m.radiusPerHeight;
    w.lblXYZ[0]->setText(readout("x=", x));
    w.lblXYZ[1]->setText(readout("y=", -y));
    w.lblXYZ[2]->setText(readout("z=", z));
    w.lblAXY->setText(readout("θ=", degrees(m, Acos(y / std::sqrt(x * x + y * y)))));
    w.lblAXZ->setText(readout("λ=", degrees(m, Acos(z / ((H - h + y) * k)))));
    showKappa(m, w.lblAXY2, faceAngle);
}
