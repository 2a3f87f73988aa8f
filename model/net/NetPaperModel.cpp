// Tabs, thin places and instructions of the paper model.
#include "model/net/NetPaperModel.h"

#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char *context = "Net";
constexpr double pi = 3.14159265358979323846;
constexpr double tabStretch = 15; // mm of meeting line a tube tab spans at most
constexpr double tabGap = 1;      // mm between neighbouring tabs
constexpr double tabSlant = 3;    // mm a tab's ends slant in along its foot
constexpr double minTab = 3;      // mm: the narrowest tube tab
constexpr double labelSize = 3;   // mm
constexpr double textSize = 3.5;  // mm

Point2 unit(Point2 v) {
    const double n = std::hypot(v.x, v.y);
    return n > 0 ? Point2{v.x / n, v.y / n} : Point2{0, 0};
}

// The point at arc length s along `line` (clamped to its ends).
Point2 pointAt(const Polyline &line, const std::vector<double> &at, double s) {
    const auto i = std::upper_bound(at.begin(), at.end(), s) - at.begin();
    if (i <= 0)
        return line.front();
    if (static_cast<std::size_t>(i) >= line.size())
        return line.back();
    const double f = (s - at[i - 1]) / std::max(1e-12, at[i] - at[i - 1]);
    return {line[i - 1].x + (line[i].x - line[i - 1].x) * f,
            line[i - 1].y + (line[i].y - line[i - 1].y) * f};
}

// The part of `line` between arc lengths s0 and s1.
Polyline stretchOf(const Polyline &line, const std::vector<double> &at, double s0, double s1) {
    Polyline out{pointAt(line, at, s0)};
    for (std::size_t i = 0; i < line.size(); ++i)
        if (at[i] > s0 && at[i] < s1)
            out.push_back(line[i]);
    out.push_back(pointAt(line, at, s1));
    return out;
}

Point2 mirrored(Point2 p) {
    return {-p.x, p.y};
}

// The point of the segment from a to b nearest to p, as the fraction along it.
double nearestAlong(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, n2 = dx * dx + dy * dy;
    return n2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / n2, 0.0, 1.0) : 0;
}

Point2 between(Point2 a, Point2 b, double f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

// A narrow place found: its middle and the paper's width there (mm).
struct Narrow {
    Point2 at;
    double width = 0;
};

// The narrowest places, one for each stretch of thin paper: a place within
// markSpacing of a narrower one that is kept is left out, and so is one that
// `onPaper` rejects.
template <class OnPaper>
std::vector<Point2> spacedPlaces(std::vector<Narrow> found, OnPaper onPaper) {
    constexpr double markSpacing = 15; // mm
    std::sort(found.begin(), found.end(),
              [](const Narrow &a, const Narrow &b) { return a.width < b.width; });
    std::vector<Point2> kept;
    for (const Narrow &n : found) {
        const bool near = std::any_of(kept.begin(), kept.end(), [&](Point2 k) {
            return std::hypot(k.x - n.at.x, k.y - n.at.y) < markSpacing;
        });
        if (!near && onPaper(n.at))
            kept.push_back(n.at);
    }
    return kept;
}

} // namespace

