/*
 * Drives a run from its start through insertion and extraction to the unlocked panel. runStart
 * prepares the model, the drawing and the line offsets and then starts the timer; from there each
 * tick plots one entry of the contact table, moves markers and lines, and lets stepRun advance the
 * index. The phase in the model decides which tick function runs. Timer state and run.paused
 * together tell a paused run from one that has ended or is showing a box.
 */
#include "model/Contact.h"
#include "model/RunSpeed.h"
#include "ui/DrawingSurface.h"
#include "views/FrontViewWindow.h"
#include "views/PlanSideWindow.h"
#include "views/Scene.h"
#include "views/SceneLines.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// Changes only the x of both ends, so the line keeps the height it was given before.
void moveVertical(OverlayLine *line, double x) {
    line->setX1(x);
    line->setX2(x);
}

// `direction` +1 on the near side (insertion), -1 on the far side (extraction).
void plotContact(Scene &scene, const ContactTick &t, double direction) {
    const ModelState &m = scene.model;
    const PlanMapping top = planMapping(scene.geometry);
    const SideMapping side = sideMapping(scene.geometry);
    const double r = m.parameters.cylRadius;
    Canvas &planSideDrawing = *scene.draw.planSideDrawing;
    constexpr auto magenta = PaletteColour::LightMagenta;

    // The sign mirrors the plot about the cone axis: a sideZ of 2 lands at +2 going in and at -2
    // coming out. The height is counted from the cylinder's bottom, so a sideY of 0 lies at r.
    const double sideX = side.x(direction * t.sideZ);
    const double sideY = side.yAboveCylinderBottom(r - t.sideY);
    planSideDrawing.point(sideX, sideY, magenta);
    if (direction > 0 && fillsQ6Region(m, t)) {
        // Q6's region in the side view: black above the contact up to the
        // head point (at most the cylinder's top edge), light magenta below.
        planSideDrawing.line(sideX, sideY, sideX, side.yAboveCylinderBottom(q6FillTop(m, t)),
                             PaletteColour::Black);
        planSideDrawing.line(sideX, sideY, sideX, side.yAboveCylinderBottom(0), magenta);
    }
    // The plan view shows the contact on both sides of the centre line, at -planX and +planX.
    const double planX = top.x(direction * t.planZ);
    planSideDrawing.point(planX, top.y(-t.planX), magenta);
    planSideDrawing.point(planX, top.y(t.planX), magenta);
}

// The plan marker moves only sideways and the front marker only up and down; the side marker does
// both.
void moveMarkers(Scene &scene, const ContactTick &t, double direction) {
    const PlanMapping top = planMapping(scene.geometry);
    const SideMapping side = sideMapping(scene.geometry);
    const FrontMapping front = frontMapping(scene.geometry);
    scene.draw.headMarker[0]->centreOn(top.x(direction * t.planZ), top.centerY);
    scene.draw.headMarker[1]->centreOn(side.x(direction * t.sideZ),
                                       side.yAboveCylinderBottom(t.headHeight));
    scene.draw2.headMarker->centreOn(front.axisX, front.yAboveCylinderAxis(t.headLevel));
}

// The end of a phase: the timer stands still while its box is open.
void announce(Scene &scene, const QString &text) {
    // Leaves the timer off. insertionTick turns it on again afterwards, extractionTick does not,
    // as the run is over.
    scene.panel.drawTimer().setEnabled(false);
    scene.platform.boxes.show(QStringLiteral("information"), text, MessageIcon::Information);
}

// runIndex counts from 1 and the table from 0, so index 1 reads entry 0. The entry is drawn before
// stepRun, which advances the index.
void insertionTick(Scene &scene) {
    ModelState &m = scene.model;
    const SideMapping side = sideMapping(scene.geometry);
    const ContactTick t = contactTick(m, static_cast<std::size_t>(m.run.runIndex - 1));
    plotContact(scene, t, +1);
    moveVertical(scene.draw.nearGuideLines[0], side.x(t.z, scene.geometry.insertLineOffset));
    moveVertical(scene.draw.nearGuideLines[2], side.x(t.z));
    moveMarkers(scene, t, +1);
    if (t.faceAngle <= m.results.fullContactAngle)
        drawFrontSection(scene, RunPhase::Insertion, t);

    // Followers are told after the step and before any box, so they already show the new state
    // while the box is open.
    const RunEvent event = stepRun(m.run, m.results.contacts.size());
    sceneChanged(scene);
    if (event == RunEvent::InsertionEnded) {
        announce(scene, QCoreApplication::translate("Run", "挿入終了！"));
        // The extraction is set up before the timer restarts, so the next tick finds it ready.
        beginExtraction(m.run, m.results.contacts.size());
        scene.panel.drawTimer().setEnabled(true);
    }
}

