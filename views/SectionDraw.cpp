/*
 * Draws the front view's section for one contact and writes its readouts. Insertion paints over
 * what is there, while extraction clears the canvas first and restores the cone's outline. The
 * chords come next, then the cylinder's circle and the axis lines on top of them.
 */
#include "model/Section.h"
#include "ui/DrawingSurface.h"
#include "views/FrontViewWindow.h"
#include "views/Scene.h"
#include "views/SceneLines.h"
#include "views/ViewText.h"

#include <QLabel>

namespace {

// Chords about the front view's cylinder axis; `extendRight` pixels more on
// the right, so that a chord of no width still marks its pixel.
void drawChords(Canvas &front, const FrontMapping &map, const std::vector<Chord> &chords,
                PaletteColour colour, double extendRight) {
    for (const Chord &c : chords) {
        const double y = map.yAboveCylinderAxis(c.level);
        // A half width of 0 with extendRight 1 gives a line from the axis to one pixel right of
        // it.
        front.line(map.x(-c.halfWidth), y, map.x(c.halfWidth) + extendRight, y, colour);
    }
}

void showReadouts(FrontViewWindow &w, const Readouts &r) {
    w.contactReadouts[0]->setText(qtText(r.x));
    w.contactReadouts[1]->setText(qtText(r.y));
    w.contactReadouts[2]->setText(qtText(r.z));
    w.faceAngleReadout->setText(qtText(r.theta));
    w.lambdaReadout->setText(qtText(r.lambda));
    // Without a kappa the label keeps its earlier text.
    if (r.kappa)
        w.kappaReadout->setText(qtText(*r.kappa));
}

} // namespace

void drawFrontSection(Scene &scene, RunPhase phase, const ContactTick &tick) {
    const ModelState &m = scene.model;
    const ViewGeometry &g = scene.geometry;
    const FrontMapping map = frontMapping(g);
    Canvas &front = *scene.draw2.frontDrawing;
    if (phase == RunPhase::Extraction) {
        scene.draw2.frontDrawing->clear();
        // Takes scene.geometry rather than the const g, because the call writes frontApexY.
        drawFrontConeOutline(front, map, m.parameters, scene.geometry);
    }
    drawChords(front, map, blackSection(m, tick), PaletteColour::Black, 0);
    // Drawn after the black chords, so magenta covers them where both fall.
    drawChords(front, map, insertedSegment(m, tick, phase), PaletteColour::LightMagenta, 1);
    front.circle(map.axisX, g.frontCylCenterY, map.length(m.parameters.cylRadius),
                 PaletteColour::Blue);
    front.line(map.axisX, 25, map.axisX, g.frontHeight - 25, PaletteColour::LightCyan);
    front.line(25, g.frontCylCenterY, g.drawWidth - 25, g.frontCylCenterY,
               PaletteColour::LightCyan);
    showReadouts(scene.draw2, readouts(m, tick));
}
