#include "app/Program.h"

#include "model/Startup.h"

#include <QAction>
#include <QPushButton>

Program::Program(Platform &seams)
    : platform(seams), config(model.parameters, model.constants, seams), graph(model),
      quiz(model, seams, [this](bool enabled) { draw.cmdQuestion->setEnabled(enabled); }),
      fileExport(model, seams), net(seams), reset(draw, draw2, config,
                                                  [this] {
                                                      quiz.closeAll();
                                                      graph.close();
                                                  }),
      scene(model, seams, reset, config, draw, draw2) {
    wire();
}

void Program::wire() {
    scene.changed = [this] { solid.showScene(solidScene(model)); };
    config.setRedraw([this] { return resetAndDraw(); });
    QObject::connect(config.cmdDraw, &QPushButton::clicked, [this] { runStart(scene); });
    QObject::connect(config.cmdSave, &QPushButton::clicked,
                     [this] { fileExport.open(SaveKind::ContactCoordinates); });
    QObject::connect(draw.cmdSave, &QPushButton::clicked,
                     [this] { fileExport.open(SaveKind::AnalysisData); });
    QObject::connect(draw.cmdGraph, &QPushButton::clicked, [this] { graph.open(); });
    QObject::connect(draw.cmdQuestion, &QPushButton::clicked, [this] { quiz.openMenu(); });
    QObject::connect(config.mnuNet, &QAction::triggered,
                     [this] { net.open(model.parameters.dimensions()); });
    connectRun(scene);
}

void Program::start() {
    // The knobs' home is read before any knob moves; the ranges come before
    // the tool tips and the knob places; the view geometry and the reset
    // before the first drawing, which goes into the still hidden windows.
    setStartupConstants(model, config.knobLeft(0));
    for (int k = 0; k < Parameters::count; ++k) {
        setStartupParameter(model, k);
        config.setParameterTexts(k);
    }
    for (int k = 0; k < Parameters::count; ++k)
        config.placeKnob(k);
    setViewGeometry(scene.geometry, draw.picDraw->innerWidth(), draw.picDraw->innerHeight(),
                    draw2.picDraw2->innerHeight());
    initialset(model, reset);
    objectdraw(scene);
    draw.show();
    draw2.show();
    // The solid view opens after the three others without taking the panel's
    // place in front.
    solid.placeBeside(draw2, config);
    solid.setAttribute(Qt::WA_ShowWithoutActivating);
    solid.show();
    config.showInFront();
    config.startColourTimer();
}

Refusal Program::resetAndDraw() {
    initialset(model, reset);
    const Refusal refusal = objectdraw(scene);
    // The windows that follow the parameters in force: only accepted ones.
    if (refusal == Refusal::None)
        net.setDimensions(model.parameters.dimensions());
    return refusal;
}
