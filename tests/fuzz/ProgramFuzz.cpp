// Random input over the whole program, on Qt's offscreen platform unless
// another is chosen, with the tests' seams: no real dialog or box opens,
// files go to a folder of their own, the settings too. The program is
// started as the real one is; its quit starts it afresh, with the choices it
// kept, until the budget is spent. Crashes and the sanitizers' reports are
// what it looks for; the same seed and steps give the same input.
//
//   program_fuzz [--seed N] [--seconds S] [--steps N] [--layout windows|single] [--trace]
#include "app/Program.h"
#include "model/placement/WindowLayout.h"
#include "tests/fuzz/RandomInput.h"
#include "tests/support/TestPlatform.h"
#include "ui/Appearance.h"
#include "ui/KeptChoices.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct Options {
    unsigned long long seed = 1;
    double seconds = 30;
    long steps = 0;
    std::optional<WindowLayout> layout;
    bool trace = false;
};

std::optional<Options> readOptions(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = i + 1 < argc;
        if (arg == "--seed" && valued) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seconds" && valued) {
            options.seconds = std::strtod(argv[++i], nullptr);
        } else if (arg == "--steps" && valued) {
            options.steps = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--layout" && valued) {
            options.layout = layoutNamed(argv[++i]);
            if (!options.layout)
                return std::nullopt;
        } else if (arg == "--trace") {
            options.trace = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// One start of the program, until it quits or the budget is spent.
void runProgram(WindowLayout layout, std::mt19937_64 &random, const QString &folder,
                InputBudget &budget, bool trace) {
    TestPlatform test;
    test.platform.fileSystemRoot = folder;
    Program program(test.platform);
    program.start(layout);
    RandomInput input(program, test, random, folder, budget, trace);
    input.start();
    QApplication::exec();
    if (trace && !budget.spent())
        std::fprintf(stderr, "%ld the program quit\n", budget.stepsTaken);
    // The windows closed in the last turns go while the program is there, as
    // they would at its next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::optional<Options> options = readOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: program_fuzz [--seed N] [--seconds S] [--steps N] "
                             "[--layout windows|single] [--trace]\n");
        return 2;
    }
    // Settings, files and the file window's folders in a folder that goes at the end.
    const QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    const QString files = folder.filePath(QStringLiteral("files"));
    QDir().mkpath(files);
    QDir::setCurrent(files);
    applyProgramLook(app);
    // The program quits when its last window closes, as the real one does.
    QApplication::setQuitOnLastWindowClosed(true);

    std::mt19937_64 random(options->seed);
    InputBudget budget;
    budget.seconds = options->seconds;
    budget.steps = options->steps;
    budget.clock.start();
    WindowLayout layout = options->layout.value_or(WindowLayout::Windows);
    int starts = 0;
    while (!budget.spent()) {
        ++starts;
        runProgram(layout, random, files, budget, options->trace);
        // Started again in the layout it kept; the scale and the language
        // it kept are in force already.
        layout = chooseLayout(std::nullopt, keptLayout().toStdString());
    }
    std::printf("seed %llu: %ld steps in %d starts of the program, %.1f s\n", options->seed,
                budget.stepsTaken, starts, budget.clock.elapsed() / 1000.0);
    return 0;
}
