// The solids as closed triangle meshes and as a binary STL file.
#include "model/solid/SolidExport.h"

#include "model/geometry/ConeDevelopment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace {

constexpr double pi = 3.14159265358979323846;
// The fewest straight pieces of a full turn, of the cone's rings and of the
// cylinder's circle alike, however large the radius.
constexpr int fewestSteps = 256;
// A chord shorter than this (mm) is not divided further.
constexpr double shortestChord = 0.005;

// The angle step whose chord on a circle of `radius` lies within the
// tolerance, and no larger than the fewest steps allow.
double angleStep(double radius) {
    const double step = 2 * std::acos(std::max(-1.0, 1 - solidChordTolerance / radius));
    return std::min(step, 2 * pi / fewestSteps);
}

double distance(const Point3 &a, const Point3 &b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// Distance of p from the segment a b.
double distanceFromChord(const Point3 &p, const Point3 &a, const Point3 &b) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double length2 = ux * ux + uy * uy + uz * uz;
    double s = 0;
    if (length2 > 0)
        s = std::clamp(((p.x - a.x) * ux + (p.y - a.y) * uy + (p.z - a.z) * uz) / length2, 0.0,
                       1.0);
    return distance(p, {a.x + s * ux, a.y + s * uy, a.z + s * uz});
}

Point3 frontPoint(const Dimensions &d, double t) {
    const SpacePoint p = meetingPoint(d, t, true);
    return {p.x, p.y, p.z};
}

// A gap narrower than this (mm) between the cylinder and the cone's side is
// the cylinder touching the side: single-precision files hold the cone's
// lengths to about 3e-5 mm and could not keep the two surfaces apart.
constexpr double touchingGap = 1e-4;

// The band where the cylinder sticks out of the cone's side, or, where it
// touches the side, the band of no width at the angle of the touching points.
// The cylinder comes nearest the side at t = a + pi/2, a the half apex
// angle, where the cone is wider than the cylinder by
// (H - h) R / H - r L / H, L the side's length.
SideBand meshBand(const Dimensions &d) {
    SideBand band = sideBand(d);
    const double L = std::hypot(d.coneRadius, d.coneHeight);
    const double gap =
        ((d.coneHeight - d.cylHeight) * d.coneRadius - d.cylRadius * L) / d.coneHeight;
    if (!band.present && gap < touchingGap) {
        band.present = true;
        band.from = band.to = std::atan(d.coneRadius / d.coneHeight) + pi / 2;
    }
    return band;
}

// The stretches of the angle t within 0 .. pi where the cone's side meets the
// cylinder: all of it, or, where the cylinder sticks out or touches the side,
// the stretch below the band and the one above it unless the band reaches
// the apex.
struct Stretch {
    double from = 0;
    double to = 0;
    bool bandAtEnd = false;   // `to` is the band's lower end
    bool bandAtStart = false; // `from` is the band's upper end
};

std::vector<Stretch> stretches(const Dimensions &d) {
    const SideBand band = meshBand(d);
    if (!band.present)
        return {{0, pi, false, false}};
    std::vector<Stretch> out{{0, band.from, true, false}};
    // The band reaches the apex when the cylinder's top line passes through it.
    const double bandTop = d.cylHeight - d.cylRadius * std::cos(band.to);
    if (d.coneHeight - bandTop > 1e-9 * d.coneHeight)
        out.push_back({band.to, pi, false, true});
    return out;
}

