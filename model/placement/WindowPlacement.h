#pragma once

// A rectangle on the screen in logical pixels: left and top edge, width and height.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// Gap between the solid view's frame and the window it is placed by (pixels).
constexpr int windowGap = 8;

// Top left corner of the solid view's frame of the given size: right of the
// front view's frame, level with its top, when the available area has room
// there; else below the parameter panel's frame, level with its left edge.
// Either way the frame is kept inside the available area as far as it fits.
ScreenPoint solidWindowPlace(const ScreenRect &available, const ScreenRect &frontFrame,
                             const ScreenRect &panelFrame, int frameWidth, int frameHeight);
