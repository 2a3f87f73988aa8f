// The solid view's orbiting camera and its matrices.
#include "model/solid/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

const double pi = std::numbers::pi;

double radians(double degrees) {
    return degrees * pi / 180;
}

Point3 operator-(const Point3 &a, const Point3 &b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Point3 operator+(const Point3 &a, const Point3 &b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Point3 operator*(double k, const Point3 &a) {
    return {k * a.x, k * a.y, k * a.z};
}
double dot(const Point3 &a, const Point3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Point3 cross(const Point3 &a, const Point3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Point3 normalized(const Point3 &a) {
    return (1 / std::sqrt(dot(a, a))) * a;
}

// The camera's axes in model coordinates: right, up, and back (from the
// look-at point towards the eye).
struct Axes {
    Point3 right, up, back;
};

Axes axes(double azimuth, double elevation) {
    const double az = radians(azimuth), el = radians(elevation);
    Axes a;
    a.back = {std::cos(el) * std::sin(az), std::sin(el), std::cos(el) * std::cos(az)};
    a.right = normalized(cross(-1 * a.back, {0, 1, 0}));
    a.up = cross(a.right, -1 * a.back);
    return a;
}

// A circle of the outline: centre relative to the look-at point, two unit
// vectors across its plane, radius. The cone's apex is a circle of radius 0.
struct Circle {
    Point3 centre, across1, across2;
    double radius;
};

// The outline of the cone and of the whole cylinder: the apex, the base
// circle and the cylinder's two end rims.
std::vector<Circle> outline(const SolidScene &s) {
    const Dimensions &d = s.dimensions;
    const Point3 target = lookAtPoint(s);
    const Point3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    return {
        {Point3{0, d.coneHeight, 0} - target, x, z, 0},
        {Point3{0, 0, 0} - target, x, z, d.coneRadius},
        {Point3{0, d.cylHeight, -s.endDepth} - target, x, y, d.cylRadius},
        {Point3{0, d.cylHeight, s.endDepth} - target, x, y, d.cylRadius},
    };
}

// The largest value of the linear function p -> f.p over a circle.
double largestOver(const Circle &c, const Point3 &f) {
    return dot(f, c.centre) + c.radius * std::hypot(dot(f, c.across1), dot(f, c.across2));
}

double sceneRadius(const SolidScene &s) {
    double radius = 0;
    for (const Circle &c : outline(s)) {
        // |centre + radius u|^2 is largest where u points along the centre's
        // part in the circle's plane.
        const double inPlane = std::hypot(dot(c.centre, c.across1), dot(c.centre, c.across2));
        radius = std::max(radius, std::sqrt(dot(c.centre, c.centre) + c.radius * c.radius +
                                            2 * c.radius * inPlane));
    }
    return radius;
}

double viewDistance(const Camera &c, const SolidScene &s) {
    return c.zoom * fitDistance(s);
}

struct DepthRange {
    double nearPlane, farPlane;
};

DepthRange depthRange(const Camera &c, const SolidScene &s) {
    const double distance = viewDistance(c, s);
    const double radius = 1.05 * sceneRadius(s);
    return {std::max(distance - radius, 0.02 * distance), distance + radius};
}

} // namespace

Camera startupCamera() {
    return Camera{startAzimuth, startElevation, 1};
}

Camera orbited(const Camera &c, double azimuthTurn, double elevationTurn) {
    Camera turned = c;
    double azimuth = std::fmod(c.azimuth + azimuthTurn + 180, 360);
    if (azimuth < 0)
        azimuth += 360;
    turned.azimuth = azimuth - 180;
    turned.elevation = std::clamp(c.elevation + elevationTurn, -elevationLimit, elevationLimit);
    return turned;
}

Camera zoomed(const Camera &c, double factor) {
    Camera z = c;
    z.zoom = std::clamp(c.zoom * factor, zoomLimitNear, zoomLimitFar);
    return z;
}

Point3 lookAtPoint(const SolidScene &s) {
    return {0, s.dimensions.coneHeight / 2, 0};
}

double fitDistance(const SolidScene &s) {
    // A point p (relative to the look-at point) stays inside the field when
    // its sideways offsets are within t times its depth in front of the eye:
    // |p.right|, |p.up| <= t (d - p.back), so d >= p.back + offset / t.
    const Axes a = axes(startAzimuth, startElevation);
    const double t = fitMargin * std::tan(radians(fieldOfView / 2));
    double distance = 0;
    for (const Circle &c : outline(s))
        for (const Point3 &side : {a.right, -1 * a.right, a.up, -1 * a.up})
            distance = std::max(distance, largestOver(c, a.back + (1 / t) * side));
    return distance;
}

Point3 eyePoint(const Camera &c, const SolidScene &s) {
    return lookAtPoint(s) + viewDistance(c, s) * axes(c.azimuth, c.elevation).back;
}

Matrix4 viewMatrix(const Camera &c, const SolidScene &s) {
    const Axes a = axes(c.azimuth, c.elevation);
    const Point3 eye = eyePoint(c, s);
    const Point3 rows[3] = {a.right, a.up, a.back};
    Matrix4 m{};
    for (int row = 0; row < 3; ++row) {
        m[0 + row] = static_cast<float>(rows[row].x);
        m[4 + row] = static_cast<float>(rows[row].y);
        m[8 + row] = static_cast<float>(rows[row].z);
        m[12 + row] = static_cast<float>(-dot(rows[row], eye));
    }
    m[15] = 1;
    return m;
}

Matrix4 projectionMatrix(const Camera &c, const SolidScene &s, double aspect) {
    const DepthRange range = depthRange(c, s);
    const double f = 1 / std::tan(radians(fieldOfView / 2));
    Matrix4 m{};
    m[0] = static_cast<float>(aspect >= 1 ? f / aspect : f);
    m[5] = static_cast<float>(aspect >= 1 ? f : f * aspect);
    const double n = range.nearPlane, fr = range.farPlane;
    m[10] = static_cast<float>((fr + n) / (n - fr));
    m[11] = -1;
    m[14] = static_cast<float>(2 * fr * n / (n - fr));
    return m;
}

std::array<float, 3> towardsLight(const Camera &c) {
    const Axes a = axes(c.azimuth, c.elevation);
    const Point3 l = normalized(-1 * a.right + a.up + a.back);
    return {static_cast<float>(l.x), static_cast<float>(l.y), static_cast<float>(l.z)};
}

Point3 projectToViewport(const Point3 &p, const Camera &c, const SolidScene &s, double width,
                         double height) {
    const Axes a = axes(c.azimuth, c.elevation);
    const Point3 v = p - eyePoint(c, s);
    const double x = dot(v, a.right), y = dot(v, a.up), depth = -dot(v, a.back);
    const double aspect = width / height;
    const double f = 1 / std::tan(radians(fieldOfView / 2));
    const double fx = aspect >= 1 ? f / aspect : f;
    const double fy = aspect >= 1 ? f : f * aspect;
    const DepthRange r = depthRange(c, s);
    const double ndcZ = ((r.farPlane + r.nearPlane) / (r.farPlane - r.nearPlane)) -
                        2 * r.farPlane * r.nearPlane / ((r.farPlane - r.nearPlane) * depth);
    return {(fx * x / depth + 1) / 2 * width, (1 - fy * y / depth) / 2 * height, (ndcZ + 1) / 2};
}
