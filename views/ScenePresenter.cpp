#include "views/ScenePresenter.h"

#include "model/geometry/Contact.h"
#include "model/geometry/Crossings.h"
#include "model/geometry/Judge.h"
#include "model/run/RunSpeed.h"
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
    const Validation validation = validate(m.parameters.dimensions());
    if (validation.refusal != Refusal::None) {
        m_platform.boxes.show(QStringLiteral("Error"),
                              qtText(refusalMessage(validation, programTranslator())),
                              MessageIcon::Error);
        return validation.refusal;
    }

    computeCharacteristics(m, programTranslator());
    m_front.showVolumeAndArea(m.results.volumeLabel, m.results.areaLabel);
    showCrossings();

    setSceneGeometry(m_geometry, m);
    Canvas &plan = m_planSide.planSideCanvas();
    Canvas &front = m_front.frontCanvas();
    plan.clear();
    front.clear();
    paintStaticScene(m, m_geometry, plan, front);
    placeStaticOverlays();
    notifyChanged();
    return Refusal::None;
}

// A cylinder that sticks out is warned about; where it crosses the cone's
// side line is shown on both view windows (one crossing when it touches).
void ScenePresenter::showCrossings() {
    const ModelState &m = m_model;
    const SideCrossings c = sideCrossings(m.parameters, m.results);
    if (c.count == 2)
        m_platform.boxes.show(QStringLiteral("Alert"),
                              qtText(protrusionWarning(m.results, programTranslator())),
                              MessageIcon::Warning);
    const double xs[2] = {c.x1, c.x2};
    const double ys[2] = {c.y1, c.y2};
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
    m_front.placeMarker(front.axisX, front.yAboveCylinderAxis(-m_model.parameters.cylRadius));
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
    const double direction = phase == RunPhase::Insertion ? 1 : -1;
    m_planSide.placeMarker(PlanSideMarker::Plan, top.x(direction * t.planZ), top.centerY);
    m_planSide.placeMarker(PlanSideMarker::Side, side.x(direction * t.sideZ),
                           side.yAboveCylinderBottom(t.headHeight));
    m_front.placeMarker(front.axisX, front.yAboveCylinderAxis(t.headLevel));
}

void ScenePresenter::startRun() {
    ModelState &m = m_model;
    m_panel.lockForRun();
    resetForParameters(m, *this);
    drawStaticScene();

    setQ6Boundary(m, q6FractionOf(m_platform.random.next()));
    buildContactTable(m);
    setRunGeometry(m_geometry, m);
    paintRunStart(m, m_geometry, m_planSide.planSideCanvas());
    placeRunStartLines();
    m.run.runIndex = 1;
    m.run.runPhase = RunPhase::Insertion;
    notifyChanged();
    m_running = true;
    startTicking();
    notifyRunState();
}

void ScenePresenter::startTicking() {
    Timer &timer = m_panel.drawTimer();
    timer.setInterval(tickInterval(m_model.constants.timerInterval, m_model.run.speed));
    timer.setEnabled(true);
}

void ScenePresenter::speedChanged() {
    // A paused run takes the speed when it goes on.
    if (m_panel.drawTimer().isEnabled())
        startTicking();
}

void ScenePresenter::tick() {
    ModelState &m = m_model;
    const std::size_t count = m.results.contacts.size();
    if (m.run.runIndex < 1 || m.run.runIndex > static_cast<int>(count)) {
        endPhase(pendingEnd());
        return;
    }
    const RunPhase phase = m.run.runPhase;
    const ContactTick t = contactTick(m, static_cast<std::size_t>(m.run.runIndex - 1));
    Canvas &front = m_front.frontCanvas();
    paintEntry(m, m_geometry, phase, t, m_planSide.planSideCanvas(), &front);
    placeEntryOverlays(phase, t);
    if (drawsFrontSection(m, t))
        m_front.showReadouts(readouts(m, t));

    const RunEvent event = stepRun(m.run, count);
    notifyChanged();
    endPhase(event);
}

