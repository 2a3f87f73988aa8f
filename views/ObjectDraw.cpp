#include "model/Judge.h"
#include "model/NumberText.h"
#include "model/Validation.h"
#include "ui/DrawingSurface.h"
#include "views/Scene.h"
#include "views/ViewText.h"
#include "views/frmDraw.h"
#include "views/frmDraw2.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// Distance of the cylinder's two end faces from the cone axis in the plan and
// side views (drawing units): the static cylinder passes right through.
constexpr double cylinderEndOffset = 125;

const QString crlf = QStringLiteral("\r\n");

std::string coordinate(double v) {
    return fixedText(v, 3);
}

// The cylinder's front circle against the cone's right side line in the front
// view: where a cylinder that sticks out crosses it, on both view windows.
void showCrossings(Scene &scene) {
    ModelState &m = scene.model;
    const double H = m.coneHeight;
    const double h = m.cylHeight;
    const double s = m.sideSlope;
    if (m.sideDiscriminant > 0) {
        scene.platform.boxes.show(QStringLiteral("Alert"),
                                  QStringLiteral("円柱が円錐からはみ出します！") + crlf +
                                      QStringLiteral("円柱の太さの補正を推奨します。") + crlf +
                                      QStringLiteral("（") + qtText(coordinate(m.maxRadius)) +
                                      QStringLiteral("以下）") + crlf +
                                      QStringLiteral("併せて、はみ出す部分の座標を表示します。"),
                                  MessageIcon::Warning);
        const double root = std::sqrt(m.sideDiscriminant);
        const double crossX1 = (root - m.sideQuadB) / (2 * m.sideQuadA);
        const double crossX2 = (-m.sideQuadB - root) / (2 * m.sideQuadA);
        const double crossY1 = s * crossX1 + (H - h) + h;
        const double crossY2 = (H - h) + s * crossX2 + h;
        const std::string first = "1=" + coordinate(crossX1) + " y1=" + coordinate(crossY1);
        const std::string second = "2=" + coordinate(crossX2) + " y2=" + coordinate(crossY2);
        scene.draw.lblSOL[0]->setText(qtText("z" + first));
        scene.draw.lblSOL[1]->setText(qtText("z" + second));
        scene.draw.lblSOL[0]->show();
        scene.draw.lblSOL[1]->show();
        scene.draw2.lblSOL[0]->setText(qtText("x" + first));
        scene.draw2.lblSOL[1]->setText(qtText("x" + second));
        scene.draw2.lblSOL[0]->show();
        scene.draw2.lblSOL[1]->show();
    } else if (m.sideDiscriminant == 0) {
        // The circle touches the side line: one crossing, no warning.
        const double crossX1 = -m.sideQuadB / (2 * m.sideQuadA);
        const double crossY1 = s * crossX1 + (H - h) + h;
        const std::string first = "1=" + coordinate(crossX1) + " y1=" + coordinate(crossY1);
        scene.draw.lblSOL[0]->setText(qtText("z" + first));
        scene.draw.lblSOL[0]->show();
        scene.draw2.lblSOL[0]->setText(qtText("x" + first));
        scene.draw2.lblSOL[0]->show();
    }
}

