#pragma once

#include "export/FileExport.h"
#include "graph/GraphWindow.h"
#include "model/Reset.h"
#include "panel/frmConfig.h"
#include "quiz/Quiz.h"
#include "ui/Platform.h"
#include "views/Scene.h"
#include "views/frmDraw.h"
#include "views/frmDraw2.h"

// The whole program: the one ModelState, the three windows that live from
// start-up to the end, the windows opened on demand, and the wiring between
// them. It carries out the window side of every reset.
class Program : public ResetEffects {
public:
    explicit Program(Platform &platform);

    // The start-up after the random source was seeded: constants, ranges and
    // values, knobs, view geometry, the first scene drawn into the hidden
    // views, the windows shown with the panel in front, tmrColor started.
    void start();

    // Reset and redraw for the parameters in force; objectdraw's errorFlag.
    int16_t resetAndDraw();

    void hideProtrusionLabels() override;
    void clearReadouts() override;
    void disableRunButtons() override;
    void closeAnalysisWindows() override;

    ModelState model;
    Platform &platform;
    frmConfig config;
    frmDraw draw;
    frmDraw2 draw2;
    Scene scene;
    GraphWindow graph;
    Quiz quiz;
    FileExport fileExport;

private:
    void wire();
};
