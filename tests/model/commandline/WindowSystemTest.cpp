// Whether the windows can open: the platform asked for, its display, the
// plugins there are.
#include "model/commandline/WindowSystem.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// Checks the decision whether windows can open, made from the platform asked for, the displays
// present and the installed plugins. windowSystemRefusal returns an empty text when they can, or
// else one line with the reason. unknownPlatformRefusal judges only the platform's name, for
// commands that open no window, and windowSystemFailure wraps a reason from Qt. The message pieces
// below are shared by the expectations.
const std::vector<std::string> debian = {"eglfs",     "linuxfb", "minimal", "minimalegl",
                                         "offscreen", "vnc",     "xcb",     "vkkhrdisplay"};
const std::string noDisplay = "ウィンドウを開くディスプレイがありません (設定されていないもの: ";
const std::string noPlatform = "Qt のプラットフォーム ";
// The names are listed in sorted order, not in the order of the request: vkkhrdisplay is last in
// `debian` but comes before vnc here.
const std::string theDebianOnes =
    " はありません (あるのは eglfs, linuxfb, minimal, minimalegl, offscreen, vkkhrdisplay, "
    "vnc, xcb)。";

// The request holds the platform's name, whether there is an X display, whether there is a Wayland
// display, and the plugins.
struct WindowSystemCase {
    const char *name;
    WindowSystemRequest request;
    std::string refusal; // empty: the windows open
};

void PrintTo(const WindowSystemCase &c, std::ostream *out) {
    *out << c.name;
}

// Of several names parted by semicolons one usable platform is enough, so wayland;xcb opens on X
// although `debian` has no wayland. An unknown name beside a known one is not reported: bogus;xcb
// only lacks DISPLAY.
const WindowSystemCase cases[] = {
    {"the default on an X desktop", {"", true, false, debian}, ""},
    {"the default on a Wayland desktop", {"", false, true, debian}, ""},
    {"the default without a display",
     {"", false, false, debian},
     noDisplay + "DISPLAY, WAYLAND_DISPLAY)。"},
    {"xcb without a display", {"xcb", false, true, debian}, noDisplay + "DISPLAY)。"},
    {"xcb with an X display", {"xcb", true, false, debian}, ""},
    {"wayland without its display",
     {"wayland", true, false, {"wayland", "xcb"}},
     noDisplay + "WAYLAND_DISPLAY)。"},
    {"wayland-egl with its display", {"wayland-egl", false, true, {"wayland-egl"}}, ""},
    {"wayland not installed",
     {"wayland", false, true, debian},
     noPlatform + "wayland" + theDebianOnes},
    {"offscreen needs no display", {"offscreen", false, false, debian}, ""},
    {"a name in capitals with options",
     {"OffScreen:fontengine=freetype", false, false, debian},
     ""},
    {"an unknown name", {"bogus", true, true, debian}, noPlatform + "bogus" + theDebianOnes},
    {"fallbacks, the second with its display", {"wayland;xcb", true, false, debian}, ""},
    {"fallbacks, neither with its display",
     {"xcb;wayland", false, false, {"wayland", "xcb"}},
     noDisplay + "DISPLAY, WAYLAND_DISPLAY)。"},
    {"fallbacks, an unknown one and one without display",
     {"bogus;xcb", false, false, debian},
     noDisplay + "DISPLAY)。"},
};

class WindowSystemTable : public testing::TestWithParam<WindowSystemCase> {};

TEST_P(WindowSystemTable, OpensOrSaysWhyNotOnOneLine) {
    EXPECT_EQ(windowSystemRefusal(GetParam().request), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(WindowSystem, WindowSystemTable, testing::ValuesIn(cases),
                         [](const auto &p) { return caseName(p); });

// A command writes on the offscreen platform whatever -platform names, but a
// name of no platform at all is refused.
TEST(WindowSystem, ACommandRefusesOnlyAPlatformThereIsNot) {
    EXPECT_EQ(unknownPlatformRefusal("", debian), "");
    EXPECT_EQ(unknownPlatformRefusal("xcb", debian), "");
    EXPECT_EQ(unknownPlatformRefusal("wayland;xcb", debian), "");
    EXPECT_EQ(unknownPlatformRefusal("bogus", debian), noPlatform + "bogus" + theDebianOnes);
    // The name is 100001 characters long and is cut to 40, so the line break at its end never
    // reaches the message.
    const std::string refused = unknownPlatformRefusal(std::string(100000, 'x') + "\n", debian);
    EXPECT_EQ(refused, noPlatform + std::string(40, 'x') + "…" + theDebianOnes);
}

TEST(WindowSystem, QtsReasonOnOneLine) {
    // The line break at the end of Qt's text is escaped, not trimmed.
    EXPECT_EQ(windowSystemFailure("could not connect to display :99\n"),
              "ウィンドウを開けません: could not connect to display :99\\n");
}

} // namespace
