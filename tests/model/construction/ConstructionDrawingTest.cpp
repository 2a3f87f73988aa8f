// The construction's drawing over many parameter sets: its traces are
// numbered at both ends, its labels stand clear of each other and of the
// points, and its curve follows the true meeting curve in every view.
#include "model/construction/Construction.h"
#include "model/construction/ConstructionSheet.h"
#include "model/parameters/Validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct DrawingCase {
    std::string name;
    Dimensions d;
    int planes;
};

// The sets at the edges of what the panel accepts, and 200 accepted sets
// drawn at random to the tenth of a millimetre, each with one of several
// plane counts.
std::vector<DrawingCase> drawingCases() {
    std::vector<DrawingCase> cases = {
        {"start-up values", {130, 260, 115, 55}, 8},
        // The side slope -3/4 makes the discriminant exactly 0.
        {"cylinder touches the side", {140, 105, 50, 44}, 8},
        {"cylinder all but touches the side", {150, 300, 100, 89.4}, 3},
        {"cylinder stands on the base", {130, 260, 40, 40}, 8},
        {"cylinder's top at the apex", {150, 100, 70, 30}, 8},
        {"cylinder sticks out", {130, 260, 115, 70}, 8},
        {"cylinder as wide as the cone at its axis", {130, 260, 115, 72.5}, 24},
        {"thin cylinder, many planes", {130, 260, 115, 10}, 24},
        {"thin cone", {50, 300, 150, 10}, 13},
    };
    std::mt19937 random(20240611);
    const auto tenths = [&](int low, int high) {
        const std::uint32_t span = static_cast<std::uint32_t>((high - low) * 10 + 1);
        return low + static_cast<double>(random() % span) / 10;
    };
    const int planeCounts[] = {3, 8, 13, 24};
    for (int n = 0; n < 200;) {
        const Dimensions d{tenths(50, 150), tenths(100, 300), tenths(10, 250), tenths(10, 100)};
        if (validate(d).refusal != Refusal::None)
            continue;
        cases.push_back({"random set " + std::to_string(n), d, planeCounts[n % 4]});
        ++n;
    }
    return cases;
}

// Each case's construction and sheet, built once for the tests below.
struct Drawing {
    DrawingCase dc;
    Construction c;
    ConstructionSheet sheet;
};

const std::vector<Drawing> &drawings() {
    static const std::vector<Drawing> all = [] {
        std::vector<Drawing> out;
        for (const DrawingCase &dc : drawingCases()) {
            Construction c = buildConstruction(dc.d, dc.planes);
            ConstructionSheet sheet = constructionSheet(c);
            out.push_back({dc, std::move(c), std::move(sheet)});
        }
        return out;
    }();
    return all;
}

std::string describe(const DrawingCase &c) {
    return c.name + " R " + std::to_string(c.d.coneRadius) + " H " +
           std::to_string(c.d.coneHeight) + " h " + std::to_string(c.d.cylHeight) + " r " +
           std::to_string(c.d.cylRadius) + ", " + std::to_string(c.planes) + " planes";
}

