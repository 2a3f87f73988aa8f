#include "app/PictureCommand.h"
#include "app/Program.h"
#include "construction/ConstructionCommand.h"
#include "lesson/WorksheetCommand.h"
#include "model/commandline/CommandLine.h"
#include "model/commandline/InterfaceChoice.h"
#include "model/commandline/WindowSystem.h"
#include "model/lesson/Worksheet.h"
#include "net/NetCommand.h"
#include "solid/SolidCommand.h"
#include "ui/Appearance.h"
#include "ui/CommandApplication.h"
#include "ui/DisplayScale.h"
#include "ui/HelpFile.h"
#include "ui/KeptChoices.h"
#include "ui/Language.h"
#include "ui/QtTranslator.h"
#include "ui/RealPlatform.h"
#include "ui/WindowSystem.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <cstdio>
#include <memory>
#include <optional>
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

// The desktop's language for the interface: the first of its UI languages.
static std::string desktopLanguage() {
    return QLocale::system().uiLanguages().value(0).toStdString();
}

// The interface's language as the windows choose it: the command line's
// (`commandLine`), else the one kept from the menu, else the desktop's.
static QString interfaceLanguage(const std::string &commandLine) {
    return QString::fromStdString(
        chooseLanguage(commandLine, keptLanguage().toStdString(), desktopLanguage()));
}

static void chooseProgramLanguage(const std::string &commandLine) {
    setProgramLanguage(interfaceLanguage(commandLine));
}

// A platform named by -platform that Qt does not have, which a command
// refuses though it writes offscreen; empty when there is none.
static std::string unknownPlatform(const CommandLine &command) {
    if (command.platform.empty())
        return {};
    return unknownPlatformRefusal(command.platform, installedPlatforms(command.platformPluginPath),
                                  programTranslator());
}

// A command without a window: its errors, --help, --help-path, --net,
// --picture, --construction, --solid and --worksheet, in the interface's language, chosen before
// anything is written. Only the commands that write a file take Qt's options; none needs a display.
static int runCommand(int argc, char **argv, const std::vector<std::string> &args,
                      const CommandLineResult &parsed) {
    const CommandAction action = parsed.command.action;
    const bool writesFile =
        parsed.ok() && (action == CommandAction::Net || action == CommandAction::Picture ||
                        action == CommandAction::Construction || action == CommandAction::Solid ||
                        action == CommandAction::Worksheet);
    std::unique_ptr<QCoreApplication> core;
    std::unique_ptr<CommandApplication> gui;
    if (writesFile)
        gui = std::make_unique<CommandApplication>(parsed.command.qtArguments);
    else
        core = std::make_unique<QCoreApplication>(argc, argv);
    chooseProgramLanguage(parsed.ok() ? parsed.command.language : languageOption(args));
    const CommandLineResult translated = parseCommandLine(args, programTranslator());
    const std::string refused =
        translated.ok() ? unknownPlatform(translated.command) : translated.error;
    if (!refused.empty()) {
        std::fprintf(stderr, "tobrane: %s\n", refused.c_str());
        return 2;
    }
    // A variant's parameters written to a file are also told, so that the
    // file can be matched with the sheet.
    if (!translated.command.paramsCode.empty() && action != CommandAction::Help &&
        action != CommandAction::HelpPath)
        std::printf("%s: %s\n", translated.command.paramsCode.c_str(),
                    parameterLine(translated.command.params).c_str());
    switch (action) {
    case CommandAction::Help:
        std::fputs(commandLineHelp(programTranslator()).c_str(), stdout);
        return 0;
    case CommandAction::HelpPath:
        return printHelpPath();
    case CommandAction::Net:
        return runNetCommand(translated.command);
    case CommandAction::Picture:
        return runPictureCommand(translated.command);
    case CommandAction::Construction:
        return runConstructionCommand(translated.command);
    case CommandAction::Solid:
        return runSolidCommand(translated.command);
    case CommandAction::Worksheet:
        return runWorksheetCommand(translated.command);
    case CommandAction::Window:
        break;
    }
    return 0;
}

// Main of module start: the command line first; without an option of its own
// whether the window system can start, the real seams (the random source is
// seeded from the clock as it is made), the interface's language and display
// scale, then the program's start-up; from then on events.
int main(int argc, char **argv) {
    ignoreWriteSignals();

    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLineResult parsed = parseCommandLine(args);
    const CommandLine &command = parsed.command;
    if (!parsed.ok() || command.action != CommandAction::Window)
        return runCommand(argc, argv, args, parsed);

    // Whether Qt can start the window system, told before it tries: where it
    // cannot, one line in the interface's language instead of Qt's abort.
    const LanguageTranslator startText(interfaceLanguage(command.language));
    const std::string refused = windowSystemRefusal(windowSystemRequest(command), startText);
    if (!refused.empty()) {
        std::fprintf(stderr, "tobrane: %s\n", refused.c_str());
        return 2;
    }

    // Qt's own options, after the program's name, for the application object.
    std::vector<std::string> qtArgs{argv[0]};
    if (!command.platform.empty())
        qtArgs.insert(qtArgs.end(), {"-platform", command.platform});
    qtArgs.insert(qtArgs.end(), command.qtArguments.begin(), command.qtArguments.end());
    std::vector<char *> qtArgv;
    for (std::string &arg : qtArgs)
        qtArgv.push_back(arg.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgs.size());

    choosePlatform();
    std::optional<WindowSystemStart> starting;
    starting.emplace(startText);
    QApplication app(qtArgc, qtArgv.data());
    starting.reset();
    applyProgramLook(app);
    chooseProgramLanguage(command.language);
    setDisplayScale(chooseDisplayScale(command.scale, keptDisplayScale()));
    RealPlatform real;
    Program program(real.platform);
    program.start(chooseLayout(command.layout, keptLayout().toStdString()));
    program.openStartSet(command);
    return app.exec();
}