void extractionTick(Scene &scene) {
    ModelState &m = scene.model;
    const SideMapping side = sideMapping(scene.geometry);
    const ContactTick t = contactTick(m, static_cast<std::size_t>(m.run.runIndex - 1));
    plotContact(scene, t, -1);
    moveVertical(scene.draw.farGuideLines[0], side.x(-t.z, -scene.geometry.extractLineOffset));
    moveVertical(scene.draw.farGuideLines[2], side.x(-t.z));
    moveMarkers(scene, t, -1);
    if (t.faceAngle <= m.results.fullContactAngle)
        drawFrontSection(scene, RunPhase::Extraction, t);

    const RunEvent event = stepRun(m.run, m.results.contacts.size());
    sceneChanged(scene);
    if (event != RunEvent::ExtractionEnded)
        return;
    announce(scene, QCoreApplication::translate("Run", "挿出終了！"));
    scene.panel.unlockAfterRun();
    scene.draw.saveButton->setEnabled(true);
    // "save" comes on after every completed run, but these two need a discriminant of zero or
    // less; a value of 0.5 leaves them untouched.
    if (m.results.sideDiscriminant <= 0) {
        scene.draw.questionButton->setEnabled(true);
        scene.draw.graphButton->setEnabled(true);
    }
}

} // namespace

void runStart(Scene &scene) {
    ModelState &m = scene.model;
    ViewGeometry &g = scene.geometry;
    scene.panel.lockForRun();
    resetForParameters(m, scene.reset);
    drawStaticScene(scene);

    // Each start takes a new random number, so two runs with equal parameters can get different
    // boundaries.
    setQ6Boundary(m, q6FractionOf(scene.platform.random.next()));

    buildContactTable(m);
    const PlanMapping top = planMapping(g);
    const SideMapping side = sideMapping(g);
    const std::vector<Contact> &contacts = m.results.contacts;
    // Needs the table built just above. An empty table counts as depth 0.
    g.lastContactDepth = top.length(contacts.empty() ? 0 : contacts.back().z);

    // The plan outline's side lines, now in to the depth of the last contact.
    const double r = m.parameters.cylRadius;
    Canvas &planSideDrawing = *scene.draw.planSideDrawing;
    for (const double end : {-1.0, 1.0}) {
        drawPlanEdge(planSideDrawing, top, end, r, g.lastContactDepth);
        drawPlanEdge(planSideDrawing, top, end, -r, g.lastContactDepth);
    }

    // The depth on the far side at which the extraction begins.
    const double extractionStart = side.x(0, -g.lastContactDepth);
    for (OverlayLine *line : {scene.draw.farGuideLines[1], scene.draw.farGuideLines[2]})
        line->setPoints(extractionStart, top.y(-m.parameters.cylHeight), extractionStart,
                        side.y(0));

    g.extractLineOffset = extractionStart - side.x(0, -cylinderEndOffset);
    g.insertLineOffset = side.x(0, cylinderEndOffset) - side.x(0, g.halfWidthAtCylBottom);
    m.run.runIndex = 1;
    m.run.runPhase = RunPhase::Insertion;

    sceneChanged(scene);

    // Comes last, since a tick reads the table, offsets, index and phase set above.
    Timer &timer = scene.panel.drawTimer();
    timer.setInterval(tickInterval(m.constants.timerInterval, m.run.speed));
    timer.setEnabled(true);
}

void drawTick(Scene &scene) {
    if (scene.model.run.runPhase == RunPhase::Insertion)
        insertionTick(scene);
    else
        extractionTick(scene);
}

// Acts only when timer and flag agree: running and not paused, or stopped and paused. With the
// timer off and no pause, as before a run or during a box, the press does nothing and the caption
// stays.
void stopClick(Scene &scene) {
    Timer &timer = scene.panel.drawTimer();
    RunState &run = scene.model.run;
    if (timer.isEnabled() && !run.paused) {
        timer.setEnabled(false);
        run.paused = true;
    } else if (!timer.isEnabled() && run.paused) {
        timer.setEnabled(true);
        run.paused = false;
    } else {
        return;
    }
    scene.draw.showPaused(run.paused);
}

// Call once per scene: a second connection would run stopClick twice per press, pausing and
// resuming at once.
void connectRun(Scene &scene) {
    scene.panel.drawTimer().setHandler([&scene] { drawTick(scene); });
    QObject::connect(scene.draw.stopButton, &QPushButton::clicked, &scene.draw,
                     [&scene] { stopClick(scene); });
}
