#pragma once

#include "model/net/Net.h"

#include <string>

// The net as an SVG document at true scale: width and height in mm with a
// viewBox in mm (one user unit is one millimetre), every outline one path
// element of straight segments (M, L, Z) carrying the outline's id, the
// captions as text elements.
std::string netSvg(const Net &net);

// The net for a cutting plotter: the same ids and size, cut lines pure red
// (#FF0000), fold lines pure blue (#0000FF), printed marks black, every stroke
// 0.1 mm, no fills and no text; outlines with fold edges as the runs of their
// cut edges.
std::string netCutterSvg(const Net &net);

// A coordinate as the SVG writes it: to the micrometre, no trailing zeros,
// a point as decimal mark.
std::string svgNumber(double v);
