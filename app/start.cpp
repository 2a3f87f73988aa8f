#include "app/PictureCommand.h"
#include "app/Program.h"
#include "model/CommandLine.h"
#include "model/InterfaceChoice.h"
#include "net/NetCommand.h"
#include "ui/Appearance.h"
#include "ui/DisplayScale.h"
#include "ui/HelpFile.h"
#include "ui/KeptChoices.h"
#include "ui/Language.h"
#include "ui/QtTranslator.h"
#include "ui/RealPlatform.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <cstdio>
#include <string>
#include <vector>

// --help-path: the help file the program would open, without a display.
static int printHelpPath() {
    const QString path = programHelpFile();
    if (path.isEmpty()) {
        std::fprintf(stderr, "tobrane: %s\n",
                     QCoreApplication::translate("start", "ヘルプファイル %1 が見つかりません")
                         .arg(helpFileName(programLanguage()))
                         .toUtf8()
                         .constData());
        return 2;
    }
    std::printf("%s\n", QFile::encodeName(path).constData());
    return 0;
}

// The command line's own answers: its errors, --help and --help-path. They
// are in Japanese unless --lang en was given; they need no display.
static int answerCommandLine(int argc, char **argv, const std::vector<std::string> &args,
                             const CommandLineResult &parsed) {
    QCoreApplication app(argc, argv);
    setProgramLanguage(parsed.command.language == "en" ? QStringLiteral("en")
                                                       : QStringLiteral("ja"));
    const CommandLineResult translated = parseCommandLine(args, programTranslator());
    if (!translated.ok()) {
        std::fprintf(stderr, "tobrane: %s\n", translated.error.c_str());
        return 2;
    }
    if (translated.command.action == CommandAction::Help) {
        std::fputs(commandLineHelp(programTranslator()).c_str(), stdout);
        return 0;
    }
    return printHelpPath();
}

// The desktop's language for the interface: the first of its UI languages.
static std::string desktopLanguage() {
    return QLocale::system().uiLanguages().value(0).toStdString();
}

// Main of module start: the command line first; without an option of its own
// the real seams (the random source is seeded from the clock as it is made),
// the interface's language and display scale, then the program's start-up;
// from then on events.
int main(int argc, char **argv) {
    ignoreWriteSignals();

    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLineResult parsed = parseCommandLine(args);
    const CommandLine &command = parsed.command;
    if (!parsed.ok() || command.action == CommandAction::Help ||
        command.action == CommandAction::HelpPath)
        return answerCommandLine(argc, argv, args, parsed);
    switch (command.action) {
    case CommandAction::Net:
        return runNetCommand(command);
    case CommandAction::Picture:
        return runPictureCommand(command);
    case CommandAction::Window:
    case CommandAction::Help:
    case CommandAction::HelpPath:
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
    setProgramLanguage(QString::fromStdString(
        chooseLanguage(command.language, keptLanguage().toStdString(), desktopLanguage())));
    setDisplayScale(chooseDisplayScale(command.scale, keptDisplayScale()));
    RealPlatform real;
    Program program(real.platform);
    program.start(chooseLayout(command.layout, keptLayout().toStdString()));
    return app.exec();
}