// The angles of one stretch: evenly spaced, then halved where the front
// curve's chord leaves the curve by more than the tolerance.
void appendAngles(const Dimensions &d, const Stretch &s, std::vector<double> &out) {
    const double step = angleStep(d.cylRadius);
    const int n = std::max(4, static_cast<int>(std::ceil((s.to - s.from) / step)));
    const auto refine = [&](auto &self, double a, const Point3 &pa, double b, const Point3 &pb,
                            int depth) -> void {
        const double m = (a + b) / 2;
        const Point3 pm = frontPoint(d, m);
        if (depth < 30 && distance(pa, pb) > shortestChord &&
            distanceFromChord(pm, pa, pb) > solidChordTolerance) {
            self(self, a, pa, m, pm, depth + 1);
            self(self, m, pm, b, pb, depth + 1);
            return;
        }
        out.push_back(b);
    };
    out.push_back(s.from);
    double a = s.from;
    Point3 pa = frontPoint(d, a);
    for (int i = 1; i <= n; ++i) {
        const double b = i == n ? s.to : s.from + (s.to - s.from) * i / n;
        const Point3 pb = frontPoint(d, b);
        refine(refine, a, pa, b, pb, 0);
        a = b;
        pa = pb;
    }
}

// One height of the cone's side where it meets the cylinder, at the
// cylinder's angle t: the ring there less the two holes, as the arc on the
// right (x > 0) from the front curve round to the back curve and the arc on
// the left from the back curve round to the front one, each as vertex
// indices with their azimuths (from +z towards +x).
struct Arc {
    std::vector<int> index;
    std::vector<double> azimuth;
};

struct Level {
    double y = 0;
    int frontRight = 0, backRight = 0, frontLeft = 0, backLeft = 0;
    Arc right;
    Arc left;
};

class Builder {
public:
    ClosedMesh mesh;

