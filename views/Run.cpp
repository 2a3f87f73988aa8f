#include "model/Contact.h"
#include "model/Kernels.h"
#include "ui/DrawingSurface.h"
#include "views/Scene.h"
#include "views/frmDraw.h"
#include "views/frmDraw2.h"

#include <QPushButton>
#include <cmath>

namespace {

// Distance of the cylinder's end faces from the cone axis (drawing units).
constexpr double cylinderEndOffset = 125;

// The fraction of the cylinder radius that bounds question Q6's region: from
// one single-precision draw u, 1.2 u in hundredths, folded into 0.30..1.00.
// The product is formed in double from the float draw, so 0.9f gives
// 1.0799999..., which floors to 1.07 before the clamp.
double drawQ6Fraction(RandomSource &random) {
    const float u = random.next();
    double fraction = 1.2 * static_cast<double>(u);
    fraction = std::floor(fraction * 100) / 100;
    if (fraction > 1)
        fraction = 1;
    else if (fraction < 0.3)
        fraction += 0.5;
    return fraction;
}

void moveVertical(OverlayLine *line, double x) {
    line->setX1(x);
    line->setX2(x);
}

// One entry of the contact table as a tick shows it.
struct TickPoint {
    double x, y, z;
    double sideZ, sideY; // side view: depth and downward offset
    double planZ, planX; // plan view: depth and lateral offset
    double faceAngle;    // radians, 0 at the face's lowest point
    double headHeight;   // head point above the cylinder's bottom edge
    double headLevel;    // head point above the cylinder axis
};

TickPoint tickPoint(const ModelState &m, int k) {
    TickPoint p;
    p.x = m.contactX[k];
    p.y = m.contactY[k];
    p.z = m.contactZ[k];
    // The contact turned a quarter turn about the vertical axis, then a
    // quarter turn about the depth axis: (z, y, -x), then (z, x, y).
    const double alpha = m.pi / 2;
    const double side1 = p.z * std::sin(alpha) + p.x * std::cos(alpha);
    const double side2 = p.y;
    const double side3 = p.z * std::cos(alpha) - p.x * std::sin(alpha);
    p.sideZ = side1;
    p.sideY = side2;
    p.planZ = side1;
    p.planX = side2 * std::cos(alpha) - side3 * std::sin(alpha);
    p.faceAngle = Acos(p.y / std::sqrt(p.x * p.x + p.y * p.y));
    p.headHeight = (m.contactZ[1] - p.z) * std::abs(m.sideSlope);
    p.headLevel = p.headHeight - m.cylRadius;
    return p;
}

// `direction` +1 on the near side (insertion), -1 on the far side (extraction).
void plotContact(Scene &scene, const TickPoint &p, double direction) {
    const ModelState &m = scene.model;
    const double s = m.drawScale;
    const double r = m.cylRadius;
    Canvas &picDraw = *scene.draw.picDraw;

    const double sideX = m.viewCenterX + direction * p.sideZ * s;
    const double sideY = m.sideCylBottomY - (r - p.sideY) * s;
    picDraw.point(sideX, sideY, 13);
    if (direction > 0 && m.sideDiscriminant <= 0 && p.faceAngle <= m.q6AngleTo) {
        // Q6's region in the side view: black above the contact up to the
        // head point (at most the cylinder's top edge), light magenta below.
        const double top = 2 * r >= p.headHeight ? p.headHeight : 2 * r;
        picDraw.line(sideX, sideY, sideX, m.sideCylBottomY - top * s, 0);
        picDraw.line(sideX, sideY, sideX, m.sideCylBottomY, 13);
    }
    const double planX = m.planCenterX + direction * p.planZ * s;
    picDraw.point(planX, m.planCenterY - p.planX * s, 13);
    picDraw.point(planX, m.planCenterY + p.planX * s, 13);
}

void moveMarkers(Scene &scene, const TickPoint &p, double direction) {
    const ModelState &m = scene.model;
    const double s = m.drawScale;
    scene.draw.shaHP[0]->centreOn(m.planCenterX + direction * p.planZ * s, m.planCenterY);
    scene.draw.shaHP[1]->centreOn(m.viewCenterX + direction * p.sideZ * s,
                                  m.sideCylBottomY - p.headHeight * s);
    scene.draw2.shaHP->centreOn(m.frontCenterX, m.frontCylCenterY - p.headLevel * s);
}

void insertionTick(Scene &scene) {
    ModelState &m = scene.model;
    const TickPoint p = tickPoint(m, m.runIndex);
    plotContact(scene, p, +1);
    moveVertical(scene.draw.linXR[0], m.viewCenterX + m.insertLineOffset + p.z * m.drawScale);
    moveVertical(scene.draw.linXR[2], m.viewCenterX + p.z * m.drawScale);
    moveMarkers(scene, p, +1);
    if (p.faceAngle <= m.fullContactAngle)
        sectiondraw(scene, 0, p.x, p.y, p.z, p.faceAngle, p.headLevel);

    ++m.runIndex;
    if (m.runIndex > m.contactCount) {
        Timer &timer = scene.panel.drawTimer();
        timer.setEnabled(false);
        scene.platform.boxes.show(QStringLiteral("information"), QStringLiteral("挿入終了！"),
                                  MessageIcon::Information);
        m.runIndex = m.contactCount;
        m.runPhase = 1;
        timer.setEnabled(true);
    }
}

void extractionTick(Scene &scene) {
    ModelState &m = scene.model;
    const TickPoint p = tickPoint(m, m.runIndex);
    plotContact(scene, p, -1);
    moveVertical(scene.draw.linXL[0], m.viewCenterX - m.extractLineOffset - p.z * m.drawScale);
    moveVertical(scene.draw.linXL[2], m.viewCenterX - p.z * m.drawScale);
    moveMarkers(scene, p, -1);
    if (p.faceAngle <= m.fullContactAngle)
        sectiondraw(scene, 1, p.x, p.y, p.z, p.faceAngle, p.headLevel);

    --m.runIndex;
    if (m.runIndex > 0)
        return;
    scene.panel.drawTimer().setEnabled(false);
    scene.platform.boxes.show(QStringLiteral("information"), QStringLiteral("挿出終了！"),
                              MessageIcon::Information);
    scene.panel.unlockAfterRun();
    scene.draw.cmdSave->setEnabled(true);
    if (m.sideDiscriminant <= 0) {
        scene.draw.cmdQuestion->setEnabled(true);
        scene.draw.cmdGraph->setEnabled(true);
    }
}

} // namespace

