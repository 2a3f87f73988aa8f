#include "model/Section.h"
#include "ui/DrawingSurface.h"
#include "views/Scene.h"
#include "views/SceneLines.h"
#include "views/ViewText.h"
#include "views/frmDraw2.h"

#include <QLabel>

namespace {

// Chords about the front view's cylinder axis; `extendRight` pixels more on
// the right, so that a chord of no width still marks its pixel.
void drawChords(Canvas &front, const FrontMapping &map, const std::vector<Chord> &chords,
                PaletteColour colour, double extendRight) {
    for (const Chord &c : chords) {
        const double y = map.yAboveCylinderAxis(c.level);
        front.line(map.x(-c.halfWidth), y, map.x(c.halfWidth) + extendRight, y, colour);
    }
}

void showReadouts(frmDraw2 &w, const Readouts &r) {
    w.lblXYZ[0]->setText(qtText(r.x));
    w.lblXYZ[1]->setText(qtText(r.y));
    w.lblXYZ[2]->setText(qtText(r.z));
    w.lblAXY->setText(qtText(r.theta));
    w.lblAXZ->setText(qtText(r.lambda));
    if (r.kappa)
        w.lblAXY2->setText(qtText(*r.kappa));
}

} // namespace

void sectiondraw(Scene &scene, RunPhase phase, const ContactTick &tick) {
    const ModelState &m = scene.model;
    const ViewGeometry &g = scene.geometry;
    const FrontMapping map = frontMapping(g);
    Canvas &front = *scene.draw2.picDraw2;
    if (phase == RunPhase::Extraction) {
        scene.draw2.picDraw2->clear();
        drawFrontConeOutline(front, map, m.parameters, scene.geometry);
    }
    drawChords(front, map, blackSection(m, tick), PaletteColour::Black, 0);
    drawChords(front, map, insertedSegment(m, tick, phase), PaletteColour::LightMagenta, 1);
    front.circle(map.axisX, g.frontCylCenterY, map.length(m.parameters.cylRadius),
                 PaletteColour::Blue);
    front.line(map.axisX, 25, map.axisX, g.frontHeight - 25, PaletteColour::LightCyan);
    front.line(25, g.frontCylCenterY, g.drawWidth - 25, g.frontCylCenterY,
               PaletteColour::LightCyan);
    showReadouts(scene.draw2, readouts(m, tick));
}