    int add(const Point3 &p) {
        mesh.vertices.push_back(p);
        return static_cast<int>(mesh.vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) {
        if (a != b && b != c && a != c)
            mesh.triangles.push_back({a, b, c});
    }

    // The band between two arcs of neighbouring heights, `lower` below:
    // both run the same way round, so taking the next point from the arc
    // whose next azimuth is smaller keeps every triangle the right way up.
    void stitch(const Arc &lower, const Arc &upper) {
        const std::size_t m = lower.index.size() - 1;
        const std::size_t n = upper.index.size() - 1;
        std::size_t i = 0, j = 0;
        while (i < m || j < n) {
            const bool alongLower =
                j == n || (i < m && lower.azimuth[i + 1] <= upper.azimuth[j + 1]);
            if (alongLower) {
                triangle(lower.index[i], lower.index[i + 1], upper.index[j]);
                ++i;
            } else {
                triangle(lower.index[i], upper.index[j + 1], upper.index[j]);
                ++j;
            }
        }
    }
};

// The arc of the cone's ring at height y and radius rho from `first` (at
// azimuth a0) to `last` (at a1), with points between at most a step apart and
// at least one: a single chord would lie on the bore's chord between the same
// two points, and the cross-section there would have no area.
Arc ringArc(Builder &b, double y, double rho, int first, double a0, int last, double a1,
            double step) {
    Arc arc;
    const int least = first == last ? 1 : 2;
    const int n = std::max(least, static_cast<int>(std::ceil((a1 - a0) / step - 1e-9)));
    arc.index.push_back(first);
    arc.azimuth.push_back(a0);
    for (int i = 1; i < n; ++i) {
        const double a = a0 + (a1 - a0) * i / n;
        arc.index.push_back(b.add({rho * std::sin(a), y, rho * std::cos(a)}));
        arc.azimuth.push_back(a);
    }
    arc.index.push_back(last);
    arc.azimuth.push_back(a1);
    return arc;
}

double coneRadiusAt(const Dimensions &d, double y) {
    return (d.coneHeight - y) * d.coneRadius / d.coneHeight;
}

// The level at angle t. At the band's ends the front and back curves meet
// in the plane z = 0, at the lowest and highest lines the right and left
// halves meet on x = 0; there the vertices are shared.
Level makeLevel(Builder &b, const Dimensions &d, double t, bool onBandEnd, double step) {
    Level level;
    Point3 p = frontPoint(d, t);
    if (t == 0 || t == pi)
        p.x = 0;
    if (onBandEnd)
        p.z = 0;
    level.y = p.y;
    level.frontRight = b.add(p);
    level.backRight = p.z == 0 ? level.frontRight : b.add({p.x, p.y, -p.z});
    level.frontLeft = p.x == 0 ? level.frontRight : b.add({-p.x, p.y, p.z});
    level.backLeft =
        p.x == 0 ? level.backRight : (p.z == 0 ? level.frontLeft : b.add({-p.x, p.y, -p.z}));
    const double rho = coneRadiusAt(d, p.y);
    const double a = std::atan2(p.x, p.z);
    level.right = ringArc(b, p.y, rho, level.frontRight, a, level.backRight, pi - a, step);
    level.left = ringArc(b, p.y, rho, level.backLeft, pi + a, level.frontLeft, 2 * pi - a, step);
    return level;
}

// The whole ring of a level whose arcs meet on x = 0, once round from the
// front, its first point repeated at the end.
Arc wholeRing(const Level &level) {
    Arc ring = level.right;
    ring.index.insert(ring.index.end(), level.left.index.begin() + 1, level.left.index.end());
    ring.azimuth.insert(ring.azimuth.end(), level.left.azimuth.begin() + 1,
                        level.left.azimuth.end());
    return ring;
}

// The bore between two levels, the lower one first: the cylinder's side
// between the two curves, on the right for angles t and on the left for
// their mirrors 2 pi - t, facing the cylinder's axis.
void boreBetween(Builder &b, const Level &l, const Level &u) {
    b.triangle(l.backRight, l.frontRight, u.frontRight);
    b.triangle(l.backRight, u.frontRight, u.backRight);
    b.triangle(u.backLeft, u.frontLeft, l.frontLeft);
    b.triangle(u.backLeft, l.frontLeft, l.backLeft);
}

// The cone's base with the frustum up to the lowest level's ring, `ring`.
void baseBelow(Builder &b, const Dimensions &d, const Arc &ring, double step) {
    Arc base = ring;
    if (ring.index.empty())
        return;
    const double y0 = b.mesh.vertices[ring.index.front()].y;
    if (y0 > 0) {
        // As many points as the arcs of a whole ring have, at the same azimuths.
        const int n = 2 * std::max(1, static_cast<int>(std::ceil(pi / step - 1e-9)));
        base.index.clear();
        base.azimuth.clear();
        for (int i = 0; i < n; ++i) {
            const double a = 2 * pi * i / n;
            base.index.push_back(
                b.add({d.coneRadius * std::sin(a), 0, d.coneRadius * std::cos(a)}));
            base.azimuth.push_back(a);
        }
        base.index.push_back(base.index.front());
        base.azimuth.push_back(2 * pi);
        b.stitch(base, ring);
    }
    const int centre = b.add({0, 0, 0});
    for (std::size_t i = 0; i + 1 < base.index.size(); ++i)
        b.triangle(centre, base.index[i + 1], base.index[i]);
}

void apexAbove(Builder &b, const Dimensions &d, const Arc &ring) {
    const int apex = b.add({0, d.coneHeight, 0});
    for (std::size_t i = 0; i + 1 < ring.index.size(); ++i)
        b.triangle(ring.index[i], ring.index[i + 1], apex);
}

ClosedMesh coneMesh(const Dimensions &d) {
    Builder b;
    const double step = angleStep(d.coneRadius);
    for (const Stretch &s : stretches(d)) {
        std::vector<double> angles;
        appendAngles(d, s, angles);
        std::vector<Level> levels;
        for (std::size_t k = 0; k < angles.size(); ++k) {
            const bool bandEnd =
                (k == 0 && s.bandAtStart) || (k + 1 == angles.size() && s.bandAtEnd);
            levels.push_back(makeLevel(b, d, angles[k], bandEnd, step));
        }
        for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
            b.stitch(levels[k].right, levels[k + 1].right);
            b.stitch(levels[k].left, levels[k + 1].left);
            boreBetween(b, levels[k], levels[k + 1]);
        }
        if (s.from == 0)
            baseBelow(b, d, wholeRing(levels.front()), step);
        if (s.to == pi)
            apexAbove(b, d, wholeRing(levels.back()));
    }
    return b.mesh;
}

