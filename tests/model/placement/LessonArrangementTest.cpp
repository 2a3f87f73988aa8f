// The one window's room shared between the panel and the growing views, on
// the screens from the smallest to the largest at every display scale.
#include "model/placement/LessonArrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The views as their windows lay them out (layout units, 15 to a pixel at
// scale 1): the plan/side window 5535 × 7215 with its drawing 5295 × 6375 at
// (120, 120) and its buttons from 480 to 5055 below; the front view 5535 ×
// 4035 with its drawing 5295 × 3255 and its readouts from 360 to 5295.
GrowingView laidOutView(double scale, double formHeight, double drawingHeight, double stripLeft,
                        double stripRight) {
    const double px = scale / 15;
    const double centre = 120 + 5295 / 2.0;
    GrowingView v;
    v.fixedWidth = 240 * px;
    v.fixedHeight = (formHeight - drawingHeight) * px;
    v.drawingWidth = 5295 * px;
    v.drawingHeight = drawingHeight * px;
    v.leastWidth = (2 * std::max(centre - stripLeft, stripRight - centre) + 240) * px;
    v.shortSide = (std::min(5295.0, drawingHeight) * px - 4 * scale);
    return v;
}

GrowingView planView(double scale) {
    return laidOutView(scale, 7215, 6375, 480, 5055);
}
GrowingView frontView(double scale) {
    return laidOutView(scale, 4035, 3255, 360, 5295);
}

LessonRoom room(int width, int height, double scale) {
    LessonRoom r;
    r.width = width;
    r.height = height;
    r.panelWidth = static_cast<int>(std::lround(5415 * scale / 15));
    r.handle = 6;
    r.partWidth = 4;
    r.partHeight = 4 + static_cast<int>(std::lround(16 * scale));
    return r;
}

TEST(LessonArrangement, ZoomFitsTheTighterSide) {
    GrowingView v;
    v.fixedWidth = 20;
    v.fixedHeight = 60;
    v.drawingWidth = 400;
    v.drawingHeight = 200;
    v.leastWidth = 300;
    EXPECT_DOUBLE_EQ(fittingZoom(v, 820, 1000), 2.0);    // width the tighter
    EXPECT_DOUBLE_EQ(fittingZoom(v, 2000, 360), 1.5);    // height the tighter
    EXPECT_DOUBLE_EQ(fittingZoom(v, 50, 50), leastZoom); // scrolls rather than vanish
    // The controls below keep the view at least their width.
    EXPECT_DOUBLE_EQ(viewWidth(v, 0.5), 300.0);
    EXPECT_DOUBLE_EQ(viewWidth(v, 1), 420.0);
    EXPECT_DOUBLE_EQ(viewHeight(v, 1.5), 360.0);
}

// The width and height each view's part shows it in.
struct Part {
    int width, height;
};
struct Parts {
    Part plan, front, solid;
};

Parts partsOf(const LessonArrangement &a, const LessonRoom &r) {
    const int pw = r.partWidth, ph = r.partHeight;
    if (a.frontUnderPlan)
        return {{a.middle - pw, a.upper - ph},
                {a.middle - pw, a.lower - ph},
                {a.right - pw, r.height - ph}};
    return {
        {a.middle - pw, r.height - ph}, {a.right - pw, a.upper - ph}, {a.right - pw, a.lower - ph}};
}

// Every drawing's shorter side as its part shows it.
struct Sides {
    double plan, front;
    int solid;
};

Sides sidesOf(const Parts &p, const GrowingView &plan, const GrowingView &front) {
    return {fittingZoom(plan, p.plan.width, p.plan.height) * plan.shortSide,
            fittingZoom(front, p.front.width, p.front.height) * front.shortSide,
            std::min(p.solid.width, p.solid.height)};
}

void expectLeastSides(const Sides &s) {
    EXPECT_GE(s.plan, leastDrawingSide - 1e-9);
    EXPECT_GE(s.front, leastDrawingSide - 1e-9);
    EXPECT_GE(s.solid, leastDrawingSide);
}

