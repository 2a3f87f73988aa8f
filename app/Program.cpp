#include "app/Program.h"

#include "model/Startup.h"

#include <QPushButton>

Program::Program(Platform &platform)
    : platform(platform), config(model, platform), draw(),
      draw2(), scene{model, platform, *this, config, draw, draw2}, graph(model),
      quiz(model, platform, [this](bool enabled) { draw.cmdQuestion->setEnabled(enabled); }),
      fileExport(model, platform) {
    wire();
}

void Program::wire() {
    config.setRedraw([this] { return resetAndDraw(); });
    QObject::connect(config.cmdDraw, &QPushButton::clicked, [this] { runStart(scene); });
    QObject::connect(config.cmdSave, &QPushButton::clicked, [this] { fileExport.open(1); });
    QObject::connect(draw.cmdSave, &QPushButton::clicked, [this] { fileExport.open(2); });
    QObject::connect(draw.cmdGraph, &QPushButton::clicked, [this] { graph.open(); });
    QObject::connect(draw.cmdQuestion, &QPushButton::clicked, [this] { quiz.openMenu(); });
    connectRun(scene);
}

void Program::start() {
    // The knobs' home is read before any knob moves; the ranges come before
    // the tool tips and the knob places; the view geometry and the reset
    // before the first drawing, which goes into the still hidden windows.
    setStartupConstants(model, config.knobLeft(0));
    for (int k = 0; k < ModelState::parameterCount; ++k) {
        setStartupParameter(model, k);
        config.setParameterTexts(k);
    }
    for (int k = 0; k < ModelState::parameterCount; ++k)
        config.placeKnob(k);
    setViewGeometry(model, draw.picDraw->innerWidth(), draw.picDraw->innerHeight(),
                    draw2.picDraw2->innerHeight());
    initialset(model, *this);
    objectdraw(scene);
    draw.show();
    draw2.show();
    config.showInFront();
    config.startColourTimer();
}

int16_t Program::resetAndDraw() {
    initialset(model, *this);
    return objectdraw(scene);
}

void Program::hideProtrusionLabels() {
    hideCrossingLabels(draw, draw2);
}

void Program::clearReadouts() {
    draw2.clearReadouts();
}

void Program::disableRunButtons() {
    config.disableSave();
    disableViewRunButtons(draw);
}

void Program::closeAnalysisWindows() {
    quiz.closeAll();
    graph.close();
}