// The angles of meetingAngles and their mirrors, once round from 0 up to
// (not including) 2 pi.
// Across the band, where no curve is met, they are filled in evenly.
std::vector<double> roundAngles(const Dimensions &d) {
    const double step = angleStep(d.cylRadius);
    std::vector<double> met = meetingAngles(d);
    if (met.back() != pi)
        met.push_back(pi); // past the band, when it reaches the apex
    std::vector<double> angles{0};
    for (const double t : met) {
        const double last = angles.back();
        if (t <= last)
            continue;
        const int n = static_cast<int>(std::ceil((t - last) / step - 1e-9));
        for (int i = 1; i < n; ++i)
            angles.push_back(last + (t - last) * i / n);
        angles.push_back(t);
    }
    for (std::size_t k = angles.size() - 1; k-- > 1;)
        angles.push_back(2 * pi - angles[k]);
    return angles;
}

ClosedMesh tubeMesh(const Dimensions &d) {
    Builder b;
    const double r = d.cylRadius;
    const double end = coneRadiusAt(d, d.cylHeight - r) + r;
    const std::vector<double> angles = roundAngles(d);
    const int n = static_cast<int>(angles.size());
    std::vector<int> front(n), back(n);
    for (int k = 0; k < n; ++k) {
        const double x = r * std::sin(angles[k]);
        const double y = d.cylHeight - r * std::cos(angles[k]);
        front[k] = b.add({x, y, end});
        back[k] = b.add({x, y, -end});
    }
    const int frontCentre = b.add({0, d.cylHeight, end});
    const int backCentre = b.add({0, d.cylHeight, -end});
    for (int k = 0; k < n; ++k) {
        const int next = (k + 1) % n;
        b.triangle(back[k], back[next], front[next]);
        b.triangle(back[k], front[next], front[k]);
        b.triangle(frontCentre, front[k], front[next]);
        b.triangle(backCentre, back[next], back[k]);
    }
    return b.mesh;
}

// The mesh's connected pieces, each with its own vertices.
std::vector<ClosedMesh> pieces(const ClosedMesh &mesh) {
    std::vector<int> parent(mesh.vertices.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int v) {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    for (const auto &t : mesh.triangles) {
        parent[root(t[1])] = root(t[0]);
        parent[root(t[2])] = root(t[0]);
    }
    std::vector<int> pieceOf(mesh.vertices.size(), -1);
    std::vector<int> newIndex(mesh.vertices.size(), -1);
    std::vector<ClosedMesh> out;
    for (const auto &t : mesh.triangles) {
        const int r = root(t[0]);
        if (pieceOf[r] < 0) {
            pieceOf[r] = static_cast<int>(out.size());
            out.emplace_back();
        }
        ClosedMesh &piece = out[pieceOf[r]];
        std::array<int, 3> renumbered{};
        for (int i = 0; i < 3; ++i) {
            int &v = newIndex[t[i]];
            if (v < 0) {
                v = static_cast<int>(piece.vertices.size());
                piece.vertices.push_back(mesh.vertices[t[i]]);
            }
            renumbered[i] = v;
        }
        piece.triangles.push_back(renumbered);
    }
    return out;
}

void putFloat(std::string &out, double value) {
    const float f = static_cast<float>(value);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

void putCount(std::string &out, std::uint32_t n) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
}

} // namespace

