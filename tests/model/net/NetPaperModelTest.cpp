// The paper model: a net that can be cut out, folded and glued together.
// Every edge that is glued has one tab, every hole its numbered marks at the
// same places as the tube's meeting line, and every sheet its calibration.
#include "model/net/NetPaperModel.h"
#include "model/geometry/ConeDevelopment.h"
#include "model/net/Net.h"
#include "model/net/NetOrdinates.h"
#include "model/net/NetPages.h"
#include "model/net/NetSvg.h"
#include "model/parameters/Validation.h"
#include "tests/model/NetLabelCheck.h"
#include "tests/support/CaseName.h"
#include "tests/support/PaperMeasures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

const double pi = 4 * std::atan(1.0);

struct PaperCase {
    const char *name;
    Dimensions d;
    std::size_t marks; // numbered marks on each hole
    double seam = 0;   // degrees
};

const PaperCase paperCases[] = {
    {"start-up values", {130, 260, 115, 55}, 12},
    {"start-up values, seam moved to the back", {130, 260, 115, 55}, 12, 25},
    {"start-up values, seam moved to the front", {130, 260, 115, 55}, 12, -25},
    {"r = 70 sticks out", {130, 260, 115, 70}, 10},
    {"thin cylinder near the apex", {50, 300, 240, 9}, 12},
};

void PrintTo(const PaperCase &c, std::ostream *out) {
    *out << c.name;
}

NetOptions optionsFor(const PaperCase &c) {
    NetOptions o = paperModelOptions();
    o.seam = c.seam;
    return o;
}

double distanceToSegment(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, n2 = dx * dx + dy * dy;
    const double f = n2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / n2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - f * dx, p.y - a.y - f * dy);
}

double distanceToLine(Point2 p, const Polyline &line, bool closed) {
    double least = INFINITY;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
        least = std::min(least, distanceToSegment(p, line[i], line[(i + 1) % n]));
    return least;
}

// The arc length from the line's start to its point nearest p.
double positionOn(const Polyline &line, Point2 p) {
    double best = INFINITY, at = 0, run = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Point2 a = line[i], b = line[i + 1];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const double f =
            len > 0
                ? std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (len * len),
                             0.0, 1.0)
                : 0;
        const double d = std::hypot(p.x - a.x - f * (b.x - a.x), p.y - a.y - f * (b.y - a.y));
        if (d < best) {
            best = d;
            at = run + f * len;
        }
        run += len;
    }
    return at;
}

Point2 middleOf(const Polyline &tick) {
    return {(tick.front().x + tick.back().x) / 2, (tick.front().y + tick.back().y) / 2};
}

class PaperModel : public testing::TestWithParam<PaperCase> {};

} // namespace