void ScenePresenter::endPhase(RunEvent event) {
    if (event == RunEvent::Continues)
        return;
    ModelState &m = m_model;
    Timer &timer = m_panel.drawTimer();
    // The timer stands still while the box is open.
    timer.setEnabled(false);
    if (event == RunEvent::InsertionEnded) {
        m_platform.boxes.show(QStringLiteral("information"),
                              QCoreApplication::translate("Run", "挿入終了！"),
                              MessageIcon::Information);
        beginExtraction(m.run, m.results.contacts.size());
        startTicking();
        return;
    }
    m_platform.boxes.show(QStringLiteral("information"),
                          QCoreApplication::translate("Run", "挿出終了！"),
                          MessageIcon::Information);
    m_panel.unlockAfterRun();
    m_planSide.enableRunButton(RunButton::Save, true);
    if (m.results.sideDiscriminant <= 0) {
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
    run.runIndex = 0;
    run.runPhase = RunPhase::Insertion;
    run.paused = false;
    m_running = false;
    m_planSide.showPaused(false);
    showStepping();
    m_panel.unlockAfterRun();
    // No run's data stands behind "save".
    m_panel.disableSave();
    notifyRunState();
}

RunEvent ScenePresenter::pendingEnd() const {
    const RunState &run = m_model.run;
    if (run.runPhase == RunPhase::Insertion &&
        run.runIndex > static_cast<int>(m_model.results.contacts.size()))
        return RunEvent::InsertionEnded;
    if (run.runPhase == RunPhase::Extraction && run.runIndex <= 0)
        return RunEvent::ExtractionEnded;
    return RunEvent::Continues;
}

void ScenePresenter::stopOrResume() {
    Timer &timer = m_panel.drawTimer();
    RunState &run = m_model.run;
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
    const RunEvent pending = pendingEnd();
    if (pending != RunEvent::Continues) {
        endPhase(pending);
        return;
    }
    startTicking();
}

int ScenePresenter::shownEntry() const {
    const RunState &run = m_model.run;
    const int count = static_cast<int>(m_model.results.contacts.size());
    return run.runPhase == RunPhase::Insertion ? run.runIndex - 1 : count - run.runIndex;
}

void ScenePresenter::step(int delta) {
    if (m_model.run.paused)
        showEntry(shownEntry() + delta);
}

void ScenePresenter::showEntry(int shown) {
    RunState &run = m_model.run;
    if (!run.paused)
        return;
    const int count = static_cast<int>(m_model.results.contacts.size());
    shown = std::clamp(shown, 0, count);
    const int before = shownEntry();
    if (shown != before) {
        run.runIndex =
            static_cast<int16_t>(run.runPhase == RunPhase::Insertion ? shown + 1 : count - shown);
        // Forward, the ticks in between draw on what the views show; back,
        // the views are drawn afresh.
        const int phaseStart = run.runPhase == RunPhase::Insertion ? 0 : count;
        if (shown > before)
            drawTicks(phaseStart + before, phaseStart + shown);
        else
            redrawRun();
        notifyChanged();
    }
    showStepping();
}

int ScenePresenter::ticksShown() const {
    const int count = static_cast<int>(m_model.results.contacts.size());
    return (m_model.run.runPhase == RunPhase::Extraction ? count : 0) + shownEntry();
}

void ScenePresenter::redrawRun() {
    const ModelState &m = m_model;
    Canvas &plan = m_planSide.planSideCanvas();
    Canvas &front = m_front.frontCanvas();
    plan.clear();
    front.clear();
    paintStaticScene(m, m_geometry, plan, front);
    paintRunStart(m, m_geometry, plan);
    placeStaticOverlays();
    placeRunStartLines();
    m_front.clearReadouts();
    drawTicks(0, ticksShown());
}

void ScenePresenter::drawTicks(int from, int to) {
    const ModelState &m = m_model;
    const int count = static_cast<int>(m.results.contacts.size());
    // The ticks in run order: the entries forward while inserting, then back.
    const auto entryOf = [count](int tick) {
        return static_cast<std::size_t>(tick < count ? tick : count - 1 - (tick - count));
    };
    const auto phaseOf = [count](int tick) {
        return tick < count ? RunPhase::Insertion : RunPhase::Extraction;
    };
    // An extraction tick that draws the front section draws that view afresh:
    // the ticks before the last such one leave no trace there.
    int frontFrom = from;
    for (int tick = to - 1; tick >= std::max(from, count); --tick)
        if (drawsFrontSection(m, contactTick(m, entryOf(tick)))) {
            frontFrom = tick;
            break;
        }

    Canvas &plan = m_planSide.planSideCanvas();
    Canvas &front = m_front.frontCanvas();
    std::optional<Readouts> shown;
    for (int tick = from; tick < to; ++tick) {
        const ContactTick t = contactTick(m, entryOf(tick));
        paintEntry(m, m_geometry, phaseOf(tick), t, plan, tick >= frontFrom ? &front : nullptr);
        if (drawsFrontSection(m, t)) {
            // κ stands from the last contact that had one.
            Readouts r = readouts(m, t);
            if (!r.kappa && shown)
                r.kappa = shown->kappa;
            shown = std::move(r);
        }
    }
    if (shown)
        m_front.showReadouts(*shown);
    const int lastInserted = std::min(to, count) - 1;
    if (lastInserted >= from)
        placeEntryOverlays(RunPhase::Insertion, contactTick(m, entryOf(lastInserted)));
    if (to > std::max(from, count))
        placeEntryOverlays(RunPhase::Extraction, contactTick(m, entryOf(to - 1)));
}

void ScenePresenter::showStepping() {
    const int count = static_cast<int>(m_model.results.contacts.size());
    m_planSide.showStepping(m_model.run.paused, m_model.run.paused ? shownEntry() : 0, count);
}

void ScenePresenter::rewriteVolumeAndArea() {
    m_front.showVolumeAndArea(volumeLabel(m_model, programTranslator()),
                              areaLabel(m_model, programTranslator()));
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
