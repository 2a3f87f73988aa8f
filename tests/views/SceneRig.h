#pragma once

#include "model/Reset.h"
#include "model/Startup.h"
#include "tests/support/TestPlatform.h"
#include "ui/DrawingSurface.h"
#include "views/Scene.h"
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

// The reset's window effects as the program carries them out.
class ViewsReset : public ResetEffects {
public:
    ViewsReset(frmDraw &draw, frmDraw2 &draw2, PanelControls &panel)
        : m_draw(draw), m_draw2(draw2), m_panel(panel) {}
    void hideProtrusionLabels() override { hideCrossingLabels(m_draw, m_draw2); }
    void clearReadouts() override { m_draw2.clearReadouts(); }
    void disableRunButtons() override {
        m_panel.disableSave();
        disableViewRunButtons(m_draw);
    }
    void closeAnalysisWindows() override {}

private:
    frmDraw &m_draw;
    frmDraw2 &m_draw2;
    PanelControls &m_panel;
};

// Both view windows with the model at its start-up values, drawing recorded.
struct SceneRig {
    TestPlatform test;
    FakePanel panel;
    ModelState model;
    frmDraw draw;
    frmDraw2 draw2;
    ViewsReset reset{draw, draw2, panel};
    Scene scene{model, test.platform, reset, panel, draw, draw2};
    RecordingCanvas plan;  // picDraw
    RecordingCanvas front; // picDraw2

    SceneRig() {
        setStartupValues(model);
        setViewGeometry(model, draw.picDraw->innerWidth(), draw.picDraw->innerHeight(),
                        draw2.picDraw2->innerHeight());
        draw.picDraw->setTap(&plan);
        draw2.picDraw2->setTap(&front);
        connectRun(scene);
    }

    void setParameters(double R, double H, double h, double r) {
        model.coneRadius = R;
        model.coneHeight = H;
        model.cylHeight = h;
        model.cylRadius = r;
    }

    // A parameter change as the panel makes it: reset, then the scene.
    int16_t redraw() {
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
