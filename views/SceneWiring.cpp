/*
 * Hands timer ticks and the window's three signals to the presenter, which the handlers hold by
 * reference.
 */
#include "views/SceneWiring.h"

#include "ui/Platform.h"
#include "views/PlanSideWindow.h"
#include "views/ScenePresenter.h"

void connectRun(ScenePresenter &presenter, PanelControls &panel, PlanSideWindow &window) {
    panel.drawTimer().setHandler([&presenter] { presenter.tick(); });
    // With the window as context object, Qt drops these connections when it is destroyed; the
    // timer's handler is set separately.
    QObject::connect(&window, &PlanSideWindow::stopClicked, &window,
                     [&presenter] { presenter.stopOrResume(); });
    QObject::connect(&window, &PlanSideWindow::stepRequested, &window,
                     [&presenter](int delta) { presenter.step(delta); });
    QObject::connect(&window, &PlanSideWindow::entryChosen, &window,
                     [&presenter](int shown) { presenter.showEntry(shown); });
}
