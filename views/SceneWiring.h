#pragma once

class PanelControls;
class PlanSideWindow;
class ScenePresenter;

// The panel's timer ticks the run; "stop", the step buttons, the arrow keys
// and the slider of the plan and side view window go to the presenter. The
// presenter must outlive the timer and the window.
void connectRun(ScenePresenter &presenter, PanelControls &panel, PlanSideWindow &window);
