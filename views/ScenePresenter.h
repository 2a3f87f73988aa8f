#pragma once

#include "model/parameters/Reset.h"
#include "model/parameters/Validation.h"
#include "model/run/Run.h"
#include "ui/Platform.h"
#include "views/FrontView.h"
#include "views/PanelControls.h"
#include "views/PlanSideView.h"
#include "views/ViewGeometry.h"

#include <functional>
#include <optional>

// The scene of the cone and the cylinder as the two view windows show it:
// the static scene for the parameters in force, a run tick by tick, and a
// paused run stepped or scrubbed through its entries. It computes what the
// views show and tells them through PlanSideView and FrontView; the model,
// the seams and the panel are reached through their own interfaces. It is
// also the views' side of a reset.
class ScenePresenter : public ResetEffects {
public:
    ScenePresenter(ModelState &model, Platform &platform, PanelControls &panel,
                   PlanSideView &planSide, FrontView &front,
                   std::function<void()> closeAnalysisWindows = {});

    // Where the views put the scene; the start-up sets it from the surfaces.
    ViewGeometry &geometry() { return m_geometry; }
    const ViewGeometry &geometry() const { return m_geometry; }

    // Called whenever the scene the model holds has changed: a static scene
    // drawn, a run started, each tick or step of a run. Other views follow it
    // here.
    std::function<void()> changed;
    // Called when a run starts, pauses, goes on or ends.
    std::function<void()> runStateChanged;

    // Validate the parameters and draw the static scene in all three views;
    // Refusal::None when drawn, otherwise the refusal, whose box was shown
    // and nothing drawn.
    Refusal drawStaticScene();
    // "draw": lock the panel, reset and redraw, draw the Q6 boundary, build
    // the contact table, draw the guide lines and start the panel's timer.
    void startRun();
    // One tick of the timer: the next entry of the contact table, inserting
    // or extracting; the end of a phase is announced.
    void tick();
    // "stop" / "resume".
    void stopOrResume();
    // The run's speed in the model was chosen anew: a run that is ticking
    // ticks at it at once, a paused one from when it goes on.
    void speedChanged();
    // A run started and not paused (its timer may stand still while a box
    // of the run is open).
    bool runTicking() const;
    // From "draw" to the run's end, paused or not.
    bool runInProgress() const { return m_running; }
    // A paused run ended without its boxes, as after its end: the panel given
    // back with "save" disabled, the run state back to none, "stop" and the
    // stepping strip as outside a run. The views keep the run's drawing
    // until the caller draws a scene. Nothing when no run is paused.
    void endPausedRun();
    // While paused: `delta` entries on (or back, when negative) in the phase
    // shown, within its entries.
    void step(int delta);
    // While paused: the scene after `shown` ticks of the phase shown (0 to the
    // number of contacts), drawn afresh; "resume" goes on from there.
    void showEntry(int shown);
    // The ticks of the phase shown so far (0 to the number of contacts).
    int shownEntry() const;
    // V and S written again from the model (in a new language).
    void rewriteVolumeAndArea();

    void hideProtrusionLabels() override;
    void clearReadouts() override;
    void disableRunButtons() override;
    void closeAnalysisWindows() override;

private:
    void showCrossings();
    // The panel's timer ticking at the run's speed.
    void startTicking();
    // The movement lines and markers of the static scene, and the far lines
    // where the extraction will begin.
    void placeStaticOverlays();
    void placeRunStartLines();
    // The lines of `phase` and the three markers at the contact `t`.
    void placeEntryOverlays(RunPhase phase, const ContactTick &t);
    // The end of a phase: its box, then the extraction begins or the run ends.
    void endPhase(RunEvent event);
    // What a tick at the position the run stands at would find: the end of a
    // phase the stepping has reached, or none.
    RunEvent pendingEnd() const;
    // The ticks of the whole run so far, in run order: the insertion's,
    // then the extraction's.
    int ticksShown() const;
    // Both drawings, lines, markers and readouts after the ticks the run has
    // shown, from the static scene up.
    void redrawRun();
    // Ticks `from` to `to` (excluded, in run order) drawn onto what the views
    // show, with the lines, markers and readouts of the last of them.
    void drawTicks(int from, int to);
    void showStepping();
    void notifyChanged();
    void notifyRunState();

    ModelState &m_model;
    Platform &m_platform;
    PanelControls &m_panel;
    PlanSideView &m_planSide;
    FrontView &m_front;
    std::function<void()> m_closeAnalysisWindows;
    ViewGeometry m_geometry;
    bool m_running = false; // from "draw" to the run's end
};
