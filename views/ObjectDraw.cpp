/*
 * Checks the parameters, computes the results and draws the still picture a run starts from. Data
 * passes in one direction: validated parameters give the results, the results and the view
 * mappings give the outlines, and the drawing step stores pixel positions in the scene's geometry,
 * from which the movement lines and markers are then placed. The steps therefore cannot be
 * swapped.
 */
#include "model/Crossings.h"
#include "model/Judge.h"
#include "ui/DrawingSurface.h"
#include "ui/QtTranslator.h"
#include "views/FrontViewWindow.h"
#include "views/PlanSideWindow.h"
#include "views/Scene.h"
#include "views/SceneLines.h"
#include "views/ViewText.h"

#include <QLabel>
#include <cmath>

namespace {

// A cylinder that sticks out is warned about; where it crosses the cone's
// side line is shown on both view windows (one crossing when it touches).
void showCrossings(Scene &scene) {
    const ModelState &m = scene.model;
    const SideCrossings c = sideCrossings(m.parameters, m.results);
    // Only two crossings raise the warning; a single touching point gets its label without one.
    // The box is modal, so the labels are filled in after the user has closed it.
    if (c.count == 2)
        scene.platform.boxes.show(QStringLiteral("Alert"),
                                  qtText(protrusionWarning(m.results, programTranslator())),
                                  MessageIcon::Warning);
    const double xs[2] = {c.x1, c.x2};
    const double ys[2] = {c.y1, c.y2};
    // With a count of 0 neither loop runs. The count may not exceed 2, the size of the arrays
    // above.
    for (int i = 0; i < c.count; ++i) {
        scene.draw.crossingLabels[i]->setText(qtText(crossingCaption("z", i + 1, xs[i], ys[i])));
        scene.draw2.crossingLabels[i]->setText(qtText(crossingCaption("x", i + 1, xs[i], ys[i])));
    }
    for (int i = 0; i < c.count; ++i) {
        scene.draw.crossingLabels[i]->show();
        scene.draw2.crossingLabels[i]->show();
    }
}

// Plan, side and front view of the cone and the cylinder passing through it,
// with the guide lines, in drawing order; the geometry of the scene is kept
// for the run.
void drawStaticScene(const ModelState &m, ViewGeometry &g, Canvas &plan, Canvas &front) {
    const double R = m.parameters.coneRadius;
    const double H = m.parameters.coneHeight;
    const double h = m.parameters.cylHeight;
    const double r = m.parameters.cylRadius;
    const double k = m.results.radiusPerHeight;
    const PlanMapping top = planMapping(g);
    // Not const, because the height of the cylinder's lower edge is unknown here and is filled in
    // once it has been computed below.
    SideMapping side = sideMapping(g);
    const double sideBaseY = side.y(0);
    constexpr auto blue = PaletteColour::Blue;
    constexpr auto cyan = PaletteColour::LightCyan;

    plan.line(side.x(-R), sideBaseY, side.x(R), sideBaseY, blue);
    const double sideApexY = side.y(H);
    plan.line(side.x(-R), sideBaseY, side.axisX, sideApexY, blue);
    plan.line(side.x(R), sideBaseY, side.axisX, sideApexY, blue);
    drawFrontConeOutline(front, frontMapping(g), m.parameters, g);
    plan.circle(top.centerX, top.centerY, top.length(R), blue);

    // The cone's half-width at height z is (H - z) * k. With H = 10, h = 4, r = 1 and k = 0.5 the
    // cylinder's top edge at z = 5 gives 2.5 and its bottom edge at z = 3 gives 3.5, before
    // length() scales them to pixels.
    g.halfWidthAtCylTop = side.length((H - (h + r)) * k);
    g.halfWidthAtCylBottom = side.length((H - (h - r)) * k);
    g.sideCylTopY = side.y(h + r);
    g.sideCylBottomY = side.y(h - r);
    side.cylBottomY = g.sideCylBottomY;
    // One pass for the left end and one for the right. The second argument of side.x is an offset
    // already in pixels, so the cylinder's drawn length does not follow the scale. The edges run
    // from the end face to the cone surface and leave the part inside the cone undrawn.
    for (const double end : {-1.0, 1.0}) {
        const double endX = side.x(0, end * cylinderEndOffset);
        plan.line(endX, g.sideCylBottomY, side.x(0, end * g.halfWidthAtCylBottom), g.sideCylBottomY,
                  blue);
        plan.line(endX, g.sideCylTopY, side.x(0, end * g.halfWidthAtCylTop), g.sideCylTopY, blue);
        plan.line(endX, g.sideCylBottomY, endX, g.sideCylTopY, blue);
    }

    // The plan outline meets the cone where the cylinder's side edges (x = ±r
    // at the axis height) reach the cone surface.
    const double axisRadius = top.length((H - h) * k);
    // Pythagoras in the horizontal cut at axis height, in pixels: with the numbers above the cut
    // has radius 3, and at x = 1 the surface lies sqrt(9 - 1), about 2.83, from the centre. The
    // root is real only while r is at most (H - h) * k.
    g.lastContactDepth = std::sqrt(axisRadius * axisRadius - top.length(r) * top.length(r));
    for (const double end : {-1.0, 1.0}) {
        drawPlanEdge(plan, top, end, r, g.lastContactDepth);
        drawPlanEdge(plan, top, end, -r, g.lastContactDepth);
        const double endX = top.centerX + end * cylinderEndOffset;
        plan.line(endX, top.y(r), endX, top.y(-r), blue);
    }

    const FrontMapping view = frontMapping(g);
    g.frontCylCenterY = view.y(h);
    front.circle(view.axisX, g.frontCylCenterY, view.length(r), blue);

    // The centre lines come after the outlines and so lie over them, ending 25 pixels short of the
    // edges.
    plan.line(side.axisX, 25, side.axisX, g.drawHeight - 25, cyan);
    plan.line(25, top.centerY, g.drawWidth - 25, top.centerY, cyan);
    const double sideCylCenterY = side.y(h);
    plan.line(25, sideCylCenterY, g.drawWidth - 25, sideCylCenterY, cyan);
    front.line(view.axisX, 25, view.axisX, g.frontHeight - 25, cyan);
    front.line(25, g.frontCylCenterY, g.drawWidth - 25, g.frontCylCenterY, cyan);
}

// The six movement lines, vertical from above the plan view down to the side
// view's base, and the three markers on the first contact point.
void placeMovementLinesAndMarkers(Scene &scene) {
    const ModelState &m = scene.model;
    const ViewGeometry &g = scene.geometry;
    const PlanMapping top = planMapping(g);
    const SideMapping side = sideMapping(g);
    const FrontMapping front = frontMapping(g);
    const double y1 = top.y(-m.parameters.cylHeight);
    const double y2 = side.y(0);
    // The run starts at the cylinder's lowest line, z = h - r. Line pairs 1 and 2 both begin there
    // and coincide at first, while pair 0 marks the cylinder's ends.
    const double first = g.halfWidthAtCylBottom;
    const std::pair<OverlayLine *, double> lines[] = {
        {scene.draw.farGuideLines[0], side.x(0, -cylinderEndOffset)},
        {scene.draw.nearGuideLines[0], side.x(0, cylinderEndOffset)},
        {scene.draw.farGuideLines[1], side.x(0, -first)},
        {scene.draw.nearGuideLines[1], side.x(0, first)},
        {scene.draw.farGuideLines[2], side.x(0, -first)},
        {scene.draw.nearGuideLines[2], side.x(0, first)},
    };
    for (const auto &[line, x] : lines)
        line->setPoints(x, y1, x, y2);

    // One point in three views: on the horizontal centre line in the plan, on the cylinder's lower
    // edge in the side view, and at the bottom of its circle in the front view.
    scene.draw.headMarker[0]->centreOn(top.centerX + first, top.centerY);
    scene.draw.headMarker[1]->centreOn(side.x(0, first), g.sideCylBottomY);
    scene.draw2.headMarker->centreOn(front.axisX,
                                     front.yAboveCylinderAxis(-m.parameters.cylRadius));
}

} // namespace

