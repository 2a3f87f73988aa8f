// However the real program ends, also without its quit (a signal, a broken X
// connection), the parameter set it had in force comes back at the next start.
#include "model/parameters/Startup.h"
#include "tests/app/StartedProgram.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"
#include "ui/KeptChoices.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const Dimensions set{120, 250, 100, 40};

bool keptIsTheSet() {
    const std::optional<Dimensions> kept = keptParameters();
    return kept && kept->coneRadius == set.coneRadius && kept->coneHeight == set.coneHeight &&
           kept->cylHeight == set.cylHeight && kept->cylRadius == set.cylRadius;
}

// The X server the program runs on: TOBRANE_X_DISPLAY, else DISPLAY.
std::string display() {
    const QString given = qEnvironmentVariable("TOBRANE_X_DISPLAY");
    return (given.isEmpty() ? qEnvironmentVariable("DISPLAY") : given).toStdString();
}

struct Ending {
    const char *name;
    const char *platform; // the program's QT_QPA_PLATFORM
    void (*end)(pid_t program, const fs::path &dir);
};

void PrintTo(const Ending &e, std::ostream *out) {
    *out << e.name;
}

void terminate(pid_t program, const fs::path &) {
    ::kill(program, SIGTERM);
}

// The X server closes the program's connection (XKillClient), as when the
// connection breaks.
void breakXConnection(pid_t program, const fs::path &dir) {
    const std::vector<std::string> onDisplay{"DISPLAY=" + display()};
    const std::string windows =
        program_run::run("/usr/bin/xdotool", {"search", "--pid", std::to_string(program)}, dir,
                         onDisplay)
            .out;
    program_run::run("/usr/bin/xdotool", {"windowkill", windows.substr(0, windows.find('\n'))}, dir,
                     onDisplay);
}

class LastSet : public ::testing::TestWithParam<Ending> {};

TEST_P(LastSet, ComesBackAfterAnEndWithoutQuit) {
    const Ending &e = GetParam();
    if (std::string(e.platform) == "xcb" && display().empty())
        GTEST_SKIP() << "no X server (the test runs under tests/support/with_xvfb.sh)";
    const QTemporaryDir dir;
    keepParameters(startupDimensions());
    // The program with the tests' settings, started with the set given.
    const pid_t program = program_run::start(
        TOBRANE_EXECUTABLE, {"--params", "120,250,100,40"}, dir.path().toStdString(),
        {std::string("QT_QPA_PLATFORM=") + e.platform, "DISPLAY=" + display(),
         "XDG_CONFIG_HOME=" + qEnvironmentVariable("XDG_CONFIG_HOME").toStdString()});
    ASSERT_NE(program, 0);
    // The set is kept as it comes into force, long before any end.
    EXPECT_TRUE(QTest::qWaitFor(keptIsTheSet, 20000));
    e.end(program, dir.path().toStdString());
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);

    StartedProgram next;
    next.program.openStartSet(CommandLine{});
    const Dimensions shown = next.program.model.parameters.dimensions();
    EXPECT_EQ(shown.coneRadius, set.coneRadius);
    EXPECT_EQ(shown.coneHeight, set.coneHeight);
    EXPECT_EQ(shown.cylHeight, set.cylHeight);
    EXPECT_EQ(shown.cylRadius, set.cylRadius);
}

const Ending endings[] = {
    {"ended by SIGTERM", "offscreen", terminate},
    {"its X connection broken", "xcb", breakXConnection},
};

INSTANTIATE_TEST_SUITE_P(Endings, LastSet, ::testing::ValuesIn(endings),
                         caseName<testing::TestParamInfo<Ending>>);

} // namespace
