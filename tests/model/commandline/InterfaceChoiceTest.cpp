// The start-up's choice of language and display scale.
#include "model/commandline/InterfaceChoice.h"

#include <gtest/gtest.h>

namespace {

// Checks how the start-up settles a display scale and a language from several sources. The command
// line comes first, then the kept choice, then a scale of 1 or the desktop's language. A kept
// value that cannot be used is passed over without an error: a kept scale of 1.3 gives 1, and a
// kept fr leaves the desktop to decide.
TEST(InterfaceChoice, DisplayScaleFromTheCommandLineThenTheKeptOneThenOne) {
    struct Case {
        const char *name;
        std::optional<double> commandLine, kept;
        double scale;
    };
    // A 1 from the command line beats a kept 2, so a choice is recognised by being present, not by
    // differing from the default.
    const Case cases[] = {
        {"nothing chosen", std::nullopt, std::nullopt, 1},
        {"kept", std::nullopt, 2, 2},
        {"the command line wins", 1.25, 3, 1.25},
        {"the command line at 1 over a kept 2", 1, 2, 1},
        {"a kept value off the steps is ignored", std::nullopt, 1.3, 1},
        {"a kept value above 3 is ignored", std::nullopt, 4, 1},
        {"a kept value below 1 is ignored", std::nullopt, 0.5, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseDisplayScale(c.commandLine, c.kept), c.scale) << c.name;
}

TEST(InterfaceChoice, DisplayScalesAreQuarterStepsFromOneToThree) {
    for (const double f : {1.0, 1.25, 1.5, 2.0, 2.75, 3.0})
        EXPECT_TRUE(isDisplayScale(f)) << f;
    // 1.1 and 2.6 lie in the range but off the steps; 0.75 and 3.25 are steps outside it.
    for (const double f : {0.75, 1.1, 2.6, 3.25, 0.0})
        EXPECT_FALSE(isDisplayScale(f)) << f;
}

TEST(InterfaceChoice, LanguageFromTheCommandLineThenTheKeptOneThenTheDesktop) {
    struct Case {
        const char *name;
        const char *commandLine, *kept, *desktop;
        const char *language;
    };
    // The language part of the desktop's name is what counts, before a hyphen or an underscore.
    // The first letter is not enough: jv-ID gives English, as do de-DE and C.
    const Case cases[] = {
        {"a Japanese desktop", "", "", "ja-JP", "ja"},
        {"a Japanese desktop by its locale name", "", "", "ja_JP.UTF-8", "ja"},
        {"an English desktop", "", "", "en-GB", "en"},
        {"a German desktop", "", "", "de-DE", "en"},
        {"no desktop language", "", "", "C", "en"},
        {"javanese is not Japanese", "", "", "jv-ID", "en"},
        {"kept English on a Japanese desktop", "", "en", "ja-JP", "en"},
        {"kept Japanese on a German desktop", "", "ja", "de-DE", "ja"},
        {"a kept language the program lacks", "", "fr", "ja-JP", "ja"},
        {"the command line over the kept choice", "ja", "en", "en-US", "ja"},
        {"the command line on a Japanese desktop", "en", "", "ja-JP", "en"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseLanguage(c.commandLine, c.kept, c.desktop), c.language) << c.name;
}

} // namespace
