// Where the solid view opens: right of the front view when there is room,
// else below the parameter panel, and inside the screen's available area.
#include "model/placement/WindowPlacement.h"

#include <gtest/gtest.h>

#include <string>

TEST(WindowPlacement, RightOfTheFrontViewElseBelowThePanel) {
    // The windows as laid out: panel at (60, 48), front view at (847, 296).
    const ScreenRect panel{60, 48, 363, 380};
    const ScreenRect front{847, 296, 371, 296};
    struct Case {
        std::string name;
        ScreenRect available;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {"wide screen: right of the front view", {0, 0, 1920, 1080}, {1226, 296}},
        {"1280 wide: below the panel", {0, 0, 1280, 1024}, {60, 436}},
        {"just wide enough", {0, 0, 1226 + 422, 1024}, {1226, 296}},
        {"one pixel short", {0, 0, 1226 + 421, 1024}, {60, 436}},
        {"too low for the right: below the panel, lifted", {0, 0, 1920, 744}, {60, 295}},
        {"small screen: kept inside", {0, 0, 800, 600}, {60, 151}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenPoint p = solidWindowPlace(c.available, front, panel, 422, 449);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
}
