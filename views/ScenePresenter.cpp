/*
 * Takes the two view windows from a checked static scene through a timed run, an insertion and
 * then an extraction over the same contact table, with pausing and stepping. Characteristics come
 * first; the scene geometry and the run table are derived from them, and the run geometry from the
 * table, so each painting or overlay step relies on the ones before it. The cursor in the model is
 * the run's one position, which lets the timer and the stepping carry on from each other. The
 * running flag, the paused flag and the timer's state together tell ticking, paused and waiting on
 * a box apart.
 */
#include "views/ScenePresenter.h"

#include "model/geometry/Crossings.h"
#include "model/run/RunSpeed.h"
#include "model/run/Section.h"
#include "ui/Label.h"
#include "ui/QtTranslator.h"
#include "views/SceneDrawing.h"

#include <QCoreApplication>
#include <algorithm>

ScenePresenter::ScenePresenter(ModelState &model, Platform &platform, PanelControls &panel,
                               PlanSideView &planSide, FrontView &front,
                               std::function<void()> closeAnalysisWindows)
    : m_model(model), m_platform(platform), m_panel(panel), m_planSide(planSide), m_front(front),
      m_closeAnalysisWindows(std::move(closeAnalysisWindows)) {}

// Calling an empty std::function throws, so a presenter that nobody follows has to skip the call.
void ScenePresenter::notifyChanged() {
    if (changed)
        changed();
}

void ScenePresenter::notifyRunState() {
    if (runStateChanged)
        runStateChanged();
}

Refusal ScenePresenter::drawStaticScene() {
    ModelState &m = m_model;
    // Checked before anything is stored: after a refusal the characteristics and the geometry
    // still describe the scene drawn before.
    const Validation validation = validate(m.parameters.dimensions());
    if (validation.refusal != Refusal::None) {
        m_platform.boxes.show(QStringLiteral("Error"),
                              qtText(refusalMessage(validation, programTranslator())),
                              MessageIcon::Error);
        return validation.refusal;
    }

    // The volume, the area and the crossings are all read from this member, so it is renewed
    // before they are written.
    m_characteristics = computeCharacteristics(m.parameters.dimensions());
    rewriteVolumeAndArea();
    showCrossings();

    setSceneGeometry(m_geometry, m_characteristics.dimensions);
    Canvas &plan = m_planSide.planSideCanvas();
    Canvas &front = m_front.frontCanvas();
    plan.clear();
    front.clear();
    paintStaticScene(m_characteristics.dimensions, m_geometry, plan, front);
    placeStaticOverlays();
    notifyChanged();
    return Refusal::None;
}

// A cylinder that sticks out is warned about; where it crosses the cone's
// side line is shown on both view windows (one crossing when it touches).
void ScenePresenter::showCrossings() {
    const SideCrossings &c = m_characteristics.crossings;
    if (c.count == 2)
        m_platform.boxes.show(QStringLiteral("Alert"),
                              qtText(protrusionWarning(m_characteristics, programTranslator())),
                              MessageIcon::Warning);
    const double xs[2] = {c.x1, c.x2};
    const double ys[2] = {c.y1, c.y2};
    // This only shows labels, none for a count of 0. Taking away those of an earlier scene is left
    // to hideProtrusionLabels.
    for (int i = 0; i < c.count; ++i) {
        m_planSide.showCrossingLabel(i, qtText(crossingCaption("z", i + 1, xs[i], ys[i])));
        m_front.showCrossingLabel(i, qtText(crossingCaption("x", i + 1, xs[i], ys[i])));
    }
}

// The six movement lines, vertical from above the plan view down to the side
// view's base, and the three markers on the first contact point.
void ScenePresenter::placeStaticOverlays() {
    const ViewGeometry &g = m_geometry;
    const PlanMapping top = planMapping(g);
    const SideMapping side = sideMapping(g);
    const FrontMapping front = frontMapping(g);
    const double first = g.halfWidthAtCylBottom;
    const double ends[3] = {cylinderEndOffset, first, first};
    for (int i = 0; i < 3; ++i) {
        m_planSide.placeGuideLine(GuideSide::Far, i, side.x(0, -ends[i]), g.guideTopY,
                                  g.guideBottomY);
        m_planSide.placeGuideLine(GuideSide::Near, i, side.x(0, ends[i]), g.guideTopY,
                                  g.guideBottomY);
    }
    m_planSide.placeMarker(PlanSideMarker::Plan, top.centerX + first, top.centerY);
    m_planSide.placeMarker(PlanSideMarker::Side, side.x(0, first), g.sideCylBottomY);
    // A negative height above the cylinder's axis: one radius down, at the lowest point of its
    // section.
    m_front.placeMarker(front.axisX,
                        front.yAboveCylinderAxis(-m_characteristics.dimensions.cylRadius));
}

