#include "net/NetCommand.h"

#include "model/CommandLine.h"
#include "model/Net.h"
#include "net/NetFiles.h"
#include "ui/CommandApplication.h"
#include "ui/FileWrite.h"
#include "ui/QtTranslator.h"
#include "ui/error_disp.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace {

bool endsWith(const std::string &file, const char *suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    if (file.size() < n)
        return false;
    std::string ext = file.substr(file.size() - n);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == suffix;
}

NetOptions optionsOf(const CommandLine &command) {
    NetOptions o = paperModelOptions();
    o.thickness = command.thickness;
    o.seam = command.seam;
    return o;
}

// The PDF needs fonts, and fonts need an application object.
int writePdf(const CommandLine &command, const QString &path) {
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
    const int code = endsWith(command.file, ".pdf")   ? writePdf(command, path)
                     : endsWith(command.file, ".dxf") ? saveNetDxf(path, net())
                                                      : saveNetSvg(path, net(), command.cutter);
    if (code == 0)
        return 0;
    std::fprintf(stderr, "tobrane: %s: %s\n", command.file.c_str(),
                 errorMessage(code).toUtf8().constData());
    return 2;
}
