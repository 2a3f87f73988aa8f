/*
 * Turns one parsed command line into one written drawing: it builds the construction from the
 * parameters, settles how many steps to show, and runs the PDF or the SVG saver. The saver's
 * optional failure alone decides between exit status 0 and 2.
 */
#include "construction/ConstructionCommand.h"

#include "construction/ConstructionFiles.h"
#include "model/commandline/CommandLine.h"
#include "model/construction/ConstructionSheet.h"
#include "model/text/FileName.h"
#include "model/text/Text.h"
#include "ui/CommandApplication.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"
#include "ui/QtTranslator.h"

#include <cstdio>
#include <string>

int runConstructionCommand(const CommandLine &command) {
    const QString path = fileNameOf(command.file);
    const Construction c = buildConstruction(command.params, command.planes);
    const std::size_t shown = shownStep(c, command.steps);
    // The PDF needs fonts, and fonts need an application object; the
    // interface's language was chosen before.
    const CommandApplication app(command.qtArguments);
    const QtTranslator tr;
    // Anything but "pdf" goes to the SVG saver, so which extensions are accepted is not decided
    // here.
    const std::optional<FileFailure> failure = fileExtension(command.file) == "pdf"
                                                   ? saveConstructionPdf(path, c, shown, tr)
                                                   : saveConstructionSvg(path, c, shown, tr);
    if (!failure)
        return 0;
    std::fprintf(stderr, "tobrane: %s: %s\n", readableText(command.file).c_str(),
                 errorMessage(*failure).toUtf8().constData());
    return 2;
}
