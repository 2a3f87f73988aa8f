// The meeting curve constructed by horizontal cutting planes.
#include "model/construction/Construction.h"

#include "model/geometry/Crossings.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const char *context = "Construction";

// Two levels closer than this are one plane.
constexpr double sameLevel = 1e-6;
// The joined curve's chords stray at most this far from the exact curve, in
// space and so in every view (model units, which are the sheet's mm).
constexpr double curveTolerance = 0.02;
// The longest step in face angle between two samples before refining.
constexpr double longestAngleStep = 0.05;

// The levels where the cylinder's circle crosses the cone's side line, as
// the front view labels them.
std::vector<double> joiningLevels(const Dimensions &d) {
    const SideCrossings c = sideCrossings(d);
    std::vector<double> levels;
    if (c.count >= 1)
        levels.push_back(c.y1);
    if (c.count >= 2)
        levels.push_back(c.y2);
    return levels;
}

// The levels of the planes, unsorted: the special planes first, then
// `evenPlanes` evenly spaced ones; a level on one already there, or closer
// to one than `leastGap`, is left out.
std::vector<CuttingPlane> planeLevels(const Dimensions &d, int evenPlanes, double leastGap) {
    const double h = d.cylHeight, r = d.cylRadius;
    std::vector<CuttingPlane> planes;
    const auto add = [&](double level, PlaneKind kind) {
        for (const CuttingPlane &p : planes)
            if (std::fabs(p.level - level) < std::max(sameLevel, leastGap))
                return;
        planes.push_back({0, kind, level, 0, 0});
    };
    // The top and bottom generators first, the curve's highest and lowest
    // points; then the axis and the joining levels, where the curve turns.
    add(h + r, PlaneKind::CylinderTop);
    add(h - r, PlaneKind::CylinderBottom);
    add(h, PlaneKind::CylinderAxis);
    for (double level : joiningLevels(d))
        add(level, PlaneKind::Joining);
    for (int i = 1; i <= evenPlanes; ++i)
        add(h - r + 2 * r * i / (evenPlanes + 1), PlaneKind::Even);
    return planes;
}

std::vector<CuttingPlane> cuttingPlanes(const Dimensions &d, int evenPlanes, double leastGap) {
    std::vector<CuttingPlane> planes = planeLevels(d, evenPlanes, leastGap);
    // Kept apart, the most planes any count of evenly spaced ones up to
    // `evenPlanes` gives, with the fewest even ones that give them.
    if (leastGap > 0)
        for (int n = evenPlanes - 1; n >= 0; --n)
            if (std::vector<CuttingPlane> fewer = planeLevels(d, n, leastGap);
                fewer.size() >= planes.size())
                planes = std::move(fewer);
    std::sort(planes.begin(), planes.end(),
              [](const CuttingPlane &a, const CuttingPlane &b) { return a.level > b.level; });

    const double h = d.cylHeight, r = d.cylRadius;
    std::vector<CuttingPlane> kept;
    for (CuttingPlane p : planes) {
        p.coneRadius = coneRadiusAt(d, p.level);
        const double up = p.level - h;
        // The top and bottom generators are single: a is exactly 0 there.
        p.halfWidth = p.kind == PlaneKind::CylinderTop || p.kind == PlaneKind::CylinderBottom
                          ? 0
                          : std::sqrt(std::max(0.0, r * r - up * up));
        // Where the cylinder sticks out, a plane between the joining levels
        // meets no point of the curve; a joining plane touches it.
        if (p.kind != PlaneKind::Joining && p.coneRadius < p.halfWidth)
            continue;
        p.number = static_cast<int>(kept.size()) + 1;
        kept.push_back(p);
    }
    return kept;
}

// Visibility by the rule stated with ConstructedPoint.
void setVisibility(ConstructedPoint &p, double h) {
    p.visibleInPlan = p.y >= h;
    p.visibleInSide = p.x <= 0;
    p.visibleInFront = p.z >= 0;
}

void addPoints(Construction &c, std::size_t index) {
    const CuttingPlane &plane = c.planes[index];
    const double a = plane.halfWidth;
    const double rho = plane.coneRadius;
    // On a joining plane the generator touches the circle: z is 0 there,
    // whatever rounding leaves of rho^2 - a^2.
    const double radicand = rho * rho - a * a;
    const double z = plane.kind == PlaneKind::Joining || radicand <= 1e-12 * rho * rho
                         ? 0.0
                         : std::sqrt(radicand);
    const double x = plane.kind == PlaneKind::Joining ? std::min(a, rho) : a;
    const std::string number = plainText(plane.number);
    for (double depth : {z, -z}) {
        for (double side : {x, -x}) {
            ConstructedPoint p;
            p.plane = index;
            p.x = side;
            p.y = plane.level;
            p.z = depth;
            p.name = number + (depth < 0 ? "b" : "") + (side < 0 ? "\u2032" : "");
            setVisibility(p, c.dimensions.cylHeight);
            c.points.push_back(p);
            if (x == 0)
                break;
        }
        if (z == 0)
            break;
    }
}

