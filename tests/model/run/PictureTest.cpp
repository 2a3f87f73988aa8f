// Pictures of the views: the file formats, the caption and where the parts go.
#include "model/run/Picture.h"
#include "model/run/PictureLayout.h"

#include <cmath>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// These tests follow a picture from its file name, which decides the format, through its caption
// lines to the sheet and the page it is fitted on. planSheet and fitPicture work on sizes and
// rectangles alone, so nothing has to be drawn. Expected sheet positions are built from
// sheetMargin and nameGap rather than fixed numbers.
TEST(Picture, FormatFromTheFileName) {
    struct Case {
        const char *file;
        PictureFormat format;
    };
    // Only the last extension of the last path part counts, in either case of letters: the dot in
    // "a.svg/views" belongs to the directory, and "views.png.txt" ends in txt.
    const Case cases[] = {
        {"views.png", PictureFormat::Png},
        {"dir/Views.PNG", PictureFormat::Png},
        {"a.b/views.svg", PictureFormat::Svg},
        {"views.SvG", PictureFormat::Svg},
        {"views.pdf", PictureFormat::None},
        {"views", PictureFormat::None},
        {"a.svg/views", PictureFormat::None},
        {"views.png.txt", PictureFormat::None},
        {"", PictureFormat::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pictureFormat(c.file), c.format) << c.file;
}

TEST(Picture, CaptionNamesTheParametersAsThePanelShowsThem) {
    EXPECT_EQ(
        pictureCaption("正面図", {130, 260, 115, 55}),
        (std::vector<std::string>{"正面図", "円錐の底辺(半径) R = 130.0　円錐の高さ H = 260.0",
                                  "円柱の中心の高さ h = 115.0　円柱の太さ(半径) r = 55.0"}));
    // 120.25 is exact in binary and so a true tie, which must round up to 120.3. Rounding ties to
    // even would give 120.2.
    EXPECT_EQ(pictureCaption("", {120.25, 250, 110.04, 40})[1],
              "円錐の底辺(半径) R = 120.3　円錐の高さ H = 250.0");
    EXPECT_EQ(pictureCaption("", {120.25, 250, 110.04, 40})[2],
              "円柱の中心の高さ h = 110.0　円柱の太さ(半径) r = 40.0");
}

TEST(PictureLayout, ViewsSideBySideWithTheirNamesAndTheCaptionBelow) {
    // The plan and side view and the front view as the program has them.
    const SheetPlan plan =
        planSheet({{349, 421}, {349, 213}}, {{100, 16}, {40, 16}}, {{200, 17}, {300, 17}});
    const double m = sheetMargin;
    // The size is asserted first because the next lines index the vector.
    ASSERT_EQ(plan.views.size(), 2u);
    EXPECT_EQ(plan.views[0], (PictureRect{m, m, 349, 421}));
    EXPECT_EQ(plan.views[1], (PictureRect{m + 349 + m, m, 349, 213}));
    ASSERT_EQ(plan.names.size(), 2u);
    // Each name just under its own view, the caption under the lowest name.
    EXPECT_EQ(plan.names[0], (PictureRect{m + (349 - 100) / 2.0, m + 421 + nameGap, 100, 16}));
    // The shorter view's name sits under its own bottom edge, at 213, not level with the name
    // under the 421 high view.
    EXPECT_EQ(plan.names[1],
              (PictureRect{m + 349 + m + (349 - 40) / 2.0, m + 213 + nameGap, 40, 16}));
    // The caption starts one margin below the lowest name, which belongs to the taller view.
    const double captionTop = m + 421 + nameGap + 16 + m;
    ASSERT_EQ(plan.lines.size(), 2u);
    EXPECT_EQ(plan.lines[0], (PictureRect{m, captionTop, 200, 17}));
    // Caption lines are stacked with no gap, each starting at the left margin.
    EXPECT_EQ(plan.lines[1], (PictureRect{m, captionTop + 17, 300, 17}));
    // The two views with three margins are wider than the longest line, 300, with two, so the
    // views set the width here.
    EXPECT_EQ(plan.size, (PictureSize{m + 349 + m + 349 + m, captionTop + 34 + m}));
}

TEST(PictureLayout, SheetSizes) {
    struct Case {
        std::string name;
        std::vector<PictureSize> views, names, lines;
        PictureSize size;
    };
    const double m = sheetMargin;
    // Without names or lines their gaps disappear too, leaving two margins in each direction. The
    // wider of views and caption sets the width, and fractions are rounded up only on the total.
    const Case cases[] = {
        {"one view alone", {{349, 213}}, {}, {}, {349 + 2 * m, 213 + 2 * m}},
        {"a caption wider than the view",
         {{100, 50}},
         {},
         {{250.2, 10}},
         {std::ceil(m + 250.2 + m), m + 50 + m + 10 + m}},
        {"fractions rounded up",
         {{10.5, 20.25}},
         {},
         {},
         {std::ceil(10.5 + 2 * m), std::ceil(20.25 + 2 * m)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(planSheet(c.views, c.names, c.lines).size, c.size);
    }
}

TEST(PictureLayout, FitOnThePage) {
    struct Case {
        std::string name;
        PictureSize picture;
        PictureRect page, expected;
    };
    // The scale is the smaller of the two side ratios. For 100 by 200 on 1000 by 400 that is
    // min(10, 2) = 2, giving 200 by 400 with (1000 - 200) / 2 = 400 to its left. Spare height
    // stays below the picture. A picture of no size, which has no ratio, gives an empty rectangle
    // at the page's corner.
    const Case cases[] = {
        {"tall picture on a wide page: full height, centred across",
         {100, 200},
         {10, 20, 1000, 400},
         {10 + 400, 20, 200, 400}},
        {"wide picture on a tall page: full width, at the top",
         {300, 100},
         {0, 0, 600, 900},
         {0, 0, 600, 200}},
        {"larger than the page: made smaller", {2000, 1000}, {5, 5, 500, 500}, {5, 5, 500, 250}},
        {"no picture", {0, 0}, {5, 5, 500, 500}, {5, 5, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitPicture(c.picture, c.page), c.expected);
    }
}