std::vector<Point2> narrowPlaces(const Polyline &outline) {
    const std::size_t n = outline.size();
    if (n < 3)
        return {};
    std::vector<double> at(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Point2 a = outline[i], b = outline[(i + 1) % n];
        at[i + 1] = at[i] + std::hypot(b.x - a.x, b.y - a.y);
    }
    const double total = at[n];
    // Two points of the edge closer than thinStrip across the paper, but
    // apart along the edge by more than `apart`, bound a strip; nearer along
    // the edge they are neighbours on one curve or round a blunt corner. A
    // small piece, a quarter of whose edge is shorter than that, is narrow
    // where it is a quarter of its edge across.
    const double apart = std::min(4 * thinStrip, total / 4);
    // The edges by the cells of a grid thinStrip wide that they pass through,
    // long edges walked in steps of half a cell: an edge within thinStrip of a
    // point has a step within two cells of the point's cell. The cells' edges
    // are listed one cell after the other, `first` giving where each begins.
    const double cell = thinStrip;
    const Box box = boundsOf(outline);
    const long columns = static_cast<long>((box.right - box.left) / cell) + 1;
    const long rows = static_cast<long>((box.bottom - box.top) / cell) + 1;
    const auto cellOf = [&](Point2 p) {
        const long cx = std::clamp(static_cast<long>((p.x - box.left) / cell), 0L, columns - 1);
        const long cy = std::clamp(static_cast<long>((p.y - box.top) / cell), 0L, rows - 1);
        return std::pair<long, long>{cx, cy};
    };
    std::vector<std::pair<long, std::size_t>> listed; // cell, edge
    for (std::size_t i = 0; i < n; ++i) {
        const Point2 a = outline[i], b = outline[(i + 1) % n];
        const int steps = 1 + static_cast<int>(2 * (at[i + 1] - at[i]) / cell);
        long last = -1;
        for (int k = 0; k <= steps; ++k) {
            const auto [cx, cy] = cellOf(between(a, b, static_cast<double>(k) / steps));
            const long c = cy * columns + cx;
            if (c != last)
                listed.push_back({c, i});
            last = c;
        }
    }
    std::sort(listed.begin(), listed.end());
    std::vector<std::size_t> first(static_cast<std::size_t>(columns * rows) + 1, 0);
    for (const auto &[c, edge] : listed)
        ++first[static_cast<std::size_t>(c) + 1];
    for (std::size_t c = 1; c < first.size(); ++c)
        first[c] += first[c - 1];

    std::vector<Narrow> found;
    for (std::size_t i = 0; i < n; ++i) {
        const Point2 p = outline[i];
        const auto [cx, cy] = cellOf(p);
        Narrow best{p, thinStrip};
        for (long gy = std::max(0L, cy - 2); gy <= std::min(rows - 1, cy + 2); ++gy)
            for (long gx = std::max(0L, cx - 2); gx <= std::min(columns - 1, cx + 2); ++gx) {
                const auto c = static_cast<std::size_t>(gy * columns + gx);
                for (std::size_t k = first[c]; k < first[c + 1]; ++k) {
                    const std::size_t j = listed[k].second;
                    // An edge that lies wholly within `apart` along the
                    // outline is a neighbour.
                    const double from = std::fabs(at[j] - at[i]), to = std::fabs(at[j + 1] - at[i]);
                    if (std::max(std::min(from, total - from), std::min(to, total - to)) <= apart)
                        continue;
                    const Point2 a = outline[j], b = outline[(j + 1) % n];
                    const double f = nearestAlong(p, a, b);
                    const Point2 q = between(a, b, f);
                    const double width = std::hypot(q.x - p.x, q.y - p.y);
                    const double along = std::fabs(at[j] + f * (at[j + 1] - at[j]) - at[i]);
                    if (width < best.width && std::min(along, total - along) > apart)
                        best = {between(p, q, 0.5), width};
                }
            }
        if (best.width < thinStrip)
            found.push_back(best);
    }
    // A narrow gap between two stretches of edge is no paper.
    return spacedPlaces(std::move(found), [&](Point2 m) { return encloses(outline, m); });
}

