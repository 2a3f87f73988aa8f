#include "app/PictureCommand.h"

#include "app/ViewNames.h"
#include "model/ModelState.h"
#include "model/commandline/CommandLine.h"
#include "model/parameters/Reset.h"
#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"
#include "model/text/Text.h"
#include "pictures/PictureFiles.h"
#include "pictures/PictureSheet.h"
#include "pictures/Pictures.h"
#include "ui/Appearance.h"
#include "ui/CommandApplication.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"
#include "ui/QtTranslator.h"
#include "ui/RealPlatform.h"
#include "views/FrontViewWindow.h"
#include "views/PanelControls.h"
#include "views/PlanSideWindow.h"
#include "views/ScenePresenter.h"

#include <cstdio>

namespace {

// No box is shown without a window: the warning about a cylinder that sticks
// out of the cone is the scene's business, not the file's. A refusal is
// reported by the command itself.
class NoBoxes : public MessageBoxes {
public:
    void show(const QString &, const QString &, MessageIcon) override {}
    bool ask(const QString &, const QString &) override { return false; }
};

// The picture is drawn without the parameter panel: nothing to lock, and no
// run to time.
class NoPanel : public PanelControls {
public:
    explicit NoPanel(Platform &platform) : m_timer(platform.timers.create()) {}
    void lockForRun() override {}
    void unlockAfterRun() override {}
    void disableSave() override {}
    Timer &drawTimer() override { return *m_timer; }

private:
    std::unique_ptr<Timer> m_timer;
};

void report(const std::string &file, const QString &message) {
    std::fprintf(stderr, "tobrane: %s: %s\n", readableText(file).c_str(),
                 message.toUtf8().constData());
}

} // namespace

int runPictureCommand(const CommandLine &command) {
    const CommandApplication app(command.qtArguments);
    applyProgramLook(*qApp);
    RealPlatform real;
    NoBoxes noBoxes;
    Platform platform{noBoxes, real.random, real.timers, real.beeper, real.dialogs};
    // Only what the picture shows: the model, the two views' windows (never
    // shown) with the scene drawn into them, and their pictures.
    ModelState model;
    PlanSideWindow draw;
    FrontViewWindow draw2;
    NoPanel panel(platform);
    ScenePresenter scene(model, platform, panel, draw, draw2);
    setStartupValues(model.parameters);
    setViewGeometry(scene.geometry(), draw.planSideDrawing()->innerWidth(),
                    draw.planSideDrawing()->innerHeight(), draw2.frontDrawing()->innerWidth(),
                    draw2.frontDrawing()->innerHeight());
    Parameters &p = model.parameters;
    const Dimensions &d = command.params;
    p.coneRadius = d.coneRadius;
    p.coneHeight = d.coneHeight;
    p.cylHeight = d.cylHeight;
    p.cylRadius = d.cylRadius;
    resetForParameters(scene);
    // The command line has checked the parameters already, as the panel does.
    if (scene.drawStaticScene() != Refusal::None) {
        report(command.file, QString::fromStdString(refusalMessage(validate(d), QtTranslator()))
                                 .replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        return 2;
    }
    Pictures pictures(platform, [&model] { return model.parameters.dimensions(); });
    const std::unique_ptr<PictureSheet> sheet =
        pictures.sheet({pictures.attachSurface(draw.planSideDrawing(), planSideViewName),
                        pictures.attachSurface(draw2.frontDrawing(), frontViewName)});
    const std::optional<FileFailure> failure =
        savePicture(fileNameOf(command.file), *sheet, 2 * qApp->devicePixelRatio());
    if (!failure)
        return 0;
    report(command.file, errorMessage(*failure));
    return 2;
}
