// The match marks of the paper model: ticks on the holes and the tube's
// lines, with the places of their numbers and of the holes' names.
#include "model/net/NetMarks.h"

#include "model/net/NetPaperModel.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char *context = "Net";
constexpr double pi = 3.14159265358979323846;
constexpr double tickHalf = 2;  // mm of a match tick on either side of its line
constexpr double labelSize = 3; // mm

Point2 unit(Point2 v) {
    const double n = std::hypot(v.x, v.y);
    return n > 0 ? Point2{v.x / n, v.y / n} : Point2{0, 0};
}

bool inBand(const SideBand &band, double t) {
    if (!band.present)
        return false;
    const double e = 1e-9;
    return (t >= band.from - e && t <= band.to + e) ||
           (t >= 2 * pi - band.to - e && t <= 2 * pi - band.from + e);
}

// The point of the front hole at the cylinder's angle t, on paper.
Point2 holePoint(const Dimensions &d, const Sector &s, double t) {
    const SpacePoint p = meetingPoint(d, t, true);
    return onPaper(s, sectorPoint(d, p.y, std::atan2(p.x, p.z) + 2 * pi));
}

// The point of the tube's front meeting line at angle t.
Point2 tubePoint(const Dimensions &d, const TubeDevelopment &tube, double t) {
    return {d.cylRadius * t, tube.length / 2 - meetingPoint(d, t, true).z};
}

// The point of a curve f at t, its unit direction u and its unit normal n
// to the side that `paper` says is paper, if either side is.
struct Anchor {
    Point2 p, n, u;
    bool onPaper = false;
};

template <class F, class Paper> Anchor anchorAt(F f, double t, Paper paper) {
    const double e = 1e-4;
    const Point2 a = f(t - e), b = f(t + e);
    Anchor at{f(t), unit({-(b.y - a.y), b.x - a.x}), unit({b.x - a.x, b.y - a.y})};
    at.onPaper = paper(at.p, at.n);
    if (!at.onPaper && paper(at.p, {-at.n.x, -at.n.y})) {
        at.n = {-at.n.x, -at.n.y};
        at.onPaper = true;
    }
    return at;
}

// A tick across a curve f at t, and its number's places beyond the tick on
// the side of the curve that is paper; none where neither side is.
template <class F, class Paper>
void addTick(MarkDrawing &m, F f, double t, int number, Paper paper) {
    const Anchor at = anchorAt(f, t, paper);
    const Point2 p = at.p, n = at.n;
    m.ticks.push_back({{p.x - n.x * tickHalf, p.y - n.y * tickHalf},
                       {p.x + n.x * tickHalf, p.y + n.y * tickHalf}});
    LabelRequest label;
    label.text = centredText(plainText(number), p, labelSize);
    if (at.onPaper)
        label.places = placesBeside(p, n, at.u);
    label.tick = static_cast<int>(m.ticks.size()) - 1;
    m.labels.push_back(std::move(label));
}

// The side n of a hole's outline at p that is paper: just off the outline
// that way the point lies outside the hole, on a piece of the cone's side.
struct OutsideHole {
    const Polyline &hole;
    const std::vector<Polyline> &pieces;
    bool operator()(Point2 p, Point2 n) const {
        const Point2 q{p.x + n.x * reachOff, p.y + n.y * reachOff};
        return !encloses(hole, q) &&
               std::any_of(pieces.begin(), pieces.end(),
                           [&](const Polyline &piece) { return encloses(piece, q); });
    }
};

// The side of a tube's meeting line towards the tube's end, the direction
// `towardsEnd`.
struct TowardsEnd {
    Point2 towardsEnd;
    bool operator()(Point2, Point2 n) const { return n.x * towardsEnd.x + n.y * towardsEnd.y >= 0; }
};

// A name's places: `first`, its middle, reached from `from` where that lies
// on the paper, then middles `offsets` beyond each of `anchors` on the paper,
// the nearest to `first` first.
template <class Paper>
LabelRequest nameLabel(const std::string &text, Point2 first, Point2 from, Paper paper,
                       const std::vector<Anchor> &anchors, std::initializer_list<double> offsets) {
    LabelRequest label;
    label.text = centredText(text, first, 5, true);
    const Point2 toFirst = unit({first.x - from.x, first.y - from.y});
    if (paper(from, toFirst))
        label.places.push_back(
            {first, {from.x + toFirst.x * reachOff, from.y + toFirst.y * reachOff}});
    std::vector<LabelPlace> others;
    for (const Anchor &a : anchors)
        for (const double k : offsets)
            if (a.onPaper)
                others.push_back({{a.p.x + a.n.x * k, a.p.y + a.n.y * k},
                                  {a.p.x + a.n.x * reachOff, a.p.y + a.n.y * reachOff}});
    std::stable_sort(others.begin(), others.end(), [&](const LabelPlace &x, const LabelPlace &y) {
        return std::hypot(x.centre.x - first.x, x.centre.y - first.y) <
               std::hypot(y.centre.x - first.x, y.centre.y - first.y);
    });
    label.places.insert(label.places.end(), others.begin(), others.end());
    return label;
}

