#include "app/PictureCommand.h"

#include "app/Program.h"
#include "model/CommandLine.h"
#include "model/Validation.h"
#include "pictures/PictureFiles.h"
#include "pictures/PictureSheet.h"
#include "ui/Appearance.h"
#include "ui/CommandApplication.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"
#include "ui/QtTranslator.h"
#include "ui/RealPlatform.h"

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

void report(const std::string &file, const QString &message) {
    std::fprintf(stderr, "tobrane: %s: %s\n", file.c_str(), message.toUtf8().constData());
}

} // namespace

int runPictureCommand(const CommandLine &command) {
    const CommandApplication app(command.qtArguments);
    applyProgramLook(*qApp);
    RealPlatform real;
    NoBoxes noBoxes;
    Platform platform{noBoxes, real.random, real.timers, real.beeper, real.dialogs};
    Program program(platform);
    program.setUp();
    Parameters &p = program.model.parameters;
    const Dimensions &d = command.params;
    p.coneRadius = d.coneRadius;
    p.coneHeight = d.coneHeight;
    p.cylHeight = d.cylHeight;
    p.cylRadius = d.cylRadius;
    // The command line has checked the parameters already, as the panel does.
    if (program.resetAndDraw() != Refusal::None) {
        report(command.file, QString::fromStdString(refusalMessage(validate(d), QtTranslator()))
                                 .replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        return 2;
    }
    Pictures &pictures = program.pictures;
    const std::unique_ptr<PictureSheet> sheet =
        pictures.sheet({pictures.menuOf(program.draw.planSideDrawing()),
                        pictures.menuOf(program.draw2.frontDrawing())});
    const std::optional<FileFailure> failure =
        savePicture(fileNameOf(command.file), *sheet, 2 * qApp->devicePixelRatio());
    if (!failure)
        return 0;
    report(command.file, errorMessage(*failure));
    return 2;
}