std::vector<Point2> tubeThinPlaces(const TubeDevelopment &tube, const TabDrawing &front,
                                   const TabDrawing &back) {
    std::vector<Narrow> found;
    // The front lines face the tube's top end, the back lines its bottom end.
    for (const Polyline &line : tube.cutFront)
        for (const Point2 &p : line)
            if (p.y < thinStrip)
                found.push_back({{p.x, p.y / 2}, p.y});
    for (const Polyline &line : tube.cutBack)
        for (const Point2 &p : line)
            if (tube.length - p.y < thinStrip)
                found.push_back({{p.x, (p.y + tube.length) / 2}, tube.length - p.y});
    // Two segments come nearest at an end of one of them.
    const auto closest = [&](const Polyline &u, const Polyline &v) {
        for (std::size_t i = 0; i < u.size(); ++i)
            for (std::size_t j = 0; j + 1 < v.size(); ++j) {
                const Point2 q = between(v[j], v[j + 1], nearestAlong(u[i], v[j], v[j + 1]));
                const double width = std::hypot(q.x - u[i].x, q.y - u[i].y);
                if (width < thinStrip)
                    found.push_back({between(u[i], q, 0.5), width});
            }
    };
    for (const Polyline &f : front.cuts)
        for (const Polyline &b : back.cuts) {
            closest(f, b);
            closest(b, f);
        }
    return spacedPlaces(std::move(found), [](Point2) { return true; });
}

NetText centredText(const std::string &text, Point2 c, double size, bool bold) {
    NetText t;
    t.text = text;
    t.size = size;
    t.bold = bold;
    t.at = {c.x - textWidth(text, size) / 2, c.y + size * 0.35};
    return t;
}

TabDrawing meetingTabs(const TubeDevelopment &tube, bool front) {
    TabDrawing tabs;
    const double middle = tube.length / 2;
    const double toMiddle = front ? 1 : -1;
    for (const Polyline &line : front ? tube.cutFront : tube.cutBack) {
        std::vector<double> at{0};
        for (std::size_t i = 1; i < line.size(); ++i)
            at.push_back(at.back() +
                         std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y));
        const double length = at.back();
        const int n = std::max(1, static_cast<int>(std::lround(length / tabStretch)));
        for (int k = 0; k < n; ++k) {
            const double s0 = length * k / n + tabGap / 2, s1 = length * (k + 1) / n - tabGap / 2;
            if (s1 - s0 < 3)
                continue;
            Polyline foot = stretchOf(line, at, s0, s1);
            const Point2 a = foot.front(), b = foot.back();
            const Point2 u = unit({b.x - a.x, b.y - a.y});
            Point2 nrm{-u.y, u.x};
            if (nrm.y * toMiddle < 0)
                nrm = {-nrm.x, -nrm.y};
            const double slant = std::min(tabSlant, (s1 - s0) / 3);
            // The tab's outer side lies tabWidth beyond the foot's furthest
            // point towards the middle.
            double reach = 0;
            for (const Point2 &p : foot)
                reach = std::max(reach, (p.x - a.x) * nrm.x + (p.y - a.y) * nrm.y);
            // Where the tube lies a short way inside the cone, the tab is
            // made narrower so as to keep clear of the other side's tabs; one
            // that would be narrower than minTab is left out.
            double room = INFINITY;
            for (const Point2 &p : {a, b})
                room = std::min(room, (middle - p.y) * toMiddle - tabGap);
            const double width =
                std::min(tabWidth, room / std::max(std::fabs(nrm.y), 1e-6) - reach);
            if (width < minTab)
                continue;
            const double depth = reach + width;
            const Point2 a2{a.x + u.x * slant + nrm.x * depth, a.y + u.y * slant + nrm.y * depth};
            const Point2 b2{b.x - u.x * slant + nrm.x * depth, b.y - u.y * slant + nrm.y * depth};
            const auto pastMiddle = [&](Point2 p) {
                return (p.y - middle) * toMiddle > -tabGap / 2;
            };
            if (pastMiddle(a2) || pastMiddle(b2) || std::min(a2.x, b2.x) < 0 ||
                std::max(a2.x, b2.x) > tube.width)
                continue;
            tabs.cuts.push_back({a, a2, b2, b});
            tabs.folds.push_back(std::move(foot));
        }
    }
    return tabs;
}

