// The layout at the start, the single window's frame on any screen, and the
// separate windows kept apart and on the screen.
#include "model/placement/WindowLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowLayout, CommandLineThenKeptThenSeparateWindows) {
    EXPECT_EQ(chooseLayout(WindowLayout::Windows, "single"), WindowLayout::Windows);
    EXPECT_EQ(chooseLayout(std::nullopt, "single"), WindowLayout::Single);
    EXPECT_EQ(chooseLayout(std::nullopt, "windows"), WindowLayout::Windows);
    EXPECT_EQ(chooseLayout(std::nullopt, ""), WindowLayout::Windows);
    EXPECT_EQ(chooseLayout(std::nullopt, "tabs"), WindowLayout::Windows);
    EXPECT_EQ(layoutNamed(layoutName(WindowLayout::Single)), WindowLayout::Single);
}

TEST(WindowLayout, SingleWindowFitsTheAvailableArea) {
    struct Case {
        std::string name;
        ScreenRect available;
        int wantedWidth, wantedHeight;
        ScreenRect expected;
    };
    const Case cases[] = {
        {"room to spare: centred", {0, 0, 1920, 1080}, 1600, 900, {160, 90, 1600, 900}},
        {"smallest screen, largest scale: cut down",
         {0, 32, 1280, 768},
         3900,
         2400,
         {0, 32, 1280, 768}},
        {"largest screen", {0, 0, 3840, 2160}, 3900, 1500, {0, 330, 3840, 1500}},
        {"second screen", {1920, 0, 1280, 800}, 1000, 700, {2060, 50, 1000, 700}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect r = singleWindowFrame(c.available, c.wantedWidth, c.wantedHeight);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

bool overlap(const ScreenRect &a, const ScreenRect &b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

TEST(WindowLayout, SeparateWindowsApartAndOnTheScreen) {
    // The panel, the plan/side view, the front view and the solid view as
    // laid out at 100 %, 150 % and 300 % (frames with a title bar).
    const std::vector<ScreenRect> atOne{
        {60, 48, 363, 380}, {449, 88, 371, 505}, {847, 296, 371, 296}, {60, 436, 422, 449}};
    auto scaled = [&](double f) {
        std::vector<ScreenRect> frames;
        for (const ScreenRect &r : atOne)
            frames.push_back(
                {int(r.left * f), int(r.top * f), int(r.width * f), int(r.height * f)});
        return frames;
    };
    struct Case {
        std::string name;
        ScreenRect available;
        std::vector<ScreenRect> laidOut;
        bool roomForAll;
    };
    const Case cases[] = {
        {"1280 × 1024 at 100 %", {0, 0, 1280, 1024}, atOne, true},
        {"1920 × 1200 at 150 %", {0, 0, 1920, 1200}, scaled(1.5), true},
        {"3840 × 2160 at 300 %", {0, 0, 3840, 2160}, scaled(3), true},
        {"1280 × 800 at 300 %: no room", {0, 0, 1280, 800}, scaled(3), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ScreenRect> placed = separateWindowFrames(c.available, c.laidOut);
        ASSERT_EQ(placed.size(), c.laidOut.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].width, c.laidOut[i].width);
            EXPECT_EQ(placed[i].height, c.laidOut[i].height);
            if (!c.roomForAll) {
                // No room: as laid out.
                EXPECT_EQ(placed[i].left, c.laidOut[i].left);
                EXPECT_EQ(placed[i].top, c.laidOut[i].top);
                continue;
            }
            EXPECT_LE(placed[i].right(), c.available.right()) << i;
            EXPECT_LE(placed[i].bottom(), c.available.bottom()) << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(placed[i], placed[j])) << i << " over " << j;
        }
    }
    // Frames that fit as laid out keep their places.
    const std::vector<ScreenRect> apart{{0, 0, 100, 100}, {200, 0, 100, 100}};
    const std::vector<ScreenRect> kept = separateWindowFrames({0, 0, 1920, 1080}, apart);
    EXPECT_EQ(kept[1].left, 200);
    EXPECT_EQ(kept[1].top, 0);
}

} // namespace
