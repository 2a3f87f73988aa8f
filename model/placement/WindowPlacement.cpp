// Where the solid view opens beside the other windows.
#include "model/placement/WindowPlacement.h"

#include <algorithm>

namespace {

bool fits(const ScreenRect &available, int x, int y, int width, int height) {
    return x >= available.left && y >= available.top && x + width <= available.right() &&
           y + height <= available.bottom();
}

// The nearest place inside the available area; the top left corner wins
// when the frame is larger than the area, so that the title bar stays reachable.
int keptInside(int position, int size, int low, int high) {
    return std::max(low, std::min(position, high - size));
}

} // namespace

ScreenPoint solidWindowPlace(const ScreenRect &available, const ScreenRect &frontFrame,
                             const ScreenRect &panelFrame, int frameWidth, int frameHeight) {
    ScreenPoint p{frontFrame.right() + windowGap, frontFrame.top};
    if (!fits(available, p.x, p.y, frameWidth, frameHeight))
        p = {panelFrame.left, panelFrame.bottom() + windowGap};
    p.x = keptInside(p.x, frameWidth, available.left, available.right());
    p.y = keptInside(p.y, frameHeight, available.top, available.bottom());
    return p;
}
