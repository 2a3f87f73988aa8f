#pragma once

#include "model/solid/Solid.h"

#include <array>

// A 4 x 4 matrix of floats, column after column, as OpenGL takes it.
using Matrix4 = std::array<float, 16>;

// The solid view's camera: it looks at the middle of the cone's axis,
// (0, H/2, 0), from the azimuth (degrees, turned from the front, +z, towards
// +x) and the elevation (degrees above the horizontal), at the fit distance
// times the zoom.
struct Camera {
    double azimuth = 35;
    double elevation = 20;
    double zoom = 1;
};

constexpr double startAzimuth = 35;   // degrees
constexpr double startElevation = 20; // degrees
constexpr double elevationLimit = 85; // degrees either side of the horizontal
constexpr double zoomLimitNear = 0.3; // times the fit distance
constexpr double zoomLimitFar = 3;    // times the fit distance
constexpr double fieldOfView = 30;    // degrees, across the window's smaller side
constexpr double fitMargin = 0.9;     // share of the half field the scene may fill

// The camera at start-up, and after a double click or Home.
Camera startupCamera();
// Turned by the two angles (degrees); the azimuth stays within [-180, 180),
// the elevation within the limits.
Camera orbited(const Camera &c, double azimuthTurn, double elevationTurn);
// The distance multiplied by `factor`, kept within the zoom limits.
Camera zoomed(const Camera &c, double factor);

// The point the camera looks at, (0, H/2, 0).
Point3 lookAtPoint(const SolidScene &s);
// The distance from the look-at point at which the cone and the whole
// cylinder (both ends at endDepth from the axis) fill at most fitMargin of
// the field of view, seen from the start-up direction (model units).
double fitDistance(const SolidScene &s);
// Where the camera stands (model units).
Point3 eyePoint(const Camera &c, const SolidScene &s);

// Model coordinates to the camera's: the camera at the origin, looking down -z.
Matrix4 viewMatrix(const Camera &c, const SolidScene &s);
// Perspective for a viewport of the given width over height; the field of
// view spans its smaller side, and near and far enclose the whole scene.
Matrix4 projectionMatrix(const Camera &c, const SolidScene &s, double aspect);
// Unit vector in model coordinates towards the light, which falls from the
// viewer's upper left front.
std::array<float, 3> towardsLight(const Camera &c);

// Where a model point appears in a viewport of width x height pixels: x to
// the right and y down from the top left corner, z the depth from 0 (near)
// to 1 (far).
Point3 projectToViewport(const Point3 &p, const Camera &c, const SolidScene &s, double width,
                         double height);