// The angle of a point about the cylinder's axis: 0 at the bottom generator,
// pi/2 at x = r, in [0, 2 pi).
double faceAngle(const Dimensions &d, double x, double y) {
    const double angle = std::atan2(x, d.cylHeight - y);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// The point of the curve at `angle` on the side of `sign` (+1 front, -1 back).
Point3 curvePoint(const Dimensions &d, double angle, double sign) {
    const double x = d.cylRadius * std::sin(angle);
    const double y = d.cylHeight - d.cylRadius * std::cos(angle);
    const double rho = coneRadiusAt(d, y);
    return {x, y, sign * std::sqrt(std::max(0.0, rho * rho - x * x))};
}

double chordDistance(const Point3 &p, const Point3 &a, const Point3 &b) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double length2 = ux * ux + uy * uy + uz * uz;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * ux + (p.y - a.y) * uy + (p.z - a.z) * uz) / length2,
                                 0.0, 1.0)
                    : 0.0;
    return std::hypot(p.x - a.x - t * ux, p.y - a.y - t * uy, p.z - a.z - t * uz);
}

// Appends the curve's points after angle `from` up to `to` on the side of
// `sign`: steps of at most longestAngleStep, each halved while the curve at
// its quarters strays more than curveTolerance from its chord. Where the
// cylinder all but touches the cone's side the curve turns sharply as its
// depth passes close to 0; the halving puts the points there.
void appendArc(const Dimensions &d, double from, double to, double sign, std::vector<Point3> &out) {
    const auto refine = [&](auto &self, double a, const Point3 &pa, double b, const Point3 &pb,
                            int depth) -> void {
        bool straight = true;
        for (double q : {0.25, 0.5, 0.75})
            straight = straight && chordDistance(curvePoint(d, a + (b - a) * q, sign), pa, pb) <=
                                       curveTolerance;
        if (!straight && depth < 30) {
            const double m = (a + b) / 2;
            const Point3 pm = curvePoint(d, m, sign);
            self(self, a, pa, m, pm, depth + 1);
            self(self, m, pm, b, pb, depth + 1);
            return;
        }
        out.push_back(pb);
    };
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / longestAngleStep)));
    double a = from;
    Point3 pa = curvePoint(d, from, sign);
    for (int i = 1; i <= steps; ++i) {
        const double b = i == steps ? to : from + (to - from) * i / steps;
        const Point3 pb = curvePoint(d, b, sign);
        refine(refine, a, pa, b, pb, 0);
        a = b;
        pa = pb;
    }
}

bool onCone(const Dimensions &d, double angle) {
    const double x = d.cylRadius * std::sin(angle);
    const double rho = coneRadiusAt(d, d.cylHeight - d.cylRadius * std::cos(angle));
    return rho >= std::fabs(x);
}