// Plan, side and front view of the cone and the cylinder passing through it,
// with the guide lines, in drawing order.
void drawStaticScene(ModelState &m, Canvas &plan, Canvas &front) {
    const double R = m.coneRadius;
    const double H = m.coneHeight;
    const double h = m.cylHeight;
    const double r = m.cylRadius;
    const double k = m.radiusPerHeight;
    const double sc = m.drawScale;
    const double cx = m.viewCenterX;
    const double end = cylinderEndOffset;

    plan.line(cx - R * sc, m.sideBaseY, cx + R * sc, m.sideBaseY, 1);
    const double sideApexY = m.sideBaseY - H * sc;
    plan.line(cx - R * sc, m.sideBaseY, cx, sideApexY, 1);
    plan.line(cx + R * sc, m.sideBaseY, cx, sideApexY, 1);
    front.line(cx - R * sc, m.frontBaseY, cx + R * sc, m.frontBaseY, 1);
    m.frontApexY = m.frontBaseY - H * sc;
    front.line(cx - R * sc, m.frontBaseY, cx, m.frontApexY, 1);
    front.line(cx + R * sc, m.frontBaseY, cx, m.frontApexY, 1);
    plan.circle(m.planCenterX, m.planCenterY, R * sc, 1);

    m.halfWidthAtCylTop = (H - (h + r)) * k * sc;
    m.halfWidthAtCylBottom = (H - (h - r)) * k * sc;
    m.sideCylTopY = m.sideBaseY - (h + r) * sc;
    m.sideCylBottomY = m.sideBaseY - (h - r) * sc;
    const double top = m.sideCylTopY;
    const double bottom = m.sideCylBottomY;
    plan.line(cx - end, bottom, cx - m.halfWidthAtCylBottom, bottom, 1);
    plan.line(cx - end, top, cx - m.halfWidthAtCylTop, top, 1);
    plan.line(cx - end, bottom, cx - end, top, 1);
    plan.line(cx + end, bottom, cx + m.halfWidthAtCylBottom, bottom, 1);
    plan.line(cx + end, top, cx + m.halfWidthAtCylTop, top, 1);
    plan.line(cx + end, bottom, cx + end, top, 1);

    // The plan outline meets the cone where the cylinder's side edges (x = ±r
    // at the axis height) reach the cone surface.
    const double axisRadius = (H - h) * k * sc;
    m.lastContactDepth = std::sqrt(axisRadius * axisRadius - (r * sc) * (r * sc));
    const double px = m.planCenterX;
    const double near = m.planCenterY + r * sc;
    const double far = m.planCenterY - r * sc;
    plan.line(px - end, near, px - m.lastContactDepth, near, 1);
    plan.line(px - end, far, px - m.lastContactDepth, far, 1);
    plan.line(px - end, near, px - end, far, 1);
    plan.line(px + end, near, px + m.lastContactDepth, near, 1);
    plan.line(px + end, far, px + m.lastContactDepth, far, 1);
    plan.line(px + end, near, px + end, far, 1);

    m.frontCylCenterY = m.frontBaseY - h * sc;
    front.circle(m.frontCenterX, m.frontCylCenterY, r * sc, 1);

    plan.line(cx, 25, cx, m.drawHeight - 25, 11);
    plan.line(25, m.planCenterY, m.drawWidth - 25, m.planCenterY, 11);
    const double sideCylCenterY = m.sideBaseY - h * sc;
    plan.line(25, sideCylCenterY, m.drawWidth - 25, sideCylCenterY, 11);
    front.line(cx, 25, cx, m.frontHeight - 25, 11);
    front.line(25, m.frontCylCenterY, m.drawWidth - 25, m.frontCylCenterY, 11);
}

// The six movement lines, vertical from above the plan view down to the side
// view's base, and the three markers on the first contact point.
void placeMovementLinesAndMarkers(Scene &scene) {
    const ModelState &m = scene.model;
    const double cx = m.viewCenterX;
    const double y1 = m.planCenterY - m.cylHeight * m.drawScale;
    const double y2 = m.sideBaseY;
    const double first = m.halfWidthAtCylBottom;
    const std::pair<OverlayLine *, double> lines[] = {
        {scene.draw.linXL[0], cx - cylinderEndOffset},
        {scene.draw.linXR[0], cx + cylinderEndOffset},
        {scene.draw.linXL[1], cx - first},
        {scene.draw.linXR[1], cx + first},
        {scene.draw.linXL[2], cx - first},
        {scene.draw.linXR[2], cx + first},
    };
    for (const auto &[line, x] : lines)
        line->setPoints(x, y1, x, y2);

    scene.draw.shaHP[0]->centreOn(m.planCenterX + first, m.planCenterY);
    scene.draw.shaHP[1]->centreOn(cx + first, m.sideCylBottomY);
    scene.draw2.shaHP->centreOn(cx, m.frontCylCenterY + m.cylRadius * m.drawScale);
}

} // namespace

int16_t objectdraw(Scene &scene) {
    ModelState &m = scene.model;
    const Validation validation = validate({m.coneRadius, m.coneHeight, m.cylHeight, m.cylRadius});
    if (validation.refusal != Refusal::None) {
        scene.platform.boxes.show(QStringLiteral("Error"), qtText(refusalMessage(validation)),
                                  MessageIcon::Error);
        return 1;
    }

    judgeset(m);
    applyLabelText(scene.draw2.lblV, m.volumeLabel);
    applyLabelText(scene.draw2.lblS, m.areaLabel);
    showCrossings(scene);

    scene.draw.picDraw->clear();
    scene.draw2.picDraw2->clear();
    drawStaticScene(m, *scene.draw.picDraw, *scene.draw2.picDraw2);
    placeMovementLinesAndMarkers(scene);
    return 0;
}

void hideCrossingLabels(frmDraw &draw, frmDraw2 &draw2) {
    for (QLabel *label : draw.lblSOL)
        label->hide();
    for (QLabel *label : draw2.lblSOL)
        label->hide();
}

void disableViewRunButtons(frmDraw &draw) {
    draw.cmdSave->setEnabled(false);
    draw.cmdQuestion->setEnabled(false);
    draw.cmdGraph->setEnabled(false);
}