double segmentDistance(Point2 p, Point2 a, Point2 b) {
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double len2 = ux * ux + uy * uy;
    const double t =
        len2 > 0 ? std::clamp(((p.x - a.x) * ux + (p.y - a.y) * uy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * ux, p.y - a.y - t * uy);
}

// The meeting curve at angle t about the cylinder's axis (0 at its bottom
// generator), on the front (+1) or back (-1) of the cone.
Point3 meetingCurve(const Dimensions &d, double t, double side) {
    const double x = d.cylRadius * std::sin(t);
    const double y = d.cylHeight - d.cylRadius * std::cos(t);
    const double rho = (d.coneHeight - y) * d.coneRadius / d.coneHeight;
    return {x, y, side * std::sqrt(std::max(0.0, rho * rho - x * x))};
}

// Whether the cylinder's circle at angle t lies within the cone.
bool withinCone(const Dimensions &d, double t) {
    const double y = d.cylHeight - d.cylRadius * std::cos(t);
    return (d.coneHeight - y) * d.coneRadius / d.coneHeight >= std::fabs(d.cylRadius * std::sin(t));
}

// How far the true curve between a piece's vertices a and b strays from
// the chord the view draws between them, sheet mm.
double chordError(const Dimensions &d, DrawingView view, const Point3 &a, const Point3 &b) {
    const double ta = std::atan2(a.x, d.cylHeight - a.y);
    double dt = std::atan2(b.x, d.cylHeight - b.y) - ta;
    if (dt > std::numbers::pi)
        dt -= 2 * std::numbers::pi;
    if (dt < -std::numbers::pi)
        dt += 2 * std::numbers::pi;
    const double side = (std::fabs(a.z) > std::fabs(b.z) ? a.z : b.z) < 0 ? -1 : 1;
    const Point2 pa = sheetPosition(view, a), pb = sheetPosition(view, b);
    double worst = 0;
    constexpr int samples = 64;
    for (int i = 1; i < samples; ++i) {
        const Point3 p = meetingCurve(d, ta + dt * i / samples, side);
        worst = std::max(worst, segmentDistance(sheetPosition(view, p), pa, pb));
    }
    return worst;
}

bool overlap(const Box &a, const Box &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// How far p lies from the box (0 inside).
double boxDistance(Point2 p, const Box &b) {
    return std::hypot(std::max({b.left - p.x, 0.0, p.x - b.right}),
                      std::max({b.top - p.y, 0.0, p.y - b.bottom}));
}

std::string labelText(const SheetLabel &l) {
    return "label " + l.text + " at " + std::to_string(l.at.x) + ", " + std::to_string(l.at.y);
}

// What is wrong with the labels of `sheet`, each a line; with
// `leadersAcross`, leaders may cross labels.
std::vector<std::string> labelFaults(const Construction &c, const ConstructionSheet &sheet,
                                     bool leadersAcross) {
    std::vector<std::string> faults;
    const auto fault = [&](const SheetLabel &l, const std::string &what) {
        faults.push_back(labelText(l) + ": " + what);
    };
    std::vector<Box> boxes;
    for (const SheetLabel &l : sheet.labels)
        boxes.push_back(labelBox(l.text, l.at, sheet.labelSize));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const SheetLabel &l = sheet.labels[i];
        if (boxes[i].left < 0 || boxes[i].top < 0 || boxes[i].right > sheet.width ||
            boxes[i].bottom > sheet.height)
            fault(l, "off the sheet");
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (overlap(boxes[i], boxes[j]))
                fault(l, "overlaps " + labelText(sheet.labels[j]));
        for (const SheetPoint &p : sheet.points)
            if (boxDistance(p.at, boxes[i]) < sheet.pointRadius)
                fault(l, "overlaps the point at " + std::to_string(p.at.x) + ", " +
                             std::to_string(p.at.y));
        // A leader runs from what the label names to the label, across no
        // other label unless `leadersAcross`.
        if (l.leader.empty())
            continue;
        if (std::hypot(l.leader.front().x - l.anchor.x, l.leader.front().y - l.anchor.y) >
                sheet.pointRadius + 1e-9 ||
            boxDistance(l.leader.back(), boxes[i]) > 1.5)
            fault(l, "leader does not join it to what it names");
        for (std::size_t j = 0; j < boxes.size() && !leadersAcross; ++j)
            for (std::size_t k = 0; j != i && k + 1 < l.leader.size(); ++k)
                if (segmentMeetsBox(l.leader[k], l.leader[k + 1], boxes[j]))
                    fault(l, "leader crosses " + labelText(sheet.labels[j]));
    }
    // Every point a view shows is named there once.
    for (const SheetPoint &p : sheet.points) {
        const std::string &name = c.points[p.point].name;
        const auto names =
            std::count_if(sheet.labels.begin(), sheet.labels.end(), [&](const SheetLabel &l) {
                return l.kind == LabelKind::PointName && l.view == p.view && l.anchor.x == p.at.x &&
                       l.anchor.y == p.at.y && l.text == name;
            });
        if (p.visible && names != 1)
            faults.push_back(name + " named " + std::to_string(names) + " times");
    }
    // A name tells one point, in every view as in the key's table: no two
    // points share one, nor two points of a view, a hidden one's in brackets.
    std::set<std::string> names;
    for (const ConstructedPoint &p : c.points)
        if (!names.insert(p.name).second)
            faults.push_back("two points named " + p.name);
    std::map<std::pair<DrawingView, std::string>, Point2> named;
    for (const SheetLabel &l : sheet.labels) {
        if (l.kind != LabelKind::PointName)
            continue;
        const std::string name = l.hidden ? l.text.substr(1, l.text.size() - 2) : l.text;
        if (!names.count(name))
            fault(l, "names no point");
        const auto [at, fresh] = named.insert({{l.view, name}, l.anchor});
        if (!fresh && (at->second.x != l.anchor.x || at->second.y != l.anchor.y))
            fault(l, "names two points of its view");
    }
    return faults;
}

TEST(ConstructionDrawing, NoLabelOverlapsAnotherLabelOrAPoint) {
    for (const auto &[dc, c, sheet] : drawings()) {
        // Beyond the default count of planes the names may crowd so that a
        // leader has to cross a name to get out.
        const std::vector<std::string> faults =
            labelFaults(c, sheet, dc.planes > defaultPlaneCount);
        EXPECT_TRUE(faults.empty())
            << describe(dc) << ": " << faults.size() << " faults, the first " << faults.front();
    }
}

TEST(ConstructionDrawing, TracesNumberedAtBothEndsOutlinesStoppingAtTheCone) {
    for (const auto &[dc, c, sheet] : drawings()) {
        SCOPED_TRACE(describe(dc));
        std::size_t traces = 0;
        for (const SheetLine &line : sheet.lines) {
            if (line.stroke != SheetStroke::Trace)
                continue;
            ++traces;
            const std::string number = std::to_string(c.planes[c.steps[line.step].plane].number);
            const Point2 start = line.points.front(), end = line.points.back();
            const auto numbered = [&](LabelKind kind, Point2 at) {
                return std::count_if(
                    sheet.labels.begin(), sheet.labels.end(), [&](const SheetLabel &l) {
                        const Box box = labelBox(l.text, l.at);
                        const bool beyond =
                            kind == LabelKind::TraceStart ? box.right <= at.x : box.left >= at.x;
                        return l.kind == kind && l.view == line.view && l.text == number &&
                               l.anchor.x == at.x && l.anchor.y == at.y && beyond;
                    });
            };
            EXPECT_EQ(numbered(LabelKind::TraceStart, start), 1) << "plane " << number;
            EXPECT_EQ(numbered(LabelKind::TraceEnd, end), 1) << "plane " << number;
        }
        EXPECT_EQ(traces, 2 * c.planes.size());
        // The cylinder's outlines in the side view, along its top and bottom
        // generators, stop where they meet the cone.
        const Point2 axis = sheetPosition(DrawingView::Side, {0, 0, 0});
        for (const SheetLine &line : sheet.lines) {
            if (line.view != DrawingView::Side || line.stroke != SheetStroke::Outline)
                continue;
            for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
                const Point2 a = line.points[i], b = line.points[i + 1];
                const double y = axis.y - a.y;
                if (a.y != b.y || y <= 0)
                    continue;
                const double rho = (dc.d.coneHeight - y) * dc.d.coneRadius / dc.d.coneHeight;
                const double za = a.x - axis.x, zb = b.x - axis.x;
                EXPECT_TRUE(za * zb >= 0 && std::fabs(za) >= rho - 1e-9 &&
                            std::fabs(zb) >= rho - 1e-9)
                    << "outline at y " << y << " from z " << za << " to " << zb;
            }
        }
    }
}