// The far lines at the depth on the far side at which the extraction begins.
void ScenePresenter::placeRunStartLines() {
    const ViewGeometry &g = m_geometry;
    const double extractionStart = sideMapping(g).x(0, -g.lastContactDepth);
    for (const int i : {1, 2})
        m_planSide.placeGuideLine(GuideSide::Far, i, extractionStart, g.guideTopY, g.guideBottomY);
}

void ScenePresenter::placeEntryOverlays(RunPhase phase, const ContactTick &t) {
    const ViewGeometry &g = m_geometry;
    const PlanMapping top = planMapping(g);
    const SideMapping side = sideMapping(g);
    const FrontMapping front = frontMapping(g);
    if (phase == RunPhase::Insertion) {
        m_planSide.placeGuideLine(GuideSide::Near, 0, side.x(t.z, g.insertLineOffset), g.guideTopY,
                                  g.guideBottomY);
        m_planSide.placeGuideLine(GuideSide::Near, 2, side.x(t.z), g.guideTopY, g.guideBottomY);
    } else {
        m_planSide.placeGuideLine(GuideSide::Far, 0, side.x(-t.z, -g.extractLineOffset),
                                  g.guideTopY, g.guideBottomY);
        m_planSide.placeGuideLine(GuideSide::Far, 2, side.x(-t.z), g.guideTopY, g.guideBottomY);
    }
    // Extraction is drawn on the far side of the axis by mirroring the contact's depths: a planZ
    // of 40 lies 20 pixels right of the axis while inserting and 20 pixels left of it while
    // extracting.
    const double direction = phase == RunPhase::Insertion ? 1 : -1;
    m_planSide.placeMarker(PlanSideMarker::Plan, top.x(direction * t.planZ), top.centerY);
    m_planSide.placeMarker(PlanSideMarker::Side, side.x(direction * t.sideZ),
                           side.yAboveCylinderBottom(t.headHeight));
    m_front.placeMarker(front.axisX, front.yAboveCylinderAxis(t.headLevel));
}

void ScenePresenter::startRun() {
    ModelState &m = m_model;
    m_panel.lockForRun();
    resetForParameters(*this);
    // Leaves the characteristics the run table is built from, and the picture that the run is
    // drawn onto.
    drawStaticScene();

    // A variant opened by its code has drawn Q6's boundary with its sheet.
    m.quiz.q6Fraction =
        m.quiz.variant ? m.quiz.variant->quiz.q6Fraction : q6FractionOf(m_platform.random.next());
    // This replaces the whole table, so the angle for Q6 is written in afterwards. The geometry
    // then takes the last contact's depth from the table, which both the run start's drawing and
    // its guide lines need.
    m_runTable = buildRunTable(m_characteristics.dimensions);
    m_runTable.q6AngleTo = q6AngleTo(m.quiz.q6Fraction);
    setRunGeometry(m_geometry, m_runTable);
    paintRunStart(m_characteristics.dimensions, m_geometry, m_planSide.planSideCanvas());
    placeRunStartLines();
    m.run.cursor = {};
    notifyChanged();
    // Set ahead of notifyRunState, so that a listener asking runInProgress is told of the new run.
    m_running = true;
    startTicking();
    notifyRunState();
}

void ScenePresenter::startTicking() {
    Timer &timer = m_panel.drawTimer();
    timer.setInterval(tickInterval(laidOutTickInterval, m_model.run.speed));
    timer.setEnabled(true);
}

void ScenePresenter::speedChanged() {
    // A paused run takes the speed when it goes on.
    if (m_panel.drawTimer().isEnabled())
        startTicking();
}

ContactTick ScenePresenter::tickAt(std::size_t position) const {
    return contactTick(m_characteristics.dimensions, m_runTable, position);
}

void ScenePresenter::tick() {
    RunCursor &cursor = m_model.run.cursor;
    const std::size_t count = m_runTable.contacts.size();
    if (count == 0)
        return;
    // A phase stepped to its end ends at the next tick.
    const RunEvent pending = pendingEnd(cursor, count);
    if (pending != RunEvent::Continues) {
        endPhase(pending);
        return;
    }
    // The cursor is a reference into the model and advance changes it below, so the phase and the
    // contact are taken from it beforehand.
    const RunPhase phase = cursor.phase;
    const ContactTick t = tickAt(nextEntry(cursor, count));
    Canvas &front = m_front.frontCanvas();
    paintEntry(m_characteristics, m_runTable, m_geometry, phase, t, m_planSide.planSideCanvas(),
               &front);
    placeEntryOverlays(phase, t);
    if (drawsFrontSection(m_characteristics, t))
        m_front.showReadouts(readouts(m_characteristics, t));

    const RunEvent event = advance(cursor, count);
    // Listeners are told before endPhase, which replaces the cursor when the insertion ends, so
    // they see the cursor as this tick left it.
    notifyChanged();
    endPhase(event);
}