// The model assembled in thought: the seam of each piece of the cone's side
// and the tube's join have one tab each, on one side only; the tube's tabs
// stand on its meeting lines and none on the holes, so each line where tube
// and cone meet is glued once.
TEST_P(PaperModel, EveryGluedEdgeHasOneTab) {
    const PaperCase &c = GetParam();
    const Net net = buildNet(c.d, optionsFor(c));
    const NetOutline *tabs = findOutline(net, "tabs");
    ASSERT_TRUE(tabs);
    std::vector<const NetOutline *> pieces;
    for (const NetOutline &o : net.outlines)
        if (o.id == "cone" || o.id.rfind("cone-", 0) == 0)
            pieces.push_back(&o);
    const Polyline &tube = findOutline(net, "cylinder")->paths[0];
    // The seam's edges: each piece's first edge takes a tab, its last none.
    std::map<std::string, int> onEdge;
    for (const Polyline &t : tabs->paths) {
        const Point2 a = t.front(), b = t.back();
        for (const NetOutline *p : pieces) {
            const Polyline &line = p->paths[0];
            const auto on = [&](Point2 q, Point2 e0, Point2 e1) {
                return distanceToSegment(q, e0, e1) < 1e-6;
            };
            if (on(a, line[0], line[1]) && on(b, line[0], line[1]))
                ++onEdge[p->id + " first"];
            if (on(a, line.back(), line.front()) && on(b, line.back(), line.front()))
                ++onEdge[p->id + " last"];
        }
        if (std::fabs(a.x - tube[1].x) < 1e-6 && std::fabs(b.x - tube[1].x) < 1e-6)
            ++onEdge["tube right"];
        if (std::fabs(a.x - tube[0].x) < 1e-6 && std::fabs(b.x - tube[0].x) < 1e-6)
            ++onEdge["tube left"];
    }
    for (const NetOutline *p : pieces) {
        EXPECT_EQ(onEdge[p->id + " first"], 1) << p->id;
        EXPECT_EQ(onEdge[p->id + " last"], 0) << p->id;
    }
    EXPECT_EQ(onEdge["tube right"], 1);
    EXPECT_EQ(onEdge["tube left"], 0);

    // The tube's tabs: their feet on the meeting line of their side, going
    // towards the tube's middle, and none reaching across it.
    const double middle = (tube[0].y + tube[2].y) / 2;
    for (const char *side : {"front", "back"}) {
        SCOPED_TRACE(side);
        const bool front = std::string(side) == "front";
        const NetOutline *sideTabs = findOutline(net, std::string("tabs-") + side);
        const NetOutline *line = findOutline(net, std::string("cut-") + side);
        ASSERT_TRUE(sideTabs && line);
        ASSERT_FALSE(sideTabs->paths.empty());
        double covered = 0, total = 0;
        for (const Polyline &l : line->paths)
            total += lengthOf(l, false);
        for (const Polyline &t : sideTabs->paths) {
            ASSERT_EQ(t.size(), 4u);
            double nearest = INFINITY;
            for (const Point2 &end : {t.front(), t.back()}) {
                nearest = INFINITY;
                for (const Polyline &l : line->paths)
                    nearest = std::min(nearest, distanceToLine(end, l, false));
                EXPECT_LT(nearest, 1e-6);
            }
            for (const Point2 &outer : {t[1], t[2]})
                EXPECT_LT((outer.y - middle) * (front ? 1 : -1), 0);
            covered += std::hypot(t.back().x - t.front().x, t.back().y - t.front().y);
        }
        // Only where the tube lies too short a way inside the cone for a
        // tab is the line left without: for the thin cylinder near the apex
        // along more than half of it.
        EXPECT_GT(covered, 0.4 * total);
        // No tab of the tube's stands on a hole.
        const Polyline &hole = findOutline(net, std::string("hole-") + side)->paths[0];
        for (const Polyline &t : sideTabs->paths)
            EXPECT_GT(distanceToLine(t.front(), hole, true), 1);
    }
}

// Mark k on a hole and mark k on the tube's meeting line are the same point
// of the meeting curve: developing keeps lengths, so the way along the hole's
// outline from one mark to the next is the way along the tube's line.
TEST_P(PaperModel, HolesAndTubeCarryTheSameMarks) {
    const PaperCase &c = GetParam();
    const Net net = buildNet(c.d, optionsFor(c));
    const NetOutline *marks = findOutline(net, "marks");
    ASSERT_TRUE(marks);
    ASSERT_EQ(marks->paths.size(), 4 * c.marks);
    const std::vector<int> numbers = markNumbers(c.d);
    ASSERT_EQ(numbers.size(), c.marks);

    std::map<std::string, std::vector<double>> at; // positions along each line, by number
    for (const Polyline &tick : marks->paths) {
        const Point2 m = middleOf(tick);
        int found = 0;
        for (const char *id : {"hole-front", "hole-back"}) {
            const Polyline &hole = findOutline(net, id)->paths[0];
            if (distanceToLine(m, hole, true) < 0.01) {
                Polyline closed = hole;
                closed.push_back(hole.front());
                at[id].push_back(positionOn(closed, m));
                ++found;
            }
        }
        for (const char *id : {"cut-front", "cut-back"}) {
            // The tube's line as one, its stretches joined in order.
            Polyline joined;
            for (const Polyline &l : findOutline(net, id)->paths)
                joined.insert(joined.end(), l.begin(), l.end());
            if (distanceToLine(m, joined, false) < 0.01) {
                at[id].push_back(positionOn(joined, m));
                ++found;
            }
        }
        EXPECT_EQ(found, 1);
    }
    // The labels: every number four times, and the holes and the tube's
    // lines named front and back.
    std::map<std::string, int> labels;
    for (const NetText &t : net.texts)
        ++labels[t.text];
    for (int k : numbers)
        EXPECT_EQ(labels[std::to_string(k)], 4) << k;
    EXPECT_EQ(labels["前"], 2);
    EXPECT_EQ(labels["後"], 2);

    // Between marks that follow each other on the curve (in a cone in pieces
    // the stretches with no gap between), the same way on hole and tube.
    for (const auto &[hole, tubeLine] :
         {std::pair{"hole-front", "cut-front"}, std::pair{"hole-back", "cut-back"}}) {
        SCOPED_TRACE(hole);
        const std::vector<double> &h = at[hole], &t = at[tubeLine];
        ASSERT_EQ(h.size(), c.marks);
        ASSERT_EQ(t.size(), c.marks);
        for (std::size_t i = 0; i + 1 < c.marks; ++i) {
            if (numbers[i + 1] != numbers[i] + 1)
                continue;
            const double along = std::fabs(t[i + 1] - t[i]);
            // The hole's outline may run the other way round.
            const double perimeter = lengthOf(findOutline(net, hole)->paths[0], true);
            double onHole = std::fabs(h[i + 1] - h[i]);
            onHole = std::min(onHole, perimeter - onHole);
            EXPECT_NEAR(onHole, along, 0.05) << numbers[i];
        }
    }
}

