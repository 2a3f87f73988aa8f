#pragma once

#include "model/Reset.h"
#include "model/Startup.h"
#include "tests/support/TestPlatform.h"
#include "ui/DrawingSurface.h"
#include "views/Scene.h"
#include "views/ViewReset.h"
#include "views/frmDraw.h"
#include "views/frmDraw2.h"

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

// The panel as a run sees it: its calls recorded, tmrDraw ticked by hand.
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
    frmDraw draw;
    frmDraw2 draw2;
    ViewReset reset{draw, draw2, panel};
    Scene scene{model, test.platform, reset, panel, draw, draw2};
    RecordingCanvas plan;  // picDraw
    RecordingCanvas front; // picDraw2

    SceneRig() {
        setStartupValues(model);
        setViewGeometry(scene.geometry, draw.picDraw->innerWidth(), draw.picDraw->innerHeight(),
                        draw2.picDraw2->innerHeight());
        draw.picDraw->setTap(&plan);
        draw2.picDraw2->setTap(&front);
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
        initialset(model, reset);
        return objectdraw(scene);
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