void ScenePresenter::endPhase(RunEvent event) {
    if (event == RunEvent::Continues)
        return;
    Timer &timer = m_panel.drawTimer();
    // The timer stands still while the box is open.
    timer.setEnabled(false);
    if (event == RunEvent::InsertionEnded) {
        m_platform.boxes.show(QStringLiteral("information"),
                              QCoreApplication::translate("Run", "挿入終了！"),
                              MessageIcon::Information);
        // The running flag stays set between the two phases, so the run counts as in progress
        // while the first box is open too.
        m_model.run.cursor = extractionStart();
        startTicking();
        return;
    }
    m_platform.boxes.show(QStringLiteral("information"),
                          QCoreApplication::translate("Run", "挿出終了！"),
                          MessageIcon::Information);
    m_panel.unlockAfterRun();
    m_planSide.enableRunButton(RunButton::Save, true);
    if (!m_characteristics.sticksOut) {
        m_planSide.enableRunButton(RunButton::Question, true);
        m_planSide.enableRunButton(RunButton::Graph, true);
    }
    m_running = false;
    notifyRunState();
}

bool ScenePresenter::runTicking() const {
    return m_running && !m_model.run.paused;
}

void ScenePresenter::endPausedRun() {
    RunState &run = m_model.run;
    if (!m_running || !run.paused)
        return;
    m_panel.drawTimer().setEnabled(false);
    // The run is forgotten and the paused flag dropped before showStepping, which then reports
    // entry 0 of 0.
    forgetRun();
    run.paused = false;
    m_running = false;
    m_planSide.showPaused(false);
    showStepping();
    m_panel.unlockAfterRun();
    // No run's data stands behind "save".
    m_panel.disableSave();
    notifyRunState();
}

void ScenePresenter::stopOrResume() {
    Timer &timer = m_panel.drawTimer();
    RunState &run = m_model.run;
    // Only two combinations act. While the box of a phase is open the timer is off although the
    // run is not paused, so a click then falls through to the return and cannot restart the timer
    // behind the box.
    if (timer.isEnabled() && !run.paused) {
        timer.setEnabled(false);
        run.paused = true;
    } else if (!timer.isEnabled() && run.paused) {
        run.paused = false;
    } else {
        return;
    }
    m_planSide.showPaused(run.paused);
    showStepping();
    notifyRunState();
    if (run.paused)
        return;
    // Resumed where the stepping left the run: at the end of a phase that
    // end comes now, as after the tick of its last entry.
    const RunEvent pending = pendingEnd(run.cursor, m_runTable.contacts.size());
    if (pending != RunEvent::Continues) {
        // endPhase starts the timer again itself after an insertion and leaves it off after an
        // extraction, so startTicking must not follow.
        endPhase(pending);
        return;
    }
    startTicking();
}

int ScenePresenter::shownEntry() const {
    return static_cast<int>(m_model.run.cursor.shown);
}

void ScenePresenter::step(int delta) {
    if (m_model.run.paused)
        showEntry(shownEntry() + delta);
}

void ScenePresenter::showEntry(int shown) {
    RunState &run = m_model.run;
    if (!run.paused)
        return;
    const std::size_t count = m_runTable.contacts.size();
    // Clamped as int, because a negative request would become a huge number as size_t. With 40
    // contacts, a step of -1 at entry 0 asks for -1 and gets 0; that equals the entry shown, so
    // nothing is drawn.
    const auto chosen = static_cast<std::size_t>(std::clamp(shown, 0, static_cast<int>(count)));
    const std::size_t before = run.cursor.shown;
    if (chosen != before) {
        // Stored before drawing, since redrawRun reads the cursor to find how far to draw.
        run.cursor.shown = chosen;
        // Forward, the ticks in between draw on what the views show; back,
        // the views are drawn afresh.
        const std::size_t phaseStart = run.cursor.phase == RunPhase::Insertion ? 0 : count;
        // The cursor counts within its phase, drawTicks in run order with the extraction after the
        // insertion. With 40 contacts, going from entry 5 to 8 while extracting draws ticks 45, 46
        // and 47.
        if (chosen > before)
            drawTicks(phaseStart + before, phaseStart + chosen);
        else
            redrawRun();
        notifyChanged();
    }
    showStepping();
}

