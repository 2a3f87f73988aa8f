#pragma once

#include "model/ModelState.h"
#include "model/geometry/Characteristics.h"
#include "model/parameters/Reset.h"
#include "model/parameters/Validation.h"
#include "model/run/Run.h"
#include "model/run/RunTable.h"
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
// the seams and the panel are reached through their own interfaces. It holds
// what the core derives for the scene, the characteristics of the parameters
// in force and the table of the run, which the quiz, the graph, the export
// and the solid view read. It is also the views' side of a reset.
class ScenePresenter : public ResetEffects {
public:
    ScenePresenter(ModelState &model, Platform &platform, PanelControls &panel,
                   PlanSideView &planSide, FrontView &front,
                   std::function<void()> closeAnalysisWindows = {});

    // Where the views put the scene; the start-up sets it from the surfaces.
    ViewGeometry &geometry() { return m_geometry; }
    const ViewGeometry &geometry() const { return m_geometry; }

    // The characteristics of the scene last drawn.
    const Characteristics &characteristics() const { return m_characteristics; }
    // The table of the run started last; empty before a run and after a reset.
    const RunTable &runTable() const { return m_runTable; }

    // Called whenever the scene has changed: a static scene drawn, a run
    // started, each tick or step of a run. Other views follow it here.
    std::function<void()> changed;
    // Called when a run starts, pauses, goes on or ends.
    std::function<void()> runStateChanged;

    // Validate the parameters and draw the static scene in all three views;
    // Refusal::None when drawn, otherwise the refusal, whose box was shown
    // and nothing drawn.
    Refusal drawStaticScene();
    // "draw": lock the panel, reset and redraw, build the run table with the
    // Q6 boundary drawn, draw the guide lines and start the panel's timer.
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
    // back with "save" disabled, the run forgotten, "stop" and the stepping
    // strip as outside a run. The views keep the run's drawing until the
    // caller draws a scene. Nothing when no run is paused.
    void endPausedRun();
    // While paused: `delta` entries on (or back, when negative) in the phase
    // shown, within its entries.
    void step(int delta);
    // While paused: the scene after `shown` ticks of the phase shown (0 to the
    // number of contacts), drawn afresh; "resume" goes on from there.
    void showEntry(int shown);
    // The ticks of the phase shown so far (0 to the number of contacts).
    int shownEntry() const;
    // V and S written again (in a new language).
    void rewriteVolumeAndArea();

    void forgetRun() override;
    void hideProtrusionLabels() override;
    void clearReadouts() override;
    void disableRunButtons() override;
    void closeAnalysisWindows() override;

private:
    void showCrossings();
    // The movement lines and markers of the static scene, and the far lines
    // where the extraction will begin.
    void placeStaticOverlays();
    void placeRunStartLines();
    // The lines of `phase` and the three markers at the contact `t`.
    void placeEntryOverlays(RunPhase phase, const ContactTick &t);
    // The end of a phase: its box, then the extraction begins or the run ends.
    void endPhase(RunEvent event);
    // Both drawings, lines, markers and readouts after the ticks the run has
    // shown, from the static scene up.
    void redrawRun();
    // Ticks `from` to `to` (excluded, in run order) drawn onto what the views
    // show, with the lines, markers and readouts of the last of them.
    void drawTicks(std::size_t from, std::size_t to);
    // The contact of the run table at `position`.
    ContactTick tickAt(std::size_t position) const;
    void showStepping();
    void notifyChanged();
    void notifyRunState();
    // The panel's timer ticking at the run's speed.
    void startTicking();

    ModelState &m_model;
    Platform &m_platform;
    PanelControls &m_panel;
    PlanSideView &m_planSide;
    FrontView &m_front;
    std::function<void()> m_closeAnalysisWindows;
    ViewGeometry m_geometry;
    Characteristics m_characteristics;
    RunTable m_runTable;
    bool m_running = false; // from "draw" to the run's end
};
