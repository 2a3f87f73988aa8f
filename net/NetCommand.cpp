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

bool endsWithPdf(const std::string &file) {
    if (file.size() < 4)
        return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".pdf";
}

// The PDF needs fonts, and fonts need an application object.
int writePdf(const CommandLine &command, const QString &path) {
    const CommandApplication app(command.qtArguments);
    const QtTranslator tr;
    return saveNetPdf(path, buildNet(command.params, tr), PageFit::TrueScale, tr);
}

} // namespace

int runNetCommand(const CommandLine &command) {
    const QString path = fileNameOf(command.file);
    // The captions in the interface's language, which the command line chose.
    const int code = endsWithPdf(command.file)
                         ? writePdf(command, path)
                         : saveNetSvg(path, buildNet(command.params, QtTranslator()));
    if (code == 0)
        return 0;
    std::fprintf(stderr, "tobrane: %s: %s\n", command.file.c_str(),
                 errorMessage(code).toUtf8().constData());
    return 2;
}