void ScenePresenter::redrawRun() {
    const Dimensions &d = m_characteristics.dimensions;
    Canvas &plan = m_planSide.planSideCanvas();
    Canvas &front = m_front.frontCanvas();
    plan.clear();
    front.clear();
    paintStaticScene(d, m_geometry, plan, front);
    paintRunStart(d, m_geometry, plan);
    // The static overlays put all the far lines at their first places and placeRunStartLines then
    // moves two of them, so the order matters. The readouts are cleared because drawTicks writes
    // none if no tick in its range has a front section.
    placeStaticOverlays();
    placeRunStartLines();
    m_front.clearReadouts();
    drawTicks(0, ticksShown(m_model.run.cursor, m_runTable.contacts.size()));
}

void ScenePresenter::drawTicks(std::size_t from, std::size_t to) {
    const std::size_t count = m_runTable.contacts.size();
    // An extraction tick that draws the front section draws that view afresh:
    // the ticks before the last such one leave no trace there.
    std::size_t frontFrom = from;
    // Searched backwards, and only among extraction ticks. With 40 contacts and ticks 0 to 45,
    // ticks 44 down to 40 are tried; if 43 is the first with a section, ticks 0 to 42 leave the
    // front view out. If none is found, the whole range draws there.
    for (std::size_t tick = to; tick > std::max(from, count); --tick)
        if (drawsFrontSection(m_characteristics,
                              tickAt(nextEntry(cursorAfter(tick - 1, count), count)))) {
            frontFrom = tick - 1;
            break;
        }

    Canvas &plan = m_planSide.planSideCanvas();
    Canvas &front = m_front.frontCanvas();
    std::optional<Readouts> shown;
    for (std::size_t tick = from; tick < to; ++tick) {
        // The cursor as it stands before this tick, so phase and entry are found just as tick()
        // finds them, on either side of the turn from insertion to extraction.
        const RunCursor at = cursorAfter(tick, count);
        const ContactTick t = tickAt(nextEntry(at, count));
        paintEntry(m_characteristics, m_runTable, m_geometry, at.phase, t, plan,
                   tick >= frontFrom ? &front : nullptr);
        if (drawsFrontSection(m_characteristics, t)) {
            // κ stands from the last contact that had one.
            Readouts r = readouts(m_characteristics, t);
            if (!r.kappa && shown)
                r.kappa = shown->kappa;
            shown = std::move(r);
        }
    }
    if (shown)
        m_front.showReadouts(*shown);
    // Insertion moves the near lines and extraction the far ones, so a range crossing the turn
    // needs both calls. With 40 contacts and ticks 0 to 45, the near lines stop at entry 39, then
    // tick 44 sets the far lines and has the last word on the markers.
    const std::size_t inserted = std::min(to, count);
    if (inserted > from)
        placeEntryOverlays(RunPhase::Insertion, tickAt(inserted - 1));
    if (to > std::max(from, count))
        placeEntryOverlays(RunPhase::Extraction,
                           tickAt(nextEntry(cursorAfter(to - 1, count), count)));
}

void ScenePresenter::showStepping() {
    const int count = static_cast<int>(m_runTable.contacts.size());
    m_planSide.showStepping(m_model.run.paused, m_model.run.paused ? shownEntry() : 0, count);
}

void ScenePresenter::rewriteVolumeAndArea() {
    m_front.showVolumeAndArea(volumeLabel(m_characteristics, programTranslator()),
                              areaLabel(m_characteristics, programTranslator()));
}

void ScenePresenter::forgetRun() {
    // Table and cursor go together: a cursor left behind would count entries of a table that is
    // now empty.
    m_runTable = {};
    m_model.run.cursor = {};
}

void ScenePresenter::hideProtrusionLabels() {
    m_planSide.hideCrossingLabels();
    m_front.hideCrossingLabels();
}

void ScenePresenter::clearReadouts() {
    m_front.clearReadouts();
}

void ScenePresenter::disableRunButtons() {
    m_panel.disableSave();
    m_planSide.enableRunButton(RunButton::Save, false);
    m_planSide.enableRunButton(RunButton::Question, false);
    m_planSide.enableRunButton(RunButton::Graph, false);
}

void ScenePresenter::closeAnalysisWindows() {
    if (m_closeAnalysisWindows)
        m_closeAnalysisWindows();
}