TEST(ConstructionDrawing, TheCurveFollowsTheTrueCurveThroughThePoints) {
    for (const auto &[dc, c, sheet] : drawings()) {
        SCOPED_TRACE(describe(dc));
        double worst = 0;
        for (const CurvePiece &piece : c.curve)
            for (std::size_t i = 0; i + 1 < piece.points.size(); ++i)
                worst = std::max(
                    worst, chordError(dc.d, piece.view, piece.points[i], piece.points[i + 1]));
        EXPECT_LE(worst, 0.05);
        // Every point the view shows is a vertex of the curve drawn there
        // (a hidden point of the side and front views under a visible one),
        // but for the apex where the cylinder's top passes through it and
        // sticks out round it.
        for (DrawingView view : {DrawingView::Plan, DrawingView::Side, DrawingView::Front}) {
            for (const ConstructedPoint &q : c.points) {
                const double t = std::atan2(q.x, dc.d.cylHeight - q.y);
                if (!withinCone(dc.d, t - 1e-3) && !withinCone(dc.d, t + 1e-3))
                    continue;
                const Point2 at = sheetPosition(view, {q.x, q.y, q.z});
                bool onCurve = false;
                for (const CurvePiece &piece : c.curve)
                    if (piece.view == view)
                        for (const Point3 &p : piece.points) {
                            const Point2 there = sheetPosition(view, p);
                            onCurve = onCurve || std::hypot(there.x - at.x, there.y - at.y) < 1e-9;
                        }
                EXPECT_TRUE(onCurve) << q.name << " at y " << q.y;
            }
        }
    }
}

} // namespace
