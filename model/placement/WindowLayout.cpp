#include "model/placement/WindowLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::optional<WindowLayout> layoutNamed(const std::string &name) {
    if (name == "single")
        return WindowLayout::Single;
    if (name == "windows")
        return WindowLayout::Windows;
    return std::nullopt;
}

std::string layoutName(WindowLayout layout) {
    return layout == WindowLayout::Single ? "single" : "windows";
}

WindowLayout chooseLayout(std::optional<WindowLayout> commandLine, const std::string &kept) {
    if (commandLine)
        return *commandLine;
    return layoutNamed(kept).value_or(WindowLayout::Windows);
}

ScreenRect singleWindowFrame(const ScreenRect &available, int wantedWidth, int wantedHeight) {
    const int width = std::min(wantedWidth, available.width);
    const int height = std::min(wantedHeight, available.height);
    return {available.left + (available.width - width) / 2,
            available.top + (available.height - height) / 2, width, height};
}

namespace {

bool overlap(const ScreenRect &a, const ScreenRect &b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

bool inside(const ScreenRect &area, const ScreenRect &r) {
    return r.left >= area.left && r.top >= area.top && r.right() <= area.right() &&
           r.bottom() <= area.bottom();
}

bool isFree(const ScreenRect &area, const std::vector<ScreenRect> &placed, const ScreenRect &r) {
    return inside(area, r) && std::none_of(placed.begin(), placed.end(),
                                           [&](const ScreenRect &p) { return overlap(p, r); });
}

// The first free place for `frame`, trying the places right of and below
// every frame placed so far and the area's corner, topmost first, then leftmost.
std::optional<ScreenRect> freePlace(const ScreenRect &area, const std::vector<ScreenRect> &placed,
                                    const ScreenRect &frame) {
    std::vector<int> xs{area.left};
    std::vector<int> ys{area.top};
    for (const ScreenRect &p : placed) {
        xs.push_back(p.right() + windowGap);
        ys.push_back(p.bottom() + windowGap);
        xs.push_back(p.left);
        ys.push_back(p.top);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (int y : ys)
        for (int x : xs) {
            const ScreenRect r{x, y, frame.width, frame.height};
            if (isFree(area, placed, r))
                return r;
        }
    return std::nullopt;
}

// Every frame at its laid-out place when that is free, else at the first free
// place (`packed`: every frame at the first free place); false when one
// finds none.
bool placeAll(const ScreenRect &available, const std::vector<ScreenRect> &laidOut, bool packed,
              std::vector<ScreenRect> &placed) {
    for (const ScreenRect &frame : laidOut) {
        if (!packed && isFree(available, placed, frame)) {
            placed.push_back(frame);
            continue;
        }
        if (const auto r = freePlace(available, placed, frame)) {
            placed.push_back(*r);
            continue;
        }
        return false;
    }
    return true;
}

// The zooms tried, from the laid-out size down to the least, in steps of a
// hundredth.
constexpr int zoomSteps = 100;

// The window's frame with what shrinks at `zoom`, at its laid-out place.
ScreenRect frameAt(const SeparateWindow &window, double zoom) {
    if (!window.shrinks)
        return window.frame;
    const GrowingView &view = *window.shrinks;
    const auto grown = [](double pixels) { return static_cast<int>(std::ceil(pixels - 1e-9)); };
    ScreenRect r = window.frame;
    r.width += grown(viewWidth(view, zoom)) - grown(viewWidth(view, 1));
    r.height += grown(viewHeight(view, zoom)) - grown(viewHeight(view, 1));
    return r;
}

// The frames kept at their laid-out places where they can be, else all of
// them packed in the first order of the frames (there are only a few) that
// finds room for all; none when none does.
std::optional<std::vector<ScreenRect>> apart(const ScreenRect &available,
                                             const std::vector<ScreenRect> &laidOut) {
    std::vector<ScreenRect> moved;
    if (placeAll(available, laidOut, false, moved))
        return moved;
    std::vector<std::size_t> order(laidOut.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    do {
        std::vector<ScreenRect> frames;
        for (const std::size_t i : order)
            frames.push_back(laidOut[i]);
        std::vector<ScreenRect> packed;
        if (placeAll(available, frames, true, packed)) {
            std::vector<ScreenRect> result(laidOut.size());
            for (std::size_t k = 0; k < order.size(); ++k)
                result[order[k]] = packed[k];
            return result;
        }
    } while (laidOut.size() <= 6 && std::next_permutation(order.begin(), order.end()));
    return std::nullopt;
}

} // namespace

std::vector<ScreenRect> separateWindowFrames(const ScreenRect &available,
                                             const std::vector<SeparateWindow> &windows) {
    // Each window's zoom, in steps.
    const auto framesAt = [&](const std::vector<int> &steps) {
        std::vector<ScreenRect> frames;
        for (std::size_t i = 0; i < windows.size(); ++i)
            frames.push_back(frameAt(windows[i], double(steps[i]) / zoomSteps));
        return frames;
    };
    const int leastStep = static_cast<int>(std::ceil(leastZoom * zoomSteps));
    for (int step = zoomSteps; step >= leastStep; --step) {
        std::vector<int> steps(windows.size(), step);
        std::optional<std::vector<ScreenRect>> placed = apart(available, framesAt(steps));
        if (!placed)
            continue;
        // Shrunk alike, each grows again in turn (the plan and side view
        // first), as far as the others leave it room.
        for (std::size_t i = 0; step < zoomSteps && i < windows.size(); ++i) {
            if (!windows[i].shrinks)
                continue;
            for (int larger = zoomSteps; larger > steps[i]; --larger) {
                std::vector<int> tried = steps;
                tried[i] = larger;
                if (auto grown = apart(available, framesAt(tried))) {
                    steps = tried;
                    placed = std::move(grown);
                    break;
                }
            }
        }
        return *placed;
    }
    // No room for all of them: each as near its laid-out place as keeps it
    // inside the area (the top left corner first), no larger than the area
    // where shrinking can make it so.
    std::vector<ScreenRect> frames;
    for (const SeparateWindow &window : windows) {
        const auto fitsAlone = [&](int step) {
            const ScreenRect r = frameAt(window, double(step) / zoomSteps);
            return r.width <= available.width && r.height <= available.height;
        };
        int step = zoomSteps;
        while (step > leastStep && !fitsAlone(step))
            --step;
        ScreenRect r = frameAt(window, double(step) / zoomSteps);
        r.left = std::max(available.left, std::min(r.left, available.right() - r.width));
        r.top = std::max(available.top, std::min(r.top, available.bottom() - r.height));
        frames.push_back(r);
    }
    return frames;
}
