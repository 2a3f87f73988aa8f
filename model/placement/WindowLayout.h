#pragma once

#include "model/placement/WindowPlacement.h"

#include <optional>
#include <string>
#include <vector>

// How the program lays out its views: all in one window, or the panel and
// the three views each in a window of its own at their laid-out places.
enum class WindowLayout { Windows, Single };

// "single" or "windows"; empty for any other text.
std::optional<WindowLayout> layoutNamed(const std::string &name);
std::string layoutName(WindowLayout layout);

// The layout at the start: the command line's, else the kept one when it
// names a layout, else separate windows.
WindowLayout chooseLayout(std::optional<WindowLayout> commandLine, const std::string &kept);

// The single window's frame: `wanted` (the size it would like, frame
// included) cut down to the available area and centred on it.
ScreenRect singleWindowFrame(const ScreenRect &available, int wantedWidth, int wantedHeight);

// The separate windows' frames as laid out, moved so that they stay inside
// the available area and none overlaps another: a frame that overlaps one
// placed before it (or leaves the area) goes to the first free place, in
// rows from the top left; when that leaves a frame without room, every frame
// is packed that way from the top left corner, in the first order of the
// frames that finds room for all. Where even that finds no room, the frames
// keep their laid-out places. The first frame is placed first.
std::vector<ScreenRect> separateWindowFrames(const ScreenRect &available,
                                             const std::vector<ScreenRect> &laidOut);
