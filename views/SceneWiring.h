#pragma once

#include <QMetaObject>
#include <vector>

class PanelControls;
class PlanSideWindow;
class ScenePresenter;
class Timer;

// The panel's timer ticks the run; "stop", the step buttons, the arrow keys
// and the slider of the plan and side view window go to the presenter, for
// as long as the wiring lives. Declared after the presenter, the panel and
// the window, it goes before any of them: a tick or a click while they go
// reaches nothing, and the run stands still.
class RunWiring {
public:
    RunWiring(ScenePresenter &presenter, PanelControls &panel, PlanSideWindow &window);
    ~RunWiring();
    RunWiring(const RunWiring &) = delete;
    RunWiring &operator=(const RunWiring &) = delete;

private:
    Timer &m_timer;
    std::vector<QMetaObject::Connection> m_connections;
};