std::vector<double> meetingAngles(const Dimensions &d) {
    std::vector<double> angles;
    for (const Stretch &s : stretches(d)) {
        std::vector<double> stretch;
        appendAngles(d, s, stretch);
        // A band of no width ends one stretch where the next begins.
        const bool joined = !angles.empty() && angles.back() == stretch.front();
        angles.insert(angles.end(), stretch.begin() + (joined ? 1 : 0), stretch.end());
    }
    return angles;
}

std::vector<std::vector<Point3>> meetingCurves(const Dimensions &d) {
    std::vector<std::vector<Point3>> curves;
    for (const bool front : {true, false}) {
        for (const Stretch &s : stretches(d)) {
            std::vector<double> angles;
            appendAngles(d, s, angles);
            // Through the stretch's end on x = 0 (t = 0 below the band, t = pi
            // above it): along the mirrored half towards it, then back along
            // the right half.
            if (s.from != 0)
                std::reverse(angles.begin(), angles.end());
            // At the band's ends the curves meet in the plane z = 0, as in the meshes.
            const auto at = [&](double t, double side) {
                const SpacePoint p = meetingPoint(d, t, front);
                const bool bandEnd = (s.bandAtEnd && t == s.to) || (s.bandAtStart && t == s.from);
                return Point3{side * p.x, p.y, bandEnd ? 0.0 : p.z};
            };
            std::vector<Point3> curve;
            for (auto t = angles.rbegin(); t != angles.rend(); ++t)
                curve.push_back(at(*t, -1));
            for (std::size_t k = 1; k < angles.size(); ++k)
                curve.push_back(at(angles[k], 1));
            curves.push_back(std::move(curve));
        }
    }
    return curves;
}

std::vector<ClosedMesh> solidBodies(const Dimensions &d, SolidPart part) {
    std::vector<ClosedMesh> bodies;
    if (part != SolidPart::Cylinder)
        bodies = pieces(coneMesh(d));
    if (part != SolidPart::Cone)
        bodies.push_back(tubeMesh(d));
    return bodies;
}

// The model's y, the cone's axis, becomes z, up for the printer; the turn
// about the x axis keeps the triangles' sense.
Point3 printerAxes(const Point3 &p) {
    return {p.x, -p.z, p.y};
}

std::string binaryStl(const std::vector<ClosedMesh> &bodies) {
    std::string out(80, ' ');
    const char title[] = "Tobrane solid, mm";
    std::copy(title, title + sizeof title - 1, out.begin());
    std::uint32_t count = 0;
    for (const ClosedMesh &body : bodies)
        count += static_cast<std::uint32_t>(body.triangles.size());
    putCount(out, count);
    out.reserve(out.size() + 50 * std::size_t{count});
    for (const ClosedMesh &body : bodies) {
        for (const auto &t : body.triangles) {
            // The normal of the triangle as the file holds it, in single
            // precision, for which readers check it: thin triangles turn
            // with the rounding of their corners.
            std::array<float, 9> corner{};
            for (int i = 0; i < 3; ++i) {
                const Point3 p = printerAxes(body.vertices[t[i]]);
                corner[3 * i] = static_cast<float>(p.x);
                corner[3 * i + 1] = static_cast<float>(p.y);
                corner[3 * i + 2] = static_cast<float>(p.z);
            }
            const auto edge = [&](int to, int axis) {
                return double{corner[3 * to + axis]} - double{corner[axis]};
            };
            const double nx = edge(1, 1) * edge(2, 2) - edge(1, 2) * edge(2, 1);
            const double ny = edge(1, 2) * edge(2, 0) - edge(1, 0) * edge(2, 2);
            const double nz = edge(1, 0) * edge(2, 1) - edge(1, 1) * edge(2, 0);
            const double length = std::hypot(nx, ny, nz);
            for (const double n : {nx, ny, nz})
                putFloat(out, length > 0 ? n / length : 0.0);
            for (const float f : corner)
                putFloat(out, f);
            out.push_back(0);
            out.push_back(0);
        }
    }
    return out;
}
