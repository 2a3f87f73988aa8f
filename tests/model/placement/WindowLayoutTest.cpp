// The layout at the start, the single window's frame on any screen, and the
// separate windows kept apart and on the screen.
#include "model/placement/WindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

bool inside(const ScreenRect &area, const ScreenRect &r) {
    return r.left >= area.left && r.top >= area.top && r.right() <= area.right() &&
           r.bottom() <= area.bottom();
}

// What a window manager's frame adds: a pixel on either side, a title bar of
// twenty pixels above and a pixel below.
constexpr int frameWidth = 2;
constexpr int frameHeight = 21;

int pixels(double layoutUnits, double scale) {
    return static_cast<int>(std::lround(layoutUnits * scale / 15));
}

// A view as its window lays it out at `scale` (layout units, 15 to a pixel at
// scale 1): the window `formWidth` × `formHeight` at (`left`, `top`), its
// drawing 5295 × `drawingHeight` at (120, 120) with its border, and the
// controls below it from `stripLeft` to `stripRight`.
SeparateWindow view(double scale, double left, double top, double formHeight, double drawingHeight,
                    double stripLeft, double stripRight) {
    GrowingView v;
    v.drawingWidth = 5295 * scale / 15;
    v.drawingHeight = drawingHeight * scale / 15;
    v.fixedWidth = pixels(5535, scale) - pixels(5295, scale);
    v.fixedHeight = pixels(formHeight, scale) - pixels(drawingHeight, scale);
    const double centre = 120 + 5295 / 2.0;
    v.leastWidth =
        2 * std::max(centre - stripLeft, stripRight - centre) * scale / 15 + v.fixedWidth;
    v.shortSide = std::min(v.drawingWidth, v.drawingHeight);
    return {{pixels(left, scale), pixels(top, scale), pixels(5535, scale) + frameWidth,
             pixels(formHeight, scale) + frameHeight},
            v};
}

// The panel, the plan/side view, the front view and the solid view as the
// program lays them out at `scale`, the solid view placed beside the front
// view or below the panel.
std::vector<SeparateWindow> laidOutWindows(const ScreenRect &available, double scale) {
    const SeparateWindow panel{{pixels(900, scale), pixels(720, scale),
                                pixels(5415, scale) + frameWidth,
                                pixels(360 + 5295, scale) + frameHeight},
                               std::nullopt};
    const SeparateWindow plan = view(scale, 6735, 1320, 7695, 6375, 480, 5055);
    const SeparateWindow front = view(scale, 12705, 4440, 4035, 3255, 360, 5295);
    const int side = pixels(420 * 15, scale);
    const GrowingView solidView{0, 0, double(side), double(side), 0, double(side)};
    const ScreenPoint at = solidWindowPlace(available, front.frame, panel.frame, side + frameWidth,
                                            side + frameHeight);
    const SeparateWindow solid{{at.x, at.y, side + frameWidth, side + frameHeight}, solidView};
    return {panel, plan, front, solid};
}

// On the screens of a classroom at the scales whose room is at least 640 × 360
// at scale 1: the four windows apart and inside the screen, the views shrunk
// as far as that needs, the panel whole; where even the views' least sizes
// find no room, each window inside the screen, the panel keeping to its top
// where it is taller.
TEST(WindowLayout, SeparateWindowsApartAndOnTheScreen) {
    struct Case {
        std::string name;
        int width, height;
        double scale;
        bool roomForAll;
    };
    const Case cases[] = {
        {"1280 × 800 at 100 %", 1280, 800, 1, true},
        {"1280 × 800 at 150 %", 1280, 800, 1.5, true},
        {"1280 × 800 at 200 %: the panel leaves too little beside it", 1280, 800, 2, false},
        {"1366 × 768 at 100 %", 1366, 768, 1, true},
        {"1366 × 768 at 150 %", 1366, 768, 1.5, true},
        {"1366 × 768 at 200 %: the panel leaves too little beside it", 1366, 768, 2, false},
        {"1600 × 1000 at 100 %", 1600, 1000, 1, true},
        {"1600 × 1000 at 150 %", 1600, 1000, 1.5, true},
        {"1600 × 1000 at 200 %", 1600, 1000, 2, true},
        {"1920 × 1080 at 100 %", 1920, 1080, 1, true},
        {"1920 × 1080 at 150 %", 1920, 1080, 1.5, true},
        {"1920 × 1080 at 200 %", 1920, 1080, 2, true},
        {"1920 × 1080 at 300 %: the panel is taller than the screen", 1920, 1080, 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect available{0, 0, c.width, c.height};
        const std::vector<SeparateWindow> laidOut = laidOutWindows(available, c.scale);
        const std::vector<ScreenRect> placed = separateWindowFrames(available, laidOut);
        ASSERT_EQ(placed.size(), laidOut.size());
        // The panel keeps its size; a view no larger than laid out, and no
        // smaller than its least.
        EXPECT_EQ(placed[0].width, laidOut[0].frame.width);
        EXPECT_EQ(placed[0].height, laidOut[0].frame.height);
        for (std::size_t i = 1; i < placed.size(); ++i) {
            const GrowingView &v = *laidOut[i].shrinks;
            EXPECT_LE(placed[i].width, laidOut[i].frame.width) << i;
            EXPECT_LE(placed[i].height, laidOut[i].frame.height) << i;
            EXPECT_GE(placed[i].width - frameWidth, std::floor(viewWidth(v, leastZoom))) << i;
            EXPECT_GE(placed[i].height - frameHeight, std::floor(viewHeight(v, leastZoom))) << i;
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (!c.roomForAll) {
                // Inside the area, but for the panel taller than it, which
                // keeps to the top.
                if (placed[i].height <= c.height)
                    EXPECT_TRUE(inside(available, placed[i])) << i;
                else
                    EXPECT_EQ(placed[i].top, 0) << i;
                continue;
            }
            EXPECT_TRUE(inside(available, placed[i])) << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(placed[i], placed[j])) << i << " over " << j;
        }
    }
}

// Where the windows fit as laid out they keep their places and sizes; where
// they fit only packed, they keep their sizes.
TEST(WindowLayout, SeparateWindowsShrinkOnlyWhereTheyMust) {
    const ScreenRect large{0, 0, 1920, 1080};
    const std::vector<SeparateWindow> atOne = laidOutWindows(large, 1);
    const std::vector<ScreenRect> placed = separateWindowFrames(large, atOne);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].left, atOne[i].frame.left) << i;
        EXPECT_EQ(placed[i].top, atOne[i].frame.top) << i;
        EXPECT_EQ(placed[i].width, atOne[i].frame.width) << i;
        EXPECT_EQ(placed[i].height, atOne[i].frame.height) << i;
    }
    const ScreenRect small{0, 0, 1280, 800};
    const std::vector<SeparateWindow> packedAtOne = laidOutWindows(small, 1);
    const std::vector<ScreenRect> packed = separateWindowFrames(small, packedAtOne);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        EXPECT_EQ(packed[i].width, packedAtOne[i].frame.width) << i;
        EXPECT_EQ(packed[i].height, packedAtOne[i].frame.height) << i;
    }
}

} // namespace