void runStart(Scene &scene) {
    ModelState &m = scene.model;
    const double s = m.drawScale;
    scene.panel.lockForRun();
    initialset(m, scene.reset);
    objectdraw(scene);

    m.q6Fraction = drawQ6Fraction(scene.platform.random);
    m.q6AngleFrom = 0;
    m.q6AngleTo = Acos(1 - m.q6Fraction);
    m.q6Volume = integral_simpson(m, m.q6AngleFrom, m.q6AngleTo, simpsonIntervals, 1);
    m.q6Ratio = m.q6Volume / (m.pi * (m.cylRadius * m.cylRadius));
    m.blackVolume = 0;

    contactset(m);
    m.lastContactDepth = m.contactZ[m.contactCount] * s;

    // The plan outline's side lines, now in to the depth of the last contact.
    const double px = m.planCenterX;
    const double near = m.planCenterY + m.cylRadius * s;
    const double far = m.planCenterY - m.cylRadius * s;
    Canvas &picDraw = *scene.draw.picDraw;
    picDraw.line(px - cylinderEndOffset, near, px - m.lastContactDepth, near, 1);
    picDraw.line(px - cylinderEndOffset, far, px - m.lastContactDepth, far, 1);
    picDraw.line(px + cylinderEndOffset, near, px + m.lastContactDepth, near, 1);
    picDraw.line(px + cylinderEndOffset, far, px + m.lastContactDepth, far, 1);

    // The depth on the far side at which the extraction begins.
    const double extractionStart = m.viewCenterX - m.lastContactDepth;
    for (OverlayLine *line : {scene.draw.linXL[1], scene.draw.linXL[2]})
        line->setPoints(extractionStart, m.planCenterY - m.cylHeight * s, extractionStart,
                        m.sideBaseY);

    m.extractLineOffset = extractionStart - (m.viewCenterX - cylinderEndOffset);
    m.insertLineOffset =
        (m.viewCenterX + cylinderEndOffset) - (m.viewCenterX + m.halfWidthAtCylBottom);
    m.runIndex = 1;
    m.runPhase = 0;

    Timer &timer = scene.panel.drawTimer();
    timer.setInterval(m.timerInterval);
    timer.setEnabled(true);
}

void drawTick(Scene &scene) {
    if (scene.model.runPhase == 0)
        insertionTick(scene);
    else
        extractionTick(scene);
}

void stopClick(Scene &scene) {
    Timer &timer = scene.panel.drawTimer();
    QPushButton *stop = scene.draw.cmdStop;
    if (timer.isEnabled() && stop->text() == QLatin1String("stop")) {
        timer.setEnabled(false);
        stop->setText(QStringLiteral("resume"));
    } else if (!timer.isEnabled() && stop->text() == QLatin1String("resume")) {
        timer.setEnabled(true);
        stop->setText(QStringLiteral("stop"));
    }
}

void connectRun(Scene &scene) {
    scene.panel.drawTimer().setHandler([&scene] { drawTick(scene); });
    QObject::connect(scene.draw.cmdStop, &QPushButton::clicked, &scene.draw,
                     [&scene] { stopClick(scene); });
}