// The shares fill the window; no view scrolls where the views' least widths
// fit beside the panel's least part; where the panel's part is narrower than
// the panel, it gave that room up for the drawings' least sides; and where
// the views share a column the panel is whole and the drawings have their
// least sides.
TEST(LessonArrangement, EveryScreenAtEveryScale) {
    struct Screen {
        int width, height;
    };
    const Screen screens[] = {{1280, 800},  {1280, 1024}, {1366, 768}, {1920, 1080},
                              {1920, 1200}, {2560, 1440}, {3840, 2160}};
    for (const Screen &s : screens)
        for (const double f : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " at " +
                         std::to_string(f));
            const LessonRoom r = room(s.width, s.height, f);
            const GrowingView plan = planView(f), front = frontView(f);
            const LessonArrangement a = arrangeLesson(r, plan, front);
            EXPECT_EQ(a.panel + a.middle + a.right + 2 * r.handle, s.width);
            EXPECT_EQ(a.upper + a.lower + r.handle, s.height);
            const int columns = s.width - 2 * r.handle - 3 * r.partWidth;
            const int panel = a.panel - r.partWidth;
            EXPECT_GE(panel, std::min(r.panelWidth, columns / 6) - 1);
            EXPECT_LE(panel, r.panelWidth + 1);

            const Parts p = partsOf(a, r);
            if (viewWidth(plan, leastZoom) + viewWidth(front, leastZoom) <= columns * 5 / 6) {
                EXPECT_GE(p.plan.width, viewWidth(plan, leastZoom));
                EXPECT_GE(p.front.width, viewWidth(front, leastZoom));
            }
            EXPECT_GE(p.front.height, viewHeight(front, leastZoom));
            const Sides sides = sidesOf(p, plan, front);
            if ((panel < r.panelWidth - 1 && panel > columns / 6 + 1) || a.frontUnderPlan)
                expectLeastSides(sides);
        }
}

// The cases a teacher meets most: the projector at 200 %, the small laptop
// at 150 %, a screen with room to spare.
TEST(LessonArrangement, ProjectorAndSmallLaptop) {
    struct Case {
        std::string name;
        int width, height;
        double scale;
        bool panelWhole, frontUnderPlan;
    };
    const Case cases[] = {
        {"1920 × 1080 at 200 %: the views in one column", 1920, 1080, 2.0, true, true},
        {"1280 × 800 at 150 %: the panel's part scrolls", 1280, 800, 1.5, false, false},
        {"1920 × 1080 at 100 %", 1920, 1080, 1.0, true, false},
        {"3840 × 2160 at 300 %", 3840, 2160, 3.0, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LessonRoom r = room(c.width, c.height, c.scale);
        const GrowingView plan = planView(c.scale), front = frontView(c.scale);
        const LessonArrangement a = arrangeLesson(r, plan, front);
        EXPECT_EQ(a.panel - r.partWidth >= r.panelWidth, c.panelWhole);
        EXPECT_EQ(a.frontUnderPlan, c.frontUnderPlan);
        const Parts p = partsOf(a, r);
        expectLeastSides(sidesOf(p, plan, front));
        EXPECT_GE(p.plan.width, viewWidth(plan, leastZoom));
        EXPECT_GE(p.front.width, viewWidth(front, leastZoom));
    }
}

// A kept arrangement is given to a splitter only when it is one it could
// have saved on this screen.
TEST(LessonArrangement, AKeptArrangementFitsItsSplitterOrIsPassedOver) {
    struct Case {
        std::string name;
        std::vector<int> sizes;
        bool fits;
    };
    const Case cases[] = {
        {"as arranged by hand", {400, 700, 800}, true},
        {"the whole screen's width", {600, 660, 660}, true},
        {"a pixel wider than the screen", {600, 660, 661}, false},
        {"the largest size of all, whose sum would overflow",
         {2147483647, 2147483647, 2147483647},
         false},
        {"a part of no width", {0, 960, 960}, false},
        {"a negative part", {-400, 1200, 1120}, false},
        {"a size for each of two parts only", {600, 1320}, false},
        {"a size too many", {600, 400, 400, 400}, false},
        {"nothing kept", {}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(arrangementFits(c.sizes, 3, 1920), c.fits) << c.name;
}

} // namespace
