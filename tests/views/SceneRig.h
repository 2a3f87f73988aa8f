#pragma once

#include "model/Reset.h"
#include "model/Startup.h"
#include "tests/support/TestPlatform.h"
#include "ui/DrawingSurface.h"
#include "views/FrontViewWindow.h"
#include "views/PlanSideWindow.h"
#include "views/Scene.h"
#include "views/ViewReset.h"

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

// The panel as a run sees it: its calls recorded, runTimer ticked by hand.
class FakePanel : public PanelControls {
public:
    void lockForRun() override { calls.push_back("lock"); }
    void unlockAfterRun() override { calls.push_back("unlock"); }
    void disableSave() override { calls.push_back("disableSave"); }
    Timer &drawTimer() override { return timer; }
    ManualTimer timer;
    std::vector<std::string> calls;
};

// Both view windows with the model at its start-up values, drawing recorded.
struct SceneRig {
    TestPlatform test;
    FakePanel panel;
    ModelState model;
    PlanSideWindow draw;
    FrontViewWindow draw2;
    ViewReset reset{draw, draw2, panel};
    Scene scene{model, test.platform, reset, panel, draw, draw2};
    RecordingCanvas plan;  // planSideDrawing
    RecordingCanvas front; // frontDrawing

    SceneRig() {
        setStartupValues(model);
        setViewGeometry(scene.geometry, draw.planSideDrawing->innerWidth(),
                        draw.planSideDrawing->innerHeight(), draw2.frontDrawing->innerHeight());
        draw.planSideDrawing->setTap(&plan);
        draw2.frontDrawing->setTap(&front);
        connectRun(scene);
    }

    void setParameters(double R, double H, double h, double r) {
        model.parameters.coneRadius = R;
        model.parameters.coneHeight = H;
        model.parameters.cylHeight = h;
        model.parameters.cylRadius = r;
    }

    // A parameter change as the panel makes it: reset, then the scene.
    Refusal redraw() {
        resetForParameters(model, reset);
        return drawStaticScene(scene);
    }

    void forgetDrawing() {
        plan.ops.clear();
        front.ops.clear();
    }
};

// Whether a label would show once its window is shown.
inline bool showing(const QWidget *w) {
    return !w->isHidden();
}
