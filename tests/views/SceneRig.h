#pragma once

#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"
#include "tests/support/TestPlatform.h"
#include "tests/views/FakeViews.h"
#include "ui/DrawingSurface.h"
#include "views/FrontViewWindow.h"
#include "views/PlanSideWindow.h"
#include "views/ScenePresenter.h"
#include "views/SceneWiring.h"

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

// Both view windows with the model at its start-up values, drawing recorded.
struct SceneRig {
    TestPlatform test;
    FakePanel panel;
    ModelState model;
    PlanSideWindow draw;
    FrontViewWindow draw2;
    ScenePresenter scene{model, test.platform, panel, draw, draw2};
    RunWiring wiring{scene, panel, draw};
    RecordingCanvas plan;  // planSideDrawing
    RecordingCanvas front; // frontDrawing

    SceneRig() {
        setStartupValues(model.parameters);
        setViewGeometry(scene.geometry(), draw.planSideDrawing()->innerWidth(),
                        draw.planSideDrawing()->innerHeight(), draw2.frontDrawing()->innerWidth(),
                        draw2.frontDrawing()->innerHeight());
        draw.planSideDrawing()->setTap(&plan);
        draw2.frontDrawing()->setTap(&front);
    }

    void setParameters(double R, double H, double h, double r) {
        model.parameters.coneRadius = R;
        model.parameters.coneHeight = H;
        model.parameters.cylHeight = h;
        model.parameters.cylRadius = r;
    }

    // A parameter change as the panel makes it: reset, then the scene.
    Refusal redraw() {
        resetForParameters(scene);
        return scene.drawStaticScene();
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