// The loops of the curve in space: a front and a back loop round the whole
// cylinder, or, where it sticks out, a lower and an upper loop each joining
// its front and back halves at the joining levels.
std::vector<std::vector<Point3>> curveLoops(const Construction &c) {
    const Dimensions &d = c.dimensions;
    // The front points by face angle; the back ones are their mirror images.
    struct AlongCurve {
        double angle;
        Point3 front;
    };
    std::vector<AlongCurve> points;
    for (const ConstructedPoint &p : c.points)
        if (p.z >= 0)
            points.push_back({faceAngle(d, p.x, p.y), {p.x, p.y, p.z}});
    std::sort(points.begin(), points.end(),
              [](const AlongCurve &a, const AlongCurve &b) { return a.angle < b.angle; });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const AlongCurve &a, const AlongCurve &b) {
                                 return b.angle - a.angle < 1e-12;
                             }),
                 points.end());
    if (points.empty())
        return {};
    const std::size_t n = points.size();
    // Arcs of the cylinder's circle on the cone, split where the gap between
    // two neighbouring points leaves the cone.
    std::size_t start = 0;
    bool whole = true;
    for (std::size_t i = 0; i < n; ++i) {
        const double from = points[i].angle;
        const double to = i + 1 < n ? points[i + 1].angle : points[0].angle + 2 * std::numbers::pi;
        if (!onCone(d, (from + to) / 2)) {
            whole = false;
            start = (i + 1) % n;
        }
    }
    std::vector<std::vector<AlongCurve>> arcs;
    std::vector<AlongCurve> arc;
    for (std::size_t k = 0; k <= n; ++k) {
        AlongCurve next = points[(start + k) % n];
        if (!arc.empty() && next.angle < arc.back().angle)
            next.angle += 2 * std::numbers::pi;
        if (!arc.empty() && !onCone(d, (arc.back().angle + next.angle) / 2)) {
            arcs.push_back(arc);
            arc.clear();
        }
        if (k < n || whole)
            arc.push_back(next);
    }
    if (!arc.empty() && !whole)
        arcs.push_back(arc);

    // The constructed points themselves are the vertices at the ends of
    // each stretch between them.
    const auto sampled = [&](const std::vector<AlongCurve> &along, double sign) {
        const auto side = [sign](Point3 p) {
            p.z *= sign;
            return p;
        };
        std::vector<Point3> out{side(along.front().front)};
        for (std::size_t i = 0; i + 1 < along.size(); ++i) {
            appendArc(d, along[i].angle, along[i + 1].angle, sign, out);
            out.back() = side(along[i + 1].front);
        }
        return out;
    };
    std::vector<std::vector<Point3>> loops;
    if (whole) {
        loops.push_back(sampled(arc, +1));
        loops.push_back(sampled(arc, -1));
        return loops;
    }
    for (const std::vector<AlongCurve> &a : arcs) {
        std::vector<Point3> loop = sampled(a, +1);
        std::vector<Point3> back = sampled(a, -1);
        loop.insert(loop.end(), back.rbegin() + 1, back.rend());
        loops.push_back(loop);
    }
    return loops;
}

// Each loop cut into pieces of one visibility per view. The side and front
// views leave out their hidden pieces, which lie under visible ones.
void addCurvePieces(Construction &c) {
    const double h = c.dimensions.cylHeight;
    for (const std::vector<Point3> &loop : curveLoops(c)) {
        for (DrawingView view : {DrawingView::Plan, DrawingView::Side, DrawingView::Front}) {
            CurvePiece piece{view, true, {}};
            for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
                const Point3 a = loop[i], b = loop[i + 1];
                ConstructedPoint mid;
                mid.x = (a.x + b.x) / 2;
                mid.y = (a.y + b.y) / 2;
                mid.z = (a.z + b.z) / 2;
                setVisibility(mid, h);
                const bool visible = mid.visible(view);
                if (piece.points.empty() || visible != piece.visible) {
                    if (piece.points.size() >= 2 && (piece.visible || view == DrawingView::Plan))
                        c.curve.push_back(piece);
                    piece = {view, visible, {a}};
                }
                piece.points.push_back(b);
            }
            if (piece.points.size() >= 2 && (piece.visible || view == DrawingView::Plan))
                c.curve.push_back(piece);
        }
    }
}

// The plane's level as the readouts measure heights: from the cylinder's axis.
std::string levelText(const Construction &c, const CuttingPlane &p) {
    return fixedText(p.level - c.dimensions.cylHeight, 1);
}

std::string namesText(const Construction &c, std::size_t plane) {
    std::string names;
    for (std::size_t i : pointsOfPlane(c, plane)) {
        const ConstructedPoint &p = c.points[i];
        if (!names.empty())
            names += ", ";
        names += p.name;
    }
    return names;
}

} // namespace

Point3 readoutPosition(const Dimensions &d, const ConstructedPoint &p) {
    return {p.x, p.y - d.cylHeight, p.z};
}

double coneRadiusAt(const Dimensions &d, double y) {
    return std::max(0.0, (d.coneHeight - y) * d.coneRadius / d.coneHeight);
}

bool ConstructedPoint::visible(DrawingView view) const {
    switch (view) {
    case DrawingView::Plan:
        return visibleInPlan;
    case DrawingView::Side:
        return visibleInSide;
    case DrawingView::Front:
        return visibleInFront;
    }
    return false;
}

Construction buildConstruction(const Dimensions &d, int evenPlanes, double leastGap) {
    Construction c;
    c.dimensions = d;
    c.planes = cuttingPlanes(d, std::clamp(evenPlanes, minPlaneCount, maxPlaneCount), leastGap);
    c.steps.push_back({StepKind::Scene, 0});
    for (std::size_t i = 0; i < c.planes.size(); ++i) {
        addPoints(c, i);
        for (StepKind k : {StepKind::Trace, StepKind::Cut, StepKind::Points, StepKind::Projections})
            c.steps.push_back({k, i});
    }
    c.steps.push_back({StepKind::Curve, 0});
    addCurvePieces(c);
    return c;
}