Point2 mirrored(Point2 p) {
    return {-p.x, p.y};
}

std::string sideLabel(bool front, const Translator &tr) {
    return front ? tr.text(context, QT_TRANSLATE_NOOP("Net", "前"))
                 : tr.text(context, QT_TRANSLATE_NOOP("Net", "後"));
}

} // namespace

double markAngle(int number) {
    return (number - 1) * pi / 6;
}

std::vector<int> markNumbers(const Dimensions &d) {
    const SideBand band = sideBand(d);
    std::vector<int> numbers;
    for (int k = 1; k <= 12; ++k)
        if (!inBand(band, markAngle(k)))
            numbers.push_back(k);
    return numbers;
}

MarkDrawing holeMarks(const Dimensions &d, const ConeDevelopment &cone, const Translator &tr) {
    MarkDrawing m;
    const auto front = [&](double t) { return holePoint(d, cone.sector, t); };
    const auto back = [&](double t) { return mirrored(holePoint(d, cone.sector, t)); };
    const OutsideHole outsideFront{cone.holeFront, cone.pieces},
        outsideBack{cone.holeBack, cone.pieces};
    for (int k : markNumbers(d)) {
        const double t = markAngle(k);
        addTick(m, front, t, k, outsideFront);
        addTick(m, back, t, k, outsideBack);
    }
    // Each hole's name beside its point nearest the apex, towards the apex;
    // for a cone in pieces beyond its point furthest from it. Where that is
    // taken, round the hole.
    Point2 near = cone.holeFront.front(), far = near;
    for (const Point2 &p : cone.holeFront) {
        if (std::hypot(p.x, p.y) < std::hypot(near.x, near.y))
            near = p;
        if (std::hypot(p.x, p.y) > std::hypot(far.x, far.y))
            far = p;
    }
    const Point2 base = cone.band.present ? far : near;
    const double dist = std::hypot(base.x, base.y);
    const double shift = cone.band.present ? 8 : -8;
    const Point2 place = dist > 0 ? Point2{base.x * (1 + shift / dist), base.y * (1 + shift / dist)}
                                  : Point2{base.x, base.y + 8};
    std::vector<Anchor> aroundFront, aroundBack;
    for (int i = 0; i < 24; ++i) {
        const double t = (i + 0.5) * pi / 12;
        if (inBand(cone.band, t))
            continue;
        aroundFront.push_back(anchorAt(front, t, outsideFront));
        aroundBack.push_back(anchorAt(back, t, outsideBack));
    }
    m.labels.push_back(
        nameLabel(sideLabel(true, tr), place, base, outsideFront, aroundFront, {6, 8, 10}));
    m.labels.push_back(nameLabel(sideLabel(false, tr), mirrored(place), mirrored(base), outsideBack,
                                 aroundBack, {6, 8, 10}));
    return m;
}

MarkDrawing tubeMarks(const Dimensions &d, const TubeDevelopment &tube, const Translator &tr) {
    MarkDrawing m;
    const auto front = [&](double t) { return tubePoint(d, tube, t); };
    const auto back = [&](double t) {
        const Point2 p = tubePoint(d, tube, t);
        return Point2{p.x, tube.length - p.y};
    };
    // The numbers stand on the side towards the tube's end; the tabs take
    // the side towards its middle.
    const TowardsEnd up{{0, -1}}, down{{0, 1}};
    for (int k : markNumbers(d)) {
        addTick(m, front, markAngle(k), k, up);
        addTick(m, back, markAngle(k), k, down);
    }
    // Mark 1 stands on the tube's left edge: its number is reached from the
    // paper beside it.
    for (LabelRequest &label : m.labels)
        for (LabelPlace &place : label.places)
            place.reach.x = std::clamp(place.reach.x, 0.3, tube.width - 0.3);
    // The names between the first two marks, or between two others.
    const SideBand band = sideBand(d);
    std::vector<Anchor> alongFront, alongBack;
    for (int i = 0; i < 12; ++i) {
        const double t = (2 * i + 1) * pi / 12;
        if (inBand(band, t))
            continue;
        alongFront.push_back({front(t), {0, -1}, {1, 0}, true});
        alongBack.push_back({back(t), {0, 1}, {1, 0}, true});
    }
    const double t = pi / 12;
    const Point2 p = front(t);
    m.labels.push_back(
        nameLabel(sideLabel(true, tr), {p.x, p.y - 6}, p, up, alongFront, {6, 8, 10, 12, 14}));
    m.labels.push_back(nameLabel(sideLabel(false, tr), {p.x, tube.length - p.y + 6},
                                 {p.x, tube.length - p.y}, down, alongBack, {6, 8, 10, 12, 14}));
    return m;
}
