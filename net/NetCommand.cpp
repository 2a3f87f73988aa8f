/*
 * Writes the net to the file the command line names and turns the outcome into an exit status. The
 * file's extension picks the format, and a failure from the writer becomes one line on standard
 * error. PDF takes a path of its own because it needs an application object, which SVG and DXF do
 * without.
 */
#include "net/NetCommand.h"

#include "model/commandline/CommandLine.h"
#include "model/net/Net.h"
#include "model/text/FileName.h"
#include "model/text/Text.h"
#include "net/NetFiles.h"
#include "ui/CommandApplication.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"
#include "ui/QtTranslator.h"

#include <cstdio>
#include <string>

namespace {

NetOptions optionsOf(const CommandLine &command) {
    // Starts from the paper model's defaults, so what the command line does not set here keeps its
    // default.
    NetOptions o = paperModelOptions();
    o.thickness = command.thickness;
    o.seam = command.seam;
    return o;
}

// The PDF needs fonts, and fonts need an application object.
std::optional<FileFailure> writePdf(const CommandLine &command, const QString &path) {
    // Declared first, so that it outlives the translator and the whole writing of the PDF.
    const CommandApplication app(command.qtArguments);
    const QtTranslator tr;
    return saveNetPdf(path, buildNet(command.params, optionsOf(command), tr), PageFit::TrueScale,
                      tr);
}

} // namespace

int runNetCommand(const CommandLine &command) {
    const QString path = fileNameOf(command.file);
    // The captions in the interface's language, which the command line chose.
    const auto net = [&] { return buildNet(command.params, optionsOf(command), QtTranslator()); };
    const std::string ext = fileExtension(command.file);
    // `net` is a lambda so that the PDF branch does not build a net it would not use. An extension
    // other than "pdf" or "dxf" gives SVG, the one format that heeds `cutter`.
    const std::optional<FileFailure> failure = ext == "pdf" ? writePdf(command, path)
                                               : ext == "dxf"
                                                   ? saveNetDxf(path, net())
                                                   : saveNetSvg(path, net(), command.cutter);
    if (!failure)
        return 0;
    std::fprintf(stderr, "tobrane: %s: %s\n", readableText(command.file).c_str(),
                 errorMessage(*failure).toUtf8().constData());
    return 2;
}
