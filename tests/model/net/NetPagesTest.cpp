// The sheets the net is printed on: orientation, tiles, marks, fitting.
#include "model/net/NetPages.h"
#include "model/net/Net.h"
#include "tests/support/PaperMeasures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

bool inside(const Box &b, Point2 p) {
    return p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
}

// Every point of every outline is drawn on some sheet.
void expectEverythingShown(const Net &net, const std::vector<NetPage> &pages) {
    int missing = 0;
    for (const NetOutline &o : net.outlines)
        for (const Polyline &line : o.paths)
            for (const Point2 &p : line) {
                bool shown = false;
                for (const NetPage &page : pages)
                    shown = shown || inside(page.clip, p);
                missing += shown ? 0 : 1;
            }
    EXPECT_EQ(missing, 0);
}

// The region a sheet shows lies within its printed area.
void expectWithinArea(const NetPage &p) {
    const Point2 topLeft = onSheet(p, {p.source.left, p.source.top});
    const Point2 bottomRight = onSheet(p, {p.clip.right, p.clip.bottom});
    EXPECT_GE(topLeft.x, pageMargin - 1e-9);
    EXPECT_GE(topLeft.y, pageMargin - 1e-9);
    EXPECT_LE(bottomRight.x, p.width - pageMargin + 1e-9);
    EXPECT_LE(bottomRight.y, p.height - pageMargin + 1e-9);
}

} // namespace

TEST(NetPages, PlansOfSheets) {
    struct Case {
        const char *name;
        Dimensions d;
        PageFit fit;
        Paper paper;
        std::vector<bool> landscape; // one per sheet
        double scale;                // of every sheet
        const char *firstHeading;
    };
    const Case cases[] = {
        // The sector, 583 x 332 mm, needs 3 x 2 landscape sheets, of which the
        // bottom right one would hold nothing; the tube 2 x 2 upright ones.
        {"start-up values in tiles",
         {130, 260, 115, 55},
         PageFit::TrueScale,
         {},
         {true, true, true, true, true, false, false, false, false},
         1,
         "円錐の側面  1/5枚目（1段目・1列目）  縮尺 1:1  ＋印を重ねて貼り合わせる"},
        {"start-up values fitted to the paper",
         {130, 260, 115, 55},
         PageFit::FitToPaper,
         {},
         {true, true},
         1.0 / 3,
         "円錐の側面  縮尺 1:3"},
        {"small net, each part on a sheet of its own",
         {50, 100, 50, 10},
         PageFit::TrueScale,
         {},
         {true, false},
         1,
         "円錐の側面  縮尺 1:1"},
        {"small net fitted stays at true scale",
         {50, 100, 50, 10},
         PageFit::FitToPaper,
         {},
         {true, false},
         1,
         "円錐の側面  縮尺 1:1"},
        {"small net on one A3 sheet",
         {50, 100, 50, 10},
         PageFit::TrueScale,
         {297, 420},
         {true},
         1,
         "展開図  縮尺 1:1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Net net = buildNet(c.d);
        const auto pages = planPages(net, c.fit, untranslated(), c.paper);
        ASSERT_EQ(pages.size(), c.landscape.size());
        EXPECT_EQ(pages[0].heading, c.firstHeading);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pages[i].landscape, c.landscape[i]);
            EXPECT_EQ(pages[i].landscape, pages[i].width > pages[i].height);
            EXPECT_DOUBLE_EQ(pages[i].scale, c.scale);
            expectWithinArea(pages[i]);
        }
        expectEverythingShown(net, pages);
    }
}

TEST(NetPages, TilesOverlapAndShareTheirMarks) {
    const Net net = buildNet({130, 260, 115, 55});
    const auto pages = planPages(net, PageFit::TrueScale);
    // The sector's tiles: 1, 2, 3 in the first row, 4, 5 in the second.
    const NetPage &a = pages[0], &b = pages[1], &below = pages[3];
    EXPECT_DOUBLE_EQ(a.source.right - b.source.left, tileOverlap);
    EXPECT_DOUBLE_EQ(a.source.bottom - below.source.top, tileOverlap);
    EXPECT_DOUBLE_EQ(a.source.width(), 297 - 2 * pageMargin);
    EXPECT_DOUBLE_EQ(a.source.height(), 210 - 2 * pageMargin);
    // Two marks in the middle of each overlap, on both sheets it joins.
    const auto shared = [](const NetPage &p, const NetPage &q) {
        int n = 0;
        for (const Point2 &m : p.marks)
            for (const Point2 &o : q.marks)
                n += m.x == o.x && m.y == o.y ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shared(a, b), 2);
    EXPECT_EQ(shared(a, below), 2);
    for (const Point2 &m : a.marks)
        EXPECT_TRUE((m.x > b.source.left && m.x < a.source.right) ||
                    (m.y > below.source.top && m.y < a.source.bottom));
    EXPECT_EQ(sheetsSummary(pages), "PDF・印刷: A4 9枚");
    EXPECT_EQ(sheetsSummary(planPages(net, PageFit::FitToPaper)), "PDF・印刷: A4 2枚（縮尺 1:3）");
}

// A piece of paper a sheet holds is never split: the tube's caps go whole
// onto sheets, two to a sheet where it holds both, beside a part that is
// larger than a sheet and tiled.
TEST(NetPages, PiecesThatFitASheetAreNeverSplit) {
    struct Case {
        const char *name;
        Dimensions d;
        bool paperModel;
        std::size_t capSheets; // the sheets the caps take
    };
    const Case cases[] = {
        // 126 mm caps: together wider than a sheet's area beside its strip.
        {"caps of the paper model, one to a sheet", {130, 260, 115, 55}, true, 2},
        {"small caps of the paper model, together", {130, 260, 115, 30}, true, 1},
        {"caps beside each other on a lying sheet", {130, 260, 115, 55}, false, 1},
        {"caps too wide to share a sheet", {150, 300, 100, 80}, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NetOptions o = c.paperModel ? paperModelOptions() : NetOptions{};
        o.endCaps = true;
        o.baseDisc = true;
        const Net net = buildNet(c.d, o);
        const std::vector<NetPage> pages = planPages(net, PageFit::TrueScale);
        std::set<std::size_t> capSheets;
        for (const char *id : {"cap-front", "cap-back", "base"}) {
            const Box piece = boundsOf(findOutline(net, id)->paths.front());
            // Whether some sheet, upright or lying, holds it at all.
            const double strip = c.paperModel ? calibrationStrip : 0;
            const double w = piece.width(), h = piece.height(), edge = 2 * pageMargin;
            const bool fits = (w <= 210 - edge && h <= 297 - edge - strip) ||
                              (w <= 297 - edge - strip && h <= 210 - edge);
            std::vector<std::size_t> whole;
            for (std::size_t i = 0; i < pages.size(); ++i)
                if (inside(pages[i].clip, {piece.left, piece.top}) &&
                    inside(pages[i].clip, {piece.right, piece.bottom}))
                    whole.push_back(i);
            EXPECT_EQ(!whole.empty(), fits) << id;
            if (std::string(id) != "base" && !whole.empty())
                capSheets.insert(whole.front());
        }
        EXPECT_EQ(capSheets.size(), c.capSheets);
        for (const NetPage &p : pages)
            expectWithinArea(p);
        expectEverythingShown(net, pages);
    }
}