// Every sheet shows a 50 mm calibration square, and every alignment mark
// of a tiled part lies on exactly two sheets.
TEST_P(PaperModel, SheetsCarryCalibrationAndMarksInPairs) {
    const PaperCase &c = GetParam();
    const Net net = buildNet(c.d, optionsFor(c));
    const Polyline &square = findOutline(net, "calibration")->paths[0];
    EXPECT_NEAR(boundsOf(square).width(), calibrationSide, 1e-9);
    EXPECT_NEAR(boundsOf(square).height(), calibrationSide, 1e-9);
    EXPECT_EQ(calibrationSide, 50);
    for (PageFit fit : {PageFit::TrueScale, PageFit::FitToPaper}) {
        const std::vector<NetPage> pages = planPages(net, fit);
        ASSERT_FALSE(pages.empty());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const NetPage &p = pages[i];
            const bool own = !p.sheetLines.empty();
            // On its own sheet the square is drawn at 1:1 with the
            // instructions; elsewhere in the sheet's strip.
            if (own) {
                ASSERT_EQ(p.sheetLines[0].size(), 5u);
                const Box b = boundsOf(p.sheetLines[0]);
                EXPECT_NEAR(b.width(), 50, 1e-9);
                EXPECT_NEAR(b.height(), 50, 1e-9);
                EXPECT_GE(b.left, pageMargin - 1e-9);
                EXPECT_LE(b.right, p.width - pageMargin + 1e-9);
                EXPECT_LE(b.bottom, p.height - pageMargin + 1e-9);
                // The strip lies beside the net's region.
                const Point2 end = onSheet(p, {p.clip.right, p.clip.bottom});
                EXPECT_TRUE(b.left >= end.x || b.top >= end.y) << i;
            } else {
                EXPECT_EQ(p.scale, 1) << i;
                EXPECT_LE(p.clip.left, net.calibration.left) << i;
                EXPECT_GE(p.clip.right, net.calibration.right) << i;
            }
            for (const Point2 &m : p.marks) {
                int sheets = 0;
                for (const NetPage &q : pages)
                    for (const Point2 &n : q.marks)
                        sheets += n.x == m.x && n.y == m.y ? 1 : 0;
                EXPECT_EQ(sheets, 2) << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, PaperModel, testing::ValuesIn(paperCases),
                         [](const auto &p) { return caseName(p); });

// The match numbers and the names stand where they can be read: off the cut
// lines, the tabs, the ticks and each other, on the paper, each number
// nearer a tick of its own than any other (tests/model/NetLabelCheck.h).
struct LabelCase {
    const char *name;
    Dimensions d;
    double thickness = 0;
    double seam = 0;
};

const LabelCase labelCases[] = {
    // The tube's mark 1 stands on its left edge.
    {"start-up values", {130, 260, 115, 55}},
    {"start-up values, thick sheet", {130, 260, 115, 55}, 3},
    {"start-up values, seam at the end of its range", {130, 260, 115, 55}, 0, 33},
    // Marks 4 and 5, and 9 and 10, crowd where the holes turn sharply.
    {"crowded marks of a thin cylinder sticking out", {69.9, 282.1, 220, 15.1}},
    {"crowded marks, thick sheet", {69.9, 282.1, 220, 15.1}, 1.5},
    {"r = 70 sticks out", {130, 260, 115, 70}},
    {"r = 70 sticks out, thick sheet", {130, 260, 115, 70}, 3},
    // The front and the back hole all but meet: one number serves both.
    {"holes nearly meet near the apex", {54.3, 294.4, 238.2, 10.2}},
    // The hole all but reaches the base.
    {"hole near the base", {80, 293.6, 44.3, 42.3}},
    {"seam beside the holes of a thin cylinder", {139.6, 249, 15.7, 11.1}, 0, 84},
};

void PrintTo(const LabelCase &c, std::ostream *out) {
    *out << c.name;
}

class NetLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(NetLabels, StandClearOfLinesAndEachOther) {
    const LabelCase &c = GetParam();
    ASSERT_EQ(validate(c.d).refusal, Refusal::None);
    NetOptions o = paperModelOptions();
    o.thickness = c.thickness;
    o.seam = c.seam;
    const Net net = buildNet(c.d, o);
    EXPECT_EQ(label_check::labelFaults(net, meanSurface(c.d, c.thickness)), "");
}

INSTANTIATE_TEST_SUITE_P(Sets, NetLabels, testing::ValuesIn(labelCases),
                         [](const auto &p) { return caseName(p); });

// The mean surface of sheet material: the tube is developed at r + t/2, the
// cone's side moved out by t/2 along its normal, whose base edge lies
// t/2 / cos(half apex angle) further out; no thickness keeps the net.
TEST(PaperModel, ThicknessDevelopsTheMeanSurface) {
    const Dimensions d{130, 260, 115, 55};
    NetOptions o = paperModelOptions();
    const Net flat = buildNet(d, o);
    o.thickness = 2;
    const Net thick = buildNet(d, o);
    const double L = std::hypot(d.coneRadius, d.coneHeight);
    EXPECT_NEAR(boundsOf(findOutline(thick, "cylinder")->paths[0]).width(), 2 * pi * 56, 1e-9);
    const Polyline &sector = findOutline(thick, "cone")->paths[0];
    // The arc is the sector's outline without its two straight edges.
    const double arc = lengthOf(sector, true) -
                       2 * std::hypot(sector[1].x - sector[0].x, sector[1].y - sector[0].y);
    EXPECT_NEAR(arc, 2 * pi * (d.coneRadius + 1 * L / d.coneHeight), 0.01);
    bool stated = false;
    for (const NetText &t : thick.texts)
        stated = stated || t.text == "板厚 2 mm: 板の厚さの中央の面で展開";
    EXPECT_TRUE(stated);
    // With no thickness the outlines are today's, point for point.
    const Net plain = buildNet(d);
    for (const char *id : {"cone", "hole-front", "cylinder"}) {
        const Polyline &a = findOutline(flat, id)->paths[0], &b = findOutline(plain, id)->paths[0];
        ASSERT_EQ(a.size(), b.size()) << id;
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_LT(std::hypot(a[i].x - a[0].x - (b[i].x - b[0].x),
                                 a[i].y - a[0].y - (b[i].y - b[0].y)),
                      1e-9)
                << id << i;
    }
}

// Paper narrower than 2 mm between the holes is warned of and marked.
TEST(PaperModel, ThinPaperIsMarked) {
    const Net touching = buildNet({150, 200, 100, 59.995}, paperModelOptions());
    EXPECT_EQ(thinWarning(touching), "紙が 2 mm より細くなる部分があります");
    ASSERT_TRUE(findOutline(touching, "thin"));
    EXPECT_FALSE(touching.thinPlaces.empty());
    const Net roomy = buildNet({130, 260, 115, 55}, paperModelOptions());
    EXPECT_EQ(thinWarning(roomy), "");
    EXPECT_FALSE(findOutline(roomy, "thin"));
}

// Where a strip of paper narrower than 2 mm is expected on the cone's side.
enum class Thin { None, BetweenHoles, Seam, Base, Tip };

struct ThinCase {
    const char *name;
    Dimensions d;
    double seam; // degrees
    Thin where;
};

const ThinCase thinCases[] = {
    {"start-up values", {130, 260, 115, 55}, 0, Thin::None},
    {"r = 70 sticks out", {130, 260, 115, 70}, 0, Thin::None},
    {"cylinder nearly touches the side", {150, 200, 100, 59.995}, 0, Thin::BetweenHoles},
    {"cylinder nearly touches the side, at the seam", {150, 200, 100, 59.995}, 0, Thin::Seam},
    {"hole 1 mm above the base", {130, 260, 56, 55}, 0, Thin::Base},
    {"seam moved next to a hole near the apex", {50, 300, 240, 9}, 23, Thin::Seam},
    {"sticks out 1 mm above the base", {150, 200, 76, 75}, 0, Thin::Base},
    {"sticks out leaving a sliver of the tip", {150, 100, 54, 45}, 0, Thin::Tip},
};

void PrintTo(const ThinCase &c, std::ostream *out) {
    *out << c.name;
}

class ThinPaper : public testing::TestWithParam<ThinCase> {};

// Each thin strip of the cone's side is found where it is, the paper there
// is truly narrow, and the net marks it, says so under the part and in the
// warning, and draws the marks in the SVG.
TEST_P(ThinPaper, FoundMarkedAndWarned) {
    const ThinCase &c = GetParam();
    ASSERT_EQ(validate(c.d).refusal, Refusal::None);
    const ConeDevelopment cone = developCone(c.d);
    const std::vector<Point2> places = thinPlaces(c.d, cone, c.seam);
    NetOptions o = paperModelOptions();
    o.seam = c.seam;
    const Net net = buildNet(c.d, o);
    const std::string svg = netSvg(net);
    bool captioned = false;
    for (const NetText &t : net.texts)
        captioned = captioned || t.text == "紙が 2 mm より細くなる部分があります（赤い丸）";
    if (c.where == Thin::None) {
        EXPECT_TRUE(places.empty());
        EXPECT_TRUE(net.thinPlaces.empty());
        EXPECT_EQ(thinWarning(net), "");
        EXPECT_FALSE(captioned);
        EXPECT_EQ(svg.find("id=\"thin\""), std::string::npos);
        return;
    }
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(net.thinPlaces.size(), places.size());
    EXPECT_EQ(thinWarning(net), "紙が 2 mm より細くなる部分があります");
    EXPECT_TRUE(captioned);
    ASSERT_NE(findOutline(net, "thin"), nullptr);
    EXPECT_EQ(findOutline(net, "thin")->paths.size(), places.size());
    EXPECT_NE(svg.find("id=\"thin\""), std::string::npos);

    // The cut lines of the side as they lie with the seam moved: the pieces
    // stay, the holes turn.
    std::vector<Polyline> cuts = cone.pieces;
    if (!cone.band.present)
        for (const Polyline *hole : {&cone.holeFront, &cone.holeBack}) {
            Polyline turned;
            for (const Point2 &p : *hole)
                turned.push_back(turnedBySeam(c.d, p, c.seam));
            cuts.push_back(std::move(turned));
        }
    const Sector &s = cone.sector;
    const Point2 first{std::cos(-pi / 2 - s.angle / 2), -std::sin(-pi / 2 - s.angle / 2)};
    const Point2 second{std::cos(-pi / 2 + s.angle / 2), -std::sin(-pi / 2 + s.angle / 2)};
    bool whereExpected = false;
    for (const Point2 &p : places) {
        // A mark stands in the middle of a strip narrower than 2 mm: within
        // 1 mm of a cut line.
        double edge = INFINITY;
        for (const Polyline &cut : cuts)
            edge = std::min(edge, distanceToLine(p, cut, true));
        EXPECT_LT(edge, 1) << p.x << ", " << p.y;
        const double fromApex = std::hypot(p.x, p.y);
        const auto offEdge = [&](Point2 e) { return std::fabs(p.x * e.y - p.y * e.x); };
        switch (c.where) {
        case Thin::BetweenHoles: // on the sector's middle, turned with the seam
            whereExpected = whereExpected || std::fabs(p.x) < 1e-6;
            break;
        case Thin::Seam:
            whereExpected = whereExpected || std::min(offEdge(first), offEdge(second)) < thinStrip;
            break;
        case Thin::Base:
            whereExpected = whereExpected || s.radius - fromApex < thinStrip;
            break;
        case Thin::Tip:
            whereExpected = whereExpected || fromApex < thinStrip;
            break;
        case Thin::None:
            break;
        }
    }
    EXPECT_TRUE(whereExpected);
}

INSTANTIATE_TEST_SUITE_P(Sets, ThinPaper, testing::ValuesIn(thinCases),
                         caseName<testing::TestParamInfo<ThinCase>>);

// The tube: a strip between the tabs going in from the front and those from
// the back, or between a meeting line and the tube's end, narrower than
// 2 mm is found; tabs 2 mm apart and a line 2 mm from the end are not.
TEST(PaperModel, ThinStripsOfTheTube) {
    TubeDevelopment tube;
    tube.width = 100;
    tube.length = 60;
    tube.outline = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
    tube.cutFront = {{{0, 20}, {50, 2.5}, {100, 20}}};
    tube.cutBack = {{{0, 40}, {50, 57.5}, {100, 40}}};
    const auto tabs = [](double from, double to) {
        TabDrawing t;
        t.cuts = {{{10, from}, {13, to}, {21, to}, {24, from}}};
        return t;
    };
    EXPECT_TRUE(tubeThinPlaces(tube, tabs(20, 29), tabs(40, 31)).empty());
    const std::vector<Point2> between = tubeThinPlaces(tube, tabs(20, 29.5), tabs(40, 30.5));
    ASSERT_EQ(between.size(), 1u);
    EXPECT_NEAR(between[0].y, 30, 1e-9);
    EXPECT_GT(between[0].x, 13 - 1e-9);
    EXPECT_LT(between[0].x, 21 + 1e-9);
    tube.cutFront[0][1].y = 1.5;
    const std::vector<Point2> end = tubeThinPlaces(tube, tabs(20, 29), tabs(40, 31));
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NEAR(end[0].x, 50, 1e-9);
    EXPECT_NEAR(end[0].y, 0.75, 1e-9);
}

// The seam moves between the holes: at the end of its range the paper
// between the seam and a hole is thin, and the holes keep their shape.
TEST(PaperModel, SeamMovesBetweenTheHoles) {
    const Dimensions d{130, 260, 115, 55};
    const SeamRange range = seamRange(d);
    EXPECT_LT(range.from, -20);
    EXPECT_GT(range.to, 20);
    EXPECT_EQ(seamRange({130, 260, 115, 70}).to, 0); // a cone in pieces
    NetOptions o = paperModelOptions();
    const Net plain = buildNet(d, o);
    o.seam = range.to;
    const Net moved = buildNet(d, o);
    const Polyline &a = findOutline(plain, "hole-back")->paths[0];
    const Polyline &b = findOutline(moved, "hole-back")->paths[0];
    EXPECT_NEAR(enclosedArea(a), enclosedArea(b), 1e-6 * enclosedArea(a));
    EXPECT_NEAR(lengthOf(a, true), lengthOf(b, true), 1e-9 * lengthOf(a, true));
    // The back hole now lies within a degree of azimuth of the seam's edge.
    const Polyline &sector = findOutline(moved, "cone")->paths[0];
    double least = INFINITY;
    for (const Point2 &p : b)
        least = std::min(least, distanceToSegment(p, sector[0], sector[1]));
    EXPECT_LT(least, 6);
    EXPECT_GT(least, 0);
    const auto rows = ordinateRows(d, 12, range.to);
    const auto straight = ordinateRows(d, 12);
    EXPECT_NEAR(*straight[0].coneFrontArc - *rows[0].coneFrontArc,
                range.to * pi / 180 * d.coneRadius, 1e-9);
}

// The optional discs: the cone's base and the tube's two ends, each with
// tabs all round outside its circle.
TEST(PaperModel, OptionalDiscs) {
    NetOptions o = paperModelOptions();
    o.baseDisc = true;
    o.endCaps = true;
    const Net net = buildNet({130, 260, 115, 55}, o);
    for (const auto &[id, radius] :
         {std::pair{"base", 130.0}, std::pair{"cap-front", 55.0}, std::pair{"cap-back", 55.0}}) {
        const NetOutline *disc = findOutline(net, id);
        ASSERT_TRUE(disc) << id;
        const Box b = boundsOf(disc->paths[0]);
        EXPECT_NEAR(b.width(), 2 * (radius + tabWidth), 0.5) << id;
    }
    EXPECT_EQ(net.parts.size(), 5u);
    for (std::size_t i = 1; i < net.parts.size(); ++i)
        EXPECT_GE(net.parts[i].bounds.left, net.parts[i - 1].bounds.right);
}

// The ordinate table: every entry is a point of the net's meeting lines and
// holes, measured as the table says; beside the cone there is none.
TEST(PaperModel, OrdinatesMeasureTheNet) {
    for (const Dimensions &d : {Dimensions{130, 260, 115, 55}, Dimensions{130, 260, 115, 70}}) {
        SCOPED_TRACE(d.cylRadius);
        const Net net = buildNet(d);
        const Polyline &sector = findOutline(net, d.cylRadius == 55 ? "cone" : "cone-1")->paths[0];
        const Polyline &tube = findOutline(net, "cylinder")->paths[0];
        const double L = std::hypot(d.coneRadius, d.coneHeight);
        const Sector s = sectorOf(d);
        // The sector's apex on the net.
        const Point2 apex = d.cylRadius == 55 ? sector[0] : Point2{};
        for (int divisions : ordinateChoices) {
            const auto rows = ordinateRows(d, divisions);
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(divisions));
            int empty = 0;
            for (const OrdinateRow &r : rows) {
                EXPECT_NEAR(r.along, d.cylRadius * r.degrees * pi / 180, 1e-9);
                if (!r.tubeFront) {
                    ++empty;
                    continue;
                }
                const auto near = [&](const char *id, Point2 p) {
                    double least = INFINITY;
                    for (const Polyline &l : findOutline(net, id)->paths)
                        least = std::min(least, distanceToLine(p, l, false));
                    return least;
                };
                EXPECT_LT(near("cut-front", {tube[0].x + r.along, tube[0].y + *r.tubeFront}), 0.01);
                EXPECT_LT(near("cut-back", {tube[0].x + r.along, tube[0].y + *r.tubeBack}), 0.01);
                if (d.cylRadius != 55)
                    continue; // the cone in pieces has its apex off the net
                for (const auto &[id, arc, up] :
                     {std::tuple{"hole-front", *r.coneFrontArc, *r.coneFrontUp},
                      std::tuple{"hole-back", *r.coneBackArc, *r.coneBackUp}}) {
                    const Point2 q = onPaper(s, {L - up, arc / L});
                    EXPECT_LT(near(id, {apex.x + q.x, apex.y + q.y}), 0.01) << id;
                }
            }
            EXPECT_EQ(empty > 0, d.cylRadius == 70);
        }
    }
    NetOptions o = paperModelOptions();
    o.ordinateDivisions = 16;
    const auto pages = planPages(buildNet({130, 260, 115, 55}, o), PageFit::TrueScale);
    const NetPage &table = pages.back();
    EXPECT_TRUE(table.clip.empty());
    EXPECT_EQ(table.heading, "座標表（円柱の周を 16 等分、単位 mm）");
    // A header, 16 rows of 9 cells and the calibration's captions.
    int cells = 0;
    for (const NetText &t : table.sheetTexts)
        cells += t.text == "—" || std::isdigit(static_cast<unsigned char>(t.text[0])) ? 1 : 0;
    EXPECT_GE(cells, 16 * 9);
}