SeamRange seamRange(const Dimensions &d) {
    if (sideBand(d).present)
        return {};
    // The holes reach round to the azimuths +-widest about the front and
    // the back; between them, round the right side, the seam may go, a
    // degree clear of either.
    double widest = 0;
    for (int i = 0; i < 720; ++i) {
        const SpacePoint p = meetingPoint(d, 2 * pi * i / 720, true);
        widest = std::max(widest, std::fabs(std::atan2(p.x, p.z)));
    }
    const double room = std::floor((90 - widest * 180 / pi) - 1);
    if (room <= 0)
        return {};
    return {-room, room};
}

Point2 turnedBySeam(const Dimensions &d, Point2 p, double seam) {
    if (seam == 0)
        return p;
    // On paper y runs downward: in (x, -y) the sector's angle grows
    // counter-clockwise, and the seam moved on lowers every angle.
    const double turn = -seam * pi / 180 * d.coneRadius / std::hypot(d.coneRadius, d.coneHeight);
    const double c = std::cos(turn), s = std::sin(turn);
    const double X = p.x, Y = -p.y;
    return {X * c - Y * s, -(X * s + Y * c)};
}

std::vector<Point2> thinPlaces(const Dimensions &d, const ConeDevelopment &cone, double seam) {
    std::vector<Point2> places;
    if (cone.band.present) {
        for (const Polyline &piece : cone.pieces)
            for (const Point2 &p : narrowPlaces(piece))
                places.push_back(p);
        return places;
    }
    const Sector &s = cone.sector;
    // The straight edges run from the apex in the directions of the sector's
    // angles 0 and its full angle; the back hole mirrors the front one in
    // the sector's middle, the line x = 0.
    const Point2 first = onPaper(s, {1, 0}), second = onPaper(s, {1, s.angle});
    double middle = INFINITY, toSeam = INFINITY, arc = INFINITY;
    Point2 atMiddle, atSeam, atArc;
    for (const Point2 &p : cone.holeFront) {
        if (2 * std::fabs(p.x) < middle) {
            middle = 2 * std::fabs(p.x);
            atMiddle = {0, p.y};
        }
        // The seam's edges stay; the holes turn with the seam.
        for (const Point2 &q : {turnedBySeam(d, p, seam), turnedBySeam(d, mirrored(p), seam)})
            for (const Point2 &e : {first, second}) {
                const double along = q.x * e.x + q.y * e.y;
                const double across = std::fabs(q.x * e.y - q.y * e.x);
                if (along > 0 && across < toSeam) {
                    toSeam = across;
                    atSeam = q;
                }
            }
        const double toArc = s.radius - std::hypot(p.x, p.y);
        if (toArc < arc) {
            arc = toArc;
            atArc = p;
        }
    }
    if (middle < thinStrip)
        places.push_back(turnedBySeam(d, atMiddle, seam));
    if (toSeam < thinStrip)
        places.push_back(atSeam);
    if (arc < thinStrip) {
        places.push_back(turnedBySeam(d, atArc, seam));
        places.push_back(turnedBySeam(d, mirrored(atArc), seam));
    }
    return places;
}

DiscDrawing discWithTabs(double radius) {
    DiscDrawing disc;
    const int n = std::max(8, static_cast<int>(std::ceil(2 * pi * radius / tabStretch)));
    // The circle to within 0.002 mm: each chord's angle step a keeps
    // radius (1 - cos(a/2)) below it.
    const double step = 2 * std::acos(1 - 0.002 / radius);
    const int perTab = std::max(4, static_cast<int>(std::ceil(2 * pi / n / step)));
    const auto on = [&](double angle, double r) {
        return Point2{r * std::cos(angle), r * std::sin(angle)};
    };
    for (int k = 0; k < n; ++k) {
        const double a0 = 2 * pi * k / n, a1 = 2 * pi * (k + 1) / n;
        for (int i = 0; i < perTab; ++i)
            disc.fold.push_back(on(a0 + (a1 - a0) * i / perTab, radius));
        // The tab's outer side slants in by a fifth of its chord at either end.
        const double inset = (a1 - a0) / 5;
        disc.cut.push_back(on(a0, radius));
        disc.cut.push_back(on(a0 + inset, radius + tabWidth));
        disc.cut.push_back(on(a1 - inset, radius + tabWidth));
    }
    return disc;
}