std::vector<std::size_t> pointsOfPlane(const Construction &c, std::size_t plane) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < c.points.size(); ++i)
        if (c.points[i].plane == plane)
            out.push_back(i);
    return out;
}

std::string constructionTitle(const Translator &tr) {
    return tr.text(context, QT_TRANSLATE_NOOP("Construction", "作図：切断平面による交線"));
}

std::string pointNamesLegend(const Translator &tr) {
    return tr.text(context,
                   QT_TRANSLATE_NOOP("Construction",
                                     "点の名前：数字は切断平面の番号、b は奥 (z < 0) の点、"
                                     "′ は左 (x < 0) の点。( ) は隠れて見えない点。"));
}

std::string stepText(const Construction &c, std::size_t step, const Translator &tr) {
    if (step >= c.steps.size())
        return {};
    const ConstructionStep &s = c.steps[step];
    const auto text = [&](const char *source) { return tr.text(context, source); };
    if (s.kind == StepKind::Scene)
        return text(QT_TRANSLATE_NOOP(
                   "Construction",
                   "円錐と円柱を水平な平面で切り、切り口の交点を結んで交線を作図する。")) +
               "\n" + pointNamesLegend(tr);
    if (s.kind == StepKind::Curve)
        return text(QT_TRANSLATE_NOOP(
            "Construction", "点を順に滑らかに結ぶ。見える部分は実線、隠れる部分は破線で描く。"));
    const CuttingPlane &p = c.planes[s.plane];
    const std::string head = withArgs(text(QT_TRANSLATE_NOOP("Construction", "平面 %1 (y = %2)：")),
                                      {plainText(p.number), levelText(c, p)});
    const std::string names = namesText(c, s.plane);
    switch (s.kind) {
    case StepKind::Trace: {
        std::string why;
        if (p.kind == PlaneKind::CylinderTop)
            why = text(QT_TRANSLATE_NOOP("Construction", "円柱の最上の母線を通る平面。"));
        else if (p.kind == PlaneKind::CylinderBottom)
            why = text(QT_TRANSLATE_NOOP("Construction", "円柱の最下の母線を通る平面。"));
        else if (p.kind == PlaneKind::CylinderAxis)
            why = text(QT_TRANSLATE_NOOP("Construction",
                                         "円柱の軸を通る平面：平面図で最も外側の点が得られる。"));
        else if (p.kind == PlaneKind::Joining)
            why = text(QT_TRANSLATE_NOOP(
                "Construction", "円柱が円錐の側面と交わる高さ：交線の二つの輪がつながる。"));
        return head +
               text(QT_TRANSLATE_NOOP("Construction",
                                      "側面図と正面図に平面の跡（水平線）を引く。")) +
               why;
    }
    case StepKind::Cut:
        if (p.halfWidth == 0)
            return head + withArgs(text(QT_TRANSLATE_NOOP(
                                       "Construction",
                                       "円錐を半径 %1 の円で、円柱を x = 0 の1本の母線で切る。")),
                                   {fixedText(p.coneRadius, 1)});
        return head + withArgs(text(QT_TRANSLATE_NOOP(
                                   "Construction",
                                   "円錐を半径 %1 の円で、円柱を x = ±%2 の2本の母線で切る。")),
                               {fixedText(p.coneRadius, 1), fixedText(p.halfWidth, 1)});
    case StepKind::Points:
        return head +
               withArgs(text(QT_TRANSLATE_NOOP("Construction", "円と母線の交点 %1 が曲線上の点。")),
                        {names});
    case StepKind::Projections:
        return head + withArgs(text(QT_TRANSLATE_NOOP("Construction",
                                                      "点 %1 を投影線で側面図と正面図に移す。")),
                               {names});
    default:
        return {};
    }
}

void showInSolid(SolidScene &scene, const Construction &c, std::size_t step) {
    scene.cuttingPlaneShown = false;
    scene.constructedPoints.clear();
    if (step >= c.steps.size())
        return;
    const ConstructionStep &s = c.steps[step];
    if (s.kind != StepKind::Scene && s.kind != StepKind::Curve) {
        const CuttingPlane &p = c.planes[s.plane];
        scene.cuttingPlaneShown = true;
        scene.cuttingLevel = p.level;
        scene.cuttingConeRadius = p.coneRadius;
        scene.cuttingHalfWidth = p.halfWidth;
    }
    for (std::size_t i = 0; i <= step; ++i) {
        if (c.steps[i].kind != StepKind::Points)
            continue;
        for (std::size_t k : pointsOfPlane(c, c.steps[i].plane)) {
            const ConstructedPoint &q = c.points[k];
            scene.constructedPoints.push_back({q.x, q.y, q.z});
        }
    }
}
