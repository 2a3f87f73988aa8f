#include "net/NetCommand.h"

#include "export/error_disp.h"
#include "model/CommandLine.h"
#include "model/Net.h"
#include "net/NetFiles.h"
#include "ui/QtTranslator.h"

#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

bool endsWithPdf(const std::string &file) {
    if (file.size() < 4)
        return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".pdf";
}

// Qt's notes on its set-up (a missing runtime directory and the like) are
// not the command's business; only its critical errors are shown.
void criticalOnly(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "tobrane: %s\n", message.toLocal8Bit().constData());
}

// The PDF needs fonts, and fonts need a QGuiApplication; with no platform
// chosen it runs offscreen, so that no display is needed.
int writePdf(const CommandLine &command, const QString &path) {
    std::vector<std::string> args{"tobrane"};
    args.insert(args.end(), command.qtArguments.begin(), command.qtArguments.end());
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
                                std::find(args.begin(), args.end(), "-platform") != args.end();
    if (!platformChosen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(criticalOnly);
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QGuiApplication>(argc, argv.data());
    const QtTranslator tr;
    return saveNetPdf(path, buildNet(command.params, tr), PageFit::TrueScale, tr);
}

} // namespace

int runNetCommand(const CommandLine &command) {
    const QString path = QString::fromStdString(command.file);
    // The SVG needs no application object; without one the translator gives
    // the texts as written.
    const int code = endsWithPdf(command.file)
                         ? writePdf(command, path)
                         : saveNetSvg(path, buildNet(command.params, QtTranslator()));
    if (code == 0)
        return 0;
    std::fprintf(stderr, "tobrane: %s: %s\n", command.file.c_str(),
                 errorMessage(code).toUtf8().constData());
    return 2;
}
