#pragma once

#include "model/placement/LessonArrangement.h"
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

// A separate window to be placed: its frame as laid out and, for a window
// that may shrink, what of it grows with its drawing (a view's drawing, the
// whole of the solid view); the frame adds its margins to that view's
// viewWidth × viewHeight at zoom 1. A window without one keeps its size.
struct SeparateWindow {
    ScreenRect frame;
    std::optional<GrowingView> shrinks;
};

// The separate windows' frames, inside the available area and none over
// another. At their laid-out sizes first: a frame that overlaps one placed
// before it (or leaves the area) goes to the first free place, in rows from
// the top left; when that leaves a frame without room, every frame is packed
// that way from the top left corner, in the first order of the frames that
// finds room for all. Where that finds no room at the laid-out sizes, the
// windows that may shrink are shrunk alike, their drawings at the largest
// zoom, down to leastZoom, at which it does; then each of them in turn, the
// first first, grows again as far as the others leave it room. Where even
// their least sizes find none, every window stays as near its laid-out place
// as keeps it inside the area (the top left corner first), shrunk only as far
// as it takes to fit the area on its own. The first frame is placed first.
std::vector<ScreenRect> separateWindowFrames(const ScreenRect &available,
                                             const std::vector<SeparateWindow> &windows);
