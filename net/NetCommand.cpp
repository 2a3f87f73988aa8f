#include "net/NetCommand.h"

#include "model/CommandLine.h"
#include "model/FileName.h"
#include "model/Net.h"
#include "net/NetFiles.h"
#include "ui/CommandApplication.h"
#include "ui/QtTranslator.h"
#include "ui/error_disp.h"

#include <cstdio>
#include <string>

namespace {

// The PDF needs fonts, and fonts need an application object.
std::optional<FileFailure> writePdf(const CommandLine &command, const QString &path) {
    const CommandApplication app(command.qtArguments);
    const QtTranslator tr;
    return saveNetPdf(path, buildNet(command.params, tr), PageFit::TrueScale, tr);
}

} // namespace

int runNetCommand(const CommandLine &command) {
    const QString path = QString::fromStdString(command.file);
    // The SVG needs no application object; without one the translator gives
    // the texts as written.
    const std::optional<FileFailure> failure =
        fileExtension(command.file) == "pdf"
            ? writePdf(command, path)
            : saveNetSvg(path, buildNet(command.params, QtTranslator()));
    if (!failure)
        return 0;
    std::fprintf(stderr, "tobrane: %s: %s\n", command.file.c_str(),
                 errorMessage(*failure).toUtf8().constData());
    return 2;
}
