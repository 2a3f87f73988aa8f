#include "app/PictureCommand.h"
#include "app/Program.h"
#include "model/CommandLine.h"
#include "net/NetCommand.h"
#include "ui/Appearance.h"
#include "ui/HelpFile.h"
#include "ui/RealPlatform.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <string>
#include <vector>

// --help-path: the help file the program would open, without a display.
static int printHelpPath(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString path = programHelpFile();
    if (path.isEmpty()) {
        std::fprintf(
            stderr, "tobrane: %s\n",
            QCoreApplication::translate("start", "ヘルプファイル velkor.txt が見つかりません")
                .toUtf8()
                .constData());
        return 2;
    }
    std::printf("%s\n", QFile::encodeName(path).constData());
    return 0;
}

// Main of module start: the command line first; without an option of its own
// the real seams (the random source is seeded from the clock as it is made),
// then the program's start-up; from then on events.
int main(int argc, char **argv) {
    ignoreWriteSignals();

    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLineResult parsed = parseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "tobrane: %s\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine &command = parsed.command;
    switch (command.action) {
    case CommandAction::Help:
        std::fputs(commandLineHelp().c_str(), stdout);
        return 0;
    case CommandAction::HelpPath:
        return printHelpPath(argc, argv);
    case CommandAction::Net:
        return runNetCommand(command);
    case CommandAction::Picture:
        return runPictureCommand(command);
    case CommandAction::Window:
        break;
    }

    // Qt's own options, after the program's name, for the application object.
    std::vector<std::string> qtArgs{argv[0]};
    qtArgs.insert(qtArgs.end(), command.qtArguments.begin(), command.qtArguments.end());
    std::vector<char *> qtArgv;
    for (std::string &arg : qtArgs)
        qtArgv.push_back(arg.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgs.size());

    choosePlatform();
    QApplication app(qtArgc, qtArgv.data());
    applyProgramLook(app);
    RealPlatform real;
    Program program(real.platform);
    program.start();
    return app.exec();
}