Refusal drawStaticScene(Scene &scene) {
    ModelState &m = scene.model;
    // A refusal returns before results, labels or drawings are touched, so the previous picture
    // stays.
    const Validation validation = validate(m.parameters.dimensions());
    if (validation.refusal != Refusal::None) {
        scene.platform.boxes.show(QStringLiteral("Error"),
                                  qtText(refusalMessage(validation, programTranslator())),
                                  MessageIcon::Error);
        return validation.refusal;
    }

    // Fills m.results, which the labels, the crossings and the drawing below all read.
    computeCharacteristics(m, programTranslator());
    applyLabelText(scene.draw2.volumeReadout, m.results.volumeLabel);
    applyLabelText(scene.draw2.areaReadout, m.results.areaLabel);
    showCrossings(scene);

    // Cleared only after a possible warning has been closed, so the old picture stays behind the
    // box.
    scene.draw.planSideDrawing->clear();
    scene.draw2.frontDrawing->clear();
    // The four-argument overload above; it also fills the geometry that placing the lines and
    // markers needs.
    drawStaticScene(m, scene.geometry, *scene.draw.planSideDrawing, *scene.draw2.frontDrawing);
    placeMovementLinesAndMarkers(scene);
    sceneChanged(scene);
    return Refusal::None;
}
