/*
 * Routes the draw timer's ticks and the window's stop, step and slider signals to the presenter,
 * and undoes these links when destroyed. The handlers hold the presenter by reference, so it has
 * to outlive the wiring.
 */
#include "views/SceneWiring.h"

#include "ui/Platform.h"
#include "views/PlanSideWindow.h"
#include "views/ScenePresenter.h"

RunWiring::RunWiring(ScenePresenter &presenter, PanelControls &panel, PlanSideWindow &window)
    : m_timer(panel.drawTimer()) {
    m_timer.setHandler([&presenter] { presenter.tick(); });
    m_connections = {
        QObject::connect(&window, &PlanSideWindow::stopClicked, &window,
                         [&presenter] { presenter.stopOrResume(); }),
        QObject::connect(&window, &PlanSideWindow::stepRequested, &window,
                         [&presenter](int delta) { presenter.step(delta); }),
        QObject::connect(&window, &PlanSideWindow::entryChosen, &window,
                         [&presenter](int shown) { presenter.showEntry(shown); }),
    };
}

RunWiring::~RunWiring() {
    // Stopped before its handler is emptied, so the timer does not run on with nothing to call.
    m_timer.setEnabled(false);
    m_timer.setHandler({});
    for (const QMetaObject::Connection &connection : m_connections)
        QObject::disconnect(connection);
}