InstructionsDrawing calibration(Point2 at, const Translator &tr) {
    InstructionsDrawing c;
    const double s = calibrationSide;
    c.square = {at, {at.x + s, at.y}, {at.x + s, at.y + s}, {at.x, at.y + s}};
    const double y = at.y + s + 8;
    c.bar.push_back({{at.x, y}, {at.x + scaleBarLength, y}});
    for (int i = 0; i <= 10; ++i) {
        const double x = at.x + scaleBarLength * i / 10;
        const double tick = i % 5 == 0 ? 3 : 1.5;
        c.bar.push_back({{x, y - tick}, {x, y}});
    }
    NetText squareLine;
    squareLine.text =
        tr.text(context, QT_TRANSLATE_NOOP("Net", "この四角が 50 mm になるように印刷する"));
    squareLine.size = labelSize;
    squareLine.at = {at.x, y + 6};
    NetText barLine = squareLine;
    barLine.text = "0  —  100 mm";
    barLine.at = {at.x, y + 6 + labelSize * 1.5};
    c.texts = {squareLine, barLine};
    c.bounds.add(boundsOf(c.square));
    c.bounds.add(Point2{at.x + std::max(scaleBarLength, textWidth(squareLine.text, labelSize)),
                        barLine.at.y + labelSize * 0.3});
    return c;
}

InstructionsDrawing instructions(const NetOptions &options, const Translator &tr) {
    std::vector<std::string> lines{
        tr.text(context, QT_TRANSLATE_NOOP("Net", "組み立て方")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "実線で切る・破線で折る・点線は合わせ線")),
        tr.text(context, QT_TRANSLATE_NOOP(
                             "Net", "1. 実線に沿って円錐の側面と円柱を切り抜き、穴を切り取る")),
        tr.text(context, QT_TRANSLATE_NOOP(
                             "Net", "2. 円柱の合わせ線にあるのりしろの三辺を切り、破線で折る")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "3. 円柱を丸め、端ののりしろで貼る")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "4. 円錐の側面を丸め、のりしろで貼る")),
        tr.text(context, QT_TRANSLATE_NOOP(
                             "Net", "5. 円柱を前の穴から後の穴へ通し、同じ番号の印を合わせる")),
        tr.text(context, QT_TRANSLATE_NOOP("Net", "6. 円柱ののりしろを円錐の内側に貼る"))};
    if (options.baseDisc || options.endCaps)
        lines.push_back(
            tr.text(context, QT_TRANSLATE_NOOP("Net", "7. 底面と円柱のふたをのりしろで貼る")));
    if (options.thickness > 0)
        lines.push_back(withArgs(
            tr.text(context, QT_TRANSLATE_NOOP("Net", "板厚 %1 mm: 板の厚さの中央の面で展開")),
            {plainText(options.thickness)}));
    InstructionsDrawing in;
    double y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double size = i == 0 ? 6 : textSize;
        NetText t;
        t.text = lines[i];
        t.size = size;
        t.bold = i == 0;
        t.at = {0, y + size};
        in.bounds.add(Point2{0, y});
        in.bounds.add(Point2{textWidth(t.text, size), y + size * 1.25});
        y += size * 1.5;
        in.texts.push_back(std::move(t));
    }
    InstructionsDrawing c = calibration({0, y + 6}, tr);
    in.square = c.square;
    in.bar = c.bar;
    in.texts.insert(in.texts.end(), c.texts.begin(), c.texts.end());
    in.bounds.add(c.bounds);
    return in;
}
